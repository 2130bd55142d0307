#pragma once
// classic: z^2 + c, the original Mandelbrot set and its Julia sets.
#include "formulas/formula.h"

namespace orbelin {

class classic final : public formula<classic> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return Add(z.Sqr(), c); }
    static constexpr Bounds kMandelbrot{-2.0, -1.5, 0.5, 1.5};
    static constexpr Bounds kJulia{-1.75, -2.0, 1.75, 2.0};
    static constexpr vector::Formula kVectorForm = vector::Formula::kClassic;  // vector/classic.h
};

}  // namespace orbelin
