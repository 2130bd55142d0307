// The preview outline that follows the pointer: 200 vertices, each operation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/entity_geometry.h"

namespace {

using namespace tramelo;

void PreviewOutline200(benchmark::State& state)
{
    const auto op = static_cast<TEditOperation>(state.range(0));
    TScene s;
    for (int i = 0; i < kMaxVertices; ++i) {
        const double a = 2 * 3.141592653589793 * i / kMaxVertices;
        s.AddVertex(static_cast<int>(std::lround(300 * std::cos(a))), static_cast<int>(std::lround(200 * std::sin(a))));
    }
    TEntity map;
    map.A11 = 0.6f, map.A12 = 0.2f, map.A21 = -0.15f, map.A22 = 0.55f, map.TX = 40.5f, map.TY = -17.25f;
    const TIntPoint first{35, -60};
    TIntPoint pointer{1024 + 120, 768 - 140};
    TEditParameters params;
    std::vector<TIntPoint> out;
    for (auto _ : state) {
        pointer.X ^= 1;  // the pointer moves a little every time, as it does on screen
        OperationParameter(op, first, pointer, params);
        PreviewOutline(op, map, s, first, pointer, params, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(PreviewOutline200)->DenseRange(eoRotate, eoMirrorY)->Arg(eoCopy)->Arg(eoMove);

}  // namespace

BENCHMARK_MAIN();
