#pragma once
// The output-transformation dialog: type, switch, direction and parameters,
// the universal transformation with its formula display, and a test picture.
// Its controls are the only store of these settings.
#include <QDialog>

#include "model/output_transform.h"
#include "model/raster_canvas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QToolButton;

namespace tramelo {

class MainWindow;
class PictureView;
class RadioGroup;

class OutputTransformationDialog : public QDialog {
    Q_OBJECT
public:
    explicit OutputTransformationDialog(MainWindow& main);

    // Every control as the transformation code reads it.
    TOutputTransformControls Controls() const;
    // Track bars and scroll bars to their start positions, boxes and formulas refreshed.
    void FillThisDialog();
    // "&Přepočet obrázku": the test picture with the current settings.
    void RedrawTestPictureClick();
    const RasterCanvas& TestPicture() const { return testPicture_; }

    QTabWidget* pageTabs;
    RadioGroup* TypTransformaci;
    RadioGroup* PovolitTransformace;
    RadioGroup* SmerTransformace;
    QSlider* parameterSliders[4];            // TOutputTransformControls::TrackBar1..4
    QLineEdit* valueEdits[12];               // the four of the first tab, then the eight of the universal tab
    QScrollBar* universalScrollBars[8];      // TOutputTransformControls::ScrollBar1..8
    RadioGroup* universalFunctionGroups[6];  // TOutputTransformControls::RadioGroup9..14
    QLabel* formulaXLabel;
    QLabel* formulaYLabel;
    RadioGroup* RoztecX;
    RadioGroup* RoztecY;
    RadioGroup* Barva[4];  // Barva1..Barva4
    PictureView* testPictureView;

private:
    QWidget* BuildFirstTab();
    QWidget* BuildUniversalTab();
    QWidget* BuildTestTab();
    QPushButton* HelpButton(QWidget* parent, const char* name, const char* page);
    void RefreshTexts();

    MainWindow& main_;
    RasterCanvas testPicture_;
};

}  // namespace tramelo
