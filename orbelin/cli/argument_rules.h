#pragma once
// The rules every orbelin-cli command applies to its arguments, shown with the usage.
namespace orbelin::cli {

inline constexpr const char* kArgumentRules =
    "Arguments:\n"
    "  A number is the whole argument: no blanks, no '+', nothing after it.\n"
    "  Real numbers (RE, IM, XMIN .. YMAX, R) are decimal and finite.\n"
    "  --iterations N   1 to 100000 (value: 0 to 100000)\n"
    "  --bailout N      1 to 2147483647 for compute\n"
    "  --region         the step |XMAX - XMIN| / 400 and |YMAX - YMIN| / 400 must be finite\n"
    "  --style S 0 to 5, --precision P 1 to 6, --z-ratio R 1 to 10\n"
    "  IN.grf must be a regular file that can be read.\n"
    "Exit codes: 0 done, 1 usage or input/output error, 2 the program's own message.\n";

}  // namespace orbelin::cli
