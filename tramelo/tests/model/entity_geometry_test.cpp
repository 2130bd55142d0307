/*
 * Tests the edit-operation geometry. OperationParameter turns the pointer's offset from the first
 * click into a factor or an angle. ComposeWithOperation and ComposeSlotWithOperation apply that
 * operation to an entity's affine map about the first point. PreviewVertex and PreviewOutline give
 * the pixels drawn while dragging. Expected values are worked by hand from kTurned, and one test
 * checks every operation against a long double reference formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/entity_geometry.h"

using namespace tramelo;

namespace {

TEntity Map(float a11, float a12, float a21, float a22, float tx, float ty)
{
    TEntity e;
    e.A11 = a11, e.A12 = a12, e.A21 = a21, e.A22 = a22, e.TX = tx, e.TY = ty;
    return e;
}

// Picture pixel of a world point displaced by (dx, dy) from `first`.
TIntPoint Pointer(TIntPoint first, int dx, int dy) { return {first.X + dx + kOriginX, first.Y + dy + kOriginY}; }

// A default TEntity is the identity map, which the "rotate identity" case relies on to expect a
// pure quarter turn.
const TEntity kIdentity;
// Maps vertex (20, 40) to (0.5*20 + 0.25*40 + 10, -0.25*20 + 0.5*40 + 20) = (30, 35).
const TEntity kTurned = Map(0.5f, 0.25f, -0.25f, 0.5f, 10, 20);
// Fills whichever parameter an operation must leave alone, so a stray write shows as a mismatch.
constexpr double kSentinel = 123.0;

// Compares exactly, so expected maps carry the float values the composition produces, such as
// 6.12323426e-17f for cos(pi/2).
void ExpectMap(const TEntity& e, const TEntity& expected, const char* what)
{
    EXPECT_EQ(e.A11, expected.A11) << what;
    EXPECT_EQ(e.A12, expected.A12) << what;
    EXPECT_EQ(e.A21, expected.A21) << what;
    EXPECT_EQ(e.A22, expected.A22) << what;
    EXPECT_EQ(e.TX, expected.TX) << what;
    EXPECT_EQ(e.TY, expected.TY) << what;
}

}  // namespace

TEST(EntityGeometry, ParameterFromThePointer)
{
    struct Case {
        TEditOperation op;
        int dx, dy;
        double factor, angle;
    };
    // eoScale takes distance/100, so (30, -40) gives 50/100 = 0.5. eoScaleX takes dx/100 and
    // eoScaleY takes -dy/100, and a negative result also mirrors. eoRotate ignores the sign of dy,
    // so angles run from 0 to pi, with pi/2 for a zero offset. Mirrors set -1, and move and copy
    // write neither value.
    const Case cases[] = {
        {eoScale, 30, -40, 0.5, kSentinel},
        {eoScale, 0, 0, 0.0, kSentinel},  // pointer on the first point
        {eoScaleX, 100, 7, 1.0, kSentinel},
        {eoScaleX, -37, 0, -0.37, kSentinel},  // left of the first point: mirrored too
        {eoScaleY, 0, 100, -1.0, kSentinel},
        {eoScaleY, 3, -25, 0.25, kSentinel},
        {eoSkewX, 100, 0, -1.0, kSentinel},
        {eoSkewY, 0, 100, 1.0, kSentinel},
        {eoRotate, 5, 0, kSentinel, 0.0},
        {eoRotate, 0, -5, kSentinel, std::numbers::pi / 2},  // above and below alike
        {eoRotate, 0, 5, kSentinel, std::numbers::pi / 2},
        {eoRotate, -1, 0, kSentinel, std::numbers::pi},
        {eoRotate, 1, 1, kSentinel, std::numbers::pi / 4},  // y downwards: clockwise on screen
        {eoRotate, 0, 0, kSentinel, std::numbers::pi / 2},
        {eoMirrorS, 40, 3, -1.0, kSentinel},
        {eoMirrorX, 40, 3, -1.0, kSentinel},
        {eoMirrorY, 40, 3, -1.0, kSentinel},
        {eoMove, 40, 3, kSentinel, kSentinel},
        {eoCopy, 40, 3, kSentinel, kSentinel},
    };
    const TIntPoint first{-300, 250};
    for (const Case& c : cases) {
        // Both fields start at kSentinel so that an untouched one still compares equal to
        // kSentinel.
        TEditParameters p{kSentinel, kSentinel};
        OperationParameter(c.op, first, Pointer(first, c.dx, c.dy), p);
        EXPECT_EQ(p.EditFactor, c.factor) << int(c.op) << " " << c.dx << "," << c.dy;
        EXPECT_EQ(p.EditAngle, c.angle) << int(c.op) << " " << c.dx << "," << c.dy;
    }
}

TEST(EntityGeometry, Composition)
{
    const double quarter = std::numbers::pi / 2;
    struct Case {
        const char* what;
        TEditOperation op;
        TEntity map;
        double factor, angle;
        TEntity expected;
    };
    // First is (4, 6) and second is (14, -2). Move adds (10, -8) to the translation. Scale by 0.5
    // gives TX = 4 + 0.5*(10 - 4) = 7. Mirror s reflects through the midpoint, so TX = 4 + 14 - 10
    // = 8. Skew x by -1 gives A11 = 0.5 + 0.25 = 0.75 and TX = 10 - (20 - 6) = -4. The unused
    // parameter is 9, so reading it by mistake shows.
    const Case cases[] = {
        {"move", eoMove, kTurned, 9, 9, Map(0.5f, 0.25f, -0.25f, 0.5f, 20, 12)},
        {"copy", eoCopy, kTurned, 9, 9, Map(0.5f, 0.25f, -0.25f, 0.5f, 20, 12)},
        {"scale", eoScale, kTurned, 0.5, 9, Map(0.25f, 0.125f, -0.125f, 0.25f, 7, 13)},
        {"scale to a point", eoScale, kTurned, 0, 9, Map(0, 0, 0, 0, 4, 6)},
        {"scale x", eoScaleX, kTurned, -0.5, 9, Map(-0.25f, -0.125f, -0.25f, 0.5f, 1, 20)},
        {"scale y", eoScaleY, kTurned, 2, 9, Map(0.5f, 0.25f, -0.5f, 1, 10, 34)},
        {"mirror s", eoMirrorS, kTurned, 0.3, 9, Map(-0.5f, -0.25f, 0.25f, -0.5f, 8, -16)},
        {"mirror x", eoMirrorX, kTurned, 0.3, 9, Map(-0.5f, -0.25f, -0.25f, 0.5f, 8, 12)},
        {"mirror y", eoMirrorY, kTurned, 0.3, 9, Map(0.5f, 0.25f, 0.25f, -0.5f, 20, -16)},
        {"skew x", eoSkewX, kTurned, -1, 9, Map(0.75f, -0.25f, -0.25f, 0.5f, -4, 20)},
        {"skew y", eoSkewY, kTurned, 1, 9, Map(0.5f, 0.25f, 0.25f, 0.75f, 10, 26)},
        // every right-hand side from the six old values
        {"rotate", eoRotate, kTurned, 9, quarter, Map(0.25f, -0.5f, 0.5f, 0.25f, -10, 12)},
        {"rotate identity", eoRotate, kIdentity, 9, quarter, Map(6.12323426e-17f, -1, 1, 6.12323426e-17f, 10, 2)},
        {"rotate right", eoRotate, kTurned, 9, 0, kTurned},
    };
    for (const Case& c : cases) {
        TEditParameters p{c.factor, c.angle};
        const TEntity r = ComposeWithOperation(c.op, c.map, {4, 6}, {14, -2}, p);
        ExpectMap(r, c.expected, c.what);
        // Mirrors overwrite EditFactor with -1 even when given 0.3, and the other operations leave
        // it as passed.
        const bool mirror = c.op == eoMirrorS || c.op == eoMirrorX || c.op == eoMirrorY;
        EXPECT_EQ(p.EditFactor, mirror ? -1.0 : c.factor) << c.what;
    }

    // A 45 degree turn about (100, -50) gives TX = 100 - 70.71 - 35.36 = -6.066 and TY = -50 -
    // 70.71 + 35.36 = -85.355.
    TEditParameters p{0, std::numbers::pi / 4};
    ExpectMap(ComposeWithOperation(eoRotate, kIdentity, {100, -50}, {0, 0}, p),
              Map(0.707106769f, -0.707106769f, 0.707106769f, 0.707106769f, -6.06601715f, -85.3553391f), "45");
}

TEST(EntityGeometry, CompositionActsAfterTheMapAboutTheFirstPoint)
{
    // new map of a vertex == T(old map of the vertex), for every operation
    const TIntPoint first{-37, 52}, second{81, -19};
    const TEditOperation ops[] = {eoMove,    eoScale,   eoScaleX, eoScaleY, eoMirrorS,
                                  eoMirrorX, eoMirrorY, eoRotate, eoSkewX,  eoSkewY};
    for (TEditOperation op : ops) {
        TEditParameters p{0.7, 0.6};
        const TEntity r = ComposeWithOperation(op, kTurned, first, second, p);
        // k is read back after the call, so it is the factor the operation actually used.
        const long double k = p.EditFactor, c = std::cos(0.6L), s = std::sin(0.6L);
        const long double x1 = first.X, y1 = first.Y, x2 = second.X, y2 = second.Y;
        // The origin fixes the translation, and the other two vertices, with determinant 100*17 -
        // 30*64 = -220, fix the matrix.
        for (auto [vx, vy] : {std::pair{0, 0}, {100, -30}, {-64, 17}}) {
            const TRealPoint o = ImageOf(kTurned, vx, vy), n = ImageOf(r, vx, vy);
            TRealPoint t = o;
            switch (op) {
            case eoMove: t = {o.X + x2 - x1, o.Y + y2 - y1}; break;
            case eoScale: t = {x1 + k * (o.X - x1), y1 + k * (o.Y - y1)}; break;
            case eoScaleX: t = {x1 + k * (o.X - x1), o.Y}; break;
            case eoScaleY: t = {o.X, y1 + k * (o.Y - y1)}; break;
            case eoMirrorS: t = {x1 + x2 - o.X, y1 + y2 - o.Y}; break;
            case eoMirrorX: t = {x1 + x2 - o.X, o.Y + (y2 - y1)}; break;
            case eoMirrorY: t = {o.X + (x2 - x1), y1 + y2 - o.Y}; break;
            case eoRotate: t = {x1 + c * (o.X - x1) - s * (o.Y - y1), y1 + s * (o.X - x1) + c * (o.Y - y1)}; break;
            case eoSkewX: t = {o.X + k * (o.Y - y1), o.Y}; break;
            case eoSkewY: t = {o.X, o.Y + k * (o.X - x1)}; break;
            default: break;
            }
            EXPECT_NEAR(static_cast<double>(n.X), static_cast<double>(t.X), 1e-3) << int(op);
            EXPECT_NEAR(static_cast<double>(n.Y), static_cast<double>(t.Y), 1e-3) << int(op);
        }
    }
}

TEST(EntityGeometry, SecondClickOnTheScene)
{
    // Slots count from 1: with EntityCount 3, slot 4 is the next free one.
    TScene s;
    s.EntityCount = 3;
    s.Entities[2] = kTurned;
    s.Entities[2].UserProbability = 0.4f;
    s.Entities[2].Color = 0xff;
    s.Entities[4].UserProbability = 0.9f;
    TEditParameters p;

    // a copy lands in slot N + 1, moved, keeping that slot's own user probability
    ASSERT_TRUE(ComposeSlotWithOperation(s, 2, eoCopy, {0, 0}, {5, -5}, p));
    EXPECT_EQ(s.EntityCount, 4);
    ExpectMap(s.Entities[2], kTurned, "copied slot");
    ExpectMap(s.Entities[4], Map(0.5f, 0.25f, -0.25f, 0.5f, 15, 15), "copy");
    EXPECT_EQ(s.Entities[4].Color, 0xffu);
    EXPECT_EQ(s.Entities[4].UserProbability, 0.9f);

    // the second click on the first point leaves the copy on its original
    ASSERT_TRUE(ComposeSlotWithOperation(s, 2, eoCopy, {7, 7}, {7, 7}, p));
    ExpectMap(s.Entities[5], kTurned, "copy in place");

    // Both clicks are on (1, 1), so TX = 2 - 10 = -8 and TY = 2 - 20 = -18.
    ASSERT_TRUE(ComposeSlotWithOperation(s, 2, eoMirrorS, {1, 1}, {1, 1}, p));
    ExpectMap(s.Entities[2], Map(-0.5f, -0.25f, 0.25f, -0.5f, -8, -18), "mirror through a point");
    EXPECT_EQ(s.Entities[2].UserProbability, 0.4f);

    // With every slot in use, a copy returns false and changes neither the count nor the last
    // slot.
    s.EntityCount = kMaxSlots;
    const TEntity last = s.Entities[kMaxSlots];
    EXPECT_FALSE(ComposeSlotWithOperation(s, 2, eoCopy, {0, 0}, {5, 5}, p));
    EXPECT_EQ(s.EntityCount, kMaxSlots);
    ExpectMap(s.Entities[kMaxSlots], last, "full");
}

TEST(EntityGeometry, PreviewVertex)
{
    // vertex (20, 40) under kTurned is (30, 35); pointer 10 right, 8 up of the first point
    const TIntPoint first{4, 6}, pointer = Pointer(first, 10, -8), vertex{20, 40};
    struct Case {
        TEditOperation op;
        TEntity map;
        double factor, angle;
        TIntPoint pixel;
    };
    // Move shifts (30, 35) by (10, -8) to (40, 27), so pixel (1064, 795) puts the world origin at
    // picture pixel (1024, 768). Halves round to even: scale gives y = 6 + 0.5*29 = 20.5, which
    // becomes 20. Mirrors use the pointer's world point (14, -2) as the second point.
    const Case cases[] = {
        {eoMove, kTurned, 0, 0, {1064, 795}},
        {eoCopy, kTurned, 0, 0, {1064, 795}},
        {eoMove, Map(0.5f, 0.25f, -0.25f, 0.5f, 10.5f, 20.5f), 0, 0, {1064, 796}},  // (30.5, 35.5) rounds to (30, 36)
        {eoScale, kTurned, 0.5, 0, {1041, 788}},                                    // 788.5 to the even neighbour
        {eoScaleX, kTurned, 0.5, 0, {1041, 803}},
        {eoScaleY, kTurned, 0.5, 0, {1054, 788}},
        {eoMirrorS, kTurned, -1, 0, {1012, 737}},
        {eoMirrorX, kTurned, -1, 0, {1012, 795}},
        {eoMirrorY, kTurned, -1, 0, {1064, 737}},
        {eoRotate, kTurned, 0, std::numbers::pi / 2, {999, 800}},
        {eoRotate, kTurned, 0, 0, {1054, 803}},
        {eoSkewX, kTurned, 0.25, 0, {1061, 803}},
        {eoSkewY, kTurned, -0.5, 0, {1054, 790}},
    };
    for (const Case& c : cases) {
        const TIntPoint px = PreviewVertex(c.op, c.map, vertex, first, pointer, {c.factor, c.angle});
        EXPECT_EQ(px.X, c.pixel.X) << int(c.op);
        EXPECT_EQ(px.Y, c.pixel.Y) << int(c.op);
    }
}

TEST(EntityGeometry, PreviewOutlineOfAScalingCollapsesOnTheFirstPoint)
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}}) s.AddVertex(x, y);
    const TIntPoint first{-3, 9};
    TEditParameters p;
    // With the pointer on the first point the factor is 0, so every vertex previews at (-3 + 1024,
    // 9 + 768) = (1021, 777).
    OperationParameter(eoScale, first, Pointer(first, 0, 0), p);
    std::vector<TIntPoint> out;
    PreviewOutline(eoScale, kTurned, s, first, Pointer(first, 0, 0), p, out);
    ASSERT_EQ(out.size(), 3u);
    for (const TIntPoint& q : out) EXPECT_EQ(std::pair(q.X, q.Y), std::pair(1021, 777));

    // the outline is the vertices' previews in order
    OperationParameter(eoRotate, first, Pointer(first, 3, 4), p);
    // out is reused, so these checks also require PreviewOutline to replace its contents rather
    // than append to them. Vertices count from 1, out from 0.
    PreviewOutline(eoRotate, kTurned, s, first, Pointer(first, 3, 4), p, out);
    for (int i = 1; i <= 3; ++i) {
        const TIntPoint v =
            PreviewVertex(eoRotate, kTurned, {s.VertexX[i], s.VertexY[i]}, first, Pointer(first, 3, 4), p);
        EXPECT_EQ(std::pair(out[i - 1].X, out[i - 1].Y), std::pair(v.X, v.Y)) << i;
    }
}
