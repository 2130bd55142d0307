#pragma once
// spider: z^2 + c with c drifting, c := c/2 + z after every step.
#include "formulas/formula.h"

namespace orbelin {

class spider final : public formula<spider> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return Add(z.Sqr(), c); }
    static constexpr Bounds kMandelbrot{-2.0, -1.5, 1.0, 1.5};
    static constexpr Bounds kJulia{-1.5, -1.5, 1.5, 1.5};
    static constexpr vector::Formula kVectorForm = vector::Formula::kSpider;  // vector/spider.h

    // The escape value; c, drifting, ends in *cOut.
    static double Value(const complex& point, complex c, const EscapeLimits& limits, complex* cOut);

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
