#pragma once
// Each subcommand of tramelo-cli lives in its own file and registers itself.
#include <string>
#include <vector>

namespace tramelo::cli {

using Args = std::vector<std::string>;  // the arguments after the command name

// Exit codes: 0 success, 1 usage or I/O error, 2 the program's own message.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Args& args);
};

struct RegisterCommand {
    explicit RegisterCommand(Command command);
};

const std::vector<Command>& Commands();

}  // namespace tramelo::cli
