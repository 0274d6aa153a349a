#include "persistence/scores.h"

#include <climits>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/file_io.h"

// Part of the file format, not a secret. Only lowercase letters stand where a line of the file can reach (a
// number line is at most 11 characters, a name 3): a lowercase letter XOR any character a valid line holds
// (digits, '-', capitals, "!?=:#$ ") lands in 0x20..0x5F, so no scrambled byte of such a line is LF, CR, NUL or
// the text-mode end-of-file mark 0x1A.
const std::string big_key =
    "snrqpdthszhfxkexjavsuowtpbjrrgfdhfbneigujqipdjwejpodtqtzvoogktkvvuqooqwhxxhptmzmppymzbkkaogwcclagpmxzrgwuyvq"
    "ihbxxvrgmrtztffpi582";

namespace {
constexpr int kScoreLines = SCORE_ENTRIES * 4 + 1;

int ClampMode(int mode) {
    if (mode > 2) return 2;
    if (mode < 0) return 0;
    return mode;
}

int ClampToInt(long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// A name read from a hand-edited file can hold any byte; one that would scramble to LF or CR would split or
// shorten its line and shift every later entry on the next load, so it is written as a space.
std::string ScrambledName(const std::string& name) {
    std::string out = XORrupt(name);
    for (size_t k = 0; k < out.size(); ++k) {
        if (out[k] == '\n' || out[k] == '\r') out[k] = static_cast<char>(' ' ^ big_key[k % big_key.size()]);
    }
    return out;
}

bool WriteScoreFile(const std::string& base, const std::string& progress) {
    std::vector<std::string> lines;
    lines.reserve(kScoreLines);
    for (int e = 0; e < SCORE_ENTRIES; ++e) {
        lines.push_back(XORrupt(itos(SCORE_CHART_SCORE[e])));
        lines.push_back(XORrupt(itos(SCORE_CHART_SHIPS[e])));
        lines.push_back(XORrupt(itos(SCORE_CHART_STAGE[e])));
        lines.push_back(ScrambledName(SCORE_CHART_NAME[e]));
    }
    lines.push_back(XORrupt(progress));
    return SaveFileSafely(PathIn(base, SCORES_FILE), JoinLines(lines));
}
}  // namespace

int ChartModeFromFlags() {
    if (SHINUGAYOI) return MODE_DEATH;
    if (Novicemode) return MODE_NOVICE;
    return MODE_NORMAL;
}

std::string XORrupt(const std::string& text) {
    std::string out = text;
    for (size_t k = 0; k < out.size(); ++k) out[k] = static_cast<char>(out[k] ^ big_key[k % big_key.size()]);
    return out;
}

bool Generate_scores(const std::string& base) {
    for (int e = 0; e < SCORE_ENTRIES; ++e) {
        SCORE_CHART_NAME[e] = "TBX";
        SCORE_CHART_SCORE[e] = 100000 - 1000 * e;
        float ship = Random(1, 4);
        SCORE_CHART_SHIPS[e] = static_cast<int>(ship);
        float stage = Random(1, 4);
        SCORE_CHART_STAGE[e] = static_cast<int>(stage);
    }
    return WriteScoreFile(base, "0");
}

bool Save_score_data(const std::string& base) { return WriteScoreFile(base, itos(gameProgress)); }

void Load_score_data(const std::string& base) {
    const std::string path = PathIn(base, SCORES_FILE);
    if (!FileCanBeRead(path)) return;
    std::vector<std::string> line(kScoreLines);
    int present = ReadLines(path, line);
    // An entry is taken only when all four of its lines are in the file; the rest keep what they held.
    for (int e = 0; e < SCORE_ENTRIES && present >= 4 * e + 4; ++e) {
        SCORE_CHART_SCORE[e] = ::stoi(XORrupt(line[4 * e]));
        SCORE_CHART_SHIPS[e] = ::stoi(XORrupt(line[4 * e + 1]));
        SCORE_CHART_STAGE[e] = ::stoi(XORrupt(line[4 * e + 2]));
        SCORE_CHART_NAME[e] = XORrupt(line[4 * e + 3]);
    }
    gameProgress = present >= kScoreLines ? ::stoi(XORrupt(line[kScoreLines - 1])) : 0;
    if (gameProgress < 0 || gameProgress > 10) gameProgress = 0;
}

bool Score_file_exists(const std::string& base) { return FileCanBeRead(PathIn(base, SCORES_FILE)); }

bool Is_high_score(long score, int mode) {
    int first = ClampMode(mode) * SCORE_PLACES;
    for (int p = 0; p < SCORE_PLACES; ++p)
        if (score > SCORE_CHART_SCORE[first + p]) return true;
    return false;
}

void Add_new_score(long score, int stage, int ship, const std::string& name, int mode) {
    int first = ClampMode(mode) * SCORE_PLACES;
    int oldScore[SCORE_PLACES], oldShip[SCORE_PLACES], oldStage[SCORE_PLACES];
    std::string oldName[SCORE_PLACES];
    for (int p = 0; p < SCORE_PLACES; ++p) {
        oldScore[p] = SCORE_CHART_SCORE[first + p];
        oldShip[p] = SCORE_CHART_SHIPS[first + p];
        oldStage[p] = SCORE_CHART_STAGE[first + p];
        oldName[p] = SCORE_CHART_NAME[first + p];
    }
    int place = -1;
    for (int p = 0; p < SCORE_PLACES; ++p) {
        if (oldScore[p] <= score) {
            place = p;
            break;
        }
    }
    if (place < 0) return;
    SCORE_CHART_SCORE[first + place] = ClampToInt(score);
    SCORE_CHART_SHIPS[first + place] = ship;
    SCORE_CHART_STAGE[first + place] = stage;
    SCORE_CHART_NAME[first + place] = name;
    for (int q = place + 1; q < SCORE_PLACES; ++q) {
        SCORE_CHART_SCORE[first + q] = oldScore[q - 1];
        SCORE_CHART_SHIPS[first + q] = oldShip[q - 1];
        SCORE_CHART_STAGE[first + q] = oldStage[q - 1];
        SCORE_CHART_NAME[first + q] = oldName[q - 1];
    }
}
