#pragma once
// The window-free half of the two palettes and the grid-step dialog: the count
// checks before an editing command, pan / centre / zoom of the output view with
// their limits, and the grid-step rules.  The palettes only forward clicks here.
#include <optional>
#include <string>

#include "model/scene.h"

namespace tramelo {

// Error text when the copy command cannot start (no main object), else nothing.
std::optional<std::string> CopyRefusal(const TScene& scene);
// Error text when an entity command (everything but copy and create) cannot
// start because only the main object's own slot exists.
std::optional<std::string> EntityRefusal(const TScene& scene);

// Pan step of the options dialog's radio group "Krok při posunu": items 0..7
// give 1, 2, 5, 10, 20, 50, 100, 200 pixels; no selection (or anything else) 1.
float PanStep(int selectedItem);

enum class TPanDirection { Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

// Shift of the output view by one step; each axis stops at ±1000 in the
// direction it moves, a diagonal takes the vertical step first.
void PanOutputView(TScene& scene, TPanDirection direction, float step);
void CentreOutputView(TScene& scene);
void ZoomOutputIn(TScene& scene);     // × 2, at most 100
void ZoomOutputOut(TScene& scene);    // × 0.5, at least 0.01
void ZoomOutputReset(TScene& scene);  // back to 1

// The grid-step spin box: range 3..50, "-10" / "+10" stop at the range ends.
constexpr int kGridStepMin = 3;
constexpr int kGridStepMax = 50;
constexpr int kGridStepDialogStart = 10;
int GridStepMinusTen(int value);
int GridStepPlusTen(int value);
// The value the dialog hands back from its box text: not an integer counts as
// 3, and a number outside the range is brought into it so the grid never loops
// on a step of zero or less.
int GridStepFromText(const std::string& text);

}  // namespace tramelo
