#include "model/number_text.h"

#include <cstdio>

namespace tramelo {

std::string FormatInt(long long value, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*lld", width, value);
    return buf;
}

std::string FormatReal(long double value, int width, int decimals)
{
    // exact decimal expansion of the binary value, rounded to nearest (ties to even)
    char small[64];
    const int needed = std::snprintf(small, sizeof small, "%*.*Lf", width, decimals, value);
    if (needed < static_cast<int>(sizeof small)) return std::string(small, static_cast<size_t>(needed));
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, value);
    text.resize(static_cast<size_t>(needed));
    return text;
}

}  // namespace tramelo
