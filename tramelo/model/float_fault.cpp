/*
 * Turns long double results that are NaN, infinite or beyond float range into FloatFault
 * exceptions, each with a message chosen by its kind. CheckedFinite is the shared check that the
 * divide and ToFloat build on.
 */
#include "model/float_fault.h"

#include <cmath>
#include <limits>

namespace tramelo {

namespace {
const char* FaultText(FloatFaultKind kind)
{
    switch (kind) {
    case FloatFaultKind::DivisionByZero: return "Floating point division by zero.";
    case FloatFaultKind::Overflow: return "Floating point overflow.";
    case FloatFaultKind::Invalid: break;
    }
    return "Invalid floating point operation.";
}
}  // namespace

FloatFault::FloatFault(FloatFaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

long double CheckedDivide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b)) throw FloatFault(FloatFaultKind::Invalid);
    // 0/0 is Invalid and a nonzero a over 0 is DivisionByZero; a quotient that overflows is caught
    // by CheckedFinite.
    if (b == 0.0L) throw FloatFault(a == 0.0L ? FloatFaultKind::Invalid : FloatFaultKind::DivisionByZero);
    return CheckedFinite(a / b);
}

long double CheckedSqrt(long double x)
{
    if (std::isnan(x) || x < 0.0L) throw FloatFault(FloatFaultKind::Invalid);
    return std::sqrt(x);
}

long double CheckedFinite(long double x)
{
    if (std::isnan(x)) throw FloatFault(FloatFaultKind::Invalid);
    if (std::isinf(x)) throw FloatFault(FloatFaultKind::Overflow);
    return x;
}

float ToFloat(long double x)
{
    CheckedFinite(x);
    const float f = static_cast<float>(x);
    // A value that is finite in long double but beyond float range, such as 1e39, becomes infinity
    // in the cast and is reported as an overflow.
    if (std::isinf(f)) throw FloatFault(FloatFaultKind::Overflow);
    return f;
}

}  // namespace tramelo
