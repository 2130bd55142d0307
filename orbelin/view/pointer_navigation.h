#pragma once
// The mouse on the 2D picture: the wheel zooms by 2 around the pointer, a drag
// with the middle button pans by the distance dragged.
#include <optional>

#include "view/map_view.h"

namespace orbelin {

// Zooms by 2 (in) or by 1/2 (out) so that the map point under picture pixel
// (x, y) stays under it.  It is the zoom buttons' Zoom around the map point
// half way between the pointer and the middle (in), or mirrored through the
// pointer (out).  Nothing without a fractal.
bool WheelZoom(MapView& view, int x, int y, bool in);

// What a drag leaves to compute.
struct DragLines {
    bool whole = false;                    // the drag went past the map: everything is new
    int columnFirst = 0, columnLast = -1;  // empty when last < first
    int rowFirst = 0, rowLast = -1;
};

// The picture's content follows the pointer by (dxPixels, dyPixels): the map
// is shifted by twice as many map points, the region moves the other way,
// and the lines uncovered are returned.  Nothing without a fractal or a move.
std::optional<DragLines> ShiftForDrag(MapView& view, int dxPixels, int dyPixels);
// The uncovered columns and rows and the seam beside them (without
// yielding); not for a whole drag.
void ComputeDragLines(fractal& f, const DragLines& lines);

}  // namespace orbelin
