#pragma once
// What the undo history calls a click in the edit window, and which entity
// a picture pixel falls on (for the double click that opens "Parametry entity").
#include <string>

#include "model/edit_session.h"

namespace tramelo {

// The step a left click completes in the state the session is in before
// the click: "Vytvoření základního objektu" while drawing, else the name of
// the operation in progress ("Rotace a kopie" for a copying twin).
std::string EditStepName(TEditState state, TEditOperation op, bool copyFirst);

// The slot whose outline has a vertex within 8 pixels of picture pixel (x, y),
// the highest slot winning as in the edit window's picking; -1 when none.
int EntityAtPicturePixel(const TScene& scene, int x, int y);

}  // namespace tramelo
