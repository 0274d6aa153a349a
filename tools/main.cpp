#include <cstdio>
#include <cstring>

#include "datagen.h"
#include "pictures.h"

namespace {
// What each picture cell says, one line per cell: file, cell, words (nothing after the tab for a silent cell).
void ListLabels() {
    for (const PictureSpec& pic : PictureSpecs()) {
        const std::size_t cells = pic.cells.empty() ? 1 : pic.cells.size();
        for (std::size_t k = 0; k < cells; ++k)
            std::printf("%s\t%zu\t%s\n", pic.file.c_str(), k, CellLabel(pic, k).c_str());
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--labels") == 0) {
        ListLabels();
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen OUTDIR | datagen --labels\n");
        return 2;
    }
    const int failures = GenerateDataTree(argv[1]);
    if (failures != 0) std::fprintf(stderr, "datagen: %d file(s) could not be written\n", failures);
    return failures == 0 ? 0 : 1;
}
