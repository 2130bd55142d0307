// FractInt export into a parameter file that already holds 1,000 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/fractint_export.h"

using namespace tramelo;

namespace {
TScene Fern()
{
    TScene scene;
    const float maps[4][7] = {{0.0f, 0.0f, 0.0f, 0.16f, 0.0f, 0.0f, 0.01f},
                              {0.85f, 0.04f, -0.04f, 0.85f, 0.0f, -160.0f, 0.85f},
                              {0.2f, -0.26f, 0.23f, 0.22f, 0.0f, -160.0f, 0.07f},
                              {-0.15f, 0.28f, 0.26f, 0.24f, 0.0f, -44.0f, 0.07f}};
    scene.EntityCount = 5;
    for (int k = 0; k < 4; ++k) {
        TEntity& e = scene.Entities[k + 2];
        e.A11 = maps[k][0], e.A12 = maps[k][1], e.A21 = maps[k][2], e.A22 = maps[k][3];
        e.TX = maps[k][4], e.TY = maps[k][5], e.Probability = maps[k][6];
    }
    return scene;
}

// 1,000 entries of four maps each, as the program itself writes them.
std::string Library(const TScene& scene)
{
    std::string text;
    for (int i = 0; i < 1000; ++i) text += FractIntEntryText("entry" + std::to_string(i), scene);
    return text;
}

// Reading, replacing and building the new content, without the disk.
void BM_FractIntReplaceInMemory(benchmark::State& state)
{
    const TScene scene = Fern();
    const std::string library = Library(scene);
    for (auto _ : state) {
        std::istringstream in(library);
        benchmark::DoNotOptimize(ReplaceFractIntEntry(in, "entry500", scene));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(library.size()));
}
BENCHMARK(BM_FractIntReplaceInMemory)->Unit(benchmark::kMillisecond);

// The whole export: read the file, replace the entry, write and replace the file safely.
void BM_FractIntExportToDisk(benchmark::State& state)
{
    const TScene scene = Fern();
    const std::string path = (std::filesystem::temp_directory_path() / "tramelo_bench_fractint.ifs").string();
    const std::string library = Library(scene);
    std::ofstream(path, std::ios::binary) << library;
    for (auto _ : state)
        if (!WriteFractIntEntry(path, "entry500", scene).ok) state.SkipWithError("write failed");
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(library.size()));
}
BENCHMARK(BM_FractIntExportToDisk)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
