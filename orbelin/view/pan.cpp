/*
 * Pans the current map by view.panStep points. ShiftForPan moves the stored bytes and the region
 * bounds together, then ComputePanLines fills in the lines the shift left stale. The bounds move
 * by s * dy or s * dx, so each kept byte stays at the index whose point it was computed for.
 */
#include "view/pan.h"

#include <algorithm>
#include <cstring>

#include "formulas/map_strips.h"

namespace orbelin {

std::optional<PanLines> ShiftForPan(MapView& view, PanDirection direction)
{
    if (!HasFractal(view)) return std::nullopt;
    fractal& f = *view.current;
    EscapeMap& map = f.map;
    // Clamped so that every memmove and copy length stays within one column of kMapLast + 1 bytes.
    const int s = std::clamp<int>(view.panStep, 0, kMapLast);
    switch (direction) {
    case PanDirection::Up:
        for (auto& column : map)  // row j := row j - s, from the bottom up
            std::memmove(&column[s], &column[0], kMapLast + 1 - s);
        f.yMin -= s * f.dy;
        f.yMax -= s * f.dy;
        // Rows 0..s, that is s + 1 rows: the uncovered ones and the seam beside them.
        return PanLines{true, 0, s};
    case PanDirection::Down:
        for (auto& column : map) std::memmove(&column[0], &column[s], kMapLast + 1 - s);
        f.yMin += s * f.dy;
        f.yMax += s * f.dy;
        return PanLines{true, kMapLast - s, kMapLast};
    case PanDirection::Left:
        // From the high end down, so no column is overwritten before it has been read.
        for (int i = kMapLast; i >= s; --i) std::copy_n(map[i - s].begin(), kMapLast + 1, map[i].begin());
        f.xMin -= s * f.dx;
        f.xMax -= s * f.dx;
        return PanLines{false, 0, s};
    case PanDirection::Right:
        for (int i = 0; i <= kMapLast - s; ++i) std::copy_n(map[i + s].begin(), kMapLast + 1, map[i].begin());
        f.xMin += s * f.dx;
        f.xMax += s * f.dx;
        return PanLines{false, kMapLast - s, kMapLast};
    }
    return std::nullopt;
}

void ComputePanLines(fractal& f, const PanLines& lines)
{
    // Objects that do not yield get their lines computed on the thread pool; the others go line by
    // line here.
    if (!f.Yields()) {
        ComputeLinesOnPool(f, lines.rows, lines.first, lines.last);
        return;
    }
    for (int line = lines.first; line <= lines.last; ++line) {
        if (lines.rows)
            f.ComputeRow(line);
        else
            f.ComputeColumn(line);
    }
}

bool Pan(MapView& view, PanDirection direction)
{
    const auto lines = ShiftForPan(view, direction);
    if (lines) ComputePanLines(*view.current, *lines);
    return lines.has_value();
}

}  // namespace orbelin
