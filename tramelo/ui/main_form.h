#pragma once
#include <QMainWindow>

namespace tramelo {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace tramelo
