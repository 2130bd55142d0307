#pragma once
// The about box: program name and version, OK, and help that opens the author page.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tramelo {

class MainWindow;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(MainWindow& main);

    QLabel* nameLabel;
    QLabel* versionLabel;
    QPushButton* okButton;
    QPushButton* helpButton;
};

}  // namespace tramelo
