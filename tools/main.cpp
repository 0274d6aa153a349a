#include <cstdio>

#include "datagen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen OUTDIR\n");
        return 2;
    }
    const int failures = GenerateDataTree(argv[1]);
    if (failures != 0) std::fprintf(stderr, "datagen: %d file(s) could not be written\n", failures);
    return failures == 0 ? 0 : 1;
}
