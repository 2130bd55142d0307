// The main window's own commands through its menu and tool buttons: the
// export loop back to the probability dialog, the document round trip, the
// import, the delete-all commands and the documentation files.
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "modal_answer.h"
#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/data_locations.h"
#include "ui/edit_window.h"
#include "ui/export_dialog.h"
#include "ui/fractint_name_dialog.h"
#include "ui/import_dialog.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/probability_dialog.h"
#include "ui/radio_group.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;
using tramelo::test::WhenModal;

namespace {

// Returns the whole file, or an empty array if it cannot be opened; the content checks then fail
// instead of crashing.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class MainCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TScene scene;
    TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;
    QList<QUrl> opened;

    // The edit window's object count and vertex count joined by "|", for example "   3|   4".
    QString Counters() const
    {
        return form->editWindow->objectCountEdit->text() + "|" + form->editWindow->vertexCountEdit->text();
    }

    // A square with `maps` copies scaled by `factor`.
    void Square(int maps, float factor)
    {
        // Entity 1 is the base square and entities 2 to 1 + maps are its copies. Each copy gets
        // `factor` on the diagonal and a shift of 10·k, so with two maps entity 2 moves by 20 and
        // entity 3 by 30.
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
        scene.EntityCount = 1 + maps;
        for (int k = 2; k <= scene.EntityCount; ++k) {
            scene.Entities[k].A11 = scene.Entities[k].A22 = factor;
            scene.Entities[k].TX = static_cast<float>(10 * k);
        }
    }

public slots:
    // Registered as the handler for file URLs in documentationOpensThroughTheDesktop. It must be a
    // slot, because it is found there by name. Opening a document then only records the URL.
    void openUrl(const QUrl& url) { opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // the documentation is looked for where the program always looked
        LookInCurrentDirectoryOnly(true);
    }

    void init()
    {
        scene = TScene{};
        prompts = TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        form->ShowAtStart();
    }
    void cleanup() { form.reset(); }

    // The Export button opens the probability dialog. `rounds` counts its openings. On the first
    // opening it is closed unchanged; on the second a value is entered, the entered method is
    // chosen, and the export dialog is answered.
    void exportReturnsToProbabilitiesUntilOneIsPositive()
    {
        Square(2, 2.0f);  // both maps are extractions: no method but the entered one gives them a share
        const QString path = dir.filePath("loop.txt");
        prompts.Files = {path.toStdString()};
        int rounds = 0;
        std::function<void(QWidget*)> probabilities = [&](QWidget*) {
            if (++rounds == 1) {
                // the first time the person closes the dialog without changing anything
                WhenModal(QStringLiteral("ProbabilityDialog"), probabilities);
                form->probabilityDialog->closeButton->click();
                return;
            }
            // the person enters 0.4 for slot 2, then switches to the entered probabilities
            form->probabilityDialog->userProbabilitySlider->setValue(40);
            form->probabilityDialog->probabilityMethodGroup->Item(5)->click();
            WhenModal(QStringLiteral("ExportDialog"), [&](QWidget*) {
                form->exportDialog->TypSouboru->Item(8)->click();
                form->exportDialog->okButton->click();
            });
            form->probabilityDialog->okButton->click();
        };
        WhenModal(QStringLiteral("ProbabilityDialog"), probabilities);
        form->ToolButton(QStringLiteral("ButtonExport"))->click();

        QCOMPARE(rounds, 2);
        // The same missing-probabilities error is recorded twice, and it is the only kind of box
        // shown.
        QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"Error", "Nejsou vypočteny pravděpodobnosti!"},
                                                        {"Error", "Nejsou vypočteny pravděpodobnosti!"}}));
        // Slider position 40 became 0.4 for slot 2.
        QCOMPARE(scene.Entities[2].UserProbability, 0.4f);
        QCOMPARE(scene.ExportFileName, path.toStdString());
        // slot 2 has the whole share of the entered probabilities
        const QByteArray text = Contents(path);
        // The line for slot 2 shows its diagonal 2, shift 20 and probability 1.0000, with CRLF
        // line ends.
        QVERIFY2(
            text.contains("\r\n    2.0000    0.0000    0.0000    2.0000   20.0000    0.0000         0    1.0000\r\n"),
            text.constData());
    }

    void fractIntExportThroughTheMenu()
    {
        Square(2, 0.5f);
        const QString path = dir.filePath("menu");
        prompts.Files = {path.toStdString()};
        // The probability dialog is accepted as it stands; its values are not under test here.
        WhenModal(QStringLiteral("ProbabilityDialog"), [&](QWidget*) { form->probabilityDialog->okButton->click(); });
        WhenModal(QStringLiteral("ExportDialog"), [&](QWidget*) {
            // The name dialog handler is registered inside the export dialog's callback, before OK
            // is clicked, because the name dialog appears during that click.
            WhenModal(QStringLiteral("FractIntNameDialog"), [&](QWidget*) {
                form->fractIntNameDialog->nameEdit->setText(QStringLiteral("ctverec"));
                form->fractIntNameDialog->okButton->click();
            });
            form->exportDialog->TypSouboru->Item(0)->click();
            form->exportDialog->okButton->click();
        });
        form->Action(QStringLiteral("Export1"))->trigger();
        // The ".ifs" extension is added to the chosen name. The file opens with an empty line, a
        // comment line and the named block, and has 7 line ends in all.
        const QByteArray text = Contents(path + ".ifs");
        QVERIFY2(text.startsWith("\r\n; Vystup z programu Tramelo\r\nctverec {\r\n"), text.constData());
        QCOMPARE(text.count("\r\n"), 7);
    }

    void documentRoundTripThroughTheMenu()
    {
        Square(2, 0.5f);
        scene.Entities[3].Color = 0x123456;
        const QString path = dir.filePath("kopie");
        // The first file answers Save As, given without an extension; the second answers Open. The
        // single true answers the confirmation of New.
        prompts.Files = {path.toStdString(), (path + ".trm").toStdString()};
        prompts.Answers = {true};

        form->Action(QStringLiteral("UlozitJako1"))->trigger();
        QCOMPARE(scene.DocumentFileName, (path + ".trm").toStdString());
        const QByteArray saved = Contents(path + ".trm");
        QVERIFY(saved.startsWith("creator=Tramelo\r\nversion=2.0\r\npoints=4\r\n"));

        // New clears the scene and its name, and the counters show zeros.
        form->ToolButton(QStringLiteral("ButtonNew"))->click();
        QCOMPARE(scene.EntityCount, 0);
        QCOMPARE(Counters(), QStringLiteral("   0|   0"));
        QVERIFY(scene.DocumentFileName.empty());

        form->Action(QStringLiteral("Otevrit1"))->trigger();
        QCOMPARE(scene.EntityCount, 3);
        QCOMPARE(scene.VertexCount, 4);
        // The colour and the shift of entity 3 come back from the file unchanged.
        QCOMPARE(scene.Entities[3].Color, 0x123456u);
        QCOMPARE(scene.Entities[3].TX, 30.0f);
        QCOMPARE(Counters(), QStringLiteral("   3|   4"));

        // save writes back to the opened file without asking
        scene.Entities[2].TY = -7.0f;
        form->Action(QStringLiteral("Ulozit1"))->trigger();
        QVERIFY(Contents(path + ".trm").contains("   -7.0000"));
        // Only the New confirmation appeared. Save As, Open and Save showed no box, and Save asked
        // for no file because the document already has a name.
        QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"Confirm",
                                                         "Vytvořením nového dokumentu přijdete o všechna data !\n\n"
                                                         "Chcete přesto vytvořit nový dokument ?"}}));
        const std::vector<std::string> titles = {"Vyberte soubor pro uložení dat", "Vyberte soubor pro otevření"};
        QCOMPARE(prompts.FileChoices.size(), titles.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            QCOMPARE(prompts.FileChoices[i].Title, titles[i]);
            // Both choosers used the same document filter.
            QCOMPARE(prompts.FileChoices[i].Filter, std::string("Soubory Tramelo|*.trm"));
        }
    }

    void saveAndExitEndsOnlyAfterASave()
    {
        Square(1, 0.5f);
        // no file name yet and the chooser cancelled: nothing is saved, the program stays
        form->Action(QStringLiteral("UlozitAKonec1"))->trigger();
        // With no document name and no file left to choose, neither command ends the program.
        form->Action(QStringLiteral("ZavritAKonec1"))->trigger();
        QVERIFY(form->isVisible());

        // Once the document has a name, save-and-exit writes that file and hides the main window.
        scene.DocumentFileName = dir.filePath("konec.trm").toStdString();
        prompts.Answers = {true};
        form->Action(QStringLiteral("UlozitAKonec1"))->trigger();
        QVERIFY(!form->isVisible());
        QVERIFY(QFile::exists(dir.filePath("konec.trm")));
    }

    void importTheFernThroughTheToolButton()
    {
        Square(3, 0.5f);
        prompts.Answers = {true};
        // With a four-entity scene beforehand, the import below ends with five entities on the
        // same four vertices.
        prompts.Files = {std::string(TEST_DATA_DIR "/fractint")};  // the extension comes by itself
        WhenModal(QStringLiteral("ImportDialog"), [&](QWidget*) {
            // Exactly one list entry is called "fern"; it is both selected and made current before
            // OK.
            const auto found = form->importDialog->nameList->findItems(QStringLiteral("fern"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            found.front()->setSelected(true);
            form->importDialog->nameList->setCurrentItem(found.front());
            form->importDialog->shapeGroup->Item(1)->click();
            form->importDialog->okButton->click();
        });
        form->ToolButton(QStringLiteral("ButtonImport"))->click();
        QCOMPARE(scene.EntityCount, 5);
        QCOMPARE(scene.VertexCount, 4);
        // The imported map's first coefficient also became its entered probability.
        QCOMPARE(scene.Entities[3].A11, 0.85f);
        QCOMPARE(scene.Entities[3].UserProbability, 0.85f);
        QCOMPARE(Counters(), QStringLiteral("   5|   4"));
    }

    void importShowsZeroCountersWhileItsDialogsAreOpen()
    {
        Square(3, 0.5f);
        // The counters are refreshed first, so the later zeros are a change and not a leftover.
        form->editWindow->ShowCounters();
        QCOMPARE(Counters(), QStringLiteral("   4|   4"));
        prompts.Answers = {true};
        prompts.Files = {std::string(TEST_DATA_DIR "/fractint.ifs")};
        QString whileChoosing;
        WhenModal(QStringLiteral("ImportDialog"), [&](QWidget*) {
            // Read while the import dialog is modal: the counters already show zeros. They stay at
            // zero after the cancel.
            whileChoosing = Counters();
            form->importDialog->cancelButton->click();  // "&Cancel"
        });
        form->Action(QStringLiteral("Import1"))->trigger();
        QCOMPARE(whileChoosing, QStringLiteral("   0|   0"));
        QCOMPARE(Counters(), QStringLiteral("   0|   0"));
    }

    // A scene that replaces the document shows the world origin in the middle
    // of both pictures, however far they were scrolled before.
    void newOpenAndImportShowTheOriginInTheMiddle_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << QStringLiteral("Novy1");
        QTest::newRow("open") << QStringLiteral("Otevrit1");
        QTest::newRow("import") << QStringLiteral("Import1");
    }

    void newOpenAndImportShowTheOriginInTheMiddle()
    {
        QFETCH(QString, command);
        QScrollArea* areas[] = {form->editWindow->scrollArea, form->outputWindow->scrollArea};
        // The content point at the viewport's centre: scroll position plus half the viewport size.
        auto middle = [](QScrollArea* a) {
            return QPoint(a->horizontalScrollBar()->value() + a->viewport()->width() / 2,
                          a->verticalScrollBar()->value() + a->viewport()->height() / 2);
        };
        // QTRY_COMPARE waits until the first picture has been centred after start-up.
        QTRY_COMPARE(middle(areas[0]), QPoint(kOriginX, kOriginY));  // as the program opens
        QCOMPARE(middle(areas[1]), QPoint(kOriginX, kOriginY));
        for (QScrollArea* a : areas) {
            // Both views are scrolled to the top-left, so the command must bring the origin back
            // to the centre itself.
            a->horizontalScrollBar()->setValue(0);
            a->verticalScrollBar()->setValue(0);
        }
        // The true answer confirms the replacement. Open and Import also get a file, and Import
        // picks the first listed name.
        prompts.Answers = {true};
        if (command == QStringLiteral("Otevrit1")) prompts.Files = {std::string(TEST_DATA_DIR "/fern.trm")};
        if (command == QStringLiteral("Import1")) {
            prompts.Files = {std::string(TEST_DATA_DIR "/fractint.ifs")};
            WhenModal(QStringLiteral("ImportDialog"), [&](QWidget*) {
                auto* list = form->importDialog->nameList;
                list->setCurrentRow(0);
                list->item(0)->setSelected(true);
                form->importDialog->okButton->click();
            });
        }
        form->Action(command)->trigger();
        // Open and Import must really load vertices; only New may leave the scene empty.
        QVERIFY(scene.VertexCount > 0 || command == QStringLiteral("Novy1"));
        for (QScrollArea* a : areas) QCOMPARE(middle(a), QPoint(kOriginX, kOriginY));

        // deleting objects is no new scene: the views stay where they are
        for (QScrollArea* a : areas) a->verticalScrollBar()->setValue(0);
        prompts.Answers = {true};
        // The delete-all command leaves the vertical scroll at 0.
        form->Action(QStringLiteral("SmazaniVsechObjektuVcetneHlavniho1"))->trigger();
        for (QScrollArea* a : areas) QCOMPARE(a->verticalScrollBar()->value(), 0);
    }

    void deleteAllKeepsOrDropsTheMainObject()
    {
        Square(3, 0.5f);
        // Two true answers, one for each delete command.
        prompts.Answers = {true, true};
        // The Erase button removes every copy but keeps the main object and its four vertices.
        form->ToolButton(QStringLiteral("ButtonErase"))->click();
        QCOMPARE(scene.EntityCount, 1);
        QCOMPARE(scene.VertexCount, 4);
        QCOMPARE(Counters(), QStringLiteral("   1|   4"));
        form->Action(QStringLiteral("SmazaniVsechObjektuVcetneHlavniho2"))->trigger();
        QCOMPARE(scene.EntityCount, 0);
        QCOMPARE(scene.VertexCount, 0);
        QCOMPARE(Counters(), QStringLiteral("   0|   0"));
        form->ToolButton(QStringLiteral("ButtonEraseAll"))->click();
        // On an already empty scene, the delete-all button only reports an error.
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", "Scéna je již prázdná!"}));
    }

    void toolButtonsCheckLikeTheirMenuItems()
    {
        // an empty scene: each button refuses with its command's message
        const struct {
            const char* button;
            const char* message;
        } rows[] = {
            {"ButtonExport", "Žádné transformace nejsou zadány!"},
            {"ButtonErase", "Ve scéně neexistuje objekt, který lze smazat!"},
            {"ButtonEraseAll", "Scéna je již prázdná!"},
            {"ButtonPravd", "Žádná transformace není zadána!"},
            {"ButtonCheck", "Žádné transformace nejsou zadány!"},
            {"ButtonMatice", "Žádné transformace nejsou zadány!"},
            {"ButtonTabulka", "Základní objekt není zadaný!"},
        };
        // Shown is cleared before each click, so exactly one error box must come from each button.
        // Each button is still enabled on an empty scene; the refusal only happens on the click.
        for (const auto& r : rows) {
            prompts.Shown.clear();
            QToolButton* button = form->ToolButton(QString::fromLatin1(r.button));
            QVERIFY2(button && button->isEnabled(), r.button);
            button->click();
            QCOMPARE(prompts.Shown, (std::vector<TShownBox>{{"Error", r.message}}));
        }
        // The file commands stay enabled on an empty scene.
        for (const char* name : {"ButtonNew", "ButtonOpen", "ButtonSave", "ButtonClose", "ButtonImport"})
            QVERIFY2(form->ToolButton(QString::fromLatin1(name))->isEnabled(), name);
    }

    void documentationOpensThroughTheDesktop()
    {
        // The working directory moves to the temporary folder, where only the user manual's page
        // is created; the other documentation file is missing on purpose.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("UzivatelskaPrirucka"));
        QFile page(dir.filePath(QStringLiteral("UzivatelskaPrirucka/index.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        form->Action(QStringLiteral("ElektronickaDokumentace1"))->trigger();
        form->Action(QStringLiteral("ElektronickaPrirucka1"))->trigger();
        // The handler and the working directory are restored before the checks, so a failed
        // comparison cannot leave them changed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir::setCurrent(cwd);
        // Only the existing manual reached the desktop, as a local file URL. The missing
        // documentation file produced a single error box naming it.
        QCOMPARE(opened,
                 (QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("UzivatelskaPrirucka/index.html")))}));
        QCOMPARE(
            prompts.Shown,
            (std::vector<TShownBox>{{"Error", "Soubor s dokumentací \"Dokumentace.html/index.html\" nelze otevřít."}}));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot as
// a test.
QTEST_MAIN(MainCommandsTest)
#include "main_commands_test.moc"
