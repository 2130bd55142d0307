#pragma once
// The FractInt import: entry, shape and probabilities.
#include <QDialog>

namespace tramelo {

class TFrmImportt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImportt(QWidget* parent = nullptr);
};

}  // namespace tramelo
