#pragma once
// Tramelo never lets an infinity or NaN flow: where the arithmetic would trap,
// the command ends with one of three faults, shown in the default error box.
#include <stdexcept>

namespace tramelo {

enum class FloatFaultKind { DivisionByZero, Overflow, Invalid };

class FloatFault : public std::runtime_error {
public:
    explicit FloatFault(FloatFaultKind kind);
    FloatFaultKind kind() const { return kind_; }

private:
    FloatFaultKind kind_;
};

// a / b in extended precision; b == 0 traps (0/0 is an invalid operation).
long double CheckedDivide(long double a, long double b);
// Square root; a negative argument is an invalid operation.
long double CheckedSqrt(long double x);
// An extended result that is no longer finite traps as overflow (NaN as invalid).
long double CheckedFinite(long double x);
// Store into a 32-bit float field: too large for a float is an overflow.
float ToFloat(long double x);

}  // namespace tramelo
