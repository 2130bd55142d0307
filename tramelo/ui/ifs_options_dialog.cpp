/*
 * Builds a tool window of IFS generation options from a five-row table; each row is a group with a
 * slider, a read-only value box and a reset button. Moving a slider or pressing reset changes
 * main_.Scene inside main_.Guarded. Fill then reads the scene back into every slider and box and
 * refreshes the output window's iteration counts. Four radio groups sit beside the sliders, and OK
 * and Cancel only close the window.
 */
#include "ui/ifs_options_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/radio_group.h"

namespace tramelo {

namespace {

// One row of the slider table: the group caption, the names, hints and captions of its three
// widgets, and the slider's range and starting position.
struct SliderRow {
    const char* Group;
    const char* SliderName;
    const char* SliderHint;
    // The zoom row, for example, runs from 0 to 40 and starts at 20. QSlider clamps a Start that
    // lies outside Min..Max.
    int Min, Max, Start;
    const char* EditName;
    const char* ResetName;
    const char* ResetCaption;
    const char* ResetHint;
};

// Row i is bound to TOptionSlider value i and to index i of FillOptions' Positions and Texts, so
// the rows must keep that order.
const SliderRow kSliders[5] = {
    {"Počet iterací", "iterationSlider", "Nastavení počtu iterací při generování fraktálu", 1, 100, 50, "iterationEdit",
     "iterationResetButton", "&Počáteční nastavení", "Počáteční nastavení počtu iterací"},
    {"Počet startovních iterací", "startIterationSlider", "Nastavení počtu startovních iterací při generování fraktálu",
     1, 100, 50, "startIterationEdit", "startIterationResetButton", "P&očáteční nastavení",
     "Počáteční nastavení počtu startovních iterací"},
    {"Horizontální posun", "horizontalShiftSlider", "Horizontální posun fraktálu v okně", 0, 100, 50,
     "horizontalShiftEdit", "horizontalShiftResetButton", "V&ynulovat", "Vynulování horizontálního posunu"},
    {"Vertikální posun", "verticalShiftSlider", "Vertikální posun fraktálu v okně", 0, 100, 50, "verticalShiftEdit",
     "verticalShiftResetButton", "Vy&nulovat", "Vynulování vertikálního posunu"},
    {"Zvětšení", "scaleSlider", "Měřítko fraktálu v okně", 0, 40, 20, "scaleEdit", "scaleResetButton", "&Vynulovat",
     "Vynulování měřítka"},
};

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    // With autoDefault off, a focused reset or help button does not take Enter over; Enter stays
    // with OK.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Qt::Tool makes this a tool window owned by the main window. Because the main window is also its
// Qt parent, main_ outlives the dialog.
IfsOptionsDialog::IfsOptionsDialog(MainWindow& main) : QDialog(&main, Qt::Tool), main_(main)
{
    setObjectName(QStringLiteral("IfsOptionsDialog"));
    setWindowTitle(QStringLiteral("Volby při výpočtu IFS kódu"));

    auto* sliders = new QVBoxLayout;
    // This count of 5 must match kSliders and the loop in Fill.
    for (int i = 0; i < 5; ++i) {
        const SliderRow& row = kSliders[i];
        auto* group = new QGroupBox(QString::fromUtf8(row.Group), this);
        optionSliders[i] = new QSlider(Qt::Horizontal, group);
        optionSliders[i]->setObjectName(QString::fromLatin1(row.SliderName));
        optionSliders[i]->setToolTip(QString::fromUtf8(row.SliderHint));
        optionSliders[i]->setRange(row.Min, row.Max);
        // Start holds only until Fill first runs; from then on the scene sets the positions.
        optionSliders[i]->setValue(row.Start);
        optionSliders[i]->setMinimumWidth(200);
        optionEdits[i] = new QLineEdit(group);
        optionEdits[i]->setObjectName(QString::fromLatin1(row.EditName));
        optionEdits[i]->setReadOnly(true);
        // The box only displays the value text that Fill writes, so it is read-only and narrow.
        optionEdits[i]->setFixedWidth(80);
        optionEdits[i]->setAlignment(Qt::AlignRight);
        resetButtons[i] = Button(group, row.ResetName, row.ResetCaption, row.ResetHint);
        auto* line = new QHBoxLayout(group);
        line->addWidget(optionSliders[i], 1);
        line->addWidget(optionEdits[i]);
        line->addWidget(resetButtons[i]);
        sliders->addWidget(group);

        // The row index doubles as the slider's identity, which the two handlers capture by value.
        const auto slider = static_cast<TOptionSlider>(i);
        // valueChanged is blocked while Fill sets positions, so only the user writes
        connect(optionSliders[i], &QSlider::valueChanged, this, [this, slider](int p) { SliderMoved(slider, p); });
        connect(resetButtons[i], &QPushButton::clicked, this, [this, slider] {
            // The reset changes only the scene; Fill then brings the slider and its box in line
            // with the scene.
            main_.Guarded([&] {
                ResetOptionSlider(main_.Scene, slider);
                Fill();
            });
        });
    }

    BarvyIFS = new RadioGroup(QStringLiteral("BarvyIFS"), QStringLiteral("Barvy výsledného IFS"),
                              {QStringLiteral("Jen černá barva"), QStringLiteral("Náhodné barvy"),
                               QStringLiteral("Podle barvy jednotlivých transformací")},
                              1, 0, this);
    BarvyIFS->setToolTip(QStringLiteral("Volba barvy výsledného IFS fraktálu"));
    Kontroly = new RadioGroup(
        QStringLiteral("Kontroly"), QStringLiteral("Aritmetické kontroly při výpočtu"),
        {QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("Pouze pro výstupní transformace")}, 1, 0, this);
    Kontroly->setToolTip(QStringLiteral("Zapnutí nebo vypnutí aritmetických kontrol při generování fraktálu"));
    Aritmetika =
        new RadioGroup(QStringLiteral("Aritmetika"), QStringLiteral("Aritmetika při generování IFS fraktálu"),
                       {QStringLiteral("Float"), QStringLiteral("Double"), QStringLiteral("Extended")}, 1, 0, this);
    Aritmetika->setToolTip(QStringLiteral("Volba přesnosti při výpočtu výsledného fraktálu"));
    Krok = new RadioGroup(QStringLiteral("Krok"), QStringLiteral("Krok při posunu"),
                          {QStringLiteral("1 pixel"), QStringLiteral("2 pixely"), QStringLiteral("5 pixelů"),
                           QStringLiteral("10 pixelů"), QStringLiteral("20 pixelů"), QStringLiteral("50 pixelů"),
                           QStringLiteral("100 pixelů"), QStringLiteral("200 pixelů")},
                          2, 3, this);
    Krok->setToolTip(QStringLiteral("Nastavení velikosti kroku při posunu fraktálu"));

    okButton = Button(this, "okButton", "&OK", "Uzavření tohoto formuláře");
    cancelButton = Button(this, "cancelButton", "&Cancel", "Uzavření tohoto formuláře");
    helpButton = Button(this, "helpButton", "&Pomoc", "Další informace o tomto formuláři");
    // The one default button, so Enter closes the dialog.
    okButton->setDefault(true);
    // every change is in the scene already: OK and Cancel differ only in name
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The help button opens the help page looked up by this title.
    connect(helpButton, &QPushButton::clicked, this,
            [this] { main_.ShowHelpPage(QStringLiteral("Volby pro generování výsledného IFS fraktálu")); });

    auto* groups = new QVBoxLayout;
    groups->addWidget(BarvyIFS);
    groups->addWidget(Kontroly);
    groups->addWidget(Aritmetika);
    groups->addWidget(Krok);
    groups->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* columns = new QHBoxLayout;
    columns->addLayout(sliders, 1);
    columns->addLayout(groups);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void IfsOptionsDialog::Fill()
{
    // Positions and texts for all five rows are computed from the scene in one call.
    const TOptionsFill f = FillOptions(main_.Scene);
    for (int i = 0; i < 5; ++i) {
        // The blocker lasts one iteration. setValue therefore emits no valueChanged and does not
        // re-enter SliderMoved, which would call Fill again.
        const QSignalBlocker quiet(optionSliders[i]);
        optionSliders[i]->setValue(f.Positions[i]);
        optionEdits[i]->setText(QString::fromStdString(f.Texts[i]));
    }
    // The output window's iteration counts are refreshed together with the sliders.
    main_.outputWindow->ShowIterationCounts();
}

void IfsOptionsDialog::SliderMoved(TOptionSlider slider, int position)
{
    // The scene is updated first and Fill runs after it, so the slider and its text show what the
    // scene holds afterwards, not just the raw slider position.
    main_.Guarded([&] {
        ApplyOptionSlider(main_.Scene, slider, position);
        Fill();
    });
}

}  // namespace tramelo
