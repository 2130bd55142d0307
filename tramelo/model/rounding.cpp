#include "model/rounding.h"

#include <cfenv>
#include <cmath>

#include "model/float_fault.h"

namespace tramelo {

std::int32_t RoundHalfEven(long double x)
{
    if (std::isnan(x)) throw FloatFault(FloatFaultKind::Invalid);
    // the default rounding mode is to nearest, ties to even; rint rather than
    // nearbyint, which saves and restores the FPU state and is ten times slower
    const long double r = std::rint(x);
    if (r < -2147483648.0L || r > 2147483647.0L) throw FloatFault(FloatFaultKind::Invalid);
    return static_cast<std::int32_t>(static_cast<double>(r));  // exact; spares the x87 control-word switch
}

}  // namespace tramelo
