/*
 * Defines the sinus step, sin(z) times c, and its two default regions; unlike lambda or spider, it
 * names no kVectorForm.
 */
#pragma once
// sinus: sin(z) * c.
#include "formulas/formula.h"

namespace orbelin {

class sinus final : public formula<sinus> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return z.Sin().Mul(c); }
    static constexpr Bounds kMandelbrot{-4.0, -4.0, 4.0, 4.0};
    static constexpr Bounds kJulia{-5.0, -5.0, 5.0, 5.0};
};

}  // namespace orbelin
