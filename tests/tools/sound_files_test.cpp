// The generator writes its sounds on many threads; threads opening their first sound files at the same moment
// once crashed it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

TEST(SoundWriting, ManyThreadsOpeningTheirFirstFilesTogether) {
    const fs::path stress = fs::path(TYRN_BINARY_DIR) / "sound_writing_stress";
    ASSERT_TRUE(fs::exists(stress));
    std::random_device rd;
    const fs::path dir =
        fs::temp_directory_path() / ("tyrn-sounds-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    // 60 fresh processes of 8 threads each; before the fix about one run in three crashed or wrote a broken file.
    std::string cmd = "\"";
    cmd += stress.string() + "\" \"" + dir.string() + "\" 8 60 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
