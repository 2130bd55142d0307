#pragma once
// barnsley: Barnsley's piecewise formula: c acts only where Re z <= 0.
#include "formulas/fractal.h"

namespace orbelin {

class barnsley final : public fractal {
public:
    explicit barnsley(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        const double x = z.Re();
        const double y = z.Im();
        if (x > 0) return {x * x - y * y - 1, 2 * x * y};
        return {x * x - y * y - 1 + c.Re() * x, 2 * x * y + c.Im() * x};
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
