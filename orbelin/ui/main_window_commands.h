#pragma once
// The one table of the main window's commands: menus, keys, hints and tool
// buttons are all built from it, so a caption lives in one place.
#include <vector>

namespace orbelin {

enum class Command {
    NewFractal,  // Value: the kind
    Open,
    Save,
    SavePicture,
    Quit,
    Precision,   // Value: precision step
    Style,       // Value: colour style
    ZRatio,      // Value: Z ratio
    PanStep,     // Value: map points per pan
    ZoomFactor,  // Value: zoom factor
    Options,
    Controls,
    About,
    Up,
    Down,
    Left,
    Right,
    ZoomIn,
    ZoomOut,
    Reset,
    Julia,
    Mandelbrot,
    SaveLargePicture,
    ExportRelief,
    Back,
    Forward,
};

struct CommandEntry {
    const char* Menu;  // top menu caption, then the submenu (nullptr when none); buttons: nullptr
    const char* Submenu;
    const char* Caption;
    const char* Key;   // "Ctrl+O" or nullptr
    const char* Hint;  // hint of a button, nullptr for menu items
    Command Id;
    int Value;
};

const std::vector<CommandEntry>& MainWinCommands();

// The five groups whose items carry a check mark on the current value.
inline bool IsSettingGroup(Command id)
{
    return id == Command::Precision || id == Command::Style || id == Command::ZRatio || id == Command::PanStep ||
           id == Command::ZoomFactor;
}

}  // namespace orbelin
