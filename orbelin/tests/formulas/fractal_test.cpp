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
    const Region mandelbrot[kKindCount] = {{-2.0, -1.5, 0.5, 1.5}, {-1.5, -1.5, 1.5, 1.5}, {-1.75, -2.0, 1.75, 2.0},
                                           {-2.0, -3.0, 2.0, 3.0}, {-2.0, -1.0, 0.5, 1.0}, {-4.0, -4.0, 4.0, 4.0},
                                           {-4.0, -4.0, 4.0, 4.0}, {-2.0, -1.5, 1.0, 1.5}, {-2.0, -2.0, 2.0, 2.0}};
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

    // The last kind and the numbers on either side of the table; CreateFractal
    // gives the bare placeholder, without a region, for the latter.
    struct Row {
        int kind;
        const char *className, *caption;
        double xMax;
    } rows[] = {{0, "classic", "Orig. mandelbrot", 0.5},
                {8, "unity", "Unity", 2.0},
                {-1, "fractal", "", 0.0},
                {9, "fractal", "", 0.0}};
    for (const Row& row : rows) {
        EXPECT_STREQ(KindClassName(row.kind), row.className) << row.kind;
        EXPECT_STREQ(KindCaption(row.kind), row.caption) << row.kind;
        EXPECT_EQ(CreateFractal(row.kind)->xMax, row.xMax) << row.kind;
    }
}

TEST(Fractal, StoredByteIsTheLowByteOfTheRoundedExcess)
{
    struct Case {
        double v, bailout;
        int byte;
    } cases[] = {
        {261, 256, 5},
        {100, 256, 0},
        {255.999, 256, 0},
        {256 + 256, 256, 0},  // escape at 255
        {257 + 256, 256, 1},  // escape at 256
        {2.5 + 256, 256, 2},
        {3.5 + 256, 256, 4},
        {-300, -500, 200},
        {1e300, 0, 0},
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
    // From 0.0001: 0.5 * (0.0001 * (1 - 1e-8)); from the point itself it would be
    // 0.5 * 0.5 * 0.75 = 0.1875.
    const complex c(0.5, 0);
    const complex first = lambda::Iterate(c, c);
    EXPECT_EQ(first.Re(), 4.99999995e-05);
    EXPECT_EQ(first.Im(), 0.0);
    complex point = c;
    auto f = CreateFractal(3);
    f->SetMaxIter(1);
    EXPECT_EQ(f->PointValue(point), 4.99999995e-05);
}

// Expected values below were not taken from this code: the exact ones are
// worked out by hand, the others come from a separate python3 transcription of
// the written formulas in plain floats (complex parts multiplied and added one
// by one, sin/cos/exp from math, the escape test "modulus not below the
// bailout" with math.sqrt, unity's test as modulus <= the double 1.4).
struct StepCase {
    int kind;
    double zRe, zIm, cRe, cIm;
    double re, im;
};

TEST(Fractal, FirstIteratesOfEveryStep)
{
    const StepCase cases[] = {
        {0, 1, 1, 1, 1, 1, 3},  // classic: 2i + c
        {0, 0.5, -0.25, -0.75, 0.125, -0.5625, -0.125},
        {1, 1, 1, 1, 1, -3, 1},  // classic4: (2i)^2 + c; z^3 + c would be -1 + 3i
        {1, 0.5, 0.5, 0.25, -0.5, 0, -0.5},
        {2, 0.5, 0.25, 2, 3, -0.8125, 0.25},       // barnsley, Re z > 0: c plays no part
        {2, -0.5, 0.25, 0.75, -1, -1.1875, 0.25},  // Re z <= 0: + u*x and + v*x
        {2, 0, 0.5, 1, 1, -1.25, 0},
        {3, 0.5, 0.5, 2, 0, 1.5, 0.5},                                 // lambda: z(1 - z^2) = 0.75 + 0.25i, times 2
        {3, 0.5, 0, 0.5, 0, 4.99999995e-05, 0},                        // z = c: from 0.0001
        {5, 1, 1, 1, -0.5, 1.6159395388083455, -0.01426487592325254},  // sinus
        {5, 0.5, -0.25, -2, 0.75, -0.822705438754209, 0.8142406639990458},
        {6, 1, 1, 1, -0.5, 0.3392811722497166, -1.4057627183284396},  // cosin
        {6, 0.5, -0.25, -2, 0.75, -1.9011318981520724, 0.4366450208320818},
        {7, 0.5, -0.25, -0.75, 0.125, -0.5625, -0.125},  // spider's step before c drifts
    };
    for (const StepCase& t : cases) {
        auto f = CreateFractal(t.kind);
        const complex next = f->Step(complex(t.zRe, t.zIm), complex(t.cRe, t.cIm));
        EXPECT_DOUBLE_EQ(next.Re(), t.re) << KindClassName(t.kind) << " z = " << t.zRe << " " << t.zIm;
        EXPECT_DOUBLE_EQ(next.Im(), t.im) << KindClassName(t.kind) << " z = " << t.zRe << " " << t.zIm;
    }
}

struct ValueCase {
    int kind, form;
    double re, im;
    int maxIter, bailout;
    double value;
    int byte;
};

TEST(Fractal, EscapeValuesOfEveryKindInBothForms)
{
    // The Julia parameter of each kind in the Julia form.
    const double julia[kKindCount][2] = {{-0.5, 0.5}, {0.25, -0.75}, {0.6, 1.1},   {1.0, 0.4}, {-0.25, 0.25},
                                         {1.0, 0.5},  {0.75, -0.5},  {-0.5, 0.25}, {0.0, 0.0}};
    // "stays": the modulus of the last iterate; "escapes": n + 1 + bailout for
    // an escape at iteration n; "overflows": the first iterate is infinite or
    // NaN (or its squared modulus is), which counts as an escape at iteration 1.
    const ValueCase cases[] = {
        {0, 0, 0.25, -0.375, 3, 256, 0.34071847207768907, 0},  // classic stays
        {0, 0, -0.75, 0.125, 64, 4, 32.0, 28},                 // classic escapes
        {0, 1, 0.25, -0.375, 3, 256, 0.6201853803587091, 0},
        {0, 1, -0.75, 0.125, 64, 4, 24.0, 20},
        {0, 1, 1e+155, 1e+155, 64, 256, 258.0, 2},            // classic overflows: NaN + inf i
        {1, 0, 0.25, -0.375, 3, 256, 0.4192605407724179, 0},  // classic4
        {1, 0, -1.125, 0.125, 64, 4, 9.0, 5},
        {1, 1, 0.25, -0.375, 3, 256, 0.7205381598866218, 0},
        {1, 1, -0.75, -0.5, 64, 4, 18.0, 14},
        {1, 0, 1e+100, 5e+99, 64, 256, 258.0, 2},
        {2, 0, 0.25, -0.375, 3, 256, 1.6784863765881453, 0},  // barnsley
        {2, 0, -0.375, -0.5, 64, 3, 10.0, 7},
        {2, 1, 0.25, -0.375, 3, 256, 1.6701477857913416, 0},
        {2, 1, -1.875, -0.5, 64, 4, 12.0, 8},
        {2, 0, -1e+155, 1e+155, 64, 256, 258.0, 2},
        {3, 0, 0.25, -0.375, 3, 256, 9.154719953622405e-06, 0},  // lambda
        {3, 0, -3.0, 0.125, 64, 4, 16.0, 12},
        {3, 1, 0.25, -0.375, 3, 256, 0.41179719085252703, 0},
        {3, 1, -1.125, 0.125, 64, 4, 16.0, 12},
        {3, 1, 1e+110, 1e+110, 64, 256, 258.0, 2},
        {4, 0, 0.25, -0.375, 3, 256, 1.8012276552468665, 0},  // manowar
        {4, 0, 0.0, 0.125, 64, 4, 23.0, 19},
        {4, 1, 0.25, -0.375, 3, 256, 0.32914595124311, 0},
        {4, 1, 0.0, -0.5, 64, 4, 25.0, 21},
        {4, 0, 1e+155, 1e+155, 64, 256, 258.0, 2},
        {5, 0, 0.25, -0.375, 3, 256, 0.04197303820230696, 0},  // sinus
        {5, 0, -2.625, 0.125, 64, 4, 20.0, 16},
        {5, 1, 0.25, -0.375, 3, 256, 0.5912347569794253, 0},
        {5, 1, -3.0, -0.5, 64, 4, 20.0, 16},
        {5, 1, 0.5, 800.0, 64, 256, 258.0, 2},
        {6, 0, 0.25, -0.375, 3, 256, 0.4611483348746069, 0},  // cosin
        {6, 0, -1.875, -0.5, 64, 4, 16.0, 12},
        {6, 1, 0.25, -0.375, 3, 256, 0.6799314986079527, 0},
        {6, 1, -1.5, 1.375, 64, 4, 19.0, 15},
        {6, 1, 0.5, -800.0, 64, 256, 258.0, 2},
        {7, 0, 0.25, -0.375, 3, 256, 1.524185046350465, 0},  // spider
        {7, 0, -0.75, -0.5, 64, 4, 24.0, 20},
        {7, 1, 0.25, -0.375, 3, 256, 0.6838634248321869, 0},
        {7, 1, -0.75, -0.5, 64, 4, 16.0, 12},
        {7, 0, 1e+155, 1e+155, 64, 256, 258.0, 2},
        {8, 0, 0.25, -0.375, 64, 256, 19.0, 3},  // unity: its own limits, form ignored
        {8, 0, 1.0, 1.0, 64, 256, 0.0, 0},
        {8, 1, 0.25, -0.375, 64, 256, 19.0, 3},
        {8, 1, 1.0, 1.0, 64, 256, 0.0, 0},
        {8, 0, 1e+155, 1e+155, 64, 256, 18.0, 2},
    };
    for (const ValueCase& t : cases) {
        auto f = CreateFractal(t.kind);
        f->mode = static_cast<std::uint8_t>(t.form);
        f->juliaRe = julia[t.kind][0];
        f->juliaIm = julia[t.kind][1];
        f->SetMaxIter(t.maxIter);
        f->SetBailout(t.bailout);
        // Map column 0, row 0 is the point itself.
        f->SetRegion(t.re, t.im, t.re + 1, t.im + 1);
        complex point(t.re, t.im);
        EXPECT_DOUBLE_EQ(f->PointValue(point), t.value)
            << KindClassName(t.kind) << " form " << t.form << " at " << t.re << " " << t.im;
        f->SetMaxIter(t.maxIter);
        f->SetBailout(t.bailout);
        f->ComputeColumns(0, 0);
        f->SettleLimits();
        EXPECT_EQ(f->GetValue(0, 0), t.byte)
            << KindClassName(t.kind) << " form " << t.form << " at " << t.re << " " << t.im;
        f->SetMaxIter(t.maxIter);
        f->SetBailout(t.bailout);
        f->ComputeColumn(0);
        EXPECT_EQ(f->GetValue(0, 0), t.byte) << KindClassName(t.kind) << " form " << t.form << " (one column)";
    }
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
