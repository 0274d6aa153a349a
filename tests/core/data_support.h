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

// Runs the built generator into `dir`; true when it reported a complete tree.
inline bool RunDatagen(const fs::path& dir) {
    const std::string cmd = std::string("\"") + TYRN_BINARY_DIR + "/datagen\" \"" + dir.string() + "\" 2>/dev/null";
    return std::system(cmd.c_str()) == 0 && fs::exists(dir / ".complete");
}

}  // namespace data_support
