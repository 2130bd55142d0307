// orbelin-cli relief: the relief of a map file rendered off-screen, written as
// "Uložit jako obrázek" writes it.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/cli_options.h"
#include "ui/relief_picture.h"

namespace orbelin::cli {
namespace {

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
    if (!WriteReliefPicture(picture, options->positional[1])) {
        std::fprintf(stderr, "cannot write %s\n", options->positional[1].c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"relief", "IN.grf OUT.bmp [--width W] [--height H]", Relief});

}  // namespace
}  // namespace orbelin::cli
