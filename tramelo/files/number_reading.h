#pragma once
// Numbers as the file readers accept them.  Text is read in the C locale
// whatever the user's locale, through extended precision like every other
// computation of the program.
#include <cstdint>
#include <string>

namespace tramelo {

enum class TNumberStatus { Ok, Invalid, TooLarge };

struct TReadFloat {
    TNumberStatus Status = TNumberStatus::Invalid;
    float Value = 0.0f;  // 0 unless Ok
};
struct TReadInt {
    TNumberStatus Status = TNumberStatus::Invalid;
    std::int32_t Value = 0;  // 0 unless Ok
};

// A decimal real: optional sign, digits with an optional fraction (".5" and
// "5." included), optional exponent.  TooLarge when it does not fit a 32-bit
// float; tiny values become zero or subnormal.
TReadFloat ParseFloat(const std::string& token);
// A decimal integer with an optional sign, within 32 bits.
TReadInt ParseInt32(const std::string& token);
// The same, but a colour may also be written unsigned up to 0xFFFFFFFF.
TReadInt ParseColour(const std::string& token);
// Counts and version numbers: leading blanks, an optional sign, then the
// digits up to the first non-digit; 0 without digits.  Saturates far beyond
// any count the program accepts.
long long LeadingInteger(const std::string& text);

}  // namespace tramelo
