/*
 * Tests how numbers and lines are read from text files, and the rule for adding a file extension.
 * Float tokens are checked for status and value, including overflow, underflow and forms the
 * reader rejects, under a decimal-comma locale when one is installed. Other tests cover integer
 * and colour parsing, the forgiving leading-integer reader for counts, and how the scanner splits
 * lines and tokens.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "files/extension_rule.h"
#include "files/number_reading.h"
#include "files/text_scanner.h"

using namespace tramelo;

TEST(NumberReading, RealTokens)
{
    struct Case {
        const char* token;
        TNumberStatus status;
        float value;
    };
    // 1e-50 underflows to 0 and still counts as Ok. Values above the float maximum are TooLarge.
    // Infinity, NaN, hex floats, a decimal comma and incomplete forms are Invalid.
    const Case cases[] = {
        {".5", TNumberStatus::Ok, 0.5f},
        {"-.5", TNumberStatus::Ok, -0.5f},
        {"+2.", TNumberStatus::Ok, 2.0f},
        {"1.6e1", TNumberStatus::Ok, 16.0f},
        {"-0.000003", TNumberStatus::Ok, -0.000003f},
        {"1e-50", TNumberStatus::Ok, 0.0f},
        {"3.4028234e38", TNumberStatus::Ok, 3.4028234e38f},
        {"3.5e38", TNumberStatus::TooLarge, 0.0f},
        {"-1e4000", TNumberStatus::TooLarge, 0.0f},
        {"inf", TNumberStatus::Invalid, 0.0f},
        {"nan", TNumberStatus::Invalid, 0.0f},
        {"0x1p3", TNumberStatus::Invalid, 0.0f},
        {"1e", TNumberStatus::Invalid, 0.0f},
        {".", TNumberStatus::Invalid, 0.0f},
        {"-", TNumberStatus::Invalid, 0.0f},
        {"1,5", TNumberStatus::Invalid, 0.0f},
        {"}", TNumberStatus::Invalid, 0.0f},
        {"", TNumberStatus::Invalid, 0.0f},
    };
    // a decimal comma locale must not change what a file means
    const char* czech = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
    // The value is compared even when parsing fails, so a failed token must give exactly 0.
    for (const Case& c : cases) {
        const TReadFloat r = ParseFloat(c.token);
        EXPECT_EQ(r.Status, c.status) << c.token;
        EXPECT_EQ(r.Value, c.value) << c.token;
    }
    // The "C" locale is restored only when the switch succeeded. Without the Czech locale
    // installed, the cases run in the current locale.
    if (czech) std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberReading, IntegersAndCounts)
{
    EXPECT_EQ(ParseInt32("-1024").Value, -1024);
    EXPECT_EQ(ParseInt32("+7").Value, 7);
    // 2147483648 is one past the largest 32-bit signed value.
    EXPECT_EQ(ParseInt32("2147483648").Status, TNumberStatus::TooLarge);
    EXPECT_EQ(ParseInt32("1.0").Status, TNumberStatus::Invalid);
    // A colour accepts the full unsigned 32-bit range and comes back as a signed int, so
    // 4294967295 (all bits set) gives -1. One more is TooLarge.
    EXPECT_EQ(ParseColour("4294967295").Value, -1);
    EXPECT_EQ(ParseColour("4294967296").Status, TNumberStatus::TooLarge);

    // Leading spaces are skipped and digits are read up to the first other character, so "2.0"
    // gives 2 and "  12x" gives 12. A leading tab, an empty string or letters give 0.
    const std::pair<const char*, long long> counts[] = {{"2.0", 2}, {"  12x", 12}, {"-3", -3},
                                                        {"", 0},    {"abc", 0},    {"\t5", 0}};
    for (auto [text, value] : counts) EXPECT_EQ(LeadingInteger(text), value) << text;
    EXPECT_GT(LeadingInteger("99999999999999999999999999"), 1LL << 40);  // saturates, never wraps
}

TEST(TextScanner, LineEndsAndTokens)
{
    // The input mixes CR LF, LF and a lone CR, and its blank CR LF line must read as an empty
    // line. The \x01 byte splits "2" from "3}", and the brace stays part of its token.
    std::istringstream in(
        "a\r\nb\nc\rd\r\n\r\n  1\t2\r\n\x01"
        "3}\nlast");
    TTextScanner scanner(in);
    std::string s;
    for (const char* expected : {"a", "b", "c", "d", ""}) {
        ASSERT_TRUE(scanner.ReadLine(s));
        EXPECT_EQ(s, expected);
    }
    for (const char* expected : {"1", "2", "3}"}) {
        ASSERT_TRUE(scanner.ReadToken(s));
        EXPECT_EQ(s, expected);
    }
    // This drops the rest of the line after "3}". The final "last" has no line end but still reads
    // as a line, and after it both readers report the end.
    scanner.SkipLine();
    ASSERT_TRUE(scanner.ReadLine(s));
    EXPECT_EQ(s, "last");
    EXPECT_FALSE(scanner.ReadLine(s));
    EXPECT_FALSE(scanner.ReadToken(s));
}

// An extension is appended only when the exact, case-sensitive text appears nowhere in the path,
// directory part included, so "DATA.TRM" still gets ".trm".
TEST(ExtensionRule, AppendsUnlessContainedAnywhere)
{
    EXPECT_EQ(WithExtension("data", ".txt"), "data.txt");
    EXPECT_EQ(WithExtension("data.txt.bak", ".txt"), "data.txt.bak");
    EXPECT_EQ(WithExtension("my.trm.files/doc", ".trm"), "my.trm.files/doc");
    EXPECT_EQ(WithExtension("DATA.TRM", ".trm"), "DATA.TRM.trm");
}
