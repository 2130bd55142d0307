// A formula added the way HACKING.md tells ("Add an escape-time formula"):
// a class over formula<F> with a static Iterate and its two default regions,
// and nothing else.  It must then compute through every path the program
// uses -- the one-thread reference, the strips and the thread pool -- to the
// very same bytes, in both forms.  When this stops compiling or agreeing, the
// guide's recipe is out of date.
#include <gtest/gtest.h>

#include "formulas/formula.h"
#include "formulas/map_strips.h"
#include "formulas/thread_pool.h"

namespace orbelin {
namespace {

// cubic: z^3 + c.  No vector form (no kVectorForm), so the strips take the
// scalar loop, as they do for sinus and cosin.
class cubic final : public formula<cubic> {
public:
    using formula::formula;

    static complex Iterate(const complex& z, const complex& c) { return Add(z.Sqr().Mul(z), c); }
    static constexpr Bounds kMandelbrot{-1.5, -1.5, 1.5, 1.5};
    static constexpr Bounds kJulia{-1.25, -1.25, 1.25, 1.25};
};

TEST(NewFormulaExample, EscapeValuesFollowTheStep)
{
    cubic f;
    f.SetMaxIter(64);
    f.SetBailout(256);
    struct Case {
        double re, im;
        double value;
    };
    // 2: 10, then 1002 escapes at the second step: 2 + 1 + 256; -1: -2, -9,
    // then -730 at the third.  0 stays at 0; i: 0, i, 0, ... ends on i.
    const Case cases[] = {{2.0, 0.0, 259.0}, {-1.0, 0.0, 260.0}, {0.0, 0.0, 0.0}, {0.0, 1.0, 1.0}};
    for (const Case& c : cases) {
        complex point(c.re, c.im);
        EXPECT_EQ(f.PointValue(point), c.value) << c.re << " " << c.im;
    }
}

TEST(NewFormulaExample, DefaultRegionsFollowTheForm)
{
    cubic f;
    EXPECT_EQ(f.xMin, -1.5);
    EXPECT_EQ(f.yMax, 1.5);
    f.ToggleJulia(200, 200);
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(f.xMin, -1.25);
    EXPECT_EQ(f.yMax, 1.25);
}

TEST(NewFormulaExample, EveryComputationPathGivesTheReferenceBytes)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "Mandelbrot form" : "Julia form");
        auto prepare = [mode](cubic& f) {
            f.SetMaxIter(96);
            if (mode == 1) f.ToggleJulia(150, 230);
        };
        cubic reference;
        prepare(reference);
        reference.ComputeAll();

        cubic strips;
        prepare(strips);
        ASSERT_TRUE(strips.ComputeStrips(0, kMapLast));

        ThreadPool pool(2);
        cubic pooled;
        prepare(pooled);
        ComputeMapOnPool(pooled, pool);

        int escaped = 0;
        for (int i = 0; i <= kMapLast; ++i)
            for (int j = 0; j <= kMapLast; ++j) {
                ASSERT_EQ(strips.GetValue(i, j), reference.GetValue(i, j)) << i << "," << j;
                ASSERT_EQ(pooled.GetValue(i, j), reference.GetValue(i, j)) << i << "," << j;
                escaped += reference.GetValue(i, j) != 0;
            }
        // A picture, not an empty or a full map.
        EXPECT_GT(escaped, 1000);
        EXPECT_LT(escaped, 401 * 401 - 1000);
    }
}

}  // namespace
}  // namespace orbelin
