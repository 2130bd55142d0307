#pragma once
// The view palette: shift, centre and magnify the output picture.
#include "ui/tool_palette.h"

namespace tramelo {

class MainWindow;

class ViewPalette : public ToolPalette {
    Q_OBJECT
public:
    explicit ViewPalette(MainWindow& main);
};

}  // namespace tramelo
