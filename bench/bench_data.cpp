#include "bench_data.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/assets.h"
#include "flow/drawables.h"

namespace {
namespace fs = std::filesystem;

struct DataTree {
    fs::path root;
    ~DataTree() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};
DataTree gTree;
}  // namespace

bool LoadGeneratedData() {
    static int state = 0;  // 0 not tried, 1 loaded, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    std::random_device rd;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    gTree.root = fs::temp_directory_path() / ("tyrn-bench-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(gTree.root / "game");
    const std::string cmd = "\"" + (exe.parent_path() / "datagen").string() + "\" \"" +
                            (gTree.root / "data").string() + "\" >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(gTree.root / "data" / ".complete")) return false;
    const fs::path old = fs::current_path();
    fs::current_path(GeneratedGameFolder());
    InitGame();
    fs::current_path(old);
    BuildFixedDrawables();
    state = 1;
    return true;
}

const fs::path& GeneratedGameFolder() {
    static fs::path game;
    game = gTree.root / "game";
    return game;
}
