/*
 * Computes manowar's escape value with its own loop, because each step also adds the iterate from
 * one step back.
 */
#include "formulas/manowar.h"

namespace orbelin {

double manowar::Value(const complex& point, const complex& c, const EscapeLimits& limits)
{
    complex z = point;
    complex previous = point;
    for (std::int64_t k = 1; k <= limits.maxIter; ++k) {
        const complex next = Add(Add(z.Sqr(), previous), c);
        previous = z;
        z = next;
        // An escape at step k gives k + 1 + limits.bailout, so k = 3 with bailout 256 gives 260;
        // the negated test also treats a NaN modulus as escaped.
        if (!(SquaredModulus(z) < limits.squaredLimit)) return static_cast<double>(k + 1) + limits.bailout;
        if (StopAsked(limits, k)) return std::numeric_limits<double>::quiet_NaN();
    }
    return z.Abs();
}

double manowar::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return Value(point, ParameterFor(point), limits);
}

}  // namespace orbelin
