// The name entry after a run that enters a score table, and the replay-save dialog that follows it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "flow/game/game_frame.h"
#include "flow/front_end/menu_frame.h"
#include "persistence/default_name.h"
#include "persistence/replay_file.h"
#include "persistence/scores.h"
#include "screen_driver.h"

namespace {
// Before each test the fixture clears the name entry's cursor, letter order and chosen letters,
// along with the default-name and replay flags; TearDown restores the run globals that EndRun
// sets, so later tests start from an ordinary state.
class NameEntry : public ScreenDriver {
protected:
    void SetUp() override {
        ScreenDriver::SetUp();
        nm_text_cursor = 0;
        nm_order = 0;
        for (int k = 0; k < 3; ++k) nm_chosen[k] = 0;
        INPUTTING_HIGHSCORE = false;
        opt_savereplays = false;
        using_default_name = false;
        stored_default_names = false;
        ResetDialog();
    }
    // Clears the replay-save dialog's state; both SetUp and TearDown call it.
    static void ResetDialog() {
        saved_replay = 0;
        choosing_rpl_slot = want_to_overwrite_rpl = false;
    }
    void TearDown() override {
        INPUTTING_HIGHSCORE = false;
        opt_savereplays = false;
        LIVES = 2;
        GAMEOVER_TIMER = 0;
        gameClear = tlbClear = false;
        SCORE = 0;
        ranking_mode = 0;
        ResetDialog();
        ScreenDriver::TearDown();
    }

    // The end of a normal run, as the game frame hands it to the front end.
    void EndRun(int mode, int score, int stage, bool clear, bool tlb) {
        // A freshly generated score file is loaded first, so each run is compared with the same
        // starting tables.
        ASSERT_TRUE(Generate_scores());
        Load_score_data();
        gamemode = mode;
        MirrorModeFlags();
        SCORE = score;
        CURRENT_STAGE = stage;
        gameClear = clear;
        tlbClear = tlb;
        Player.shipType = 3;
        Player.dying = Player.entering = false;
        // LIVES at -1, with the game-over timer at 240 and the ship neither dying nor entering, is
        // the game-over state HandlePlayerDeath acts on; the tests below check that it hands over
        // to the name entry, the main menu or the practice screen.
        LIVES = -1;
        GAMEOVER_TIMER = 240;
        onmenu = false;
        HandlePlayerDeath(host.target);
    }
};

using SaveReplayDialog = NameEntry;
}  // namespace

// The cases fit a grid of 45 cells, 0 to 44, with the space at 43 and END at 44. Left and Right
// step by one and wrap; Up and Down step by 12 and wrap, so 3-12+45 = 36 and 40+12-45 = 7. Moving
// the cursor also writes the slot being chosen, and the END cases leave that slot unchecked.
TEST_F(NameEntry, CursorWrapsAndLettersFollowIt) {
    struct Case {
        const char* name;
        int cursor, order;
        std::array<int, 3> chosen;
        std::vector<Key> keys;
        int wantCursor, wantOrder;
        std::array<int, 3> wantChosen;  // -1: not checked
    };
    // Z stores the letter in the current slot and moves on to the next slot, leaving the cursor
    // where it is; X steps back one slot and puts the cursor on that slot's letter, and does
    // nothing in the first slot or once all three are chosen and Z is pressed.
    const Case cases[] = {
        {"right from the space lands on END", 43, 0, {0, 0, 0}, {Key::Right}, 44, 0, {-1, 0, 0}},
        {"right from END wraps to A", 44, 1, {3, 0, 0}, {Key::Right}, 0, 1, {3, 0, 0}},
        {"left from A lands on END", 0, 0, {0, 0, 0}, {Key::Left}, 44, 0, {-1, 0, 0}},
        {"up from D lands on !", 3, 0, {0, 0, 0}, {Key::Up}, 36, 0, {36, 0, 0}},
        {"down from : wraps to H", 40, 0, {0, 0, 0}, {Key::Down}, 7, 0, {7, 0, 0}},
        {"A, B, C and the cursor jumps to END", 0, 0, {0, 0, 0},
         {Key::Z, Key::Right, Key::Z, Key::Right, Key::Z}, 44, 3, {0, 1, 2}},
        {"cancel after the second letter chooses it again", 0, 0, {0, 0, 0},
         {Key::Right, Key::Z, Key::Right, Key::Z, Key::Right, Key::X}, 2, 1, {1, 2, 0}},
        {"cancel at the first letter does nothing", 5, 0, {5, 0, 0}, {Key::X}, 5, 0, {5, 0, 0}},
        {"cancel with all three chosen returns to the third", 44, 3, {4, 5, 6}, {Key::X}, 6, 2, {4, 5, 6}},
        {"a letter confirmed with all three chosen", 44, 3, {4, 5, 6}, {Key::Left, Key::Z}, 43, 3, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menulayer = MENU_NAME_ENTRY;
        nm_text_cursor = c.cursor;
        nm_order = c.order;
        for (int k = 0; k < 3; ++k) nm_chosen[k] = c.chosen[k];
        for (Key k : c.keys) Press(k);
        EXPECT_EQ(menulayer, MENU_NAME_ENTRY);
        EXPECT_EQ(nm_text_cursor, c.wantCursor);
        EXPECT_EQ(nm_order, c.wantOrder);
        for (int k = 0; k < 3; ++k) {
            if (c.wantChosen[k] >= 0) {
                EXPECT_EQ(nm_chosen[k], c.wantChosen[k]) << "letter " << k;
            }
        }
    }
}

// The mode key held through the whole entry changes the front end's mode, yet the score goes to
// the table of the mode the run was played in; table t's entries start at index t*10.
TEST_F(NameEntry, ScoreIsFiledUnderTheModeTheRunWasPlayedIn) {
    struct Case {
        const char* name;
        int mode;
        int stage;
        bool clear, tlb;
        Key modeKey;  // held all through the entry
        bool saveReplays;
        int wantTable, wantStage, wantLayer;
    };
    // A death run with both clears is filed as CHART_STAGE_ALL_PLUS, a normal run with only
    // gameClear as CHART_STAGE_ALL, and a run without a clear keeps its stage number, 3; with
    // replay saving on, the entry leads to the save dialog instead of the main menu.
    const Case cases[] = {
        {"death run past the hidden boss, key 1", 3, 6, true, true, Key::Num1, false, MODE_DEATH,
         CHART_STAGE_ALL_PLUS, MENU_MAIN},
        {"novice run, key 3", 2, 3, false, false, Key::Num3, true, MODE_NOVICE, 3, MENU_SAVE_REPLAY},
        {"normal run to the ending, key 2", 1, 6, true, false, Key::Num2, false, MODE_NORMAL, CHART_STAGE_ALL,
         MENU_MAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndRun(c.mode, 150000, c.stage, c.clear, c.tlb);
        ASSERT_EQ(menulayer, MENU_NAME_ENTRY);
        EXPECT_TRUE(onmenu);
        EXPECT_EQ(nm_hs_stage, c.wantStage);
        // The first entry of each table, kept to show afterwards that only the run's table gained
        // a line.
        const int before[3] = {SCORE_CHART_SCORE[0], SCORE_CHART_SCORE[10], SCORE_CHART_SCORE[20]};
        opt_savereplays = c.saveReplays;

        Frame({c.modeKey});
        for (int k = 0; k < 4; ++k) Press({c.modeKey, Key::Z});  // A, A, A, END
        EXPECT_NE(gamemode, c.mode);  // the mode key did change the front end's mode
        EXPECT_EQ(menulayer, c.wantLayer);
        EXPECT_EQ(ranking_mode, c.wantTable);
        EXPECT_FALSE(INPUTTING_HIGHSCORE);

        // Saved, and read back from the file.
        SCORE_CHART_SCORE[c.wantTable * 10] = 0;
        // The run's first entry was zeroed just above, so 150000 after this load can only have
        // come from the file.
        Load_score_data();
        for (int t = 0; t < 3; ++t) {
            const int e = t * 10;
            if (t != c.wantTable) {
                EXPECT_EQ(SCORE_CHART_SCORE[e], before[t]) << "table " << t;
                continue;
            }
            EXPECT_EQ(SCORE_CHART_SCORE[e], 150000);
            EXPECT_EQ(SCORE_CHART_STAGE[e], c.wantStage);
            EXPECT_EQ(SCORE_CHART_SHIPS[e], 3);
            EXPECT_EQ(SCORE_CHART_NAME[e], "AAA");
            EXPECT_EQ(SCORE_CHART_SCORE[e + 1], before[t]);  // the old first place moved down
        }
        // These stay set after the entry; the replay-save dialog writes the name, score and ship
        // from them, as its test below shows.
        EXPECT_EQ(nm_player_score, 150000);
        EXPECT_EQ(nm_player_type, 3);
    }
}

// A score of 100 does not reach the table, so the run goes straight to the main menu; a practice
// run goes back to the practice screen even with a high score and never opens the entry.
TEST_F(NameEntry, NoEntryForAScoreOutsideTheTableOrAPractice) {
    EndRun(1, 100, 2, false, false);
    EXPECT_EQ(menulayer, MENU_MAIN);
    PRACTISE = 3;
    EndRun(1, 150000, 2, false, false);
    EXPECT_EQ(menulayer, MENU_PRACTICE);
    EXPECT_FALSE(INPUTTING_HIGHSCORE);
}

TEST_F(NameEntry, DefaultName) {
    struct Case {
        const char* name;
        bool use, stored;
        int presses;
        const char* wantName;
        bool wantStored;
    };
    // With a stored name, slots 1, 2 and 3 read B, C and D, and the entry opens on END with all
    // three chosen, so one Confirm finishes; otherwise the four presses are A, A, A and END.
    const Case cases[] = {
        {"a stored name is shown with the cursor on END", true, true, 1, "BCD", true},
        {"the option on stores the name", true, false, 4, "AAA", true},
        {"the option off stores nothing new", false, false, 4, "AAA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        using_default_name = c.use;
        stored_default_names = c.stored;
        saved_name_slots[0] = 1, saved_name_slots[1] = 2, saved_name_slots[2] = 3;
        EndRun(1, 150000, 2, false, false);
        ASSERT_EQ(menulayer, MENU_NAME_ENTRY);
        PressTimes(Key::Z, c.presses);
        EXPECT_EQ(menulayer, MENU_MAIN);
        EXPECT_EQ(nm_player_name, c.wantName);
        EXPECT_EQ(SCORE_CHART_NAME[0], c.wantName);

        // The flag is flipped and slot 0 is scribbled over, so Load_names_data must set both back
        // for the checks below to pass.
        stored_default_names = !c.wantStored;
        saved_name_slots[0] = 40;
        Load_names_data();
        EXPECT_EQ(stored_default_names, c.wantStored);
        EXPECT_EQ(nm_return_character(saved_name_slots[0]), std::string(1, c.wantName[0]));
        // The next entry starts from the beginning again.
        EXPECT_EQ(nm_text_cursor, 0);
        EXPECT_EQ(nm_order, 0);
    }
}

// END confirmed while the third letter is being chosen finishes with END itself kept in the third slot: it
// reads as "A", and the next entry that starts from the kept name puts one Cancel back on END.
TEST_F(NameEntry, EndChosenAsALetterIsKeptInTheSlots) {
    using_default_name = true;
    stored_default_names = false;
    EndRun(1, 150000, 2, false, false);
    ASSERT_EQ(menulayer, MENU_NAME_ENTRY);
    // Z keeps the cursor where it is, so after B it is still on 1, and two Lefts go from 1 to 0
    // and then wrap to 44, END.
    for (Key k : {Key::Z, Key::Right, Key::Z, Key::Left, Key::Left, Key::Z}) Press(k);  // A, B, then END
    ASSERT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(nm_player_name, "ABA");
    EXPECT_EQ((std::array<int, 3>{saved_name_slots[0], saved_name_slots[1], saved_name_slots[2]}),
              (std::array<int, 3>{0, 1, 44}));  // not {0, 1, 0}
    std::ifstream file("default_name.txt", std::ios::binary);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "ABA");

    // A second run with the kept name opens with all three slots chosen and the cursor on END; one
    // Cancel returns to the third slot, whose kept value 44 puts the cursor back on END.
    EndRun(1, 150000, 2, false, false);
    ASSERT_EQ(menulayer, MENU_NAME_ENTRY);
    EXPECT_EQ(nm_text_cursor, 44);
    EXPECT_EQ(nm_order, 3);
    Press(Key::X);
    EXPECT_EQ(nm_text_cursor, 44);
    EXPECT_EQ(nm_order, 2);
    EXPECT_EQ(nm_chosen[2], 44);
}

// The first frame turns the cursor value 9 into 1, NO, and Left moves it to YES.
TEST_F(SaveReplayDialog, QuestionSlotsOverwriteAndSaved) {
    nm_player_name = "QQQ";
    nm_player_score = 4242;
    nm_player_type = 2;
    nm_hs_mode = MODE_DEATH;  // the mode the run was played in; the front end has moved on to NORMAL
    replay_stage = 5;
    const std::string path = ReplaySlotPath(2);

    // NO leaves at once; the dialog opens with NO selected.
    menulayer = MENU_SAVE_REPLAY;
    menuCursor = 9;
    Frame();
    EXPECT_EQ(menuCursor, 1);
    EXPECT_EQ(TextAt(345, 205), "SAVE REPLAY?");
    Press(Key::Z);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_FALSE(std::filesystem::exists("Replays"));

    // saveInto answers YES, checks that the slot list starts at "1. ", moves down the given number
    // of slots and confirms; slots count from 0, so ReplaySlotPath(2) is the third.
    auto saveInto = [&](int downs) {
        menulayer = MENU_SAVE_REPLAY;
        menuCursor = 9;
        Frame();
        Press(Key::Left);
        Press(Key::Z);
        ASSERT_TRUE(choosing_rpl_slot);
        Frame();
        EXPECT_EQ(TextIn(60, 100, 160), "1. ");
        PressTimes(Key::Down, downs);
        Press(Key::Z);
    };

    // Cancel in the slot list goes back to the question with NO.
    saveInto(0);
    // saveInto(0) does save into the first slot, so its file is removed and saved_replay cleared
    // before the question is reached again.
    ASSERT_EQ(saved_replay, 50);
    std::filesystem::remove(ReplaySlotPath(0));
    saved_replay = 0;
    menulayer = MENU_SAVE_REPLAY;
    Press(Key::Left);
    Press(Key::Z);
    Press(Key::X);
    EXPECT_FALSE(choosing_rpl_slot);
    EXPECT_EQ(menuCursor, 1);
    Frame();
    EXPECT_EQ(TextAt(345, 205), "SAVE REPLAY?");

    // An empty slot is saved at once.
    saveInto(2);
    ASSERT_TRUE(Replay_file_exists(path));
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "QQQ");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_SCORE), "4242");
    // The mode field holds nm_hs_mode, the mode the run was played in, not the front end's current
    // mode; the ship comes from nm_player_type and the stage from replay_stage.
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_MODE), "2");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_SHIP), "2");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_STAGE), "5");
    int shown = 0;
    for (int f = 0; f < 80 && menulayer == MENU_SAVE_REPLAY; ++f) {
        Frame();
        shown += Shows("REPLAY SAVED!");
        EXPECT_FALSE(Shows("SAVE FAILED!"));
    }
    // After a save, saved_replay starts at 50, and the message stays for 51 frames before the
    // dialog closes to the main menu with the cursor on PLAY.
    EXPECT_EQ(shown, 51);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(menuCursor, MAIN_ITEM_PLAY);

    // A used slot asks first, with NO selected; NO goes back to the same slot.
    nm_player_name = "ZZZ";
    saveInto(2);
    // NO on the overwrite question returns to the slot list with the cursor still on slot 2 and
    // the file untouched; Z, Left and Z then answer YES, and the new name replaces the old one.
    EXPECT_TRUE(want_to_overwrite_rpl);
    EXPECT_EQ(menuCursor, 1);
    Frame();
    EXPECT_EQ(TextAt(345, 205), "OVERWRITE?");
    Press(Key::Z);
    EXPECT_TRUE(choosing_rpl_slot);
    EXPECT_EQ(menuCursor, 2);
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "QQQ");
    Press(Key::Z);
    Press(Key::Left);
    Press(Key::Z);
    EXPECT_EQ(saved_replay, 50);
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "ZZZ");
}

TEST_F(SaveReplayDialog, FailedSaveIsShownAsFailed) {
    // A plain file named Replays stands where the replay folder would be made, so the save into
    // the first slot fails; the failure message is shown for the same 51 frames, and the file is
    // left in place.
    std::ofstream("Replays") << "not a folder";  // the replay folder cannot be made
    nm_player_name = "QQQ";
    menulayer = MENU_SAVE_REPLAY;
    menuCursor = 9;
    Frame();
    Press(Key::Left);
    Press(Key::Z);
    Press(Key::Z);
    int failed = 0;
    for (int f = 0; f < 80 && menulayer == MENU_SAVE_REPLAY; ++f) {
        Frame();
        failed += Shows("SAVE FAILED!");
        EXPECT_FALSE(Shows("REPLAY SAVED!"));
    }
    EXPECT_EQ(failed, 51);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_TRUE(std::filesystem::is_regular_file("Replays"));
}
