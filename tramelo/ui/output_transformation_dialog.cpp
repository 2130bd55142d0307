/*
 * Builds the three-tab dialog whose sliders, scroll bars and radio groups hold the output and
 * universal transformation settings and the test-picture options. Every control that changes a
 * value is wired to RefreshTexts. RefreshTexts reads all controls through Controls() and rewrites
 * the twelve read-only boxes and the two formula labels, so every tab must exist before the first
 * refresh. The constructor therefore builds all three tabs and only then calls FillThisDialog. The
 * redraw button on the test tab draws into the dialog's own RasterCanvas through
 * MainWindow::Guarded, and a PictureView shows that canvas.
 */
#include "ui/output_transformation_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/glyphs.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/radio_group.h"

namespace tramelo {

namespace {

QStringList Items(const char* const* captions, int count)
{
    QStringList items;
    // Captions are UTF-8 byte strings, so each is decoded with fromUtf8; count must not exceed the
    // length of the array passed in.
    for (int i = 0; i < count; ++i) items << QString::fromUtf8(captions[i]);
    return items;
}

QLineEdit* ReadOnlyBox(QWidget* parent, int index, int width)
{
    auto* box = new QLineEdit(parent);
    // The object name carries the box's slot in valueEdits (index 5 gives valueEdit5), which is
    // also the order in which RefreshTexts fills the boxes.
    box->setObjectName(QStringLiteral("valueEdit%1").arg(index));
    box->setReadOnly(true);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Track bar rows of the first tab: caption, range, box width.
struct TrackRow {
    const char* Caption;
    // Lowest slider position; the highest is 200 for every row, and both the reset button and
    // FillThisDialog put the slider on 100.
    int Min;
    // Object name given to the row's reset button.
    const char* Reset;
};
// Row i builds parameterSliders[i], so this order is the order of TrackBar1..4 in Controls: the
// two reference-point coordinates starting at 0, then the two factors starting at 1.
const TrackRow kTracks[4] = {
    {"X-ová souřadnice vztažného bodu", 0, "referenceXResetButton"},
    {"Y-ová souřadnice vztažného bodu", 0, "referenceYResetButton"},
    {"Transformační faktor K1", 1, "factorK1ResetButton"},
    {"Transformační faktor K2", 1, "factorK2ResetButton"},
};

// Scroll bars of the universal tab in the order of their boxes valueEdits[4..11]:
// the bar's own number, its caption and the speed button that resets it.
struct ScrollRow {
    // The bar is stored in universalScrollBars[Bar - 1], so Bar, not the row, decides which
    // ScrollBar field of Controls the bar feeds.
    int Bar;  // 1..8
    const char* Caption;
    const char* Reset;
};
// Rows 4..7 run backwards through the bar numbers, so row 4 (f1(x)) is bar 8 and its box
// valueEdits[8] sits beside ScrollBar8. RefreshTexts fills box k from entry k of EditTexts.
const ScrollRow kScrolls[8] = {
    {1, "První násobitel pro X", "firstXMultiplierResetButton"},
    {2, "Druhý násobitel pro X", "secondXMultiplierResetButton"},
    {3, "První násobitel pro Y", "firstYMultiplierResetButton"},
    {4, "Druhý násobitel pro Y", "secondYMultiplierResetButton"},
    {8, "f1(x):", "f1xMultiplierResetButton"},
    {7, "f1(y):", "f1yMultiplierResetButton"},
    {6, "f2(x):", "f2xMultiplierResetButton"},
    {5, "f2(y):", "f2yMultiplierResetButton"},
};

}  // namespace

// testPicture_ is sized to a square kTestPictureSize canvas before the tabs are built, because the
// PictureView made in BuildTestTab takes its fixed size from that canvas.
OutputTransformationDialog::OutputTransformationDialog(MainWindow& main)
    : QDialog(&main), main_(main), testPicture_(kTestPictureSize, kTestPictureSize)
{
    setObjectName(QStringLiteral("OutputTransformationDialog"));
    setWindowTitle(QStringLiteral("Volby pro výstupní transformaci"));

    pageTabs = new QTabWidget(this);
    // Insertion order fixes the page indices of pageTabs: 0 is the output transformation, 1 the
    // universal transformation, 2 the test picture.
    pageTabs->addTab(BuildFirstTab(), QStringLiteral("Výstupní transformace"));
    pageTabs->addTab(BuildUniversalTab(), QStringLiteral("Univerzální transformace"));
    pageTabs->addTab(BuildTestTab(), QStringLiteral("Kontrolní obrázek"));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // OK is the default button, and every other push button here turns autoDefault off, so Enter
    // goes to OK rather than to whichever button has focus.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs);
    layout->addLayout(buttons);
    // Must come last: RefreshTexts reads the controls of all three tabs and would dereference any
    // pointer not yet created.
    FillThisDialog();
}

// Clicking opens the main window's help page titled page. The title is decoded once and captured
// by value, so the caller's string need not outlive the call.
QPushButton* OutputTransformationDialog::HelpButton(QWidget* parent, const char* name, const char* page)
{
    auto* b = new QPushButton(QStringLiteral("&Pomoc"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCursor(Qt::WhatsThisCursor);
    b->setAutoDefault(false);
    const QString title = QString::fromUtf8(page);
    connect(b, &QPushButton::clicked, this, [this, title] { main_.ShowHelpPage(title); });
    return b;
}

QWidget* OutputTransformationDialog::BuildFirstTab()
{
    auto* tab = new QWidget;
    TypTransformaci = new RadioGroup(QStringLiteral("TypTransformaci"), QStringLiteral("Typ výstupní transformace"),
                                     Items(kOutputTransformCaptions, kOutputTransformCount), 2, 0, tab);
    PovolitTransformace = new RadioGroup(QStringLiteral("PovolitTransformace"), QStringLiteral("Povolit transformace"),
                                         {QStringLiteral("Ano"), QStringLiteral("Ne")}, 2, 1, tab);
    SmerTransformace = new RadioGroup(QStringLiteral("SmerTransformace"), QStringLiteral("Směr transformace"),
                                      {QStringLiteral("Horizontální"), QStringLiteral("Vertikální")}, 2, 0, tab);

    auto* tracks = new QVBoxLayout;
    // Each row puts its slider, read-only box and reset button in a group box titled with the
    // row's caption.
    for (int i = 0; i < 4; ++i) {
        auto* group = new QGroupBox(QString::fromUtf8(kTracks[i].Caption), tab);
        parameterSliders[i] = new QSlider(Qt::Horizontal, group);
        parameterSliders[i]->setObjectName(QStringLiteral("parameterSlider%1").arg(i));
        // With Min 0 a reference row spans 201 positions; with Min 1 a factor row spans 200.
        parameterSliders[i]->setRange(kTracks[i].Min, 200);
        parameterSliders[i]->setMinimumWidth(180);
        valueEdits[i] = ReadOnlyBox(group, i, 80);
        auto* reset = new QPushButton(QStringLiteral("Počáteční nastavení"), group);
        reset->setObjectName(QString::fromLatin1(kTracks[i].Reset));
        reset->setAutoDefault(false);
        auto* row = new QHBoxLayout(group);
        row->addWidget(parameterSliders[i], 1);
        row->addWidget(valueEdits[i]);
        row->addWidget(reset);
        tracks->addWidget(group);
        // Moving any slider refreshes all twelve boxes and both formulas, not only this row's box.
        connect(parameterSliders[i], &QSlider::valueChanged, this, [this] { RefreshTexts(); });
        // i is captured by value. setValue(100) emits valueChanged only when the slider stood
        // elsewhere, and that signal brings the refresh.
        connect(reset, &QPushButton::clicked, this, [this, i] { parameterSliders[i]->setValue(100); });
    }
    auto* left = new QVBoxLayout;
    left->addWidget(TypTransformaci);
    left->addWidget(PovolitTransformace);
    left->addWidget(SmerTransformace);
    left->addStretch(1);
    tracks->addStretch(1);
    auto* help = new QHBoxLayout;
    help->addStretch(1);
    help->addWidget(HelpButton(tab, "transformationHelpButton", "Editace výstupních transformací"));
    tracks->addLayout(help);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left);
    layout->addLayout(tracks, 1);
    return tab;
}

QWidget* OutputTransformationDialog::BuildUniversalTab()
{
    auto* tab = new QWidget;
    auto* bars = new QGridLayout;
    auto* multipliers = new QGroupBox(QStringLiteral("Násobitel před funkcí"), tab);
    auto* functionBars = new QGridLayout(multipliers);
    // Rows 0..3 go on the tab in the bars grid, and rows 4..7 go inside the multiplier group box
    // in its own grid. row = i % 4 puts both sets on grid rows 0..3.
    for (int i = 0; i < 8; ++i) {
        const ScrollRow& r = kScrolls[i];
        QWidget* owner = i < 4 ? tab : multipliers;
        auto* bar = new QScrollBar(Qt::Horizontal, owner);
        // The name follows the bar number, not the row, so row 4 is named universalScrollBar7.
        bar->setObjectName(QStringLiteral("universalScrollBar%1").arg(r.Bar - 1));
        bar->setRange(0, 100);
        bar->setMinimumWidth(140);
        universalScrollBars[r.Bar - 1] = bar;
        valueEdits[4 + i] = ReadOnlyBox(owner, 4 + i, 64);
        auto* reset = new QToolButton(owner);
        reset->setObjectName(QString::fromLatin1(r.Reset));
        reset->setIcon(Glyph(QStringLiteral("zoom-reset")));
        reset->setToolTip(QStringLiteral("Počáteční nastavení"));
        auto* label = new QLabel(QString::fromUtf8(r.Caption), owner);
        QGridLayout* grid = i < 4 ? bars : functionBars;
        const int row = i % 4;
        grid->addWidget(label, row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(valueEdits[4 + i], row, 2);
        grid->addWidget(reset, row, 3);
        connect(bar, &QScrollBar::valueChanged, this, [this] { RefreshTexts(); });
        // The reset captures the bar pointer. Setting 50, the middle of the 0..100 range,
        // refreshes through valueChanged only when the bar actually moves.
        connect(reset, &QToolButton::clicked, this, [bar] { bar->setValue(50); });
    }
    // Entry i becomes universalFunctionGroups[i] and thus RadioGroup(9 + i) in Controls. Form
    // marks the two shape groups, which list kUniversalFormCaptions and pass ufoSum where the
    // others pass ufIdentity.
    const struct {
        const char* Caption;
        bool Form;
    } groups[6] = {
        {"První funkce pro X", false}, {"Druhá funkce pro Y", false}, {"Druhá funkce pro X", false},
        {"První funkce pro Y", false}, {"Tvar funkce pro X", true},   {"Tvar funkce pro Y", true},
    };
    auto* choices = new QGridLayout;
    // Grid cell of group i: X functions go in column 0, Y functions in column 1 and the shapes in
    // column 2. Group 3 (first function for Y) therefore lands at row 0, column 1 although it is
    // fourth in the table.
    const int place[6][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 2}, {1, 2}};
    for (int i = 0; i < 6; ++i) {
        universalFunctionGroups[i] =
            new RadioGroup(QStringLiteral("universalFunctionGroup%1").arg(i), QString::fromUtf8(groups[i].Caption),
                           groups[i].Form ? Items(kUniversalFormCaptions, kUniversalFormCount)
                                          : Items(kUniversalFunctionCaptions, kUniversalFunctionCount),
                           2, groups[i].Form ? int{ufoSum} : int{ufIdentity}, tab);
        choices->addWidget(universalFunctionGroups[i], place[i][0], place[i][1]);
        // Changing a function or shape choice rewrites the formula labels together with the boxes.
        connect(universalFunctionGroups[i], &RadioGroup::Changed, this, [this] { RefreshTexts(); });
    }
    auto* formulas = new QGroupBox(QStringLiteral("Výsledný tvar funkcí"), tab);
    formulas->setObjectName(QStringLiteral("formulaGroup"));
    formulaXLabel = new QLabel(formulas);
    formulaXLabel->setObjectName(QStringLiteral("formulaXLabel"));
    formulaYLabel = new QLabel(formulas);
    formulaYLabel->setObjectName(QStringLiteral("formulaYLabel"));
    // Selectable so the resulting formulas can be copied.
    for (QLabel* l : {formulaXLabel, formulaYLabel}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* f = new QVBoxLayout(formulas);
    f->addWidget(formulaXLabel);
    f->addWidget(formulaYLabel);

    auto* top = new QHBoxLayout;
    top->addLayout(bars);
    top->addWidget(multipliers);
    auto* help = new QHBoxLayout;
    help->addStretch(1);
    help->addWidget(
        HelpButton(tab, "universalHelpButton", "Tento dialog slouží k editaci parametrů univerzální transformace"));
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addLayout(choices);
    layout->addWidget(formulas);
    layout->addLayout(help);
    return tab;
}

QWidget* OutputTransformationDialog::BuildTestTab()
{
    auto* tab = new QWidget;
    RoztecX = new RadioGroup(QStringLiteral("RoztecX"), QStringLiteral("Rozteč bodů v X-ové ose"),
                             Items(kTestSpacingCaptions, kTestSpacingCount), 2, 4, tab);
    RoztecY = new RadioGroup(QStringLiteral("RoztecY"), QStringLiteral("Rozteč bodů v Y-ové ose"),
                             Items(kTestSpacingCaptions, kTestSpacingCount), 2, 4, tab);
    const char* const quadrants[4] = {"Barva I. kvadrantu", "Barva II. kvadrantu", "Barva III. kvadrantu",
                                      "Barva IV. kvadrantu"};
    auto* colours = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        Barva[i] = new RadioGroup(QStringLiteral("Barva%1").arg(i + 1), QString::fromUtf8(quadrants[i]),
                                  Items(kTestColourCaptions, kTestColourCount), 2, i, tab);
        colours->addWidget(Barva[i], i / 2, i % 2);
    }
    testPictureView = new PictureView(testPicture_, tab);
    testPictureView->setObjectName(QStringLiteral("testPictureView"));
    auto* redraw = new QPushButton(QStringLiteral("&Přepočet obrázku"), tab);
    redraw->setObjectName(QStringLiteral("redrawTestPictureButton"));
    redraw->setAutoDefault(false);
    // Guarded turns a failure of the drawing into the default error box and afterwards records any
    // scene change as a history step.
    connect(redraw, &QPushButton::clicked, this, [this] { main_.Guarded([this] { RedrawTestPictureClick(); }); });

    auto* settings = new QVBoxLayout;
    auto* spacing = new QHBoxLayout;
    spacing->addWidget(RoztecX);
    spacing->addWidget(RoztecY);
    settings->addLayout(spacing);
    settings->addLayout(colours);
    settings->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addWidget(testPictureView);
    side->addWidget(redraw);
    side->addWidget(
        HelpButton(tab, "testPictureHelpButton", "Tento dialog slouží pro vykreslení kontrolního obrázku."));
    side->addStretch(1);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(settings, 1);
    layout->addLayout(side);
    return tab;
}

TOutputTransformControls OutputTransformationDialog::Controls() const
{
    TOutputTransformControls c;
    // A fresh snapshot on every call: nothing is cached, so callers see the controls as they stand
    // at that moment.
    c.TypTransformaci = TypTransformaci->ItemIndex();
    c.PovolitTransformace = PovolitTransformace->ItemIndex();
    c.SmerTransformace = SmerTransformace->ItemIndex();
    c.TrackBar1 = parameterSliders[0]->value();
    c.TrackBar2 = parameterSliders[1]->value();
    c.TrackBar3 = parameterSliders[2]->value();
    c.TrackBar4 = parameterSliders[3]->value();
    c.ScrollBar1 = universalScrollBars[0]->value();
    c.ScrollBar2 = universalScrollBars[1]->value();
    c.ScrollBar3 = universalScrollBars[2]->value();
    c.ScrollBar4 = universalScrollBars[3]->value();
    c.ScrollBar5 = universalScrollBars[4]->value();
    c.ScrollBar6 = universalScrollBars[5]->value();
    c.ScrollBar7 = universalScrollBars[6]->value();
    c.ScrollBar8 = universalScrollBars[7]->value();
    c.RadioGroup9 = universalFunctionGroups[0]->ItemIndex();
    c.RadioGroup10 = universalFunctionGroups[1]->ItemIndex();
    c.RadioGroup11 = universalFunctionGroups[2]->ItemIndex();
    c.RadioGroup12 = universalFunctionGroups[3]->ItemIndex();
    c.RadioGroup13 = universalFunctionGroups[4]->ItemIndex();
    c.RadioGroup14 = universalFunctionGroups[5]->ItemIndex();
    c.RoztecX = RoztecX->ItemIndex();
    c.RoztecY = RoztecY->ItemIndex();
    c.Barva1 = Barva[0]->ItemIndex();
    c.Barva2 = Barva[1]->ItemIndex();
    c.Barva3 = Barva[2]->ItemIndex();
    c.Barva4 = Barva[3]->ItemIndex();
    return c;
}

void OutputTransformationDialog::FillThisDialog()
{
    // Signals are blocked while each bar is set, so the twelve setValue calls do not each run
    // RefreshTexts; a single refresh follows. The radio groups keep their current selection.
    for (QSlider* t : parameterSliders) {
        const QSignalBlocker quiet(t);
        t->setValue(100);
    }
    for (QScrollBar* s : universalScrollBars) {
        const QSignalBlocker quiet(s);
        s->setValue(50);
    }
    RefreshTexts();
}

void OutputTransformationDialog::RefreshTexts()
{
    const TOutputTransformControls c = Controls();
    const auto texts = EditTexts(c);
    // EditTexts must yield at least twelve entries; entry i goes to valueEdits[i] in box order.
    for (int i = 0; i < 12; ++i) valueEdits[i]->setText(QString::fromStdString(texts[static_cast<std::size_t>(i)]));
    formulaXLabel->setText(QString::fromStdString(FormulaTextX(c)));
    formulaYLabel->setText(QString::fromStdString(FormulaTextY(c)));
}

void OutputTransformationDialog::RedrawTestPictureClick()
{
    // a fault keeps what was drawn: show it either way
    struct Repaint {
        PictureView* view;
        ~Repaint() { view->update(); }
    } repaint{testPictureView};
    // Repaint's destructor runs both on normal return and while an exception from DrawTestPicture
    // unwinds, so the view is scheduled to repaint before Guarded shows the error.
    DrawTestPicture(Controls(), testPicture_);
}

}  // namespace tramelo
