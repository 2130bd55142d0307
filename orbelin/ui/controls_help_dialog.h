#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace orbelin {

// "Ovládání": how to work with the viewer, in a read-only text box.
class ControlsHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit ControlsHelpDialog(QWidget* parent = nullptr);
    static QString Text();

    QPlainTextEdit* helpTextEdit;
    QPushButton* closeButton;
};

}  // namespace orbelin
