// tramelo-cli import IN.ifs NAME OUT.trm [--shape 0..5] [--no-user-probabilities]:
// one entry of a FractInt file with a ready main object, saved as a document.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "files/document_file.h"
#include "files/extension_rule.h"
#include "files/fractint_import.h"
#include "files/input_file.h"

namespace tramelo::cli {

namespace {
constexpr const char* kUsage = "IN.ifs NAME OUT.trm [--shape 0..5] [--no-user-probabilities]";

int Usage()
{
    std::fprintf(stderr, "usage: tramelo-cli import %s\n", kUsage);
    return 1;
}

int RunImportCommand(const Args& args)
{
    std::vector<std::string> positional;
    TImportOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--shape" as the last argument fails this test and reaches Usage in the "--" branch.
        if (args[i] == "--shape" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            // Exactly one character from '0' to '5' is allowed, so "05", "-1" and an empty value
            // are refused.
            if (v.size() != 1 || v[0] < '0' || v[0] > '5') {
                std::fprintf(stderr, "--shape: expected 0 to 5, got '%s'\n", v.c_str());
                return 1;
            }
            options.Shape = v[0] - '0';
        } else if (args[i] == "--no-user-probabilities") {
            options.UserProbabilities = false;
        } else if (args[i].rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    // IN, NAME and OUT must come in that order, and they may sit between options.
    if (positional.size() != 3) return Usage();
    // positional[0] goes through WithExtension with ".ifs", and that name is what is opened and
    // shown in messages.
    const std::string in = WithExtension(positional[0], ".ifs");
    options.Name = positional[1];

    std::ifstream file;
    // An empty error text means the file is open.
    const std::string error = OpenInputFile(in, file);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    TScene scene;
    const TImportResult result = ImportFractIntEntry(file, options, scene);
    // With no matching entry the exit code is 1 and OUT is not written.
    if (result.EntriesRead == 0) {
        std::fprintf(stderr, "%s: no entry named '%s'\n", in.c_str(), options.Name.c_str());
        return 1;
    }
    // Messages and warnings are printed only after OUT was written. They still turn the exit code
    // into 2, and a failed write means they are never shown.
    const TWriteResult written = WriteDocumentFile(positional[2], scene);
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    for (const std::string& m : result.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    for (const std::string& m : result.Warnings) std::fprintf(stderr, "%s\n", m.c_str());
    return result.Messages.empty() && result.Warnings.empty() ? 0 : 2;
}

// Registers the command during static initialisation.
const RegisterCommand registered({"import", kUsage, RunImportCommand});
}  // namespace

}  // namespace tramelo::cli
