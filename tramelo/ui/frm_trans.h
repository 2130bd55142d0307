#pragma once
// The transformation listing (filled by its own command).
#include <QDialog>

namespace tramelo {

class TFrmTrans : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrans(QWidget* parent = nullptr);
};

}  // namespace tramelo
