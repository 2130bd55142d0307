#pragma once
// spider: z^2 + c with c drifting: c := c/2 + z after every step.
#include "formulas/fractal.h"

namespace orbelin {

class spider final : public fractal {
public:
    explicit spider(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        return Add(z.Sqr(), c);
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

    // The escape value; c, drifting, ends in *cOut.
    static double Value(const complex& point, complex c, const EscapeLimits& limits, complex* cOut);

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
