/*
 * Turns file tokens into checked numbers. Each parser first checks the exact syntax itself, then
 * converts with saturation or through strtold_l in a C locale. The results are Invalid or TooLarge
 * statuses, never exceptions.
 */
#include "files/number_reading.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace tramelo {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Syntax check first: strtold alone would also take hex, "inf" and "nan".
bool IsDecimalReal(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // digits counts both parts, so "." alone fails while ".5" and "5." pass. An exponent needs at
    // least one digit, so "1e" fails.
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == t.size();
}

// Value of an optionally signed run of digits, saturated; nothing when the
// token is not exactly that.
bool SignedDigits(const std::string& t, long long& value)
{
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) return false;
        // Once v reaches 2^40, further digits are ignored. This keeps v from overflowing, while
        // the value stays far beyond both int32 and uint32, so the range checks reject it.
        if (v < (1LL << 40)) v = v * 10 + (t[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

locale_t CLocale()
{
    // Created once and shared by every call. In "C" the decimal point is '.' whatever the user's
    // locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}
}  // namespace

TReadFloat ParseFloat(const std::string& token)
{
    if (!IsDecimalReal(token)) return {};
    errno = 0;
    const long double wide = strtold_l(token.c_str(), nullptr, CLocale());
    // ERANGE also comes on underflow. The magnitude test keeps a tiny value such as "1e-5000" from
    // being reported as TooLarge.
    if (errno == ERANGE && std::fabs(wide) > 1.0L) return {TNumberStatus::TooLarge, 0.0f};
    const float value = static_cast<float>(wide);
    // A value inside long double but outside float, e.g. "1e39", becomes infinity on narrowing and
    // is caught here.
    if (std::isinf(value)) return {TNumberStatus::TooLarge, 0.0f};
    return {TNumberStatus::Ok, value};
}

TReadInt ParseInt32(const std::string& token)
{
    long long v = 0;
    if (!SignedDigits(token, v)) return {};
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return {TNumberStatus::TooLarge, 0};
    return {TNumberStatus::Ok, static_cast<std::int32_t>(v)};
}

TReadInt ParseColour(const std::string& token)
{
    long long v = 0;
    if (!SignedDigits(token, v)) return {};
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max())
        return {TNumberStatus::TooLarge, 0};
    // Through the unsigned cast, 4294967295 passes the uint32 bound and is stored as -1.
    return {TNumberStatus::Ok, static_cast<std::int32_t>(static_cast<std::uint32_t>(v))};
}

long long LeadingInteger(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long long v = 0;
    // Stops at the first non-digit: " -12abc" gives -12, and "abc" gives 0.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (v < (1LL << 40)) v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

}  // namespace tramelo
