/*
 * Builds the export window, with a radio group of formats, two sliders and six check boxes. Each
 * slider position from 1 to 100 is turned into an iteration count, and that count is shown in a
 * read-only box beside the slider. Options reads all the controls into one TExportOptions.
 * Toggling a check box runs a rule of TExportOptions on a snapshot of the controls: CheckBox1Click
 * for the first two boxes, CheckBox3Click for the other four. The result is written back into the
 * boxes. Execute refills the count boxes, runs the dialog modally and hands back the options
 * whatever the outcome; its return value tells whether OK was pressed.
 */
#include "ui/export_dialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "model/help_pages.h"
#include "ui/radio_group.h"

namespace tramelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The starting position of both sliders, the middle of their 1..100 range.
constexpr int kDefaultPosition = 50;

QSlider* TrackBar(const char* name, QWidget* parent)
{
    auto* t = new QSlider(Qt::Horizontal, parent);
    t->setObjectName(QString::fromLatin1(name));
    // Positions are only steps from 1 to 100; StartIterationsAt and IterationsAt turn them into
    // counts.
    t->setRange(1, 100);
    t->setValue(kDefaultPosition);
    t->setTickPosition(QSlider::TicksBelow);
    t->setTickInterval(10);
    return t;
}

QLineEdit* CountBox(const char* name, int characters, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    e->setFont(fixed);
    // Wide enough for `characters` zeros in the fixed font plus 16 pixels of frame and margin, so
    // 5 digits fit the start count and 6 the iteration count.
    e->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(characters, QLatin1Char('0'))) + 16);
    return e;
}

QGroupBox* Group(const char* caption, QWidget* inside, QWidget* beside, QWidget* parent)
{
    auto* g = new QGroupBox(QString::fromUtf8(caption), parent);
    auto* l = new QHBoxLayout(g);
    l->addWidget(inside, 1);
    // beside may be null, which leaves the slider alone in the group.
    if (beside) l->addWidget(beside);
    return g;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("Export dat"));

    QStringList formats;
    // Item i is the TExportFormat with value i, which lets Options cast the radio group's index
    // straight back to the enum.
    for (int i = 0; i < kExportFormatCount; ++i)
        formats << QString::fromUtf8(FormatInfo(static_cast<TExportFormat>(i)).Caption);
    TypSouboru =
        new RadioGroup(QStringLiteral("TypSouboru"), QStringLiteral("Typ souboru pro export"), formats, 1, 0, this);

    StartovnichIteraci = TrackBar("StartovnichIteraci", this);
    EditStartovnichIteraci = CountBox("EditStartovnichIteraci", 5, this);
    VsechIteraci = TrackBar("VsechIteraci", this);
    EditIteraci = CountBox("EditIteraci", 6, this);
    // Each slider move rewrites its count box at once.
    connect(StartovnichIteraci, &QSlider::valueChanged, this,
            [this](int p) { EditStartovnichIteraci->setText(Q(StartIterationsText(StartIterationsAt(p)))); });
    connect(VsechIteraci, &QSlider::valueChanged, this,
            [this](int p) { EditIteraci->setText(Q(IterationsText(IterationsAt(p)))); });

    const char* captions[6] = {"Souřadnice základního objektu", "Hodnoty transformací", "Transformační matici A",
                               "Translační matici B",           "Barvu transformací",   "Pravděpodobnost transformací"};
    for (int i = 0; i < 6; ++i) {
        optionChecks[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        optionChecks[i]->setObjectName(QStringLiteral("optionCheck%1").arg(i));
        // Every box starts checked; the rules run only on a later toggle.
        optionChecks[i]->setChecked(true);
        connect(optionChecks[i], &QCheckBox::toggled, this,
                i < 2 ? &ExportDialog::CheckBox1Click : &ExportDialog::CheckBox3Click);
    }

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    helpButton = new QPushButton(QStringLiteral("&Pomoc"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::Export).Title)); });

    auto* output = new QGroupBox(QStringLiteral("Možnosti výstupu"), this);
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->addWidget(optionChecks[0]);
    outputLayout->addWidget(optionChecks[1]);
    auto* maps = new QGroupBox(QStringLiteral("U transformací zapisovat"), output);
    auto* mapsLayout = new QVBoxLayout(maps);
    // Boxes 2 to 5 sit in the nested group of what is written for each transformation.
    for (int i = 2; i < 6; ++i) mapsLayout->addWidget(optionChecks[i]);
    outputLayout->addWidget(maps);

    auto* right = new QVBoxLayout;
    right->addWidget(Group("Počet startovních iterací", StartovnichIteraci, EditStartovnichIteraci, this));
    right->addWidget(Group("Počet iterací", VsechIteraci, EditIteraci, this));
    right->addWidget(output);
    right->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(TypSouboru);
    upper->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {okButton, cancelButton, helpButton}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The sliders got their values before the connections were made, so the count boxes are filled
    // here once.
    FillThisDialog();
}

void ExportDialog::FillThisDialog()
{
    EditStartovnichIteraci->setText(Q(StartIterationsText(StartIterationsAt(StartovnichIteraci->value()))));
    EditIteraci->setText(Q(IterationsText(IterationsAt(VsechIteraci->value()))));
}

TExportOptions ExportDialog::Options() const
{
    TExportOptions o;
    o.Format = static_cast<TExportFormat>(TypSouboru->ItemIndex());
    o.StartIterations = StartIterationsAt(StartovnichIteraci->value());
    o.Iterations = IterationsAt(VsechIteraci->value());
    // The pointers follow the box order, so box i sets the option field of caption i.
    bool* checks[6] = {&o.Vertices, &o.Maps, &o.Matrix, &o.Translation, &o.Colour, &o.Probability};
    for (int i = 0; i < 6; ++i) *checks[i] = optionChecks[i]->isChecked();
    return o;
}

bool ExportDialog::Execute(TExportOptions& options)
{
    FillThisDialog();
    const bool ok = exec() == QDialog::Accepted;
    // The options are handed back on Cancel too, so the caller sees the controls as they were left
    // and must go by the return value.
    options = Options();
    return ok;
}

void ExportDialog::CheckBox1Click()
{
    // Takes the controls as they are right after the toggle, lets the rule adjust the snapshot,
    // and writes the result back.
    TExportOptions o = Options();
    o.CheckBox1Click();
    SetChecks(o);
}

void ExportDialog::CheckBox3Click()
{
    TExportOptions o = Options();
    o.CheckBox3Click();
    SetChecks(o);
}

void ExportDialog::SetChecks(const TExportOptions& o)
{
    const bool checks[6] = {o.Vertices, o.Maps, o.Matrix, o.Translation, o.Colour, o.Probability};
    // Only the boxes that differ are set; each such change emits toggled and so runs a rule
    // handler again, nested inside this one, on the updated state.
    for (int i = 0; i < 6; ++i)
        if (optionChecks[i]->isChecked() != checks[i]) optionChecks[i]->setChecked(checks[i]);
}

}  // namespace tramelo
