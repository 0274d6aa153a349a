#pragma once
// Shared set-up of the game-flow tests: a fresh temporary working folder and a clean front-end state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globals.h"
#include "flow/front_end/front_end.h"

class TempWorkDir {
public:
    TempWorkDir() {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "tyrn_flow_XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        std::filesystem::current_path(dir_);
    }
    ~TempWorkDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path old_, dir_;
};

// True when this build runs under AddressSanitizer (runs are kept shorter there).
inline constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif
