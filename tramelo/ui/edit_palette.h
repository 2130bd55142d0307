#pragma once
// The editing palette: its buttons start the editing operations of the edit window.
#include "ui/tool_palette.h"

namespace tramelo {

class TMainForm;

class TEditacniMenuForm : public TToolPalette {
    Q_OBJECT
public:
    explicit TEditacniMenuForm(TMainForm& main);
};

}  // namespace tramelo
