/*
 * Shows the six map coefficients of one scene entity in a modal window, lets the user type them
 * back, and applies an exact move, rotation, scaling or skew typed as text. Execute sets the
 * entity spin box with its signals blocked, fills the coefficient boxes through ShowSlot and runs
 * the dialog; after that, any change of the spin box refills the boxes. SetClick and ApplyClick
 * pass the box texts, the current slot and the prompts object to RunTypedCoefficients or
 * RunTypedOperation. Only when that call succeeds do they call Applied, if it is set, and read the
 * entity back from the scene. OperationChanged relabels and enables the operation fields to suit
 * the chosen operation.
 */
#include "ui/entity_parameters_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/entity_numeric_edit.h"
#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

namespace {

// Converts a std::string to a QString, reading it as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Enough digits that the text reads back as the very same float.
QString FloatText(float value) { return QString::number(static_cast<double>(value), 'g', 9); }

// Parallel to kOperationCaptions: combo box item i runs kOperations[i], so the two arrays must
// keep the same order and length.
const TNumericOperation kOperations[] = {TNumericOperation::Move, TNumericOperation::Rotate, TNumericOperation::Scale,
                                         TNumericOperation::SkewX, TNumericOperation::SkewY};
const char* const kOperationCaptions[] = {"Posun", "Rotace", "Změna měřítka", "Horizontální zkosení",
                                          "Vertikální zkosení"};

// A named line edit, wide enough to show a typed float.
QLineEdit* Box(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(110);
    return e;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter in a line edit does not also click this button; each box's
    // returnPressed connection handles Enter instead.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

EntityParametersDialog::EntityParametersDialog(TScene& scene, TPrompts& prompts, QWidget* parent)
    : QDialog(parent), scene_(scene), prompts_(prompts)
{
    setObjectName(QStringLiteral("EntityParametersDialog"));
    setWindowTitle(QString::fromUtf8(kEntityParametersCaption));

    EntityBox = new QSpinBox(this);
    EntityBox->setObjectName(QStringLiteral("EntityBox"));
    // Refills the boxes each time the user picks another entity; Execute blocks this while it sets
    // up the range.
    connect(EntityBox, &QSpinBox::valueChanged, this, &EntityParametersDialog::ShowSlot);

    auto* matrix = new QGroupBox(QStringLiteral("Koeficienty zobrazení"), this);
    auto* grid = new QGridLayout(matrix);
    const char* names[6] = {"EditA11", "EditA12", "EditA21", "EditA22", "EditTX", "EditTY"};
    for (int i = 0; i < 6; ++i) {
        Coefficients[i] = Box(names[i], matrix);
        // kCoefficientLabels must list six captions in the same order as names: A11, A12, A21,
        // A22, TX, TY.
        auto* label = new QLabel(QString::fromLatin1(kCoefficientLabels[i]) + QLatin1Char(':'), matrix);
        label->setBuddy(Coefficients[i]);
        // x' = A11 x + A12 y + TX in the first row, y' in the second
        const int row = i < 4 ? i / 2 : i - 4, column = i < 4 ? (i % 2) * 2 : 4;
        // Traced placement: A11 at row 0 column 0, A12 at row 0 column 2, A21 at row 1 column 0,
        // A22 at row 1 column 2, TX at row 0 column 4, TY at row 1 column 4, each label followed
        // by its box.
        grid->addWidget(label, row, column);
        grid->addWidget(Coefficients[i], row, column + 1);
    }
    SetButton = Button("SetButton", "&Nastavit koeficienty", matrix);
    // Spans columns 4 and 5 of the third row, under TX and TY.
    grid->addWidget(SetButton, 2, 4, 1, 2);
    connect(SetButton, &QPushButton::clicked, this, &EntityParametersDialog::SetClick);

    auto* operation = new QGroupBox(QStringLiteral("Přesná operace"), this);
    auto* form = new QFormLayout(operation);
    OperationBox = new QComboBox(operation);
    OperationBox->setObjectName(QStringLiteral("OperationBox"));
    for (const char* caption : kOperationCaptions) OperationBox->addItem(QString::fromUtf8(caption));
    FirstEdit = Box("FirstEdit", operation);
    SecondEdit = Box("SecondEdit", operation);
    PointXEdit = Box("PointXEdit", operation);
    PointYEdit = Box("PointYEdit", operation);
    FirstLabel = new QLabel(operation);
    SecondLabel = new QLabel(operation);
    FirstLabel->setBuddy(FirstEdit);
    SecondLabel->setBuddy(SecondEdit);
    form->addRow(QStringLiteral("&Operace:"), OperationBox);
    form->addRow(FirstLabel, FirstEdit);
    form->addRow(SecondLabel, SecondEdit);
    form->addRow(QStringLiteral("Bod &x:"), PointXEdit);
    form->addRow(QStringLiteral("Bod &y:"), PointYEdit);
    ApplyButton = Button("ApplyButton", "&Provést", operation);
    form->addRow(ApplyButton);
    connect(OperationBox, &QComboBox::currentIndexChanged, this, &EntityParametersDialog::OperationChanged);
    connect(ApplyButton, &QPushButton::clicked, this, &EntityParametersDialog::ApplyClick);
    // Enter in any operation field runs the operation, and Enter in any coefficient box sets the
    // coefficients.
    for (QLineEdit* e : {FirstEdit, SecondEdit, PointXEdit, PointYEdit})
        connect(e, &QLineEdit::returnPressed, this, &EntityParametersDialog::ApplyClick);
    for (QLineEdit* e : Coefficients) connect(e, &QLineEdit::returnPressed, this, &EntityParametersDialog::SetClick);
    FirstEdit->setText(QStringLiteral("0"));
    SecondEdit->setText(QStringLiteral("0"));
    PointXEdit->setText(QStringLiteral("0"));
    PointYEdit->setText(QStringLiteral("0"));
    OperationChanged(0);

    CloseButton = Button("CloseButton", "&Zavřít", this);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("&Entita:"), this));
    // Item 0 of top is the label just added; it is cast back so that its mnemonic focuses the spin
    // box.
    static_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(EntityBox);
    top->addWidget(EntityBox);
    top->addStretch(1);
    top->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(matrix);
    layout->addWidget(operation);
    // The window takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Precondition: slot lies in 2..EntityCount. The blocker keeps setRange, which may clamp the old
// value, and setValue from calling ShowSlot with a passing value; its scope ends before the one
// explicit ShowSlot.
void EntityParametersDialog::Execute(int slot)
{
    {
        const QSignalBlocker quiet(EntityBox);
        EntityBox->setRange(2, scene_.EntityCount);
        EntityBox->setValue(slot);
    }
    ShowSlot(slot);
    exec();
}

int EntityParametersDialog::Slot() const { return EntityBox->value(); }

void EntityParametersDialog::ShowSlot(int slot)
{
    // Indexes the scene's entities with no bounds check, so slot must be a valid entity index.
    const TEntity& e = scene_.Entities[slot];
    const float values[6] = {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY};
    for (int i = 0; i < 6; ++i) Coefficients[i]->setText(FloatText(values[i]));
}

void EntityParametersDialog::OperationChanged(int index)
{
    // Two captions; an empty second one marks a single-value operation, which blanks its label and
    // disables the second field.
    const auto labels = OperationValueLabels(kOperations[index]);
    FirstLabel->setText(Q(labels[0]) + QLatin1Char(':'));
    SecondLabel->setText(labels[1].empty() ? QString() : Q(labels[1]) + QLatin1Char(':'));
    SecondEdit->setEnabled(!labels[1].empty());
    // Only Move is not done about a point, so it alone disables the point fields.
    const bool aboutPoint = kOperations[index] != TNumericOperation::Move;
    PointXEdit->setEnabled(aboutPoint);
    PointYEdit->setEnabled(aboutPoint);
    // the neutral value of the operation, so a slip changes nothing
    const bool factor = kOperations[index] == TNumericOperation::Scale;
    FirstEdit->setText(factor ? QStringLiteral("1") : QStringLiteral("0"));
    SecondEdit->setText(factor ? QStringLiteral("1") : QStringLiteral("0"));
}

void EntityParametersDialog::SetClick()
{
    std::array<std::string, 6> texts;
    // The texts keep the box order A11, A12, A21, A22, TX, TY.
    for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = Coefficients[i]->text().toStdString();
    // refused text stays in the boxes to be put right
    if (!RunTypedCoefficients(scene_, Slot(), texts, prompts_)) return;
    // Reading the entity back shows the values as the scene now holds them, in the full FloatText
    // form.
    if (Applied) Applied();
    ShowSlot(Slot());
}

void EntityParametersDialog::ApplyClick()
{
    TTypedOperation typed;
    // The combo box always has one of its five items current, so the index stays within
    // kOperations.
    typed.Operation = kOperations[OperationBox->currentIndex()];
    typed.First = FirstEdit->text().toStdString();
    typed.Second = SecondEdit->text().toStdString();
    typed.PointX = PointXEdit->text().toStdString();
    typed.PointY = PointYEdit->text().toStdString();
    // On refusal the typed texts stay in the fields, and Applied is not called.
    if (!RunTypedOperation(scene_, Slot(), typed, prompts_)) return;
    if (Applied) Applied();
    ShowSlot(Slot());
}

}  // namespace tramelo
