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

    QLabel* emblemLabel;
    QLabel* productNameLabel;
    QLabel* versionLabel;
    QLabel* commentsLabel;
    QPushButton* acceptButton;
};

}  // namespace orbelin
