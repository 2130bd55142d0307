#include "formulas/fractal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formulas/fractal_kinds.h"
#include "formulas/lambda.h"
#include "formulas/spider.h"
#include "formulas/unity.h"

namespace orbelin {
namespace {

struct Region {
    double xMin, yMin, xMax, yMax;
};

TEST(Fractal, DefaultRegionsOfEveryKindAndForm)
{
    const Region mandelbrot[kKindCount] = {{-2.0, -1.5, 0.5, 1.5},   {-1.5, -1.5, 1.5, 1.5}, {-1.75, -2.0, 1.75, 2.0},
                                           {-2.0, -3.0, 2.0, 3.0},   {-2.0, -1.0, 0.5, 1.0}, {-4.0, -4.0, 4.0, 4.0},
                                           {-4.0, -4.0, 4.0, 4.0},   {-2.0, -1.5, 1.0, 1.5}, {-2.0, -2.0, 2.0, 2.0}};
    const Region julia[kKindCount] = {{-1.75, -2.0, 1.75, 2.0}, {-1.75, -2.0, 1.75, 2.0}, {-1.75, -2.0, 1.75, 2.0},
                                      {-1.75, -2.0, 1.75, 2.0}, {-1.75, -2.0, 1.75, 2.0}, {-5.0, -5.0, 5.0, 5.0},
                                      {-5.0, -5.0, 5.0, 5.0},   {-1.5, -1.5, 1.5, 1.5},   {-2.0, -2.0, 2.0, 2.0}};
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto f = CreateFractal(kind);
        EXPECT_EQ(f->mode, 0);
        EXPECT_EQ(f->maxIter, 256);
        EXPECT_EQ(f->bailout, 256);
        for (int form = 0; form < 2; ++form) {
            const Region& r = form == 0 ? mandelbrot[kind] : julia[kind];
            f->mode = static_cast<std::uint8_t>(form);
            f->SetDefaultRegion();
            EXPECT_EQ(f->xMin, r.xMin) << KindClassName(kind) << " form " << form;
            EXPECT_EQ(f->yMin, r.yMin) << KindClassName(kind) << " form " << form;
            EXPECT_EQ(f->xMax, r.xMax) << KindClassName(kind) << " form " << form;
            EXPECT_EQ(f->yMax, r.yMax) << KindClassName(kind) << " form " << form;
            EXPECT_EQ(f->dx, std::fabs(r.xMin - r.xMax) / 400);
            EXPECT_EQ(f->dy, std::fabs(r.yMin - r.yMax) / 400);
        }
    }
}

TEST(Fractal, KindsByNumberAndName)
{
    EXPECT_EQ(KindFromText("0"), 0);
    EXPECT_EQ(KindFromText("unity"), 8);
    EXPECT_EQ(KindFromText("9"), -1);
    EXPECT_EQ(KindFromText("Classic"), -1);
    EXPECT_STREQ(KindCaption(5), "Mandel(sin)");
}

TEST(Fractal, StoredByteIsTheLowByteOfTheRoundedExcess)
{
    struct Case {
        double v, bailout;
        int byte;
    } cases[] = {
        {261, 256, 5},       {100, 256, 0},       {255.999, 256, 0}, {256 + 256, 256, 0},  // escape at 255
        {257 + 256, 256, 1},                                                              // escape at 256
        {2.5 + 256, 256, 2}, {3.5 + 256, 256, 4}, {-300, -500, 200}, {1e300, 0, 0},
        {std::numeric_limits<double>::infinity(), 256, 0},
        {std::numeric_limits<double>::quiet_NaN(), 256, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredByteOf(c.v, c.bailout), c.byte) << c.v;
}

TEST(Fractal, ClassicPointValues)
{
    auto f = CreateFractal(0);
    complex stays(-2, 0);
    EXPECT_EQ(f->PointValue(stays), 2.0);  // stays at 2, below the bailout
    complex escapes(1, 1);                 // 1+3i, -7+7i, 1-97i, -9407-193i
    EXPECT_EQ(f->PointValue(escapes), 5 + 256);

    f->SetBailout(2);
    f->SetMaxIter(32);
    complex first(1.5, 0);  // first iterate 3.75
    EXPECT_EQ(StoredByteOf(f->PointValue(first), f->bailout), 2);
}

TEST(Fractal, InfiniteOrNaNIteratesEscape)
{
    auto f = CreateFractal(5);  // sinus
    f->SetBailout(std::numeric_limits<std::int32_t>::max());
    complex p(0.5, 800);  // Sin overflows at the first step
    EXPECT_EQ(f->PointValue(p), 2.0 + f->bailout);
}

TEST(Fractal, LambdaStartsOffTheFixedPoint)
{
    const complex c(0.5, 0);
    const complex nudged = lambda::Iterate(complex(0.0001, 0), c);
    const complex first = lambda::Iterate(c, c);
    EXPECT_EQ(first.Re(), nudged.Re());
    EXPECT_EQ(first.Im(), nudged.Im());
}

TEST(Fractal, UnityKeepsItsOwnLimitsAndMovesThePoint)
{
    auto f = CreateFractal(8);
    f->SetMaxIter(128);
    complex p(1.0, 1.0);  // s = 2: y = 0, x = 0, then it stays at 0
    EXPECT_EQ(f->PointValue(p), 0.0);
    EXPECT_EQ(p.Re(), 0.0);
    EXPECT_EQ(f->maxIter, 64);
    EXPECT_EQ(f->bailout, 16);
    complex q(2.0, 0.0);  // s = 4: y = -4, x = 8, out at once
    EXPECT_EQ(f->PointValue(q), 2.0 + 16);
    EXPECT_EQ(StoredByteOf(2.0 + 16, 16), 2);
}

TEST(Fractal, UnityComparesWithExtendedOnePointFour)
{
    // A modulus equal to the double 1.4 is below the extended 1.4: it stays.
    const double limit = SquaredLimit(std::nextafter(1.4, 2.0));
    EXPECT_EQ(std::sqrt(std::nextafter(limit, 0.0)), 1.4);
    EXPECT_GT(std::sqrt(limit), 1.4);
}

TEST(Fractal, SpiderJuliaFormLeavesItsDriftInThePoint)
{
    spider f;
    f.mode = 1;
    f.juliaRe = 0.25;
    f.juliaIm = 0.0;
    f.SetMaxIter(1);
    complex p(0.0, 0.0);
    f.PointValue(p);  // z = 0.25, c = 0.125 + 0.25
    EXPECT_EQ(p.Re(), 0.375);
    EXPECT_EQ(p.Im(), 0.0);

    f.mode = 0;
    complex q(0.0, 0.0);
    f.PointValue(q);
    EXPECT_EQ(q.Re(), 0.0);
}

TEST(Fractal, SquaredLimitDecidesAsTheModulusDoes)
{
    for (double limit : {1.0, 2.0, 16.0, 256.0, 1000.0, 2147483647.0, std::nextafter(1.4, 2.0)}) {
        const double t = SquaredLimit(limit);
        double s = limit * limit;
        for (int k = 0; k < 200; ++k) s = std::nextafter(s, 0.0);
        for (int k = 0; k < 400; ++k, s = std::nextafter(s, 1e300))
            ASSERT_EQ(s < t, std::sqrt(s) < limit) << limit << " " << s;
    }
    EXPECT_EQ(SquaredLimit(0.0), 0.0);
    EXPECT_EQ(SquaredLimit(-3.0), 0.0);
}

TEST(Fractal, ZoomAroundAMapPoint)
{
    auto f = CreateFractal(0);
    f->Zoom(200, 200, 2);
    EXPECT_EQ(f->xMin, -1.375);
    EXPECT_EQ(f->xMax, -0.125);
    EXPECT_EQ(f->yMin, -0.75);
    EXPECT_EQ(f->yMax, 0.75);
    EXPECT_EQ(f->dx, 0.003125);
    f->Zoom(0, 400, 0.5);  // shrinking divides the steps back
    EXPECT_EQ(f->dx, 0.00625);
    EXPECT_EQ(f->xMin, -1.375 - 1.25);
    EXPECT_EQ(f->yMin, 0.75 - 1.5);
}

TEST(Fractal, ToggleJuliaTwiceRestoresTheMandelbrotRegion)
{
    auto f = CreateFractal(0);
    f->Zoom(100, 300, 4);
    const double xMin = f->xMin, xMax = f->xMax, yMin = f->yMin, yMax = f->yMax;
    const double jRe = 200 * f->dx + xMin, jIm = 100 * f->dy + yMin;
    f->ToggleJulia(200, 100);
    EXPECT_EQ(f->mode, 1);
    EXPECT_EQ(f->juliaRe, jRe);
    EXPECT_EQ(f->juliaIm, jIm);
    EXPECT_EQ(f->xMin, -1.75);
    EXPECT_EQ(f->savedRegion[kSavedXMin], xMin);
    EXPECT_EQ(f->savedRegion[kSavedXMax], xMax);
    EXPECT_EQ(f->savedRegion[kSavedYMin], yMin);
    EXPECT_EQ(f->savedRegion[kSavedYMax], yMax);
    f->ToggleJulia(7, 9);
    EXPECT_EQ(f->mode, 0);
    EXPECT_EQ(f->xMin, xMin);
    EXPECT_EQ(f->yMax, yMax);
    EXPECT_EQ(f->dx, std::fabs(xMin - xMax) / 400);  // recomputed from the bounds
    EXPECT_EQ(f->juliaRe, jRe);
}

TEST(Fractal, RegionTextUsesTheGivenSeparator)
{
    auto f = CreateFractal(0);
    EXPECT_EQ(f->RegionText(','), "x = <-2 .. 0,5>, y = <-1,5 .. 1,5>     ");
    EXPECT_EQ(f->RegionText('.'), "x = <-2 .. 0.5>, y = <-1.5 .. 1.5>     ");
}

}  // namespace
}  // namespace orbelin
