#pragma once
// barnsley: Barnsley's piecewise formula, c acting only where Re z <= 0.
#include "formulas/formula.h"

namespace orbelin {

class barnsley final : public formula<barnsley> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c)
    {
        const double x = z.Re();
        const double y = z.Im();
        if (x > 0) return {x * x - y * y - 1, 2 * x * y};
        return {x * x - y * y - 1 + c.Re() * x, 2 * x * y + c.Im() * x};
    }
    static constexpr Bounds kMandelbrot{-1.75, -2.0, 1.75, 2.0};
    static constexpr Bounds kJulia{-1.75, -2.0, 1.75, 2.0};                     // the same in both forms
    static constexpr vector::Formula kVectorForm = vector::Formula::kBarnsley;  // vector/barnsley.h
};

}  // namespace orbelin
