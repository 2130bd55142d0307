#include "formulas/unity.h"

#include <cmath>

namespace orbelin {

unity::unity(int width, int height, ProgressBar* progressBar) : fractal(width, height, progressBar)
{
    SetDefaultRegion();
}

void unity::SetDefaultRegion()
{
    SetRegion(-2.0, -2.0, 2.0, 2.0);  // the same in both forms
}
EscapeLimits unity::IterationLimits()
{
    // sqrt(x^2 + y^2) < 1.4 held in extended precision, which lies above the
    // double nearest 1.4: so a modulus equal to that double still stays.
    static const double squaredLimit = SquaredLimit(std::nextafter(1.4, 2.0));
    return {kIterations, kBailoutAfter, squaredLimit};
}

double unity::Value(complex& point)
{
    static const double squaredLimit = IterationLimits().squaredLimit;
    double x = point.Re();
    double y = point.Im();
    for (int k = 1; k <= kIterations; ++k) {
        const double s = x * x + y * y;
        y = (2 - s) * x;
        x = (2 - s) * y;
        point.SetValue(x, y);
        if (!(x * x + y * y < squaredLimit)) return static_cast<double>(k + 1) + kBailoutAfter;
    }
    return 0.0;
}

double unity::Evaluate(complex& point, const EscapeLimits&) const { return Value(point); }

std::optional<vector::FormulaSetup> unity::VectorSetup(const EscapeLimits&) const
{
    return vector::FormulaSetup{vector::Formula::kUnity, false, 0.0, 0.0, IterationLimits()};
}

void unity::AfterPointValue()
{
    maxIter = kMaxIterAfter;
    bailout = kBailoutAfter;
}

}  // namespace orbelin
