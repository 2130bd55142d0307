// tramelo-cli export IN.trm FORMAT OUT [--method M] [--start N] [--iterations N]
//                    [--without LIST] [--name NAME]
// What the export dialog's OK writes after the probability dialog computed the
// probabilities by method M, with the dialog's start values unless changed.
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "files/document_file.h"
#include "files/export_command.h"
#include "files/fractint_names.h"
#include "model/probabilities.h"
#include "model/prompts.h"

namespace tramelo::cli {

namespace {

const char* const kUsage = "IN.trm FORMAT OUT [--method M] [--start N] [--iterations N] [--without LIST] [--name NAME]";

// Every message goes to standard error; the save dialog answers with OUT.
class ScriptedPrompts : public TPrompts {
public:
    explicit ScriptedPrompts(std::string out) : out_(std::move(out)) {}
    // Prints the question and answers yes, so any question ExportCommand asks goes ahead.
    bool Confirm(const std::string& text) override
    {
        Message(text);
        return true;
    }
    void Error(const std::string& text) override { Message(text); }
    void Information(const std::string& text) override { Message(text); }
    void Warning(const std::string& text) override { Message(text); }
    void Message(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    // Every save dialog gets OUT, however often it is asked.
    std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return out_; }

private:
    std::string out_;
};

// from_chars takes no blanks or "+". The at == end test refuses trailing text such as "12x", and
// the range check refuses "-1" when low is 0. On a range failure, value may already hold the
// parsed number, but callers then exit.
bool ParseCount(const std::string& text, int low, int high, int& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= low && value <= high;
}

// Clears the named check boxes, then lets the dialog's rules re-check what they re-check.
bool ClearCheckBoxes(const std::string& list, TExportOptions& options)
{
    const struct {
        const char* name;
        bool TExportOptions::*box;
    } boxes[] = {{"vertices", &TExportOptions::Vertices}, {"maps", &TExportOptions::Maps},
                 {"matrix", &TExportOptions::Matrix},     {"translation", &TExportOptions::Translation},
                 {"colour", &TExportOptions::Colour},     {"probability", &TExportOptions::Probability}};
    size_t start = 0;
    // Tracing "vertices,maps": the first name ends at the comma at 8 and start moves to 9. Then
    // find gives npos, min makes it 13, and the name is "maps"; start 14 ends the loop. An empty
    // list or a trailing comma yields an empty name, which is unknown.
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (const auto& b : boxes)
            if (name == b.name) {
                options.*b.box = false;
                known = true;
            }
        // An unknown name returns at once, leaving the earlier names cleared and the click
        // handlers unrun; the caller then exits.
        if (!known) return false;
        start = comma + 1;
    }
    // Runs once per --without option, after every name in it was found known.
    options.CheckBox1Click();
    options.CheckBox3Click();
    return true;
}

int Usage(const char* problem)
{
    if (problem) std::fprintf(stderr, "%s\n", problem);
    std::fprintf(stderr, "usage: tramelo-cli export %s\n", kUsage);
    return 1;
}

int RunExport(const Args& args)
{
    std::vector<std::string> positional;
    TExportOptions options;
    int method = 0;
    std::string name = "Edit1";  // the entry name box's text before the first change
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        // Every "--" option takes a value, so an unknown option given last is reported as missing
        // a value.
        if (i + 1 >= args.size()) return Usage(("missing value for " + a).c_str());
        const std::string& value = args[++i];
        bool ok = true;
        if (a == "--method")
            ok = ParseCount(value, 0, kProbabilityMethodCount - 1, method);
        else if (a == "--start")
            ok = ParseCount(value, 0, 1000000, options.StartIterations);
        else if (a == "--iterations")
            ok = ParseCount(value, 0, 1000000, options.Iterations);
        else if (a == "--without")
            ok = ClearCheckBoxes(value, options);
        else if (a == "--name")
            name = value;
        else
            return Usage(("unknown option " + a).c_str());
        if (!ok) return Usage(("bad value for " + a + ": " + value).c_str());
    }
    // Positionals are counted only after all the options, so they may be mixed with them in any
    // order.
    if (positional.size() != 3) return Usage(nullptr);
    const std::optional<TExportFormat> format = FormatByKey(positional[1]);
    if (!format) return Usage(("unknown format " + positional[1]).c_str());
    // an entry that could never be found again would pile up copies
    if (*format == TExportFormat::FractInt && !IsFindableFractIntName(name)) return Usage(kFractIntNameRule);
    options.Format = *format;

    TScene scene;
    // The format and the name are checked before the document is read, so a bad command line exits
    // 1 without opening IN.
    const TDocumentReadResult read = ReadDocumentFile(positional[0], scene);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;

    // as the probability dialog does when it opens
    scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    RecomputeProbabilities(scene);
    NormaliseProbabilities(scene);
    CountClasses(scene);

    ScriptedPrompts prompts(positional[2]);
    TExportHooks hooks;
    // The dialog hook keeps the options unchanged, so what the command line set is what gets
    // exported.
    hooks.ShowExportDialog = [](TExportOptions&) { return true; };
    // The list of existing names is ignored; the entry is always named by --name or its default.
    hooks.ChooseFractIntName = [&](const std::vector<std::string>&) { return std::optional<std::string>(name); };
    hooks.FractIntNamesShown = false;
    // Written gives 0, or 2 after reader messages. Failed gives 1. Cancelled, Refused and any
    // other value fall through to 2.
    switch (ExportCommand(scene, prompts, options, hooks)) {
    case TExportResult::Written: return read.Messages.empty() ? 0 : 2;
    case TExportResult::Failed: return 1;
    case TExportResult::Cancelled:
    case TExportResult::Refused: break;
    }
    return 2;
}

const RegisterCommand kExport({"export", kUsage, RunExport});

}  // namespace

}  // namespace tramelo::cli
