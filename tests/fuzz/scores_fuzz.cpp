// Any "scores.dat" loads without harm; once loaded, the tables save as 121 lines and load back unchanged.
#include <algorithm>

#include "core/globals.h"
#include "fuzz_file.h"
#include "persistence/scores.h"

namespace {
struct Tables {
    int score[SCORE_ENTRIES], ship[SCORE_ENTRIES], stage[SCORE_ENTRIES];
    std::string name[SCORE_ENTRIES];
    int progress;
    bool operator==(const Tables&) const = default;
};
Tables Current() {
    Tables t;
    std::copy(SCORE_CHART_SCORE, SCORE_CHART_SCORE + SCORE_ENTRIES, t.score);
    std::copy(SCORE_CHART_SHIPS, SCORE_CHART_SHIPS + SCORE_ENTRIES, t.ship);
    std::copy(SCORE_CHART_STAGE, SCORE_CHART_STAGE + SCORE_ENTRIES, t.stage);
    std::copy(SCORE_CHART_NAME, SCORE_CHART_NAME + SCORE_ENTRIES, t.name);
    t.progress = gameProgress;
    return t;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = FuzzFolder();
    const std::string path = dir + "/" + SCORES_FILE;
    WriteFuzzFile(path, data, size);
    // Entries a short file does not hold keep their values: start every input from the same tables.
    for (int e = 0; e < SCORE_ENTRIES; ++e) {
        SCORE_CHART_SCORE[e] = e;
        SCORE_CHART_SHIPS[e] = SCORE_CHART_STAGE[e] = 1;
        SCORE_CHART_NAME[e] = "TBX";
    }
    Load_score_data(dir);
    FUZZ_CHECK(gameProgress >= 0 && gameProgress <= 10);
    // A name byte that cannot be written as it is becomes a space on the first save; from then on it is stable.
    FUZZ_CHECK(Save_score_data(dir));
    Load_score_data(dir);
    Tables once = Current();
    FUZZ_CHECK(Save_score_data(dir));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FUZZ_CHECK(std::count(bytes.begin(), bytes.end(), '\n') == 121);
    Load_score_data(dir);
    FUZZ_CHECK(Current() == once);
    (void)Is_high_score(static_cast<long>(size) - 100, static_cast<int>(size % 7) - 2);
    Add_new_score(static_cast<long>(size) - 100, 1, 1, "FUZ", static_cast<int>(size % 7) - 2);
    return 0;
}
