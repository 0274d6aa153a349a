#pragma once
// Temporary folders laid out as the game expects them: DIR/game is the working folder, DIR/data its "../data".
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace data_support {

namespace fs = std::filesystem;

class TempTree {
public:
    TempTree() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("tyrn-data-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(root_ / "game");
    }
    ~TempTree() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const fs::path& Root() const { return root_; }
    fs::path Data() const { return root_ / "data"; }
    fs::path Game() const { return root_ / "game"; }

private:
    fs::path root_;
};

// Runs inside a folder for the lifetime of the object, then returns.
class ScopedCwd {
public:
    explicit ScopedCwd(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~ScopedCwd() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
    fs::path old_;
};

// Runs the built generator once per build folder (kept in TYRN_BINARY_DIR/testdata) and copies that tree
// into `dir`; true when the generator reported a complete tree. Test processes run in parallel: each generates
// into a folder of its own and the first to finish publishes it by renaming.
inline bool RunDatagen(const fs::path& dir) {
    const fs::path cache = fs::path(TYRN_BINARY_DIR) / "testdata";
    std::error_code ec;
    if (!fs::exists(cache / ".complete")) {
        std::random_device rd;
        const fs::path mine = fs::path(TYRN_BINARY_DIR) / ("testdata-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        const std::string cmd = std::string("\"") + TYRN_BINARY_DIR + "/datagen\" \"" + mine.string() + "\" >/dev/null 2>&1";
        const bool ok = std::system(cmd.c_str()) == 0 && fs::exists(mine / ".complete");
        if (ok) fs::rename(mine, cache, ec);
        fs::remove_all(mine, ec);
        if (!fs::exists(cache / ".complete")) return false;
    }
    fs::create_directories(dir.parent_path(), ec);
    fs::copy(cache, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec && fs::exists(dir / ".complete");
}

}  // namespace data_support
