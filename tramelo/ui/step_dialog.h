#pragma once
// The grid-step dialog of the edit window.
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace tramelo {

class MainWindow;

class StepDialog : public QDialog {
    Q_OBJECT
public:
    explicit StepDialog(MainWindow& main);

    // Shows the dialog modally; the spin box keeps its value between showings.
    // However the dialog was closed, returns the step it then holds.
    int Run();

    QLabel* promptLabel;
    QLabel* promptTailLabel;
    QSpinBox* stepSpinBox;
    QPushButton* minusTenButton;
    QPushButton* plusTenButton;
    QPushButton* okButton;
    QPushButton* helpButton;
};

}  // namespace tramelo
