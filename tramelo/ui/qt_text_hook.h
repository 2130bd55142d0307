#pragma once
// Text on our raster pictures, rendered with the window system's default font.
#include <QFont>

#include "model/raster_canvas.h"

namespace tramelo {

class QtTextHook : public TextHook {
public:
    QtTextHook();
    void DrawText(RasterCanvas& canvas, int x, int y, std::string_view text) override;

private:
    QFont font_;
};

}  // namespace tramelo
