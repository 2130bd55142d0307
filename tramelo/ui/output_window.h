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
    // iterationCountButton and startIterationCountButton show the iteration counts of the scene.
    void ShowIterationCounts();

    QToolButton* savePictureButton;
    QToolButton* ButtonRedraw;
    QToolButton* ButtonHelp;
    RadioGroup* redrawGroup;
    QPushButton* iterationCountButton;
    QPushButton* startIterationCountButton;
    QScrollArea* scrollArea;
    PictureView* pictureView;

private:
    MainWindow& main_;
    RasterCanvas canvas_;
};

}  // namespace tramelo
