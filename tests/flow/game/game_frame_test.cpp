// The game frame's own steps: extra lives, input and bombs, movement, the view offset, the bullet multiplicity,
// and recording and playback of the input byte.
#include <gtest/gtest.h>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/game/game_frame.h"
#include "flow/replay_io.h"
#include "flow/session.h"
#include "persistence/replay.h"

namespace {
// One CheckExtraLives call: mode, score, lives and extend_index going in, and lives, index and
// rank gain coming out.
struct ExtendCase {
    const char* name;
    int mode;  // 1 normal, 3 death
    // index is extend_index going in; in normal mode the next extend needs a score of index ×
    // extend_value.
    int score, lives, index;
    int wantLives, wantIndex;
    double wantRankGain;
};

// Sets only the two mode flags; gamemode is left as it is.
void SetMode(int mode) {
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}
}  // namespace

// Normal mode grants at most one extend per call and advances the index even at five lives; the
// rank gain here is 90,000 times the lives afterwards, e.g. 3 lives give 270,000. DEATH extends at
// 2,000,000 and 6,000,000, can grant both at once, never a third, and adds no rank. Index 2148
// would need 2,148,000,000, beyond the int range.
TEST(GameFrame, ExtraLives) {
    const ExtendCase cases[] = {
        {"below the first threshold", 1, 999999, 2, 1, 2, 1, 0},
        {"first threshold", 1, 1000000, 2, 1, 3, 2, 270000},
        {"full lives still advance the threshold", 1, 1000000, 5, 1, 5, 2, 450000},
        {"one extend per frame", 1, 3500000, 2, 1, 3, 2, 270000},
        {"second threshold", 1, 2000000, 3, 2, 4, 3, 360000},
        {"threshold past the int range does not wrap", 1, 2147000000, 2, 2148, 2, 2148, 0},
        {"death: below 2,000,000", 3, 1999999, 2, 1, 2, 1, 0},
        {"death: first at 2,000,000", 3, 2000000, 2, 1, 3, 2, 0},
        {"death: both in one frame", 3, 6000000, 2, 1, 4, 3, 0},
        {"death: second needs more than 5,999,999", 3, 5999999, 2, 2, 2, 2, 0},
        {"death: capped at five afterwards", 3, 2000000, 5, 1, 5, 2, 0},
        {"death: no third", 3, 90000000, 2, 3, 2, 3, 0},
    };
    for (const ExtendCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        // Set every case because the normal thresholds scale with it.
        extend_value = 1000000;
        SCORE = c.score;
        LIVES = c.lives;
        extend_index = c.index;
        // RANK starts at 100 so the gain is the difference.
        RANK = 100;
        CheckExtraLives();
        EXPECT_EQ(LIVES, c.wantLives);
        EXPECT_EQ(extend_index, c.wantIndex);
        EXPECT_DOUBLE_EQ(RANK - 100, c.wantRankGain);
    }
    SetMode(1);
}

// A game over leaves LIVES at -1; an extend then brings it to 0 and the ship flies back in with
// 120 frames of invulnerability, in both modes.
TEST(GameFrame, ExtendAfterGameOverBringsTheShipBackFlyingIn) {
    for (int mode : {1, 3}) {
        SetMode(mode);
        // A fresh player so entering and invulnTimer start cleared.
        Player = PlayerClass{};
        extend_value = 1000000;
        extend_index = 1;
        LIVES = -1;
        SCORE = 2000000;
        CheckExtraLives();
        EXPECT_EQ(LIVES, 0);
        EXPECT_TRUE(Player.entering);
        EXPECT_EQ(Player.invulnTimer, 120);
    }
    SetMode(1);
}

// From the cases: up is 0x80, left 0x20, right 0x10, shot and bomb together 0x0A, down and focus
// together 0x44; bit 0x01 is never set, so all seven keys give 0xFE.
TEST(GameFrame, InputByteRoundTrip) {
    struct Case {
        bool up, down, left, right, shot, focus, bomb;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {true, false, false, false, true, false, true, 0x8A},
        {false, false, false, true, true, false, true, 0x1A},
        {false, false, true, true, false, false, false, 0x30},  // the fill character
        {true, true, true, true, true, true, true, 0xFE},
        {false, false, false, false, false, false, false, 0x00},
    };
    for (const Case& c : cases) {
        Goingup = c.up, Goingdown = c.down, Goingleft = c.left, Goingright = c.right;
        Shooting = c.shot, Focus = c.focus, BOMBAAAAAH = c.bomb;
        EXPECT_EQ(EncodeInputFlags(), c.byte);
        // Decoding 0 first clears every flag, so the next decode must set each one itself.
        DecodeInputFlags(0);
        DecodeInputFlags(c.byte);
        EXPECT_EQ(Goingup, c.up);
        EXPECT_EQ(Goingdown, c.down);
        EXPECT_EQ(Goingleft, c.left);
        EXPECT_EQ(Goingright, c.right);
        EXPECT_EQ(Shooting, c.shot);
        EXPECT_EQ(Focus, c.focus);
        EXPECT_EQ(BOMBAAAAAH, c.bomb);
    }
}

TEST(GameFrame, RecordingAndPlaybackStayInsideTheBuffer) {
    replaying = false;
    opt_savereplays = true;
    Goingup = Shooting = BOMBAAAAAH = true;
    Goingdown = Goingleft = Goingright = Focus = false;
    // Past the buffer, the byte lands in the last slot, REPLAY_FRAMES - 1, and the slot after it
    // stays 0.
    frame_point[0] = 500000;  // a run longer than the buffer keeps overwriting its last byte
    RecordInput();
    EXPECT_EQ(theReplay.input[REPLAY_FRAMES - 1], 0x8A);
    EXPECT_EQ(theReplay.input[REPLAY_FRAMES], 0);

    // With saving off RecordInput writes nothing.
    opt_savereplays = false;
    theReplay.input[7] = 0x55;
    frame_point[0] = 7;
    RecordInput();  // not recording
    EXPECT_EQ(theReplay.input[7], 0x55);

    ScriptedInput keys;
    // A read point past the end decodes the last byte again but still advances by one.
    rpl_point = 400000;  // played past the end: the last byte again
    PlayBackInput(keys);
    EXPECT_TRUE(Goingup && Shooting && BOMBAAAAAH);
    EXPECT_EQ(rpl_point, 400001);
    theReplay.input[REPLAY_FRAMES - 1] = 0;
}

class GameFrameSession : public ::testing::Test {
protected:
    TempWorkDir dir;
    HeadlessSession s;
    void StartPractice(int ship = 1) { s.Start(GameSetup{ship, 1, 1, 0, true, false, 0}); }
    Vec2f Ship() const { return Player.sprite.GetPosition(); }
};

// Diagonal input moves 0.8 of the speed on each axis: 9 × 0.8 = 7.2.
TEST_F(GameFrameSession, DiagonalMovesFourFifthsOfTheSpeedOnEachAxis) {
    StartPractice(1);  // normal speed 9
    SessionInput none;
    s.Step(none);  // the speed chosen in a frame takes effect in the next one
    Vec2f before = Ship();
    SessionInput in;
    in.up = in.left = true;
    s.Step(in);
    EXPECT_NEAR(before.x - Ship().x, 7.2, 1e-4);
    EXPECT_NEAR(before.y - Ship().y, 7.2, 1e-4);
}

TEST_F(GameFrameSession, FocusTakesEffectOneFrameLater) {
    StartPractice(1);  // focus 6, normal 9
    SessionInput none;
    s.Step(none);
    SessionInput in;
    in.down = in.focus = true;
    Vec2f a = Ship();
    s.Step(in);
    // The first focused frame still moves at the normal 9; the focused 6 applies from the next.
    EXPECT_FLOAT_EQ(Ship().y - a.y, 9);
    a = Ship();
    s.Step(in);
    EXPECT_FLOAT_EQ(Ship().y - a.y, 6);
}

TEST_F(GameFrameSession, BothSidesHeldKeepTheViewOffset) {
    StartPractice(4);
    SessionInput right;
    right.right = true;
    s.Step(right, 40);
    // Forty frames to the right push the offset above zero.
    int offset = ViewOffSetX;
    EXPECT_GT(offset, 0);
    SessionInput both;
    both.left = both.right = true;
    // Placing the ship at x 300 makes the offset computed on release known.
    Player.sprite.SetX(300);
    s.Step(both);
    EXPECT_EQ(Ship().x, 300);  // the two steps cancel
    EXPECT_EQ(ViewOffSetX, offset);
    s.Step(SessionInput{});
    EXPECT_EQ(ViewOffSetX, -25);  // 0.25 * 300 - 100
}

TEST_F(GameFrameSession, HeldBombFiresOnceAndIsRecordedOnce) {
    StartPractice(2);
    SessionInput bomb;
    bomb.bomb = true;
    s.Step(SessionInput{}, 2);
    int fragments = BOMB_FRAGMENTS[0];
    s.Step(bomb, 1);
    // A bomb costs 30 fragments and is recorded in frame 2's input byte as the bomb bit alone.
    EXPECT_EQ(BOMB_FRAGMENTS[0], fragments - 30);
    EXPECT_EQ(theReplay.input[2], REPLAY_BIT_BOMB);
    // Held on: no new bomb, even after the first has ended.
    s.Step(bomb, 200);
    EXPECT_EQ(BOMB_FRAGMENTS[0], fragments - 30);
    // The bomb bit is not recorded while the key stays held.
    EXPECT_EQ(theReplay.input[100], 0);
    s.Step(SessionInput{});
    // Released for one frame and pressed again, the key fires a second bomb.
    s.Step(bomb);
    EXPECT_EQ(BOMB_FRAGMENTS[0], fragments - 60);
}

TEST_F(GameFrameSession, StageEndFadeTakesNoInput) {
    StartPractice(1);
    s.Step(SessionInput{});
    // While blackscreen is non-zero the frame moves nothing and records an empty input byte.
    blackscreen = 60;
    SessionInput in;
    in.up = in.shoot = true;
    Vec2f a = Ship();
    s.Step(in);
    EXPECT_FLOAT_EQ(Ship().y, a.y);
    EXPECT_EQ(theReplay.input[1], 0);
    blackscreen = 0;
}

TEST_F(GameFrameSession, FrameCountersAndClocksAdvance) {
    StartPractice(3);
    float frames = allframes;
    s.Step(SessionInput{}, 5);
    // Each of the five frames advances frame_point, the stage clock, aika and allframes by one and
    // presents once.
    EXPECT_EQ(frame_point[0], 5);
    EXPECT_EQ(Stage.clock, 5);
    EXPECT_FLOAT_EQ(aika, 5);
    EXPECT_FLOAT_EQ(allframes, frames + 5);
    EXPECT_EQ(s.GetHost().Displays(), 5);
}

// Below 6,000,000 gives 1 and up to 7,999,999 gives 2 whatever it was; from 8,000,000 to 8,499,999
// the value is kept, so 1 stays 1 and 3 stays 3; 8,500,000 gives 3.
TEST(GameFrame, MultiBulletKeepsItsValueBetweenEightMillionAndEightAndAHalf) {
    struct Case {
        int before;
        double rank;
        int after;
    };
    const Case cases[] = {
        {3, 5999999, 1}, {1, 6000000, 2}, {2, 7999999, 2}, {2, 8000000, 2}, {1, 8200000, 1},
        {3, 8200000, 3}, {2, 8499999, 2}, {2, 8500000, 3}, {3, 6000000, 2},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : cases) {
        // A fresh start each case; MULTIBULLET and RANK are set after it so Start cannot reset
        // them before the frame reads them.
        s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
        MULTIBULLET = c.before;
        RANK = c.rank;
        s.Step(SessionInput{});
        EXPECT_EQ(MULTIBULLET, c.after) << "rank " << c.rank << " from " << c.before;
    }
}
