// tramelo-cli render-hq IN.trm OUT.png --size WxH --points N [--supersample S] [--gamma G]
//     [--brightness B] [--background white|black|transparent] [--seed N] [--threads T]
//     [--output-view [--zoom Z] [--pan X Y]] [--method 0..6] [--16bit]
// The high-quality density picture of the document, written as PNG.
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/command.h"
#include "files/document_file.h"
#include "files/png_file.h"
#include "model/density_renderer.h"

namespace tramelo::cli {

namespace {

// The usage text, shared by the error message below and the command registration at the end.
const char* const kUsage =
    "IN.trm OUT.png --size WxH --points N [--supersample S] [--gamma G] [--brightness B] "
    "[--background white|black|transparent] [--seed N] [--threads T] [--output-view [--zoom Z] [--pan X Y]] "
    "[--method 0..6] [--16bit]";

// Prints the problem, if there is one, and then the usage line to stderr, and returns 1, the exit
// code for a wrong command line; an empty problem prints the usage alone.
int Usage(const std::string& problem)
{
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    std::fprintf(stderr, "usage: tramelo-cli render-hq %s\n", kUsage);
    return 1;
}

// Accepts only text that from_chars consumes completely as a T: "12" passes, while "12px", "", "
// 12", "+12" and values out of T's range fail.
template <typename T>
bool ParseWhole(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// The whole text must be used and the result must be finite: "1.5" passes, while "1.5x", "", "inf"
// and "nan" fail; value is left untouched on failure.
bool ParseReal(const std::string& text, double& value)
{
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Splits at the first x or X, so "800x600" gives 800 and 600, while "800" or "x600" fail; signs
// and zero are not checked here.
bool ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height);
}

// "\r" redraws the line in place on a terminal; elsewhere nothing is shown.
void ShowProgress(std::uint64_t done, std::uint64_t total, double seconds)
{
    // A zero total counts as finished, which avoids dividing by zero.
    const double share = total ? double(done) / double(total) : 1.0;
    std::string rest;
    // The estimate is left out below 2 %, where it would swing widely, and at the end; at 25 %
    // after 10 s it shows 10 / 0.25 − 10 = 30 s left.
    if (share > 0.02 && share < 1.0) {
        char text[48];
        std::snprintf(text, sizeof text, ", zbývá asi %.0f s", seconds / share - seconds);
        rest = text;
    }
    // The trailing spaces cover what a longer previous line left on the terminal.
    std::fprintf(stderr, "\rVykresleno %3.0f %% (%llu z %llu bodů)%s   ", share * 100,
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total), rest.c_str());
    std::fflush(stderr);
}

int RunRenderHq(const Args& args)
{
    std::vector<std::string> paths;
    TDensitySettings settings;
    // Size and points start at zero and must be given; haveSize and havePoints enforce that after
    // the loop.
    settings.Width = settings.Height = 0;
    settings.Points = 0;
    settings.Supersample = 1;
    // -1 keeps whatever probability method the scene has.
    int method = -1;
    bool haveSize = false, havePoints = false, haveView = false;
    double zoom = 1, panX = 0, panY = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // v is the next argument, or null when a is the last one, so an option missing its value
        // fails as a bad value instead of reading past the end.
        const std::string* v = i + 1 < args.size() ? &args[i + 1] : nullptr;
        // takesValue makes the loop step over the option's value; flags and paths clear it.
        bool ok = true, takesValue = true;
        if (a == "--size") {
            ok = v && ParseSize(*v, settings.Width, settings.Height);
            haveSize = true;
        } else if (a == "--points") {
            ok = v && ParseWhole(*v, settings.Points);
            havePoints = true;
        } else if (a == "--supersample") {
            ok = v && ParseWhole(*v, settings.Supersample);
        } else if (a == "--gamma") {
            ok = v && ParseReal(*v, settings.Gamma);
        } else if (a == "--brightness") {
            ok = v && ParseReal(*v, settings.Brightness);
        } else if (a == "--background") {
            ok = v && (*v == "white" || *v == "black" || *v == "transparent");
            if (ok)
                settings.Background = *v == "white"   ? TDensityBackground::White
                                      : *v == "black" ? TDensityBackground::Black
                                                      : TDensityBackground::Transparent;
        } else if (a == "--seed") {
            ok = v && ParseWhole(*v, settings.Seed);
        } else if (a == "--threads") {
            ok = v && ParseWhole(*v, settings.Threads) && settings.Threads >= 1;
        } else if (a == "--method") {
            ok = v && ParseWhole(*v, method) && method >= 0 && method <= 6;
        } else if (a == "--zoom") {
            ok = v && ParseReal(*v, zoom) && zoom > 0;
            haveView = true;
        } else if (a == "--pan") {
            // --pan takes two values: the ++i here and the common one below skip both, so "--pan
            // 0.5 -1" uses three arguments.
            ok = v && i + 2 < args.size() && ParseReal(*v, panX) && ParseReal(args[i + 2], panY);
            haveView = true;
            ++i;
        } else if (a == "--output-view") {
            settings.OutputView = true;
            takesValue = false;
        } else if (a == "--16bit") {
            settings.SixteenBit = true;
            takesValue = false;
        } else if (a.rfind("--", 0) == 0 || paths.size() == 2) {
            return Usage("unexpected argument '" + a + "'");
        } else {
            paths.push_back(a);
            takesValue = false;
        }
        if (!ok) return Usage("bad value for " + a);
        if (takesValue) ++i;
    }
    if (paths.size() != 2) return Usage("");
    if (!haveSize) return Usage("--size is needed");
    if (!havePoints) return Usage("--points is needed");
    // Zoom and pan only apply to the output view.
    if (haveView && !settings.OutputView) return Usage("--zoom and --pan need --output-view");

    TScene scene;
    if (method >= 0) scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    // The document keeps no view: the output window's start view unless given.
    scene.OutputZoom = static_cast<float>(zoom);
    scene.OutputPanX = static_cast<float>(panX);
    scene.OutputPanY = static_cast<float>(panY);
    // Messages are printed whether or not the read succeeded; exit code 1 means the file could not
    // be opened, 2 means its content was refused.
    const TDocumentReadResult read = ReadDocumentFile(paths[0], scene);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;

    // A non-empty text describes why this scene cannot be rendered with these settings; that exits
    // with 2.
    const std::string problem = CheckDensitySettings(scene, settings);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }

    TDensityProgress progress;
    TDensityResult result;
    // The input's stem, e.g. "flower" for "dir/flower.trm", is passed to the PNG writer.
    const std::string name = std::filesystem::path(paths[0]).stem().string();
    const auto start = std::chrono::steady_clock::now();
    // Ctrl+C, a hang-up or a termination asks the render to stop: the walk
    // between two chunks, the file between two bands, and any old file stays
    // as it was with no temporary file left behind. The signals are held on
    // every thread of the render (the threads it starts inherit that) and
    // taken by the reporting thread alone, which also shows the progress on a
    // terminal; the render wakes it with SIGUSR2 when it is over.
    sigset_t stopping;
    sigemptyset(&stopping);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stopping, signal);
    sigset_t taken = stopping;
    sigaddset(&taken, SIGUSR2);
    sigset_t before;
    // Blocking before the reporter and the render start lets every thread they create inherit the
    // mask; before holds the old mask for restoring.
    pthread_sigmask(SIG_BLOCK, &taken, &before);
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    std::atomic<bool> finished{false};
    int caught = 0;
    std::thread reporter([&] {
        // 250 ms is both the progress refresh interval and the longest a stop signal waits to be
        // noticed.
        const timespec pause{0, 250000000};
        while (!finished.load()) {
            // A timeout returns -1, which is when progress is redrawn; SIGUSR2 only wakes the loop
            // so it can see finished.
            const int signal = sigtimedwait(&taken, nullptr, &pause);
            if (signal > 0 && sigismember(&stopping, signal)) {
                // The main thread reads caught only after join, so it needs no atomic.
                caught = signal;
                progress.Cancel = true;
            } else if (signal < 0 && terminal && !finished.load()) {
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                ShowProgress(progress.Done.load(), settings.Points, seconds);
            }
        }
    });
    const TWriteResult written = RenderDensityPngFile(scene, settings, paths[1], name, result, &progress);
    // finished is set before the wake-up, so the reporter leaves its loop instead of waiting
    // another pause.
    finished = true;
    pthread_kill(reporter.native_handle(), SIGUSR2);
    reporter.join();
    // The elapsed time covers both rendering and writing the file.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (caught != 0) {
        if (terminal) std::fprintf(stderr, "\n");
        std::fprintf(stderr, "Vykreslování bylo přerušeno.\n");
        // Ended as the signal ends a program, so that the shell sees why.
        std::signal(caught, SIG_DFL);
        std::raise(caught);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return 1;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (terminal) {
        // On a terminal the line is redrawn at 100 %, since the last periodic update may show
        // less.
        ShowProgress(settings.Points, settings.Points, seconds);
        std::fprintf(stderr, "\n");
    }
    // A render error exits with 2 before the write result is considered.
    if (!result.Error.empty()) {
        std::fprintf(stderr, "%s\n", result.Error.c_str());
        return 2;
    }

    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    // The summary goes to stdout: size, points asked, points plotted, restarts, worker threads and
    // seconds.
    std::printf("%dx%d, bodů %llu, v obrázku %llu, restartů %llu, vláken %d, %.1f s\n", settings.Width, settings.Height,
                static_cast<unsigned long long>(settings.Points), static_cast<unsigned long long>(result.Plotted),
                static_cast<unsigned long long>(result.Restarts), result.Workers, seconds);
    // A document that was read with messages still renders, but exits with 2 to flag them.
    return read.Messages.empty() ? 0 : 2;
}

// Registers the command with its usage text during static initialisation.
const RegisterCommand kRenderHq({"render-hq", kUsage, RunRenderHq});

}  // namespace

}  // namespace tramelo::cli
