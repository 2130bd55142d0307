/*
 * Builds the z^2 + c fractal and picks its default region by mode: the Julia square in mode 1,
 * otherwise the Mandelbrot region.
 */
#include "formulas/classic.h"

namespace orbelin {

classic::classic(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void classic::SetDefaultRegion()
{
    if (mode == 1)
        SetRegion(-1.75, -2.0, 1.75, 2.0);
    else
        SetRegion(-2.0, -1.5, 0.5, 1.5);
}

double classic::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
