#include "ui/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/help_window.h"
#include "ui/main_window.h"

namespace tramelo {

AboutDialog::AboutDialog(MainWindow& main) : QDialog(&main)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("O programu"));

    LabelName = new QLabel(QStringLiteral("Tramelo"), this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    QFont big = LabelName->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    LabelName->setFont(big);
    auto* subject = new QLabel(QStringLiteral("Editor fraktálů systémů iterovaných funkcí (IFS)"), this);
    LabelVersion = new QLabel(QStringLiteral("verze 2.0"), this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    for (QLabel* l : {LabelName, subject, LabelVersion}) l->setAlignment(Qt::AlignCenter);

    BitBtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setToolTip(QStringLiteral("Uzavření tohoto okna"));
    BitBtnOK->setDefault(true);
    BitBtnHelp = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Pomoc"), this);
    BitBtnHelp->setObjectName(QStringLiteral("BitBtnHelp"));
    BitBtnHelp->setToolTip(QStringLiteral("Informace o programu a jeho vzniku"));
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnHelp, &QPushButton::clicked, this, [&main] { main.helpWindow->ShowPage(THelpPage::Author); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(LabelName);
    layout->addWidget(subject);
    layout->addWidget(LabelVersion);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

}  // namespace tramelo
