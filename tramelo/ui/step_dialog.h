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

    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;  // -10
    QPushButton* Button2;  // +10
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

}  // namespace tramelo
