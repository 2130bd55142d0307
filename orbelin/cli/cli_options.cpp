/*
 * Splits a subcommand's arguments into positional words and fixed-arity named options, checks
 * whole-string numbers, and opens a map file or water palette for a command. Each function prints
 * its own problem to stderr. A command calls ParseOptions first, then ParseInt or ParseDouble on
 * the words it got, then OpenMapForCli, whose nonzero result it returns as its exit code.
 */
#include "cli/cli_options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "view/file_bytes.h"
#include "view/map_file.h"
#include "view/view_texts.h"
#include "view/water_palette.h"

namespace orbelin::cli {

std::optional<Options> ParseOptions(const Args& args, const std::map<std::string, int>& arity,
                                    std::size_t positionalCount)
{
    Options options;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Only a word beginning with "--" is an option, so a negative number such as "-1.5" stays
        // a positional argument.
        if (a.rfind("--", 0) != 0) {
            options.positional.push_back(a);
            continue;
        }
        const auto known = arity.find(a.substr(2));
        if (known == arity.end()) {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return std::nullopt;
        }
        const std::size_t count = static_cast<std::size_t>(known->second);
        // The option needs count more words after it. With three args and "--julia" (arity 2) at k
        // = 1, k + 2 = 3 is not below 3, so it is refused. The words taken are values whatever
        // they look like, even "--x".
        if (k + count >= args.size()) {
            std::fprintf(stderr, "option %s needs %zu value(s)\n", a.c_str(), count);
            return std::nullopt;
        }
        // A repeated option keeps only the values of its last occurrence.
        options.named[known->first] =
            Args(args.begin() + static_cast<long>(k) + 1, args.begin() + static_cast<long>(k + count) + 1);
        k += count;
    }
    // The count must match exactly; too few and too many are both refused.
    if (options.positional.size() != positionalCount) {
        std::fprintf(stderr, "expected %zu argument(s), got %zu\n", positionalCount, options.positional.size());
        return std::nullopt;
    }
    return options;
}

bool ParseInt(const std::string& text, const char* what, int min, int max, int& out)
{
    // The whole text is the number: no blanks, no "+", no trailing characters.
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, v);
    // On any failure out is left as it was, so callers may pass their default or a view field
    // straight in.
    if (text.empty() || error != std::errc() || at != end || v < min || v > max) {
        std::fprintf(stderr, "%s must be a whole number from %d to %d, not '%s'\n", what, min, max, text.c_str());
        return false;
    }
    out = v;
    return true;
}

bool ParseDouble(const std::string& text, const char* what, double& out)
{
    double v = 0.0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, v);
    // from_chars reads "." as the decimal point whatever the locale. The isfinite test refuses
    // "inf" and "nan", which from_chars accepts.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(v)) {
        std::fprintf(stderr, "%s must be a finite number, not '%s'\n", what, text.c_str());
        return false;
    }
    out = v;
    return true;
}

int OpenMapForCli(MapView& view, const std::string& path)
{
    // A pipe or a device could block or never end: only a regular file that
    // can be read is opened; anything else is an input error.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        std::fprintf(stderr, "cannot read %s: not a regular file\n", path.c_str());
        return 1;
    }
    // The read test comes before OpenMapFile so that an unreadable file ends with code 1, not the
    // viewer's 2.
    if (!ReadFileBytes(path, 1)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    // A set FileError holds the message that is printed.
    if (const FileError error = OpenMapFile(view, path, nullptr)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 2;
    }
    return 0;
}

void LoadPaletteForCli(MapView& view)
{
    WaterPaletteLoad load = LoadWaterPalette(kPaletteFile);
    // The directory of the executable, found through /proc/self/exe, is tried only when the
    // working directory gave no palette.
    if (!load.loaded) {
        std::error_code ignored;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ignored);
        if (!self.empty()) load = LoadWaterPalette((self.parent_path() / kPaletteFile).string());
    }
    // The result of the last attempt is stored, whether or not it loaded.
    view.waterPalette = load.palette;
}

}  // namespace orbelin::cli
