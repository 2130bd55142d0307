#pragma once
// Numbers the person types into a box: a sign, digits, one decimal comma or
// point and an exponent; blanks around are ignored.  Anything else, and a
// value beyond the extended range, is no number.
#include <optional>
#include <string>

namespace tramelo {

std::optional<long double> ParseTypedNumber(const std::string& text);

// The Czech message for a box whose text is no number.
std::string NotANumberMessage(const std::string& label, const std::string& text);

// The entered probability of the probability dialog: a number from 0 to 1.
inline constexpr const char* kUserProbabilityRange = "Zadaná pravděpodobnost musí být číslo od 0 do 1.";
// The value to store, or nothing (the message then says why).
std::optional<float> ParseUserProbability(const std::string& text, std::string& message);

}  // namespace tramelo
