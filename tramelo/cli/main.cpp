/*
 * Keeps the list of subcommands, filled by RegisterCommand objects in each command's file, and
 * runs the one named by argv[1] with the remaining arguments.
 */
#include <cstdio>
#include <cstring>
#include <exception>

#include "cli/argument_rules.h"
#include "cli/command.h"

namespace tramelo::cli {

namespace {
std::vector<Command>& Registry()
{
    // A function-local static exists before its first use, so registrations made during other
    // files' static initialisation find it ready.
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

RegisterCommand::RegisterCommand(Command command) { Registry().push_back(command); }
const std::vector<Command>& Commands() { return Registry(); }

}  // namespace tramelo::cli

int main(int argc, char** argv)
{
    using namespace tramelo::cli;
    auto list = [](std::FILE* out) {
        std::fprintf(out, "usage: tramelo-cli COMMAND ...\n");
        for (const Command& c : Commands()) std::fprintf(out, "  %s %s\n", c.name, c.usage);
        std::fprintf(out, "%s", kArgumentRules);
    };
    auto usage = [&list] {
        list(stderr);
        return 1;
    };
    if (argc < 2) return usage();
    // asked for, the list is the answer: standard output and success
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        list(stdout);
        return 0;
    }
    // If two commands share a name, the first one registered runs.
    for (const Command& c : Commands()) {
        if (std::strcmp(c.name, argv[1]) != 0) continue;
        try {
            // A std::exception thrown by a command prints its text and exits with 2.
            return c.run(Args(argv + 2, argv + argc));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    return usage();
}
