// orbelin-cli render: the fractal of a map file computed afresh as a PNG
// picture of any size, as "Uložit 2D obrázek…" writes it.
#include <cstdio>
#include <string>

#include "cli/cli_options.h"
#include "view/file_bytes.h"
#include "view/large_picture.h"
#include "view/png_writer.h"

namespace orbelin::cli {
namespace {

// Splits at the first x or X. "800x600" gives width 800 and height 600, while "800" alone is
// refused. "800x600x2" fails in the height parse, since "600x2" is no whole number.
bool ParseSize(const std::string& text, PictureSize& size)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, got '%s'\n", text.c_str());
        return false;
    }
    return ParseInt(text.substr(0, x), "--size width", kLargePictureMin, kLargePictureMax, size.width) &&
           ParseInt(text.substr(x + 1), "--size height", kLargePictureMin, kLargePictureMax, size.height);
}

int Render(const Args& args)
{
    const auto options = ParseOptions(args, {{"size", 1}, {"style", 1}}, 2);
    if (!options) return 1;
    // Without --size the picture is 401 by 401.
    PictureSize size{401, 401};
    if (options->Has("size") && !ParseSize(options->named.at("size")[0], size)) return 1;
    MapView view;
    LoadPaletteForCli(view);
    if (const int code = OpenMapForCli(view, options->positional[0])) return code;
    if (options->Has("style") && !ParseInt(options->named.at("style")[0], "--style", 0, kStyleCount - 1, view.style))
        return 1;
    const std::string& out = options->positional[1];
    PngWriter writer;
    // The picture is computed afresh at the asked size with the map's iteration and bailout
    // settings. Each row is handed to the writer as it is done.
    LargePicture picture(view, size, view.iterationSetting, view.bailoutSetting);
    // Short-circuit order: a failed Open skips computing, and a false result from Run skips
    // Finish.
    if (!writer.Open(out, size.width, size.height) ||
        !picture.Run([&](const std::uint32_t* row) { return writer.WriteRow(row); }) || !writer.Finish()) {
        // the writer's reason, unless the rows stopped coming
        const std::string reason = writer.Reason().empty() ? "obrázek nebyl dokončen" : writer.Reason();
        std::fprintf(stderr, "%s\n", NotSavedText(out, reason).c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"render", "IN.grf OUT.png [--size WxH] [--style S]", Render});

}  // namespace
}  // namespace orbelin::cli
