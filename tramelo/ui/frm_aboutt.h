#pragma once
// The about box.
#include <QDialog>

namespace tramelo {

class TFrmAboutt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAboutt(QWidget* parent = nullptr);
};

}  // namespace tramelo
