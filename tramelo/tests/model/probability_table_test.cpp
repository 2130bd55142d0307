/*
 * Tests the probability table model: the rows built after RecomputeProbabilityTable, the grid with
 * two header rows and blank padding, the mapping between a user probability and a 0 to 100 slider
 * position, the slot panel, and moving the selection. Each test builds a scene whose slot 1 is the
 * identity on a 100 x 100 square and whose maps start at slot 2. Tests that check computed values
 * call RecomputeProbabilityTable before reading any row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/probabilities.h"
#include "model/probability_table.h"

using namespace tramelo;

namespace {

using Row = std::vector<std::string>;

// A 100 x 100 square as the main object, slot 1 the identity, then the given maps.
TScene Scene(const std::vector<TEntity>& entities)
{
    TScene s;
    // The square has area 10000, so a uniform scale f gives an image of area 10000 * f * f: 0.5
    // gives 2500 and 2 gives 40000.
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    s.EntityCount = 1;
    // The pre-increment leaves slot 1 alone and puts the first given map in slot 2, so EntityCount
    // ends at 1 plus the number of maps.
    for (const TEntity& e : entities) s.Entities[++s.EntityCount] = e;
    return s;
}

TEntity Scaled(float f, float user = 0.0f, std::uint32_t colour = 0)
{
    TEntity e;
    // A uniform scale, so the area ratio shown in the table is f * f.
    e.A11 = e.A22 = f;
    e.UserProbability = user;
    e.Color = colour;
    return e;
}

}  // namespace

TEST(ProbabilityTable, RowsAfterRecompute)
{
    // a contraction that takes every share, an extraction that gets none
    TScene s = Scene({Scaled(0.5f, 0.3f), Scaled(2.0f, 0.8f)});
    RecomputeProbabilityTable(s);
    // The absolute change is the entered value minus the computed one, 0.3 - 1.0 = -0.7, and the
    // relative change divides it by the computed 1.0 to give -70 %.
    EXPECT_EQ(ProbabilityRow(s, 2),
              (Row{"  2", "2500.0000", "  0.2500", "  1.0000", "  0.3000", " -0.7000", "-70.0000 %"}));
    // never chosen: the relative change is 100 whatever was entered
    EXPECT_EQ(ProbabilityRow(s, 3),
              (Row{"  3", "40000.0000", "  4.0000", "  0.0000", "  0.8000", "  0.8000", "100.0000 %"}));
    // The scale-2 map is the one extraction the recompute counts.
    EXPECT_EQ(s.Settings.ExtractionCount, 1);
}

TEST(ProbabilityTable, UserMethodShowsNormalisedEntries)
{
    // the contraction entered as 0 first gets the 0.01 floor, then both are divided by 0.21
    TScene s = Scene({Scaled(0.5f, 0.2f), Scaled(0.25f, 0.0f)});
    s.Settings.ProbabilityMethod = pmUser;
    RecomputeProbabilityTable(s);
    // Worked through: 0.2 / 0.21 = 0.9524 and 0.01 / 0.21 = 0.0476, and the change in column 5 is
    // 0.2 - 0.9524 = -0.7524.
    EXPECT_EQ(ProbabilityRow(s, 2)[3], "  0.9524");
    EXPECT_EQ(ProbabilityRow(s, 2)[5], " -0.7524");
    EXPECT_EQ(ProbabilityRow(s, 3)[3], "  0.0476");
}

TEST(ProbabilityTable, GridHeadersRowsAndEmptyCells)
{
    TScene s = Scene({Scaled(0.5f)});
    RecomputeProbabilityTable(s);
    const auto grid = ProbabilityGrid(s);
    ASSERT_EQ(grid.size(), static_cast<size_t>(kProbabilityRows));
    EXPECT_EQ(grid[0], (Row{"Pořadí", "Obsah", "Hodnota", "Pravděpod.", "Pravděpod.", "Absolutní", "Relativní"}));
    EXPECT_EQ(grid[1], (Row{"transformace", "objektu", "kontrakce", "vypočtená", "zadaná", "změna", "změna"}));
    EXPECT_EQ(grid[2], ProbabilityRow(s, 2));
    // Rows past the last map are vectors of kProbabilityColumns empty strings.
    for (int r = 3; r < kProbabilityRows; ++r) EXPECT_EQ(grid[r], Row(kProbabilityColumns)) << r;
}

TEST(ProbabilityTable, FullSceneStopsAtTheLastRow)
{
    // Slot 1 plus kMaxSlots - 1 maps fills every slot. Row r shows slot r, so the fixed-size grid
    // ends at slot 99 and is not extended.
    TScene s = Scene(std::vector<TEntity>(kMaxSlots - 1, Scaled(0.5f)));
    ASSERT_EQ(s.EntityCount, kMaxSlots);
    const auto grid = ProbabilityGrid(s);
    ASSERT_EQ(grid.size(), static_cast<size_t>(kProbabilityRows));
    EXPECT_EQ(grid[99][0], " 99");
}

TEST(ProbabilityTable, SliderPosition)
{
    const struct {
        float user;
        int position;
    } cases[] = {
        {-0.5f, 0}, {0.0f, 0}, {0.123f, 12}, {0.125f, 12}, {0.375f, 38}, {0.37f, 37}, {1.0f, 100}, {1.5f, 100},
    };
    // Out-of-range entries clamp to 0 and 100. Exact halves round to even: 0.125 gives 12.5, which
    // becomes 12, and 0.375 gives 37.5, which becomes 38.
    for (const auto& c : cases) EXPECT_EQ(SliderPositionOf(c.user), c.position) << c.user;
}

TEST(ProbabilityTable, SlotPanelDoesNotWriteAndSliderDoes)
{
    TScene s = Scene({Scaled(0.5f, 1.5f, 0x123456), Scaled(0.5f, 0.123f)});
    const TProbabilitySlot panel = ProbabilitySlot(s, 2);
    EXPECT_EQ(panel.Number, "  2");
    EXPECT_EQ(panel.User, "  1.5000");
    EXPECT_EQ(panel.SliderPosition, 100);
    EXPECT_EQ(panel.Color, 0x123456u);
    EXPECT_EQ(s.Entities[2].UserProbability, 1.5f);

    EXPECT_EQ(ProbabilitySlot(s, 3).SliderPosition, 12);
    EXPECT_EQ(s.Entities[3].UserProbability, 0.123f);
    // The slider stores position / 100, so 13 becomes 0.13.
    SetUserProbabilityFromSlider(s, 3, 13);
    EXPECT_EQ(s.Entities[3].UserProbability, 0.13f);
    SetUserProbabilityFromSlider(s, 3, 37);
    EXPECT_EQ(ProbabilitySlot(s, 3).User, "  0.3700");
}

TEST(ProbabilityTable, MovingTheSelection)
{
    TScene one = Scene({Scaled(0.5f)});
    // PreviousSlot stops at slot 2, the first map. NextSlot stops at EntityCount, which is 2 for a
    // single map.
    EXPECT_EQ(PreviousSlot(2), 2);
    EXPECT_EQ(NextSlot(one, 2), 2);

    TScene three = Scene({Scaled(0.5f), Scaled(0.5f), Scaled(0.5f)});
    EXPECT_EQ(NextSlot(three, 3), 4);
    EXPECT_EQ(NextSlot(three, 4), 4);
    EXPECT_EQ(PreviousSlot(3), 2);
    const struct {
        int row;
        std::optional<int> slot;
    } clicks[] = {
        {0, std::nullopt}, {1, std::nullopt}, {2, 2}, {4, 4}, {5, std::nullopt}, {99, std::nullopt},
    };
    // Rows 0 and 1 are headers. Row r selects slot r only while r lies within 2..EntityCount, so
    // with three maps row 5 selects nothing.
    for (const auto& c : clicks) EXPECT_EQ(SlotOfRow(three, c.row), c.slot) << c.row;
    // Editing needs at least one map beyond slot 1; Scene({}) has EntityCount 1.
    EXPECT_FALSE(CanEditProbabilities(Scene({})));
    EXPECT_TRUE(CanEditProbabilities(one));
}
