#pragma once
// The view palette: shift, centre and magnify the output picture.
#include "ui/tool_palette.h"

namespace tramelo {

class TMainForm;

class TZmenaPohleduForm : public TToolPalette {
    Q_OBJECT
public:
    explicit TZmenaPohleduForm(TMainForm& main);
};

}  // namespace tramelo
