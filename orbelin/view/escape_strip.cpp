#include "view/escape_strip.h"

namespace orbelin {

void ComputeEscapeStrip(const fractal& grid, const EscapeLimits& limits, int column, int firstRow, int count,
                        std::uint8_t* out)
{
    for (int k = 0; k < count; ++k) out[k] = grid.StoredByte(column, firstRow + k, limits);
}

}  // namespace orbelin
