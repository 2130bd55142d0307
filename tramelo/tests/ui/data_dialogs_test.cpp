// The listing, export, FractInt-name and import dialogs: their fill, their
// rules and what they hand back.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "modal_answer.h"
#include "model/scene.h"
#include "ui/export_dialog.h"
#include "ui/fractint_name_dialog.h"
#include "ui/import_dialog.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"
#include "ui/transformation_listing_window.h"

using namespace tramelo;
using tramelo::test::WhenModal;

namespace {

// Clicks the button and returns the topic of the one HelpRequested signal it caused. If no signal
// or more than one arrives, it returns an empty QString.
QString Help(QObject* dialog, QPushButton* button)
{
    QSignalSpy spy(dialog, SIGNAL(HelpRequested(QString)));
    button->click();
    return spy.size() == 1 ? spy.front().front().toString() : QString();
}

// Keeps the row order and any duplicates, so comparisons check both.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

// QtTest runs each private slot as a separate test function.
class DataDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The scene has three vertices and EntityCount 3. Slot 1 keeps its default, slot 2 is a
    // half-scale map with TX −12.5 and colour 255, and slot 3 is a mirror. That gives 3 maps, 1
    // contraction, 0 extractions and 2 identities.
    void listingShowsCountsStatusAndMaps()
    {
        TScene scene;
        for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}}) scene.AddVertex(x, y);
        scene.EntityCount = 3;
        scene.Entities[2].A11 = scene.Entities[2].A22 = 0.5f;
        scene.Entities[2].TX = -12.5f;
        scene.Entities[2].Color = 255;
        scene.Entities[3].A11 = -1.0f;  // a mirror image: a second identity
        TransformationListingWindow dialog(scene, nullptr);
        // The constructor does not fill the window; Fill reads the scene into the boxes and the
        // grid.
        dialog.Fill();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Seznam transformací"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
        const char* labels[] = {
            "Celkový počet transformací:", "Počet kontrakcí:", "Počet extrakcí:", "Počet symetrií (identit):", "Stav:"};
        const char* texts[] = {"    3", "    1", "    0", "    2", "velký počet identit!"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(dialog.valueLabels[i]->text(), QString::fromUtf8(labels[i]));
            QCOMPARE(dialog.valueEdits[i]->text(), QString::fromUtf8(texts[i]));
            // The value edits only show results and cannot be typed into.
            QVERIFY(dialog.valueEdits[i]->isReadOnly());
        }
        const QStringList header = {"Pořadí", "A11", "A12", "A21", "A22", "TX", "TY", "PRAVD", "BARVA"};
        const QStringList slot2 = {"2",        "  0.5000", "  0.0000", "  0.0000", "  0.5000",
                                   "-12.5000", "  0.0000", "  1.0000", "255"};
        // The grid always has 100 rows. Row 4 lies past EntityCount, so its cells are empty.
        QCOMPARE(dialog.listingGrid->rowCount(), 100);
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(dialog.listingGrid->Cell(0, c), header[c]);
            QCOMPARE(dialog.listingGrid->Cell(2, c), slot2[c]);
            QCOMPARE(dialog.listingGrid->Cell(4, c), QString());
        }
        QCOMPARE(dialog.listingGrid->Cell(1, 1), QStringLiteral("  1.0000"));
        // every number fits its column
        const QFontMetrics metrics(dialog.listingGrid->font());
        // Each column must be wider than the text that row 2 draws in the grid's own font. The
        // wide −12.5000 makes sure columns are sized to their content.
        for (int c = 0; c < 9; ++c)
            QVERIFY(dialog.listingGrid->columnWidth(c) > metrics.horizontalAdvance(dialog.listingGrid->Cell(2, c)));
        QCOMPARE(dialog.ButtonOK->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.ButtonHelp->toolTip(), QStringLiteral("Pomocné informace o tomto oknu"));
        QCOMPARE(Help(&dialog, dialog.ButtonHelp), QStringLiteral("Seznam transformací základního objektu"));

        // a second fill after the scene shrank leaves no old row behind
        scene.EntityCount = 2;
        dialog.Fill();
        QCOMPARE(dialog.listingGrid->Cell(3, 0), QString());
        QCOMPARE(dialog.valueEdits[4]->text(), QStringLiteral("množina je IFS!"));
    }

    // The export dialog offers eleven formats and six content boxes, all checked at first. Each
    // slider position gives 2 start iterations and 50 iterations. The defaults of 100 and 2500 are
    // position 50.
    void exportDialogDefaultsCountsAndFormats()
    {
        ExportDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export dat"));
        QCOMPARE(dialog.TypSouboru->title(), QStringLiteral("Typ souboru pro export"));
        const char* formats[] = {"&FractInt",
                                 "&POVRay (entity sphere)",
                                 "P&OVRay (entity blob)",
                                 "&Vivid (entity sphere)",
                                 "&RAW",
                                 "&AutoLisp (dvojrozměrné pole transformací)",
                                 "Pasca&l (dvojrozměrné pole transformací)",
                                 "&C (dvojrozměrné pole transformací)",
                                 "A&scii text",
                                 "&LaTeX",
                                 "&HTML"};
        QCOMPARE(dialog.TypSouboru->Count(), 11);
        for (int i = 0; i < 11; ++i) QCOMPARE(dialog.TypSouboru->Item(i)->text(), QString::fromUtf8(formats[i]));

        const TExportOptions start = dialog.Options();
        QCOMPARE(start.Format, TExportFormat::FractInt);
        QCOMPARE(start.StartIterations, 100);
        QCOMPARE(start.Iterations, 2500);
        QCOMPARE(dialog.EditStartovnichIteraci->text(), QStringLiteral("  100"));
        QCOMPARE(dialog.EditIteraci->text(), QStringLiteral("  2500"));
        const char* boxes[] = {"Souřadnice základního objektu", "Hodnoty transformací", "Transformační matici A",
                               "Translační matici B",           "Barvu transformací",   "Pravděpodobnost transformací"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(dialog.optionChecks[i]->text(), QString::fromUtf8(boxes[i]));
            QVERIFY(dialog.optionChecks[i]->isChecked());
        }

        const struct {
            int position;
            const char* start;
            const char* all;
        } counts[] = {{1, "    2", "    50"}, {37, "   74", "  1850"}, {100, "  200", "  5000"}};
        for (const auto& c : counts) {
            dialog.StartovnichIteraci->setValue(c.position);
            dialog.VsechIteraci->setValue(c.position);
            QCOMPARE(dialog.EditStartovnichIteraci->text(), QString::fromLatin1(c.start));
            QCOMPARE(dialog.EditIteraci->text(), QString::fromLatin1(c.all));
        }
        QCOMPARE(dialog.Options().StartIterations, 200);
        QCOMPARE(dialog.Options().Iterations, 5000);
        // A minimum of 1 keeps the start iterations at 2 or more.
        QCOMPARE(dialog.StartovnichIteraci->minimum(), 1);
        QCOMPARE(Help(&dialog, dialog.helpButton), QStringLiteral("Export souboru do jiného datového formátu"));
    }

    void exportCheckBoxRules()
    {
        ExportDialog dialog(nullptr);
        // The dialog is shown so that QTest mouse clicks reach the check boxes.
        dialog.show();
        // clearing both of the first two boxes checks the second again
        QTest::mouseClick(dialog.optionChecks[0], Qt::LeftButton);
        QTest::mouseClick(dialog.optionChecks[1], Qt::LeftButton);
        // The vertex box stays cleared because the maps box came back on, so the export is never
        // empty.
        QVERIFY(!dialog.optionChecks[0]->isChecked());
        QVERIFY(dialog.optionChecks[1]->isChecked());
        // a map line is never empty: clearing all four checks the probability again
        for (int i = 2; i < 6; ++i) QTest::mouseClick(dialog.optionChecks[i], Qt::LeftButton);
        for (int i = 2; i < 5; ++i) QVERIFY(!dialog.optionChecks[i]->isChecked());
        QVERIFY(dialog.optionChecks[5]->isChecked());
        const TExportOptions o = dialog.Options();
        // The options match the check boxes in order: vertices, maps, matrix, translation, colour
        // and probability.
        QVERIFY(!o.Vertices && o.Maps && !o.Matrix && !o.Translation && !o.Colour && o.Probability);
    }

    void exportDialogKeepsItsSettings()
    {
        ExportDialog dialog(nullptr);
        TExportOptions chosen;
        // The callback is set before Execute, which runs the dialog and returns only after OK or
        // cancel has been clicked.
        WhenModal(QStringLiteral("ExportDialog"), [&](QWidget*) {
            // Item 10 is HTML, slider position 2 gives 2·50 = 100 iterations, and box 4 clears the
            // colour.
            dialog.TypSouboru->Item(10)->click();
            dialog.VsechIteraci->setValue(2);
            dialog.optionChecks[4]->click();
            dialog.okButton->click();
        });
        QVERIFY(dialog.Execute(chosen));
        QCOMPARE(chosen.Format, TExportFormat::Html);
        QCOMPARE(chosen.Iterations, 100);
        QVERIFY(!chosen.Colour);

        WhenModal(QStringLiteral("ExportDialog"), [&](QWidget*) { dialog.cancelButton->click(); });
        TExportOptions again;
        // Cancel makes Execute return false. The controls still hold the settings accepted last
        // time, with 100 iterations shown in six characters.
        QVERIFY(!dialog.Execute(again));
        QCOMPARE(again.Format, TExportFormat::Html);
        QCOMPARE(dialog.EditIteraci->text(), QStringLiteral("   100"));
    }

    // The name dialog has a fixed size of 260×320 and starts with "Edit1" in the edit. Clicking a
    // list row copies its text into the edit, and ChooseName returns the edit text on OK or
    // nullopt on cancel.
    void fractIntNameFromListOrTyped()
    {
        FractIntNameDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("FrmFractInt"));
        QCOMPARE(dialog.size(), QSize(260, 320));
        QCOMPARE(dialog.promptLabel->text(), QStringLiteral("Vyberte název pro exportovaný fraktál"));
        QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Edit1"));

        WhenModal(QStringLiteral("FractIntNameDialog"), [&](QWidget*) {
            // The list shows the names as given, including the duplicate "fern".
            QCOMPARE(Items(dialog.nameList), (QStringList{"fern", "tree", "fern"}));
            QTest::mouseClick(dialog.nameList->viewport(), Qt::LeftButton, {},
                              dialog.nameList->visualItemRect(dialog.nameList->item(1)).center());
            QCOMPARE(dialog.nameEdit->text(), QStringLiteral("tree"));
            dialog.okButton->click();
        });
        QCOMPARE(dialog.ChooseName({"fern", "tree", "fern"}), std::optional<std::string>("tree"));

        // the typed name stays for the next export; cancel gives nothing
        WhenModal(QStringLiteral("FractIntNameDialog"), [&](QWidget*) {
            // An empty name list replaces the old one, but the edit keeps the last name chosen.
            QCOMPARE(dialog.nameList->count(), 0);
            QCOMPARE(dialog.nameEdit->text(), QStringLiteral("tree"));
            dialog.cancelButton->click();
        });
        QCOMPARE(dialog.ChooseName({}), std::nullopt);

        // OK is enabled only for names the dialog accepts. Each case checks that enabled state
        // right after setText, without opening the dialog.
        const struct {
            const char* text;
            bool ok;
        } names[] = {{"my fern", true}, {"Kapradí2", true}, {"", false},  {"   ", false},
                     {"3d", false},     {"-x", false},      {"{", false}, {"ěšč", false}};
        for (const auto& n : names) {
            dialog.nameEdit->setText(QString::fromUtf8(n.text));
            QVERIFY2(dialog.okButton->isEnabled() == n.ok, n.text);
        }
        QCOMPARE(Help(&dialog, dialog.helpButton), QStringLiteral("Export dat do formátu programu FractInt"));
    }

    // The import dialog offers six base shapes and a choice about user probabilities, both
    // starting at item 0. OK stays disabled until a name row is selected.
    void importWaitsForAName()
    {
        ImportDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import dat"));
        const char* shapes[] = {"Trojúhelník o straně 100 bodů",
                                "Čtverec o straně 100 bodů",
                                "Šestiúhelník o straně 100 bodů",
                                "Obdélník 100x20",
                                "Obdélník 20x100",
                                "Pravoúhlý trojúhelník 30:40:50"};
        QCOMPARE(dialog.shapeGroup->title(), QStringLiteral("Základní objekt"));
        for (int i = 0; i < 6; ++i) QCOMPARE(dialog.shapeGroup->Item(i)->text(), QString::fromUtf8(shapes[i]));
        QCOMPARE(dialog.userProbabilityGroup->title(), QStringLiteral("Nastavit uživatelskou pravděpodobnost)"));
        QCOMPARE(dialog.userProbabilityGroup->Item(1)->text(), QStringLiteral("&Ne   (vynulovat)"));
        QCOMPARE(dialog.shapeGroup->ItemIndex(), 0);
        QCOMPARE(dialog.userProbabilityGroup->ItemIndex(), 0);

        WhenModal(QStringLiteral("ImportDialog"), [&](QWidget*) {
            QCOMPARE(Items(dialog.nameList), (QStringList{"binary", "fern"}));
            QVERIFY(!dialog.okButton->isEnabled());
            dialog.nameList->setCurrentRow(1);
            QVERIFY(dialog.okButton->isEnabled());
            dialog.shapeGroup->Item(5)->click();
            dialog.userProbabilityGroup->Item(1)->click();
            dialog.okButton->click();
        });
        // Choose returns the selected name, the shape index and whether user probabilities are
        // kept. Item 1, "Ne", turns them off.
        const std::optional<TImportOptions> chosen = dialog.Choose({"binary", "fern"});
        QVERIFY(chosen);
        QCOMPARE(chosen->Name, std::string("fern"));
        QCOMPARE(chosen->Shape, 5);
        QVERIFY(!chosen->UserProbabilities);

        // a new file lists its own names, nothing chosen yet; the shape stays
        WhenModal(QStringLiteral("ImportDialog"), [&](QWidget*) {
            // Each Choose replaces the list and clears the selection, but keeps the shape chosen
            // before.
            QCOMPARE(Items(dialog.nameList), (QStringList{"tree"}));
            QVERIFY(!dialog.okButton->isEnabled());
            QCOMPARE(dialog.shapeGroup->ItemIndex(), 5);
            dialog.cancelButton->click();
        });
        QCOMPARE(dialog.Choose({"tree"}), std::nullopt);
        QCOMPARE(Help(&dialog, dialog.helpButton), QStringLiteral("Import dat z formátu programu FractInt"));
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DataDialogsTest)
#include "data_dialogs_test.moc"
