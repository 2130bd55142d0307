#pragma once
// The vertex listing: the main object's vertices with count, mean and extremes.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tramelo {

class MainWindow;

class BasePolygonDialog : public QDialog {
    Q_OBJECT
public:
    explicit BasePolygonDialog(MainWindow& main);

    // Fills the table and boxes from the scene (needs at least one vertex).
    void Fill();

    QTableWidget* listingGrid;
    QLineEdit* valueEdits[7];  // vertex count, centre X and Y, minima X and Y, maxima X and Y
    QPushButton* okButton;
    QPushButton* helpButton;

private:
    MainWindow& main_;
};

}  // namespace tramelo
