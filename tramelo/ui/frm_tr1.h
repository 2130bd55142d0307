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

class TMainForm;
class TPictureView;
class TRadioGroup;

class TFrmTr1 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTr1(TMainForm& main);

    // Every control as the transformation code reads it.
    TOutputTransformControls Controls() const;
    // Track bars and scroll bars to their start positions, boxes and formulas refreshed.
    void FillThisDialog();
    // "&Přepočet obrázku": the test picture with the current settings.
    void BitBtn3Click();
    const RasterCanvas& TestPicture() const { return testPicture_; }

    QTabWidget* PageControl1;
    TRadioGroup* TypTransformaci;
    TRadioGroup* PovolitTransformace;
    TRadioGroup* SmerTransformace;
    QSlider* TrackBar[4];       // TrackBar1..TrackBar4
    QLineEdit* Edit[12];        // Edit1..Edit12
    QScrollBar* ScrollBar[8];   // ScrollBar1..ScrollBar8
    TRadioGroup* RadioGroup[6];  // RadioGroup9..RadioGroup14
    QLabel* Label1;
    QLabel* Label2;
    TRadioGroup* RoztecX;
    TRadioGroup* RoztecY;
    TRadioGroup* Barva[4];      // Barva1..Barva4
    TPictureView* Image2;

private:
    QWidget* BuildFirstTab();
    QWidget* BuildUniversalTab();
    QWidget* BuildTestTab();
    QPushButton* HelpButton(QWidget* parent, const char* name, const char* page);
    void RefreshTexts();

    TMainForm& main_;
    RasterCanvas testPicture_;
};

}  // namespace tramelo
