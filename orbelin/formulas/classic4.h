#pragma once
// classic4: (z^2)^2 + c, the fourth-power Mandelbrot set.
#include "formulas/formula.h"

namespace orbelin {

class classic4 final : public formula<classic4> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return Add(z.Sqr().Sqr(), c); }
    static constexpr Bounds kMandelbrot{-1.5, -1.5, 1.5, 1.5};
    static constexpr Bounds kJulia{-1.75, -2.0, 1.75, 2.0};
    static constexpr vector::Formula kVectorForm = vector::Formula::kClassic4;  // vector/classic4.h
};

}  // namespace orbelin
