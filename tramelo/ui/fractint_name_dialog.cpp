/*
 * Lets the user pick or type the name of a FractInt entry, from a list of names above a line edit,
 * with OK, Cancel and Help buttons. Selecting a list item copies its text into the edit. Each
 * change of the edit checks the name with FractIntLineName and enables OK only when the name reads
 * back as a non-empty name. ChooseName fills the list, focuses the edit and returns its text on
 * OK, or nullopt otherwise; the edit is never cleared between calls.
 */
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

    promptLabel = new QLabel(QStringLiteral("Vyberte název pro exportovaný fraktál"), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    nameList = new QListWidget(this);
    nameList->setObjectName(QStringLiteral("nameList"));
    nameList->setToolTip(QStringLiteral("Názvy fraktálů, ze kterých lze vybrat jméno"));
    // The edit is filled before the textChanged connection below exists, so OK starts enabled
    // until the text first changes.
    nameEdit = new QLineEdit(QStringLiteral("Edit1"), this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setToolTip(QStringLiteral("Název fraktálu, který se použije"));
    promptLabel->setBuddy(nameEdit);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Provedení operace"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("Zrušení operace"));
    helpButton = new QPushButton(QStringLiteral("&Pomoc"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(QStringLiteral("Informace o tomto dialogu"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::FractIntExport).Title)); });

    // a click (or a move of the selection by the keys) takes the listed name
    connect(nameList, &QListWidget::itemSelectionChanged, this, [this] {
        // itemSelectionChanged also fires when the selection is lost, as when the list is cleared;
        // the isSelected test leaves the edit alone then.
        if (const QListWidgetItem* item = nameList->currentItem(); item && item->isSelected())
            nameEdit->setText(item->text());
    });
    connect(nameEdit, &QLineEdit::textChanged, this, &FractIntNameDialog::NameEditChange);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {okButton, cancelButton, helpButton}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(nameList, 1);
    layout->addWidget(nameEdit);
    layout->addLayout(buttons);
}

void FractIntNameDialog::SetNames(const std::vector<std::string>& names)
{
    // Clearing drops the old items and their selection before the new names are listed.
    nameList->clear();
    for (const std::string& name : names) nameList->addItem(QString::fromStdString(name));
}

std::optional<std::string> FractIntNameDialog::ChooseName(const std::vector<std::string>& names)
{
    SetNames(names);
    nameEdit->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The text is converted to UTF-8.
    return nameEdit->text().toStdString();
}

void FractIntNameDialog::NameEditChange()
{
    // A name that reads back as no name (empty, or starting with a digit, a
    // sign or a brace) would leave an entry no one can find or replace again.
    const auto readBack = FractIntLineName(nameEdit->text().toStdString() + " {");
    okButton->setEnabled(readBack && !readBack->empty());
}

}  // namespace tramelo
