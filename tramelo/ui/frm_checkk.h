#pragma once
// The check of the transformation set.
#include <QDialog>

namespace tramelo {

class TFrmCheckk : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCheckk(QWidget* parent = nullptr);
};

}  // namespace tramelo
