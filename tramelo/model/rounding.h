#pragma once
#include <cstdint>

namespace tramelo {

// Every conversion of a real to an integer: nearest, halves to the even
// neighbour.  NaN or a value beyond the 32-bit range is an invalid operation.
std::int32_t RoundHalfEven(long double x);

}  // namespace tramelo
