/*
 * Defines real sine and cosine that give 0 at magnitude 2^63 or more. The complex sine and cosine
 * are built from them and a single exponential of the imaginary part.
 */
#include "formulas/complex.h"

namespace orbelin {

namespace {
constexpr double kTrigLimit = 9223372036854775808.0;  // 2^63
}

double RealSin(double x) { return std::fabs(x) >= kTrigLimit ? 0.0 : std::sin(x); }
double RealCos(double x) { return std::fabs(x) >= kTrigLimit ? 0.0 : std::cos(x); }

complex complex::Sin() const
{
    const double e = std::exp(im_);
    return {RealSin(re_) * (e + 1 / e) / 2, RealCos(re_) * (e - 1 / e) / 2};
}

complex complex::Cos() const
{
    const double e = std::exp(im_);
    return {RealCos(re_) * (e + 1 / e) / 2, -RealSin(re_) * (e - 1 / e) / 2};
}

}  // namespace orbelin
