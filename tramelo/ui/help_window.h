#pragma once
// The help window: one page (or a report) at a time in a read-only memo,
// shown modally above whatever window asked for it.
#include <QDialog>

#include "model/help_pages.h"

class QTextEdit;
class QPushButton;

namespace tramelo {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page modally: left-aligned with word wrap, the author page centred.
    void ShowPage(THelpPage page);
    // The page with that title; an unknown title is shown on its own.
    void ShowPage(const QString& title);
    // A report in a fixed-pitch font without word wrap (the information
    // listing); the memo gets its usual font back once the window closes.
    void ShowFixedPitch(const QString& text);

    QTextEdit* textView;
    QPushButton* okButton;

private:
    void Show(const QString& text, Qt::Alignment alignment);
    void StackAboveCaller();
};

}  // namespace tramelo
