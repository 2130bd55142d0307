#pragma once
// The entry name of a FractInt export.
#include <QDialog>

namespace tramelo {

class TFrmFractInt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFractInt(QWidget* parent = nullptr);
};

}  // namespace tramelo
