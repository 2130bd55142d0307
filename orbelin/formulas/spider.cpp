/*
 * Computes spider's escape value with its own loop because c changes after every step; in the
 * Julia form the final c is written back into the point.
 */
#include "formulas/spider.h"

namespace orbelin {

double spider::Value(const complex& point, complex c, const EscapeLimits& limits, complex* cOut)
{
    complex z = point;
    double value = 0.0;
    bool escaped = false;
    // The loop ends through escaped, after the step's c update, so *cOut includes the drift of the
    // escaping step.
    for (std::int64_t k = 1; k <= limits.maxIter && !escaped; ++k) {
        z = Add(z.Sqr(), c);
        c = Add(complex(c.Re() / 2, c.Im() / 2), z);
        if (!(SquaredModulus(z) < limits.squaredLimit)) {
            value = static_cast<double>(k + 1) + limits.bailout;
            escaped = true;
        }
        if (StopAsked(limits, k)) {
            value = std::numeric_limits<double>::quiet_NaN();
            escaped = true;
        }
    }
    if (cOut) *cOut = c;
    return escaped ? value : z.Abs();
}

// mode 1 passes &point, so afterwards the caller's point holds the drifted c.
double spider::Evaluate(complex& point, const EscapeLimits& limits) const
{
    // In the Julia form the point itself carries c through the iteration.
    return Value(point, ParameterFor(point), limits, mode == 1 ? &point : nullptr);
}

}  // namespace orbelin
