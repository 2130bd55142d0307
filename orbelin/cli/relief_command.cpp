// orbelin-cli relief: the relief of a map file rendered off-screen, written as
// "Uložit jako obrázek" writes it.
#include <QGuiApplication>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/cli_options.h"
#include "ui/relief_picture.h"
#include "view/file_bytes.h"

namespace orbelin::cli {
namespace {

// Without any display there is no OpenGL on this platform; when a virtual X
// server is at hand, run once more inside it instead of giving up.
void RerunInsideVirtualDisplay(const Args& args)
{
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    if (std::getenv("ORBELIN_CLI_VIRTUAL_DISPLAY") != nullptr) return;  // already tried
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return;
    self[n] = '\0';
    setenv("ORBELIN_CLI_VIRTUAL_DISPLAY", "1", 1);
    std::vector<std::string> words = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", self, "relief"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execvp("xvfb-run", argv.data());  // returns only when xvfb-run is not installed
}

int Relief(const Args& args)
{
    const auto options = ParseOptions(args, {{"width", 1}, {"height", 1}}, 2);
    if (!options) return 1;
    int width = 500;
    int height = 500;
    if (options->Has("width") && !ParseInt(options->named.at("width")[0], "--width", 1, 8192, width)) return 1;
    if (options->Has("height") && !ParseInt(options->named.at("height")[0], "--height", 1, 8192, height)) return 1;
    MapView view;
    LoadPaletteForCli(view);
    if (const int code = OpenMapForCli(view, options->positional[0])) return code;
    RerunInsideVirtualDisplay(args);

    // Without a display the window system cannot start at all; the off-screen
    // platform then reports that there is no OpenGL instead of ending the process.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "orbelin-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QImage picture = RenderReliefOffscreen(view, width, height);
    if (picture.isNull()) {
        std::fprintf(stderr, "OpenGL is not available: no relief can be rendered\n");
        return 1;
    }
    if (const auto reason = WriteReliefPictureReason(picture, options->positional[1])) {
        std::fprintf(stderr, "%s\n", NotSavedText(options->positional[1], *reason).c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"relief", "IN.grf OUT.bmp [--width W] [--height H]", Relief});

}  // namespace
}  // namespace orbelin::cli
