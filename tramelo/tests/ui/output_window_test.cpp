// The output window: drawing on demand, the conditional redraw of the view
// commands, the fault box, and the grid-step dialog's rules.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "files/document_file.h"
#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/edit_window.h"
#include "ui/main_window.h"
#include "ui/output_transformation_dialog.h"
#include "ui/output_window.h"
#include "ui/radio_group.h"
#include "ui/step_dialog.h"
#include "ui/view_palette.h"

using namespace tramelo;

namespace {

// Scans Width*Height pixels from Pixels() and counts those that are not kWhite. 0 means nothing
// was drawn; the tests read more than 100 as a drawing.
std::size_t InkedPixels(const RasterCanvas& c)
{
    return static_cast<std::size_t>(
        std::count_if(c.Pixels(), c.Pixels() + c.Width() * c.Height(), [](Colour p) { return p != kWhite; }));
}

// Runs `inside` on the modal dialog that `open` shows, then closes it.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    // The zero-delay timer fires only once open() has entered the dialog's modal event loop, so
    // activeModalWidget is the dialog by then. Closing it ends that loop and lets open() return.
    QTimer::singleShot(0, [inside] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed QVERIFY inside this lambda records the failure and returns from the lambda
        // only.
        QVERIFY(modal);
        inside(modal);
        modal->close();
    });
    // open() must come after the timer is queued, because it blocks until the dialog closes.
    open();
}

}  // namespace

class OutputWindowTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

private slots:
    void init()
    {
        scene = TScene{};
        // TEST_DATA_DIR is joined to the file name by literal concatenation. Every test starts
        // from this loaded document, not an empty scene.
        QVERIFY(ReadDocumentFile(TEST_DATA_DIR "/fern.trm", scene).Opened);
        prompts = test::TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        form->ShowAtStart();
    }
    void cleanup() { form.reset(); }

    void startsWithoutAutomaticRedraw()
    {
        OutputWindow* out = form->outputWindow;
        // Index 1 of the redraw group, "&NE", is the start state.
        QCOMPARE(out->redrawGroup->ItemIndex(), 1);
        QCOMPARE(out->redrawGroup->Item(1)->text(), QStringLiteral("&NE"));
        QCOMPARE(out->iterationCountButton->text(), QStringLiteral("500"));
        QCOMPARE(out->startIterationCountButton->text(), QStringLiteral("10"));
        QCOMPARE(InkedPixels(out->Canvas()), std::size_t(0));
    }

    void viewCommandsDrawOnlyWhenAutomatic()
    {
        OutputWindow* out = form->outputWindow;
        // The pan changes from 0 to 10 and the edit window's redraw is requested, yet with
        // automatic redraw off the canvas stays white.
        form->Action("Doprava1")->trigger();
        form->editWindow->ButtonRedrawClick();
        QCOMPARE(scene.OutputPanX, 10.0f);
        QCOMPARE(InkedPixels(out->Canvas()), std::size_t(0));

        out->ButtonRedraw->click();  // the explicit draw always draws
        QVERIFY(InkedPixels(out->Canvas()) > 100);

        // The canvas is cleared so the next count sees only what the zoom draws.
        out->Canvas().Fill(kWhite);
        out->redrawGroup->Item(0)->click();  // "&ANO"
        form->Action("Zvetsit1")->trigger();
        QVERIFY(InkedPixels(out->Canvas()) > 100);
        QVERIFY(prompts.Shown.empty());
    }

    void spaceDrawsWhateverTheSettingThePaletteOnlyAsks()
    {
        OutputWindow* out = form->outputWindow;
        QCOMPARE(out->redrawGroup->ItemIndex(), 1);  // "&NE", the start value
        // The palette's redraw button follows the redraw setting, so with "&NE" it draws nothing.
        form->viewPalette->findChild<QToolButton*>("ButtonRedraw")->click();
        QCOMPARE(InkedPixels(out->Canvas()), std::size_t(0));

        // The window must be active for the Space key press to reach the frame's shortcut.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(InkedPixels(out->Canvas()) > 100);
        out->Canvas().Fill(kWhite);
        form->Action("PrekresleniIFS1")->trigger();
        QVERIFY(InkedPixels(out->Canvas()) > 100);
        QVERIFY(prompts.Shown.empty());
    }

    void iterationButtonsOpenTheOptions()
    {
        // The start-iteration button opens IfsOptionsDialog modally. Its slider at 100 ends as
        // 1000 iterations, in the scene and on the button.
        WithModal([&] { form->outputWindow->startIterationCountButton->click(); },
                  [](QWidget* dialog) {
                      QCOMPARE(dialog->objectName(), QStringLiteral("IfsOptionsDialog"));
                      dialog->findChild<QSlider*>("startIterationSlider")->setValue(100);
                  });
        QCOMPARE(scene.Settings.StartIterations, 1000);
        QCOMPARE(form->outputWindow->startIterationCountButton->text(), QStringLiteral("1000"));
    }

    void floatFaultEndsTheDrawingInTheDefaultBox()
    {
        // one entity that pins the point to a tiny positive x: the inverse
        // black hole divides by it and the result no longer fits a float
        scene.EntityCount = 2;
        scene.Entities[2] = TEntity{};
        scene.Entities[2].A11 = scene.Entities[2].A22 = 0;
        scene.Entities[2].TX = scene.Entities[2].TY = 1e-35f;
        OutputTransformationDialog* tr = form->outputTransformationDialog;
        tr->parameterSliders[0]->setValue(200);  // Xr = 1000
        tr->parameterSliders[2]->setValue(200);  // K1 = 5
        // The menu item opens the transformation dialog modally, and the empty probe just closes
        // it. Afterwards type 10 is chosen and enabled at index 0.
        WithModal([&] { form->Action("InverzniCernaDira1")->trigger(); }, [](QWidget*) {});
        QCOMPARE(tr->TypTransformaci->ItemIndex(), 10);
        QCOMPARE(tr->PovolitTransformace->ItemIndex(), 0);

        // The overflow ends the drawing and is reported as one DefaultError box, not thrown out of
        // the click.
        form->outputWindow->ButtonRedraw->click();
        QCOMPARE(prompts.Shown, std::vector<test::TShownBox>({{"DefaultError", "Floating point overflow."}}));

        // ZadnaTransformace1 moves the enable group to index 1 but keeps the chosen type 10.
        WithModal([&] { form->Action("ZadnaTransformace1")->trigger(); }, [](QWidget*) {});
        QCOMPARE(tr->PovolitTransformace->ItemIndex(), 1);
        QCOMPARE(tr->TypTransformaci->ItemIndex(), 10);
    }

    void gridStepDialogRules()
    {
        StepDialog* d = form->stepDialog;
        QSpinBox* spin = d->stepSpinBox;
        QCOMPARE(spin->value(), 10);  // not the scene's 16
        spin->setValue(12);
        // 12 − 10 = 2 is raised to 3, and 45 + 10 = 55 is lowered to 50, so the buttons keep the
        // value within 3..50.
        d->minusTenButton->click();
        QCOMPARE(spin->value(), 3);
        spin->setValue(45);
        d->plusTenButton->click();
        QCOMPARE(spin->value(), 50);
        // however the dialog is closed, the grid takes its value
        WithModal([&] { form->editWindow->ButtonKrokClick(); },
                  [](QWidget* dialog) { dialog->findChild<QSpinBox*>("stepSpinBox")->setValue(21); });
        QCOMPARE(scene.Settings.GridStep, 21);
        // Closing the dialog untouched keeps the 21 set before.
        WithModal([&] { form->editWindow->ButtonKrokClick(); }, [](QWidget*) {});
        QCOMPARE(scene.Settings.GridStep, 21);
    }

    // The person empties or retypes the box, then leaves by Enter or Escape: the
    // box puts its last value back as it loses the text, yet the grid takes the text.
    void gridStepTakesTheTextAsLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        // An emptied box and a value below the minimum both end as 3, and 25 is taken as typed.
        QTest::newRow("emptied, Enter") << QString() << int(Qt::Key_Return) << 3;
        QTest::newRow("emptied, Escape") << QString() << int(Qt::Key_Escape) << 3;
        QTest::newRow("below the range, Enter") << QStringLiteral("2") << int(Qt::Key_Return) << 3;
        QTest::newRow("typed 25, Enter") << QStringLiteral("25") << int(Qt::Key_Return) << 25;
    }

    void gridStepTakesTheTextAsLeft()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, step);
        WithModal([&] { form->editWindow->ButtonKrokClick(); },
                  [&](QWidget* dialog) {
                      auto* spin = dialog->findChild<QSpinBox*>("stepSpinBox");
                      spin->setFocus();
                      // Select-all then Backspace clears the old value, so the typed text replaces
                      // it instead of being appended.
                      QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClick(spin, Qt::Key_Backspace);
                      QTest::keyClicks(spin, typed);
                      QTest::keyClick(spin, static_cast<Qt::Key>(key));
                  });
        QCOMPARE(scene.Settings.GridStep, step);
        // and the box shows the step the grid took at its next opening
        QCOMPARE(form->stepDialog->stepSpinBox->value(), step);
    }
};

QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
