// The whole main menu against its table: every item in its place with its
// caption and key, and what each one does on a small scene when every
// question is answered "no", every file chooser cancelled and every dialog
// closed.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/command_table.h"
#include "ui/data_locations.h"
#include "ui/edit_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/output_transformation_dialog.h"
#include "ui/radio_group.h"

using namespace tramelo;

namespace {

// Every box and file chooser in one log, in the order they came.
class TLoggingPrompts : public test::TScriptedPrompts {
public:
    // Every prompt lands here in the order it was shown, each with a prefix such as "Confirm: " or
    // "Save: ". CloseModals appends to the same list. Effect joins it with " | ", so a table entry
    // lists its prompts in the order they appeared.
    QStringList Log;
    // The question is logged before the scripted base class gives the answer, so the log holds it
    // whatever the answer is.
    bool Confirm(const std::string& text) override
    {
        Log << "Confirm: " + QString::fromStdString(text);
        return TScriptedPrompts::Confirm(text);
    }
    // Error and DefaultError only log and do not call the base class. Their different prefixes let
    // the table tell the two kinds of message apart.
    void Error(const std::string& text) override { Log << "Error: " + QString::fromStdString(text); }
    void DefaultError(const std::string& text) override { Log << "DefaultError: " + QString::fromStdString(text); }
    // Only the chooser's title is logged. The chosen path, or no path, comes from the scripted
    // base class.
    std::optional<std::string> ChooseOpenFile(const TFileChoice& c) override
    {
        Log << "Open: " + QString::fromStdString(c.Title);
        return TScriptedPrompts::ChooseOpenFile(c);
    }
    std::optional<std::string> ChooseSaveFile(const TFileChoice& c) override
    {
        Log << "Save: " + QString::fromStdString(c.Title);
        return TScriptedPrompts::ChooseSaveFile(c);
    }
};

// A 100 x 100 square with two half-size copies; no probability computed yet.
void SmallScene(TScene& s, const QString& documentPath)
{
    // The scene is reset to a default value first, so nothing from an earlier test row carries
    // over. The four vertices are the corners of a square of side 100 centred on the origin.
    s = TScene{};
    for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) s.AddVertex(x, y);
    // The count is set to three, and the loop fills entries 2 and 3. Take A11 and A22 as the half
    // scale and TX, TY as the shift, as the comment above says. Entry 2 then maps the corner (50,
    // 50) to 0.5·50 − 25 = 0, and (−50, −50) to −50, so it covers the lower-left quarter. Entry 3,
    // shifted by +25, covers the opposite quarter.
    s.EntityCount = 3;
    for (int k : {2, 3}) {
        s.Entities[k].A11 = s.Entities[k].A22 = 0.5f;
        s.Entities[k].TX = s.Entities[k].TY = k == 2 ? -25.0f : 25.0f;
    }
    // The document name points into the temporary directory. Effect removes that file before each
    // action and reports "Saved" when it exists afterwards, so a save is detected by the file
    // appearing.
    s.DocumentFileName = documentPath.toStdString();
}

// Items of a menu and its submenus, as "path|caption".
void Walk(const QMenu* menu, const QString& path, QStringList& items, QList<QAction*>& actions)
{
    // Separators are skipped. A submenu is walked recursively with its title appended after "/",
    // which gives paths such as "&Transformace/Zr&cadlení". Items and actions are appended
    // together, so items[i] always names actions[i]; the key test relies on this when it indexes
    // actions by table row.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            Walk(a->menu(), path + "/" + a->text(), items, actions);
            continue;
        }
        // Only the text before the first tab is kept, so shortcut text placed after a tab is not
        // compared. Mnemonic ampersands stay, for example "&Soubor|&Uložit".
        items << path + "|" + a->text().section(QLatin1Char('\t'), 0, 0);
        actions << a;
    }
}

// Each row describes one leaf action, in menu order. The expected strings are in the exact form
// Effect builds; an empty string means nothing Effect can observe changed.
struct TMenuRow {
    const char* path;
    const char* caption;
    QKeySequence key;
    const char* onEmpty;            // what it does on an empty scene
    // When this stays null, the onEmpty text is expected on both scenes (see the choice in
    // everyItemHasItsKeyAndAction).
    const char* onScene = nullptr;  // ... and on the small scene, when that differs
};

// An empty key sequence, expected for items that have no shortcut.
const QKeySequence none;
// These helpers combine a modifier with a key into a single-key sequence. Combinations with more
// than one modifier are written out in full in the table.
QKeySequence Ctrl(int key) { return QKeySequence(Qt::CTRL | key); }
QKeySequence Shift(int key) { return QKeySequence(Qt::SHIFT | key); }

// These expected strings are shared by several rows, so one change in the program's text needs
// only one change here.
const char* const kNewQuestion =
    "Confirm: Vytvořením nového dokumentu přijdete o všechna data !\n\nChcete přesto vytvořit nový dokument ?";
// The same question followed by "Saved", meaning the document file existed after the action.
const char* const kClosed =
    "Confirm: Vytvořením nového dokumentu přijdete o všechna data !\n\nChcete přesto vytvořit nový dokument ? | Saved";
const char* const kDrawMainObject =
    "Edit: Editační okno: nakreslete základní objekt, konec editace pravým tlačítkem myši";
const char* const kDropMainObject = "Confirm: Přejete si smazat stávající základní objekt?";
const char* const kNoMainObject = "Error: Není nakreslen základní objekt!";
const char* const kNoEntity = "Error: Ve scéně neexistuje objekt, pro který lze provést tuto operaci!";

// The main menu as the program's design lists it, in order.
const std::vector<TMenuRow>& MenuTable()
{
    // The table is a function-local static, built on first use and shared by the layout test, the
    // data function and the key test. Its order must match the menus exactly, because row i is
    // compared with items[i] and actions[i]. The view rows are relative to the start view set in
    // Start (zoom 2, pan 4 6). Zoom in gives 4 and zoom out gives 1. Moving left or right changes
    // pan X by 10 (to −6 or 14), and moving up or down changes pan Y by 10 (to −4 or 16).
    static const std::vector<TMenuRow> rows = {
        {"&Soubor", "&Nový", Ctrl(Qt::Key_F3), kNewQuestion},
        {"&Soubor", "&Otevřít", QKeySequence(Qt::Key_F3), "Open: Vyberte soubor pro otevření"},
        {"&Soubor", "&Uložit", QKeySequence(Qt::Key_F2), "Saved"},
        {"&Soubor", "U&ložit jako", none, "Save: Vyberte soubor pro uložení dat"},
        {"&Soubor", "Ulo&žit a konec", none, "Confirm: Opravdu si přejete ukončit tento program? | Saved"},
        {"&Soubor", "&Zavřít", QKeySequence(Qt::Key_F4), kClosed},
        {"&Soubor", "Zavřít &a konec", none, "Saved | Closed"},
        {"&Soubor", "&Export", Shift(Qt::Key_F2), "Error: Žádné transformace nejsou zadány!",
         "Error: Nejsou vypočteny pravděpodobnosti! | Modal: ProbabilityDialog | Modal: ExportDialog"},
        {"&Soubor", "&Import", Shift(Qt::Key_F3),
         "Confirm: Vytvořením nového dokumentu přijdete o všechna data !\r\rChcete přesto vytvořit nový dokument ?"},
        {"&Soubor", "Uložit editační okno", none, "Save: Zadejte jméno obrázku"},
        {"&Soubor", "Uložit výstupní okno", none, "Save: Zadejte jméno obrázku"},
        {"&Soubor", "In&formace", none, "Help: Informace o programu:"},
        {"&Soubor", "&Konec", Ctrl(Qt::Key_F4), "Confirm: Opravdu si přejete ukončit tento program?"},
        // undo and redo are off while there is nothing to take back or do again
        {"&Editace", "&Zpět", QKeySequence(Qt::ALT | Qt::Key_Backspace), ""},
        {"&Editace", "Z&novu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ""},
        {"&Editace", "&Nový objekt", QKeySequence(Qt::Key_Insert), kDrawMainObject, kDropMainObject},
        {"&Editace", "&Smazání objektu", QKeySequence(Qt::Key_Delete), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro vymazání označením jeho vrcholu"},
        {"&Editace", "S&mazání všech objektů", Shift(Qt::Key_Delete),
         "Error: Ve scéně neexistuje objekt, který lze smazat!",
         "Confirm: Opravdu si přejete smazat VŠECHNY objekty ve scéně?"},
        {"&Editace", "Smazání všech objektů včetně &hlavního", Ctrl(Qt::Key_Delete), "Error: Scéna je již prázdná!",
         "Confirm: Opravdu si přejete smazat VŠECHNY objekty včetně základního objektu?"},
        {"&Editace", "E&ditace výstupních transformací", none, "Modal: OutputTransformationDialog 0 off"},
        {"&Editace", "&Editace vektoru pravděpodobností", QKeySequence(Qt::Key_F6),
         "Error: Žádná transformace není zadána!", "Modal: ProbabilityDialog"},
        {"&Editace", "Kontrola transformací", QKeySequence(Qt::Key_F7), "Error: Žádné transformace nejsou zadány!",
         "Modal: TransformationCheckDialog"},
        {"&Editace", "&Parametry entity...", none, kNoEntity, "Modal: EntityParametersDialog"},
        {"&Zobrazit", "Z&většit zoom", QKeySequence(Qt::Key_Comma), "View: zoom 4 pan 4 6"},
        {"&Zobrazit", "Z&menšit zoom", QKeySequence(Qt::Key_Period), "View: zoom 1 pan 4 6"},
        {"&Zobrazit", "&Posun", none, "Modal: IfsOptionsDialog"},
        {"&Zobrazit", "&Osy", none, "Confirm: Přejete si zobrazit souřadné osy?"},
        {"&Zobrazit", "P&ravítko", none, "Confirm: Přejete si zobrazit pravítko?"},
        {"&Zobrazit", "Mříž&ka", none, "Confirm: Přejete si zobrazit bodovou mřížku?"},
        {"&Zobrazit", "Čí&sla bodů", none, "Confirm: Přejete si zobrazit čísla bodů?"},
        {"&Zobrazit", "Čísla &transformací", none, "Confirm: Přejete si zobrazit čísla transformací?"},
        {"&Zobrazit", "Výsle&dný IFS", none, "Confirm: Přejete si zobrazit výsledný fraktál (IFS)?"},
        {"&Zobrazit", "Matice vrc&holů", QKeySequence(Qt::Key_F11), "Error: Základní objekt není zadaný!",
         "Modal: BasePolygonDialog"},
        {"&Zobrazit", "Mat&ice transformací", QKeySequence(Qt::Key_F12), "Error: Žádné transformace nejsou zadány!",
         "Modal: TransformationListingWindow"},
        {"&Transformace", "&Vytvoření základního objektu", QKeySequence(Qt::Key_Insert), kDrawMainObject,
         kDropMainObject},
        {"&Transformace", "&Přesun", Ctrl(Qt::Key_M), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro přesunutí označením jeho vrcholu"},
        {"&Transformace", "&Kopie", Ctrl(Qt::Key_K), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro kopírování označením jeho vrcholu"},
        {"&Transformace", "&Rotace", Ctrl(Qt::Key_R), kNoEntity, "Edit: Editační okno: vyberte objekt pro rotaci"},
        {"&Transformace", "Rotace &a kopie", Ctrl(Qt::Key_T), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro rotaci"},
        {"&Transformace", "&Horizontální zkosení", Ctrl(Qt::Key_Z), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro horizontální zkosení"},
        {"&Transformace", "Horizontální zkosení a kopi&e", Ctrl(Qt::Key_C), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro horizontální zkosení"},
        {"&Transformace", "&Vertikální zkosení", Ctrl(Qt::Key_N), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro vertikální zkosení"},
        {"&Transformace", "Vertikální zk&osení a kopie", Ctrl(Qt::Key_O), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro vertikální zkosení"},
        {"&Transformace/Změna měř&ítka", "&Změna měřítka", Ctrl(Qt::Key_S), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Změna měř&ítka", "Z&měna měřítka a kopie", Ctrl(Qt::Key_A), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Změna měř&ítka", "&Horizontální změna měřítka", Ctrl(Qt::Key_X), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro horizontální změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Změna měř&ítka", "H&orizontální změna měřítka a kopie", Ctrl(Qt::Key_U), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro horizontální změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Změna měř&ítka", "&Vertikální změna měřítka", Ctrl(Qt::Key_Y), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro vertikální změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Změna měř&ítka", "V&ertikální změna měřítka a kopie", Ctrl(Qt::Key_V), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro vertikální změnu velikosti označením jeho vrcholu"},
        {"&Transformace/Zr&cadlení", "&Středové zrcadlení", Ctrl(Qt::Key_Q), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro středové zrcadlení"},
        {"&Transformace/Zr&cadlení", "S&tředové zrcadlení a kopie", Ctrl(Qt::Key_D), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro středové zrcadlení"},
        // the two items of one name mirror about different axes
        {"&Transformace/Zr&cadlení", "&Horizontální zrcadlení", Ctrl(Qt::Key_E), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro vertikální stranové zrcadlení"},
        {"&Transformace/Zr&cadlení", "H&orizontální zrcadlení a kopie", Ctrl(Qt::Key_I), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro horizontální stranové zrcadlení"},
        {"&Transformace/Zr&cadlení", "&Vertikální zrcadlení", Ctrl(Qt::Key_W), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro horizontální stranové zrcadlení"},
        {"&Transformace/Zr&cadlení", "V&ertikální zrcadlení a kopie", Ctrl(Qt::Key_J), kNoMainObject,
         "Edit: Editační okno: vyberte objekt pro vertikální stranové zrcadlení"},
        {"&Transformace", "&Smazání objektu", QKeySequence(Qt::Key_Delete), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro vymazání označením jeho vrcholu"},
        {"&Transformace", "S&mazání všech objektů", Shift(Qt::Key_Delete),
         "Error: Ve scéně neexistuje objekt, který lze smazat!",
         "Confirm: Opravdu si přejete smazat VŠECHNY objekty ve scéně?"},
        {"&Transformace", "Smazání všech objektů včetně &hlavního", Ctrl(Qt::Key_Delete),
         "Error: Scéna je již prázdná!",
         "Confirm: Opravdu si přejete smazat VŠECHNY objekty včetně základního objektu?"},
        {"&Transformace", "Nastavení &barvy", Ctrl(Qt::Key_B), kNoEntity,
         "Edit: Editační okno: vyberte objekt pro změnu jeho barvy"},
        {"&IFS", "&Měřítko", none, "Modal: IfsOptionsDialog"},
        {"&IFS", "&Počet iterací", none, "Modal: IfsOptionsDialog"},
        {"&IFS", "P&očet startovních iterací", none, "Modal: IfsOptionsDialog"},
        {"&IFS", "&Barvy IFS", none, "Modal: IfsOptionsDialog"},
        {"&IFS", "&Kontrola IFS", QKeySequence(Qt::Key_F7), "Error: Žádné transformace nejsou zadány!",
         "Modal: TransformationCheckDialog"},
        {"&IFS", "&Způsob výpočtu pravděpodobností", QKeySequence(Qt::Key_F6), "Error: Žádná transformace není zadána!",
         "Modal: ProbabilityDialog"},
        {"&IFS/Po&sun", "Do&leva", QKeySequence(Qt::Key_4), "View: zoom 2 pan -6 6"},
        {"&IFS/Po&sun", "Do&prava", QKeySequence(Qt::Key_6), "View: zoom 2 pan 14 6"},
        {"&IFS/Po&sun", "&Nahoru", QKeySequence(Qt::Key_8), "View: zoom 2 pan 4 -4"},
        {"&IFS/Po&sun", "&Dolů", QKeySequence(Qt::Key_2), "View: zoom 2 pan 4 16"},
        {"&IFS/Po&sun", "&Doleva nahoru", QKeySequence(Qt::Key_7), "View: zoom 2 pan -6 -4"},
        {"&IFS/Po&sun", "D&oleva dolů", QKeySequence(Qt::Key_1), "View: zoom 2 pan -6 16"},
        {"&IFS/Po&sun", "Dop&rava nahoru", QKeySequence(Qt::Key_9), "View: zoom 2 pan 14 -4"},
        {"&IFS/Po&sun", "Dopr&ava dolů", QKeySequence(Qt::Key_3), "View: zoom 2 pan 14 16"},
        {"&IFS/Změna v&elikosti", "&Zvětšit", QKeySequence(Qt::Key_Comma), "View: zoom 4 pan 4 6"},
        {"&IFS/Změna v&elikosti", "Z&menšit", QKeySequence(Qt::Key_Period), "View: zoom 1 pan 4 6"},
        {"&IFS/Změna v&elikosti", "Vynulovat měřítko", QKeySequence(Qt::Key_Slash), "View: zoom 1 pan 4 6"},
        {"&IFS", "&Vycentrování", QKeySequence(Qt::Key_5), "View: zoom 1 pan 4 6"},
        {"&IFS", "Přizpůsobit výst&up", Ctrl(Qt::Key_F), "Error: Žádná transformace není zadána!",
         "View: zoom 13.8268 pan 0.128157 0.128157"},
        {"&IFS", "Přek&reslení IFS", QKeySequence(Qt::Key_Space), ""},
        {"&IFS", "Informace o editaci IFS", none, "Help: Změna pohledu na výsledný IFS fraktál"},
        {"&IFS", "Vykreslit ve vysoké kvalitě…", none, "Error: Žádná transformace není zadána!",
         "Modal: DensityRenderDialog"},
        {"&Výstupní transformace", "&Magnet", none, "Modal: OutputTransformationDialog 0 on"},
        {"&Výstupní transformace", "&Lineární zůžení", none, "Modal: OutputTransformationDialog 1 on"},
        {"&Výstupní transformace", "&Sinusové zůžení", none, "Modal: OutputTransformationDialog 2 on"},
        {"&Výstupní transformace", "&Kvadratické zůžení", none, "Modal: OutputTransformationDialog 3 on"},
        {"&Výstupní transformace", "&Ohyb", none, "Modal: OutputTransformationDialog 4 on"},
        {"&Výstupní transformace", "&Zkrut", none, "Modal: OutputTransformationDialog 5 on"},
        {"&Výstupní transformace", "Kolmý zk&rut", none, "Modal: OutputTransformationDialog 6 on"},
        {"&Výstupní transformace", "Kr&uhová inverze", none, "Modal: OutputTransformationDialog 8 on"},
        {"&Výstupní transformace", "Černá dír&a", none, "Modal: OutputTransformationDialog 9 on"},
        {"&Výstupní transformace", "&Inverzní černá díra", none, "Modal: OutputTransformationDialog 10 on"},
        {"&Výstupní transformace", "S&pirální zkrut", none, "Modal: OutputTransformationDialog 7 on"},
        {"&Výstupní transformace", "Inverzní &Juliova množina", none, "Modal: OutputTransformationDialog 11 on"},
        {"&Výstupní transformace", "z->z^&2", none, "Modal: OutputTransformationDialog 12 on"},
        {"&Výstupní transformace", "z->z^&3", none, "Modal: OutputTransformationDialog 13 on"},
        {"&Výstupní transformace", "z->z^&4", none, "Modal: OutputTransformationDialog 14 on"},
        {"&Výstupní transformace", "z->z^&5", none, "Modal: OutputTransformationDialog 15 on"},
        {"&Výstupní transformace", "z->z^&6", none, "Modal: OutputTransformationDialog 16 on"},
        {"&Výstupní transformace", "Univerzální transformace", none, "Modal: OutputTransformationDialog 17 on"},
        {"&Výstupní transformace", "Žádná &transformace", none, "Modal: OutputTransformationDialog 0 off"},
        {"&Okna", "&Kaskáda", none, "Arranged"},
        {"&Okna", "&Mozaika", none, "Arranged"},
        {"&Okna", "&Vyrovnat ikony", none, ""},
        {"&Okna", "Me&nu pro editaci", none, "Toggle: CheckBoxEdit off"},
        {"&Okna", "Men&u pro zobrazení", none, "Toggle: CheckBoxZobraz off"},
        {"&Okna", "&Editační okno", none, "Arranged | Toggle: CheckBoxEditWindow off"},
        {"&Okna", "&Výstupní okno", none, "Toggle: CheckBoxOutputWindow off"},
        {"&Nápověda", "&O programu", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1), "Modal: AboutDialog"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "&Hlavní okno", none, "Help: Hlavní okno programu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "&Editační okno", none, "Help: Editační okno"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "&Výstupní okno", none, "Help: Výstupní okno"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "E&ditační příkazy", none, "Help: Editační menu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "&Změna pohledu", none,
         "Help: Změna pohledu na výsledný IFS fraktál"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "E&xport dat", none,
         "Help: Export souboru do jiného datového formátu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "I&mport dat", none,
         "Help: Import dat z formátu programu FractInt"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Export do &FractIntu", none,
         "Help: Export dat do formátu programu FractInt"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výpoče&t pravděpodobností", none,
         "Help: Editace pravděpodobností"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Kontrol&a transformací", none,
         "Help: Kontrola množiny transformací"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výpis tran&sformací", none,
         "Help: Seznam transformací základního objektu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výpis souřadnic hlavního objekt&u", none,
         "Help: Seznam vrcholů základního objektu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Změna kroku mřížk&y", none, "Help: Nastavení kroku mřížky"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "V&olby pro výpočet", none,
         "Help: Volby pro generování výsledného IFS fraktálu"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výstupní transformace &1", none,
         "Help: Editace výstupních transformací"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výstupní transformace &2", none,
         "Help: Tento dialog slouží k editaci parametrů univerzální transformace"},
        {"&Nápověda/&Nápověda k jednotlivým oknům", "Výstupní transformace &3", none,
         "Help: Tento dialog slouží pro vykreslení kontrolního obrázku."},
        {"&Nápověda", "&Elektronická podoba dokumentace", Ctrl(Qt::Key_F1),
         "Error: Soubor s dokumentací \"UzivatelskaPrirucka/index.html\" nelze otevřít."},
        {"&Nápověda", "Elektronická podoba &uživatelské příručky", Shift(Qt::Key_F1),
         "Error: Soubor s dokumentací \"Dokumentace.html/index.html\" nelze otevřít."},
        {"&Nápověda", "&Systémové informace", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12),
         "Help: Informace o programu:"},
    };
    // A reference to the static is returned, so row references taken in a test stay valid across
    // later calls.
    return rows;
}

}  // namespace

// Each test builds a fresh MainWindow through Start over the member scene and prompts. The
// temporary directory, and the document path inside it, are created once for the whole object and
// shared by every test.
class MainMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The path is fixed in initTestCase and written into every scene. Effect uses it to detect a
    // save.
    QString documentPath;
    TScene scene;
    TLoggingPrompts prompts;
    // The window is held in a unique_ptr so Start and cleanup can destroy it before scene and
    // prompts are replaced.
    std::unique_ptr<MainWindow> form;
    // These two lists are filled together by Walk in Start and stay parallel.
    QStringList items;
    QList<QAction*> actions;

    // Closes every dialog that opens while `run` runs and tells what it was.
    void CloseModals()
    {
        // This runs from a 5 ms timer while an action is triggered. A modal dialog's own event
        // loop keeps that timer firing, so the dialog is found and closed from inside it. With no
        // visible modal widget, nothing is logged.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // By default a dialog is named by its objectName, so the names in the table, such as
        // ProbabilityDialog, must match the dialogs' object names.
        QString entry = "Modal: " + modal->objectName();
        // A help window is reported by the second line of its text (section index 1), for example
        // "Help: Editační okno".
        if (auto* help = qobject_cast<HelpWindow*>(modal)) {
            entry = "Help: " + help->textView->toPlainText().section(QLatin1Char('\n'), 1, 1);
        } else if (auto* tr1 = qobject_cast<OutputTransformationDialog*>(modal)) {
            entry += QStringLiteral(" %1 %2")
                         .arg(tr1->TypTransformaci->ItemIndex())
                         .arg(tr1->PovolitTransformace->ItemIndex() == 0 ? "on" : "off");
        }
        prompts.Log << entry;
        // Rejecting the dialog ends its exec() as a cancel. trigger() can then return, and the
        // timer stops looking.
        static_cast<QDialog*>(modal)->reject();
    }

    // The state is snapshotted, the action is triggered, and every change is described. The parts
    // come in a fixed order: log, edit title, view, arrangement, toggles, saved, closed. Expected
    // strings must follow that order, for example "Arranged | Toggle: CheckBoxEditWindow off".
    QString Effect(QAction* action)
    {
        const QString caption = form->editWindow->windowTitle();
        const float view[3] = {scene.OutputZoom, scene.OutputPanX, scene.OutputPanY};
        const QRect geometry = form->EditSubWindow->geometry();
        QCheckBox* boxes[] = {form->CheckBoxEdit, form->CheckBoxZobraz, form->CheckBoxEditWindow,
                              form->CheckBoxOutputWindow};
        // The file is removed before triggering, so "Saved" can only mean that this action wrote
        // it.
        QFile::remove(documentPath);

        // The timer starts before trigger(), because a dialog opened with exec() blocks until it
        // is closed.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, &MainMenuTest::CloseModals);
        watcher.start(5);
        action->trigger();
        watcher.stop();

        // The log is taken as it stands, since Start clears it by replacing the prompts.
        QStringList effect = prompts.Log;
        if (form->editWindow->windowTitle() != caption) effect << "Edit: " + form->editWindow->windowTitle();
        // The floats are compared exactly, and any difference is reported. arg's default 'g'
        // format prints six significant digits, which is why the fit-output row expects 13.8268
        // and 0.128157.
        if (scene.OutputZoom != view[0] || scene.OutputPanX != view[1] || scene.OutputPanY != view[2])
            effect << QStringLiteral("View: zoom %1 pan %2 %3")
                          .arg(double(scene.OutputZoom))
                          .arg(double(scene.OutputPanX))
                          .arg(double(scene.OutputPanY));
        // The arrangement is detected only by a change in the edit sub-window's geometry.
        if (form->EditSubWindow->geometry() != geometry) effect << "Arranged";
        // Only unchecked boxes are reported. Since no row lists a toggle that its action does not
        // cause, all four boxes must start checked.
        for (QCheckBox* box : boxes)
            if (!box->isChecked()) effect << "Toggle: " + box->objectName() + " off";
        if (QFile::exists(documentPath)) effect << "Saved";
        // A hidden main window counts as closed. For example, "Zavřít a konec" expects "Saved |
        // Closed".
        if (!form->isVisible()) effect << "Closed";
        return effect.join(" | ");
    }

private slots:
    // This runs once, before any test function.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // the documentation is looked for where the program always looked
        LookInCurrentDirectoryOnly(true);
        // Every Start writes this same path into the scene.
        documentPath = dir.filePath("scene.trm");
        // The temporary directory becomes the current directory, so the documentation lookup finds
        // no files. This gives the two documentation error rows.
        QDir::setCurrent(dir.path());  // no documentation files here
    }

    // A fresh frame over an empty scene or over the small one, the view moved off its start.
    void Start(bool empty)
    {
        // The old window goes first, so no window exists while scene and prompts are being
        // replaced.
        form.reset();
        SmallScene(scene, documentPath);
        if (empty) {
            // Only the counts are zeroed, so the empty scene keeps the document path and the other
            // fields set by SmallScene.
            scene.EntityCount = 0;
            scene.VertexCount = 0;
        }
        // A start view of zoom 2, pan 4 6 lets zooming in, zooming out and centring all differ
        // from it. For example, "Vycentrování" changes only the zoom, to 1.
        scene.OutputZoom = 2.0f;
        scene.OutputPanX = 4.0f;
        scene.OutputPanY = 6.0f;
        // New prompts clear the log and restart the scripted answers.
        prompts = TLoggingPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        form->ShowAtStart();
        items.clear();
        actions.clear();
        // Each top-level menu is walked with its own title as the path, so the order follows the
        // menu bar.
        for (QAction* top : form->menuBar()->actions()) Walk(top->menu(), top->text(), items, actions);
    }
    // This runs after every test function and every data row, so no window outlives its row.
    void cleanup() { form.reset(); }

    // The test checks every leaf item's path and caption in order, and then the headings of the
    // menu bar.
    void everyItemInItsPlace()
    {
        Start(false);
        QStringList expected;
        for (const TMenuRow& r : MenuTable())
            expected << QString::fromUtf8(r.path) + "|" + QString::fromUtf8(r.caption);
        QCOMPARE(items, expected);
        const QStringList headings = {"&Soubor",       "&Editace", "&Zobrazit",
                                      "&Transformace", "&IFS",     "&Výstupní transformace",
                                      "&Okna",         "&Nápověda"};
        QStringList shown;
        for (QAction* top : form->menuBar()->actions()) shown << top->text();
        QCOMPARE(shown, headings);
    }

    // Each table row gives two data rows, one on the empty scene and one on the small scene. A row
    // is named by the last part of its path and its caption.
    void everyItemHasItsKeyAndAction_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("empty");
        for (std::size_t i = 0; i < MenuTable().size(); ++i) {
            const TMenuRow& r = MenuTable()[i];
            const QString name = QString::fromUtf8(r.path).section('/', -1) + " > " + QString::fromUtf8(r.caption);
            QTest::newRow(qPrintable(name + " (empty)")) << static_cast<int>(i) << true;
            QTest::newRow(qPrintable(name)) << static_cast<int>(i) << false;
        }
    }

    void everyItemHasItsKeyAndAction()
    {
        QFETCH(int, index);
        QFETCH(bool, empty);
        Start(empty);
        const TMenuRow& row = MenuTable()[static_cast<std::size_t>(index)];
        // The count is compared first, so actions[index] exists and lines up with the table row.
        QCOMPARE(items.size(), static_cast<qsizetype>(MenuTable().size()));
        QAction* action = actions[index];
        QCOMPARE(ShownKey(action), row.key);
        // The small-scene text applies only when the row gives one; otherwise onEmpty is expected.
        const char* expected = empty || !row.onScene ? row.onEmpty : row.onScene;
        QCOMPARE(Effect(action), QString::fromUtf8(expected));
    }

    // After a click into one of the edit window's counter boxes the keys go
    // where they would without it: Ctrl+C and Ctrl+A are the menu's editing
    // commands, not copy and select-all of the box.
    void menuKeysReachTheirCommandsAfterAClickIntoACounter_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        const QString shear = QStringLiteral("Editační okno: vyberte objekt pro horizontální zkosení");
        const QString scale =
            QStringLiteral("Editační okno: vyberte objekt pro změnu velikosti označením jeho vrcholu");
        // Ctrl+C and Ctrl+A are the table's shortcuts for the shear-with-copy and scale-with-copy
        // commands. The captions are their small-scene texts without the "Edit: " prefix, because
        // they are compared with the window title directly.
        QTest::newRow("objects, Ctrl+C") << "objectCountEdit" << int(Qt::Key_C) << shear;
        QTest::newRow("vertices, Ctrl+A") << "vertexCountEdit" << int(Qt::Key_A) << scale;
        QTest::newRow("X, Ctrl+A") << "EditX" << int(Qt::Key_A) << scale;
        QTest::newRow("Y, Ctrl+C") << "EditY" << int(Qt::Key_C) << shear;
    }

    void menuKeysReachTheirCommandsAfterAClickIntoACounter()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, caption);
        Start(false);
        // The frame must be active before the click, or no widget will hold focus for the key.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* counter = form->editWindow->findChild<QLineEdit*>(box);
        QVERIFY(counter);
        // The click lands just inside the box's corner and gives the box focus.
        QTest::mouseClick(counter, Qt::LeftButton, {}, QPoint(5, 5));
        // The key goes where the window system would send it: to the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(form->editWindow->windowTitle(), caption);
        // On the small scene both commands start editing without asking anything, so any prompt
        // would show up here as a failure.
        QCOMPARE(prompts.Log, QStringList());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The included .moc file is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
