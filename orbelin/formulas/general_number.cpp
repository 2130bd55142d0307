/*
 * Rounds a double once to 15 significant digits in scientific form, then lays those digits out in
 * fixed or E notation with the chosen decimal separator.
 */
#include "formulas/general_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbelin {

std::string GeneralNumber(double value, char decimalSeparator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    // "-d.dddddddddddddde+XX": the 15 digits rounded once, and their exponent.
    char buffer[40];
    // Only the magnitude is formatted and the sign is added later: 1234.5 gives digits
    // "123450000000000" with exponent 3, trimmed to "12345".
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // With exponent 3 the first four digits form the integer part, giving "1234", separator, "5";
    // 0.000001 has exponent -6 and becomes "1E-6".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            // Exponent -2 needs one zero after the separator: 0.05 becomes "0", separator, "05".
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += decimalSeparator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E' + std::to_string(exponent);
    }
    return text;
}

}  // namespace orbelin
