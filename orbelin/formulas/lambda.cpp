/*
 * Builds lambda objects in the default region for their form and evaluates points through
 * EscapeValue with lambda's Iterate.
 */
#include "formulas/lambda.h"

namespace orbelin {

lambda::lambda(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void lambda::SetDefaultRegion()
{
    // The same bounds as kJulia and kMandelbrot; SetRegion takes both minima first.
    if (mode == 1)
        SetRegion(-1.75, -2.0, 1.75, 2.0);
    else
        SetRegion(-2.0, -3.0, 2.0, 3.0);
}

double lambda::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
