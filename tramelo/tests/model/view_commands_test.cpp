/*
 * Tests the view-command helpers. One group checks the refusal texts that depend on EntityCount
 * and the pan step chosen from a radio index. Others check that panning clamps at ±1000 only in
 * the direction of the step and that zoom doubles and halves within 0.01..100. The last group
 * checks the grid-step buttons and the text parser, which keep the step within 3..50.
 */
#include "model/view_commands.h"

#include <gtest/gtest.h>

namespace tramelo {
namespace {

TEST(ViewCommands, CountChecksBeforeEditingCommands)
{
    TScene scene;
    // A refusal is a message, or false when the command may run. Copy needs the main object
    // (EntityCount ≥ 1), and entity commands need a second entity (EntityCount ≥ 2).
    EXPECT_EQ(CopyRefusal(scene), "Není nakreslen základní objekt!");
    EXPECT_EQ(EntityRefusal(scene), "Ve scéně neexistuje objekt, pro který lze provést tuto operaci!");
    scene.EntityCount = 1;  // only the main object: copy works, the rest refuse
    EXPECT_FALSE(CopyRefusal(scene));
    EXPECT_EQ(EntityRefusal(scene), "Ve scéně neexistuje objekt, pro který lze provést tuto operaci!");
    scene.EntityCount = 2;
    EXPECT_FALSE(EntityRefusal(scene));
}

TEST(ViewCommands, PanStepFromRadioItem)
{
    const float expected[] = {1, 2, 5, 10, 20, 50, 100, 200};
    // Items 0..7 give 1, 2, 5, 10, 20, 50, 100 and 200. An index outside that range falls back to
    // 1.
    for (int item = 0; item < 8; ++item) EXPECT_EQ(PanStep(item), expected[item]) << item;
    EXPECT_EQ(PanStep(-1), 1.0f);
    EXPECT_EQ(PanStep(8), 1.0f);
}

TEST(ViewCommands, PanStopsOnlyInTheDirectionOfTheStep)
{
    struct Case {
        TPanDirection direction;
        float step, x, y, expectedX, expectedY;
    };
    // Right and Down add the step, Left and Up subtract it, and diagonals move on both axes. A
    // move toward a limit stops at ±1000, so 900 + 200 gives 1000. A move away from the limit is
    // applied as is, even from beyond it, so 1500 − 5 gives 1495.
    const Case cases[] = {
        {TPanDirection::Right, 200, 900, 0, 1000, 0},
        {TPanDirection::Left, 200, 1000, 0, 800, 0},
        {TPanDirection::Left, 200, -900, 0, -1000, 0},
        {TPanDirection::Down, 50, 0, 990, 0, 1000},
        {TPanDirection::Up, 50, 0, -990, 0, -1000},
        {TPanDirection::UpLeft, 10, 0, 0, -10, -10},
        {TPanDirection::UpRight, 10, 0, 0, 10, -10},
        {TPanDirection::DownLeft, 10, 0, 0, -10, 10},
        {TPanDirection::DownRight, 100, 950, 950, 1000, 1000},
        // a view beyond the limit (set by the options dialog) is not pulled back
        // by a step away from that limit
        {TPanDirection::Left, 5, 1500, -1500, 1495, -1500},
        {TPanDirection::Right, 0.1f, 0.2f, 0, 0.3f, 0},
    };
    for (const Case& c : cases) {
        TScene scene;
        scene.OutputPanX = c.x;
        scene.OutputPanY = c.y;
        PanOutputView(scene, c.direction, c.step);
        EXPECT_EQ(scene.OutputPanX, c.expectedX) << static_cast<int>(c.direction) << " " << c.x;
        EXPECT_EQ(scene.OutputPanY, c.expectedY) << static_cast<int>(c.direction) << " " << c.y;
    }
    TScene scene;
    scene.OutputPanX = 300;
    scene.OutputPanY = -20;
    // Centring sets both offsets to 0, whatever they were.
    CentreOutputView(scene);
    EXPECT_EQ(scene.OutputPanX, 0.0f);
    EXPECT_EQ(scene.OutputPanY, 0.0f);
}

TEST(ViewCommands, ZoomDoublesAndHalvesWithinItsLimits)
{
    TScene scene;
    // The zoom doubles from 1 to 64. The next step, 128, is capped at 100 and stays there.
    for (float expected : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 100.0f, 100.0f}) {
        ZoomOutputIn(scene);
        EXPECT_EQ(scene.OutputZoom, expected);
    }
    ZoomOutputReset(scene);
    EXPECT_EQ(scene.OutputZoom, 1.0f);
    // Halving reaches 0.015625. The next value, 0.0078125, is raised to the floor of 0.01.
    for (float expected : {0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f, 0.01f, 0.01f}) {
        ZoomOutputOut(scene);
        EXPECT_EQ(scene.OutputZoom, expected);
    }
    ZoomOutputIn(scene);
    // Doubling works from the clamped value, so 0.01 becomes 0.02.
    EXPECT_EQ(scene.OutputZoom, 0.02f);
}

TEST(ViewCommands, GridStepButtonsAndText)
{
    // 12 − 10 = 2 is raised to 3, and 45 + 10 = 55 is capped at 50.
    EXPECT_EQ(GridStepMinusTen(12), 3);
    EXPECT_EQ(GridStepMinusTen(45), 35);
    EXPECT_EQ(GridStepPlusTen(45), 50);
    EXPECT_EQ(GridStepPlusTen(3), 13);
    // Surrounding spaces are allowed. Empty, partial, fractional, zero, negative and overflowing
    // texts all give 3, while 51 is capped at 50.
    const std::pair<const char*, int> texts[] = {
        {"16", 16}, {" 7 ", 7}, {"3", 3}, {"50", 50}, {"", 3},    {"abc", 3},
        {"12a", 3}, {"1.5", 3}, {"0", 3}, {"-4", 3},  {"51", 50}, {"99999999999999999999", 3},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(GridStepFromText(text), expected) << text;
}

}  // namespace
}  // namespace tramelo
