// The frame: windows in their order, menu items with keys and check marks,
// window toggles in step, palette and menu checks, exit, picture saving.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/command_table.h"
#include "ui/edit_palette.h"
#include "ui/edit_window.h"
#include "ui/ifs_options_dialog.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/radio_group.h"
#include "ui/view_palette.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;

// Every slot starts from a new scene, new prompts and a new main window, because Qt Test runs init
// before and cleanup after each private slot; settings or answers changed in one test never reach
// the next.
class MainWindowTest : public QObject {
    Q_OBJECT

    TScene scene;
    // Records each message box and file choice the window shows (Shown, FileChoices) and hands out
    // queued replies (Answers, Files). Tests fill a queue before triggering an action and compare
    // the records after it.
    TScriptedPrompts prompts;
    // The window is built on the scene and prompts above, and tests change scene fields later and
    // see the window react. Both members are declared before form, so they are destroyed after it.
    std::unique_ptr<MainWindow> form;

private slots:
    void init()
    {
        // The scene and prompts are reset only after cleanup has destroyed the previous window, so
        // no live window is left working on them while they are replaced.
        scene = TScene{};
        prompts = TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        // The visibility checks in windowsAreCreatedOnceInOrder rely on the state this leaves:
        // both palettes are shown.
        form->ShowAtStart();
    }
    // Destroying the window here closes it and all the windows it made before the next init builds
    // another.
    void cleanup() { form.reset(); }

    void windowsAreCreatedOnceInOrder()
    {
        // Class name and title of each window, in the order Windows() returns them. A nullptr
        // title means only the class is checked. Class names must be fully qualified because they
        // are compared with metaObject()->className().
        const std::vector<std::pair<const char*, const char*>> expected = {
            {"tramelo::MainWindow", "Tramelo"},
            {"tramelo::EditWindow", "Editační okno - neprovádí se žádná operace"},
            {"tramelo::OutputWindow", "Výstupní okno"},
            {"tramelo::ViewPalette", "Pohled"},
            {"tramelo::EditPalette", "Editační příkazy"},
            {"tramelo::TransformationListingWindow", "Seznam transformací"},
            {"tramelo::BasePolygonDialog", "Seznam vrcholů základního objektu"},
            {"tramelo::StepDialog", "Změna kroku"},
            {"tramelo::HelpWindow", "Pomoc"},
            {"tramelo::AboutDialog", nullptr},
            {"tramelo::ProbabilityDialog", "Tabulka pravděpodobností jednotlivých transformací"},
            {"tramelo::TransformationCheckDialog", "Kontrola množiny transformací"},
            {"tramelo::ExportDialog", "Export dat"},
            {"tramelo::FractIntNameDialog", "FrmFractInt"},
            {"tramelo::ImportDialog", "Import dat"},
            {"tramelo::IfsOptionsDialog", "Volby při výpočtu IFS kódu"},
            {"tramelo::OutputTransformationDialog", "Volby pro výstupní transformaci"},
        };
        const auto& windows = form->Windows();
        // The count is compared first, so a missing or extra window fails here instead of the loop
        // indexing past the end of windows.
        QCOMPARE(windows.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // QCOMPARE on two const char* compares the text, not the pointers.
            QCOMPARE(windows[i]->metaObject()->className(), expected[i].first);
            if (expected[i].second) QCOMPARE(windows[i]->windowTitle(), QString::fromUtf8(expected[i].second));
        }
        // the palettes float above the frame; the edit and output windows are its children
        QVERIFY(form->viewPalette->windowFlags().testFlag(Qt::Tool));
        QVERIFY(form->editPalette->windowFlags().testFlag(Qt::Tool));
        QVERIFY(form->viewPalette->isVisible());
        QVERIFY(form->editPalette->isVisible());
        // The edit window is not a top-level window: it sits inside the MDI sub-window, which also
        // fixes its position and size.
        QCOMPARE(form->EditSubWindow->widget(), static_cast<QWidget*>(form->editWindow));
        QCOMPARE(form->EditSubWindow->geometry(), QRect(160, 5, 630, 480));
    }

    void menuItemsCarryTheirKeysAndChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("checked");  // -1 not a checked item
        // Each row's tag is also the action's object name. Captions go through fromUtf8 because
        // they hold Czech letters. checked defaults to -1, meaning the item is not checkable.
        const auto row = [](const char* n, const char* c, const QKeySequence& k, int checked = -1) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(c) << k << checked;
        };
        row("Konec1", "&Konec", QKeySequence(Qt::CTRL | Qt::Key_F4));
        row("Informace1", "In&formace", QKeySequence());
        row("UlozitEditacniOkno1", "Uložit editační okno", QKeySequence());
        row("UlozitVystupniOkno1", "Uložit výstupní okno", QKeySequence());
        row("NovyObjekt1", "&Nový objekt", QKeySequence(Qt::Key_Insert));
        row("SmazaniObjektu1", "&Smazání objektu", QKeySequence(Qt::Key_Delete));
        row("Zvetsitzoom1", "Z&většit zoom", QKeySequence(Qt::Key_Comma));
        row("Zmensitzoom1", "Z&menšit zoom", QKeySequence(Qt::Key_Period));
        // The six display items start checkable and unchecked.
        row("Osy1", "&Osy", QKeySequence(), 0);
        row("Pravitko1", "P&ravítko", QKeySequence(), 0);
        row("Mrizku1", "Mříž&ka", QKeySequence(), 0);
        row("Cislabodu1", "Čí&sla bodů", QKeySequence(), 0);
        row("Cislatransformaci1", "Čísla &transformací", QKeySequence(), 0);
        row("VyslednyIFS1", "Výsle&dný IFS", QKeySequence(), 0);
        row("MaticeVrcholu1", "Matice vrc&holů", QKeySequence(Qt::Key_F11));
        // Insert is expected as the shown key even though aKeyOfTwoItemsWorksOnce proves this
        // action has no shortcut, so ShownKey must find the key from more than shortcut().
        row("VytvoreniZakladnihoObjektu1", "&Vytvoření základního objektu", QKeySequence(Qt::Key_Insert));
        row("Presun1", "&Přesun", QKeySequence(Qt::CTRL | Qt::Key_M));
        row("Kopie1", "&Kopie", QKeySequence(Qt::CTRL | Qt::Key_K));
        row("RotaceAKopie1", "Rotace &a kopie", QKeySequence(Qt::CTRL | Qt::Key_T));
        row("VertikalniZmenaMeritkaAKopie1", "V&ertikální změna měřítka a kopie", QKeySequence(Qt::CTRL | Qt::Key_V));
        row("HorizontalniZrcadleni1", "&Horizontální zrcadlení", QKeySequence(Qt::CTRL | Qt::Key_E));
        row("HorizontalniZrcadleniAKopie1", "H&orizontální zrcadlení a kopie", QKeySequence(Qt::CTRL | Qt::Key_I));
        row("NastaveniBarvy1", "Nastavení &barvy", QKeySequence(Qt::CTRL | Qt::Key_B));
        row("DolevaDolu1", "D&oleva dolů", QKeySequence(Qt::Key_1));
        row("VynulovatMeritko1", "Vynulovat měřítko", QKeySequence(Qt::Key_Slash));
        row("Vycentrovani1", "&Vycentrování", QKeySequence(Qt::Key_5));
        row("PrekresleniIFS1", "Přek&reslení IFS", QKeySequence(Qt::Key_Space));
        row("SpiralniZkrut1", "S&pirální zkrut", QKeySequence());
        row("ZadnaTransformace1", "Žádná &transformace", QKeySequence());
        row("Kaskada1", "&Kaskáda", QKeySequence());
        // The four window and palette items start checked, matching windows that are all shown at
        // start.
        row("MenuProEditaci1", "Me&nu pro editaci", QKeySequence(), 1);
        row("MenuProZobrazeni1", "Men&u pro zobrazení", QKeySequence(), 1);
        row("EditacniOkno1", "&Editační okno", QKeySequence(), 1);
        row("VystupniOkno1", "&Výstupní okno", QKeySequence(), 1);
        row("SystemoveInformace1", "&Systémové informace", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12));
    }

    void menuItemsCarryTheirKeysAndChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        QFETCH(int, checked);
        QAction* a = form->Action(name);
        QVERIFY2(a, qPrintable(name));
        // The text may carry a tab and a key name after the caption. section keeps what precedes
        // the first tab, e.g. "&Vytvoření základního objektu\tIns" becomes "&Vytvoření základního
        // objektu".
        QCOMPARE(a->text().section(QLatin1Char('\t'), 0, 0), caption);
        QCOMPARE(ShownKey(a), key);
        // A row with -1 requires a non-checkable action, and a row with 0 or 1 requires a
        // checkable one.
        QCOMPARE(a->isCheckable(), checked >= 0);
        if (checked >= 0) QCOMPARE(a->isChecked(), checked == 1);
    }

    void aKeyOfTwoItemsWorksOnce()
    {
        // Qt would refuse an ambiguous key: the first item owns it, the second shows it.
        QCOMPARE(form->Action("NovyObjekt1")->shortcut(), QKeySequence(Qt::Key_Insert));
        // The second item gets no shortcut, so only NovyObjekt1 reacts to Insert. The key still
        // appears in the menu through the "\tIns" written into its text.
        QCOMPARE(form->Action("VytvoreniZakladnihoObjektu1")->shortcut(), QKeySequence());
        QVERIFY(form->Action("VytvoreniZakladnihoObjektu1")->text().endsWith(QStringLiteral("\tIns")));
    }

    void toolButtonsSplitTheirHints()
    {
        // ButtonExit's tooltip and status tip hold different texts, so one hint feeds two places.
        QToolButton* b = form->ToolButton("ButtonExit");
        QVERIFY(b);
        QCOMPARE(b->toolTip(), QStringLiteral("Konec programu"));
        QCOMPARE(b->statusTip(), QStringLiteral("klávesa <alt>+<F4>"));
        QCOMPARE(form->ToolButton("SpeedButton1")->statusTip(), QStringLiteral("Systémové informace"));
        // The double space after "klávesa" is part of the expected text; the comparison is exact.
        QCOMPARE(form->ToolButton("ButtonEraseAll")->statusTip(), QStringLiteral("klávesa  <ctrl>+<Delete>"));
        // a hint without "|" in the frame's windows shows whole in the status bar
        QCOMPARE(form->editWindow->findChild<QToolButton*>("ButtonMrizka")->statusTip(),
                 QStringLiteral("Zobrazení bodové mřížky"));
    }

    void windowTogglesStayInStep()
    {
        QVERIFY(form->CheckBoxOutputWindow->isChecked());
        // Unchecking the box minimises the output sub-window instead of closing it, and clears the
        // menu item too.
        form->CheckBoxOutputWindow->setChecked(false);
        QVERIFY(form->OutputSubWindow->isMinimized());
        QVERIFY(!form->Action("VystupniOkno1")->isChecked());
        // Triggering the item from the menu re-checks both the item and the box and restores the
        // sub-window, so either control drives the other.
        form->Action("VystupniOkno1")->trigger();
        QVERIFY(form->CheckBoxOutputWindow->isChecked());
        QVERIFY(form->Action("VystupniOkno1")->isChecked());
        QVERIFY(!form->OutputSubWindow->isMinimized());

        // The edit palette's menu item works the same way in reverse: it hides the palette and
        // clears CheckBoxEdit, and checking the box brings both back.
        form->Action("MenuProEditaci1")->trigger();
        QVERIFY(!form->CheckBoxEdit->isChecked());
        QVERIFY(!form->editPalette->isVisible());
        form->CheckBoxEdit->setChecked(true);
        QVERIFY(form->editPalette->isVisible());
        QVERIFY(form->Action("MenuProEditaci1")->isChecked());

        // a palette closed by its own box is hidden, its box and item stay checked
        form->viewPalette->close();
        QVERIFY(!form->viewPalette->isVisible());
        QVERIFY(form->CheckBoxZobraz->isChecked());
        QVERIFY(form->Action("MenuProZobrazeni1")->isChecked());

        // the edit window's own close box only minimises it
        form->EditSubWindow->close();
        QVERIFY(form->EditSubWindow->isMinimized());
    }

    void exitAsksFirst()
    {
        // Answers are used in order. The first (false) declines the menu exit, so the frame stays.
        // The second (true) accepts the toolbar exit and hides it.
        prompts.Answers = {false, true};
        form->Action("Konec1")->trigger();
        QVERIFY(form->isVisible());
        form->ToolButton("ButtonExit")->click();
        QVERIFY(!form->isVisible());
        // Both ways out show the same Confirm question, so two identical records are expected.
        const std::vector<TShownBox> expected(2, {"Confirm", "Opravdu si přejete ukončit tento program?"});
        QCOMPARE(prompts.Shown, expected);
    }

    void systemCloseEndsWithoutQuestion()
    {
        // A close() coming from the window system ends without the confirmation: nothing is
        // recorded in Shown.
        form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(prompts.Shown.empty());
    }

    void entityCommandsCheckTheCounts()
    {
        const char* const noObject = "Ve scéně neexistuje objekt, pro který lze provést tuto operaci!";
        // empty scene: copy needs a main object, and the menu refreshes the counters anyway
        form->Action("Kopie1")->trigger();
        form->Action("RotaceAKopie1")->trigger();
        form->findChild<QToolButton*>("ButtonMove")->click();
        // On an empty scene, the two copy items each report the missing base object and the move
        // button reports the missing object. Three boxes are expected, one per command.
        const std::vector<TShownBox> expected = {
            {"Error", "Není nakreslen základní objekt!"},
            {"Error", "Není nakreslen základní objekt!"},
            {"Error", noObject},
        };
        QCOMPARE(prompts.Shown, expected);
        // The counters are right-aligned to four characters, so zero reads "   0".
        QCOMPARE(form->editWindow->objectCountEdit->text(), QStringLiteral("   0"));
        QCOMPARE(form->editWindow->vertexCountEdit->text(), QStringLiteral("   0"));

        // only the main object: move and delete refuse from palette and menu alike, copy starts
        scene.EntityCount = 1;
        // Cleared so that only the boxes from this second phase are counted.
        prompts.Shown.clear();
        form->Action("Presun1")->trigger();
        form->Action("SmazaniObjektu1")->trigger();
        form->Action("SmazaniObjektu2")->trigger();
        form->findChild<QToolButton*>("ButtonCopy")->click();
        // Three refusals from four commands: ButtonCopy adds no box, which is how the test sees
        // that copy goes ahead.
        QCOMPARE(prompts.Shown, std::vector<TShownBox>(3, {"Error", noObject}));
    }

    void displayTogglesAskAndMarkTheMenu()
    {
        // Each display toggle asks, and the answer sets the setting directly. true turns the grid
        // on, true turns the axes on from the palette button, and false on the third question
        // turns the grid off again.
        prompts.Answers = {true, true, false};
        form->Action("Mrizku1")->trigger();
        QVERIFY(scene.Settings.ShowGrid);
        QVERIFY(form->Action("Mrizku1")->isChecked());
        form->findChild<QToolButton*>("ButtonSouradnice")->click();
        QVERIFY(scene.Settings.ShowAxes);
        QVERIFY(form->Action("Osy1")->isChecked());
        form->Action("Mrizku1")->trigger();
        QVERIFY(!scene.Settings.ShowGrid);
        QVERIFY(!form->Action("Mrizku1")->isChecked());
        // Only the first question, the grid's, has its text checked.
        QCOMPARE(prompts.Shown.front().Text, std::string("Přejete si zobrazit bodovou mřížku?"));

        prompts.Answers = {true};
        // Set on the scene behind the window's back. After Pravitko1 the VyslednyIFS1 item is
        // checked too, so the toggle refreshes the check marks from scene.Settings beyond its own
        // item.
        scene.Settings.ShowResultingIfs = true;
        form->Action("Pravitko1")->trigger();
        QVERIFY(scene.Settings.ShowRuler);
        QVERIFY(form->Action("Pravitko1")->isChecked());
        QVERIFY(form->Action("VyslednyIFS1")->isChecked());
    }

    void viewCommandsUseTheOptionsStep()
    {
        form->ifsOptionsDialog->Krok->SetItemIndex(7);  // 200 pixels
        scene.OutputPanX = 900;
        // Traced with these values: the menu move takes OutputPanX from 900 to 1000, then the
        // palette's ButtonVlevo takes it from 1000 to 800.
        form->Action("Doprava1")->trigger();
        QCOMPARE(scene.OutputPanX, 1000.0f);
        form->findChild<QToolButton*>("ButtonVlevo")->click();
        QCOMPARE(scene.OutputPanX, 800.0f);
        // From the start zoom, ButtonZoomIn doubles it to 2.
        form->findChild<QToolButton*>("ButtonZoomIn")->click();
        QCOMPARE(scene.OutputZoom, 2.0f);
        form->Action("Vycentrovani1")->trigger();  // the menu's centring resets the zoom
        QCOMPARE(scene.OutputZoom, 1.0f);
        QCOMPARE(scene.OutputPanX, 800.0f);
        // The two centrings differ. The menu item reset the zoom and left the pan at 800, while
        // ButtonCenter puts OutputPanX back to 0.
        form->findChild<QToolButton*>("ButtonCenter")->click();
        QCOMPARE(scene.OutputPanX, 0.0f);
    }

    void paletteStatusNamesTheKey()
    {
        auto* palette = form->editPalette;
        auto* rotate = palette->findChild<QToolButton*>("ButtonRotate");
        QCOMPARE(rotate->toolTip(), QStringLiteral("Rotace entity"));
        QCOMPARE(rotate->statusTip(), QStringLiteral("Klávesa <ctrl>+<R>"));
        // Sending the status-tip event by hand, as hovering would, shows that the palette puts the
        // text into its own statusPanel.
        QStatusTipEvent tip(rotate->statusTip());
        QCoreApplication::sendEvent(rotate, &tip);
        QCOMPARE(palette->statusPanel->currentMessage(), QStringLiteral("Klávesa <ctrl>+<R>"));
        auto* pan = form->viewPalette->findChild<QToolButton*>("ButtonVlevoNahoru");
        // The diagonal pan button has a fixed 25 x 25 place at (8, 8) and a diagonal resize
        // cursor.
        QCOMPARE(pan->geometry(), QRect(8, 8, 25, 25));
        QCOMPARE(pan->cursor().shape(), Qt::SizeFDiagCursor);
    }

    void savedPictureKeepsTheTypedName()
    {
        QTemporaryDir dir;
        const std::string name = QDir(dir.path()).filePath("obrazek").toStdString();
        // Files answers the next file prompt with a name that has no extension; the picture must
        // appear under exactly that name.
        prompts.Files = {name};
        form->Action("UlozitVystupniOkno1")->trigger();
        QFile file(QString::fromStdString(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "BM" is the signature at the start of every BMP file, so the picture was written in that
        // format.
        QCOMPARE(file.read(2), QByteArray("BM"));
        QCOMPARE(prompts.FileChoices.back().Title, std::string("Zadejte jméno obrázku"));
        // The filter keeps the description and pattern in one string separated by "|".
        QCOMPARE(prompts.FileChoices.back().Filter, std::string("Bitmapové soubory BMP|*.bmp"));
        QVERIFY(prompts.Shown.empty());
    }

    void pictureIntoAFolderThatCannotBeWritten()
    {
        // a "folder" that is a plain file: nobody can create anything inside it
        QTemporaryDir dir;
        // A file is created where the target's folder should be, so no path inside it can be
        // created.
        const QString notAFolder = QDir(dir.path()).filePath("soubor");
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("x");
        plain.close();
        const std::string name = (notAFolder + QStringLiteral("/obrazek.bmp")).toStdString();
        prompts.Files = {name};
        // The save fails while opening the target. The checks below require one DefaultError box
        // that names the file.
        form->Action("UlozitEditacniOkno1")->trigger();
        QCOMPARE(prompts.Shown.size(), std::size_t(1));
        QCOMPARE(prompts.Shown[0].Kind, std::string("DefaultError"));
        QVERIFY(prompts.Shown[0].Text.find("obrazek.bmp") != std::string::npos);
        // QDir::Hidden makes the listing also catch hidden leftovers. Only the one-byte file may
        // remain, and its size proves it was not overwritten.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("soubor")});
        QCOMPARE(QFileInfo(notAFolder).size(), qint64(1));
    }

    void vertexListingNeedsTwoVertices()
    {
        scene.AddVertex(0, 0);
        // A single vertex is not enough for the vertex listing. The action refuses with one Error
        // box and opens nothing.
        form->Action("MaticeVrcholu1")->trigger();
        QCOMPARE(prompts.Shown, std::vector<TShownBox>({{"Error", "Základní objekt není zadaný!"}}));
    }
};

// QTEST_MAIN supplies main with the QApplication the widgets need. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
