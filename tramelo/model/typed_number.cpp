/*
 * Reads numbers typed into dialog boxes. The text is trimmed of spaces and tabs, a leading plus is
 * dropped, commas become points, and only digits, one point, signs and exponent letters are let
 * through. std::from_chars must then consume all of what remains and yield a finite value.
 * ParseUserProbability builds on this and turns each failure into a Czech message.
 */
#include "model/typed_number.h"

#include <charconv>
#include <cmath>

namespace tramelo {

namespace {

std::string Trimmed(const std::string& text)
{
    // Only spaces and tabs count as blanks. A text made only of blanks becomes empty and is
    // refused.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<long double> ParseTypedNumber(const std::string& text)
{
    std::string s = Trimmed(text);
    if (s.empty()) return std::nullopt;
    // Only the first character is dropped. The plus of an exponent, as in 1e+5, stays and is
    // allowed by the loop below.
    if (s.front() == '+') s.erase(0, 1);
    int separators = 0;
    for (char& c : s) {
        if (c == ',') c = '.';
        if (c == '.') ++separators;
        // from_chars would also take "inf", "nan" and hexadecimal digits
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!allowed) return std::nullopt;
    }
    // Counted after the commas are replaced, so "1,5" reads 1.5 but "1,5.0" is refused.
    if (separators > 1) return std::nullopt;
    long double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // A parse that stops early is refused, for example "1-2" where only the 1 is read. An
    // out-of-range result or a non-finite value is refused too.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string NotANumberMessage(const std::string& label, const std::string& text)
{
    return label + ": \"" + text + "\" není číslo.";
}

std::optional<float> ParseUserProbability(const std::string& text, std::string& message)
{
    const auto value = ParseTypedNumber(text);
    // The range 0 to 1 is inclusive. A number outside it gets only the range message; text that is
    // no number gets the not-a-number line first, then the range message.
    if (!value || *value < 0 || *value > 1) {
        message = value ? kUserProbabilityRange
                        : NotANumberMessage("Zadaná pravděpodobnost", text) + "\n\n" + kUserProbabilityRange;
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace tramelo
