#pragma once
// classic: z^2 + c, the original Mandelbrot set and its Julia sets.
#include "formulas/fractal.h"

namespace orbelin {

class classic final : public fractal {
public:
    explicit classic(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        return Add(z.Sqr(), c);
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
