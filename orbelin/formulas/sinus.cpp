/*
 * Builds sinus objects in the default region for their form and evaluates points through
 * EscapeValue with Iterate.
 */
#include "formulas/sinus.h"

namespace orbelin {

sinus::sinus(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void sinus::SetDefaultRegion()
{
    if (mode == 1)
        SetRegion(-5.0, -5.0, 5.0, 5.0);
    else
        SetRegion(-4.0, -4.0, 4.0, 4.0);
}

double sinus::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
