#pragma once
// The rules every tramelo-cli command applies to its arguments, shown with the usage.
namespace tramelo::cli {

inline constexpr const char* kArgumentRules =
    "Arguments:\n"
    "  A number is the whole argument: no blanks, no '+', nothing after it.\n"
    "  Real numbers are decimal and finite; whole numbers lie within the range the usage names.\n"
    "  render --zoom Z  at least 0.01, the output window's smallest zoom\n"
    "  export --name NAME (fractint)  letters A-Z, a-z and digits, not starting with a digit\n"
    "  IN must be a regular file that can be read.\n"
    "Exit codes: 0 done, 1 usage or input/output error, 2 the program's own message.\n";

}  // namespace tramelo::cli
