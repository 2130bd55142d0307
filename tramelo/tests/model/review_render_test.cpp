// Edges of the drawing and the canvas where one comparison written the other
// way round, or one product taken in the wrong precision, moves a pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/attractor_renderer.h"
#include "model/probabilities.h"
#include "model/raster_canvas.h"
#include "tests/files/scripted_prompts.h"

namespace tramelo {
namespace {

// A generator whose value after `steps` draws is seed / 2^32 for `seed`.
TRandom RandomReaching(std::uint32_t seed, int steps)
{
    std::uint32_t inverse = 134775813u;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 134775813u * inverse;
    for (int i = 0; i < steps; ++i) seed = (seed - 1u) * inverse;
    TRandom random;
    random.Seed = seed;
    return random;
}

// Slots 2, 3, 4 send every point to (100, 0), (200, 0), (300, 0); the slot a
// drawing chose is read off the one pixel it set.
TScene ThreeConstantMaps(float p2, float p3, float p4)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 4;
    const float user[] = {p2, p3, p4};
    for (int k = 2; k <= 4; ++k) {
        TEntity& e = scene.Entities[k];
        e = {0, 0, 0, 0, 0, 100.0f * (k - 1), 0, 0, user[k - 2]};
    }
    scene.Settings.ProbabilityMethod = pmUser;
    scene.Settings.MaxIterations = 1;  // points 0 and 1, only point 1 plotted
    scene.Settings.StartIterations = 0;
    return scene;
}

std::vector<std::pair<int, int>> Marked(const RasterCanvas& picture)
{
    std::vector<std::pair<int, int>> marked;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != kWhite) marked.emplace_back(x, y);
    return marked;
}

TEST(ReviewRenderTest, WalkComparesRunningSumAndRandomNumberInTheChosenPrecision)
{
    // The random number of point 1 decides. A running sum equal to r does not
    // stop the walk; in "Float" r is first rounded to a float, so a value just
    // below a quarter is a quarter there and nowhere else.
    struct Case {
        const char* name;
        float p2, p3, p4;
        std::uint32_t seed;
        int arithmetic;
        int slot;
    };
    const Case cases[] = {
        {"r = 1/4 passes slot 2, float", 1, 1, 2, 1u << 30, arFloat, 3},
        {"r = 1/4 passes slot 2, double", 1, 1, 2, 1u << 30, arDouble, 3},
        {"r = 1/4 passes slot 2, extended", 1, 1, 2, 1u << 30, arExtended, 3},
        {"r just below 1/4 rounds up in float", 1, 1, 2, (1u << 30) - 1, arFloat, 3},
        {"r just below 1/4 stays below in double", 1, 1, 2, (1u << 30) - 1, arDouble, 2},
        {"r just below 1/4 stays below in extended", 1, 1, 2, (1u << 30) - 1, arExtended, 2},
        {"r just below 1/2 reaches the last slot in float", 1, 1, 2, (1u << 31) - 1, arFloat, 4},
        {"r just below 1/2 stops at slot 3 in double", 1, 1, 2, (1u << 31) - 1, arDouble, 3},
        {"r = 0 takes slot 2", 1, 1, 2, 0, arFloat, 2},
        // r rounds to 1 in "Float": every sum up to slot 3 is 0, and the walk
        // still ends at the last slot.
        {"r rounded to 1 with nothing before the last slot", 0, 0, 1, 0xFFFFFFFFu, arFloat, 4},
        {"r rounded to 1", 1, 1, 2, 0xFFFFFFFFu, arFloat, 4},
    };
    for (const Case& c : cases) {
        TScene scene = ThreeConstantMaps(c.p2, c.p3, c.p4);
        TDrawOptions options;
        options.Arithmetic = c.arithmetic;
        RasterCanvas picture(kPictureWidth, kPictureHeight);
        TScriptedPrompts prompts;
        TRandom random = RandomReaching(c.seed, 2);
        DrawAttractor(scene, options, picture, prompts, random);
        const std::vector<std::pair<int, int>> expected = {{kOriginX + 100 * (c.slot - 1), kOriginY}};
        EXPECT_EQ(Marked(picture), expected) << c.name;
        EXPECT_EQ(random.Seed, c.seed) << c.name;
        EXPECT_TRUE(prompts.Log.empty()) << c.name;
    }
}

// One map onto the constant point (tx, ty), drawn with 490 points.
TScene ConstantPoint(float tx, float ty)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 2;
    scene.Entities[2] = {0, 0, 0, 0, 0, tx, ty, 0, 1};
    scene.Settings.ProbabilityMethod = pmUser;
    return scene;
}

TEST(ReviewRenderTest, ViewMappingRoundsTheExtendedResultHalvesToEven)
{
    // 0.1f * 5 is 0.5000000075 in extended (a float product would round to
    // exactly 0.5 and then to 0).
    struct Case {
        const char* name;
        float tx, ty, zoom, panX, panY;
        int px, py;
    };
    const Case cases[] = {
        {"halves to the even neighbour", 0.5f, 2.5f, 1, 0, 0, 0, 2},
        {"negative halves", -1.5f, -2.5f, 1, 0, 0, -2, -2},
        {"halves made by the shift", 10, 20, 1, 0.5f, -0.5f, 10, 20},
        {"product kept in extended", 0.1f, -0.1f, 5, 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        TScene scene = ConstantPoint(c.tx, c.ty);
        scene.OutputZoom = c.zoom;
        scene.OutputPanX = c.panX;
        scene.OutputPanY = c.panY;
        RasterCanvas picture(kPictureWidth, kPictureHeight);
        TScriptedPrompts prompts;
        TRandom random;
        EXPECT_EQ(DrawAttractor(scene, {}, picture, prompts, random).Plotted, 490) << c.name;
        const std::vector<std::pair<int, int>> expected = {{kOriginX + c.px, kOriginY + c.py}};
        EXPECT_EQ(Marked(picture), expected) << c.name;
    }
}

TEST(ReviewRenderTest, RangeChecksIncludeTheirBounds)
{
    const std::vector<std::string> error = {std::string("Error: ") + kGenerationError};
    struct Case {
        const char* name;
        float tx, zoom;
        int check;
        int plotted;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // The IFS point itself, checked after it is plotted.
        {"point at 2000 stays in range", 2000, 1, ckAlways, 490, {}},
        {"point at -2000 stays in range", -2000, 1, ckAlways, 490, {}},
        {"point just beyond 2000", 2000.0001f, 1, ckAlways, 0, error},
        {"point just beyond 2000, output only", 2000.0001f, 1, ckOutputOnly, 0, {}},
        // The pixel offset in check mode 2, checked before it is plotted.
        {"offset 2000 stays in range", 200, 10, ckOutputOnly, 490, {}},
        {"offset -2000 stays in range", -200, 10, ckOutputOnly, 490, {}},
        {"offset 2001", 200.1f, 10, ckOutputOnly, 0, error},
        {"offset 2001 unchecked outside mode 2", 200.1f, 10, ckAlways, 490, {}},
    };
    for (const Case& c : cases) {
        TScene scene = ConstantPoint(c.tx, 0);
        scene.OutputZoom = c.zoom;
        TDrawOptions options;
        options.CheckMode = c.check;
        RasterCanvas picture(kPictureWidth, kPictureHeight);
        TScriptedPrompts prompts;
        TRandom random;
        EXPECT_EQ(DrawAttractor(scene, options, picture, prompts, random).Plotted, c.plotted) << c.name;
        EXPECT_EQ(prompts.Log, c.messages) << c.name;
    }
}

// The cosmetic line step by step: a decision variable per step, ties resolved
// by octant so that they always go to the smaller minor coordinate.
void StepwiseLine(RasterCanvas& canvas, int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::abs(dx) > std::abs(dy);
    const int major = xMajor ? std::abs(dx) : std::abs(dy);
    const int minor = xMajor ? std::abs(dy) : std::abs(dx);
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int bias = minorStep < 0 ? 1 : 0;  // a tie steps only towards smaller coordinates
    int x = x1, y = y1, err = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        canvas.SetPixel(x, y, kBlack);
        const bool step = err + bias > 0;
        err += step ? 2 * minor - 2 * major : 2 * minor;
        if (xMajor) {
            x += dx < 0 ? -1 : 1;
            if (step) y += minorStep;
        } else {
            y += dy < 0 ? -1 : 1;
            if (step) x += minorStep;
        }
    }
}

TEST(ReviewRenderTest, ClippedLinesMatchTheStepwiseLine)
{
    // Long lines from far outside a small picture exercise the closed-form
    // search for their visible stretch; short ones every slope near it.
    std::uint32_t state = 12345;
    auto next = [&state](int low, int high) {
        state = state * 1103515245u + 12345u;
        return low + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(high - low + 1));
    };
    for (int i = 0; i < 3000; ++i) {
        const int range = i % 3 == 0 ? 4000 : 60;
        const int x1 = next(-range, range), y1 = next(-range, range);
        const int x2 = next(-range, range), y2 = next(-range, range);
        RasterCanvas drawn(41, 37), expected(41, 37);
        drawn.Line(x1, y1, x2, y2);
        StepwiseLine(expected, x1, y1, x2, y2);
        ASSERT_EQ(Marked(drawn), Marked(expected)) << x1 << "," << y1 << " -> " << x2 << "," << y2;
    }
}

}  // namespace
}  // namespace tramelo
