#pragma once
// "scores.dat": the three high-score tables (normal, novice, death mode; ten places each) and the progress
// value, every line scrambled by XORrupt. Entry e = mode * 10 + place, place 0 the best.
#include <string>

inline constexpr char SCORES_FILE[] = "scores.dat";

// Chart modes: the table a run is filed under and the mode of a replay header.
inline constexpr int MODE_NORMAL = 0, MODE_NOVICE = 1, MODE_DEATH = 2;
// Stage column of a run that reached an ending, and of one that also beat the hidden final boss.
inline constexpr int CHART_STAGE_ALL = 23, CHART_STAGE_ALL_PLUS = 24;
// gameProgress once an ending has been reached.
inline constexpr int PROGRESS_GAME_CLEAR = 6;

inline constexpr int SCORE_TABLES = 3, SCORE_PLACES = 10, SCORE_ENTRIES = SCORE_TABLES * SCORE_PLACES;

// The chart mode of the mode flags: 2 when SHINUGAYOI is set, 1 when Novicemode is set, else 0.
int ChartModeFromFlags();

// Scrambles (and unscrambles) one line with `big_key`, starting at key position 0.
std::string XORrupt(const std::string& text);

// The save routines return false when the file could not be written (the old file is then left as it was).
bool Generate_scores(const std::string& base = "");
bool Save_score_data(const std::string& base = "");
void Load_score_data(const std::string& base = "");
bool Score_file_exists(const std::string& base = "");

// True if the score beats the lowest entry of the mode's table (a mode outside 0..2 is clamped).
bool Is_high_score(long score, int mode);
// Inserts the run above the first entry it equals or beats; the last place drops out. Does not save.
void Add_new_score(long score, int stage, int ship, const std::string& name, int mode);
