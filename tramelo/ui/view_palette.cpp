/*
 * Builds the view palette on top of ToolPalette. A table of fourteen buttons is placed by 1-based
 * row and column through the kLefts and kTops position tables. A help button and a fit button are
 * added by hand. Each table button runs its ViewCommand through MainWindow::RunViewCommand inside
 * Guarded. The fit button is also guarded; the help button opens its page directly. The fit button
 * sits past the fifth column, so the palette is widened beyond the base width of 144.
 */
#include "ui/view_palette.h"

#include <QStatusBar>

#include "ui/main_window.h"

namespace tramelo {

namespace {

// Row and Column count from 1 and index kTops and kLefts after subtracting one.
struct ViewButton {
    const char* Name;
    int Row, Column;  // 1-based
    Qt::CursorShape Cursor;
    const char* Glyph;
    const char* Hint;
    const char* Status;
    ViewCommand Command;
};

// The nine shift buttons sit like the keys of a numeric keypad.
const ViewButton kButtons[] = {
    {"ButtonVlevoNahoru", 1, 1, Qt::SizeFDiagCursor, "pan-up-left", "Posun fraktálu doleva nahoru", "Klávesa <7>",
     ViewCommand::PanUpLeft},
    {"ButtonNahoru", 1, 2, Qt::SizeVerCursor, "pan-up", "Posun fraktálu nahoru", "Klávesa <8>", ViewCommand::PanUp},
    {"ButtonVpravoNahoru", 1, 3, Qt::SizeBDiagCursor, "pan-up-right", "Posun fraktálu doprava nahoru", "Klávesa <9>",
     ViewCommand::PanUpRight},
    {"ButtonZoomIn", 1, 4, Qt::ArrowCursor, "zoom-in", "Zvětšení fraktálu", "Klávesa <,>", ViewCommand::ZoomIn},
    {"ButtonRedraw", 1, 5, Qt::ArrowCursor, "redraw", "Překreslení fraktálu", "Klávesa <SPACE>", ViewCommand::Redraw},
    {"ButtonVlevo", 2, 1, Qt::SizeHorCursor, "pan-left", "Posun fraktálu doleva", "Klávesa <4>", ViewCommand::PanLeft},
    {"ButtonCenter", 2, 2, Qt::CrossCursor, "centre", "Vycentrování fraktálu", "Klávesa <5>", ViewCommand::Centre},
    {"ButtonVpravo", 2, 3, Qt::SizeHorCursor, "pan-right", "Posun fraktálu doprava", "Klávesa <6>",
     ViewCommand::PanRight},
    {"ButtonZoomOut", 2, 4, Qt::ArrowCursor, "zoom-out", "Zmenšení fraktálu", "Klávesa <.>", ViewCommand::ZoomOut},
    {"ButtonPan", 2, 5, Qt::ArrowCursor, "pan-step", "Velikost kroku", "Posun fraktálu", ViewCommand::Options},
    {"ButtonVlevoDolu", 3, 1, Qt::SizeBDiagCursor, "pan-down-left", "Posun fraktálu doleva dolů", "Klávesa <1>",
     ViewCommand::PanDownLeft},
    {"ButtonDolu", 3, 2, Qt::SizeVerCursor, "pan-down", "Posun fraktálu dolů", "Klávesa <2>", ViewCommand::PanDown},
    {"ButtonVpravoDolu", 3, 3, Qt::SizeFDiagCursor, "pan-down-right", "Posun fraktálu doprava dolů", "Klávesa <3>",
     ViewCommand::PanDownRight},
    {"ButtonZoomAll", 3, 4, Qt::ArrowCursor, "zoom-reset", "Vynulování měřítka", "Klávesa </>", ViewCommand::ZoomReset},
};

// Steps of 24 fit the 25-pixel buttons. The larger step from 56 to 88 sets the zoom column apart
// from the three keypad columns.
constexpr int kLefts[] = {8, 32, 56, 88, 112};
constexpr int kTops[] = {8, 32, 56};

}  // namespace

ViewPalette::ViewPalette(MainWindow& main)
    : ToolPalette(&main, QStringLiteral("ViewPalette"), QStringLiteral("Pohled"),
                  QStringLiteral("Toto okno slouží ke změně pohledu na fraktál"), QStringLiteral("Změna pohledu"))
{
    // For example, ButtonZoomIn at row 1, column 4 lands at left kLefts[3] = 88 and top kTops[0] =
    // 8.
    for (const ViewButton& b : kButtons) {
        // Copied so the click lambda holds the command by value. main is the palette's parent, so
        // the palette is destroyed with it and the reference held by the lambda is valid for the
        // palette's whole life.
        const ViewCommand command = b.Command;
        AddButton(
            QString::fromLatin1(b.Name), kLefts[b.Column - 1], kTops[b.Row - 1], QString::fromLatin1(b.Glyph),
            QString::fromUtf8(b.Hint), QString::fromUtf8(b.Status),
            [&main, command] { main.Guarded([&] { main.RunViewCommand(command); }); }, b.Cursor);
    }
    // Fills the one free slot of the table grid, row 3 and column 5, at left 112 and top 56.
    AddButton(
        QStringLiteral("ButtonPohledHelp"), kLefts[4], kTops[2], QStringLiteral("help"),
        QStringLiteral("Popis funkcí tohoto menu"), QStringLiteral("Klávesa <0>"),
        [&main] { main.ShowHelpPage(QStringLiteral("Změna pohledu na výsledný IFS fraktál")); }, Qt::WhatsThisCursor);
    // one more column for fitting the output to the attractor
    AddButton(QStringLiteral("ButtonPrizpusobit"), 136, kTops[0], QStringLiteral("fit"),
              QStringLiteral("Přizpůsobit výstup"), QStringLiteral("Klávesa <ctrl>+<F>"),
              [&main] { main.Guarded([&] { main.FitOutput(); }); });
    // Both the window and the status bar, which the base placed at a width of 144, are widened to
    // 168 so the bar spans the new column.
    setFixedWidth(168);
    statusPanel->setFixedWidth(168);
    move(5, 85);
}

}  // namespace tramelo
