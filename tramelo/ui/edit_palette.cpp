/*
 * Builds the editing palette as a grid of tool buttons, one per row of the kButtons table plus a
 * help button, each placed by its 1-based row and column. Clicking an entity button asks the main
 * window to run that EntityCommand inside main.Guarded; the help button opens the help page
 * instead.
 */
#include "ui/edit_palette.h"

#include "ui/main_window.h"

namespace tramelo {

namespace {

// One palette button: object name, grid cell, glyph name, tooltip, status text and the command it
// runs. Only plain commands appear here; none of the *Copy variants of EntityCommand has a button.
struct PaletteButton {
    const char* Name;
    int Row, Column;  // 1-based
    const char* Glyph;
    const char* Hint;
    const char* Status;
    EntityCommand Command;
};

// Mirroring about the y axis negates x (the horizontal mirror), about the x
// axis negates y: hence MirrorY runs MirrorX and the other way round.
const PaletteButton kButtons[] = {
    {"ButtonCreate", 1, 1, "create", "Přídání entity", "Klávesa <Insert>", EntityCommand::NewObject},
    {"ButtonDelete", 1, 2, "delete", "Zrušení entity", "Klávesa <Delete>", EntityCommand::Delete},
    {"ButtonScale", 1, 3, "scale", "Změna měřítka entity", "Klávesa <ctrl>+<S>", EntityCommand::Scale},
    {"ButtonScaleX", 1, 4, "scale-x", "Změna měřítka v ose x", "Klávesa <ctrl>+<X>", EntityCommand::ScaleX},
    {"ButtonScaleY", 1, 5, "scale-y", "Změna měřítka v ose y", "Klávesa <ctrl>+<Y>", EntityCommand::ScaleY},
    {"ButtonMove", 2, 1, "move", "Přesun entity", "Klávesa <ctrl>+<M>", EntityCommand::Move},
    {"ButtonCopy", 2, 2, "copy", "Kopie entity", "Klávesa <ctrl>+<K>", EntityCommand::Copy},
    {"ButtonMirrorC", 2, 3, "mirror-centre", "Zrcadlení podle středu", "Klávesa <ctrl>+<Q>", EntityCommand::MirrorS},
    {"ButtonMirrorY", 2, 4, "mirror-y", "Zrcadlení podle osy y", "Klávesa <ctrl>+<W>", EntityCommand::MirrorX},
    {"ButtonMirrorX", 2, 5, "mirror-x", "Zrcadlení podle osy x", "Klávesa <ctrl>+<E>", EntityCommand::MirrorY},
    {"ButtonSkew", 3, 1, "skew-x", "Horizontální zkosení entity", "Klávesa <ctrl>+<Z>", EntityCommand::SkewX},
    {"ButtonSkewRot", 3, 2, "skew-y", "Vertikální zkosení entity", "Klávesa <ctrl>+<N>", EntityCommand::SkewY},
    {"ButtonRotate", 3, 3, "rotate", "Rotace entity", "Klávesa <ctrl>+<R>", EntityCommand::Rotate},
    {"ButtonColor", 3, 4, "colour", "Barva objektu ve výsledném fraktálu", "Klávesa <ctrl>+<B>", EntityCommand::Color},
};

// X positions of columns 1 to 5 and Y positions of rows 1 to 3, indexed by Column - 1 and Row - 1.
// For example, ButtonRotate at row 3, column 3 lands at (64, 56).
constexpr int kLefts[] = {8, 32, 64, 88, 112};
constexpr int kTops[] = {8, 32, 56};

}  // namespace

EditPalette::EditPalette(MainWindow& main)
    : ToolPalette(&main, QStringLiteral("EditPalette"), QStringLiteral("Editační příkazy"),
                  QStringLiteral("Toto okno slouží k editaci entit"), QStringLiteral("Editační příkazy"))
{
    // b refers into the static table. The command is copied into the lambda so that each button
    // keeps its own value after the loop moves on.
    for (const PaletteButton& b : kButtons) {
        const EntityCommand command = b.Command;
        AddButton(QString::fromLatin1(b.Name), kLefts[b.Column - 1], kTops[b.Row - 1], QString::fromLatin1(b.Glyph),
                  QString::fromUtf8(b.Hint), QString::fromUtf8(b.Status),
                  [&main, command] { main.Guarded([&] { main.RunEntityCommand(command); }); });
    }
    // Placed at row 3, column 5, the one cell the table leaves free after the colour button.
    // Unlike the entity buttons, this one is not wrapped in Guarded.
    AddButton(
        QStringLiteral("ButtonEditHelp"), kLefts[4], kTops[2], QStringLiteral("help"),
        QStringLiteral("Popis funkcí tohoto menu"), QStringLiteral("Klávesa <ctrl>+<H>"),
        [&main] { main.ShowHelpPage(QStringLiteral("Editační menu")); }, Qt::WhatsThisCursor);
    // Fixed starting position of the palette window on screen.
    move(5, 220);
}

}  // namespace tramelo
