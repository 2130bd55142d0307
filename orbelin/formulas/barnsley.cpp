/*
 * Builds the Barnsley formula's fractal with its default region, which is the same square in the
 * Mandelbrot and Julia forms.
 */
#include "formulas/barnsley.h"

namespace orbelin {

barnsley::barnsley(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void barnsley::SetDefaultRegion()
{
    SetRegion(-1.75, -2.0, 1.75, 2.0);  // the same in both forms
}

double barnsley::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits, Iterate);
}
}  // namespace orbelin
