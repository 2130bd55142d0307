/*
 * Checks the text formatting, rounding, random-number and checked floating-point helpers against
 * exact expected values, and each test stands on its own.
 */
#include <gtest/gtest.h>

#include "model/float_fault.h"
#include "model/number_text.h"
#include "model/random_generator.h"
#include "model/rounding.h"

using namespace tramelo;

TEST(NumberText, FixedWidthFields)
{
    struct Case {
        long double value;
        int width, decimals;
        const char* text;
    };
    // Each row gives the value, field width, decimal count and exact text. Width 0 pads nothing,
    // and a value wider than its field is printed in full rather than cut.
    const Case cases[] = {
        {0.5L, 8, 4, "  0.5000"},
        {0.5L, 10, 4, "    0.5000"},
        {-12.5L, 10, 4, "  -12.5000"},
        {123456789.25L, 8, 4, "123456789.2500"},    // wider than the field: in full
        {1e20L, 0, 2, "100000000000000000000.00"},  // never exponent form
        {0.0L, 6, 0, "     0"},
        {0.03125L, 10, 4, "    0.0313"},  // exact halves go away from zero
        {-0.03125L, 10, 4, "   -0.0313"},
        {2.5L, 0, 0, "3"},
        {static_cast<float>(0.00005), 0, 4, "0.0000"},  // just below the half as a float
        {static_cast<float>(0.00015), 0, 4, "0.0002"},  // just above
    };
    // 0.03125 is exact in binary, so at four decimals it is a true half. FormatReal takes it away
    // from zero to 0.0313, where RoundHalfEven below would go to the even neighbour.
    for (const Case& c : cases) EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.text) << c.text;
    EXPECT_EQ(FormatInt(42, 5), "   42");
    EXPECT_EQ(FormatInt(-1234567, 5), "-1234567");
    EXPECT_EQ(FormatInt(7), "7");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<long double, int> cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},    {-0.5L, 0},
                                                 {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}};
    // 2.4999 and 2.5001 show that only exact halves go to the even neighbour. 3e9 is beyond the
    // int range, so RoundHalfEven is expected to throw FloatFault.
    for (auto [x, expected] : cases) EXPECT_EQ(RoundHalfEven(x), expected) << static_cast<double>(x);
    EXPECT_THROW(RoundHalfEven(3e9L), FloatFault);
}

TEST(Random, SequenceFromSeedZero)
{
    TRandom r;
    // From seed 0, each Next sets Seed to Seed * 134775813 + 1 modulo 2^32 and returns the new
    // seed over 2^32. So 0 becomes 1 and the call returns 1/4294967296, then 1 becomes 134775814.
    EXPECT_EQ(r.Next(), 1.0L / 4294967296.0L);
    EXPECT_EQ(r.Seed, 1u);
    r.Next();
    EXPECT_EQ(r.Seed, 134775814u);
    r.Next();
    EXPECT_EQ(r.Seed, static_cast<std::uint32_t>(134775814ull * 134775813ull + 1ull));
}

TEST(FloatFaults, TextsAndTraps)
{
    // Each call must throw: FAIL() is reached only if it returns, and the message text is compared
    // exactly.
    try {
        CheckedDivide(1.0L, 0.0L);
        FAIL();
    } catch (const FloatFault& f) {
        EXPECT_STREQ(f.what(), "Floating point division by zero.");
    }
    try {
        // 1e39 is larger than the largest float, about 3.4e38.
        ToFloat(1e39L);
        FAIL();
    } catch (const FloatFault& f) {
        EXPECT_STREQ(f.what(), "Floating point overflow.");
    }
    try {
        CheckedSqrt(-1.0L);
        FAIL();
    } catch (const FloatFault& f) {
        EXPECT_STREQ(f.what(), "Invalid floating point operation.");
    }
}
