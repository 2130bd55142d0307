/*
 * Requires a command word, then reports every command as unknown and exits with 1.
 */
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: orbelin-cli COMMAND ...\n");
        return 1;
    }
    std::fprintf(stderr, "orbelin-cli: unknown command\n");
    return 1;
}
