#pragma once
// The calculation options: iterations, start iterations, shift and zoom of the
// output picture (sliders that write the scene), colour, checks, precision
// and the view palette's shift step (radio groups read by their users).
#include <QDialog>

#include "model/calculation_options.h"

class QLineEdit;
class QPushButton;
class QSlider;

namespace tramelo {

class MainWindow;
class RadioGroup;

class IfsOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit IfsOptionsDialog(MainWindow& main);

    // Copies the scene into the sliders and boxes; changes nothing in the scene.
    void Fill();

    // one row per TOptionSlider, in its order
    QSlider* optionSliders[5];
    QLineEdit* optionEdits[5];
    QPushButton* resetButtons[5];
    RadioGroup* BarvyIFS;
    RadioGroup* Kontroly;
    RadioGroup* Aritmetika;
    RadioGroup* Krok;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

private:
    void SliderMoved(TOptionSlider slider, int position);

    MainWindow& main_;
};

}  // namespace tramelo
