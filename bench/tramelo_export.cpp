// RAW and POV-Ray blob exports of 5,000 points (the dialog's maximum), written to disk.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/atomic_file.h"
#include "files/raytracer_exports.h"
#include "files/text_exports.h"

using namespace tramelo;

namespace {
// The fern in pixels, four maps.
TScene Fern()
{
    TScene scene;
    // The main object is a triangle: AddVertex is called for (-50, 0), (50, 0) and (0, -100), in
    // that order.
    for (auto [x, y] : {std::pair{-50, 0}, {50, 0}, {0, -100}}) scene.AddVertex(x, y);
    // Each row holds A11, A12, A21, A22, TX, TY and Probability, in the order the loop below
    // assigns them. The probabilities add to exactly one: 0.01 + 0.85 + 0.07 + 0.07 = 1.00.
    const float maps[4][7] = {{0.0f, 0.0f, 0.0f, 0.16f, 0.0f, 0.0f, 0.01f},
                              {0.85f, 0.04f, -0.04f, 0.85f, 0.0f, -160.0f, 0.85f},
                              {0.2f, -0.26f, 0.23f, 0.22f, 0.0f, -160.0f, 0.07f},
                              {-0.15f, 0.28f, 0.26f, 0.24f, 0.0f, -44.0f, 0.07f}};
    // The four maps go to Entities[k + 2] for k = 0..3, so slots 2 to 5 are filled and the count
    // is the last filled slot, 5, not the number of maps.
    scene.EntityCount = 5;
    for (int k = 0; k < 4; ++k) {
        TEntity& e = scene.Entities[k + 2];
        e.A11 = maps[k][0], e.A12 = maps[k][1], e.A21 = maps[k][2], e.A22 = maps[k][3];
        e.TX = maps[k][4], e.TY = maps[k][5], e.Probability = maps[k][6];
    }
    return scene;
}

// Any callable taking (scene, options, random) and returning the text works here, so one loop
// times both exporters.
template <class Text>
void ExportToDisk(benchmark::State& state, Text text)
{
    const TScene scene = Fern();
    TExportOptions options;
    options.Iterations = 5000;
    // One file in the temporary folder is rewritten on every iteration and removed only after the
    // loop.
    const std::string path = (std::filesystem::temp_directory_path() / "tramelo_bench_export").string();
    TRandom random;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string content = text(scene, options, random);
        // A failed write marks the run as an error, but the loop goes on and still counts the
        // bytes.
        if (!WriteFileAtomically(path, content).ok) state.SkipWithError("write failed");
        bytes += content.size();
    }
    std::filesystem::remove(path);
    // The byte total is summed over all iterations, so the reported rate is text size times
    // iterations per second.
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["points"] = options.Iterations;
}

void BM_RawExport(benchmark::State& state)
{
    // The lambda gives the template a callable with exactly the signature it calls.
    ExportToDisk(state, [](const TScene& s, const TExportOptions& o, TRandom& r) { return RawText(s, o, r); });
}

void BM_PovBlobExport(benchmark::State& state)
{
    ExportToDisk(state, [](const TScene& s, const TExportOptions& o, TRandom& r) { return PovBlobText(s, o, r); });
}

// The text alone, to see what the disk adds.
void BM_RawTextOnly(benchmark::State& state)
{
    const TScene scene = Fern();
    TExportOptions options;
    options.Iterations = 5000;
    TRandom random;
    // There is no file and no byte count, so the time can be set beside BM_RawExport's to see what
    // the write costs.
    for (auto _ : state) benchmark::DoNotOptimize(RawText(scene, options, random));
}
}  // namespace

BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PovBlobExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTextOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
