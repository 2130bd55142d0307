/*
 * ControlsHelpDialog shows the help on using the viewer as fixed Czech text in a read-only box,
 * with a Close button that accepts the dialog; Text is static so the help can be had without
 * building the dialog.
 */
#include "ui/controls_help_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelin {

// The figures in the text, such as the 128 remembered views and the image size limits, are literal
// text, so changing those limits in code does not change them here.
QString ControlsHelpDialog::Text()
{
    // Besides starting, the 3D and 2D views and the settings, the text covers several more tasks.
    // It describes wheel zoom by a factor of two that keeps the point under the pointer in place,
    // and panning with the middle button. It covers going back and forward through the view
    // history with Backspace and Shift+Backspace. It also covers saving a PNG image of 200 to
    // 16384 points a side, and exporting the relief as STL or PLY, chosen by the file name's
    // extension.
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
        "Otočením kolečka myši nad obrázkem fraktál přiblížíte (od sebe) nebo oddálíte (k sobě), "
        "vždy dvakrát; bod pod ukazatelem myši zůstane na svém místě. Tažením se stisknutým "
        "prostředním tlačítkem fraktál posunete.\n"
        "\n"
        "Historie pohledů\n"
        "Zpět (Backspace) a Vpřed (Shift+Backspace) v menu Úpravy vás vrátí k předchozímu pohledu "
        "a zase dopředu: druh fraktálu, Mandelbrotova nebo Juliova podoba a zobrazená oblast. "
        "Pamatuje si posledních 128 pohledů. Mapa, která už byla celá spočítaná, se ukáže hned, "
        "jinak se spočítá znovu.\n"
        "\n"
        "Uložení obrázku a reliéfu\n"
        "Soubor/Uložit 2D obrázek… spočítá fraktál znovu ve zvolené velikosti (200 až 16384 bodů "
        "na každé straně) a uloží ho jako obrázek PNG. Oblast vyplní kratší stranu obrázku, na "
        "delší straně přibude okolí, takže se nic nedeformuje. Výpočet lze zastavit tlačítkem "
        "Přerušit; obrázek se pak neuloží.\n"
        "Soubor/Exportovat reliéf… uloží reliéf v nastavené přesnosti vykreslení a poměru osy Z "
        "jako STL (uzavřené těleso se stěnami a podstavou pro 3D tisk) nebo jako PLY s barvami "
        "(pro modelovací programy). Formát určí přípona jména souboru (.stl nebo .ply).\n"
        "\n"
        "Nastavení\n"
        "V menu Úpravy a v okně Nastavení zvolíte přesnost vykreslení, barevný styl, poměr "
        "zmenšení osy Z, velikost kroku posunu, velikost přiblížení a počet iterací.\n"
        "Změny v menu Úpravy a tlačítko \"Ok\" okna Nastavení platí jen do ukončení programu. "
        "Tlačítko \"Uložit\" v okně Nastavení uloží všechna nastavení do souboru nastavení vedle "
        "programu; při dalším spuštění se načtou. Přesnost vykreslení, styl a poměr osy Z se navíc "
        "ukládají s každým fraktálem (Soubor/Uložit) a jeho otevřením se obnoví.\n");
}

ControlsHelpDialog::ControlsHelpDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ovládání"));
    helpTextEdit = new QPlainTextEdit(Text(), this);
    helpTextEdit->setReadOnly(true);
    closeButton = new QPushButton(QStringLiteral("Zavřít"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(helpTextEdit);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    // An initial size only; the dialog can still be resized.
    resize(460, 380);
}

}  // namespace orbelin
