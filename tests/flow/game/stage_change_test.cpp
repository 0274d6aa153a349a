/*
 * Tests NEXT_STAGE: what a stage change pays in DEATH and novice modes, which game state it
 * resets, how it raises gameProgress, and how a practice run returns to the front end instead of
 * loading a stage. The fixture restores every global these tests touch before and after each test.
 * Looped cases call Restore again, so each case starts from the same known state. Each case sets a
 * few globals, calls NEXT_STAGE once and checks the globals afterwards.
 */
#include <gtest/gtest.h>

#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/game/stage_change.h"

namespace {
class StageChangeTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    // Clears the pools, calls setrandoms and puts every touched global at a fixed default. Later
    // tests depend on these defaults, such as LIVES 5, 60 bomb fragments and stageclearbonus
    // 100000.
    static void Restore() {
        ResetAllPools();
        setrandoms();
        Novicemode = false;
        SHINUGAYOI = false;
        PRACTISE = 0;
        replaying = false;
        onmenu = true;
        menulayer = 0;
        SCORE = 0;
        LIVES = 5;
        BOMB_FRAGMENTS[0] = 60;
        CURRENT_STAGE = 1;
        gameProgress = 0;
        stageclearbonus = 100000;
        replay_stage = 1;
        aAMMUS = fAMMUS = aITEM = aPARTICLE = aEMITTER = aBEMITTER = aENEMY = aBOSS = 0;
        aBOMBABLE = aSMOLDER = aFLYTXT = 0;
        BombTime = 0;
        aika = 0;
        STAGE_VAR1 = 0;
        WARNING_ON = false;
        WARNING_ANI_RELOAD = WARNING_FRAME = WARNING_SOUND_RELOAD = 0;
        WARNING_OPENER = 0;
        stage4_bosscooldown = 0;
        playerreload = 0;
        playeranimating = 0;
        Ending_playing = Ending_ended = false;
        Stage = Map{};
    }
};
}  // namespace

// Worked from the first case: 2 lives pay 2 × 300000, 65 fragments count as 2 bombs at 150000
// each, and stage 3 adds 300000. One life is added, capped at five. With 150 fragments the bombs
// are capped at 4, giving 600000. SCORE starts at 1000, so only the added amount is compared.
TEST_F(StageChangeTest, DeathModePaysTheTallyAndALife) {
    struct Case {
        int played, lives, fragments, next;
        int bonus, livesAfter, clearBonus;
    } cases[] = {
        {3, 2, 65, 4, 2 * 300000 + 2 * 150000 + 300000, 3, 300000},
        {1, 5, 150, 2, 1500000 + 600000 + 100000, 5, 100000},
        {5, 0, 29, 6, 0 + 0 + 500000, 1, 500000},
        {2, 4, 119, 3, 1200000 + 450000 + 200000, 5, 200000},
        {7, 5, 120, 7, 1500000 + 600000 + 700000, 5, 700000},
        // A stage number outside 1..7 is paid as a first stage.
        {16, 1, 0, 17, 300000 + 100000, 2, 100000},
        {0, 1, 0, 1, 300000 + 100000, 2, 100000},
    };
    for (const Case& c : cases) {
        Restore();
        SHINUGAYOI = true;
        CURRENT_STAGE = c.played;
        LIVES = c.lives;
        BOMB_FRAGMENTS[0] = c.fragments;
        SCORE = 1000;
        NEXT_STAGE(c.next);
        EXPECT_EQ(SCORE - 1000, c.bonus) << c.played;
        EXPECT_EQ(LIVES, c.livesAfter) << c.played;
        EXPECT_EQ(stageclearbonus, c.clearBonus) << c.played;
        EXPECT_EQ(BOMB_FRAGMENTS[0], c.fragments);  // the stock itself is kept
    }
}

// Outside DEATH mode only the life changes: novice adds one up to five, and normal mode adds none.
// Score and stageclearbonus stay at their defaults.
TEST_F(StageChangeTest, NoviceGivesALifeUpToFiveAndNormalNothing) {
    struct Case {
        bool novice;
        int lives, livesAfter;
    } cases[] = {{true, 5, 5}, {true, 4, 5}, {true, 2, 3}, {true, 0, 1}, {false, 2, 2}, {false, 5, 5}};
    for (const Case& c : cases) {
        Restore();
        Novicemode = c.novice;
        LIVES = c.lives;
        SCORE = 777;
        NEXT_STAGE(2);
        EXPECT_EQ(LIVES, c.livesAfter) << c.novice << " " << c.lives;
        EXPECT_EQ(SCORE, 777);
        EXPECT_EQ(stageclearbonus, 100000);
    }
}

// Every field that NEXT_STAGE resets is first set away from its reset value, so each expectation
// shows a real reset. aBOMBABLE, aSMOLDER and aFLYTXT get distinct values to show that those three
// counters are kept.
TEST_F(StageChangeTest, ResetsTheStageStateShipBombAndPools) {
    CURRENT_STAGE = 2;
    BombTime = 40;
    P_Bomb.life = 40;
    // Draws once so that random_state moves, and the later check for 1 shows NEXT_STAGE sets it
    // itself.
    Random(0, 1);
    aika = 950;
    Stage.clock = 3000;
    WARNING_ON = true;
    WARNING_FRAME = 3;
    WARNING_OPENER = 0.5f;
    stage4_bosscooldown = 9;
    replay_stage = 2;
    playerreload = 4;
    playeranimating = -7;
    STAGE_VAR1 = 2;
    Ending_playing = true;
    Player.sprite.SetPosition(10, 20);
    // A negative timer, so reading 120 afterwards proves NEXT_STAGE granted the invulnerability.
    Player.invulnTimer = -1;
    aAMMUS = fAMMUS = aITEM = aPARTICLE = aEMITTER = aBEMITTER = aENEMY = aBOSS = 7;
    aBOMBABLE = 11;
    aSMOLDER = 12;
    aFLYTXT = 13;
    Item[3].alive = true;
    vihu[250].alive = 1;
    Bomb_target[49].alive = 1;
    Laser[4].alive = 1;

    NEXT_STAGE(3);

    EXPECT_EQ(CURRENT_STAGE, 3);  // the new stage is set up
    EXPECT_EQ(random_state, 1u);
    EXPECT_EQ(BombTime, 0);
    EXPECT_EQ(P_Bomb.life, 0);
    EXPECT_EQ(aika, 0);
    EXPECT_EQ(Stage.clock, 0);
    EXPECT_FALSE(WARNING_ON);
    EXPECT_EQ(WARNING_FRAME, 0);
    EXPECT_EQ(WARNING_OPENER, 0);
    EXPECT_EQ(stage4_bosscooldown, 0);
    EXPECT_EQ(replay_stage, 3);
    EXPECT_EQ(playerreload, 0);
    EXPECT_EQ(playeranimating, 0);
    EXPECT_EQ(STAGE_VAR1, 0);
    EXPECT_FALSE(Ending_playing);
    EXPECT_EQ(Player.sprite.GetPosition().x, 400);
    EXPECT_EQ(Player.sprite.GetPosition().y, 450);
    EXPECT_EQ(Player.invulnTimer, 120);
    for (int cur : {aAMMUS, fAMMUS, aITEM, aPARTICLE, aEMITTER, aBEMITTER, aENEMY, aBOSS}) EXPECT_EQ(cur, 0);
    EXPECT_EQ(aBOMBABLE, 11);
    EXPECT_EQ(aSMOLDER, 12);
    EXPECT_EQ(aFLYTXT, 13);
    EXPECT_FALSE(Item[3].alive);
    EXPECT_FALSE(vihu[250].alive);
    EXPECT_FALSE(Bomb_target[49].alive);
    EXPECT_TRUE(Laser[4].alive);  // a beam not re-armed goes out by itself
    EXPECT_TRUE(onmenu);          // untouched outside practice (it starts true)
    EXPECT_EQ(menulayer, 0);
}

// Outside practice, moving to stage 4 from progress 1 gives 3. A lower target never lowers
// progress, and stages 1 and 7 leave 0. Any nonzero PRACTISE leaves progress as it was.
TEST_F(StageChangeTest, ProgressOnlyGrowsAndOnlyOutsidePractice) {
    struct Case {
        int practise, progress, stage, expected;
    } cases[] = {
        {0, 1, 4, 3}, {0, 0, 2, 1}, {0, 2, 6, 5}, {0, 5, 3, 5}, {0, 6, 2, 6},
        {0, 0, 1, 0}, {0, 0, 7, 0}, {3, 0, 4, 0}, {14, 1, 6, 1},
    };
    for (const Case& c : cases) {
        Restore();
        PRACTISE = c.practise;
        gameProgress = c.progress;
        NEXT_STAGE(c.stage);
        EXPECT_EQ(gameProgress, c.expected) << c.practise << " " << c.progress << " " << c.stage;
    }
}

// In practice the stage is not loaded: CURRENT_STAGE stays 4, yet the pools and ship are still
// reset. The menu opens on layer 9 when replaying and on layer 7 otherwise.
TEST_F(StageChangeTest, PracticeRunEndsInTheFrontEnd) {
    for (bool replay : {false, true}) {
        Restore();
        PRACTISE = 4;
        replaying = replay;
        onmenu = false;
        CURRENT_STAGE = 4;
        Item[0].alive = true;
        Player.sprite.SetPosition(0, 0);
        NEXT_STAGE(5);
        EXPECT_TRUE(onmenu);
        EXPECT_EQ(menulayer, replay ? 9 : 7);
        EXPECT_EQ(CURRENT_STAGE, 4);  // nothing was loaded
        EXPECT_FALSE(Item[0].alive);
        EXPECT_EQ(Player.sprite.GetPosition().x, 400);
        EXPECT_EQ(Player.sprite.GetPosition().y, 450);
        EXPECT_EQ(Player.invulnTimer, 120);
    }
}
