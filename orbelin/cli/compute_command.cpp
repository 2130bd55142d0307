// orbelin-cli compute: a new fractal computed whole and saved as "Uložit" saves it.
#include <cmath>
#include <cstdio>

#include "cli/cli_options.h"
#include "view/map_file.h"
#include "view/map_file_record.h"

namespace orbelin::cli {
namespace {

// Builds a fresh fractal of the named kind and applies the options in a fixed order. It then
// computes the whole map and saves it to the second argument. The result is 1 for any bad argument
// or failed save, else 0.
int Compute(const Args& args)
{
    const auto options = ParseOptions(args,
                                      {{"julia", 2},
                                       {"region", 4},
                                       {"iterations", 1},
                                       {"bailout", 1},
                                       {"style", 1},
                                       {"precision", 1},
                                       {"z-ratio", 1}},
                                      2);
    if (!options) return 1;
    const int kind = KindFromText(options->positional[0]);
    if (kind < 0) {
        std::fprintf(stderr, "unknown kind '%s'\n", options->positional[0].c_str());
        return 1;
    }
    MapView view;
    NewFractal(view, kind, nullptr);
    fractal& f = *view.current;
    // at() is reached only after Has() confirmed the option, and ParseOptions has already ensured
    // the option's value count.
    auto value = [&](const char* name, std::size_t k) { return options->named.at(name)[k]; };
    if (options->Has("julia")) {
        double re, im;
        if (!ParseDouble(value("julia", 0), "--julia RE", re) || !ParseDouble(value("julia", 1), "--julia IM", im))
            return 1;
        // From mode 0, ToggleJulia switches to mode 1 and the Julia default region. The parameter
        // it takes from map point (0, 0) is replaced just below.
        f.ToggleJulia(0, 0);
        f.juliaRe = re;
        f.juliaIm = im;
    }
    // The region is applied after --julia, so a given region overrides the Julia default region.
    if (options->Has("region")) {
        double r[4];
        for (std::size_t k = 0; k < 4; ++k)
            if (!ParseDouble(value("region", k), "--region", r[k])) return 1;
        f.SetRegion(r[0], r[1], r[2], r[3]);
        // Bounds so far apart that the step between map points is no finite
        // number give a map no one can open: refused before any computing.
        if (!std::isfinite(f.dx) || !std::isfinite(f.dy)) {
            std::fprintf(stderr,
                         "--region: the step between map points, |XMAX - XMIN| / 400 and |YMAX - YMIN| / 400, "
                         "must be a finite number\n");
            return 1;
        }
    }
    // Style and precision go to locals and reach the view only after every option passed.
    // Iterations and bailout are parsed straight into the view, which ParseInt leaves untouched on
    // failure.
    int style = view.style, precision = view.precisionStep;
    if (options->Has("iterations") &&
        !ParseInt(value("iterations", 0), "--iterations", 1, kMaxIterationLimit, view.iterationSetting))
        return 1;
    if (options->Has("bailout") && !ParseInt(value("bailout", 0), "--bailout", 1, 2147483647, view.bailoutSetting))
        return 1;
    if (options->Has("style") && !ParseInt(value("style", 0), "--style", 0, kStyleCount - 1, style)) return 1;
    if (options->Has("precision") && !ParseInt(value("precision", 0), "--precision", 1, 6, precision)) return 1;
    if (options->Has("z-ratio")) {
        // the ratio is a real number in the map file; the menu only offers whole ones
        double zRatio;
        if (!ParseDouble(value("z-ratio", 0), "--z-ratio", zRatio)) return 1;
        // Both ends are allowed: 1 and 10 pass, 0.5 and 10.5 do not.
        if (zRatio < 1.0 || zRatio > 10.0) {
            std::fprintf(stderr, "--z-ratio must lie from 1 to 10, not '%s'\n", value("z-ratio", 0).c_str());
            return 1;
        }
        view.zRatio = zRatio;
    }
    view.style = style;
    view.precisionStep = precision;

    // The map is filled before saving, so the file holds computed bytes.
    RunFullComputation(view);
    if (const FileError error = SaveMapFile(view, options->positional[1])) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registered({"compute",
                                  "KIND OUT.grf [--julia RE IM] [--region XMIN YMIN XMAX YMAX] [--iterations N] "
                                  "[--bailout N] [--style S] [--precision P] [--z-ratio R]",
                                  Compute});

}  // namespace
}  // namespace orbelin::cli
