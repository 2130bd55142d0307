#include "formulas/escape_loop.h"

#include <cmath>
#include <limits>

namespace orbelin {

double SquaredLimit(double limit)
{
    if (!(limit > 0)) return 0.0;  // no modulus is below a limit <= 0
    if (std::isinf(limit)) return std::numeric_limits<double>::infinity();
    // sqrt is correctly rounded and monotonic, so the answer lies a few ulps
    // from limit^2; walk to it.
    double s = limit * limit;
    while (s > 0 && !(std::sqrt(std::nextafter(s, 0.0)) < limit)) s = std::nextafter(s, 0.0);
    while (std::sqrt(s) < limit) s = std::nextafter(s, std::numeric_limits<double>::infinity());
    return s;
}

EscapeLimits MakeEscapeLimits(std::int64_t maxIter, std::int32_t bailout)
{
    return {maxIter, static_cast<double>(bailout), SquaredLimit(bailout)};
}

}  // namespace orbelin
