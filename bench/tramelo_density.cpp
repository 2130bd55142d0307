// The high-quality render of the fern into a 4096 x 3072 picture: its walk
// beside a bare loop of the same maps with the same density accumulation, one
// thread against two, and a whole render of 100 million points.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "files/png_file.h"
#include "model/chunk_random.h"
#include "model/density_renderer.h"
#include "model/probabilities.h"

namespace {

using namespace tramelo;

// The machine is shared: besides the wall-clock rate, each benchmark reports
// points per second of CPU time spent by all of its threads, which is what a
// thread of its own would reach and what two threads against one must keep.
struct TCpuClock {
    std::clock_t start = std::clock();
    double Seconds() const { return double(std::clock() - start) / CLOCKS_PER_SEC; }
};

void Report(benchmark::State& state, double points, double cpuSeconds)
{
    state.counters["pts/s"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
    state.counters["cpu pts/s/thread"] = points / cpuSeconds;
}

constexpr int kWidth = 4096, kHeight = 3072;
constexpr std::uint64_t kWalkPoints = 20000000;

struct BareMap {
    double a11, a12, a21, a22, tx, ty;
    std::uint32_t r, g, b;
    double upTo;
};

// The fern in pixels, 100 per unit, four coloured maps.
TScene Fern()
{
    TScene scene;
    for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}) scene.AddVertex(x, y);
    const float maps[4][6] = {{0, 0, 0, 0.16f, 0, 420},
                              {0.85f, -0.04f, 0.04f, 0.85f, 20, -85},
                              {0.2f, 0.26f, -0.23f, 0.22f, -130, 230},
                              {-0.15f, -0.28f, -0.26f, 0.24f, 140, 336}};
    const Colour colours[4] = {16512, 32768, 49152, 4235264};
    scene.EntityCount = 5;
    for (int k = 0; k < 4; ++k) {
        TEntity& e = scene.Entities[k + 2];
        e.A11 = maps[k][0], e.A12 = maps[k][1], e.A21 = maps[k][2], e.A22 = maps[k][3];
        e.TX = maps[k][4], e.TY = maps[k][5];
        e.Color = colours[k];
    }
    return scene;
}

TDensitySettings Settings(std::uint64_t points, int threads)
{
    TDensitySettings s;
    s.Width = kWidth;
    s.Height = kHeight;
    s.Points = points;
    s.Supersample = 1;
    s.Threads = threads;
    return s;
}

// The least any density render pays: pick a map by a running sum, move the
// point, count the hit and add its colour, into a buffer of the same buckets.
void BareWalkRound(std::uint64_t points = kWalkPoints)
{
    static const auto [maps, scale, ox, oy] = [] {
        TScene scene = Fern();
        RecomputeProbabilities(scene);
        NormaliseProbabilities(scene);
        std::vector<BareMap> maps;
        double sum = 0;
        for (int k = 2; k <= scene.EntityCount; ++k) {
            const TEntity& e = scene.Entities[k];
            sum = k == scene.EntityCount ? 1.0 : sum + e.Probability;
            maps.push_back({e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Color & 0xFFu, (e.Color >> 8) & 0xFFu,
                            (e.Color >> 16) & 0xFFu, sum});
        }
        // The fern's bounds, fitted as the renderer fits them.
        const double minX = -220, maxX = 270, minY = -500, maxY = 500;
        const double scale = std::min(kWidth * 0.9 / (maxX - minX), kHeight * 0.9 / (maxY - minY));
        return std::tuple{maps, scale, kWidth / 2.0 - (minX + maxX) / 2 * scale,
                          kHeight / 2.0 - (minY + maxY) / 2 * scale};
    }();
    static std::atomic<std::uint64_t> chunk{0};
    struct BareBucket {
        std::uint32_t count, red, green, blue;
    };
    std::vector<BareBucket> buckets(std::size_t(kWidth) * kHeight, BareBucket{0, 0, 0, 0});
    TChunkRandom random(1, chunk++);
    double x = 0, y = 0;
    for (std::uint64_t i = 0; i < points; ++i) {
        const double r = double(random.Next() >> 11) * 0x1p-53;
        std::size_t k = 0;
        while (k + 1 < maps.size() && maps[k].upTo <= r) ++k;
        const BareMap& m = maps[k];
        const double nx = m.a11 * x + m.a12 * y + m.tx, ny = m.a21 * x + m.a22 * y + m.ty;
        x = nx;
        y = ny;
        const double fx = x * scale + ox, fy = y * scale + oy;
        if (!(fx >= 0 && fx < kWidth && fy >= 0 && fy < kHeight)) continue;
        BareBucket& b = buckets[std::size_t(fy) * kWidth + std::size_t(fx)];
        ++b.count;
        b.red += m.r;
        b.green += m.g;
        b.blue += m.b;
    }
    benchmark::DoNotOptimize(buckets.data());
    benchmark::ClobberMemory();
}

void BareDensityWalk(benchmark::State& state)
{
    const TCpuClock cpu;
    for (auto _ : state) BareWalkRound();
    Report(state, double(kWalkPoints) * double(state.iterations()), cpu.Seconds());
}
BENCHMARK(BareDensityWalk)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(2.0);

// The renderer's walk into its buffers (no tone mapping), on 1 or 2 threads.
void DensityWalk(benchmark::State& state)
{
    const TScene scene = Fern();
    const int threads = int(state.range(0));
    const TDensitySettings settings = Settings(kWalkPoints, threads);
    const TCpuClock cpu;
    for (auto _ : state) {
        TDensityResult result;
        TDensityBuffer buffer = AccumulateDensity(scene, settings, result);
        benchmark::DoNotOptimize(buffer.Data());
        if (result.Workers != threads) state.SkipWithError("fewer workers than asked");
    }
    Report(state, double(kWalkPoints) * double(state.iterations()), cpu.Seconds());
}
BENCHMARK(DensityWalk)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);

// One thread against two in one run, with the renderer against the bare loop:
// each round walks the bare loop on one thread and on two (a buffer each,
// half the points each: what the machine's memory allows two walks), then
// the renderer on one thread and on two, so a change of load on the machine
// falls on all alike. Besides the wall-clock rates it gives the CPU time per
// point (flat from one thread to two when the threads scale and only a busy
// machine hides it) and the load average when the run began.
void DensityScaling(benchmark::State& state)
{
    const TScene scene = Fern();
    using Clock = std::chrono::steady_clock;
    double wall[4] = {0, 0, 0, 0}, cpu[4] = {0, 0, 0, 0};
    double load[1] = {0};
    getloadavg(load, 1);
    for (auto _ : state) {
        for (int run = 0; run < 4; ++run) {
            const TCpuClock clock;
            const Clock::time_point start = Clock::now();
            if (run == 0) {
                BareWalkRound();
            } else if (run == 1) {
                std::thread other([] { BareWalkRound(kWalkPoints / 2); });
                BareWalkRound(kWalkPoints / 2);
                other.join();
            } else {
                const int threads = run - 1;
                TDensityResult result;
                const TDensityBuffer buffer = AccumulateDensity(scene, Settings(kWalkPoints, threads), result);
                benchmark::DoNotOptimize(buffer.Data());
                if (result.Workers != threads) state.SkipWithError("fewer workers than asked");
            }
            wall[run] += std::chrono::duration<double>(Clock::now() - start).count();
            cpu[run] += clock.Seconds();
        }
    }
    const double points = double(kWalkPoints) * double(state.iterations());
    state.counters["bare pts/s"] = points / wall[0];
    state.counters["bare 2T/1T"] = wall[0] / wall[1];
    state.counters["1T pts/s"] = points / wall[2];
    state.counters["2T pts/s"] = points / wall[3];
    state.counters["2T/1T"] = wall[2] / wall[3];
    state.counters["1T/bare"] = wall[2] / wall[0];
    state.counters["bare cpu ns/pt"] = cpu[0] / points * 1e9;
    state.counters["bare 2T cpu ns/pt"] = cpu[1] / points * 1e9;
    state.counters["1T cpu ns/pt"] = cpu[2] / points * 1e9;
    state.counters["2T cpu ns/pt"] = cpu[3] / points * 1e9;
    state.counters["load"] = load[0];
}
BENCHMARK(DensityScaling)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(5);

// The whole picture as the command line makes it: 100 million points, then
// tone-mapped band by band into its PNG file.
void Fern100M(benchmark::State& state)
{
    const TScene scene = Fern();
    const TDensitySettings settings = Settings(100000000, 0);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tramelo_bench_fern_" + std::to_string(::getpid()) + ".png");
    const TCpuClock cpu;
    for (auto _ : state) {
        TDensityResult result;
        const TWriteResult written = RenderDensityPngFile(scene, settings, file.string(), "fern", result);
        if (!written.ok || !result.Error.empty()) state.SkipWithError("the picture was not written");
    }
    Report(state, 1e8 * double(state.iterations()), cpu.Seconds());
    std::filesystem::remove(file);
}
BENCHMARK(Fern100M)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
