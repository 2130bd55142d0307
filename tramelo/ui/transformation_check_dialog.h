#pragma once
// The check of the transformation set: the grid of maps on the left, counts,
// verdict, areas and extremes on the right, and the probability method.
#include <QDialog>

#include "model/transformation_check.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tramelo {

class MainWindow;
class RadioGroup;

class TransformationCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransformationCheckDialog(MainWindow& main);

    // The command: refuses a scene without entities, else fills and shows the
    // dialog modally; a floating fault ends it in the default error box.
    void Execute();
    // Fills every control from the scene (needs N > 1); faults propagate.
    void Fill();
    // Every opening fills first, whoever opens the dialog.
    int exec() override;
    // The method of the item, then the two probability columns again.
    void ProbabilityMethodGroupClick(int item);

    // The control of a box: reportText for the note, else its edit box.
    QWidget* Box(TCheckBoxIndex index) const;
    QString BoxText(TCheckBoxIndex index) const;

    QTableWidget* checkGrid;
    QLineEdit* resultEdits[20] = {};  // Edit1 .. Edit19 by their numbers
    QPlainTextEdit* reportText;
    RadioGroup* probabilityMethodGroup;
    QPushButton* okButton;
    QPushButton* helpButton;
    QPushButton* closeButton;

private:
    void ShowGrid();
    void ShowProbabilityColumns();
    void FitColumns();

    MainWindow& main_;
    TTextGrid grid_;
    bool filling_ = false;
};

}  // namespace tramelo
