#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/transformation_listing.h"

using namespace tramelo;

// Colours are 32-bit signed values wherever they are written as numbers: a
// colour read from a document as -1 must be listed as -1, the way the
// document writer gives it back, not as its unsigned bit pattern.
TEST(ReviewListing, ColourColumnIsTheSignedValue)
{
    struct Case {
        std::uint32_t colour;
        const char* text;
    };
    const Case cases[] = {
        {0x00FF8040u, "16744512"},
        {0xFFFFFFFFu, "-1"},
        {0x80000000u, "-2147483648"},
    };
    for (const Case& c : cases) {
        TScene s;
        for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {0, 100}}) s.AddVertex(x, y);
        s.EntityCount = 2;
        s.Entities[2].A11 = s.Entities[2].A22 = 0.5f;
        s.Entities[2].Color = c.colour;
        EXPECT_EQ(FillTransformationListing(s).Grid[2][8], c.text);
    }
}
