// Colouring a whole map and building the relief mesh at precision 1.
#include <benchmark/benchmark.h>

#include "view/picture_2d.h"
#include "view/relief_mesh.h"

namespace orbelin {
namespace {

MapView ComputedView(int style)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    RunFullComputation(view);
    view.style = style;
    // Fills the water palette with a ramp, entry e getting e times 0x010203; entry 2, for example,
    // gets 0x020406.
    for (std::size_t e = 0; e < view.waterPalette.size(); ++e)
        view.waterPalette[e] = static_cast<std::uint32_t>(e * 0x010203);
    return view;
}

void ColourOfWholeMap(benchmark::State& state)
{
    // The argument, 0 to 5 from DenseRange below, chooses the style being coloured.
    const MapView view = ComputedView(static_cast<int>(state.range(0)));
    std::vector<std::uint32_t> colours(401 * 401);
    for (auto _ : state) {
        std::size_t k = 0;
        // Walks the map column by column, so k reaches 401 × 401 = 160801, the vector's size,
        // exactly at the end.
        for (int i = 0; i <= 400; ++i)
            for (int j = 0; j <= 400; ++j) colours[k++] = ColourOf(view, view.current->GetValue(i, j));
        benchmark::DoNotOptimize(colours.data());
    }
    state.counters["colours/s"] = benchmark::Counter(401.0 * 401, benchmark::Counter::kIsIterationInvariantRate);
}

void DrawTwoDimensionalPicture(benchmark::State& state)
{
    const MapView view = ComputedView(0);
    Picture2D picture;
    for (auto _ : state) {
        DrawPicture(view, picture);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

void ReliefMeshAtFullPrecision(benchmark::State& state)
{
    MapView view = ComputedView(0);
    // Step 1 uses every map point, the finest mesh.
    view.precisionStep = 1;
    for (auto _ : state) {
        ReliefMesh mesh = BuildReliefMesh(view, 500, 500);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
    // 401 points a side give 400 cells a side, hence 160000 quads.
    state.counters["quads"] = 400.0 * 400;
}

BENCHMARK(ColourOfWholeMap)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTwoDimensionalPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReliefMeshAtFullPrecision)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbelin

BENCHMARK_MAIN();
