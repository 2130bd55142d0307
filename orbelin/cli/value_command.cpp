// orbelin-cli value: the escape value and stored byte of one point.
#include <cstdio>

#include "cli/cli_options.h"
#include "view/map_file_record.h"

namespace orbelin::cli {
namespace {

// Prints the escape value of one point and the byte the map would store for it. The value is
// printed with 17 significant digits, enough to read the same double back.
int Value(const Args& args)
{
    const auto options = ParseOptions(args, {{"julia", 2}, {"iterations", 1}, {"bailout", 1}}, 3);
    if (!options) return 1;
    const int kind = KindFromText(options->positional[0]);
    if (kind < 0) {
        std::fprintf(stderr, "unknown kind '%s'\n", options->positional[0].c_str());
        return 1;
    }
    double re, im;
    if (!ParseDouble(options->positional[1], "RE", re) || !ParseDouble(options->positional[2], "IM", im)) return 1;
    // Defaults when the options are absent.
    int iterations = 128, bailout = 256;
    if (options->Has("iterations") &&
        !ParseInt(options->named.at("iterations")[0], "--iterations", 0, kMaxIterationLimit, iterations))
        return 1;
    // Unlike compute, iterations may be 0 here, and bailout may be zero or negative.
    if (options->Has("bailout") &&
        !ParseInt(options->named.at("bailout")[0], "--bailout", -2147483647, 2147483647, bailout))
        return 1;
    auto f = CreateFractal(kind);
    f->SetMaxIter(iterations);
    f->SetBailout(bailout);
    if (options->Has("julia")) {
        const auto& julia = options->named.at("julia");
        if (!ParseDouble(julia[0], "--julia RE", f->juliaRe) || !ParseDouble(julia[1], "--julia IM", f->juliaIm))
            return 1;
        // Mode 1 is the Julia form. It is set directly, so no region change is involved.
        f->mode = 1;
    }
    complex point(re, im);
    const double v = f->PointValue(point);
    // The byte is judged against the fractal's own bailout field, as set through SetBailout.
    std::printf("%.17g %d\n", v, StoredByteOf(v, f->bailout));
    return 0;
}

const RegisterCommand registered({"value", "KIND RE IM [--julia RE IM] [--iterations N] [--bailout N]", Value});

}  // namespace
}  // namespace orbelin::cli
