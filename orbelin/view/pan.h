#pragma once
// Panning: the map is shifted by the pan step, the region follows, and only
// the uncovered rows or columns are computed again.
#include <optional>

#include "view/map_view.h"

namespace orbelin {

enum class PanDirection { Up, Down, Left, Right };  // "Nahoru", "Dolů", "Vlevo", "Vpravo"

// The map lines a pan computes again: rows or columns first..last.
struct PanLines {
    bool rows = false;
    int first = 0;
    int last = 0;
};

// Shifts the map and the region; nothing without a fractal.
std::optional<PanLines> ShiftForPan(MapView& view, PanDirection direction);
// ComputeRow or ComputeColumn for each line (yielding as they do).
void ComputePanLines(fractal& f, const PanLines& lines);
// Both; returns whether the pan happened (the caller then refreshes).
bool Pan(MapView& view, PanDirection direction);

}  // namespace orbelin
