#pragma once
// classic4: (z^2)^2 + c, the fourth-power Mandelbrot set.
#include "formulas/fractal.h"

namespace orbelin {

class classic4 final : public fractal {
public:
    explicit classic4(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        return Add(z.Sqr().Sqr(), c);
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
