/*
 * Turns mouse wheel and drag gestures into region changes on the current fractal. WheelZoom hands
 * Zoom a map index and a factor. ShiftForDrag moves the bounds by the drag, shifts the stored
 * bytes to match and returns the columns and rows that ComputeDragLines must fill, or asks for the
 * whole map when the drag is longer than the map.
 */
#include "view/pointer_navigation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orbelin {

bool WheelZoom(MapView& view, int x, int y, bool in)
{
    // For the middle pixel, 100, both branches below hand Zoom map point 200: 100 + 100 when
    // zooming in, 400 - 200 when zooming out.
    if (!HasFractal(view)) return false;
    // Pixel x shows map point 2x; the middle of the map is point 200.
    if (in)
        view.current->Zoom(x + kMapLast / 4, y + kMapLast / 4, 2.0);
    else
        view.current->Zoom(kMapLast - 2 * x, kMapLast - 2 * y, 0.5);
    return true;
}

std::optional<DragLines> ShiftForDrag(MapView& view, int dxPixels, int dyPixels)
{
    if (!HasFractal(view) || (dxPixels == 0 && dyPixels == 0)) return std::nullopt;
    fractal& f = *view.current;
    // long, so doubling a large pixel drag cannot overflow int.
    const long sx = 2L * dxPixels;  // map points the content moves right
    const long sy = 2L * dyPixels;  // and down
    // The region moves against the drag, so the picture follows the mouse.
    f.xMin -= sx * f.dx;
    f.xMax -= sx * f.dx;
    f.yMin -= sy * f.dy;
    f.yMax -= sy * f.dy;
    DragLines lines;
    // More than 400 points in either direction leaves no stored byte in view: the region has
    // moved, and whole asks for a complete computation instead of a shift.
    if (std::labs(sx) > kMapLast || std::labs(sy) > kMapLast) {
        lines.whole = true;
        return lines;
    }
    const int n = kMapLast + 1;
    // Both are now within -400..400, so these casts are exact.
    const int cx = static_cast<int>(sx);
    const int cy = static_cast<int>(sy);
    EscapeMap& map = f.map;
    // A rightward shift copies columns from the high end down, a leftward one from the low end up,
    // so no source column is overwritten before it is read.
    if (cx > 0)
        for (int i = kMapLast; i >= cx; --i) std::copy_n(map[i - cx].begin(), n, map[i].begin());
    else if (cx < 0)
        for (int i = 0; i <= kMapLast + cx; ++i) std::copy_n(map[i - cx].begin(), n, map[i].begin());
    if (cy > 0)
        for (auto& column : map) std::memmove(&column[cy], &column[0], n - cy);
    else if (cy < 0)
        for (auto& column : map) std::memmove(&column[0], &column[-cy], n + cy);
    // As the pan buttons do, the seam line next to the uncovered ones is
    // computed again too.
    if (cx > 0) {
        lines.columnFirst = 0;
        lines.columnLast = cx;
    } else if (cx < 0) {
        lines.columnFirst = kMapLast + cx;
        lines.columnLast = kMapLast;
    }
    if (cy > 0) {
        lines.rowFirst = 0;
        lines.rowLast = cy;
    } else if (cy < 0) {
        lines.rowFirst = kMapLast + cy;
        lines.rowLast = kMapLast;
    }
    return lines;
}

void ComputeDragLines(fractal& f, const DragLines& lines)
{
    // Columns go to ComputeColumns; the rows are filled here point by point, with the limits read
    // once.
    if (lines.columnLast >= lines.columnFirst) f.ComputeColumns(lines.columnFirst, lines.columnLast);
    const EscapeLimits limits = f.Limits();
    for (int j = lines.rowFirst; j <= lines.rowLast; ++j)
        for (int i = 0; i <= kMapLast; ++i) f.map[i][j] = f.StoredByte(i, j, limits);
    f.SettleLimits();
}

}  // namespace orbelin
