#include "ui/help_window.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/fixed_pitch_font.h"

namespace tramelo {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pomoc"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(367, 348);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->viewport()->setCursor(Qt::ForbiddenCursor);
    Memo1->setToolTip(QStringLiteral("Toto je text nápovědy"));
    Memo1->setStyleSheet(QStringLiteral("QTextEdit { background: #C0C0C0; color: black; }"));
    Memo1->setMinimumSize(345, 289);
    BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setToolTip(QStringLiteral("Uzavření tohoto okna"));
    BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtnOK->setDefault(true);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 16, 8, 8);
    layout->addWidget(Memo1, 1);
    layout->addWidget(BitBtnOK);
}

void HelpWindow::ShowPage(THelpPage page)
{
    const THelpPageInfo& info = HelpPageInfo(page);
    Show(QString::fromStdString(HelpPageText(page)), info.Centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

void HelpWindow::ShowPage(const QString& title)
{
    if (const auto page = HelpPageByTitle(title.toStdString())) return ShowPage(*page);
    Show(QStringLiteral("\n") + title + QStringLiteral("\n"), Qt::AlignLeft);
}

void HelpWindow::Show(const QString& text, Qt::Alignment alignment)
{
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setPlainText(text);
    // the alignment of every paragraph, so the author page's centring never sticks
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    all.mergeBlockFormat(format);
    Memo1->moveCursor(QTextCursor::Start);
    StackAboveCaller();
    exec();
}

void HelpWindow::StackAboveCaller()
{
    // a modal dialog that asks for help must not cover it: the help window
    // becomes transient for that dialog, else for its own parent
    QWidget* caller = QApplication::activeModalWidget();
    if (caller == this || caller == nullptr) caller = parentWidget();
    winId();
    windowHandle()->setTransientParent(caller ? caller->window()->windowHandle() : nullptr);
}

void HelpWindow::ShowFixedPitch(const QString& text)
{
    const QFont usual = Memo1->font();
    Memo1->setFont(FixedPitchFont());
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    Memo1->setPlainText(text);
    const QSize usualSize = size();
    // wide enough for the longest line of the report
    resize(qMax(usualSize.width(), 560), qMax(usualSize.height(), 620));
    StackAboveCaller();
    exec();
    resize(usualSize);
    Memo1->setFont(usual);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
}

}  // namespace tramelo
