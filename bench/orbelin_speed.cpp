// How fast Orbelin computes its maps, in one run so the ratios compare like
// with like:
//  - per kind at the viewer's defaults (128 iterations, bailout 256): the
//    scalar path on one thread (ComputeAll), the vector kernels on one thread,
//    the vector kernels on every worker of the pool, and the window's whole
//    path from "Nový" to the finished picture;
//  - how soon a stop ends a long computation of each kind;
//  - the classic set in three hard cases against a plain AVX2 loop on two
//    threads that stores the same bytes, and against the whole
//    `orbelin-cli compute` process.
// A table of ratios to the scalar one-thread time (and to the AVX2 loop)
// follows Google Benchmark's own output.
#include <benchmark/benchmark.h>
#include <immintrin.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "formulas/fractal_kinds.h"
#include "formulas/map_strips.h"
#include "formulas/vector/escape_kernels.h"
#include "ui/main_window.h"
#include "ui/progress_window.h"
#include "ui/viewer_prompts.h"

extern char** environ;

namespace orbelin {
namespace {

std::unique_ptr<fractal> DefaultFractal(int kind)
{
    auto f = CreateFractal(kind);
    f->SetMaxIter(128);
    f->SetBailout(256);
    return f;
}

void Label(benchmark::State& state, int kind) { state.SetLabel(KindClassName(kind)); }

void ScalarOneThread(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto f = DefaultFractal(kind);
    for (auto _ : state) {
        f->SetMaxIter(128);
        f->SetBailout(256);
        f->ComputeAll();
        benchmark::DoNotOptimize(f->map);
    }
    Label(state, kind);
}

// The units of work the pool hands out (strips of four columns), all on this thread.
void VectorOneThread(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto f = DefaultFractal(kind);
    for (auto _ : state) {
        f->SetMaxIter(128);
        f->SetBailout(256);
        for (int first = 0; first <= 400; first += 4) f->ComputeStrips(first, std::min(first + 3, 400));
        f->SettleLimits();
        benchmark::DoNotOptimize(f->map);
    }
    Label(state, kind);
}

void VectorAllThreads(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto f = DefaultFractal(kind);
    for (auto _ : state) {
        f->SetMaxIter(128);
        f->SetBailout(256);
        ComputeMapOnPool(*f);
        benchmark::DoNotOptimize(f->map);
    }
    Label(state, kind);
}

// "Přerušit" during a long computation: from the stop request to the moment
// every worker has left the map (what the progress window waits for before
// it closes), on a region whose points never escape at a million iterations.
void StopReaction(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    auto f = CreateFractal(kind);
    f->SetRegion(-0.05, -0.05, 0.05, 0.05);
    for (auto _ : state) {
        f->SetMaxIter(1000000);
        StripProgress progress;
        const auto job = StartMapStrips(*f, progress, ThreadPool::Shared());
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const auto asked = std::chrono::steady_clock::now();
        progress.stop = true;
        job->Wait();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
        FinishMapStrips(*f, progress);
    }
    Label(state, kind);
}

class SilentPrompts final : public ViewerPrompts {
public:
    void Message(const std::string&) override {}
    void Error(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
    std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

// "Nový" to the finished picture, the progress window's 20 ms close delay
// included; and to the refreshed picture alone, before that delay.
void WindowPath(benchmark::State& state)
{
    static SilentPrompts prompts;
    static QTemporaryDir dir;
    const int kind = static_cast<int>(state.range(0));
    MainWindow win(MainWindow::Setup{&prompts, QDir(dir.path()).filePath("o1.cfg").toStdString(), false});
    win.StartUp();
    double toPicture = 0;  // ms from "Nový" to the refreshed picture, before the close delay
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        win.RunCommand(Command::NewFractal, kind);
        toPicture += std::chrono::duration<double, std::milli>(win.progressWindow->RefreshedAt() - start).count();
    }
    state.counters["picture_ms"] = benchmark::Counter(toPicture, benchmark::Counter::kAvgIterations);
    Label(state, kind);
}

// The three cases of the classic set: (xMin, yMin, xMax, yMax, iterations).
struct Case {
    const char* name;
    double xMin, yMin, xMax, yMax;
    int iterations;
};
constexpr Case kCases[] = {
    {"whole set", -2.0, -1.5, 0.5, 1.5, 2000},
    {"seahorse valley", -0.7500, 0.0950, -0.7400, 0.1050, 3000},
    {"spiral", -0.74395, 0.13153, -0.74335, 0.13213, 5000},
};

// The plain loop: four points of a column per AVX2 vector, one vector at a
// time, z := z^2 + c with the squared limit, two threads taking alternate
// blocks of eight columns.  Bytes as the map stores them.
[[gnu::target("avx2")]] void Avx2Column(const fractal& f, int i, double squaredLimit, int maxIter, std::uint8_t* out)
{
    const __m256d limit = _mm256_set1_pd(squaredLimit);
    const __m256d two = _mm256_set1_pd(2.0);
    const double x = f.xMin + i * f.dx;
    for (int j0 = 0; j0 <= 400; j0 += 4) {
        alignas(32) double ys[4];
        for (int l = 0; l < 4; ++l) ys[l] = f.yMin + std::min(j0 + l, 400) * f.dy;
        const __m256d u = _mm256_set1_pd(x);
        const __m256d v = _mm256_load_pd(ys);
        __m256d zx = u, zy = v;
        __m256i count = _mm256_setzero_si256();
        __m256d alive = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
        for (int k = 1; k <= maxIter; ++k) {
            const __m256d xx = _mm256_mul_pd(zx, zx);
            const __m256d yy = _mm256_mul_pd(zy, zy);
            const __m256d re = _mm256_add_pd(_mm256_sub_pd(xx, yy), u);
            const __m256d im = _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(two, zx), zy), v);
            zx = re;
            zy = im;
            const __m256d sq = _mm256_add_pd(_mm256_mul_pd(zx, zx), _mm256_mul_pd(zy, zy));
            alive = _mm256_and_pd(alive, _mm256_cmp_pd(sq, limit, _CMP_LT_OQ));
            count = _mm256_sub_epi64(count, _mm256_castpd_si256(alive));
            if (_mm256_movemask_pd(alive) == 0) break;
        }
        alignas(32) long long counts[4];
        alignas(32) double still[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(counts), count);
        _mm256_store_pd(still, alive);
        for (int l = 0; l < 4 && j0 + l <= 400; ++l) {
            const bool stayed = std::bit_cast<long long>(still[l]) != 0;
            // Escape at iteration n stores n + 1 (low byte); a point that stays stores 0.
            out[j0 + l] = stayed ? 0 : static_cast<std::uint8_t>(counts[l] + 2);
        }
    }
}

void Avx2TwoThreads(const fractal& f, EscapeMap& map)
{
    const double squaredLimit = SquaredLimit(256);
    auto work = [&](int parity) {
        for (int first = parity * 8; first <= 400; first += 16)
            for (int i = first; i < first + 8 && i <= 400; ++i)
                Avx2Column(f, i, squaredLimit, f.maxIter, map[i].data());
    };
    std::thread other(work, 1);
    work(0);
    other.join();
}

std::unique_ptr<fractal> CaseFractal(const Case& c)
{
    auto f = CreateFractal(0);
    f->SetRegion(c.xMin, c.yMin, c.xMax, c.yMax);
    f->SetMaxIter(c.iterations);
    f->SetBailout(256);
    return f;
}

void ReferenceLoop(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    auto f = CaseFractal(c);
    EscapeMap map{};
    for (auto _ : state) {
        Avx2TwoThreads(*f, map);
        benchmark::DoNotOptimize(map);
    }
    auto expected = CaseFractal(c);
    ComputeMapOnPool(*expected);
    if (map != expected->map) state.SkipWithError("the AVX2 loop's bytes differ from the map's");
    state.SetLabel(c.name);
}

std::string CliPath() { return ORBELIN_CLI; }

// The whole process, its map saved safely (written, synced, renamed into
// place, the folder synced): into a temporary folder on the disk, and into
// memory (/dev/shm, where a sync costs nothing) to show what the disk's
// syncs add.
void CliProcess(benchmark::State& state, bool inMemory)
{
    const Case& c = kCases[state.range(0)];
    static QTemporaryDir dir;
    static QTemporaryDir memoryDir(QStringLiteral("/dev/shm/orbelin-bench-XXXXXX"));
    if (inMemory && !memoryDir.isValid()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const std::string out = QDir((inMemory ? memoryDir : dir).path()).filePath("case.grf").toStdString();
    std::vector<std::string> args = {CliPath(), "compute", "classic", out, "--region"};
    for (double v : {c.xMin, c.yMin, c.xMax, c.yMax}) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", v);
        args.emplace_back(text);
    }
    args.emplace_back("--iterations");
    args.push_back(std::to_string(c.iterations));
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    double childSeconds = 0.0;  // the process's own processor time, user and system
    for (auto _ : state) {
        pid_t pid;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("orbelin-cli compute failed");
            break;
        }
        childSeconds += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                        usage.ru_stime.tv_usec * 1e-6;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(childSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.SetLabel(c.name);
}

// Processor time counts every thread of the process (the pool's workers
// too), so on a busy machine the ratios still compare the work done.
BENCHMARK(ScalarOneThread)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(VectorOneThread)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(VectorAllThreads)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(WindowPath)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(StopReaction)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(ReferenceLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(CliProcess, disk, false)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(CliProcess, memory, true)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Times {
    double real = 0.0;     // ms
    double cpu = 0.0;      // ms of processor time, all threads (orbelin-cli: the child's)
    double picture = 0.0;  // the window path: ms to the refreshed picture
};

// Google Benchmark's console output, remembering each run's times for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Times& t = times[run.run_name.function_name][std::stoi(run.run_name.args)];
                t.real = run.GetAdjustedRealTime();
                t.cpu = run.GetAdjustedCPUTime();
                if (const auto child = run.counters.find("child_cpu_ms"); child != run.counters.end())
                    t.cpu = child->second.value;
                if (const auto picture = run.counters.find("picture_ms"); picture != run.counters.end())
                    t.picture = picture->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<int, Times>> times;  // by benchmark, then by argument
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

void PrintRatios(const RatioReporter& r)
{
    auto time = [&r](const char* name, int arg) -> Times {
        const auto by = r.times.find(name);
        if (by == r.times.end()) return {};
        const auto at = by->second.find(arg);
        return at == by->second.end() ? Times{} : at->second;
    };
    std::printf(
        "\nKernel level %s, %d pool threads.  Times in ms, wall clock (processor time of all threads);\n"
        "x = scalar 1T time / this time, by wall clock (by processor time).  The window path to the\n"
        "closed progress window against its budget (1.2 x vector all + the 20 ms close delay), and\n"
        "to the refreshed picture, before that delay.\n",
        vector::LevelName(vector::ActiveLevel()), ThreadPool::Shared().Size());
    std::printf("%-9s %16s %16s %13s %16s %13s %16s %7s %8s %7s\n", "kind", "scalar 1T", "vector 1T", "x", "vector all",
                "x", "window", "budget", "picture", "/ map");
    for (int kind = 0; kind < kKindCount; ++kind) {
        const Times s = time("ScalarOneThread", kind), v1 = time("VectorOneThread", kind),
                    va = time("VectorAllThreads", kind), w = time("WindowPath", kind);
        std::printf(
            "%-9s %7.2f (%6.2f) %7.2f (%6.2f) %5.2f (%5.2f) %7.2f (%6.2f) %5.2f (%5.2f) %7.2f (%6.2f) %7.2f %8.2f "
            "%7.2f\n",
            KindClassName(kind), s.real, s.cpu, v1.real, v1.cpu, Ratio(s.real, v1.real), Ratio(s.cpu, v1.cpu), va.real,
            va.cpu, Ratio(s.real, va.real), Ratio(s.cpu, va.cpu), w.real, w.cpu, 1.2 * va.real + 20.0, w.picture,
            Ratio(w.picture, va.real));
    }
    std::printf("\nStop reaction (ms):");
    for (int kind = 0; kind < kKindCount; ++kind)
        std::printf(" %s %.1f", KindClassName(kind), time("StopReaction", kind).real);
    std::printf("\n");
    std::printf("\n%-16s %20s %20s %15s %20s %15s\n", "classic case", "AVX2 2T loop", "cli, disk", "/ loop",
                "cli, memory", "/ loop");
    for (int c = 0; c < 3; ++c) {
        const Times loop = time("ReferenceLoop", c), disk = time("CliProcess/disk", c),
                    memory = time("CliProcess/memory", c);
        std::printf("%-16s %10.2f (%7.2f) %10.2f (%7.2f) %6.2f (%5.2f) %10.2f (%7.2f) %6.2f (%5.2f)\n", kCases[c].name,
                    loop.real, loop.cpu, disk.real, disk.cpu, Ratio(disk.real, loop.real), Ratio(disk.cpu, loop.cpu),
                    memory.real, memory.cpu, Ratio(memory.real, loop.real), Ratio(memory.cpu, loop.cpu));
    }
}

}  // namespace
}  // namespace orbelin

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    orbelin::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    orbelin::PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
