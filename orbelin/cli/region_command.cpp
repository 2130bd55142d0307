// orbelin-cli region: the region text of a map file, as the status bar shows it.
#include <cstdio>

#include "cli/cli_options.h"
#include "view/decimal_separator.h"

namespace orbelin::cli {
namespace {

int Region(const Args& args)
{
    const auto options = ParseOptions(args, {}, 1);
    if (!options) return 1;
    MapView view;
    if (const int code = OpenMapForCli(view, options->positional[0])) return code;
    std::printf("%s\n", view.current->RegionText(UserDecimalSeparator()).c_str());
    return 0;
}

const RegisterCommand registered({"region", "IN.grf", Region});

}  // namespace
}  // namespace orbelin::cli
