/*
 * Shows help pages and reports in a modal, always-on-top dialog with a read-only grey text view
 * and a default OK button. ShowPage turns a page or a title into text and an alignment and passes
 * them to Show. Show and ShowFixedPitch both make the window transient for whichever window asked
 * and then block in exec. ShowFixedPitch changes the font, the wrapping and the size only for its
 * own exec and restores them afterwards.
 */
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

    textView = new QTextEdit(this);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setReadOnly(true);
    // Plain text only, so markup characters in a page are shown as they are.
    textView->setAcceptRichText(false);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textView->viewport()->setCursor(Qt::ForbiddenCursor);
    textView->setToolTip(QStringLiteral("Toto je text nápovědy"));
    textView->setStyleSheet(QStringLiteral("QTextEdit { background: #C0C0C0; color: black; }"));
    textView->setMinimumSize(345, 289);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Uzavření tohoto okna"));
    okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // As the default button, OK answers Enter.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 16, 8, 8);
    layout->addWidget(textView, 1);
    layout->addWidget(okButton);
}

void HelpWindow::ShowPage(THelpPage page)
{
    // Alignment comes from the page's Centred flag; every page without it is left-aligned.
    const THelpPageInfo& info = HelpPageInfo(page);
    Show(QString::fromStdString(HelpPageText(page)), info.Centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

void HelpWindow::ShowPage(const QString& title)
{
    // A title known to the page table is shown as that page, with its own text and alignment. Any
    // other title is shown by itself between line breaks, left-aligned.
    if (const auto page = HelpPageByTitle(title.toStdString())) return ShowPage(*page);
    Show(QStringLiteral("\n") + title + QStringLiteral("\n"), Qt::AlignLeft);
}

void HelpWindow::Show(const QString& text, Qt::Alignment alignment)
{
    // Reset on every call because ShowFixedPitch switches wrapping off while it runs.
    textView->setLineWrapMode(QTextEdit::WidgetWidth);
    textView->setPlainText(text);
    // the alignment of every paragraph, so the author page's centring never sticks
    QTextCursor all(textView->document());
    // Merging changes only the alignment of the selected blocks and leaves their other block
    // properties as they are.
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    all.mergeBlockFormat(format);
    // The cursor goes to the start, so the view opens at the top of the text.
    textView->moveCursor(QTextCursor::Start);
    StackAboveCaller();
    exec();
}

void HelpWindow::StackAboveCaller()
{
    // a modal dialog that asks for help must not cover it: the help window
    // becomes transient for that dialog, else for its own parent
    QWidget* caller = QApplication::activeModalWidget();
    // The help window itself being the active modal widget does not count as a caller. In that
    // case, or when nothing modal is open, the parent is used, and with no parent the transient
    // parent is cleared.
    if (caller == this || caller == nullptr) caller = parentWidget();
    // winId forces a native window to exist, so windowHandle is not null even before the dialog
    // has first been shown.
    winId();
    // window() lifts the caller to its top-level widget, whose handle is what the window system
    // stacks.
    windowHandle()->setTransientParent(caller ? caller->window()->windowHandle() : nullptr);
}

void HelpWindow::ShowFixedPitch(const QString& text)
{
    // Captured before the swap and restored once exec returns, so later pages get the usual font
    // back.
    const QFont usual = textView->font();
    textView->setFont(FixedPitchFont());
    textView->setLineWrapMode(QTextEdit::NoWrap);
    textView->setPlainText(text);
    const QSize usualSize = size();
    // wide enough for the longest line of the report
    resize(qMax(usualSize.width(), 560), qMax(usualSize.height(), 620));
    StackAboveCaller();
    exec();
    // The size is restored after the dialog closes, so the next call starts from the usual size.
    resize(usualSize);
    textView->setFont(usual);
    textView->setLineWrapMode(QTextEdit::WidgetWidth);
}

}  // namespace tramelo
