// Orbelin's window: from "Nový" to the finished picture for each kind at the
// defaults (progress window included), the worker-thread map against the one
// thread, and one pan step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "ui/main_window.h"
#include "ui/map_computation.h"
#include "ui/viewer_prompts.h"

using namespace orbelin;

namespace {

// Answers every prompt at once without showing anything: Confirm refuses and both file choices
// return nothing, so no command waits on a user.
class SilentPrompts final : public ViewerPrompts {
public:
    void Message(const std::string&) override {}
    void Error(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
    std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

// The windows keep its address through Setup, so it has static lifetime and outlives every window.
SilentPrompts prompts;

std::unique_ptr<MainWindow> Window()
{
    // Static so that every window of the run shares one temporary directory, holding the
    // configuration path passed in Setup.
    static QTemporaryDir dir;
    auto win = std::make_unique<MainWindow>(
        MainWindow::Setup{&prompts, QDir(dir.path()).filePath("o1.cfg").toStdString(), false});
    // StartUp is called here, before any RunCommand reaches the window.
    win->StartUp();
    return win;
}

void BM_NewToPicture(benchmark::State& state)
{
    auto win = Window();
    const int kind = static_cast<int>(state.range(0));
    // Each iteration times the whole "Nový" command for this kind, the progress window included.
    for (auto _ : state) win->RunCommand(Command::NewFractal, kind);
    state.SetLabel(KindClassName(kind));
}
BENCHMARK(BM_NewToPicture)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The map alone, as the progress window has it computed: threads (0 = one per
// core) against ComputeAll on this thread.
void BM_FullMap(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    auto f = CreateFractal(kind);
    for (auto _ : state) {
        f->SetMaxIter(128);
        f->SetBailout(256);
        // One thread runs ComputeAll on this thread; any other count, here 0 for one per core,
        // goes through MapComputation.
        if (threads == 1) {
            f->ComputeAll();
        } else {
            MapComputation job(*f, threads);
            job.Run();
        }
    }
    state.SetLabel(std::string(KindClassName(kind)) + (threads == 1 ? " one thread" : " workers"));
}
// Kinds 0, 4, 5 and 8, each on one thread and on the workers: eight runs.
BENCHMARK(BM_FullMap)->ArgsProduct({{0, 4, 5, 8}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PanStep(benchmark::State& state)
{
    auto win = Window();
    // The map is computed once before the loop, so only pan steps are timed.
    win->RunCommand(Command::NewFractal, 0);
    bool right = true;
    for (auto _ : state) {
        // The direction alternates, so successive steps do not all move the view the same way.
        win->RunCommand(right ? Command::Right : Command::Left);
        right = !right;
    }
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since Qt chooses its platform then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv before the benchmark
    // flags are parsed.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
