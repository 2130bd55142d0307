/*
 * Turns the scene's vertices into the text of the vertex listing: a table row per vertex up to row
 * 99, the count, the mean of each coordinate, and the minimum and maximum of each axis. Every
 * vertex, including those past the table, enters the statistics.
 */
#include "model/vertex_listing.h"

#include <algorithm>

#include "model/float_fault.h"
#include "model/number_text.h"

namespace tramelo {

TVertexListing ListVertices(const TScene& scene)
{
    const int n = scene.VertexCount;
    TVertexListing out;
    out.Rows.assign(kVertexListingRows, {});
    out.Rows[0] = {"Pořadí", "X", "Y"};
    out.Count = FormatInt(n, 5);

    float sumX = 0.0f;
    float sumY = 0.0f;
    // The extremes start from ±100000, so any coordinate inside that range replaces them.
    std::int32_t minX = 100000, minY = 100000, maxX = -100000, maxY = -100000;
    for (int j = 1; j <= n; ++j) {
        const std::int32_t x = scene.VertexX[j];
        const std::int32_t y = scene.VertexY[j];
        if (j < kVertexListingRows) out.Rows[j] = {FormatInt(j), FormatInt(x, 8), FormatInt(y, 8)};
        // the sums are 32-bit floats, rounded at every step
        sumX = ToFloat(static_cast<long double>(sumX) + x);
        sumY = ToFloat(static_cast<long double>(sumY) + y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    // The float sum is divided by the count; for example, x values 1 and 2 give a sum of 3 and a
    // mean of 1.5000.
    out.MeanX = FormatReal(ToFloat(CheckedDivide(sumX, n)), 8, 4);
    out.MeanY = FormatReal(ToFloat(CheckedDivide(sumY, n)), 8, 4);
    out.MinX = FormatInt(minX, 8);
    out.MinY = FormatInt(minY, 8);
    out.MaxX = FormatInt(maxX, 8);
    out.MaxY = FormatInt(maxY, 8);
    return out;
}

}  // namespace tramelo
