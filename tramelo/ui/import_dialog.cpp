#include "ui/import_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/help_pages.h"
#include "ui/radio_group.h"

namespace tramelo {

ImportDialog::ImportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Import dat"));

    Label1 = new QLabel(QStringLiteral("Vyberte si jméno fraktálu"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Výběr fraktálu ze vstupního souboru"));
    Label1->setBuddy(ListBox1);

    QStringList shapes;
    for (const TImportShape& shape : ImportShapes()) shapes << QString::fromUtf8(shape.Caption);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Základní objekt"), shapes, 1, 0, this);
    RadioGroup1->setToolTip(QStringLiteral("Výběr tvaru základního objektu"));
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Nastavit uživatelskou pravděpodobnost)"),
                                  {QStringLiteral("&Ano"), QStringLiteral("&Ne   (vynulovat)")}, 1, 0, this);
    RadioGroup2->setToolTip(QStringLiteral("Výběr, zda se má ze souboru načíst i uživatelská pravděpodobnost"));

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Výběr fraktálu a jeho načtení"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Zrušení tohoto dialogu"));
    BitBtn3 = new QPushButton(QStringLiteral("&Pomoc"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Další informace o tomto dialogu"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::Import).Title)); });
    // without a chosen entry there is nothing to load
    connect(ListBox1, &QListWidget::itemSelectionChanged, this,
            [this] { BitBtn1->setEnabled(!ListBox1->selectedItems().isEmpty()); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(ListBox1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addWidget(RadioGroup2);
    right->addStretch(1);
    auto* upper = new QHBoxLayout;
    upper->addLayout(left, 1);
    upper->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper, 1);
    layout->addLayout(buttons);
    BitBtn1->setEnabled(false);
}

void ImportDialog::SetNames(const std::vector<std::string>& names)
{
    ListBox1->clear();
    for (const std::string& name : names) ListBox1->addItem(QString::fromStdString(name));
    BitBtn1->setEnabled(false);
}

TImportOptions ImportDialog::Options() const
{
    TImportOptions o;
    const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
    if (!chosen.isEmpty()) o.Name = chosen.front()->text().toStdString();
    o.Shape = RadioGroup1->ItemIndex();
    o.UserProbabilities = RadioGroup2->ItemIndex() == 0;
    return o;
}

std::optional<TImportOptions> ImportDialog::Choose(const std::vector<std::string>& names)
{
    SetNames(names);
    ListBox1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Options();
}

}  // namespace tramelo
