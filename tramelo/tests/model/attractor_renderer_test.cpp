#include "model/attractor_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/float_fault.h"
#include "model/probabilities.h"
#include "tests/files/scripted_prompts.h"

namespace tramelo {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct Map {
    float a11, a12, a21, a22, tx, ty;
    Colour colour = 0;
};

// A main object of one vertex and the given maps in slots 2...; equal user
// probabilities, so each of n maps is chosen with 1/n whatever its class.
TScene SceneOf(const std::vector<Map>& maps)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 1 + static_cast<int>(maps.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        TEntity& e = scene.Entities[i + 2];
        e = {maps[i].colour, maps[i].a11, maps[i].a12, maps[i].a21, maps[i].a22, maps[i].tx, maps[i].ty, 0, 1};
    }
    scene.Settings.ProbabilityMethod = pmUser;
    return scene;
}

// x := a*x + tx, y := a*y + ty
TScene OneMap(float a, float tx, float ty, Colour colour = 0) { return SceneOf({{a, 0, 0, a, tx, ty, colour}}); }

Pixels Marked(const RasterCanvas& picture)
{
    Pixels marked;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != kWhite) marked.insert({x, y});
    return marked;
}

struct Drawing {
    RasterCanvas picture{kPictureWidth, kPictureHeight};
    TScriptedPrompts prompts;
    TRandom random;
    TDrawResult result;
};

Drawing Draw(TScene scene, TDrawOptions options = {})
{
    Drawing d;
    d.result = DrawAttractor(scene, options, d.picture, d.prompts, d.random);
    return d;
}

TEST(AttractorRendererTest, SingleMapScenes)
{
    // x -> x/2 + 100 settles on (200, -100) within the run-in.
    const Pixels fixedPoint = {{1224, 668}};
    const std::vector<std::string> error = {std::string("Error: ") + kGenerationError};
    struct Case {
        const char* name;
        TScene scene;
        int check;
        int plotted;
        Pixels pixels;
        std::vector<std::string> messages;
    };
    TScene fewIterations = OneMap(0.5f, 100, -50);
    fewIterations.Settings.StartIterations = 500;
    TScene zoomed = OneMap(0.5f, 100, -50);
    zoomed.OutputZoom = 2;
    zoomed.OutputPanX = 10;
    zoomed.OutputPanY = -20;
    TScene offPicture = OneMap(0.5f, 100, -50);
    offPicture.OutputPanX = 5000;
    TScene tenfold = OneMap(0.5f, 125, 0);  // settles on x = 250
    tenfold.OutputZoom = 10;
    const Case cases[] = {
        {"one entity, 490 points", OneMap(0.5f, 100, -50), ckAlways, 490, fixedPoint, {}},
        {"start iterations = iterations", fewIterations, ckAlways, 0, {}, {}},
        {"view mapping", zoomed, ckAlways, 490, {{1434, 548}}, {}},
        {"pixels off the picture", offPicture, ckAlways, 490, {}, {}},
        {"extraction leaving the range, checked", OneMap(2, 10, 0), ckAlways, 0, {}, error},
        {"extraction leaving the range, unchecked", OneMap(2, 10, 0), ckNever, 0, {}, {}},
        {"extraction leaving the range, output only", OneMap(2, 10, 0), ckOutputOnly, 0, {}, {}},
        {"extraction kept at the origin", OneMap(2, 0, 0), ckAlways, 490, {{1024, 768}}, {}},
        {"pixel offset beyond 2000, output only", tenfold, ckOutputOnly, 0, {}, error},
        {"pixel offset beyond 2000, checked", tenfold, ckAlways, 490, {}, {}},
    };
    for (const Case& c : cases) {
        TDrawOptions options;
        options.CheckMode = c.check;
        const Drawing d = Draw(c.scene, options);
        EXPECT_EQ(d.result.Plotted, c.plotted) << c.name;
        EXPECT_EQ(Marked(d.picture), c.pixels) << c.name;
        EXPECT_EQ(d.prompts.Log, c.messages) << c.name;
        EXPECT_EQ(d.result.RangeError, !c.messages.empty()) << c.name;
    }
}

TEST(AttractorRendererTest, ClearLeavesOutRightColumnAndBottomRowAndNoEntityDrawsNothing)
{
    TScene scene = OneMap(0.5f, 100, -50);
    scene.EntityCount = 1;
    RasterCanvas picture(kPictureWidth, kPictureHeight, 0x0000FF);
    TScriptedPrompts prompts;
    TRandom random;
    EXPECT_EQ(DrawAttractor(scene, {}, picture, prompts, random).Plotted, 0);
    EXPECT_TRUE(prompts.Log.empty());
    EXPECT_EQ(random.Seed, 0u);
    EXPECT_EQ(picture.Pixel(2046, 1534), kWhite);
    EXPECT_EQ(picture.Pixel(2047, 10), 0x0000FFu);  // the picture's former red
    EXPECT_EQ(picture.Pixel(10, 1535), 0x0000FFu);
    EXPECT_EQ(Marked(picture).size(), 2048u + 1536u - 1u);
}

TEST(AttractorRendererTest, ColourModes)
{
    struct Case {
        int mode;
        Colour expected;
    };
    // 490 points all land on the fixed point; the last one's colour stays.
    const Case cases[] = {{cmBlack, kBlack}, {cmCounter, 0x0001EA}, {cmEntityColour, 0x00FF80}};
    for (const Case& c : cases) {
        TDrawOptions options;
        options.ColourMode = c.mode;
        const Drawing d = Draw(OneMap(0.5f, 100, -50, 0x00FF80), options);
        EXPECT_EQ(d.picture.Pixel(1224, 668), c.expected) << c.mode;
    }
}

TEST(AttractorRendererTest, WalkChoosesByRunningSumAndLeavesProbabilitiesAsComputed)
{
    // Two maps onto constant points: slot 2 sends every point to (100, 0),
    // slot 3 to (-100, 0). With colour mode 1 each pixel keeps the counter of
    // the last point that chose its map.
    const TScene scene = SceneOf({{0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, -100, 0}});
    TScene drawn = scene;
    TDrawOptions options;
    options.ColourMode = cmCounter;
    RasterCanvas picture(kPictureWidth, kPictureHeight);
    TScriptedPrompts prompts;
    TRandom random;
    DrawAttractor(drawn, options, picture, prompts, random);

    TRandom reference;
    Colour counter = 0, lastFirst = 0, lastSecond = 0;
    for (int i = 0; i <= 500; ++i) {
        const bool first = static_cast<float>(reference.Next()) < 0.5f;  // slot 2 while its sum exceeds r
        if (i <= 10) continue;
        (first ? lastFirst : lastSecond) = ++counter;
    }
    ASSERT_GT(lastFirst, 0u);
    ASSERT_GT(lastSecond, 0u);
    EXPECT_EQ(picture.Pixel(1124, 768), lastFirst);
    EXPECT_EQ(picture.Pixel(924, 768), lastSecond);
    EXPECT_EQ(Marked(picture).size(), 2u);

    // The drawing recomputed and normalised, and stored nothing else: the
    // last slot keeps its computed 0.5 rather than 1.
    TScene expected = scene;
    RecomputeProbabilities(expected);
    NormaliseProbabilities(expected);
    for (int k = 1; k <= scene.EntityCount; ++k)
        EXPECT_EQ(drawn.Entities[k].Probability, expected.Entities[k].Probability) << k;
    EXPECT_EQ(drawn.Entities[3].Probability, 0.5f);

    // The generator runs on: the next drawing differs; a fresh one repeats.
    RasterCanvas again(kPictureWidth, kPictureHeight);
    DrawAttractor(drawn, options, again, prompts, random);
    EXPECT_NE(std::vector<Colour>(again.Pixels(), again.Pixels() + 2048 * 1536),
              std::vector<Colour>(picture.Pixels(), picture.Pixels() + 2048 * 1536));
    TRandom fresh;
    DrawAttractor(drawn, options, again, prompts, fresh);
    EXPECT_EQ(std::vector<Colour>(again.Pixels(), again.Pixels() + 2048 * 1536),
              std::vector<Colour>(picture.Pixels(), picture.Pixels() + 2048 * 1536));
}

TEST(AttractorRendererTest, ArithmeticModesHoldThePointInTheirPrecision)
{
    // x grows by 0.3 per step to about 1500; the rounding of each stored sum
    // decides on which pixel a point falls, and the counter colour tells
    // which point fell last on each pixel.
    TScene scene = OneMap(1, 0.3f, 0);
    scene.Settings.MaxIterations = 5000;
    using LastPoint = std::map<int, Colour>;
    auto expected = [](auto x) {
        LastPoint last;
        Colour counter = 0;
        for (int i = 0; i <= 5000; ++i) {
            x = x + 0.3f;
            if (i <= 10) continue;
            const int column = static_cast<int>(std::nearbyint(static_cast<float>(x))) + 1024;
            ++counter;
            if (column < kPictureWidth) last[column] = counter;
        }
        return last;
    };
    const LastPoint inFloat = expected(0.0f), inDouble = expected(0.0), inExtended = expected(0.0L);
    ASSERT_NE(inFloat, inDouble);
    const std::pair<int, const LastPoint*> modes[] = {
        {arFloat, &inFloat}, {arDouble, &inDouble}, {arExtended, &inExtended}};
    for (const auto& [mode, last] : modes) {
        TDrawOptions options;
        options.Arithmetic = mode;
        options.ColourMode = cmCounter;
        const Drawing d = Draw(scene, options);
        LastPoint drawn;
        for (const auto& [x, y] : Marked(d.picture)) drawn[x] = d.picture.Pixel(x, y);
        EXPECT_EQ(drawn, *last) << mode;
    }
}

TEST(AttractorRendererTest, OutputTransformationBendsThePlotButNotTheWalk)
{
    TDrawOptions options;
    options.TransformEnabled = true;  // Magnet at the dialog's defaults
    // (200, -100) -> (200 - 16, -100 + 16); the walk keeps settling on (200, -100).
    const Drawing d = Draw(OneMap(0.5f, 100, -50), options);
    EXPECT_EQ(Marked(d.picture), (Pixels{{1208, 684}}));
    EXPECT_EQ(d.result.Plotted, 490);

    options.TransformEnabled = false;
    options.Transform.Type = 8;  // selected but switched off
    EXPECT_EQ(Marked(Draw(OneMap(0.5f, 100, -50), options).picture), (Pixels{{1224, 668}}));
}

TEST(AttractorRendererTest, FaultEndsTheDrawingAndKeepsItsPixels)
{
    // Slot 2 sends every point to (5, 0); slot 3 multiplies x by 1e38, which
    // no float can hold once x is 5.
    TScene scene = SceneOf({{0, 0, 0, 0, 5, 0}, {1e38f, 0, 0, 1, 0, 0}});
    scene.Settings.StartIterations = 0;
    for (int mode : {arFloat, arDouble, arExtended}) {
        TDrawOptions options;
        options.Arithmetic = mode;
        Drawing d;
        try {
            DrawAttractor(scene, options, d.picture, d.prompts, d.random);
            ADD_FAILURE() << "no fault in mode " << mode;
        } catch (const FloatFault& fault) {
            EXPECT_STREQ(fault.what(), "Floating point overflow.") << mode;
        }
        EXPECT_EQ(d.picture.Pixel(1029, 768), kBlack) << mode;
        EXPECT_EQ(d.picture.Pixel(0, 0), kWhite) << mode;
    }

    // A pixel offset beyond the 32-bit range is an invalid operation.
    TScene far = OneMap(0.5f, 100, -50);
    far.OutputZoom = 1e30f;
    try {
        Draw(far);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_STREQ(fault.what(), "Invalid floating point operation.");
    }
}

}  // namespace
}  // namespace tramelo
