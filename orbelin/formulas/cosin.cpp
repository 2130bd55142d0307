/*
 * Builds the cosin fractal and picks its default region by mode: a square from -5 to 5 in mode 1,
 * otherwise from -4 to 4.
 */
#include "formulas/cosin.h"

namespace orbelin {

cosin::cosin(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void cosin::SetDefaultRegion()
{
    if (mode == 1)
        SetRegion(-5.0, -5.0, 5.0, 5.0);
    else
        SetRegion(-4.0, -4.0, 4.0, 4.0);
}

double cosin::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
