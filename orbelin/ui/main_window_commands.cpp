/*
 * Builds the table of every menu item and 2D button that the map window creates, once, on first
 * use. Rows of one menu and of one submenu sit next to each other, because the window starts a new
 * menu whenever the caption changes. Rows with no menu caption become buttons. Each row's value is
 * what RunCommand receives, for example the fractal kind or a setting's number.
 */
#include "ui/main_window_commands.h"

#include "formulas/fractal_kinds.h"

namespace orbelin {

namespace {

constexpr const char* kFile = "&Soubor";
constexpr const char* kEdit = "Ú&pravy";
constexpr const char* kHelp = "&Nápověda";
constexpr const char* kNew = "&Nový";

std::vector<CommandEntry> Build()
{
    std::vector<CommandEntry> t;
    // one item per kind of the formula table, so a new formula needs no change here;
    // built once, its length is whatever the rows below make it
    // NOLINTBEGIN(performance-inefficient-vector-operation)
    for (int k = 0; k < kKindCount; ++k)
        t.push_back({kFile, kNew, KindCaption(k), nullptr, nullptr, Command::NewFractal, k});
    // NOLINTEND(performance-inefficient-vector-operation)
    t.push_back({kFile, nullptr, "&Otevřít...", "Ctrl+O", nullptr, Command::Open, 0});
    t.push_back({kFile, nullptr, "&Uložit", "Ctrl+S", nullptr, Command::Save, 0});
    t.push_back({kFile, nullptr, "Uložit jako obrázek", nullptr, nullptr, Command::SavePicture, 0});
    t.push_back({kFile, nullptr, "Uložit 2D obrázek…", nullptr, nullptr, Command::SaveLargePicture, 0});
    t.push_back({kFile, nullptr, "Exportovat reliéf…", nullptr, nullptr, Command::ExportRelief, 0});
    t.push_back({kFile, nullptr, "&Konec", nullptr, nullptr, Command::Quit, 0});

    // Back and Forward start disabled; the window enables them from its history.
    t.push_back({kEdit, nullptr, "Zpět", "Backspace", nullptr, Command::Back, 0});
    t.push_back({kEdit, nullptr, "Vpřed", "Shift+Backspace", nullptr, Command::Forward, 0});
    // Precision values run from 1 to 6, with "100%" for 1; the value goes into the view's
    // precisionStep.
    const char* precisions[] = {"100%", "50%", "33%", "25%", "20%", "10%"};
    for (int p = 0; p < 6; ++p)
        t.push_back({kEdit, "Přesnost vykreslení", precisions[p], nullptr, nullptr, Command::Precision, p + 1});
    const char* styles[] = {"Ohnivé prostředí", "Vodní prostředí",    "Ledové prodtředí",
                            "Lesní prostředí",  "Sluneční prostředí", "Černobíle"};
    // Style values start at 0, unlike precision: the first caption stores 0 in the view's style.
    for (int s = 0; s < 6; ++s) t.push_back({kEdit, "Styl fraktálu", styles[s], nullptr, nullptr, Command::Style, s});
    const char* ratios[] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8", "1:9", "1:10"};
    // Z ratio values run from 1 to 10; for example, "1:3" stores 3 in zRatio.
    for (int z = 0; z < 10; ++z)
        t.push_back({kEdit, "Poměr zmenšení osy Z", ratios[z], nullptr, nullptr, Command::ZRatio, z + 1});
    const char* steps[] = {"2", "4", "8", "16"};
    for (int s = 0; s < 4; ++s)
        t.push_back({kEdit, "Velikost kroku při posunu", steps[s], nullptr, nullptr, Command::PanStep, 2 << s});
    const char* factors[] = {"2x", "4x", "8x", "16x"};
    // The same shift gives zoom factors of 2, 4, 8 and 16, matching "2x" to "16x".
    for (int f = 0; f < 4; ++f)
        t.push_back({kEdit, "Velikost zvětšení/zmenšení", factors[f], nullptr, nullptr, Command::ZoomFactor, 2 << f});
    t.push_back({kEdit, nullptr, "&Nastavení", nullptr, nullptr, Command::Options, 0});

    t.push_back({kHelp, nullptr, "Ovládání", nullptr, nullptr, Command::Controls, 0});
    t.push_back({kHelp, nullptr, "&O programu...", nullptr, nullptr, Command::About, 0});

    // The buttons of the 2D frame.
    t.push_back({nullptr, nullptr, "▲", nullptr, "Nahoru", Command::Up, 0});
    // Button rows have no menu; their fifth field becomes the button's tooltip.
    t.push_back({nullptr, nullptr, "▼", nullptr, "Dolů", Command::Down, 0});
    t.push_back({nullptr, nullptr, "◀", nullptr, "Vlevo", Command::Left, 0});
    t.push_back({nullptr, nullptr, "▶", nullptr, "Vpravo", Command::Right, 0});
    t.push_back({nullptr, nullptr, "+", nullptr, "Přiblížení", Command::ZoomIn, 0});
    t.push_back({nullptr, nullptr, "−", nullptr, "Oddálení", Command::ZoomOut, 0});
    t.push_back({nullptr, nullptr, "X", nullptr, "Spočítat fraktálu ve výchozí pozici", Command::Reset, 0});
    // Julia and Mandelbrot have no hint, so their buttons get no tooltip.
    t.push_back({nullptr, nullptr, "Julia", nullptr, nullptr, Command::Julia, 0});
    t.push_back({nullptr, nullptr, "Mandelbrot", nullptr, nullptr, Command::Mandelbrot, 0});
    return t;
}

}  // namespace

// A function-local static is built once, even with concurrent first calls. References into it stay
// valid for the program's life, which the window's stored row pointers rely on.
const std::vector<CommandEntry>& MainWinCommands()
{
    static const std::vector<CommandEntry> table = Build();
    return table;
}

}  // namespace orbelin
