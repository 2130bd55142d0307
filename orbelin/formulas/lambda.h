#pragma once
// lambda: c * z * (1 - z^2).
#include "formulas/formula.h"

namespace orbelin {

class lambda final : public formula<lambda> {
public:
    using formula::formula;

    static complex Iterate(complex z, const complex& c)
    {
        // The Mandelbrot form's first step always finds z = c and starts from 0.0001.
        if (z.Re() == c.Re() && z.Im() == c.Im()) z.SetValue(0.0001, 0.0);
        const complex square = z.Sqr();
        return c.Mul(z.Mul(complex(1 - square.Re(), -square.Im())));
    }
    static constexpr Bounds kMandelbrot{-2.0, -3.0, 2.0, 3.0};
    static constexpr Bounds kJulia{-1.75, -2.0, 1.75, 2.0};
    static constexpr vector::Formula kVectorForm = vector::Formula::kLambda;  // vector/lambda.h
};

}  // namespace orbelin
