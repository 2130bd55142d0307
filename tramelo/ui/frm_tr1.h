#pragma once
// The output-transformation dialog: type, switch, direction and parameters,
// the universal transformation with its formula display, and a test picture.
#include <QDialog>

namespace tramelo {

class TMainForm;
class TRadioGroup;

class TFrmTr1 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTr1(TMainForm& main);

    TRadioGroup* TypTransformaci;
    TRadioGroup* PovolitTransformace;
    TRadioGroup* SmerTransformace;

private:
    TMainForm& main_;
};

}  // namespace tramelo
