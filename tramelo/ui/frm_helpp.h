#pragma once
// The help window: one text at a time in a read-only memo, shown modally.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tramelo {

class TFrmHelpp : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHelpp(QWidget* parent = nullptr);

    // Shows the help page with that title, modally.
    void ShowPage(const QString& title);
    // A report in a fixed-pitch font without word wrap (the information
    // listing); the memo gets its usual font back once the window closes.
    void ShowFixedPitch(const QString& text);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtnOK;
};

}  // namespace tramelo
