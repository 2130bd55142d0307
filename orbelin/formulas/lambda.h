#pragma once
// lambda: c * z * (1 - z^2), started off the fixed point z = c.
#include "formulas/fractal.h"

namespace orbelin {

class lambda final : public fractal {
public:
    explicit lambda(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(complex z, const complex& c)
    {
        // The Mandelbrot form's first step always finds z = c and starts from 0.0001.
        if (z.Re() == c.Re() && z.Im() == c.Im()) z.SetValue(0.0001, 0.0);
        const complex square = z.Sqr();
        return c.Mul(z.Mul(complex(1 - square.Re(), -square.Im())));
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
