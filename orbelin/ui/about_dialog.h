#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace orbelin {

// "O programu": picture, name, version and contact lines.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;
};

}  // namespace orbelin
