/*
 * TControls shows fixed Czech help on using the viewer in a read-only text box, with a Close
 * button that accepts the dialog.
 */
#include "ui/controls_help.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelin {

// The text covers getting started, including the default.grf file opened at start, the mouse in
// the 3D relief view, and picking a point, Julia and Mandelbrot, zooming and panning in the 2D
// view. It also says which settings last only for the session and which are saved.
QString TControls::Text()
{
    return QStringLiteral(
        "Začátek práce\n"
        "Začněte vytvořením nového fraktálu (Soubor/Nový) nebo otevřením už uloženého "
        "(Soubor/Otevřít). Fraktál uložený pod jménem \"default.grf\" v adresáři, ze kterého "
        "program spouštíte, se otevře sám při startu.\n"
        "\n"
        "Prostorový pohled (3D)\n"
        "Tažením myší se stisknutým levým tlačítkem mapu otáčíte. Tažením se stisknutým pravým "
        "tlačítkem ji přibližujete (dolů) nebo vzdalujete (nahoru).\n"
        "\n"
        "Plošný pohled (2D)\n"
        "Kliknutím do obrázku vyberete bod. Tlačítko \"Julia\" pak spočítá Juliovu množinu "
        "tohoto bodu a tlačítko \"Mandelbrot\" vás vrátí zpět. Po výběru bodu se objeví "
        "tlačítka pro přiblížení a oddálení, která zvětšují a zmenšují fraktál kolem "
        "vybraného bodu.\n"
        "Šipky směrového kříže fraktál posouvají nahoru, dolů, vlevo a vpravo. Tlačítko X "
        "spočítá fraktál ve výchozí pozici.\n"
        "\n"
        "Nastavení\n"
        "V menu Úpravy a v okně Nastavení zvolíte přesnost vykreslení, barevný styl, poměr "
        "zmenšení osy Z, velikost kroku posunu, velikost přiblížení a počet iterací.\n"
        "Změny v menu Úpravy a tlačítko \"Ok\" okna Nastavení platí jen do ukončení programu. "
        "Tlačítko \"Uložit\" v okně Nastavení uloží všechna nastavení do souboru nastavení vedle "
        "programu; při dalším spuštění se načtou. Přesnost vykreslení, styl a poměr osy Z se navíc "
        "ukládají s každým fraktálem (Soubor/Uložit) a jeho otevřením se obnoví.\n");
}

TControls::TControls(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ovládání"));
    // Read-only keeps the text selectable and copyable but not editable.
    Memo1 = new QPlainTextEdit(Text(), this);
    Memo1->setReadOnly(true);
    Close1 = new QPushButton(QStringLiteral("Zavřít"), this);
    connect(Close1, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Close1, 0, Qt::AlignRight);
    // An initial size only: the dialog can still be resized, and the text box takes the extra
    // room.
    resize(460, 380);
}

}  // namespace orbelin
