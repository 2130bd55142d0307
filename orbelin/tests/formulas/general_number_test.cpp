/*
 * Checks GeneralNumber against a table of doubles. Output has at most fifteen significant digits,
 * is fixed between 0.00001 and below 1E15, and is scientific with an E exponent outside that
 * range. Infinities and NaN come out as words, and the separator is the one passed in.
 */
#include "formulas/general_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace orbelin {
namespace {

TEST(GeneralNumber, FifteenDigitsFixedOrScientific)
{
    // 0.1 + 0.2 is stored just above 0.3, and fifteen digits round it back to 0.3.
    // 999999999999999.9 rounds up to a sixteenth digit, so it crosses into scientific form as
    // 1E15.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-2.0, "-2"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-0.003125, "-0.003125"},
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {0.0000099, "9.9E-6"},
        {1e-6, "1E-6"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {-1.25e-300, "-1.25E-300"},
        {1234.5678, "1234.5678"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    // Streaming c.value into the failure message shows which row failed, including the INF and NaN
    // rows.
    for (const Case& c : cases) EXPECT_EQ(GeneralNumber(c.value, '.'), c.text) << c.value;
    EXPECT_EQ(GeneralNumber(-1.5e-7, ','), "-1,5E-7");
}

}  // namespace
}  // namespace orbelin
