// The vector kernels and the thread pool against the scalar path: every kind,
// both forms, several limits and regions (some overflowing to infinity and
// NaN), at every instruction-set level this processor has, byte for byte on
// whole maps and bit for bit on escape values; and the same map whatever the
// number of threads.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "formulas/fractal_kinds.h"
#include "formulas/map_strips.h"
#include "formulas/thread_pool.h"
#include "formulas/vector/escape_kernels.h"

namespace orbelin {
namespace {

using vector::Level;

std::vector<Level> MachineLevels()
{
    std::vector<Level> levels;
    for (int l = 0; l <= static_cast<int>(vector::MachineLevel()); ++l) levels.push_back(static_cast<Level>(l));
    return levels;
}

// Restores the level the environment chose when a test has walked the levels.
class LevelWalk : public ::testing::Test {
protected:
    void SetUp() override { saved_ = vector::ActiveLevel(); }
    void TearDown() override { vector::SetActiveLevel(saved_); }
    Level saved_ = Level::kSse2;
};

struct Limits {
    int maxIter;
    int bailout;
};
// A single step, tiny and huge bailouts, bailouts that let nothing stay, long runs.
constexpr Limits kLimits[] = {{1, 256}, {37, 2}, {200, 256}, {64, 2147483647}, {10, 0}, {10, -5}, {700, 4}};

struct Region {
    const char* name;
    double xMin, yMin, xMax, yMax;  // as SetRegion takes them; all zero: the kind's default
};
constexpr Region kRegions[] = {
    {"default", 0, 0, 0, 0},
    {"seahorse valley", -0.7455, 0.1, -0.7435, 0.102},
    {"overflowing", -1e160, -3e159, 2e160, 1e160},  // squares overflow to infinity, differences to NaN
    {"beyond doubles", -1e300, -1e300, 1e300, 1e300},
};

// A small whole map (width and height 60) of kind in the given form, limits and region.
std::unique_ptr<fractal> Make(int kind, int mode, const Limits& limits, const Region& region)
{
    auto f = CreateFractal(kind);
    f->width = 60;
    f->height = 60;
    if (mode == 1) f->ToggleJulia(200, 130);
    f->SetDefaultRegion();
    if (region.xMin != region.xMax) f->SetRegion(region.xMin, region.yMin, region.xMax, region.yMax);
    // In the Julia form the parameter sits exactly on map point (20, 30): lambda's z = c rule meets it.
    if (mode == 1) f->SetJuliaFromPoint(20, 30);
    f->SetMaxIter(limits.maxIter);
    f->SetBailout(limits.bailout);
    return f;
}

TEST_F(LevelWalk, EveryKindsStripsGiveTheScalarMapAtEveryLevel)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int mode = 0; mode < 2; ++mode)
            for (const Limits& limits : kLimits)
                for (const Region& region : kRegions) {
                    auto scalar = Make(kind, mode, limits, region);
                    scalar->ComputeAll();
                    for (Level level : MachineLevels()) {
                        vector::SetActiveLevel(level);
                        auto strips = Make(kind, mode, limits, region);
                        strips->map = EscapeMap{};
                        strips->ComputeColumns(0, strips->width);
                        strips->SettleLimits();
                        ASSERT_TRUE(strips->map == scalar->map)
                            << KindClassName(kind) << " form " << mode << " maxIter " << limits.maxIter << " bailout "
                            << limits.bailout << " region " << region.name << " level " << vector::LevelName(level);
                        ASSERT_EQ(strips->maxIter, scalar->maxIter);
                        ASSERT_EQ(strips->bailout, scalar->bailout);
                    }
                }
}

// The whole 401 x 401 map at the viewer's defaults, and rows as the pans compute them.
TEST_F(LevelWalk, WholeDefaultMapsAndRowsMatchComputeAll)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int mode = 0; mode < 2; ++mode) {
            auto scalar = CreateFractal(kind);
            if (mode == 1) scalar->ToggleJulia(150, 170);
            scalar->SetMaxIter(256);
            scalar->SetBailout(256);
            scalar->ComputeAll();
            for (Level level : MachineLevels()) {
                vector::SetActiveLevel(level);
                auto f = CreateFractal(kind);
                if (mode == 1) f->ToggleJulia(150, 170);
                f->SetMaxIter(256);
                f->SetBailout(256);
                ComputeMapOnPool(*f);
                ASSERT_TRUE(f->map == scalar->map)
                    << KindClassName(kind) << " form " << mode << " level " << vector::LevelName(level);
                f->map = EscapeMap{};
                f->SetMaxIter(256);
                f->SetBailout(256);
                for (int j = 0; j <= 400; ++j) f->ComputeRowStrip(j);
                ASSERT_TRUE(f->map == scalar->map) << KindClassName(kind) << " rows, form " << mode;
            }
        }
}

// Escape values bit for bit (the modulus of a point that stays included) for
// runs anywhere on an unbounded grid, along columns and rows, single lines and
// strips of lines: lines longer than a vector, and lines of 1, 3 and 7 points,
// which the kernels with wider vectors take one at a time.
TEST_F(LevelWalk, EscapeValuesAreThePointValuesBitForBit)
{
    const vector::Formula forms[] = {vector::Formula::kClassic, vector::Formula::kClassic4, vector::Formula::kBarnsley,
                                     vector::Formula::kLambda,  vector::Formula::kManowar,  vector::Formula::kSpider,
                                     vector::Formula::kUnity};
    const int kinds[] = {0, 1, 2, 3, 4, 7, 8};
    for (int n = 0; n < 7; ++n)
        for (int mode = 0; mode < 2; ++mode)
            for (const bool alongRow : {false, true})
                for (const std::int64_t lineLength : {0, 50, 1, 3, 7, 8}) {
                    auto f = CreateFractal(kinds[n]);
                    f->SetRegion(-2.1, -1.7, 1.3, 1.7);
                    f->SetMaxIter(150);
                    f->SetBailout(3);
                    vector::FormulaSetup setup{forms[n], mode == 1, -0.123, 0.745, f->Limits()};
                    if (mode == 1) {
                        f->mode = 1;
                        f->juliaRe = setup.juliaRe;
                        f->juliaIm = setup.juliaIm;
                    }
                    // 333 points: a ragged tail, and a strip ending part way through its last line.
                    vector::PointRun run{f->xMin, f->yMin, f->dx, f->dy, 37, 110, 333, alongRow, lineLength};
                    std::vector<double> values(run.count);
                    for (Level level : MachineLevels()) {
                        vector::SetActiveLevel(level);
                        ASSERT_EQ(vector::EscapeValues(setup, run, values.data()), run.count);
                        for (std::int64_t k = 0; k < run.count; ++k) {
                            const std::int64_t line = lineLength > 0 ? k / lineLength : 0;
                            const std::int64_t position = lineLength > 0 ? k % lineLength : k;
                            const std::int64_t i = alongRow ? run.i0 + position : run.i0 + line;
                            const std::int64_t j = alongRow ? run.j0 + line : run.j0 + position;
                            complex point(f->xMin + static_cast<double>(i) * f->dx,
                                          f->yMin + static_cast<double>(j) * f->dy);
                            const double expected = f->PointValue(point);
                            ASSERT_EQ(std::bit_cast<std::uint64_t>(values[k]), std::bit_cast<std::uint64_t>(expected))
                                << KindClassName(kinds[n]) << " form " << mode << " point " << i << "," << j
                                << " level " << vector::LevelName(level) << ": " << values[k] << " against "
                                << expected;
                        }
                    }
                }
}

TEST(ThreadPoolMaps, OneTwoThreeAndFiveThreadsGiveTheSameMap)
{
    for (int kind : {0, 4, 5, 8}) {
        auto reference = CreateFractal(kind);
        reference->SetMaxIter(300);
        reference->ComputeAll();
        for (int threads : {1, 2, 3, 5}) {
            ThreadPool pool(threads);
            auto f = CreateFractal(kind);
            f->SetMaxIter(300);
            ComputeMapOnPool(*f, pool);
            ASSERT_TRUE(f->map == reference->map) << KindClassName(kind) << " on " << threads << " threads";
            EXPECT_EQ(f->running, 1);
            EXPECT_EQ(f->maxIter, reference->maxIter);
            EXPECT_EQ(f->bailout, reference->bailout);
        }
    }
}

TEST(ThreadPoolMaps, JobsFromSeveralThreadsAtOnceAllFinish)
{
    ThreadPool pool(3);
    std::vector<std::thread> callers;
    callers.reserve(4);
    std::atomic<int> units{0};
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&pool, &units] {
            for (int r = 0; r < 50; ++r)
                pool.Run(
                    7, [&units](int) { units.fetch_add(1); }, 2);
        });
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(units.load(), 4 * 50 * 7);
    pool.Run(0, [](int) { FAIL() << "no unit to run"; });
}

// A stop reaches the kernel inside a point's iterations: with 2^31 - 1
// iterations of points that never escape the call would otherwise not return.
TEST_F(LevelWalk, StopEndsEvenPointsThatNeverEscape)
{
    for (Level level : MachineLevels()) {
        vector::SetActiveLevel(level);
        vector::FormulaSetup setup{vector::Formula::kClassic, false, 0, 0, MakeEscapeLimits(2147483647, 256)};
        vector::PointRun run{-0.1, -0.1, 0.001, 0.001, 0, 0, 40, false};  // inside the main cardioid
        std::atomic<bool> stop{false};
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stop = true;
        });
        std::vector<std::uint8_t> bytes(run.count, 0xEE);
        EXPECT_EQ(vector::EscapeBytes(setup, run, 256, bytes.data(), 1, 0, &stop), 0);
        stopper.join();
        EXPECT_EQ(bytes, std::vector<std::uint8_t>(run.count, 0)) << "the points not computed are stored as 0";
    }
    // The same through a map column, vector (classic) and scalar (sinus) alike.
    for (int kind : {0, 5}) {
        auto f = CreateFractal(kind);
        f->SetRegion(-0.01, -0.01, 0.01, 0.01);  // points that stay
        f->SetMaxIter(2147483647);
        for (auto& column : f->map) column.fill(7);
        std::atomic<bool> stop{false};
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stop = true;
        });
        EXPECT_FALSE(f->ComputeStrip(3, &stop));
        stopper.join();
        for (int j = 0; j <= 400; ++j) ASSERT_EQ(f->map[3][j], 0) << KindClassName(kind) << " row " << j;
        EXPECT_EQ(f->map[4][0], 7) << "only its own column";
    }
}

// The window wakes on this call instead of polling: it must come exactly once,
// after every unit, also for a job without units.
TEST(ThreadPoolMaps, TheFinishedCallbackComesOnceAfterTheLastUnit)
{
    ThreadPool pool(3);
    for (int count : {0, 1, 40}) {
        std::atomic<int> units{0};
        std::atomic<int> calls{0};
        std::atomic<int> unitsSeen{-1};
        auto job = pool.Start(
            count, [&units](int) { units.fetch_add(1); }, 0,
            [&] {
                unitsSeen = units.load();
                calls.fetch_add(1);
            });
        job->Wait();
        while (calls.load() == 0) std::this_thread::yield();
        EXPECT_EQ(calls.load(), 1) << count << " units";
        EXPECT_EQ(unitsSeen.load(), count);
    }
}

// Idle workers look out for work a while, longer after Expect, then sleep:
// a job must reach them in each of these states, and the pool must close
// while they look out.
TEST(ThreadPoolMaps, WorkersTakeJobsWhetherLookingOutOrAsleep)
{
    for (int pause : {0, 1, 20}) {  // ms between the jobs: still looking out, or asleep
        for (bool expect : {false, true}) {
            ThreadPool pool(2);
            std::atomic<int> units{0};
            pool.Start(5, [&units](int) { units.fetch_add(1); })->Wait();
            if (expect) pool.Expect();
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            pool.Start(5, [&units](int) { units.fetch_add(1); })->Wait();
            EXPECT_EQ(units.load(), 10) << pause << " ms, expected " << expect;
            pool.Expect();  // closing right after: the workers stop looking out
        }
    }
}

// The window's thread takes units beside the workers a slice at a time: when
// its time is up it leaves, with units still running, and it comes back to
// finish them; every unit runs once.
TEST(ThreadPoolMaps, TheCallerHelpsUntilItsTimeIsUp)
{
    for (bool late : {false, true}) {
        ThreadPool pool(1);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> held{false}, open{false};
        std::vector<std::atomic<int>> runs(40);
        auto job = pool.Start(40, [&](int unit) {
            runs[unit].fetch_add(1);
            if (std::this_thread::get_id() == caller) return;
            held = true;  // the worker stays on its first unit until told
            while (!open.load()) std::this_thread::yield();
        });
        while (!held.load()) std::this_thread::yield();
        const auto now = std::chrono::steady_clock::now();
        EXPECT_FALSE(job->Help(late ? now - std::chrono::milliseconds(1) : now + std::chrono::milliseconds(5)));
        // In time, the caller takes every unit but the held one; too late, none.
        EXPECT_EQ(job->Done(), late ? 0 : 39);
        open = true;
        EXPECT_TRUE(job->Help(std::chrono::steady_clock::time_point::max()));
        for (int k = 0; k < 40; ++k) EXPECT_EQ(runs[k].load(), 1) << "unit " << k << (late ? ", too late" : "");
    }
}

TEST(ThreadPoolMaps, AStoppedComputationStoresZeroAndClearsRunning)
{
    auto f = CreateFractal(0);
    f->map[5][5] = 9;
    StripProgress progress;
    progress.stop = true;
    ThreadPool pool(2);
    StartMapStrips(*f, progress, pool)->Wait();
    FinishMapStrips(*f, progress);
    EXPECT_TRUE(f->map == EscapeMap{});
    EXPECT_EQ(f->running, 0);
    EXPECT_EQ(progress.columnsDone.load(), 401);
}

// ORBELIN_SIMD lowers the level (ctest runs this program once per level).
TEST(DispatchLevel, TheEnvironmentLowersTheLevelButNeverRaisesIt)
{
    const char* text = std::getenv("ORBELIN_SIMD");
    Level expected = vector::MachineLevel();
    if (text != nullptr)
        for (Level level : MachineLevels())
            if (std::strcmp(text, vector::LevelName(level)) == 0) expected = level;
    EXPECT_EQ(vector::ActiveLevel(), expected);
    vector::SetActiveLevel(Level::kAvx512);
    EXPECT_EQ(vector::ActiveLevel(), vector::MachineLevel());
    vector::SetActiveLevel(expected);
}

}  // namespace
}  // namespace orbelin
