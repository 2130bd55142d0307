// orbelin-cli relief: handed on to orbelin-cli-relief beside this program.
// The relief is the only command that needs Qt and OpenGL; keeping them in a
// program of their own spares every other command the milliseconds their
// libraries take to load, which would otherwise rival a whole computation.
#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/command.h"

namespace orbelin::cli {
namespace {

int Relief(const Args& args)
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::fprintf(stderr, "cannot find orbelin-cli-relief\n");
        return 1;
    }
    std::string path(self, static_cast<std::size_t>(n));
    path = path.substr(0, path.rfind('/') + 1) + "orbelin-cli-relief";
    std::vector<std::string> words = {path, "relief"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    std::fprintf(stderr, "cannot run %s\n", path.c_str());
    return 1;
}

const RegisterCommand registered({"relief", "IN.grf OUT.bmp [--width W] [--height H]", Relief});

}  // namespace
}  // namespace orbelin::cli
