/*
 * Checks that the fast map loops store exactly the bytes that a literal per-point transcription of
 * each kind's escape rule produces, in both forms. Other tests cover the progress bar and yield
 * callback during ComputeAll, Stop leaving the rest of the map at zero while single rows and
 * columns can still be computed, two threads splitting the columns into the same map as one thread
 * once SettleLimits has run, and GetValue's bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "formulas/fractal_kinds.h"

namespace orbelin {
namespace {

// The escape rule transcribed literally, with the square root and the
// virtual Step: the fast loops must give exactly its bytes.
double LiteralValue(const fractal& f, int kind, complex point)
{
    // Unity uses fixed limits of 1024 iterations and bailout 16, whatever is set on f.
    const int maxIter = kind == 8 ? 1024 : f.maxIter;
    const double bailout = kind == 8 ? 16 : f.bailout;
    complex z = point;
    complex previous = point;
    // In the Julia form c is the fixed parameter; otherwise it is the point itself.
    complex c = f.mode == 1 ? complex(f.juliaRe, f.juliaIm) : point;
    bool escaped = false;
    int k = 1;
    // k starts at 1 and is incremented after each test, so an escape at iteration n returns n + 1
    // + bailout.
    while (k <= maxIter && !escaped) {
        if (kind == 4) {  // manowar
            const complex next = Add(Add(z.Sqr(), previous), c);
            previous = z;
            z = next;
        } else if (kind == 7) {  // spider
            z = Add(z.Sqr(), c);
            // Spider's c drifts: halved, then the new z added.
            c = Add(complex(c.Re() / 2, c.Im() / 2), z);
        } else if (kind == 8) {  // unity
            const double s = z.Re() * z.Re() + z.Im() * z.Im();
            const double y = (2 - s) * z.Re();
            z = complex((2 - s) * y, y);
        } else {
            z = f.Step(z, c);
        }
        // Unity compares its modulus in long double against 1.4L, the other kinds against the
        // bailout in double.
        escaped = kind == 8 ? !(static_cast<long double>(z.Abs()) < 1.4L) : !(z.Abs() < bailout);
        ++k;
    }
    if (escaped) return k + bailout;
    // A point that stays returns the modulus of its last iterate, unity 0.
    return kind == 8 ? 0.0 : z.Abs();
}

void ExpectMapMatchesLiteralRule(int kind, int mode)
{
    auto f = CreateFractal(kind);
    f->SetMaxIter(64);
    // Barnsley (kind 2) gets bailout 4, every other kind 256.
    f->SetBailout(kind == 2 ? 4 : 256);
    // ToggleJulia takes its parameter from map point (150, 170) and switches the region, so the
    // reference is read afterwards.
    if (mode == 1) f->ToggleJulia(150, 170);
    const fractal& reference = *f;
    const int maxIter = f->maxIter;
    const int bailout = f->bailout;
    f->ComputeAll();
    auto literal = CreateFractal(kind);
    literal->maxIter = maxIter;
    literal->bailout = bailout;
    literal->mode = reference.mode;
    literal->juliaRe = reference.juliaRe;
    literal->juliaIm = reference.juliaIm;
    // Every third column and row, 0 to 399, giving 134 by 134 points per kind and form.
    for (int i = 0; i <= 400; i += 3)
        for (int j = 0; j <= 400; j += 3) {
            const complex point(f->xMin + i * f->dx, f->yMin + j * f->dy);
            const double v = LiteralValue(*literal, kind, point);
            ASSERT_EQ(f->GetValue(i, j), StoredByteOf(v, kind == 8 ? 16 : bailout))
                << KindClassName(kind) << " form " << mode << " at " << i << "," << j;
        }
}

TEST(Compute, EveryKindStoresTheLiteralEscapeBytes)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int mode = 0; mode < 2; ++mode) ExpectMapMatchesLiteralRule(kind, mode);
}

class CountingBar : public ProgressBar {
public:
    // Records the last maximum and counts the Advance calls.
    void SetMaximum(int m) override { maximum = m; }
    void Advance() override { ++advances; }
    int maximum = -1;
    int advances = 0;
};

TEST(Compute, ComputeAllYieldsAfterEveryEntryAndAdvancesPerColumn)
{
    CountingBar bar;
    auto f = CreateFractal(0, &bar);
    f->SetMaxIter(32);
    long yields = 0;
    f->SetYield([&] { ++yields; });
    f->ComputeAll();
    // One yield per map entry, 401 times 401; the bar's maximum is 400 and it advances once per
    // column, 401 times.
    EXPECT_EQ(yields, 401L * 401);
    EXPECT_EQ(bar.maximum, 400);
    EXPECT_EQ(bar.advances, 401);
    // running stays 1 after a full run; after Stop it is 0.
    EXPECT_EQ(f->running, 1);
}

TEST(Compute, StopStoresZeroForTheRestAndPansStillCompute)
{
    auto f = CreateFractal(0);
    f->SetMaxIter(32);
    // Column 399 lies after the stop point of 200 columns, so its planted 77 must be overwritten
    // with 0.
    f->map[399][5] = 77;
    long yields = 0;
    f->SetYield([&] {
        if (++yields == 200 * 401) f->Stop();
    });
    f->ComputeAll();
    EXPECT_EQ(f->running, 0);
    EXPECT_EQ(f->GetValue(399, 5), 0);
    EXPECT_NE(f->GetValue(10, 10), 0);  // outside the set, computed before Stop

    f->SetYield(nullptr);
    // After a Stop, ComputeColumn and ComputeRow still compute, giving the same bytes as an
    // uninterrupted run.
    f->ComputeColumn(399);
    f->ComputeRow(0);
    auto full = CreateFractal(0);
    full->SetMaxIter(32);
    full->ComputeAll();
    for (int j = 0; j <= 400; ++j) EXPECT_EQ(f->GetValue(399, j), full->GetValue(399, j));
    for (int i = 0; i <= 400; ++i) EXPECT_EQ(f->GetValue(i, 0), full->GetValue(i, 0));
}

TEST(Compute, ColumnRangesOnThreadsGiveTheSingleThreadMap)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto single = CreateFractal(kind);
        auto split = CreateFractal(kind);
        for (auto* f : {single.get(), split.get()}) {
            f->SetMaxIter(32);
            f->SetBailout(16);
        }
        single->ComputeAll();
        // Columns 0 to 150 and 151 to 400 share no entries; SettleLimits runs only after both
        // threads have joined.
        std::thread left([&] { split->ComputeColumns(0, 150); });
        std::thread right([&] { split->ComputeColumns(151, 400); });
        left.join();
        right.join();
        split->SettleLimits();
        EXPECT_EQ(split->map, single->map) << KindClassName(kind);
        EXPECT_EQ(split->maxIter, single->maxIter);
        EXPECT_EQ(split->bailout, single->bailout);
    }
}

TEST(Compute, GetValueOutsideTheMapIsZero)
{
    auto f = CreateFractal(0);
    // The map's storage reaches index 402, which GetValue reads; from 403 and below 0 it returns
    // 0.
    f->map[402][402] = 9;
    EXPECT_EQ(f->GetValue(402, 402), 9);
    EXPECT_EQ(f->GetValue(403, 0), 0);
    EXPECT_EQ(f->GetValue(-1, 0), 0);
}

}  // namespace
}  // namespace orbelin
