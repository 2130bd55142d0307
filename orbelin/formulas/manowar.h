#pragma once
// manowar: z^2 + previous z + c: the iteration remembers one step back.
#include "formulas/fractal.h"

namespace orbelin {

class manowar final : public fractal {
public:
    explicit manowar(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    // The step, inlined into the iteration loop.
    static complex Iterate(const complex& z, const complex& c)
    {
        return Add(z.Sqr(), c);
    }
    complex Step(const complex& z, const complex& c) const override { return Iterate(z, c); }
    void SetDefaultRegion() override;

    // The escape value with its previous-iterate recurrence, shared with the benchmarks.
    static double Value(const complex& point, const complex& c, const EscapeLimits& limits);

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
