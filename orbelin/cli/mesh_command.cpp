// orbelin-cli mesh: the relief of a map file as a closed STL solid or a
// coloured PLY mesh, as "Exportovat reliéf…" writes it.
#include <cstdio>

#include "cli/cli_options.h"
#include "view/file_bytes.h"
#include "view/mesh_writers.h"

namespace orbelin::cli {
namespace {

// The output suffix is checked before the map is opened, so a wrong name fails without reading the
// input. The options are applied after opening, so they override what the file set.
int Mesh(const Args& args)
{
    const auto options = ParseOptions(args, {{"precision", 1}, {"z-ratio", 1}, {"style", 1}}, 2);
    if (!options) return 1;
    const std::string& out = options->positional[1];
    MeshFormat format;
    if (!MeshFormatOf(out, format)) {
        std::fprintf(stderr, "%s: the name must end in .stl or .ply\n", out.c_str());
        return 1;
    }
    MapView view;
    LoadPaletteForCli(view);
    // Exit code 1 or 2 from opening is passed on unchanged.
    if (const int code = OpenMapForCli(view, options->positional[0])) return code;
    if (options->Has("precision") &&
        !ParseInt(options->named.at("precision")[0], "--precision", 1, 6, view.precisionStep))
        return 1;
    if (options->Has("z-ratio")) {
        if (!ParseDouble(options->named.at("z-ratio")[0], "--z-ratio", view.zRatio)) return 1;
        // Both ends are allowed: a ratio of exactly 1 or 10 passes.
        if (!(view.zRatio >= 1.0 && view.zRatio <= 10.0)) {
            std::fprintf(stderr, "--z-ratio: must lie in 1..10\n");
            return 1;
        }
    }
    if (options->Has("style") && !ParseInt(options->named.at("style")[0], "--style", 0, kStyleCount - 1, view.style))
        return 1;
    // The solid uses the precision and ratio as overridden. It is written in the format chosen
    // from the output name.
    if (const auto reason = WriteMeshFileReason(out, format, BuildReliefSolid(view, view.precisionStep, view.zRatio))) {
        std::fprintf(stderr, "%s\n", NotSavedText(out, *reason).c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"mesh", "IN.grf OUT.stl|OUT.ply [--precision P] [--z-ratio R] [--style S]", Mesh});

}  // namespace
}  // namespace orbelin::cli
