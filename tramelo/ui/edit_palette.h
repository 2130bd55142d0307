#pragma once
// The editing palette: its buttons start the editing operations of the edit window.
#include "ui/tool_palette.h"

namespace tramelo {

class MainWindow;

class EditPalette : public ToolPalette {
    Q_OBJECT
public:
    explicit EditPalette(MainWindow& main);
};

}  // namespace tramelo
