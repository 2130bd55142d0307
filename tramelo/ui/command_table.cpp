/*
 * Describes every main-window command as data and turns those tables into Qt actions. MenuHeadings
 * lists the top menus in bar order, MainCommands the menu rows, ToolCommands the palette buttons,
 * and KeyCommands keys that have no menu item. Each handler is a lambda holding the MainWindow by
 * reference, so the tables and the actions built from them must not outlive it. BuildMenus turns
 * headings and rows into menus and actions, and BuildKeys turns key rows into window actions. Both
 * return the actions keyed by object name, and ShownKey reads back the key a menu row declared.
 */
#include "ui/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <algorithm>

#include "ui/about_dialog.h"
#include "ui/density_render_dialog.h"
#include "ui/edit_window.h"
#include "ui/help_window.h"
#include "ui/main_commands.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/transformation_check_dialog.h"

namespace tramelo {

namespace {
// A document command runs over the scene, the prompts and the edit window of the frame.
template <typename R>
std::function<void()> Document(MainWindow& f, R (TDocumentCommands::*command)())
{
    // DocumentCommands(f) is called when the command runs, not when the table is built, so it
    // works on the frame's state at that moment. The member's return value of type R is discarded.
    return [&f, command] { (DocumentCommands(f).*command)(); };
}
}  // namespace

// The order here is the order of the menu bar. These captions are also the first elements of
// command paths; a path starting with any other text gets a new top menu, which BuildMenus appends
// after these.
std::vector<MenuHeading> MenuHeadings()
{
    return {
        {QStringLiteral("&Soubor"), QStringLiteral("Práce se souborem")},
        {QStringLiteral("&Editace"), QStringLiteral("Editační příkazy")},
        {QStringLiteral("&Zobrazit"), QStringLiteral("Nastavení zobrazení")},
        {QStringLiteral("&Transformace"), QStringLiteral("Editace transformací")},
        {QStringLiteral("&IFS"), QStringLiteral("Nastavení způsobu vykreslení výsledného IFS fraktálu")},
        {QStringLiteral("&Výstupní transformace"), QStringLiteral("Nastavení a editace výstupních transformací")},
        {QStringLiteral("&Okna"), QStringLiteral("Práce s okny zobrazenými v programu")},
        {QStringLiteral("&Nápověda"), QStringLiteral("Zobrazení nápovědy")},
    };
}

std::vector<MenuCommand> MainCommands(MainWindow& f)
{
    // Path roots must match the MenuHeadings captions exactly, ampersand included, because
    // BuildMenus finds menus by the joined path text.
    const QString soubor = QStringLiteral("&Soubor");
    const QString editace = QStringLiteral("&Editace");
    const QString zobrazit = QStringLiteral("&Zobrazit");
    const QString transformace = QStringLiteral("&Transformace");
    // A two-element path names a submenu under a top menu; BuildMenus keys it as the two parts
    // joined with '/'.
    const QStringList meritko = {transformace, QStringLiteral("Změna měř&ítka")};
    const QStringList zrcadleni = {transformace, QStringLiteral("Zr&cadlení")};
    const QString ifs = QStringLiteral("&IFS");
    const QStringList posun = {ifs, QStringLiteral("Po&sun")};
    const QStringList velikost = {ifs, QStringLiteral("Změna v&elikosti")};
    const QString vystupni = QStringLiteral("&Výstupní transformace");
    const QString okna = QStringLiteral("&Okna");
    const QString napoveda = QStringLiteral("&Nápověda");
    const QStringList oknum = {napoveda, QStringLiteral("&Nápověda k jednotlivým oknům")};
    // An empty sequence: BuildMenus gives the row no shortcut and no key text.
    const QKeySequence none;
    // A nullopt Checked leaves the item uncheckable. Rows passing true or false instead become
    // checkable items starting in that state.
    const std::nullopt_t plain = std::nullopt;

    // Each factory returns a handler that captures f by reference and the command value by copy,
    // so one factory serves many rows.
    auto entity = [&f](EntityCommand c) { return [&f, c] { f.RunEntityCommand(c); }; };
    // Copying rows go through RunCopyingEntry while the plain forms go through RunEntityCommand,
    // so each pair of rows differs only in entry point and enum value.
    auto copying = [&f](EntityCommand c) { return [&f, c] { f.RunCopyingEntry(c); }; };
    // Several view commands are listed twice, under Zobrazit and under the IFS submenus, with the
    // same key. BuildMenus gives the shortcut only to the first of them.
    auto view = [&f](ViewCommand c) { return [&f, c] { f.RunViewCommand(c); }; };
    // Several menu rows share this one handler, which opens the options dialog whatever item was
    // chosen.
    auto options = [&f] { f.ShowOptions(); };
    // The type numbers are passed as they stand and are not in menu order: the rows list 8, 9 and
    // 10 before 7. kTransformOff is used for the row that switches output transforms off, and the
    // editing row uses kTransformKept.
    auto transform = [&f](int type) { return [&f, type] { f.ShowOutputTransforms(type); }; };
    using C = EntityCommand;
    using V = ViewCommand;

    // One command a row, as the menus list them.
    // clang-format off
    std::vector<MenuCommand> rows = {
        {{soubor}, "Novy1", "&Nový", QKeySequence(Qt::CTRL | Qt::Key_F3), {}, plain, Document(f, &TDocumentCommands::New)},
        {{soubor}, "Otevrit1", "&Otevřít", QKeySequence(Qt::Key_F3), {}, plain, Document(f, &TDocumentCommands::Open)},
        {{soubor}, "Ulozit1", "&Uložit", QKeySequence(Qt::Key_F2), {}, plain, Document(f, &TDocumentCommands::Save)},
        {{soubor}, "UlozitJako1", "U&ložit jako", none, {}, plain, Document(f, &TDocumentCommands::SaveAs)},
        {{soubor}, "UlozitAKonec1", "Ulo&žit a konec", none, {}, plain, [&f] { SaveAndExit(f); }},
        {{soubor}, "Zavrit1", "&Zavřít", QKeySequence(Qt::Key_F4), {}, plain, Document(f, &TDocumentCommands::Close)},
        {{soubor}, "ZavritAKonec1", "Zavřít &a konec", none, {}, plain, [&f] { CloseAndExit(f); }},
        {{soubor}, "N1", "-", none, {}, plain, {}},
        {{soubor}, "Export1", "&Export", QKeySequence(Qt::SHIFT | Qt::Key_F2), {}, plain, [&f] { RunExportCommand(f); }},
        {{soubor}, "Import1", "&Import", QKeySequence(Qt::SHIFT | Qt::Key_F3), {}, plain, [&f] { RunImportCommand(f); }},
        {{soubor}, "N2", "-", none, {}, plain, {}},
        {{soubor}, "UlozitEditacniOkno1", "Uložit editační okno", none, {}, plain, [&f] { f.SaveEditPicture(); }},
        {{soubor}, "UlozitVystupniOkno1", "Uložit výstupní okno", none, {}, plain, [&f] { f.SaveOutputPicture(); }},
        {{soubor}, "Informace1", "In&formace", none, {}, plain, [&f] { f.ShowInformation(); }},
        {{soubor}, "N3", "-", none, {}, plain, {}},
        {{soubor}, "Konec1", "&Konec", QKeySequence(Qt::CTRL | Qt::Key_F4), {}, plain, [&f] { f.Exit(); }},

        // the history: other keys than the usual ones, which belong to the skews and scalings here
        {{editace}, "Zpet1", "&Zpět", QKeySequence(Qt::ALT | Qt::Key_Backspace), {}, plain, [&f] { f.Undo(); }},
        {{editace}, "Znovu1", "Z&novu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), {}, plain, [&f] { f.Redo(); }},
        {{editace}, "N5", "-", none, {}, plain, {}},
        {{editace}, "NovyObjekt1", "&Nový objekt", QKeySequence(Qt::Key_Insert), {}, plain, entity(C::NewObject)},
        {{editace}, "SmazaniObjektu1", "&Smazání objektu", QKeySequence(Qt::Key_Delete), {}, plain, entity(C::Delete)},
        {{editace}, "SmazaniVsechObjektu1", "S&mazání všech objektů", QKeySequence(Qt::SHIFT | Qt::Key_Delete), {},
         plain, [&f] { DeleteAllObjects(f); }},
        {{editace}, "SmazaniVsechObjektuVcetneHlavniho1", "Smazání všech objektů včetně &hlavního",
         QKeySequence(Qt::CTRL | Qt::Key_Delete), {}, plain, [&f] { DeleteAllIncludingMain(f); }},
        {{editace}, "EditaceVystupnichTransformaci1", "E&ditace výstupních transformací", none, {}, plain,
         [&f] { f.ShowOutputTransforms(MainWindow::kTransformKept); }},
        {{editace}, "EditaceVektoruPravdepodobnosti1", "&Editace vektoru pravděpodobností", QKeySequence(Qt::Key_F6), {},
         plain, [&f] { ShowProbabilityDialog(f); }},
        {{editace}, "KontrolaTransformaci1", "Kontrola transformací", QKeySequence(Qt::Key_F7), {}, plain,
         [&f] { f.transformationCheckDialog->Execute(); }},
        {{editace}, "ParametryEntity1", "&Parametry entity...", none, {}, plain, [&f] { f.ShowEntityParameters(); }},

        {{zobrazit}, "Zvetsitzoom1", "Z&většit zoom", QKeySequence(Qt::Key_Comma), {}, plain, view(V::ZoomIn)},
        {{zobrazit}, "Zmensitzoom1", "Z&menšit zoom", QKeySequence(Qt::Key_Period), {}, plain, view(V::ZoomOut)},
        {{zobrazit}, "Posun1", "&Posun", none, {}, plain, options},
        {{zobrazit}, "Osy1", "&Osy", none, {}, false, [&f] { f.editWindow->ButtonSouradniceClick(); }},
        {{zobrazit}, "Pravitko1", "P&ravítko", none, {}, false, [&f] { f.AskRuler(); }},
        {{zobrazit}, "Mrizku1", "Mříž&ka", none, {}, false, [&f] { f.editWindow->ButtonMrizkaClick(); }},
        {{zobrazit}, "Cislabodu1", "Čí&sla bodů", none, {}, false, [&f] { f.editWindow->ButtonCislaBoduClick(); }},
        {{zobrazit}, "Cislatransformaci1", "Čísla &transformací", none, {}, false,
         [&f] { f.editWindow->ButtonCislaTransformaciClick(); }},
        {{zobrazit}, "VyslednyIFS1", "Výsle&dný IFS", none, {}, false, [&f] { f.editWindow->ButtonIfsClick(); }},
        {{zobrazit}, "MaticeVrcholu1", "Matice vrc&holů", QKeySequence(Qt::Key_F11), {}, plain,
         [&f] { f.ShowVertexListing(); }},
        {{zobrazit}, "MaticeTransformaci1", "Mat&ice transformací", QKeySequence(Qt::Key_F12), {}, plain,
         [&f] { ShowTransformationListing(f); }},

        {{transformace}, "VytvoreniZakladnihoObjektu1", "&Vytvoření základního objektu", QKeySequence(Qt::Key_Insert), {},
         plain, [&f] { f.editWindow->ButtonNewObjektClick(); }},
        {{transformace}, "Presun1", "&Přesun", QKeySequence(Qt::CTRL | Qt::Key_M), {}, plain, entity(C::Move)},
        {{transformace}, "Kopie1", "&Kopie", QKeySequence(Qt::CTRL | Qt::Key_K), {}, plain, copying(C::Copy)},
        {{transformace}, "Rotace1", "&Rotace", QKeySequence(Qt::CTRL | Qt::Key_R), {}, plain, entity(C::Rotate)},
        {{transformace}, "RotaceAKopie1", "Rotace &a kopie", QKeySequence(Qt::CTRL | Qt::Key_T), {}, plain,
         copying(C::RotateCopy)},
        {{transformace}, "HorizontalniZkoseni1", "&Horizontální zkosení", QKeySequence(Qt::CTRL | Qt::Key_Z), {}, plain,
         entity(C::SkewX)},
        {{transformace}, "HorizontalniZkoseniAKopie1", "Horizontální zkosení a kopi&e", QKeySequence(Qt::CTRL | Qt::Key_C),
         {}, plain, copying(C::SkewXCopy)},
        {{transformace}, "VertikalniZkoseni1", "&Vertikální zkosení", QKeySequence(Qt::CTRL | Qt::Key_N), {}, plain,
         entity(C::SkewY)},
        {{transformace}, "VertikalniZkoseniAKopie1", "Vertikální zk&osení a kopie", QKeySequence(Qt::CTRL | Qt::Key_O), {},
         plain, copying(C::SkewYCopy)},
        {meritko, "ZmenaMeritka2", "&Změna měřítka", QKeySequence(Qt::CTRL | Qt::Key_S), {}, plain, entity(C::Scale)},
        {meritko, "ZmenaMeritkaAKopie1", "Z&měna měřítka a kopie", QKeySequence(Qt::CTRL | Qt::Key_A), {}, plain,
         copying(C::ScaleCopy)},
        {meritko, "HorizontalniZmenaMeritka1", "&Horizontální změna měřítka", QKeySequence(Qt::CTRL | Qt::Key_X), {},
         plain, entity(C::ScaleX)},
        {meritko, "HorizontalniZmenaMeritkaAKopie1", "H&orizontální změna měřítka a kopie",
         QKeySequence(Qt::CTRL | Qt::Key_U), {}, plain, copying(C::ScaleXCopy)},
        {meritko, "VertikalniZmenaMeritka1", "&Vertikální změna měřítka", QKeySequence(Qt::CTRL | Qt::Key_Y), {}, plain,
         entity(C::ScaleY)},
        {meritko, "VertikalniZmenaMeritkaAKopie1", "V&ertikální změna měřítka a kopie", QKeySequence(Qt::CTRL | Qt::Key_V),
         {}, plain, copying(C::ScaleYCopy)},
        // The palette's ButtonMirrorX mirrors about the x axis, which negates y:
        // so "&Horizontální zrcadlení" runs MirrorY while its copying twin runs MirrorXCopy.
        {zrcadleni, "StredoveZrcadleni1", "&Středové zrcadlení", QKeySequence(Qt::CTRL | Qt::Key_Q), {}, plain,
         entity(C::MirrorS)},
        {zrcadleni, "StredoveZrcadleniAKopie1", "S&tředové zrcadlení a kopie", QKeySequence(Qt::CTRL | Qt::Key_D), {},
         plain, copying(C::MirrorSCopy)},
        {zrcadleni, "HorizontalniZrcadleni1", "&Horizontální zrcadlení", QKeySequence(Qt::CTRL | Qt::Key_E), {}, plain,
         entity(C::MirrorY)},
        {zrcadleni, "HorizontalniZrcadleniAKopie1", "H&orizontální zrcadlení a kopie", QKeySequence(Qt::CTRL | Qt::Key_I),
         {}, plain, copying(C::MirrorXCopy)},
        {zrcadleni, "VertikalniZrcadleni1", "&Vertikální zrcadlení", QKeySequence(Qt::CTRL | Qt::Key_W), {}, plain,
         entity(C::MirrorX)},
        {zrcadleni, "VertikalniZrcadleniAKopie1", "V&ertikální zrcadlení a kopie", QKeySequence(Qt::CTRL | Qt::Key_J), {},
         plain, copying(C::MirrorYCopy)},
        {{transformace}, "SmazaniObjektu2", "&Smazání objektu", QKeySequence(Qt::Key_Delete), {}, plain,
         entity(C::Delete)},
        {{transformace}, "SmazaniVsechObjektu2", "S&mazání všech objektů", QKeySequence(Qt::SHIFT | Qt::Key_Delete), {},
         plain, [&f] { DeleteAllObjects(f); }},
        {{transformace}, "SmazaniVsechObjektuVcetneHlavniho2", "Smazání všech objektů včetně &hlavního",
         QKeySequence(Qt::CTRL | Qt::Key_Delete), {}, plain, [&f] { DeleteAllIncludingMain(f); }},
        {{transformace}, "NastaveniBarvy1", "Nastavení &barvy", QKeySequence(Qt::CTRL | Qt::Key_B), {}, plain,
         entity(C::Color)},

        {{ifs}, "Meritko1", "&Měřítko", none, {}, plain, options},
        {{ifs}, "PocetIteraci1", "&Počet iterací", none, {}, plain, options},
        {{ifs}, "PocetStartovnichIteraci1", "P&očet startovních iterací", none, {}, plain, options},
        {{ifs}, "BarvyIFS1", "&Barvy IFS", none, {}, plain, options},
        {{ifs}, "KontrolaIFS1", "&Kontrola IFS", QKeySequence(Qt::Key_F7), {}, plain, [&f] { f.transformationCheckDialog->Execute(); }},
        {{ifs}, "ZpusobVypoctuPravdepodobnosti1", "&Způsob výpočtu pravděpodobností", QKeySequence(Qt::Key_F6), {}, plain,
         [&f] { ShowProbabilityDialog(f); }},
        {posun, "Doleva1", "Do&leva", QKeySequence(Qt::Key_4), {}, plain, view(V::PanLeft)},
        {posun, "Doprava1", "Do&prava", QKeySequence(Qt::Key_6), {}, plain, view(V::PanRight)},
        {posun, "Nahoru1", "&Nahoru", QKeySequence(Qt::Key_8), {}, plain, view(V::PanUp)},
        {posun, "Dolu1", "&Dolů", QKeySequence(Qt::Key_2), {}, plain, view(V::PanDown)},
        {posun, "DolevaNahoru1", "&Doleva nahoru", QKeySequence(Qt::Key_7), {}, plain, view(V::PanUpLeft)},
        {posun, "DolevaDolu1", "D&oleva dolů", QKeySequence(Qt::Key_1), {}, plain, view(V::PanDownLeft)},
        {posun, "DopravaNahoru1", "Dop&rava nahoru", QKeySequence(Qt::Key_9), {}, plain, view(V::PanUpRight)},
        {posun, "DopravaDolu1", "Dopr&ava dolů", QKeySequence(Qt::Key_3), {}, plain, view(V::PanDownRight)},
        {velikost, "Zvetsit1", "&Zvětšit", QKeySequence(Qt::Key_Comma), {}, plain, view(V::ZoomIn)},
        {velikost, "Zmensit1", "Z&menšit", QKeySequence(Qt::Key_Period), {}, plain, view(V::ZoomOut)},
        {velikost, "VynulovatMeritko1", "Vynulovat měřítko", QKeySequence(Qt::Key_Slash), {}, plain, view(V::ZoomReset)},
        {{ifs}, "Vycentrovani1", "&Vycentrování", QKeySequence(Qt::Key_5), {}, plain, view(V::ZoomReset)},
        {{ifs}, "PrizpusobitVystup1", "Přizpůsobit výst&up", QKeySequence(Qt::CTRL | Qt::Key_F), {}, plain,
         [&f] { f.FitOutput(); }},
        // draws whatever "Překreslovat" says; the palette's redraw button stays conditional
        {{ifs}, "PrekresleniIFS1", "Přek&reslení IFS", QKeySequence(Qt::Key_Space), {}, plain,
         [&f] { f.outputWindow->ButtonRedrawClick(); }},
        {{ifs}, "InformaceOEditaciIFS1", "Informace o editaci IFS", none, {}, plain,
         [&f] { f.ShowHelpPage(QStringLiteral("Změna pohledu na výsledný IFS fraktál")); }},
        {{ifs}, "VykreslitVeVysokeKvalite1", "Vykreslit ve vysoké kvalitě…", none,
         QStringLiteral("Vykreslení atraktoru ve vysoké kvalitě do souboru PNG"), plain,
         [&f] { ShowDensityRenderDialog(f); }},

        {{vystupni}, "Magnet1", "&Magnet", none, {}, plain, transform(0)},
        {{vystupni}, "LinearniZuzeni1", "&Lineární zůžení", none, {}, plain, transform(1)},
        {{vystupni}, "SinusoveZuzeni1", "&Sinusové zůžení", none, {}, plain, transform(2)},
        {{vystupni}, "KvadratickeZuzeni1", "&Kvadratické zůžení", none, {}, plain, transform(3)},
        {{vystupni}, "Ohyb1", "&Ohyb", none, {}, plain, transform(4)},
        {{vystupni}, "Zkrut1", "&Zkrut", none, {}, plain, transform(5)},
        {{vystupni}, "KolmyZkrut1", "Kolmý zk&rut", none, {}, plain, transform(6)},
        {{vystupni}, "KruhovaInverze1", "Kr&uhová inverze", none, {}, plain, transform(8)},
        {{vystupni}, "CernaDira1", "Černá dír&a", none, {}, plain, transform(9)},
        {{vystupni}, "InverzniCernaDira1", "&Inverzní černá díra", none, {}, plain, transform(10)},
        {{vystupni}, "SpiralniZkrut1", "S&pirální zkrut", none, {}, plain, transform(7)},
        {{vystupni}, "InverzniJuliovaMnozina1", "Inverzní &Juliova množina", none, {}, plain, transform(11)},
        {{vystupni}, "Z2", "z->z^&2", none, {}, plain, transform(12)},
        {{vystupni}, "Z3", "z->z^&3", none, {}, plain, transform(13)},
        {{vystupni}, "Z4", "z->z^&4", none, {}, plain, transform(14)},
        {{vystupni}, "Z5", "z->z^&5", none, {}, plain, transform(15)},
        {{vystupni}, "Z6", "z->z^&6", none, {}, plain, transform(16)},
        {{vystupni}, "UniverzalniTransformace1", "Univerzální transformace", none, {}, plain, transform(17)},
        {{vystupni}, "ZadnaTransformace1", "Žádná &transformace", none, {}, plain, transform(MainWindow::kTransformOff)},

        {{okna}, "Kaskada1", "&Kaskáda", none, {}, plain, [&f] { f.Cascade(); }},
        {{okna}, "Mozaika1", "&Mozaika", none, {}, plain, [&f] { f.Tile(); }},
        {{okna}, "VyrovnatIkony1", "&Vyrovnat ikony", none, {}, plain, [&f] { f.ArrangeIcons(); }},
        {{okna}, "N4", "-", none, {}, plain, {}},
        {{okna}, "MenuProEditaci1", "Me&nu pro editaci", none, {}, true,
         [&f] { f.ToggleWindow(WindowToggle::EditPalette); }},
        {{okna}, "MenuProZobrazeni1", "Men&u pro zobrazení", none, {}, true,
         [&f] { f.ToggleWindow(WindowToggle::ViewPalette); }},
        {{okna}, "EditacniOkno1", "&Editační okno", none, {}, true, [&f] { f.ToggleWindow(WindowToggle::EditWindow); }},
        {{okna}, "VystupniOkno1", "&Výstupní okno", none, {}, true,
         [&f] { f.ToggleWindow(WindowToggle::OutputWindow); }},

        {{napoveda}, "Oprogramu1", "&O programu", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1), {}, plain,
         [&f] { f.aboutDialog->exec(); }},
        {{napoveda}, "ElektronickaDokumentace1", "&Elektronická podoba dokumentace", QKeySequence(Qt::CTRL | Qt::Key_F1),
         {}, plain, [&f] { OpenDocumentation(f, QStringLiteral("UzivatelskaPrirucka/index.html")); }},
        {{napoveda}, "ElektronickaPrirucka1", "Elektronická podoba &uživatelské příručky",
         QKeySequence(Qt::SHIFT | Qt::Key_F1), {}, plain,
         [&f] { OpenDocumentation(f, QStringLiteral("Dokumentace.html/index.html")); }},
        {{napoveda}, "SystemoveInformace1", "&Systémové informace", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12), {},
         plain, [&f] { f.ShowInformation(); }},
    };
    // clang-format on
    // The help pages of the windows with the captions of their page table; the
    // menu lists the import before the FractInt export.
    using P = THelpPage;
    // The order of this array is the order of the items in the window-help submenu. Each item is
    // named NapovedaKOknu followed by the page's enum value plus one, so a page with value 4 is
    // named NapovedaKOknu5.
    const THelpPage menuPages[] = {P::MainWindow,
                                   P::EditWindow,
                                   P::OutputWindow,
                                   P::EditMenu,
                                   P::ViewChange,
                                   P::Export,
                                   P::Import,
                                   P::FractIntExport,
                                   P::Probabilities,
                                   P::Check,
                                   P::TransformationListing,
                                   P::VertexListing,
                                   P::GridStep,
                                   P::CalculationOptions,
                                   P::OutputTransformations,
                                   P::UniversalTransformation,
                                   P::CheckPicture};
    // Looks up the about row by its object name. BuildMenus creates a submenu when it first meets
    // a row of that path, so inserting right after this row puts the window-help submenu second in
    // the help menu.
    auto about = std::find_if(rows.begin(), rows.end(), [](const MenuCommand& c) { return c.Name == "Oprogramu1"; });
    std::vector<MenuCommand> pages;
    // Each handler copies its own page value, so every item opens its own page whatever the loop
    // variable later holds.
    for (const THelpPage page : menuPages)
        pages.push_back({oknum,
                         QStringLiteral("NapovedaKOknu%1").arg(static_cast<int>(page) + 1),
                         QString::fromUtf8(HelpPageInfo(page).MenuCaption),
                         none,
                         {},
                         plain,
                         [&f, page] { f.helpWindow->ShowPage(page); }});
    // The about iterator is used once, before any other change to rows, so the insert does not
    // invalidate it while it is still needed.
    rows.insert(about + 1, pages.begin(), pages.end());
    return rows;
}

// Each row gives an object name, a short identifier, a hint, a flag and a handler. The hints spell
// out the same keys that MainCommands gives the matching menu rows, so changing a key there means
// editing the hint here by hand.
std::vector<ToolCommand> ToolCommands(MainWindow& f)
{
    return {
        {"ButtonNew", "new", "Nový dokument|klávesa <ctrl>+<F3>", false, Document(f, &TDocumentCommands::New)},
        {"ButtonOpen", "open", "Otevření dokumentu|klávesa <F3>", false, Document(f, &TDocumentCommands::Open)},
        {"ButtonSave", "save", "Uložení dokumentu|klávesa <F2>", false, Document(f, &TDocumentCommands::Save)},
        {"ButtonClose", "close", "Zavření dokumentu|klávesa <F4>", true, Document(f, &TDocumentCommands::Close)},
        {"ButtonExport", "export", "Export dat|klávesa <shift>+<F2>", false, [&f] { RunExportCommand(f); }},
        {"ButtonImport", "import", "Import dat|klávesa <shift>+<F3>", true, [&f] { RunImportCommand(f); }},
        {"ButtonUndo", "undo", "Zpět|klávesa <alt>+<Backspace>", false, [&f] { f.Undo(); }},
        {"ButtonRedo", "redo", "Znovu|klávesa <ctrl>+<shift>+<Z>", true, [&f] { f.Redo(); }},
        {"ButtonErase", "erase", "Smazat všechny transformace|klávesa <Shift>+<Delete>", false,
         [&f] { DeleteAllObjects(f); }},
        {"ButtonEraseAll", "erase-all", "Smazat všechny transformace i základní objekt|klávesa  <ctrl>+<Delete>", true,
         [&f] { DeleteAllIncludingMain(f); }},
        {"ButtonPravd", "probabilities", "Výpočet pravděpodobností|klávesa <F6>", false,
         [&f] { ShowProbabilityDialog(f); }},
        {"ButtonCheck", "check", "Kontrola transformací|klávesa <F7>", false,
         [&f] { f.transformationCheckDialog->Execute(); }},
        {"ButtonTabulka", "vertex-table", "Zobrazení matice vrcholů|klávesa <F11>", false,
         [&f] { f.ShowVertexListing(); }},
        {"ButtonMatice", "matrix", "Zobrazení matice transformací|klávesa <F12>", true,
         [&f] { ShowTransformationListing(f); }},
        {"ButtonMainHelp", "help", "Pomoc|klávesa <F1>", false,
         [&f] { f.ShowHelpPage(QStringLiteral("Hlavní okno programu")); }},
        {"SpeedButton1", "info", "Systémové informace", false, [&f] { f.ShowInformation(); }},
        {"ButtonExit", "exit", "Konec programu|klávesa <alt>+<F4>", false, [&f] { f.Exit(); }},
    };
}

// Keys with no menu item; BuildKeys gives them actions on the window itself.
std::vector<KeyCommand> KeyCommands(MainWindow& f)
{
    // Opens a help page by its title text through ShowPage, unlike the window-help menu, which
    // hands ShowPage the enum.
    auto page = [&f](THelpPage p) { return [&f, p] { f.ShowHelpPage(QString::fromUtf8(HelpPageInfo(p).Title)); }; };
    return {
        {"KlavesaPomoc", QKeySequence(Qt::Key_F1), page(THelpPage::MainWindow)},                 // ButtonMainHelp
        {"KlavesaPomocEditace", QKeySequence(Qt::CTRL | Qt::Key_H), page(THelpPage::EditMenu)},  // ButtonEditHelp
        {"KlavesaPomocPohled", QKeySequence(Qt::Key_0), page(THelpPage::ViewChange)},            // ButtonPohledHelp
        {"KlavesaZruseniOperace", QKeySequence(Qt::Key_Escape), [&f] { f.editWindow->CancelOperation(); }},
    };
}

QMap<QString, QAction*> BuildKeys(QWidget* window, const std::vector<KeyCommand>& commands)
{
    QMap<QString, QAction*> actions;
    for (const KeyCommand& c : commands) {
        // Parented to window, which owns and later deletes the action.
        auto* action = new QAction(window);
        action->setObjectName(c.Name);
        action->setShortcut(c.Key);
        // Application-wide, so the key works while another top-level window of the program, such
        // as a palette, has focus.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // The handler is copied into the lambda. A row with no handler still gets its key, but
        // triggering it does nothing. The action is the connection's context, so the connection
        // goes with it.
        if (c.Handler) QObject::connect(action, &QAction::triggered, action, [h = c.Handler] { h(); });
        // Adding the action to the window is what lets an action with no menu item respond to its
        // key.
        window->addAction(action);
        // QMap::insert replaces an existing name, so for duplicate names only the last action is
        // returned, while all of them stay on the window.
        actions.insert(c.Name, action);
    }
    return actions;
}

QMap<QString, QAction*> BuildMenus(QMenuBar* bar, const std::vector<MenuHeading>& headings,
                                   const std::vector<MenuCommand>& commands)
{
    // For example, "&Soubor" for a top menu and "&IFS/Po&sun" for a submenu of it.
    QMap<QString, QMenu*> menus;  // by path joined with '/'
    for (const MenuHeading& h : headings) {
        // Every heading gets a menu, even if no command uses it, and in heading order, before any
        // menu made from a path.
        QMenu* menu = bar->addMenu(h.Caption);
        menu->menuAction()->setStatusTip(h.Hint);
        menus.insert(h.Caption, menu);
    }
    // Walks the path part by part, extending the joined key each time. menus[key] inserts a null
    // entry for a path not seen yet, which is then filled with a menu created under its parent, or
    // on the bar when the first part is not a heading. Returns the deepest menu; an empty path
    // yields null.
    auto menuFor = [&](const QStringList& path) {
        QString key;
        QMenu* parent = nullptr;
        for (const QString& part : path) {
            key = key.isEmpty() ? part : key + QLatin1Char('/') + part;
            // A reference into the map, so the newly created menu is stored under its key for
            // later rows.
            QMenu*& menu = menus[key];
            if (!menu) menu = parent ? parent->addMenu(part) : bar->addMenu(part);
            parent = menu;
        }
        return parent;
    };

    QMap<QString, QAction*> actions;
    // Keys already given as real shortcuts, checked in row order.
    QSet<QKeySequence> registered;
    for (const MenuCommand& c : commands) {
        QMenu* menu = menuFor(c.Path);
        // A "-" caption makes a separator. Its name, key and handler are ignored, and no action is
        // returned for it.
        if (c.Caption == QStringLiteral("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(c.Caption);
        action->setObjectName(c.Name);
        action->setStatusTip(c.Hint);
        // Stored for every row, so ShownKey returns the declared key even when the action got no
        // shortcut.
        action->setProperty("shownKey", c.Key);
        if (!c.Key.isEmpty()) {
            // The first row with a key owns it. Insert, Delete, Shift+Delete, Ctrl+Delete, F6, F7,
            // Comma and Period each appear in two rows of MainCommands. The later row only shows
            // the key in its caption, so no two actions compete for one application-wide key and
            // trigger neither.
            if (registered.contains(c.Key)) {
                // A tab in a menu item's text makes Qt show the part after it in the key column,
                // without binding the key.
                action->setText(c.Caption + QLatin1Char('\t') + c.Key.toString(QKeySequence::NativeText));
            } else {
                registered.insert(c.Key);
                // Only the owning row gets a real shortcut; the later duplicate shows the key as
                // text only.
                action->setShortcut(c.Key);
                // the palettes are windows of their own: the keys work there too
                action->setShortcutContext(Qt::ApplicationShortcut);
            }
        }
        // An unset Checked leaves the action uncheckable.
        if (c.Checked) {
            action->setCheckable(true);
            action->setChecked(*c.Checked);
        }
        // A row with no handler still appears in its menu, but triggering it does nothing.
        if (c.Handler) QObject::connect(action, &QAction::triggered, action, [h = c.Handler] { h(); });
        // Duplicate names replace earlier entries in the returned map, though every action stays
        // in its menu.
        actions.insert(c.Name, action);
    }
    return actions;
}

// Returns the key the row declared, or an empty sequence when the row had none. For an action not
// made by BuildMenus the property is missing, and the conversion also gives an empty sequence.
QKeySequence ShownKey(const QAction* action) { return action->property("shownKey").value<QKeySequence>(); }

}  // namespace tramelo
