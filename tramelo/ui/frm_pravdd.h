#pragma once
// The probability table and method choice.
#include <QDialog>

namespace tramelo {

class TFrmPravdd : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPravdd(QWidget* parent = nullptr);
};

}  // namespace tramelo
