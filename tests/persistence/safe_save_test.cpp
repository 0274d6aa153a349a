// Every user-file save goes through a temporary file, so a save that fails leaves the old file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/globals.h"
#include "persistence/default_name.h"
#include "persistence/pad_options.h"
#include "persistence/scores.h"
#include "persistence/settings.h"
#include "temp_folder.h"

namespace {

struct Saver {
    const char* file;
    std::function<bool(const std::string&)> save;
};

const Saver kSavers[] = {
    {"settings.dat", [](const std::string& b) { return Generate_settings(b); }},
    {"settings.dat", [](const std::string& b) { return Save_settings_data(b); }},
    {"default_name.txt", [](const std::string& b) { return Generate_default_name_file(b); }},
    {"default_name.txt", [](const std::string& b) { return Save_names_data(b); }},
    {"pad.txt", [](const std::string& b) { return Generate_pad_options(b); }},
    {"scores.dat", [](const std::string& b) { return Generate_scores(b); }},
    {"scores.dat", [](const std::string& b) { return Save_score_data(b); }},
};

TEST(SafeSave, FailedSaveKeepsTheOldFile) {
    // Generating the scores rewrites the tables and draws from the generator; put both back afterwards.
    std::vector<int> scores(SCORE_CHART_SCORE, SCORE_CHART_SCORE + 30), ships(SCORE_CHART_SHIPS, SCORE_CHART_SHIPS + 30),
        stages(SCORE_CHART_STAGE, SCORE_CHART_STAGE + 30);
    std::vector<std::string> names(SCORE_CHART_NAME, SCORE_CHART_NAME + 30);
    std::uint32_t state = random_state;
    for (const Saver& s : kSavers) {
        TempFolder dir;
        const std::string path = dir / s.file;
        WriteBytes(path, "old contents\n");
        std::filesystem::create_directory(path + ".tmp");  // nothing can be written next to it
        EXPECT_FALSE(s.save(dir.path)) << s.file;
        EXPECT_EQ(ReadBytes(path), "old contents\n") << s.file;

        std::filesystem::remove(path + ".tmp");
        EXPECT_TRUE(s.save(dir.path)) << s.file;
        EXPECT_NE(ReadBytes(path), "old contents\n") << s.file;
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << s.file;

        EXPECT_FALSE(s.save(dir / "no such folder")) << s.file;
    }
    std::copy(scores.begin(), scores.end(), SCORE_CHART_SCORE);
    std::copy(ships.begin(), ships.end(), SCORE_CHART_SHIPS);
    std::copy(stages.begin(), stages.end(), SCORE_CHART_STAGE);
    std::copy(names.begin(), names.end(), SCORE_CHART_NAME);
    random_state = state;
}

}  // namespace
