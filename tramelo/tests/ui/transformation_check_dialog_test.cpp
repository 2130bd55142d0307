// The check dialog filled from a small scene, its method group, refusal,
// faults and help button.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "modal_probe.h"
#include "model/help_pages.h"
#include "model/probabilities.h"
#include "scripted_prompts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/transformation_check_dialog.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;
using tramelo::test::WhenModal;

// Drives the check dialog owned by a freshly built MainWindow. init gives every test a new scene,
// scripted prompts and window, with two contractions added. cleanup destroys the window, so no
// dialog outlives its test.
class TransformationCheckDialogTest : public QObject {
    Q_OBJECT

    TScene scene;
    // Scripted, so errors raised by the dialog are recorded in prompts.Shown and never open a real
    // box.
    TScriptedPrompts prompts;
    // Held by pointer so init can rebuild the window after resetting scene and prompts, which it
    // does before constructing the window from them.
    std::unique_ptr<MainWindow> form;
    // Owned by form, not by the test; it is valid only between init and cleanup.
    TransformationCheckDialog* check = nullptr;

    // Reads one grid row as text across all kCheckColumns columns, with an empty string for each
    // cell that has no item, so a whole row compares in one QCOMPARE.
    QStringList Row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < kCheckColumns; ++c) {
            const QTableWidgetItem* item = check->checkGrid->item(r, c);
            cells << (item ? item->text() : QString());
        }
        return cells;
    }

    // A 100 x 100 square, a half-size copy and a quarter-area skewed copy.
    void TwoContractions()
    {
        // The vertices of the main object; the square's area, 100 * 100 = 10000, appears in the
        // area column of grid row 2.
        for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) scene.AddVertex(x, y);
        // Three entities fill slots 1 to 3. Slot 1 is left as it is and shows in the grid as the
        // identity; slots 2 and 3 are set below.
        scene.EntityCount = 3;
        // Half scale shifted by 50 gives a determinant of 0.25, so the area is 10000 * 0.25 = 2500
        // and the raw probability is 0.2500, as grid row 3 expects.
        scene.Entities[2].A11 = scene.Entities[2].A22 = 0.5f;
        scene.Entities[2].TX = 50;
        // The comma operator chains three assignments. The determinant is 0.25 * 0.5 - 0.125 * 0 =
        // 0.125, the smallest contraction in the summary boxes.
        scene.Entities[3].A11 = 0.25f, scene.Entities[3].A22 = 0.5f, scene.Entities[3].A12 = 0.125f;
        // Used only under the user method: normalised, they become 0.2 / 0.8 = 0.25 and 0.6 / 0.8
        // = 0.75, the latter checked in userProbabilitiesKeepTheGroupsItem.
        scene.Entities[2].UserProbability = 0.2f;
        scene.Entities[3].UserProbability = 0.6f;
    }

private slots:
    void init()
    {
        scene = TScene{};
        prompts = TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        check = form->transformationCheckDialog;
        TwoContractions();
    }
    void cleanup() { form.reset(); }

    void fillShowsGridAndBoxes()
    {
        check->Fill();
        QCOMPARE(check->windowTitle(), QStringLiteral("Kontrola množiny transformací"));
        QCOMPARE(check->checkGrid->rowCount(), 100);
        QCOMPARE(check->checkGrid->columnCount(), 11);
        QCOMPARE(Row(0),
                 (QStringList{"Pořadí", "Matice", "A", "", "", "Matice", "B", "Typ", "Plocha", "Pravd.", "Pravd."}));
        QCOMPARE(Row(1), (QStringList{"transf.", "a11", "a12", "a21", "a22", "tx", "ty", "transf.", "objektu",
                                      "vypočtená", "normovaná"}));
        QCOMPARE(Row(2), (QStringList{"   1", "  1.0000", "  0.0000", "  0.0000", "  1.0000", "  0.0000", "  0.0000",
                                      "identita", "10000.0000", "základní", "objekt"}));
        // Under method 0 the raw value is the determinant 0.25, normalised over both contractions
        // as 0.25 / (0.25 + 0.125) = 0.6667.
        QCOMPARE(Row(3), (QStringList{"   2", "  0.5000", "  0.0000", "  0.0000", "  0.5000", " 50.0000", "  0.0000",
                                      "kontrakce", "2500.0000", "  0.2500", "  0.6667"}));
        QCOMPARE(Row(4)[2], QStringLiteral("  0.1250"));
        // Rows past the last entity hold no items, so Row returns eleven empty strings.
        QCOMPARE(Row(5), QStringList(11, QString()));

        // Coverage is the sum of the two determinants: 0.25 + 0.125 = 0.375, shown as 37.50%. The
        // slot boxes name slots 3 and 2 as the minimum and maximum contraction.
        const std::pair<TCheckBoxIndex, const char*> boxes[] = {
            {cbTotal, "    3"},
            {cbContractions, "    2"},
            {cbExtractions, "    0"},
            {cbSymmetries, "    1"},
            {cbStatus, "množina je IFS!"},
            {cbCoverage, "37.50%"},
            {cbMinContractionSlot, "   3"},
            {cbMinContractionValue, "  0.1250"},
            {cbMaxContractionSlot, "   2"},
            {cbMaxContractionValue, "  0.2500"},
            {cbMinExtractionSlot, "není"},
            {cbMaxExtractionValue, "není"},
        };
        for (const auto& [index, text] : boxes) QCOMPARE(check->BoxText(index), QString::fromUtf8(text));
        // Boxes keep the object names Edit plus a number, so tests and lookups by name reach them
        // through the cbXxx indices.
        QCOMPARE(check->Box(cbMinContractionSlot)->objectName(), QStringLiteral("Edit9"));
        QCOMPARE(check->Box(cbMaxContractionValue)->objectName(), QStringLiteral("Edit11"));
        QCOMPARE(check->reportText->toPlainText(),
                 QStringLiteral("Množina zadaných transformací tvoří IFS a pomocí nich lze vytvořit fraktál "
                                "(množina má atraktor)."));
        QCOMPARE(check->probabilityMethodGroup->ItemIndex(), 0);
        QCOMPARE(check->probabilityMethodGroup->Count(), 6);
        // no column cuts its widest text off
        const QFontMetrics metrics(check->checkGrid->font());
        // A loose width check: each column must be wider than half the advance of its heading and
        // first data text put together.
        for (int c = 0; c < kCheckColumns; ++c)
            QVERIFY2(check->checkGrid->columnWidth(c) > metrics.horizontalAdvance(Row(0)[c] + Row(2)[c]) / 2,
                     qPrintable(QString::number(c)));
        // The area column must show 10000.0000 in full.
        QVERIFY(check->checkGrid->columnWidth(8) > metrics.horizontalAdvance(QStringLiteral("10000.0000")));
    }

    void methodClickRefillsOnlyTheProbabilities()
    {
        check->Fill();
        // Item 5 of the method group is uniform. Clicking it writes the method into the scene
        // settings and refills the probability columns, giving each of the two contractions 0.5
        // raw and normalised.
        check->probabilityMethodGroup->Item(5)->click();  // uniform
        QCOMPARE(int(scene.Settings.ProbabilityMethod), int(pmUniform));
        QCOMPARE(Row(3)[kCheckRawColumn], QStringLiteral("  0.5000"));
        QCOMPARE(Row(4)[kCheckNormalisedColumn], QStringLiteral("  0.5000"));
        QCOMPARE(check->BoxText(cbStatus), QStringLiteral("množina je IFS!"));
        // The computed probability is written back into the entity, not only into the grid.
        QCOMPARE(scene.Entities[2].Probability, 0.5f);
    }

    void userProbabilitiesKeepTheGroupsItem()
    {
        // The bounding-box method maps to group item 2.
        scene.Settings.ProbabilityMethod = pmBoundingBox;
        check->Fill();
        QCOMPARE(check->probabilityMethodGroup->ItemIndex(), 2);
        // pmUser selects no other item: Fill leaves the group on item 2, keeps pmUser in the
        // settings, and shows the user value 0.2 raw and 0.6 / 0.8 = 0.75 normalised.
        scene.Settings.ProbabilityMethod = pmUser;
        check->Fill();
        QCOMPARE(check->probabilityMethodGroup->ItemIndex(), 2);
        QCOMPARE(int(scene.Settings.ProbabilityMethod), int(pmUser));
        QCOMPARE(Row(3)[kCheckRawColumn], QStringLiteral("  0.2000"));
        QCOMPARE(Row(4)[kCheckNormalisedColumn], QStringLiteral("  0.7500"));
    }

    void everyOpeningFillsAfresh()
    {
        check->Fill();
        // Changed after Fill with no refill, so the values read while the dialog is modal prove
        // that exec refilled it.
        scene.Entities[3].A11 = 3;  // now an extraction
        QString status, row;
        WhenModal([&](QWidget*) {
            status = check->BoxText(cbStatus);
            row = Row(4)[7];  // the class column
        });
        check->exec();
        QCOMPARE(status, QStringLiteral("množina není IFS!"));
        QCOMPARE(row, QStringLiteral("extrakce"));
    }

    void refusesWithoutEntities()
    {
        // With only the main object, Execute shows one error through the prompts and never opens
        // the dialog.
        scene.EntityCount = 1;
        check->Execute();
        QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"Error", "Žádné transformace nejsou zadány!"}}));
        QVERIFY(!check->isVisible());
    }

    void aFloatFaultEndsTheCommand()
    {
        // Squaring 1e30 exceeds the float range, so computing the determinant raises the float
        // fault the dialog reports.
        scene.Entities[3].A11 = scene.Entities[3].A22 = 1e30f;  // the determinant overflows a float
        bool shown = false;
        // shown becomes true only if the check dialog itself turns modal.
        WhenModal([&](QWidget* modal) { shown = modal == check; });
        check->Execute();
        QTest::qWait(10);  // the probe runs here if no dialog took it
        QVERIFY(!shown);
        // The fault is reported as one DefaultError box with the fault's text, and the dialog
        // stays closed.
        QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"DefaultError", "Floating point overflow."}}));
    }

    void helpButtonOpensItsPageAboveTheDialog()
    {
        QString text;
        bool helpOnTop = false;
        // The outer probe fires once the check dialog is modal. It arms a second probe before
        // clicking help, so the help window, opened modal above the dialog, is caught and its text
        // read.
        WhenModal([&](QWidget* modal) {
            QCOMPARE(modal, check);
            WhenModal([&](QWidget* helpModal) {
                helpOnTop = helpModal == form->helpWindow;
                text = form->helpWindow->textView->toPlainText();
            });
            check->helpButton->click();
        });
        check->Execute();
        QVERIFY(helpOnTop);
        // The help window must show exactly the text of the check page.
        QCOMPARE(text, QString::fromStdString(HelpPageText(THelpPage::Check)));
    }
};

// Supplies main, with the QApplication that the window and dialogs need.
QTEST_MAIN(TransformationCheckDialogTest)
#include "transformation_check_dialog_test.moc"
