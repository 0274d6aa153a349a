/*
 * Makes a temporary folder named from the process id and a random number, runs the "datagen"
 * program found beside the running executable into its "data" subfolder, then loads the game's
 * assets from the sibling "game" folder and builds the fixed drawables. A namespace-scope DataTree
 * deletes the folder when static objects are destroyed. LoadGeneratedData keeps its outcome in a
 * static, so the work is tried on the first call only. ReadyToDraw gates drawing benchmarks on
 * both DISPLAY and that load.
 */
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
    // Marked failed before any work, so a failure or exception partway leaves later calls
    // returning false instead of retrying.
    state = -1;
    std::random_device rd;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    std::string folder = "tyrn-bench-";
    folder += std::to_string(getpid());
    folder += '-';
    folder += std::to_string(rd());
    gTree.root = fs::temp_directory_path() / folder;
    fs::create_directories(gTree.root / "game");
    std::string cmd = "\"";
    cmd += (exe.parent_path() / "datagen").string();
    cmd += "\" \"";
    cmd += (gTree.root / "data").string();
    cmd += "\" >/dev/null 2>&1";
    // A busy machine now and then fails a run of the generator; one more try settles it.
    auto generated = [&] { return std::system(cmd.c_str()) == 0 && fs::exists(gTree.root / "data" / ".complete"); };
    if (!generated() && !generated()) return false;
    const fs::path old = fs::current_path();
    // InitGame reads "../data/" relative to the working directory, so it must run from the game
    // folder; the old directory is restored right after.
    fs::current_path(GeneratedGameFolder());
    InitGame();
    fs::current_path(old);
    BuildFixedDrawables();
    state = 1;
    return true;
}

const fs::path& GeneratedGameFolder() {
    static fs::path game;
    // Reassigned on each call so it follows gTree.root; before the first load the root is empty
    // and this yields the relative path "game".
    game = gTree.root / "game";
    return game;
}

bool ReadyToDraw(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return false;
    }
    if (!LoadGeneratedData()) {
        state.SkipWithError("datagen did not produce a complete tree");
        return false;
    }
    return true;
}
