#pragma once
#include "ui/cg_frame.h"

namespace orbelin {

// The relief view of the main window; all it does comes from TCGFrame.
class TFrame2 : public TCGFrame {
    Q_OBJECT
public:
    using TCGFrame::TCGFrame;
};

}  // namespace orbelin
