#pragma once
// manowar: z^2 + previous z + c, the iteration remembering one step back.
#include "formulas/formula.h"

namespace orbelin {

class manowar final : public formula<manowar> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return Add(z.Sqr(), c); }
    static constexpr Bounds kMandelbrot{-2.0, -1.0, 0.5, 1.0};
    static constexpr Bounds kJulia{-1.75, -2.0, 1.75, 2.0};
    static constexpr vector::Formula kVectorForm = vector::Formula::kManowar;  // vector/manowar.h

    // The escape value with its previous-iterate recurrence.
    static double Value(const complex& point, const complex& c, const EscapeLimits& limits);

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
};

}  // namespace orbelin
