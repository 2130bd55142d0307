#pragma once
// sinus: sin(z) * c.
#include "formulas/fractal.h"

namespace orbelin {

class sinus final : public fractal {
public:
    explicit sinus(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        return z.Sin().Mul(c);
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
