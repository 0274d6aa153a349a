// The ship's death, fly-in and invulnerability, the WARNING banner and game over.
#include <gtest/gtest.h>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "persistence/scores.h"
#include "platform/target.h"
#include "support/draws.h"

namespace {

// Keeps gamemode and its two flags in step, as the HUD tests do.
void SetMode(int mode) {
    gamemode = mode;
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}

class PlayerDeath : public ::testing::Test {
protected:
    // Also called inside the table tests so each row starts from this state. The ship is
    // vulnerable and in play at (300, 450), and every chart entry is 1000, so a score of 5000
    // counts as a high score and 500 does not.
    void SetUp() override {
        ResetAllPools();
        setrandoms();
        SetMode(1);
        LIVES = 2;
        BOMB_FRAGMENTS[0] = 10;
        BombTime = -5;
        GAMEOVER_TIMER = 0;
        warning_s_time = -5;
        WARNING_OPENER = 0;
        WARNING_ON = false;
        WARNING_ANI_RELOAD = WARNING_FRAME = WARNING_SOUND_RELOAD = 0;
        onmenu = false;
        menulayer = MENU_MAIN;
        PRACTISE = 0;
        replaying = false;
        Ending_ended = false;
        INPUTTING_HIGHSCORE = false;
        gameClear = tlbClear = false;
        SCORE = 0;
        for (int& s : SCORE_CHART_SCORE) s = 1000;
        ShipInPlay(300, 450);
    }
    void TearDown() override {
        SetMode(1);
        onmenu = true;
    }

    static void ShipInPlay(float x, float y) {
        // A fresh PlayerClass clears dying, entering and the timers left from an earlier death.
        Player = PlayerClass{};
        Player.sprite.SetPosition(x, y);
        Player.inPlay = true;
        Player.invulnTimer = -1;
    }

    // One death-handling step, without the rest of the game frame.
    void Frame() { HandlePlayerDeath(target_); }

    HeadlessTarget target_;
};

TEST_F(PlayerDeath, DeathByMode) {
    struct Case {
        const char* name;
        int mode, lives, fragments;
        int wantLives, wantFragments;
        bool wantAutobomb;
    };
    // Normal mode adds 60 fragments and death mode sets exactly 60. Novice mode with 30 or more
    // fragments spends 30 on an automatic bomb and keeps the life; with 29 it loses the life and
    // gains 60, giving 89.
    const Case cases[] = {
        {"normal: a life and 60 fragments", 1, 2, 10, 1, 70, false},
        {"death mode leaves exactly 60", 3, 2, 150, 1, 60, false},
        {"novice with 30 fragments bombs instead", 2, 2, 30, 2, 0, true},
        {"novice with 29 fragments loses a life", 2, 2, 29, 1, 89, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetMode(c.mode);
        LIVES = c.lives;
        BOMB_FRAGMENTS[0] = c.fragments;
        KILL_PLAYER();
        ASSERT_TRUE(Player.dying);
        Frame();
        EXPECT_EQ(LIVES, c.wantLives);
        EXPECT_EQ(BOMB_FRAGMENTS[0], c.wantFragments);
        EXPECT_FALSE(Player.dying);
        EXPECT_EQ(Player.deathPending, 0);
        if (c.wantAutobomb) {
            EXPECT_TRUE(Player.inPlay);
            EXPECT_FALSE(Player.entering);
            EXPECT_EQ(Player.invulnTimer, 4);  // 5, counted once this frame
            EXPECT_GT(P_Bomb.life, 0);
            EXPECT_EQ(Player.sprite.GetPosition().y, 450);
        } else {
            EXPECT_FALSE(Player.inPlay);
            EXPECT_TRUE(Player.entering);
            // 120 frames of protection, one already counted in the death frame.
            EXPECT_EQ(Player.invulnTimer, 119);
            EXPECT_EQ(Player.sprite.GetPosition().x, 300);
            EXPECT_EQ(Player.sprite.GetPosition().y, 698);  // parked, then the first step of the fly-in
            EXPECT_EQ(P_Bomb.life, 0);
        }
    }
}

TEST_F(PlayerDeath, StarOfExplosions) {
    KILL_PLAYER();
    Frame();
    int emitters = 0, delayed = 0;
    for (const EmitterClass& e : Emitter) {
        emitters += e.alive;
        if (e.alive && e.delay == 38) ++delayed;
    }
    // The death leaves one star of 101 explosion emitters.
    EXPECT_EQ(emitters, 101);
    EXPECT_EQ(delayed, 5);  // the outermost ring starts last
}

TEST_F(PlayerDeath, FlyInAndInvulnerability) {
    KILL_PLAYER();
    int frames = 0;
    // Pati[3] is made alive before each frame to check that the fly-in keeps clearing bullets; the
    // limit of 500 stops the loop if the ship never arrives.
    while (!Player.inPlay && frames < 500) {
        Pati[3].alive = 1;
        Frame();
        ++frames;
        EXPECT_EQ(Pati[3].alive, 0);  // the fly-in clears the way
    }
    // From y 698 after the death frame, the fly-in covers 200 px to reach 498 in 101 frames. The
    // invulnerability timer does not run meanwhile and stays at 119.
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(Player.sprite.GetPosition().y, 498);
    EXPECT_EQ(Player.invulnTimer, 119);
    EXPECT_EQ(Player.entryRise, 0);
    EXPECT_EQ(Player.sprite.GetColor().a, 230);

    // 118 more frames bring the timer to 1; the ship keeps alpha 230, and at 1 KILL_PLAYER leaves
    // dying false.
    for (int k = 0; k < 118; ++k) Frame();
    EXPECT_EQ(Player.invulnTimer, 1);
    EXPECT_EQ(Player.sprite.GetColor().a, 230);
    KILL_PLAYER();
    EXPECT_FALSE(Player.dying);
    // At 0 the ship's full alpha returns; one frame later KILL_PLAYER takes effect again.
    Frame();
    EXPECT_EQ(Player.invulnTimer, 0);
    EXPECT_EQ(Player.sprite.GetColor().a, 255);
    Frame();
    KILL_PLAYER();
    EXPECT_TRUE(Player.dying);
}

TEST_F(PlayerDeath, LastLifeStartsTheGameOver) {
    LIVES = 0;
    KILL_PLAYER();
    Frame();
    EXPECT_EQ(LIVES, -1);
    EXPECT_FALSE(Player.entering);
    // The ship is parked far below the screen instead of flying in.
    EXPECT_EQ(Player.sprite.GetPosition().y, 5000);
    int frames = 1;
    while (!onmenu && frames < 1000) {
        Frame();
        ++frames;
    }
    // Counting the death frame, the menu opens on frame 241, when GAMEOVER_TIMER reaches 241.
    EXPECT_EQ(frames, 241);
    EXPECT_EQ(GAMEOVER_TIMER, 241);
}

TEST_F(PlayerDeath, WhereARunEnds) {
    struct Case {
        const char* name;
        int practice;
        bool replay;
        int score;
        bool clear, tlb;
        int wantLayer;
        int wantStage;
    };
    // A high score in normal play goes to name entry and is filed under CURRENT_STAGE 4, or under
    // the all-cleared stage values when gameClear or tlbClear is set. Practice and playback return
    // to their own menus and never ask for a name, even with a high score.
    const Case cases[] = {
        {"no high score", 0, false, 500, false, false, MENU_MAIN, 0},
        {"high score asks for a name", 0, false, 5000, false, false, MENU_NAME_ENTRY, 4},
        {"all stages cleared", 0, false, 5000, true, false, MENU_NAME_ENTRY, CHART_STAGE_ALL},
        {"hidden boss beaten", 0, false, 5000, true, true, MENU_NAME_ENTRY, CHART_STAGE_ALL_PLUS},
        {"practice never asks", 3, false, 5000, false, false, MENU_PRACTICE, 0},
        {"playback never asks", 0, true, 5000, false, false, MENU_REPLAYS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PRACTISE = c.practice;
        replaying = c.replay;
        SCORE = c.score;
        gameClear = c.clear;
        tlbClear = c.tlb;
        CURRENT_STAGE = 4;
        nm_hs_stage = 0;
        LIVES = -1;
        Player.inPlay = false;
        // Starting from 239, the menu must open on the second frame, not the first.
        GAMEOVER_TIMER = 239;
        Frame();
        EXPECT_FALSE(onmenu);
        Frame();
        EXPECT_TRUE(onmenu);
        EXPECT_EQ(menulayer, c.wantLayer);
        EXPECT_EQ(INPUTTING_HIGHSCORE, c.wantLayer == MENU_NAME_ENTRY);
        EXPECT_EQ(nm_hs_stage, c.wantStage);
        if (INPUTTING_HIGHSCORE) {
            EXPECT_EQ(nm_hs_score, c.score);
        }
    }
    replaying = false;
    PRACTISE = 0;
}

TEST_F(PlayerDeath, StoredDefaultNameFinishesTheEntry) {
    // With stored default names in use, the name comes straight from saved_name_slots and the
    // entry is taken to its end, so nm_chosen holds 7, 8, 9.
    stored_default_names = true;
    using_default_name = true;
    saved_name_slots[0] = 7;
    saved_name_slots[1] = 8;
    saved_name_slots[2] = 9;
    SCORE = 5000;
    SetMode(3);
    Ending_ended = true;  // an ending that has finished ends the run the same way
    Frame();
    EXPECT_TRUE(onmenu);
    EXPECT_EQ(menulayer, MENU_NAME_ENTRY);
    EXPECT_EQ(nm_hs_mode, MODE_DEATH);  // the run is filed under the mode it was played in
    EXPECT_EQ(nm_order, 3);
    EXPECT_EQ(nm_text_cursor, 44);
    EXPECT_EQ(nm_chosen[0], 7);
    EXPECT_EQ(nm_chosen[2], 9);
    stored_default_names = using_default_name = false;
    Ending_ended = false;
}

TEST_F(PlayerDeath, WarningBanner) {
    // The banner opens by 0.1 a frame and is fully open after ten frames, then stays on and closes
    // again within 200 frames, ending at 0.02.
    PlayWarning("BIG ONE", 150);
    DrawCounter draws;
    for (int k = 0; k < 9; ++k) Frame();
    EXPECT_NEAR(WARNING_OPENER, 0.9f, 1e-5);
    Frame();
    EXPECT_FLOAT_EQ(WARNING_OPENER, 1.0f);
    EXPECT_TRUE(WARNING_ON);
    EXPECT_EQ(WARNING_FRAME, 3);  // a new picture every third frame
    for (int k = 10; k < 200; ++k) Frame();
    EXPECT_FALSE(WARNING_ON);
    EXPECT_FLOAT_EQ(WARNING_OPENER, 0.02f);
    // One wobble of the band per drawn frame: 149 open frames and 10 while it closes.
    EXPECT_EQ(draws.Count(), 159);
}

TEST(PlayerDeathSession, DeathAndGameOverInWholeFrames) {
    TempWorkDir dir;
    HeadlessSession s;
    GameSetup setup;
    setup.record = false;
    s.Start(setup);
    const int lives = LIVES;
    // The ship is made vulnerable and in play by hand so that KILL_PLAYER takes effect; the next
    // whole session step applies the death.
    Player.inPlay = true;
    Player.entering = false;
    Player.invulnTimer = -1;
    KILL_PLAYER();
    s.Step(SessionInput{});
    EXPECT_EQ(LIVES, lives - 1);
    EXPECT_TRUE(Player.entering);

    LIVES = 0;
    Player.inPlay = true;
    Player.entering = false;
    Player.invulnTimer = -1;
    KILL_PLAYER();
    // The session reaches the menu in the same 241 frames as the direct game-over test, counting
    // the step that applies the death.
    int frames = 0;
    while (s.InGame() && frames < 1000) {
        s.Step(SessionInput{});
        ++frames;
    }
    EXPECT_EQ(frames, 241);
    EXPECT_EQ(LIVES, -1);
    EXPECT_TRUE(onmenu);
}

}  // namespace
