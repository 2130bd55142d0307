#include <gtest/gtest.h>

#include "files/point_generator.h"
#include "model/float_fault.h"

using namespace tramelo;

namespace {
// A generator whose next value is nextSeed / 2^32.
TRandom RandomGiving(std::uint32_t nextSeed)
{
    std::uint32_t inverse = 134775813u;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 134775813u * inverse;
    TRandom random;
    random.Seed = (nextSeed - 1u) * inverse;
    return random;
}

// Slot k (k >= 2) maps every point to (k, -k), so the point tells the chosen slot.
TScene ConstantMaps(std::initializer_list<float> probabilities)
{
    TScene scene;
    scene.EntityCount = 1;
    for (float p : probabilities) {
        TEntity& e = scene.Entities[++scene.EntityCount];
        e.A11 = e.A22 = 0.0f;
        e.TX = static_cast<float>(scene.EntityCount);
        e.TY = -e.TX;
        e.Probability = p;
    }
    return scene;
}
}  // namespace

TEST(PointGenerator, WalkChoosesFirstSlotWhoseRunningSumExceedsTheRandomNumber)
{
    struct Case {
        std::initializer_list<float> probabilities;
        std::uint32_t nextSeed;
        int slot;
    } cases[] = {
        {{0.5f, 0.5f}, 0x40000000u, 2},          // r = 0.25
        {{0.5f, 0.5f}, 0x80000000u, 3},          // r = 0.5 equals the sum: walk on
        {{0.5f, 0.5f}, 0x7FFFFFFFu, 3},          // r rounds to 0.5f in single precision
        {{0.25f, 0.25f, 0.0f}, 0xC0000000u, 4},  // the last slot takes what is left over
        {{0.0f, 0.0f, 0.0f}, 0u, 4},             // nothing computed: always the last slot
        {{0.0f}, 0xFFFFFFFFu, 2},                // one entity, r rounds up to 1.0
        {{-5.0f, -5.0f}, 0xF0000000u, 3},        // damaged probabilities never lead past the last slot
    };
    for (const Case& c : cases) {
        const TScene scene = ConstantMaps(c.probabilities);
        TRandom random = RandomGiving(c.nextSeed);
        TPointGenerator generator(scene, random);
        generator.Step();
        EXPECT_EQ(generator.X(), static_cast<float>(c.slot)) << std::hex << c.nextSeed;
        EXPECT_EQ(generator.Y(), -static_cast<float>(c.slot));
    }
}

TEST(PointGenerator, LeavesTheStoredProbabilitiesAsComputed)
{
    const TScene scene = ConstantMaps({0.2f, 0.3f});
    TRandom random;
    TPointGenerator generator(scene, random);
    generator.Generate(10, 100, [](float, float) {});
    EXPECT_EQ(scene.Entities[2].Probability, 0.2f);
    EXPECT_EQ(scene.Entities[3].Probability, 0.3f);
}

TEST(PointGenerator, SinglePrecisionStepsFromTheOriginClampedToTheRange)
{
    TScene scene = ConstantMaps({1.0f});
    TEntity& e = scene.Entities[2];
    e.A11 = 0.1f;  // not exact in binary: each step rounds to float
    e.A22 = 3.0f;
    e.TX = 1.0f;
    e.TY = -700.0f;
    TRandom random;
    TPointGenerator generator(scene, random);
    std::vector<std::pair<float, float>> points;
    generator.Generate(1, 3, [&](float x, float y) { points.emplace_back(x, y); });

    float x = 1.0f;                                            // after the silent step; y was -700
    const float expectedY[] = {-2000.0f, -2000.0f, -2000.0f};  // -2800 and lower are clamped
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        x = static_cast<float>(0.1f * static_cast<long double>(x) + 1.0f);
        EXPECT_EQ(points[i].first, x);
        EXPECT_EQ(points[i].second, expectedY[i]);
    }

    generator.RunIn(0);  // a reset starts over at the origin
    EXPECT_EQ(generator.X(), 0.0f);
    EXPECT_EQ(generator.Y(), 0.0f);
}

TEST(PointGenerator, PointTooLargeForSinglePrecisionIsAnOverflow)
{
    TScene scene = ConstantMaps({1.0f});
    scene.Entities[2].A11 = 3e38f;
    scene.Entities[2].TX = 1.0f;
    TRandom random;
    TPointGenerator generator(scene, random);
    generator.Step();  // (1, -2)
    generator.Step();  // 3e38 still fits, clamped to 2000
    try {
        generator.Step();
        FAIL() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind(), FloatFaultKind::Overflow);
    }
}
