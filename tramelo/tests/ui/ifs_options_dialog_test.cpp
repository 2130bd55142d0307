// The calculation options: opening never changes the scene, the user's slider moves do.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/ifs_options_dialog.h"
#include "ui/main_window.h"
#include "ui/output_window.h"

using namespace tramelo;

class IfsOptionsDialogTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

    // Opens the dialog the way the menu does and closes it again at once.
    void OpenAndClose()
    {
        // The zero-delay timer fires inside the dialog's own modal loop, which the trigger starts.
        // Closing the dialog there lets trigger() return. If nothing is modal by then, nothing is
        // closed.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        form->Action("Posun1")->trigger();
    }

private slots:
    void init()
    {
        scene = TScene{};
        form = std::make_unique<MainWindow>(scene, prompts);
    }
    void cleanup() { form.reset(); }

    void openingKeepsValuesOffTheSliderGrid()
    {
        // Before opening, the scene holds a pan that no slider position stands for.
        form->RunViewCommand(ViewCommand::PanRight);  // 10 pixels, between two slider steps
        form->RunViewCommand(ViewCommand::ZoomIn);
        OpenAndClose();
        IfsOptionsDialog* d = form->ifsOptionsDialog;
        // The slider sits at the nearest step, while the edit shows the exact scene value. Opening
        // must not write the slider's value back, as the scene checks below confirm.
        QCOMPARE(d->optionSliders[2]->value(), 50);
        QCOMPARE(d->optionEdits[2]->text(), QStringLiteral("    10"));
        QCOMPARE(d->optionSliders[4]->value(), 23);
        QCOMPARE(d->optionEdits[4]->text(), QStringLiteral("  2.0000"));
        QCOMPARE(scene.OutputPanX, 10.0f);
        QCOMPARE(scene.OutputZoom, 2.0f);

        // One step from 50 gives the scene the value of the new slider position: 20 going up, -20
        // going down. It is not 10 plus or minus a step.
        d->optionSliders[2]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(scene.OutputPanX, 20.0f);
        // The pan is put back to 10 and the dialog refilled, so the step down also starts from
        // slider position 50.
        scene.OutputPanX = 10;
        d->Fill();
        d->optionSliders[2]->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(scene.OutputPanX, -20.0f);
        QCOMPARE(d->optionEdits[2]->text(), QStringLiteral("   -20"));
    }

    void iterationSliderAndResetReachTheOutputWindow()
    {
        IfsOptionsDialog* d = form->ifsOptionsDialog;
        d->Fill();
        // Defaults after Fill: the iteration slider rests at 5, which stands for 500 iterations.
        QCOMPARE(d->optionSliders[0]->value(), 5);
        QCOMPARE(d->optionSliders[1]->value(), 1);
        // setValue alone is enough: the scene and the output window's button follow at once.
        // Slider 100 gives 10000.
        d->optionSliders[0]->setValue(100);
        QCOMPARE(scene.Settings.MaxIterations, 10000);
        QCOMPARE(form->outputWindow->iterationCountButton->text(), QStringLiteral("10000"));
        d->optionSliders[0]->setValue(37);
        // Reset brings back the default 500 and moves the slider back to 5, even from position 37.
        d->resetButtons[0]->click();
        QCOMPARE(scene.Settings.MaxIterations, 500);
        QCOMPARE(d->optionSliders[0]->value(), 5);
        QCOMPARE(form->outputWindow->iterationCountButton->text(), QStringLiteral("500"));
        // Zoom slider 0 maps to the smallest zoom, 0.01, and the edit shows it with four decimals.
        d->optionSliders[4]->setValue(0);
        QCOMPARE(scene.OutputZoom, 0.01f);
        QCOMPARE(d->optionEdits[4]->text(), QStringLiteral("  0.0100"));
    }
};

QTEST_MAIN(IfsOptionsDialogTest)
#include "ifs_options_dialog_test.moc"
