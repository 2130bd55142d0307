#pragma once
#include <string>

namespace tramelo {

// The one routine for numbers in every listing and text file.
// Integers: decimal, right-aligned to at least `width` characters.
std::string FormatInt(long long value, int width = 0);
// Reals: fixed notation (never exponent form) with `decimals` decimals,
// right-aligned to at least `width`; a wider value is written in full.
std::string FormatReal(long double value, int width, int decimals);

}  // namespace tramelo
