// The edit window's responsiveness on a full scene: 200 vertices, 99 entities.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include "model/edit_picture.h"
#include "model/edit_session.h"

namespace {

using namespace tramelo;

class TSilentPrompts : public TPrompts {
public:
    bool Confirm(const std::string&) override { return true; }
    void Error(const std::string&) override {}
    void Information(const std::string&) override {}
    void Warning(const std::string&) override {}
    void Message(const std::string&) override {}
    std::optional<std::uint32_t> ChooseColour(std::uint32_t c) override { return c; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

// A star of 200 vertices around the origin and 99 small copies on a ring.
TScene FullScene()
{
    TScene scene;
    for (int i = 0; i < kMaxVertices; ++i) {
        const double a = 2 * M_PI * i / kMaxVertices;
        const double r = i % 2 ? 150 : 300;
        scene.AddVertex(static_cast<int>(r * std::cos(a)), static_cast<int>(r * std::sin(a)));
    }
    scene.EntityCount = kMaxSlots;
    for (int k = 2; k <= kMaxSlots; ++k) {
        const double a = 2 * M_PI * k / kMaxSlots;
        TEntity& e = scene.Entities[k];
        e.A11 = e.A22 = 0.25f;
        e.A12 = 0.05f;
        e.TX = static_cast<float>(600 * std::cos(a));
        e.TY = static_cast<float>(450 * std::sin(a));
    }
    return scene;
}

void FullRedraw(benchmark::State& state)
{
    TScene scene = FullScene();
    scene.Settings.ShowGrid = scene.Settings.ShowAxes = scene.Settings.ShowRuler = state.range(0) != 0;
    scene.Settings.ShowResultingIfs = scene.Settings.ShowTransformNumbers = state.range(0) != 0;
    RasterCanvas canvas(kPictureWidth, kPictureHeight);
    TRandom random;
    for (auto _ : state) {
        DrawEditPicture(scene, canvas, random);
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(FullRedraw)->Arg(0)->Arg(1)->ArgName("all_layers")->Unit(benchmark::kMillisecond);

// One pointer move while the second point of a rotation of an
// entity is awaited: rubber line and 200-vertex preview erased and drawn again.
void MoveInSecondPointPhase(benchmark::State& state)
{
    TScene scene = FullScene();
    RasterCanvas canvas(kPictureWidth, kPictureHeight);
    TSilentPrompts prompts;
    TRandom random;
    TEditSession session(scene, canvas, prompts, nullptr, random);
    session.FullRedraw();
    session.EntityRotate();
    session.Image1MouseDown(TMouseButton::Left, 1024 + 600, 768);  // a vertex of an entity on the ring
    session.Image1MouseDown(TMouseButton::Left, 1024, 768);
    int step = 0;
    for (auto _ : state) {
        ++step;
        session.Image1MouseMove(1024 + 300 + step % 50, 768 + 200 - step % 37);
    }
    if (session.EditState != esSecondPoint) state.SkipWithError("not in the second-point phase");
}
BENCHMARK(MoveInSecondPointPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
