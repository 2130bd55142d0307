#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: tramelo-cli COMMAND ...\n");
        return 1;
    }
    std::fprintf(stderr, "tramelo-cli: unknown command\n");
    return 1;
}
