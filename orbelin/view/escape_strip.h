#pragma once
// The escape bytes of one strip of a picture column.  Every large picture
// computes through this one function, so a faster kernel replaces it alone.
#include <cstdint>

#include "formulas/fractal.h"

namespace orbelin {

// Bytes of grid points (firstColumn .. firstColumn + columns - 1,
// firstRow .. firstRow + rows - 1) into out column by column, exactly as the
// map stores them, through the formula's vector kernel where it has one.
// Reads the grid only: strips may run on several threads at once.
void ComputeEscapeStrip(const fractal& grid, const EscapeLimits& limits, int firstColumn, int columns, int firstRow,
                        int rows, std::uint8_t* out);

}  // namespace orbelin
