#pragma once
// Argument parsing shared by orbelin-cli's subcommands: positional arguments
// (negative numbers included) and "--name value..." options of fixed arity.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "view/map_view.h"

namespace orbelin::cli {

struct Options {
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> named;
    bool Has(const std::string& name) const { return named.count(name) != 0; }
};

// arity: the options allowed and how many values each takes.  Prints the
// problem and returns nothing on a malformed command line.
std::optional<Options> ParseOptions(const Args& args, const std::map<std::string, int>& arity,
                                    std::size_t positionalCount);

// Whole-string numbers; they print the problem when the text is no number
// or lies outside [min, max].
bool ParseInt(const std::string& text, const char* what, int min, int max, int& out);
bool ParseDouble(const std::string& text, const char* what, double& out);

// Opens a map file into the view: 0, or the exit code after printing why not
// (1 when the file cannot be read, 2 for the viewer's own refusal).
int OpenMapForCli(MapView& view, const std::string& path);

// The water palette from the current directory as the window reads it, else
// the one installed beside this program.
void LoadPaletteForCli(MapView& view);

}  // namespace orbelin::cli
