/*
 * Tests the score file and the score tables, which live in global arrays of entries (score, ship,
 * stage, name) plus a game-progress value; Tables and PutTables copy them to and from Entry
 * vectors. Each line of the file is scrambled on its own with XORrupt. An entry takes four lines,
 * and the progress comes last. ScoreFile snapshots the tables, progress and random generator state
 * before each test and restores them in TearDown, so tests may overwrite them freely. ScoreTable
 * adds known tables at index mode * 10 + place for the placing rules of Is_high_score and
 * Add_new_score.
 */
#include "persistence/scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/default_name.h"
#include "temp_folder.h"
#include "../support/draws.h"

namespace {

struct Entry {
    int score, ship, stage;
    std::string name;
    bool operator==(const Entry&) const = default;
};

// Prints an entry as score/ship/stage/name, for example 42/4/6/OLD, in failure messages.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.score << '/' << e.ship << '/' << e.stage << '/' << e.name;
}

// Reads entry e of the flat global arrays. Table t's place p is at index t * 10 + p, as ScoreTable
// fills them.
Entry At(int e) { return {SCORE_CHART_SCORE[e], SCORE_CHART_SHIPS[e], SCORE_CHART_STAGE[e], SCORE_CHART_NAME[e]}; }

void Put(int e, const Entry& v) {
    SCORE_CHART_SCORE[e] = v.score;
    SCORE_CHART_SHIPS[e] = v.ship;
    SCORE_CHART_STAGE[e] = v.stage;
    SCORE_CHART_NAME[e] = v.name;
}

std::vector<Entry> Tables() {
    std::vector<Entry> all;
    for (int e = 0; e < SCORE_ENTRIES; ++e) all.push_back(At(e));
    return all;
}

void PutTables(const std::vector<Entry>& all) {
    for (int e = 0; e < SCORE_ENTRIES; ++e) Put(e, all[e]);
}

// Recognisable tables: entry e scores -1000 * e - 7 (negative on purpose), names made of alphabet characters.
std::vector<Entry> Sample() {
    std::vector<Entry> all;
    // e = 2 gives score -2007, ship 3, stage 2 and alphabet characters 2, 16 and 41. Odd entries
    // take CHART_STAGE_ALL_PLUS as their stage. The indices stay within 0..43 while e is below 30.
    for (int e = 0; e < SCORE_ENTRIES; ++e)
        all.push_back({-1000 * e - 7, e % 4 + 1, e % 2 ? CHART_STAGE_ALL_PLUS : e % 7, nm_return_character(e) +
                       nm_return_character(e + 14) + nm_return_character(43 - e)});
    return all;
}

// Filler that no load produces, so any entry still holding it was not read from the file.
std::vector<Entry> Old() { return std::vector<Entry>(SCORE_ENTRIES, Entry{42, 4, 6, "OLD"}); }

class ScoreFile : public ::testing::Test {
protected:
    // These initialisers run before each test body, so TearDown restores what was there. The four
    // generator words are kept because Generate_scores draws from the generator.
    std::vector<Entry> saved = Tables();
    int savedProgress = gameProgress;
    std::uint32_t savedRandom[4] = {random_state, random_modulo, random_mterm, random_aterm};
    TempFolder dir;
    void TearDown() override {
        PutTables(saved);
        gameProgress = savedProgress;
        random_state = savedRandom[0];
        random_modulo = savedRandom[1];
        random_mterm = savedRandom[2];
        random_aterm = savedRandom[3];
    }
    std::string File() const { return dir / "scores.dat"; }
    // Lines scrambled one by one, as the program writes them.
    static std::string Scrambled(const std::vector<std::string>& lines) {
        std::string out;
        // Scrambling each line alone makes every line start again at key position 0.
        for (const std::string& l : lines) out += XORrupt(l) + "\n";
        return out;
    }
};

TEST(ScoreKey, HasTheFixedShape) {
    ASSERT_EQ(big_key.size(), 128u);
    for (int k = 0; k < 125; ++k) EXPECT_TRUE(big_key[k] >= 'a' && big_key[k] <= 'z') << k;
    for (int k = 125; k < 128; ++k) EXPECT_TRUE(big_key[k] >= '0' && big_key[k] <= '9') << k;
}

TEST(ScoreKey, ScrambledValidLinesHoldNoLineEndOrNul) {
    // Every character a line of the file can hold (numbers and names), at every key position a line of up to
    // 125 characters can reach; the numbers and names the game writes are far shorter.
    std::string valid = "0123456789-";
    for (int k = 0; k < NAME_ALPHABET_SIZE; ++k) valid += nm_return_character(k);
    for (int pos = 0; pos < 125; ++pos) {
        for (char c : valid) {
            // Scrambling starts at key position 0, so a line of pos + 1 characters puts c at key
            // position pos. For pos 3 the line is AAA followed by c.
            std::string line(pos + 1, 'A');
            line[pos] = c;
            char s = XORrupt(line)[pos];
            EXPECT_TRUE(s != '\n' && s != '\r' && s != '\0' && s != '\x1a') << "char " << c << " at " << pos;
        }
    }
}

TEST(ScoreKey, XORruptTwiceGivesTheInputBack) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    for (const std::string& s : {std::string(), std::string("TBX"), std::string("-2147483648"), all, all + all}) {
        EXPECT_EQ(XORrupt(s).size(), s.size());
        EXPECT_EQ(XORrupt(XORrupt(s)), s);
    }
    EXPECT_EQ(XORrupt(""), "");
    // Past the key's end the scrambling starts again at key position 0.
    std::string zeros(130, '\0');
    // XOR with zero bytes gives the key itself, so 130 zeros show the wrap: all 128 key
    // characters, then key positions 0 and 1.
    EXPECT_EQ(XORrupt(zeros), big_key + big_key.substr(0, 2));
}

TEST_F(ScoreFile, GeneratedFileLoadsAsTheDefaultTables) {
    random_state = random_modulo = random_mterm = random_aterm = 1;  // not yet seeded, as at start-up
    gameProgress = 5;
    ASSERT_FALSE(Score_file_exists(dir.path));
    ASSERT_TRUE(Generate_scores(dir.path));
    EXPECT_TRUE(Score_file_exists(dir.path));
    // Generating leaves the in-memory progress alone. Only the load below sets it, to 0 from the
    // file.
    EXPECT_EQ(gameProgress, 5);
    PutTables(Old());
    Load_score_data(dir.path);
    // With the generator in this unseeded state, entry e loads as 100000 - 1000 * e, such as 97000
    // for entry 3, with ship 1, stage 1 and name TBX.
    for (int e = 0; e < SCORE_ENTRIES; ++e) EXPECT_EQ(At(e), (Entry{100000 - 1000 * e, 1, 1, "TBX"})) << e;
    EXPECT_EQ(gameProgress, 0);
    std::string bytes = ReadBytes(File());
    // 121 lines end in LF: four for each of the 30 entries, plus the progress line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 121);
}

TEST_F(ScoreFile, GenerationDrawsShipThenStageForEachEntry) {
    setrandoms();
    DrawCounter draws;
    ASSERT_TRUE(Generate_scores(dir.path));
    // Sixty draws are two per entry, ship then stage, for 30 entries.
    EXPECT_EQ(draws.Count(), 60);
    for (int e = 0; e < SCORE_ENTRIES; ++e) {
        EXPECT_GE(SCORE_CHART_SHIPS[e], 1);
        EXPECT_LE(SCORE_CHART_SHIPS[e], 4);
    }
}

TEST_F(ScoreFile, SaveThenLoadGivesTheSameTables) {
    std::vector<Entry> sample = Sample();
    sample[0].score = INT_MAX;
    sample[29].score = INT_MIN;
    sample[5].name = "";
    PutTables(sample);
    for (int progress : {0, 6, 10}) {
        gameProgress = progress;
        ASSERT_TRUE(Save_score_data(dir.path));
        PutTables(Old());
        // Progress is set to -3 before loading, so the check shows the value came from the file.
        gameProgress = -3;
        Load_score_data(dir.path);
        EXPECT_EQ(Tables(), sample);
        EXPECT_EQ(gameProgress, progress);
    }
    // Every alphabet character in every position of a name.
    for (int shift = 0; shift < NAME_ALPHABET_SIZE; shift += 3) {
        // Position k of entry e's name holds alphabet character (e + shift + k) % 44. With shifts
        // 0, 3, 6 and so on, each character reaches each of the three positions in some entry.
        std::vector<Entry> names = sample;
        for (int e = 0; e < SCORE_ENTRIES; ++e)
            names[e].name = nm_return_character((e + shift) % 44) + nm_return_character((e + shift + 1) % 44) +
                            nm_return_character((e + shift + 2) % 44);
        PutTables(names);
        ASSERT_TRUE(Save_score_data(dir.path));
        PutTables(Old());
        Load_score_data(dir.path);
        EXPECT_EQ(Tables(), names) << shift;
    }
}

TEST_F(ScoreFile, NameBytesThatWouldBreakALineAreSavedAsSpaces) {
    std::vector<Entry> sample = Sample();
    // Characters that scramble to LF and CR at key positions 0 and 1.
    sample[3].name = std::string(1, static_cast<char>(big_key[0] ^ '\n')) +
                     std::string(1, static_cast<char>(big_key[1] ^ '\r')) + "Z";
    PutTables(sample);
    ASSERT_TRUE(Save_score_data(dir.path));
    PutTables(Old());
    Load_score_data(dir.path);
    // The two characters that would scramble to line ends are expected back as spaces, while Z is
    // untouched.
    sample[3].name = "  Z";
    EXPECT_EQ(Tables(), sample);
}

TEST_F(ScoreFile, FileCutAfterEachLine) {
    // Entries whose four lines are all in the file are read; the rest keep what they held; progress needs line 121.
    std::vector<Entry> sample = Sample();
    PutTables(sample);
    gameProgress = 4;
    ASSERT_TRUE(Save_score_data(dir.path));
    const std::string whole = ReadBytes(File());
    for (int k = 0; k <= 121; ++k) {
        size_t pos = 0;
        // pos ends just after the k-th LF, so k = 0 gives 0 and k = 121 gives the whole file.
        for (int n = 0; n < k; ++n) pos = whole.find('\n', pos) + 1;
        // The k lines with their LFs, and without the last LF (a last line is still read whole).
        for (bool dropLastLf : {false, true}) {
            // With no lines there is no LF to drop, and pos - 1 would wrap to the largest size_t.
            if (dropLastLf && k == 0) continue;
            WriteBytes(File(), whole.substr(0, dropLastLf ? pos - 1 : pos));
            PutTables(Old());
            gameProgress = 9;
            Load_score_data(dir.path);
            for (int e = 0; e < SCORE_ENTRIES; ++e)
                EXPECT_EQ(At(e), 4 * e + 4 <= k ? sample[e] : Old()[e]) << k << " lines, entry " << e;
            // A cut file sets progress to 0 rather than leaving 9. A missing file, by contrast,
            // leaves it untouched.
            EXPECT_EQ(gameProgress, k == 121 ? 4 : 0) << k;
        }
    }
}

TEST_F(ScoreFile, ReadsOddLines) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;  // unscrambled; entry 0 and then the progress line
        Entry entry0;
        int progress;
    };
    auto withProgress = [](std::vector<std::string> entry, const std::string& progress) {
        for (int n = 4; n < 120; ++n) entry.push_back(n % 4 == 3 ? "TBX" : "1");
        entry.push_back(progress);
        return entry;
    };
    // Words read as 0, and numbers beyond int clamp to INT_MAX or INT_MIN. Stages such as 23 and
    // 24 are kept. A progress outside 0 to 10, empty or too large, reads as 0. A 300-character
    // name, longer than the key, is kept whole.
    const Case cases[] = {
        {"words", withProgress({"abc", "x", "-", "abc"}, "many"), {0, 0, 0, "abc"}, 0},
        {"too large", withProgress({"99999999999999999999", "99999999999999999999", "-99999999999999999999", "N"},
                                   "99999999999999999999"),
         {INT_MAX, INT_MAX, INT_MIN, "N"}, 0},
        {"progress 11", withProgress({"5", "2", "23", "ABC"}, "11"), {5, 2, 23, "ABC"}, 0},
        {"progress -1", withProgress({"5", "2", "24", "ABC"}, "-1"), {5, 2, 24, "ABC"}, 0},
        {"progress 7", withProgress({"5", "2", "6", "ABC"}, "7"), {5, 2, 6, "ABC"}, 7},
        {"progress 10", withProgress({"5", "2", "6", "ABC"}, "10"), {5, 2, 6, "ABC"}, 10},
        {"progress empty", withProgress({"5", "2", "6", "ABC"}, ""), {5, 2, 6, "ABC"}, 0},
        {"long name", withProgress({"5", "2", "6", std::string(300, 'Q')}, "3"), {5, 2, 6, std::string(300, 'Q')}, 3},
    };
    for (const Case& c : cases) {
        for (bool crlf : {false, true}) {
            // WithCrlf adds the CRs after scrambling, and each case must read the same with or
            // without them.
            std::string bytes = Scrambled(c.lines);
            WriteBytes(File(), crlf ? WithCrlf(bytes) : bytes);
            PutTables(Old());
            Load_score_data(dir.path);
            EXPECT_EQ(At(0), c.entry0) << c.what << (crlf ? " CRLF" : "");
            EXPECT_EQ(gameProgress, c.progress) << c.what << (crlf ? " CRLF" : "");
        }
    }
}

TEST_F(ScoreFile, MissingFileLeavesTheTables) {
    PutTables(Sample());
    gameProgress = 3;
    Load_score_data(dir.path);
    EXPECT_EQ(Tables(), Sample());
    EXPECT_EQ(gameProgress, 3);
}

class ScoreTable : public ScoreFile {
protected:
    // Table `mode` holds 90000, 85000, ..., 50000 (place 9), the others stay as the sample.
    void SetUp() override {
        PutTables(Sample());
        // The score is 95000 - 5000 * p + mode. Place 9 therefore holds 50000 in table 0, 50001 in
        // table 1 and 50002 in table 2, and the offset tells the tables apart.
        for (int mode = 0; mode < 3; ++mode)
            for (int p = 0; p < SCORE_PLACES; ++p)
                Put(mode * 10 + p, {95000 - 5000 * p + mode, p % 4 + 1, p + 1, std::string{'P', static_cast<char>('0' + p), 'X'}});
    }
};

TEST_F(ScoreTable, HighScoreMustBeatTheLowestEntry) {
    struct Case {
        long score;
        int mode;
        bool expected;
    };
    // A score must be strictly above place 9 of its table: 50001 enters table 0 and 50002 enters
    // table 1. Mode 5 uses table 2 and mode -1 uses table 0.
    const Case cases[] = {
        {50000, 0, false}, {50001, 0, true},  {49999, 0, false}, {50001, 1, false}, {50002, 1, true},
        {50002, 2, false}, {50003, 2, true},  {50003, 5, true},  {50002, 5, false}, {50001, -1, true},
        {50000, -1, false}, {-5, 0, false},  {LONG_MAX, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_high_score(c.score, c.mode), c.expected) << c.score << " mode " << c.mode;
}

TEST_F(ScoreTable, NegativeScoresCompareSigned) {
    for (int p = 0; p < SCORE_PLACES; ++p) SCORE_CHART_SCORE[p] = -10 * p;
    EXPECT_FALSE(Is_high_score(-90, 0));
    EXPECT_TRUE(Is_high_score(-89, 0));
    // The second and third arguments become the stage and the ship, in that order. A score equal
    // to place 9 still enters at place 9, although Is_high_score said no just above.
    Add_new_score(-90, 2, 3, "NEG", 0);
    EXPECT_EQ(At(9), (Entry{-90, 3, 2, "NEG"}));
}

TEST_F(ScoreTable, NewScoreGoesAboveAnEqualOneAndPushesTheRestDown) {
    struct Case {
        const char* what;
        long score;
        int mode;  // as passed
        int table;
        int place;  // -1: table unchanged
    };
    const Case cases[] = {
        {"equal to place 3", 80000, 0, 0, 3},   {"between 2 and 3", 82000, 0, 0, 3},
        {"best", 999999, 1, 1, 0},             {"equal to the last", 50002, 2, 2, 9},
        {"lower than all", 49999, 0, 0, -1},   {"mode 5 is death", 80002, 5, 2, 3},
        {"mode -1 is normal", 50000, -1, 0, 9},
    };
    for (const Case& c : cases) {
        // The fixture's SetUp ran only once, so calling it again resets the tables for each case.
        SetUp();
        std::vector<Entry> before = Tables();
        Add_new_score(c.score, 24, 4, "NEW", c.mode);
        std::vector<Entry> expected = before;
        // The new entry takes its place, and every later place takes the entry above it, so the
        // old place 9 drops off. For example, 82000 in table 0 lands at place 3, between 85000 and
        // 80000.
        if (c.place >= 0) {
            int first = c.table * 10;
            expected[first + c.place] = {static_cast<int>(c.score), 4, 24, "NEW"};
            for (int q = c.place + 1; q < SCORE_PLACES; ++q) expected[first + q] = before[first + q - 1];
        }
        EXPECT_EQ(Tables(), expected) << c.what;
    }
}

}  // namespace
