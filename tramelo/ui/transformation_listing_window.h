#pragma once
// The transformation listing: counts, status and every map of the scene.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tramelo {

struct TScene;
class StringGrid;

class TransformationListingWindow : public QDialog {
    Q_OBJECT
public:
    TransformationListingWindow(TScene& scene, QWidget* parent);

    // Recomputes the probabilities and counts, then fills every box and cell.
    void Fill();

    QLabel* valueLabels[5];
    QLineEdit* valueEdits[5];
    StringGrid* listingGrid;
    QPushButton* ButtonOK;
    QPushButton* ButtonHelp;

signals:
    void HelpRequested(const QString& title);

private:
    TScene& scene_;
};

}  // namespace tramelo
