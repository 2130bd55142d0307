/*
 * Builds the fixed-size about box as a child of the main window. A large bold name, a subject line
 * and a version line sit centred above the OK and help buttons. OK accepts the dialog, and help
 * asks the main window's help window to show the author page.
 */
#include "ui/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/help_window.h"
#include "ui/main_window.h"

namespace tramelo {

// Parented to main, so the box is deleted with the main window; main is also kept for the help
// button's handler.
AboutDialog::AboutDialog(MainWindow& main) : QDialog(&main)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("O programu"));

    nameLabel = new QLabel(QStringLiteral("Tramelo"), this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    QFont big = nameLabel->font();
    // Doubles the label's inherited point size, so it scales with the platform font instead of
    // using a fixed size.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    nameLabel->setFont(big);
    auto* subject = new QLabel(QStringLiteral("Editor fraktálů systémů iterovaných funkcí (IFS)"), this);
    versionLabel = new QLabel(QStringLiteral("verze 2.0"), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    for (QLabel* l : {nameLabel, subject, versionLabel}) l->setAlignment(Qt::AlignCenter);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Uzavření tohoto okna"));
    okButton->setDefault(true);
    helpButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Pomoc"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(QStringLiteral("Informace o programu a jeho vzniku"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Captures main by reference; the box is main's child and cannot outlive it, so the reference
    // stays valid while the button exists.
    connect(helpButton, &QPushButton::clicked, this, [&main] { main.helpWindow->ShowPage(THelpPage::Author); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(nameLabel);
    layout->addWidget(subject);
    layout->addWidget(versionLabel);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // Must come after all widgets are in the layout, since sizeHint is computed from them; fixing
    // the size earlier would lock in a smaller box.
    setFixedSize(sizeHint());
}

}  // namespace tramelo
