/*
 * Builds the fourth-power fractal and picks its default region by mode: the Julia square in mode
 * 1, otherwise a square from -1.5 to 1.5.
 */
#include "formulas/classic4.h"

namespace orbelin {

classic4::classic4(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void classic4::SetDefaultRegion()
{
    if (mode == 1)
        SetRegion(-1.75, -2.0, 1.75, 2.0);
    else
        SetRegion(-1.5, -1.5, 1.5, 1.5);
}

double classic4::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
