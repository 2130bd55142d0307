/*
 * Passes one strip straight to the grid's StoredBytes, which does all the computing.
 */
#include "view/escape_strip.h"

namespace orbelin {

void ComputeEscapeStrip(const fractal& grid, const EscapeLimits& limits, int firstColumn, int columns, int firstRow,
                        int rows, std::uint8_t* out)
{
    grid.StoredBytes(firstColumn, firstRow, columns, rows, limits, out);
}

}  // namespace orbelin
