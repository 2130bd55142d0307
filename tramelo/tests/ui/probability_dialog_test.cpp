// The probability dialog over a small scene: table, method, slot panel,
// slider, selection, colour and recompute.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "model/probability_table.h"
#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/probability_dialog.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;

namespace {

// A 100 x 100 square; slot 2 scaled by 0.5, slot 3 doubled (an extraction), slot 4 scaled by 0.25.
TScene SmallScene()
{
    TScene s;
    // The four corners of the 100 x 100 square are added in order around its edge.
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    // Slots 2 to 4 are filled below; the loop writes slot i + 2.
    s.EntityCount = 4;
    const struct {
        float f, user;
        std::uint32_t colour;
    } maps[] = {{0.5f, 0.3f, 0x0000FF}, {2.0f, 1.5f, 0x00FF00}, {0.25f, 0.123f, 0xFF0000}};
    for (int i = 0; i < 3; ++i) {
        TEntity& e = s.Entities[i + 2];
        // Equal diagonal entries make a uniform scale, so |det| is f squared: 0.25, 4 and 0.0625
        // for slots 2, 3 and 4.
        e.A11 = e.A22 = maps[i].f;
        e.UserProbability = maps[i].user;
        e.Color = maps[i].colour;
    }
    return s;
}

}  // namespace

class ProbabilityDialogTest : public QObject {
    Q_OBJECT

    TScene scene;
    TScriptedPrompts prompts;
    std::unique_ptr<ProbabilityDialog> dialog;

    QString Cell(int r, int c) const { return dialog->probabilityGrid->Cell(r, c); }
    // The row is scrolled into view first, because rows as far down as 60 are clicked and the
    // click point must lie inside the viewport. Each click hits the centre of column 1.
    void ClickRow(int row)
    {
        StringGrid* grid = dialog->probabilityGrid;
        grid->scrollToItem(grid->item(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
    }

private slots:
    void init()
    {
        scene = SmallScene();
        prompts = TScriptedPrompts{};
        dialog = std::make_unique<ProbabilityDialog>(scene, prompts, nullptr);
        // Fill loads the table and panel from the scene before the dialog is shown.
        dialog->Fill();
        dialog->show();
        // Waiting for exposure lets later mouse clicks land on painted cells.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup() { dialog.reset(); }

    void fillsTableMethodAndFirstEntity()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tabulka pravděpodobností jednotlivých transformací"));
        // The grid always has 100 rows: rows 0 and 1 hold the two header lines, and slot n is
        // shown in row n.
        QCOMPARE(dialog->probabilityGrid->rowCount(), 100);
        QCOMPARE(dialog->probabilityGrid->columnCount(), 7);
        const QStringList header0 = {"Pořadí",     "Obsah",     "Hodnota",  "Pravděpod.",
                                     "Pravděpod.", "Absolutní", "Relativní"};
        const QStringList header1 = {"transformace", "objektu", "kontrakce", "vypočtená", "zadaná", "změna", "změna"};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(Cell(0, c), header0[c]);
            QCOMPARE(Cell(1, c), header1[c]);
        }
        // |det| 0.25 and 0.0625 share everything; the extraction gets nothing
        const QStringList row2 = {"  2", "2500.0000", "  0.2500", "  0.8000", "  0.3000", " -0.5000", "-62.5000 %"};
        const QStringList row3 = {"  3", "40000.0000", "  4.0000", "  0.0000", "  1.5000", "  1.5000", "100.0000 %"};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(Cell(2, c), row2[c]);
            QCOMPARE(Cell(3, c), row3[c]);
            QCOMPARE(Cell(5, c), QString());
        }
        // Slot 4 gets the rest: 0.0625 / 0.3125 = 0.2.
        QCOMPARE(Cell(4, 3), QStringLiteral("  0.2000"));
        // Fill counts slot 3, whose |det| of 4 exceeds 1, as the one extraction.
        QCOMPARE(scene.Settings.ExtractionCount, 1);

        QCOMPARE(dialog->probabilityMethodGroup->ItemIndex(), 0);
        QCOMPARE(dialog->probabilityMethodGroup->Item(5)->text(), QStringLiteral("Uživatelem zadaná pravděpodobnost"));
        QCOMPARE(dialog->SelectedSlot(), 2);
        QCOMPARE(dialog->entityNumberEdit->text(), QStringLiteral("  2"));
        QCOMPARE(dialog->computedProbabilityEdit->text(), QStringLiteral("  0.8000"));
        QCOMPARE(dialog->enteredProbabilityEdit->text(), QStringLiteral("  0.3000"));
        // The slider shows the entered probability times 100: 0.3 gives 30.
        QCOMPARE(dialog->userProbabilitySlider->value(), 30);
        QCOMPARE(dialog->colourSample->property("colour").toUInt(), 0x0000FFu);
        // The stored colour keeps red in its low byte, so 0x0000FF paints the sample as
        // QColor(255, 0, 0).
        QCOMPARE(dialog->colourSample->pixmap().toImage().pixelColor(20, 20), QColor(255, 0, 0));
        QCOMPARE(dialog->probabilityGrid->currentRow(), 2);
        QCOMPARE(dialog->probabilityGrid->currentColumn(), 1);
    }

    void sliderWritesOnlyWhenMoved()
    {
        dialog->nextEntityButton->click();  // slot 3, entered 1.5: the slider stops at 100
        QCOMPARE(dialog->entityNumberEdit->text(), QStringLiteral("  3"));
        // Showing 1.5 only stops the slider at its 100 end; the entity keeps 1.5 because nothing
        // was written.
        QCOMPARE(dialog->userProbabilitySlider->value(), 100);
        QCOMPARE(dialog->enteredProbabilityEdit->text(), QStringLiteral("  1.5000"));
        QCOMPARE(scene.Entities[3].UserProbability, 1.5f);
        dialog->nextEntityButton->click();  // slot 4, entered 0.123
        QCOMPARE(dialog->userProbabilitySlider->value(), 12);
        QCOMPARE(scene.Entities[4].UserProbability, 0.123f);

        dialog->previousEntityButton->click();
        dialog->userProbabilitySlider->setFocus();
        // End moves the slider to 100 and Left to 99, so the entity's probability becomes 0.99.
        QTest::keyClick(dialog->userProbabilitySlider, Qt::Key_End);  // the person moves it to 100
        QTest::keyClick(dialog->userProbabilitySlider, Qt::Key_Left);
        QCOMPARE(scene.Entities[3].UserProbability, 0.99f);
        QCOMPARE(dialog->enteredProbabilityEdit->text(), QStringLiteral("  0.9900"));
        QCOMPARE(Cell(3, 4), QStringLiteral("  1.5000"));  // the table waits for the next recompute

        // Recompute refreshes the table and keeps slot 3 selected.
        dialog->recomputeButton->click();
        QCOMPARE(Cell(3, 4), QStringLiteral("  0.9900"));
        QCOMPARE(dialog->SelectedSlot(), 3);
    }

    void previousNextAndGridClicks()
    {
        // Previous on the first slot stays at 2, and three Nexts from 2 stop at the last slot, 4.
        dialog->previousEntityButton->click();
        QCOMPARE(dialog->SelectedSlot(), 2);
        dialog->nextEntityButton->click();
        dialog->nextEntityButton->click();
        dialog->nextEntityButton->click();
        QCOMPARE(dialog->SelectedSlot(), 4);

        ClickRow(3);
        QCOMPARE(dialog->SelectedSlot(), 3);
        QCOMPARE(dialog->entityNumberEdit->text(), QStringLiteral("  3"));
        // Header rows, the empty row 5 and row 60 hold no entity, so clicking them keeps slot 3.
        for (int row : {0, 1, 5, 60}) {
            ClickRow(row);
            QCOMPARE(dialog->SelectedSlot(), 3);
        }

        // with one entity neither button moves
        scene.EntityCount = 2;
        // Filling again with only slot 2 empties row 3 and leaves both buttons nothing to move to.
        dialog->Fill();
        dialog->nextEntityButton->click();
        dialog->previousEntityButton->click();
        QCOMPARE(dialog->SelectedSlot(), 2);
        QCOMPARE(Cell(3, 0), QString());
    }

    void methodChangeRecomputesTheTableOnly()
    {
        dialog->probabilityMethodGroup->Item(5)->click();
        QCOMPARE(scene.Settings.ProbabilityMethod, std::uint8_t{5});
        // entered 0.3, 1.5 and 0.123 divided by their sum 1.923
        QCOMPARE(Cell(2, 3), QStringLiteral("  0.1560"));
        QCOMPARE(Cell(3, 3), QStringLiteral("  0.7800"));
        QCOMPARE(Cell(4, 3), QStringLiteral("  0.0640"));
        QCOMPARE(dialog->computedProbabilityEdit->text(),
                 QStringLiteral("  0.8000"));  // the panel keeps its last values
        dialog->recomputeButton->click();
        // Only Recompute brings the panel in line with the new method's table.
        QCOMPARE(dialog->computedProbabilityEdit->text(), QStringLiteral("  0.1560"));
    }

    void colourChosenOrCancelled()
    {
        // The first colour prompt answers green. The second answers std::nullopt, a cancel, which
        // must leave that green in place.
        prompts.Colours = {0x00FF00u, std::nullopt};
        dialog->colourButton->click();
        QCOMPARE(scene.Entities[2].Color, 0x00FF00u);
        QCOMPARE(dialog->colourSample->property("colour").toUInt(), 0x00FF00u);
        dialog->colourButton->click();
        QCOMPARE(scene.Entities[2].Color, 0x00FF00u);
        QVERIFY(dialog->colourButton->isDefault());
    }

    void faultOfARecomputeIsShownNotThrown()
    {
        // a coefficient whose image cannot be rounded to a pixel
        scene.Entities[4].A11 = 1e30f;
        scene.Entities[4].A22 = 1e-31f;
        // Item 2 recomputes the table, and the coefficient fault becomes one DefaultError box
        // while the dialog stays open.
        dialog->probabilityMethodGroup->Item(2)->click();
        QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"DefaultError", "Invalid floating point operation."}}));
        QVERIFY(dialog->isVisible());
    }

    void buttonsCloseAndAskForHelp()
    {
        // The spy records HelpRequested; its first argument carries the help topic text.
        QSignalSpy help(dialog.get(), &ProbabilityDialog::HelpRequested);
        dialog->helpButton->click();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.front().front().toString(), QStringLiteral("Editace pravděpodobností"));
        const struct {
            QPushButton* button;
            const char* caption;
        } buttons[] = {
            {dialog->previousEntityButton, "Př&edchozí"},
            {dialog->nextEntityButton, "&Následující"},
            {dialog->colourButton, "&Barva"},
            {dialog->recomputeButton, "Přepoče&t"},
            {dialog->okButton, "&OK"},
            {dialog->closeButton, "&Zavřít"},
            {dialog->helpButton, "&Pomoc"},
        };
        // Each caption keeps its & accelerator mark, compared as UTF-8.
        for (const auto& b : buttons) QCOMPARE(b.button->text(), QString::fromUtf8(b.caption));
        dialog->closeButton->click();
        QVERIFY(!dialog->isVisible());
    }
};

// QTEST_MAIN supplies main and the QApplication; the .moc include is needed for the Q_OBJECT class
// declared in this .cpp.
QTEST_MAIN(ProbabilityDialogTest)
#include "probability_dialog_test.moc"
