#pragma once
// "Parametry entity": the six coefficients of one entity to read and type,
// and an exact move, rotation, scaling or skew about a typed point.  Every
// change goes into the scene at once; the window only copies texts.
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tramelo {

struct TScene;
class TPrompts;

class EntityParametersDialog : public QDialog {
    Q_OBJECT
public:
    EntityParametersDialog(TScene& scene, TPrompts& prompts, QWidget* parent);

    // Shows entity `slot` (2..N) modally.
    void Execute(int slot);
    // Fills the boxes from the scene for entity `slot`.
    void ShowSlot(int slot);
    int Slot() const;

    // After each change of the scene (redraw, history).
    std::function<void()> Applied;

    QSpinBox* EntityBox;
    QLineEdit* Coefficients[6];
    QPushButton* SetButton;
    QComboBox* OperationBox;
    QLabel* FirstLabel;
    QLineEdit* FirstEdit;
    QLabel* SecondLabel;
    QLineEdit* SecondEdit;
    QLineEdit* PointXEdit;
    QLineEdit* PointYEdit;
    QPushButton* ApplyButton;
    QPushButton* CloseButton;

private:
    void OperationChanged(int index);
    void SetClick();
    void ApplyClick();

    TScene& scene_;
    TPrompts& prompts_;
};

}  // namespace tramelo
