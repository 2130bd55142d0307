// Raw weights and normalisation for a full scene: 99 entities of a
// 200-vertex main object, under each probability method.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/probabilities.h"

namespace {

tramelo::TScene FullScene(int method)
{
    tramelo::TScene s;
    for (int i = 0; i < tramelo::kMaxVertices; ++i) {
        const double a = 2 * 3.141592653589793 * i / tramelo::kMaxVertices;
        s.AddVertex(static_cast<int>(std::lround(300 * std::cos(a))), static_cast<int>(std::lround(200 * std::sin(a))));
    }
    // The count starts at 1 and is pre-incremented before each use, so the map for k lands in
    // Entities[k], from 2 up to kMaxSlots, and the count ends at kMaxSlots.
    s.EntityCount = 1;
    for (int k = 2; k <= tramelo::kMaxSlots; ++k) {
        tramelo::TEntity& e = s.Entities[++s.EntityCount];
        // The scale grows with the slot: k = 2 gives 0.21, and k = 50 gives 0.45.
        const float f = 0.2f + 0.005f * k;
        e.A11 = f, e.A12 = 0.1f, e.A21 = -0.1f, e.A22 = f;
        e.TX = static_cast<float>(3 * k), e.TY = static_cast<float>(-2 * k);
        // By k % 7 the user weights cycle 0.00 to 0.06, so k = 7, 14, … carry a zero weight.
        e.UserProbability = 0.01f * (k % 7);
    }
    s.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    return s;
}

void WeightsAndNormalise(benchmark::State& state)
{
    tramelo::TScene scene = FullScene(static_cast<int>(state.range(0)));
    // Both steps are timed together, in this order, on every iteration.
    for (auto _ : state) {
        tramelo::RecomputeProbabilities(scene);
        tramelo::NormaliseProbabilities(scene);
        benchmark::DoNotOptimize(scene.Entities[50].Probability);
    }
    // The label is the caption of the method under test, indexed by the same argument.
    state.SetLabel(tramelo::kProbabilityMethodCaptions[state.range(0)]);
}
// DenseRange is inclusive, so every method from 0 to kProbabilityMethodCount - 1 is run once.
BENCHMARK(WeightsAndNormalise)->DenseRange(0, tramelo::kProbabilityMethodCount - 1);

}  // namespace

BENCHMARK_MAIN();
