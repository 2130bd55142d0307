#include "model/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace tramelo {

std::string FormatInt(long long value, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*lld", width, value);
    return buf;
}

namespace {
// True when the exact value lies exactly halfway between two numbers of
// `decimals` decimals.  The product is exact for every float-sized value, so
// it is a cheap filter; the exact digits decide.
bool IsExactTie(long double value, int decimals)
{
    if (decimals < 0 || decimals > 18 || !std::isfinite(value)) return false;
    const long double scaled = std::fabs(value) * std::pow(10.0L, decimals);
    if (scaled - std::floor(scaled) != 0.5L) return false;
    char digits[160];
    const int n = std::snprintf(digits, sizeof digits, "%.*Lf", decimals + 80, std::fabs(value));
    if (n <= 0 || n >= static_cast<int>(sizeof digits)) return false;
    const char* tail = std::strchr(digits, '.') + 1 + decimals;
    if (*tail != '5') return false;
    for (const char* p = tail + 1; *p; ++p)
        if (*p != '0') return false;
    return true;
}
}  // namespace

std::string FormatReal(long double value, int width, int decimals)
{
    // Rounded to nearest from the exact binary value; an exact half goes away
    // from zero, as the classic fixed-width conversion writes it.
    if (IsExactTie(value, decimals)) value = std::nextafter(value, value < 0 ? -INFINITY : INFINITY);
    char small[64];
    const int needed = std::snprintf(small, sizeof small, "%*.*Lf", width, decimals, value);
    if (needed < static_cast<int>(sizeof small)) return std::string(small, static_cast<size_t>(needed));
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, value);
    text.resize(static_cast<size_t>(needed));
    return text;
}

}  // namespace tramelo
