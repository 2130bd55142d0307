// orbelin-cli picture: the 2D picture as the window shows it after opening a map file.
#include <cstdio>

#include "cli/cli_options.h"
#include "view/bmp_writer.h"
#include "view/file_bytes.h"
#include "view/picture_2d.h"

namespace orbelin::cli {
namespace {

// Opens the map, optionally overrides the style the file gave, draws the 2D picture and writes it
// as a BMP. Exit code 1 or 2 from opening is passed on.
int Picture(const Args& args)
{
    const auto options = ParseOptions(args, {{"style", 1}}, 2);
    if (!options) return 1;
    MapView view;
    LoadPaletteForCli(view);
    if (const int code = OpenMapForCli(view, options->positional[0])) return code;
    // The style is parsed after opening so that it replaces the file's value.
    if (options->Has("style") && !ParseInt(options->named.at("style")[0], "--style", 0, kStyleCount - 1, view.style))
        return 1;
    Picture2D picture;
    DrawPicture(view, picture);
    const std::string& out = options->positional[1];
    if (const auto reason = WriteBmpReason(out, picture.width, picture.height, picture.pixels)) {
        std::fprintf(stderr, "%s\n", NotSavedText(out, *reason).c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"picture", "IN.grf OUT.bmp [--style S]", Picture});

}  // namespace
}  // namespace orbelin::cli
