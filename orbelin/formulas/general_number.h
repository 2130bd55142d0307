#pragma once
// GeneralNumber: a real as the region text shows it -- at most 15 significant
// digits without trailing zeros, fixed notation from 0.00001 up to 15 integer
// digits, otherwise scientific ("1E-6", "1.5E20").
#include <string>

namespace orbelin {

std::string GeneralNumber(double value, char decimalSeparator);

}  // namespace orbelin
