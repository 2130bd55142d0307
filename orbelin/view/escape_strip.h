#pragma once
// The escape bytes of one strip of a picture column.  Every large picture
// computes through this one function, so a faster kernel replaces it alone.
#include <cstdint>

#include "formulas/fractal.h"

namespace orbelin {

// Bytes of grid points (column, firstRow .. firstRow + count - 1) into out,
// exactly as the map stores them.  Reads the grid only: strips may run on
// several threads at once.
void ComputeEscapeStrip(const fractal& grid, const EscapeLimits& limits, int column, int firstRow, int count,
                        std::uint8_t* out);

}  // namespace orbelin
