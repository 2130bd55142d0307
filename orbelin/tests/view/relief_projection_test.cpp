#include "view/relief_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbelin {
namespace {

// The half-angles the frame shows across and up, in the tangent.
double TanAcross(const ReliefProjection& p) { return std::tan(p.fieldOfViewY / 2 * std::acos(-1.0) / 180) * p.aspect; }
double TanUp(const ReliefProjection& p) { return std::tan(p.fieldOfViewY / 2 * std::acos(-1.0) / 180); }

TEST(ReliefProjection, SquareFramesKeepTheirViewAndOthersAreNotStretched)
{
    const ReliefProjection square = ReliefProjectionFor(500, 500);
    EXPECT_EQ(square.fieldOfViewY, 30.0);
    EXPECT_EQ(square.aspect, 1.0);
    EXPECT_EQ(square.meshWidth, 500);
    EXPECT_EQ(square.meshHeight, 500);

    struct Case {
        int w, h;
    } cases[] = {{800, 400}, {400, 800}, {1000, 333}, {301, 900}};
    const ReliefProjection ref = ReliefProjectionFor(300, 300);
    for (const Case& c : cases) {
        const ReliefProjection p = ReliefProjectionFor(c.w, c.h);
        const int side = std::min(c.w, c.h);
        EXPECT_EQ(p.meshWidth, side);
        EXPECT_EQ(p.meshHeight, side);
        EXPECT_DOUBLE_EQ(p.aspect, static_cast<double>(c.w) / c.h);
        // One pixel covers the same angle across and up: no stretching.
        EXPECT_NEAR(TanAcross(p) / c.w, TanUp(p) / c.h, 1e-12);
        // The short side shows what a square frame shows.
        const double shortTan = c.w < c.h ? TanAcross(p) : TanUp(p);
        EXPECT_NEAR(shortTan, TanUp(ref), 1e-12);
    }
}

}  // namespace
}  // namespace orbelin
