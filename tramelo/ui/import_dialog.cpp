/*
 * Builds the import dialog, with a list of entry names on the left, radio groups for the main
 * object's shape and for keeping the file's entered probabilities on the right, and OK, Cancel and
 * Help below. Choose drives it: SetNames refills the list and disables OK, exec runs the dialog
 * modally, and on acceptance Options reads the controls into a TImportOptions. OK is enabled only
 * while the list has a selection, and a double-click on an entry accepts at once. Help shows
 * nothing itself; it emits HelpRequested with the import help page's title.
 */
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

    promptLabel = new QLabel(QStringLiteral("Vyberte si jméno fraktálu"), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    nameList = new QListWidget(this);
    nameList->setObjectName(QStringLiteral("nameList"));
    nameList->setToolTip(QStringLiteral("Výběr fraktálu ze vstupního souboru"));
    promptLabel->setBuddy(nameList);

    QStringList shapes;
    // The shape captions come from ImportShapes in table order, so the shape group's item index is
    // the index into that table, which Options stores as Shape.
    for (const TImportShape& shape : ImportShapes()) shapes << QString::fromUtf8(shape.Caption);
    shapeGroup = new RadioGroup(QStringLiteral("shapeGroup"), QStringLiteral("Základní objekt"), shapes, 1, 0, this);
    shapeGroup->setToolTip(QStringLiteral("Výběr tvaru základního objektu"));
    userProbabilityGroup =
        new RadioGroup(QStringLiteral("userProbabilityGroup"), QStringLiteral("Nastavit uživatelskou pravděpodobnost)"),
                       {QStringLiteral("&Ano"), QStringLiteral("&Ne   (vynulovat)")}, 1, 0, this);
    userProbabilityGroup->setToolTip(
        QStringLiteral("Výběr, zda se má ze souboru načíst i uživatelská pravděpodobnost"));

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Výběr fraktálu a jeho načtení"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("Zrušení tohoto dialogu"));
    helpButton = new QPushButton(QStringLiteral("&Pomoc"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(QStringLiteral("Další informace o tomto dialogu"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::Import).Title)); });
    // without a chosen entry there is nothing to load
    connect(nameList, &QListWidget::itemSelectionChanged, this,
            [this] { okButton->setEnabled(!nameList->selectedItems().isEmpty()); });
    connect(nameList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(promptLabel);
    left->addWidget(nameList, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(shapeGroup);
    right->addWidget(userProbabilityGroup);
    right->addStretch(1);
    auto* upper = new QHBoxLayout;
    upper->addLayout(left, 1);
    upper->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {okButton, cancelButton, helpButton}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper, 1);
    layout->addLayout(buttons);
    // The dialog starts with OK off because the list is still empty.
    okButton->setEnabled(false);
}

void ImportDialog::SetNames(const std::vector<std::string>& names)
{
    // Refilling drops any earlier choice, so OK goes off again until the user picks one of the new
    // names. With an empty names vector OK stays disabled and only Cancel or closing ends the
    // dialog.
    nameList->clear();
    for (const std::string& name : names) nameList->addItem(QString::fromStdString(name));
    okButton->setEnabled(false);
}

TImportOptions ImportDialog::Options() const
{
    TImportOptions o;
    const QList<QListWidgetItem*> chosen = nameList->selectedItems();
    // Only the first selected item counts; with no selection Name keeps its TImportOptions
    // default.
    if (!chosen.isEmpty()) o.Name = chosen.front()->text().toStdString();
    o.Shape = shapeGroup->ItemIndex();
    // Item 0 is the Yes button; the other choice resets the entered probabilities.
    o.UserProbabilities = userProbabilityGroup->ItemIndex() == 0;
    return o;
}

std::optional<TImportOptions> ImportDialog::Choose(const std::vector<std::string>& names)
{
    SetNames(names);
    // Focus on the list lets the keyboard pick an entry straight away.
    nameList->setFocus();
    // Cancel, Escape or closing the window gives nullopt, so the caller loads nothing.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Options();
}

}  // namespace tramelo
