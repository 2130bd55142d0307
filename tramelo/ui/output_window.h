#pragma once
// The output window: the attractor drawn by random iteration into a
// 2048 x 1536 picture, redrawn on demand or automatically.
#include <QWidget>

#include "model/raster_canvas.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tramelo {

class MainWindow;
class PictureView;
class RadioGroup;

class OutputWindow : public QWidget {
    Q_OBJECT
public:
    explicit OutputWindow(MainWindow& main);

    RasterCanvas& Canvas() { return canvas_; }

    // Draws now, whatever "Překreslovat" says.
    void ButtonRedrawClick();
    // Draws only when "Překreslovat" stands on "&ANO".
    void Redraw();
    // Button1 and Button2 show the iteration counts of the scene.
    void ShowIterationCounts();

    QToolButton* SpeedButton1;
    QToolButton* ButtonRedraw;
    QToolButton* ButtonHelp;
    RadioGroup* RadioGroup1;
    QPushButton* Button1;
    QPushButton* Button2;
    QScrollArea* ScrollBox;
    PictureView* Image1;

private:
    MainWindow& main_;
    RasterCanvas canvas_;
};

}  // namespace tramelo
