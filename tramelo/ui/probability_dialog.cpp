/*
 * Builds a tool dialog that edits the scene's probabilities in place: a grid of every entity's
 * computed and entered values, a radio group for the method, and a panel for one selected slot
 * with a slider, a typed entry and a colour. Fill recomputes the table and selects the first slot.
 * After that, every control writes straight into the scene and then redraws through ShowSlot, the
 * one place that copies a slot's values into the panel. slot_ is the shared state: grid clicks and
 * the step buttons change it through SelectSlot, while the colour button and the typed entry read
 * it. Signal blockers stop redraws from being taken as edits.
 */
#include "ui/probability_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "model/help_pages.h"
#include "model/probabilities.h"
#include "model/probability_table.h"
#include "model/typed_number.h"
#include "ui/colour_convert.h"
#include "ui/guarded_call.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"

namespace tramelo {

namespace {

// Side in pixels of the colour sample label and of the circle drawn into it.
constexpr int kShapeSize = 40;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Push button with a Latin-1 object name and a UTF-8 caption; an & in the caption marks the Alt
// mnemonic.
QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Draws the entity colour, stored as BGR and converted by QColorFromBgr, as an antialiased disc
// with a black edge on a transparent square. The ellipse is inset one pixel on each side (38 x 38
// inside 40 x 40) so the outline is not clipped.
QPixmap Circle(std::uint32_t colour)
{
    QPixmap pixmap(kShapeSize, kShapeSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColorFromBgr(colour));
    painter.drawEllipse(1, 1, kShapeSize - 2, kShapeSize - 2);
    return pixmap;
}

}  // namespace

// Only builds widgets and connections: the grid starts empty and the panel shows nothing until
// Fill is called. The scene and prompts are held by reference and must outlive the dialog.
ProbabilityDialog::ProbabilityDialog(TScene& scene, TPrompts& prompts, QWidget* parent)
    : QDialog(parent), scene_(scene), prompts_(prompts)
{
    setObjectName(QStringLiteral("ProbabilityDialog"));
    setWindowTitle(QString::fromUtf8(kProbabilityCaption));
    setWindowFlag(Qt::Tool);

    probabilityGrid = new StringGrid(QStringLiteral("probabilityGrid"), kProbabilityRows, kProbabilityColumns,
                                     kProbabilityHeaderRows, 1, this);
    // Ten visible rows set the grid's size hint and, through the fixed-size layout below, the
    // dialog's height.
    probabilityGrid->SetVisibleRows(10);
    // Empty content still creates every cell item, shades the fixed cells and sets each column to
    // the minimum width.
    probabilityGrid->SetCells({});
    // A click on a row that SlotOfRow maps to no slot leaves the selection as it is.
    connect(probabilityGrid, &StringGrid::cellClicked, this, [this](int row, int) {
        if (const auto s = SlotOfRow(scene_, row)) SelectSlot(*s);
    });

    QStringList methods;
    for (const char* caption : kProbabilityMethodCaptions) methods << QString::fromUtf8(caption);
    // One column, with the first method checked until Fill shows the scene's own method.
    probabilityMethodGroup = new RadioGroup(QStringLiteral("probabilityMethodGroup"),
                                            QStringLiteral("Výpočet pravděpodobnosti dle:"), methods, 1, 0, this);
    connect(probabilityMethodGroup, &RadioGroup::Changed, this, &ProbabilityDialog::ProbabilityMethodGroupClick);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Read-only fixed-font boxes, each as wide as the text 000000.0000 plus 12 pixels.
    auto box = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(fixed);
        e->setReadOnly(true);
        e->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("000000.0000")) + 12);
        return e;
    };
    entityNumberEdit = box("entityNumberEdit");
    computedProbabilityEdit = box("computedProbabilityEdit");
    enteredProbabilityEdit = box("enteredProbabilityEdit");
    userProbabilitySlider = new QSlider(Qt::Horizontal, this);
    userProbabilitySlider->setObjectName(QStringLiteral("userProbabilitySlider"));
    userProbabilitySlider->setRange(0, 100);
    userProbabilitySlider->setTickPosition(QSlider::TicksBelow);
    userProbabilitySlider->setTickInterval(10);
    connect(userProbabilitySlider, &QSlider::valueChanged, this, &ProbabilityDialog::UserProbabilitySliderChange);
    // Enter in this box is handled by eventFilter; leaving it by focus ends editing through
    // editingFinished.
    UserProbabilityEdit = new QLineEdit(this);
    UserProbabilityEdit->setObjectName(QStringLiteral("UserProbabilityEdit"));
    UserProbabilityEdit->setToolTip(QStringLiteral("Zadaná pravděpodobnost od 0 do 1; potvrďte klávesou Enter"));
    UserProbabilityEdit->setFixedWidth(
        QFontMetrics(UserProbabilityEdit->font()).horizontalAdvance(QStringLiteral("0,00000")) + 16);
    UserProbabilityEdit->installEventFilter(this);
    connect(UserProbabilityEdit, &QLineEdit::editingFinished, this, &ProbabilityDialog::UserProbabilityTyped);
    colourSample = new QLabel(this);
    colourSample->setObjectName(QStringLiteral("colourSample"));
    colourSample->setFixedSize(kShapeSize, kShapeSize);

    previousEntityButton = Button("previousEntityButton", "Př&edchozí", this);
    nextEntityButton = Button("nextEntityButton", "&Následující", this);
    colourButton = Button("colourButton", "&Barva", this);
    recomputeButton = Button("recomputeButton", "Přepoče&t", this);
    okButton = Button("okButton", "&OK", this);
    closeButton = Button("closeButton", "&Zavřít", this);
    helpButton = Button("helpButton", "&Pomoc", this);
    // Enter elsewhere in the dialog presses the colour button; eventFilter stops this from
    // happening in the typed probability box.
    colourButton->setDefault(true);
    connect(previousEntityButton, &QPushButton::clicked, this, [this] { SelectSlot(PreviousSlot(slot_)); });
    connect(nextEntityButton, &QPushButton::clicked, this, [this] { SelectSlot(NextSlot(scene_, slot_)); });
    connect(colourButton, &QPushButton::clicked, this, &ProbabilityDialog::ColourButtonClick);
    connect(recomputeButton, &QPushButton::clicked, this, &ProbabilityDialog::RecomputeButtonClick);
    // every change is already in the scene: the two buttons differ in name only
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The help page is named by its title, which is emitted for a receiver to open.
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::Probabilities).Title)); });

    // Panel grid: the three labelled value boxes in rows 0 to 2, the colour sample spanning those
    // rows in column 2, the slider and typed box in row 3, the step buttons in row 4 and a
    // stretching empty row 5.
    auto* panel = new QGridLayout;
    const char* labels[] = {"Číslo transformace:", "Vypočtená pravděpodobnost:", "Zadaná pravděpodobnost:"};
    QLineEdit* edits[] = {entityNumberEdit, computedProbabilityEdit, enteredProbabilityEdit};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        // The label's name is its box's name with the four letters Edit cut off and Label added,
        // e.g. entityNumberEdit gives entityNumberLabel.
        label->setObjectName(edits[i]->objectName().chopped(4) + QStringLiteral("Label"));
        label->setBuddy(edits[i]);
        panel->addWidget(label, i, 0);
        panel->addWidget(edits[i], i, 1);
    }
    panel->addWidget(colourSample, 0, 2, 3, 1, Qt::AlignCenter);
    panel->addWidget(userProbabilitySlider, 3, 0, 1, 2);
    panel->addWidget(UserProbabilityEdit, 3, 2);
    auto* steps = new QHBoxLayout;
    steps->addWidget(previousEntityButton);
    steps->addWidget(nextEntityButton);
    panel->addLayout(steps, 4, 0, 1, 3);
    panel->setRowStretch(5, 1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {colourButton, recomputeButton, okButton, closeButton, helpButton}) buttons->addWidget(b);
    buttons->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(probabilityMethodGroup);
    lower->addLayout(panel);
    lower->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(probabilityGrid, 1);
    layout->addLayout(lower);
    // SetFixedSize pins the dialog to its layout's size hint, so the grid's visible rows and
    // column widths decide the dialog's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The table is recomputed before the grid is filled. The method is shown under a blocker, so
// setting it does not run ProbabilityMethodGroupClick and recompute a second time.
void ProbabilityDialog::Fill()
{
    RecomputeProbabilityTable(scene_);
    FillRows();
    {
        const QSignalBlocker quiet(probabilityMethodGroup);  // showing the method is no change of it
        probabilityMethodGroup->SetItemIndex(scene_.Settings.ProbabilityMethod);
    }
    // Selecting last makes the panel and the grid's current cell match the fresh table.
    SelectSlot(kFirstEntitySlot);
}

// ProbabilityGrid builds the strings of every row from the scene.
void ProbabilityDialog::FillRows() { probabilityGrid->SetCells(ProbabilityGrid(scene_)); }

// The only place slot_ is changed, and each change is followed at once by a redraw of the panel.
void ProbabilityDialog::SelectSlot(int s)
{
    slot_ = s;
    ShowSlot();
}

void ProbabilityDialog::ShowSlot()
{
    // ProbabilitySlot gives the slot's number, both probabilities, its slider position and its
    // colour. Everything the panel shows comes from it, so after any edit this method brings the
    // panel back in line with the scene.
    const TProbabilitySlot panel = ProbabilitySlot(scene_, slot_);
    entityNumberEdit->setText(Q(panel.Number));
    computedProbabilityEdit->setText(Q(panel.Computed));
    enteredProbabilityEdit->setText(Q(panel.User));
    {
        // only the person's own move of the slider writes the entered probability
        const QSignalBlocker quiet(userProbabilitySlider);
        // Without the blocker, this setValue would call UserProbabilitySliderChange, which calls
        // ShowSlot again.
        userProbabilitySlider->setValue(panel.SliderPosition);
    }
    {
        const QSignalBlocker quiet(UserProbabilityEdit);
        // Shown trimmed, and blocked and unmarked, so that filling the box is not taken as typing
        // when it later loses focus.
        UserProbabilityEdit->setText(Q(panel.User).trimmed());
        UserProbabilityEdit->setModified(false);
    }
    colourSample->setPixmap(Circle(panel.Color));
    // Keeps the raw colour value on the label as a property beside the drawn circle.
    colourSample->setProperty("colour", panel.Color);
    // The grid row taken here is the slot number itself; column 1 gets the current-cell mark.
    probabilityGrid->setCurrentCell(slot_, 1);
}

// Stores the chosen method in the scene and recomputes the table, inside GuardedCall with the
// prompts. Only the grid is refilled: the panel keeps its earlier values until the next ShowSlot.
void ProbabilityDialog::ProbabilityMethodGroupClick(int method)
{
    GuardedCall(prompts_, [&] {
        scene_.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
        RecomputeProbabilityTable(scene_);
        FillRows();
    });
}

// Each slider move writes the slot's entered probability through SetUserProbabilityFromSlider. The
// panel is then redrawn, which also puts the slider at the position that the stored value maps to.
void ProbabilityDialog::UserProbabilitySliderChange(int position)
{
    SetUserProbabilityFromSlider(scene_, slot_, position);
    ShowSlot();
}

// Recomputes and redraws both the grid and the panel, again under GuardedCall.
void ProbabilityDialog::RecomputeButtonClick()
{
    GuardedCall(prompts_, [&] {
        RecomputeProbabilityTable(scene_);
        FillRows();
        ShowSlot();
    });
}

// colour refers into the scene's entity, so a chosen colour is written there directly. A cancelled
// chooser leaves it unchanged, and the panel is redrawn either way.
void ProbabilityDialog::ColourButtonClick()
{
    std::uint32_t& colour = scene_.Entities[slot_].Color;
    if (const auto chosen = prompts_.ChooseColour(colour)) colour = *chosen;
    ShowSlot();
}

// Runs on editingFinished, and from eventFilter when Enter is pressed.
void ProbabilityDialog::UserProbabilityTyped()
{
    // leaving the box untouched is no entry
    if (!UserProbabilityEdit->isModified()) return;
    // Cleared before parsing, so that editingFinished on a later focus-out does not enter the same
    // text again.
    UserProbabilityEdit->setModified(false);
    std::string message;
    // For text it rejects, ParseUserProbability returns no value and fills message, which is then
    // shown as an error.
    const auto value = ParseUserProbability(UserProbabilityEdit->text().toStdString(), message);
    if (!value) {
        prompts_.Error(message);
        ShowSlot();  // the box shows again what is stored
        return;
    }
    // An accepted value goes straight into the entity; ShowSlot then rewrites the panel boxes and
    // the slider from it.
    scene_.Entities[slot_].UserProbability = *value;
    ShowSlot();
}

bool ProbabilityDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the box takes the value instead of pressing the default button.
    if (watched == UserProbabilityEdit && event->type() == QEvent::KeyPress) {
        // Enter marks the box as modified so that even unchanged text is parsed again, then
        // selects the text for the next entry. Returning true keeps the key from the box and from
        // the dialog, so neither editingFinished nor the default colour button runs.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            UserProbabilityEdit->setModified(true);
            UserProbabilityTyped();
            UserProbabilityEdit->selectAll();
            return true;
        }
    }
    // All other events go the usual way.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tramelo
