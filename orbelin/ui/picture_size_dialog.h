#pragma once
#include <QDialog>

#include "view/picture_grid.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace orbelin {

// "Velikost obrázku": width and height of a large 2D picture, 200 to 16384
// pixels each.
class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit PictureSizeDialog(PictureSize suggested, QWidget* parent = nullptr);
    PictureSize Chosen() const;

    QSpinBox* widthSpinBox;
    QSpinBox* heightSpinBox;
    QLabel* noteLabel;
    QPushButton* acceptButton;
    QPushButton* cancelButton;
};

}  // namespace orbelin
