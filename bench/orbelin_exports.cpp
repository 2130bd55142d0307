// The large 2D picture on one thread and on every processor (the same bytes,
// so the ratio is the parallel gain), its PNG encoding, and the relief solid
// with its STL and PLY encodings at full precision.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

#include "view/large_picture.h"
#include "view/mesh_writers.h"
#include "view/png_writer.h"

namespace orbelin {
namespace {

MapView ComputedView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    RunFullComputation(view);
    return view;
}

void LargePicture801(benchmark::State& state)
{
    const MapView view = ComputedView();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LargePicture picture(view, {801, 801}, view.iterationSetting, view.bailoutSetting, threads);
        std::uint32_t sum = 0;
        picture.Run([&](const std::uint32_t* row) {
            sum += row[400];
            return true;
        });
        benchmark::DoNotOptimize(sum);
    }
    state.counters["pixels/s"] = benchmark::Counter(801.0 * 801, benchmark::Counter::kIsIterationInvariantRate);
}

void PngOf801Pixels(benchmark::State& state)
{
    const MapView view = ComputedView();
    const std::vector<std::uint32_t> pixels = ComputeLargePicture(view, {801, 801}, 128, 256);
    const std::string path = "/tmp/orbelin_bench_" + std::to_string(getpid()) + ".png";
    for (auto _ : state) benchmark::DoNotOptimize(WritePng(path, 801, 801, pixels));
    std::remove(path.c_str());
}

void ReliefSolidEncodings(benchmark::State& state)
{
    const MapView view = ComputedView();
    for (auto _ : state) {
        const ReliefSolid solid = BuildReliefSolid(view, 1, 3.0);
        benchmark::DoNotOptimize(EncodeStl(solid).data());
        benchmark::DoNotOptimize(EncodePly(solid).data());
    }
}

BENCHMARK(LargePicture801)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the workers' time is not the calling thread's
BENCHMARK(PngOf801Pixels)->Unit(benchmark::kMillisecond);
BENCHMARK(ReliefSolidEncodings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbelin

BENCHMARK_MAIN();
