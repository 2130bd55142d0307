#pragma once
// The probability dialog: the table of computed and entered probabilities,
// the method, and the panel of one entity with its slider and colour.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tramelo {

struct TScene;
class TPrompts;
class RadioGroup;
class StringGrid;

class ProbabilityDialog : public QDialog {
    Q_OBJECT
public:
    ProbabilityDialog(TScene& scene, TPrompts& prompts, QWidget* parent);

    // Recompute, fill the table, set the method, select the first entity.
    void Fill();
    int SelectedSlot() const { return slot_; }

    StringGrid* StringGrid1;
    RadioGroup* RadioGroup1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QSlider* TrackBar1;
    // The entered probability typed beside the slider (0 to 1, comma or point).
    QLineEdit* UserProbabilityEdit;
    QLabel* Shape1;
    QPushButton* BitBtn6;  // previous
    QPushButton* BitBtn7;  // next
    QPushButton* BitBtn5;  // colour
    QPushButton* BitBtn3;  // recompute
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn4;  // close
    QPushButton* BitBtn2;  // help

signals:
    void HelpRequested(const QString& title);

private:
    void FillRows();
    void ShowSlot();
    void SelectSlot(int s);
    void RadioGroup1Click(int method);
    void TrackBar1Change(int position);
    void BitBtn3Click();
    void BitBtn5Click();
    void UserProbabilityTyped();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TScene& scene_;
    TPrompts& prompts_;
    int slot_ = 2;
};

}  // namespace tramelo
