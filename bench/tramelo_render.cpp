// One drawing of the output window at 10,000 iterations of a four-map scene,
// beside a bare loop of the same walk and map and the picture's clearing alone.
#include <benchmark/benchmark.h>

#include "model/attractor_renderer.h"
#include "model/probabilities.h"
#include "tests/files/scripted_prompts.h"

namespace {

using namespace tramelo;

// The fern in pixels, 100 per unit, four maps.
TScene Fern()
{
    TScene scene;
    for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}) scene.AddVertex(x, y);
    const float maps[4][6] = {{0, 0, 0, 0.16f, 0, 420},
                              {0.85f, -0.04f, 0.04f, 0.85f, 20, -85},
                              {0.2f, 0.26f, -0.23f, 0.22f, -130, 230},
                              {-0.15f, -0.28f, -0.26f, 0.24f, 140, 336}};
    scene.EntityCount = 5;
    for (int k = 0; k < 4; ++k) {
        TEntity& e = scene.Entities[k + 2];
        e.A11 = maps[k][0], e.A12 = maps[k][1], e.A21 = maps[k][2], e.A22 = maps[k][3];
        e.TX = maps[k][4], e.TY = maps[k][5];
    }
    scene.Settings.MaxIterations = 10000;
    return scene;
}

// Arg: arithmetic 0..2; second arg: output transformation type, or -1 for none.
void Draw(benchmark::State& state)
{
    TScene scene = Fern();
    TDrawOptions options;
    options.Arithmetic = static_cast<int>(state.range(0));
    if (state.range(1) >= 0) {
        options.TransformEnabled = true;
        options.Transform.Type = static_cast<int>(state.range(1));
    }
    RasterCanvas picture(kPictureWidth, kPictureHeight);
    TScriptedPrompts prompts;  // the fern stays in range: nothing is shown
    TRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawAttractor(scene, options, picture, prompts, random));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Draw)->Args({0, -1})->Args({1, -1})->Args({2, -1})->Args({0, 7})->Unit(benchmark::kMicrosecond);

// The walk and map alone, in float, extended intermediates: what any drawing must pay.
void BareWalk(benchmark::State& state)
{
    TScene scene = Fern();
    RecomputeProbabilities(scene);
    NormaliseProbabilities(scene);
    TRandom random;
    for (auto _ : state) {
        float x = 0, y = 0;
        for (int i = 0; i <= 10000; ++i) {
            const float r = static_cast<float>(random.Next());
            int k = 2;
            float sum = 0;
            for (; k < scene.EntityCount; ++k) {
                sum += scene.Entities[k].Probability;
                if (sum > r) break;
            }
            const TEntity& e = scene.Entities[k];
            const long double ox = x, oy = y;
            x = static_cast<float>(e.A11 * ox + e.A12 * oy + e.TX);
            y = static_cast<float>(e.A21 * ox + e.A22 * oy + e.TY);
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BareWalk)->Unit(benchmark::kMicrosecond);

// Step 2 of every drawing: the white 2048 x 1536 rectangle.
void ClearPicture(benchmark::State& state)
{
    RasterCanvas picture(kPictureWidth, kPictureHeight);
    picture.SetBrushColour(kWhite);
    for (auto _ : state) {
        picture.FillRect(0, 0, kPictureWidth - 1, kPictureHeight - 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
