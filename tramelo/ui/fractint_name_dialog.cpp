#include "ui/fractint_name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/fractint_names.h"
#include "model/help_pages.h"

namespace tramelo {

FractIntNameDialog::FractIntNameDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FractIntNameDialog"));
    setWindowTitle(QStringLiteral("FrmFractInt"));
    resize(260, 320);

    Label1 = new QLabel(QStringLiteral("Vyberte název pro exportovaný fraktál"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Názvy fraktálů, ze kterých lze vybrat jméno"));
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Název fraktálu, který se použije"));
    Label1->setBuddy(Edit1);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Provedení operace"));
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Zrušení operace"));
    BitBtn2 = new QPushButton(QStringLiteral("&Pomoc"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Informace o tomto dialogu"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::FractIntExport).Title)); });

    // a click (or a move of the selection by the keys) takes the listed name
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected()) Edit1->setText(item->text());
    });
    connect(Edit1, &QLineEdit::textChanged, this, &FractIntNameDialog::Edit1Change);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
}

void FractIntNameDialog::SetNames(const std::vector<std::string>& names)
{
    ListBox1->clear();
    for (const std::string& name : names) ListBox1->addItem(QString::fromStdString(name));
}

std::optional<std::string> FractIntNameDialog::ChooseName(const std::vector<std::string>& names)
{
    SetNames(names);
    Edit1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Edit1->text().toStdString();
}

void FractIntNameDialog::Edit1Change()
{
    // A name that reads back as no name (empty, or starting with a digit, a
    // sign or a brace) would leave an entry no one can find or replace again.
    const auto readBack = FractIntLineName(Edit1->text().toStdString() + " {");
    BitBtn1->setEnabled(readBack && !readBack->empty());
}

}  // namespace tramelo
