#include "model/rounding.h"

#include <cfenv>
#include <cmath>

#include "model/float_fault.h"

namespace tramelo {

std::int32_t RoundHalfEven(long double x)
{
    if (std::isnan(x)) throw FloatFault(FloatFaultKind::Invalid);
    // the default rounding mode is to nearest, ties to even
    const long double r = std::nearbyint(x);
    if (r < -2147483648.0L || r > 2147483647.0L) throw FloatFault(FloatFaultKind::Invalid);
    return static_cast<std::int32_t>(r);
}

}  // namespace tramelo
