/*
 * Builds a small modal help dialog: a read-only grey text memo above an OK button that accepts the
 * dialog. ShowPage and ShowFixedPitch each fill the memo and then block in exec until the window
 * closes. ShowFixedPitch changes the font, the wrap mode and the window size only for its own exec
 * and puts them back afterwards, so the two calls can follow each other in any order on the same
 * instance.
 */
#include "ui/frm_helpp.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tramelo {

TFrmHelpp::TFrmHelpp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmHelpp"));
    setWindowTitle(QStringLiteral("Pomoc"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(367, 348);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setToolTip(QStringLiteral("Toto je text nápovědy"));
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #C0C0C0; }"));
    BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setToolTip(QStringLiteral("Uzavření tohoto okna"));
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(BitBtnOK);
}

void TFrmHelpp::ShowPage(const QString& title)
{
    // Wrapping is set again on every page so that the page does not depend on how earlier calls
    // left the memo.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The title is framed by line breaks, so "Foo" is shown as "\nFoo\n": one empty line, then the
    // title on its own line.
    Memo1->setPlainText(QStringLiteral("\n") + title + QStringLiteral("\n"));
    exec();
}

void TFrmHelpp::ShowFixedPitch(const QString& text)
{
    // The font and size are captured before anything changes, so that they can be restored once
    // exec returns.
    const QFont usual = Memo1->font();
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(text);
    // Each dimension only grows: a 367 by 348 window becomes 560 by 620, while a window already
    // 700 wide keeps 700.
    const QSize usualSize = size();
    // wide enough for the longest line of the report
    resize(qMax(usualSize.width(), 560), qMax(usualSize.height(), 620));
    exec();
    // Runs only after the dialog has closed, so the next ShowPage starts again from the usual
    // size, font and wrapping.
    resize(usualSize);
    Memo1->setFont(usual);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

}  // namespace tramelo
