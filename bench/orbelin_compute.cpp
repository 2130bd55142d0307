// The whole map of every kind at the viewer's defaults (128 iterations,
// bailout 256): ComputeAll with its yield hook beside a bare loop of the same
// formula over the same points, and the map split over two threads.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "formulas/barnsley.h"
#include "formulas/classic.h"
#include "formulas/classic4.h"
#include "formulas/cosin.h"
#include "formulas/fractal_kinds.h"
#include "formulas/lambda.h"
#include "formulas/manowar.h"
#include "formulas/sinus.h"
#include "formulas/spider.h"
#include "formulas/unity.h"

namespace orbelin {
namespace {

// Every benchmark in this file starts from this state, 128 iterations and bailout 256, so the
// kinds and the three ways of computing compare at the same limits; the caller owns the returned
// fractal.
std::unique_ptr<fractal> DefaultFractal(int kind)
{
    auto f = CreateFractal(kind);
    f->SetMaxIter(128);
    f->SetBailout(256);
    return f;
}

void ComputeAllWithHook(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto f = DefaultFractal(kind);
    long yields = 0;
    // The hook only counts its calls into `yields`, captured by reference, so this run pays for a
    // real hook call wherever ComputeAll invokes it.
    f->SetYield([&yields] { ++yields; });
    for (auto _ : state) {
        // The limits are set again before each pass, so that every pass starts from the defaults
        // whatever the previous pass left in them.
        f->SetMaxIter(128);
        f->SetBailout(256);
        f->ComputeAll();
        benchmark::DoNotOptimize(f->map);
    }
    state.SetLabel(KindClassName(kind));
    // Each pass covers 401 by 401 points (indices 0 to 400 inclusive); kIsIterationInvariantRate
    // multiplies by the iterations and divides by the time, so for example 160801 points in 10 ms
    // reports about 16.1 million points/s.
    state.counters["points/s"] = benchmark::Counter(401.0 * 401, benchmark::Counter::kIsIterationInvariantRate);
}

// The formula alone: no virtual call, no hook, no progress, no `running`.
template <class Value>
void BareMap(const fractal& f, EscapeMap& map, double bailout, Value value)
{
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j) {
            const complex point(f.xMin + i * f.dx, f.yMin + j * f.dy);
            // StoredByteOf turns the formula's value into the byte the map keeps, given the
            // bailout, so the bare loop stores what ComputeAll stores.
            map[i][j] = StoredByteOf(value(point), bailout);
        }
}

// Starts z and c at the same point and uses the formula's static Iterate, so each kind becomes a
// plain function pointer for the table below.
template <class Formula>
double BaseValue(const complex& point, const EscapeLimits& limits)
{
    return EscapeValue(point, point, limits, Formula::Iterate);
}

void BareLoop(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const auto f = DefaultFractal(kind);
    const EscapeLimits limits = f->Limits();
    EscapeMap map{};
    using Fn = double (*)(const complex&, const EscapeLimits&);
    // Indexed by kind; slot 4 is null and kinds 7 and 8 lie past the end, so the branches below
    // must catch kinds 4, 7 and 8 before `base[kind]` is read.
    const Fn base[] = {BaseValue<classic>, BaseValue<classic4>, BaseValue<barnsley>, BaseValue<lambda>, nullptr,
                       BaseValue<sinus>,   BaseValue<cosin>};
    for (auto _ : state) {
        if (kind == 4)
            BareMap(*f, map, 256, [&](const complex& p) { return manowar::Value(p, p, limits); });
        else if (kind == 7)
            BareMap(*f, map, 256, [&](const complex& p) { return spider::Value(p, p, limits, nullptr); });
        else if (kind == 8)
            BareMap(*f, map, unity::kBailoutAfter, [](complex p) { return unity::Value(p); });
        else
            BareMap(*f, map, 256, [&](const complex& p) { return base[kind](p, limits); });
        benchmark::DoNotOptimize(map);
    }
    state.SetLabel(KindClassName(kind));
    state.counters["points/s"] = benchmark::Counter(401.0 * 401, benchmark::Counter::kIsIterationInvariantRate);
}

// Blocks of columns dealt out in turn, so both threads get some of the
// expensive columns through the set.
void ComputeOnTwoThreads(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto single = DefaultFractal(kind);
    // Computed once on one thread as the reference that the two-thread map is checked against
    // after the loop.
    single->ComputeAll();
    auto f = DefaultFractal(kind);
    constexpr int kBlock = 8;
    for (auto _ : state) {
        f->SetMaxIter(128);
        f->SetBailout(256);
        auto work = [&f](int parity) {
            // Parity 0 takes blocks starting at 0, 16, 32, and parity 1 those at 8, 24, 40; column
            // 392, for example, falls in parity 1's block 392 to 399.
            for (int first = parity * kBlock; first <= 400; first += 2 * kBlock)
                f->ComputeColumns(first, first + kBlock - 1);
        };
        std::thread other(work, 1);
        work(0);
        other.join();
        // Runs only after the join, so it sees the finished map with no thread still writing.
        f->SettleLimits();
        benchmark::DoNotOptimize(f->map);
    }
    // Only the last pass is compared; a difference marks the run as failed.
    if (f->map != single->map) state.SkipWithError("the two-thread map differs from the single-thread map");
    state.SetLabel(KindClassName(kind));
    state.counters["points/s"] = benchmark::Counter(401.0 * 401, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(ComputeAllWithHook)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoop)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
// Wall-clock time, since the calling thread's CPU time would miss the other thread's half.
BENCHMARK(ComputeOnTwoThreads)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orbelin

BENCHMARK_MAIN();
