#pragma once
// The export dialog: format and options.
#include <QDialog>

namespace tramelo {

class TFrmExportt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmExportt(QWidget* parent = nullptr);
};

}  // namespace tramelo
