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

    StringGrid* probabilityGrid;
    RadioGroup* probabilityMethodGroup;
    QLineEdit* entityNumberEdit;
    QLineEdit* computedProbabilityEdit;
    QLineEdit* enteredProbabilityEdit;
    QSlider* userProbabilitySlider;
    // The entered probability typed beside the slider (0 to 1, comma or point).
    QLineEdit* UserProbabilityEdit;
    QLabel* colourSample;
    QPushButton* previousEntityButton;
    QPushButton* nextEntityButton;
    QPushButton* colourButton;
    QPushButton* recomputeButton;
    QPushButton* okButton;
    QPushButton* closeButton;
    QPushButton* helpButton;

signals:
    void HelpRequested(const QString& title);

private:
    void FillRows();
    void ShowSlot();
    void SelectSlot(int s);
    void ProbabilityMethodGroupClick(int method);
    void UserProbabilitySliderChange(int position);
    void RecomputeButtonClick();
    void ColourButtonClick();
    void UserProbabilityTyped();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TScene& scene_;
    TPrompts& prompts_;
    int slot_ = 2;
};

}  // namespace tramelo
