// Stages 5 and 6: their opening calls in runs without input, the rows held back by a big enemy or a boss bar,
// the stage-6 descent, the end of stage 5 and of stage 6 (the ending, or the end of a practice run), and a run
// through both stages that its replay reproduces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "flow/drawables.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/game/game_frame.h"
#include "flow/game/stage_change.h"
#include "flow/session.h"
#include "flow/stages/stage_script.h"
#include "persistence/replay_file.h"
#include "persistence/scores.h"
#include "stage_test_support.h"

namespace {
using stage_test::Call;
using stage_test::ExpectLog;
using stage_test::KeepShipAlive;
using stage_test::ScriptLog;

struct Point {
    int clock, x, y;
};

std::string Copter(const Point& p, int mode, int variant) {
    return "SpawnEnemy " + std::to_string(p.x) + " " + std::to_string(p.y) + " 0 0 15 7 " + std::to_string(mode) +
           " " + std::to_string(variant);
}

// Runs a practice stage without input up to `lastClock`, noting for each clock whether the wave's gate was
// closed when the script ran (the gate is set by the previous frame). `afterFrame` runs after every frame.
std::vector<bool> RunOpening(HeadlessSession& s, int stage, int lastClock, bool (*gate)(),
                             void (*afterFrame)() = nullptr) {
    s.Start(GameSetup{1, 1, stage, 0, false, false, 0});
    std::vector<bool> closed(lastClock + 1, false);
    while (s.InGame() && Stage.clock < lastClock) {
        closed[Stage.clock + 1] = gate();
        KeepShipAlive();
        s.Step(SessionInput{});
        if (afterFrame) afterFrame();
    }
    return closed;
}

// Takes the ENEMY24 of clock 60 away, as if shot down at once: left alone, it holds the copters back until
// their window has passed.
void RemoveEnemy24() {
    if (Stage.clock != 60) return;
    for (int k = 0; k <= VIHU_WALK; ++k)
        if (vihu[k].alive && vihu[k].type == ENEMY24) vihu[k].alive = 0;
}
// A single script frame of a stage, with a big enemy on screen in the previous frame or not and a boss bar up
// or not, and the calls it makes in order.
struct Case {
    int stage, clock, big, bossBar;
    std::vector<std::string> calls;
};

template <size_t N>
void ExpectFrames(const Case (&cases)[N]) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " clock " + std::to_string(c.clock) + " big " +
                     std::to_string(c.big) + " bar " + std::to_string(c.bossBar));
        ScriptLog log;
        hpbarexists = c.bossBar;
        stage_test::RunScriptFrame(c.stage, c.clock, c.big);
        EXPECT_EQ(log.Calls(), c.calls);
    }
    STAGE_BIG_ENEMIES_SCREEN = 0;
    hpbarexists = false;
}
}  // namespace

// Stage 5 from its start to clock 1000 (the big ENEMY24 of clock 60 taken away): the sine copters (and their
// ENEMY12) come every 20 frames unless a big enemy was on screen, ahead of the fixed rows of the same frame.
TEST(Stage5Script, OpeningWithoutInput) {
    static const Call kRows[] = {
        {60, "Play StageMusic5"},
        {60, "Stop StageComplete"},
        {60, "SpawnEnemy -200 100 0 1 1400 24 1 1"},
        {160, "CreateBombable 400 -130 5"},
        {160, "CreateBombable 400 -160 5"},
        {160, "CreateBombable 400 -190 5"},
        {600, "SpawnEnemy 75 -300 0 0 26 6 0 1"},
        {600, "SpawnEnemy 225 -250 0 0 26 6 0 1"},
        {600, "SpawnEnemy 375 -250 0 0 26 6 0 1"},
        {600, "SpawnEnemy 525 -250 0 0 26 6 0 1"},
        {600, "SpawnEnemy 675 -300 0 0 26 6 0 1"},
        {900, "SpawnEnemy 250 -400 0 1.5 235 26 0 3"},
        {900, "SpawnEnemy 550 -400 0 1.5 235 26 0 3"},
        {1000, "SpawnEnemy 100 -200 180 2 500 22 0 1"},
        {1000, "SpawnEnemy 700 -200 0 2 500 22 0 1"},
    };
    // Copters (mode 1 variant 2 on multiples of 40), then ENEMY12 at the mirrored x on multiples of 80.
    static const Point kCopters[] = {
        {80, 567, -376}, {100, 604, -267}, {120, 638, -266}, {140, 668, -377}, {160, 694, -233}, {180, 715, -310},
        {200, 732, -353}, {220, 743, -220}, {240, 749, -351}, {260, 749, -313}, {280, 744, -231}, {300, 733, -376},
        {320, 718, -268}, {340, 697, -264}, {360, 672, -377}, {380, 642, -234}, {400, 609, -308}, {420, 572, -354},
        {440, 533, -220}, {460, 492, -350}, {480, 449, -314}, {500, 405, -231}, {520, 362, -375}, {540, 319, -269},
        {560, 277, -263}, {580, 237, -377}, {600, 199, -234}, {620, 165, -307}, {640, 135, -355}, {660, 108, -220},
        {680, 86, -349}, {700, 69, -315}, {720, 57, -230}, {740, 51, -375}, {760, 50, -271}, {780, 54, -262},
    };
    struct Column {
        int clock, x;
    };
    static const Column kEnemy12[] = {{80, 232}, {160, 105}, {240, 50},  {320, 81},  {400, 190},
                                     {480, 350}, {560, 522}, {640, 664}, {720, 742}};
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    const std::vector<bool> big = RunOpening(s, 5, 1000, [] { return STAGE_BIG_ENEMIES_SCREEN != 0; }, RemoveEnemy24);
    ASSERT_EQ(Stage.clock, 1000);
    ASSERT_EQ(CURRENT_STAGE, 5);

    std::vector<ScriptLogEntry> want;
    int copters = 0;
    for (int t = 1; t <= 1000; ++t) {
        if (!big[t]) {
            for (const Point& p : kCopters)
                if (p.clock == t) want.push_back({t, Copter(p, t % 40 == 0, t % 40 == 0 ? 2 : 1)}), ++copters;
            for (const Column& p : kEnemy12)
                if (p.clock == t) want.push_back({t, "SpawnEnemy " + std::to_string(p.x) + " -300 0 0 141 12 0 1"});
        }
        for (const Call& c : kRows)
            if (c.clock == t) want.push_back({t, c.call});
    }
    EXPECT_GT(copters, 0);
    ExpectLog(log.Entries(), want);
}

// Stage 6 from its start to clock 900: the fixed rows, the first mid-boss, and the copters that open the stage
// only while no boss bar is up.
TEST(Stage6Script, OpeningWithoutInput) {
    static const Call kRows[] = {
        {10, "Play StageMusic6"},
        {30, "SpawnEnemy 400 220 0 0 100 31 0 1"},
        {40, "SpawnEnemy 200 200 0 0 100 31 0 1"},
        {50, "SpawnEnemy 600 200 0 0 100 31 0 1"},
        {100, "SpawnEnemy 300 120 0 0 100 31 0 1"},
        {110, "SpawnEnemy 500 140 0 0 100 31 0 1"},
        {120, "SpawnEnemy 100 140 0 0 100 31 0 1"},
        {130, "SpawnEnemy 700 120 0 0 100 31 0 1"},
        {180, "SpawnBoss 66"},
        {500, "SpawnEnemy 150 -780 0 0 450 17 1 5"},
        {500, "SpawnEnemy 650 -780 0 0 450 17 1 5"},
        {500, "SpawnEnemy 30 -450 0 0 26 6 0 100"},
        {500, "SpawnEnemy 110 -480 0 0 26 6 0 100"},
        {500, "SpawnEnemy 190 -450 0 0 26 6 0 100"},
        {500, "SpawnEnemy 770 -450 0 0 26 6 0 100"},
        {500, "SpawnEnemy 690 -480 0 0 26 6 0 100"},
        {500, "SpawnEnemy 610 -450 0 0 26 6 0 100"},
        {600, "SpawnEnemy 400 -780 0 0 500 17 2 5"},
        {700, "SpawnEnemy 400 -350 0 0 1150 27 0 2"},
    };
    // Mode 1 variant 2 on multiples of 20.
    static const Point kCopters[] = {
        {210, 94, -331},  {220, 66, -220},  {230, 52, -334},  {240, 51, -351},  {250, 64, -222},  {260, 90, -313},
        {270, 129, -366}, {280, 179, -231}, {290, 237, -290}, {300, 302, -376}, {310, 370, -246}, {320, 440, -268},
        {330, 509, -379}, {340, 572, -264}, {350, 629, -249}, {360, 677, -377}, {370, 714, -286}, {380, 738, -234},
        {390, 749, -368}, {400, 746, -308}, {410, 729, -224}, {420, 699, -354}, {430, 657, -330}, {440, 604, -220},
        {450, 544, -335}, {460, 478, -350}, {470, 408, -222}, {480, 338, -314}, {490, 271, -365}, {500, 209, -231},
        {510, 155, -291}, {520, 110, -375}, {530, 77, -245},  {540, 56, -269},  {550, 50, -379},  {560, 57, -263},
        {570, 78, -250},  {580, 112, -377}, {590, 157, -284}, {600, 212, -234}, {610, 274, -369}, {620, 342, -307},
        {630, 411, -224}, {640, 481, -355}, {650, 547, -329}, {660, 607, -220}, {670, 659, -337}, {680, 700, -349},
        {690, 730, -222}, {700, 746, -315}, {710, 749, -364}, {720, 737, -230}, {730, 713, -293}, {740, 675, -375},
        {750, 627, -244}, {760, 570, -271}, {770, 506, -379}, {780, 437, -262}, {790, 367, -251}, {800, 299, -378},
        {810, 234, -283}, {820, 176, -235}, {830, 127, -370}, {840, 89, -306},  {850, 63, -224},  {860, 51, -356},
        {870, 52, -328},  {880, 67, -220},  {890, 96, -338},
    };
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    const std::vector<bool> bossBar = RunOpening(s, 6, 900, [] { return hpbarexists; });
    ASSERT_EQ(Stage.clock, 900);
    ASSERT_EQ(CURRENT_STAGE, 6);

    std::vector<ScriptLogEntry> want;
    for (int t = 1; t <= 900; ++t) {
        if (!bossBar[t])
            for (const Point& p : kCopters)
                if (p.clock == t) want.push_back({t, Copter(p, t % 20 == 0, t % 20 == 0 ? 2 : 1)});
        for (const Call& c : kRows)
            if (c.clock == t) want.push_back({t, c.call});
    }
    EXPECT_TRUE(bossBar[181]) << "the mid-boss's bar is up from the frame after it comes";
    ExpectLog(log.Entries(), want);
}

// Single frames of stages 5 and 6 with a big enemy on screen or a boss bar up, and without: what comes, in order.
TEST(StageScripts56, GatedRowsBothWays) {
    const Case kCases[] = {
        {5, 3060, 0, 0, {"SpawnEnemy 200 -300 0 0 141 12 0 1", "SpawnEnemy 600 -300 0 0 141 12 0 1"}},
        {5, 3060, 1, 0, {}},
        {5, 3090, 0, 0, {"SpawnEnemy 400 -300 0 0 141 12 0 1"}},
        {5, 3090, 1, 0, {}},
        {5, 5720, 0, 0, {"SpawnEnemy 0 -200 45 6.5 15 21 0 1", "SpawnEnemy 800 -200 -45 6.5 15 21 0 1"}},
        {5, 5720, 1, 0, {}},
        {5, 6100, 0, 0, {"SpawnEnemy 400 -400 0 1.5 235 26 0 3"}},
        {5, 6100, 1, 0, {}},
        {5, 8260, 0, 0, {"SpawnEnemy 50 -160 0 0 18 7 1 1", "SpawnEnemy 150 -199 0 0 18 7 1 1", "SpawnEnemy 250 -160 0 0 18 7 1 1", "SpawnEnemy 350 -199 0 0 18 7 1 1", "SpawnEnemy 450 -160 0 0 18 7 1 1", "SpawnEnemy 550 -199 0 0 18 7 1 1", "SpawnEnemy 650 -160 0 0 18 7 1 1", "SpawnEnemy 750 -199 0 0 18 7 1 1"}},
        {5, 8260, 0, 1, {}},
        {6, 4500, 0, 0, {"SpawnEnemy 100 -250 0 0 350 10 2 2", "SpawnEnemy 400 -350 0 0 350 10 2 2", "SpawnEnemy 700 -250 0 0 350 10 2 2"}},
        {6, 4500, 0, 1, {}},
        {6, 4880, 0, 0, {"SpawnEnemy 367 -300 0 0 800 30 1 0", "SpawnEnemy 55 -350 0 2.5 25 18 0 2", "SpawnEnemy 744 -350 0 2.5 25 18 0 2"}},
        {6, 4880, 1, 0, {"SpawnEnemy 55 -350 0 2.5 25 18 0 2", "SpawnEnemy 744 -350 0 2.5 25 18 0 2"}},
        {6, 4880, 0, 1, {}},
        {6, 6840, 0, 0, {"SpawnEnemy 53 -313 0 0 15 7 1 2", "SpawnEnemy 740 -313 0 0 15 7 2 4", "SpawnEnemy 58 -300 0 1.5 105 26 0 3"}},
        {6, 6840, 1, 0, {}},
        {6, 9000, 0, 0, {"SpawnEnemy 749 -379 0 0 15 7 2 4", "SpawnEnemy 400 -250 0 6 820 20 0 2"}},
        {6, 9000, 1, 0, {}},
        {6, 9000, 0, 1, {}},
        {6, 10000, 0, 0, {"SpawnEnemy 689 -329 0 0 15 7 1 2", "SpawnEnemy 288 -300 0 0 150 10 2 2", "SpawnEnemy 400 -250 0 6 820 20 0 2", "SpawnEnemy 1000 100 0 1 1100 24 2 1"}},
        {6, 10000, 0, 1, {"SpawnEnemy 1000 100 0 1 1100 24 2 1"}},
        {6, 10800, 0, 0, {"SpawnEnemy -90 -300 0 0 300 29 0 0", "CreateBombable 400 -310 7"}},
        {6, 10800, 0, 1, {"CreateBombable 400 -310 7"}},
        {6, 11640, 0, 0, {"SpawnEnemy 200 -300 0 0 121 12 0 1", "SpawnEnemy 400 -300 0 0 121 12 0 1", "SpawnEnemy 600 -300 0 0 121 12 0 1"}},
        {6, 11640, 0, 1, {}},
        {6, 11700, 0, 0, {"SpawnEnemy 100 -300 0 0 121 12 0 1", "SpawnEnemy 300 -300 0 0 121 12 0 1", "SpawnEnemy 500 -300 0 0 121 12 0 1", "SpawnEnemy 700 -300 0 0 121 12 0 1", "CreateBombable 400 -310 7"}},
        {6, 11700, 0, 1, {"CreateBombable 400 -310 7"}},
    };
    ExpectFrames(kCases);
}

// Frames where a repeating group and a timeline row come together and the rules leave their order open: this
// game runs the groups first. The gated group is left out when a big enemy or a boss bar holds it back.
TEST(StageScripts56, SameFrameGroupsAndRows_FreeChoiceGroupsFirst) {
    const Case kCases[] = {
        {5, 160, 0, 0, {"SpawnEnemy 694 -233 0 0 15 7 1 2", "SpawnEnemy 105 -300 0 0 141 12 0 1", "CreateBombable 400 -130 5", "CreateBombable 400 -160 5", "CreateBombable 400 -190 5"}},
        {5, 160, 1, 0, {"CreateBombable 400 -130 5", "CreateBombable 400 -160 5", "CreateBombable 400 -190 5"}},
        {6, 500, 0, 0, {"SpawnEnemy 209 -231 0 0 15 7 1 2", "SpawnEnemy 150 -780 0 0 450 17 1 5", "SpawnEnemy 650 -780 0 0 450 17 1 5", "SpawnEnemy 30 -450 0 0 26 6 0 100", "SpawnEnemy 110 -480 0 0 26 6 0 100", "SpawnEnemy 190 -450 0 0 26 6 0 100", "SpawnEnemy 770 -450 0 0 26 6 0 100", "SpawnEnemy 690 -480 0 0 26 6 0 100", "SpawnEnemy 610 -450 0 0 26 6 0 100"}},
        {6, 500, 0, 1, {"SpawnEnemy 150 -780 0 0 450 17 1 5", "SpawnEnemy 650 -780 0 0 450 17 1 5", "SpawnEnemy 30 -450 0 0 26 6 0 100", "SpawnEnemy 110 -480 0 0 26 6 0 100", "SpawnEnemy 190 -450 0 0 26 6 0 100", "SpawnEnemy 770 -450 0 0 26 6 0 100", "SpawnEnemy 690 -480 0 0 26 6 0 100", "SpawnEnemy 610 -450 0 0 26 6 0 100"}},
    };
    ExpectFrames(kCases);
}

// Stage-5 frames whose row states its place among the groups of the same frame: the column, then the satellite
// trio, then the ENEMY26 pair at 1600; the big tanks before the crossing pair at 6000; the copter pair (x from
// sin(t/40) and sin(t/30), y from cos(t/5)) before the rows at 10,300 and 10,500.
TEST(StageScripts56, Stage5StatedSameFrameOrders) {
    const Case kCases[] = {
        {5, 1600, 0, 0, {"SpawnEnemy 550 -100 0 15 15 21 0 1", "SpawnEnemy 550 -185 0 15 15 21 0 1", "SpawnEnemy 550 -270 0 15 15 21 0 1", "SpawnEnemy 550 -355 0 15 15 21 0 1", "SpawnEnemy 550 -440 0 15 15 21 0 1", "SpawnEnemy 550 -525 0 15 15 21 0 1", "SpawnEnemy 550 -610 0 15 15 21 0 1", "SpawnEnemy 550 -695 0 15 15 21 0 1", "SpawnEnemy 550 -780 0 15 15 21 0 1",
                         "SpawnEnemy 940 -260 -90 4 8 1 1 2", "SpawnEnemy 970 -160 -90 4 8 1 1 2", "SpawnEnemy 900 -60 -90 4 8 1 1 2",
                         "SpawnEnemy 250 -400 0 1.5 235 26 0 3", "SpawnEnemy 550 -400 0 1.5 235 26 0 3"}},
        {5, 6000, 0, 0, {"SpawnEnemy 200 -300 30 6 700 3 2 1", "SpawnEnemy 600 -300 -30 6 700 3 2 1", "SpawnEnemy 0 -200 45 6.5 15 21 0 1", "SpawnEnemy 800 -200 -45 6.5 15 21 0 1"}},
        {5, 10300, 0, 0, {"SpawnEnemy 361 -249 0 0 15 7 2 4", "SpawnEnemy 125 -249 0 0 15 7 2 4", "SpawnEnemy 245 -250 0 0 900 23 1 1"}},
        {5, 10500, 0, 0, {"SpawnEnemy 55 -287 0 0 15 7 2 4", "SpawnEnemy 64 -287 0 0 15 7 2 4", "SpawnEnemy 650 -400 0 1.5 305 10 0 3", "SpawnEnemy 150 -400 0 1.5 305 10 0 3", "SpawnEnemy 400 -400 0 0 235 26 2 2"}},
    };
    ExpectFrames(kCases);
}

// The stage-6 mid-boss at 11,200 is the secret one exactly when the stage-2 mid-boss escaped; the ground speed
// never leaves 0..60 in stage 6.
TEST(StageScripts56, Stage6MidBossChoiceAndGroundSpeed) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    for (bool secret : {false, true}) {
        ScriptLog log;
        secretBossEnabled = secret;
        CURRENT_STAGE = 6;
        Stage.clock = 11200;
        RunStageScript();
        EXPECT_EQ(log.Calls(), std::vector<std::string>{secret ? "SpawnBoss 65" : "SpawnBoss 64"});
    }
    secretBossEnabled = false;
    struct Speed {
        int clock;
        float before, after;
    };
    for (const Speed& c : {Speed{13000, -3.0f, 0.0f}, Speed{13000, 75.0f, 60.0f}, Speed{13000, 12.5f, 12.5f},
                           Speed{100, 75.0f, 1.0f}}) {
        Stage.clock = c.clock;
        Stage.scrollSpeed = c.before;
        RunStageScript();
        EXPECT_EQ(Stage.scrollSpeed, c.after) << c.clock << " " << c.before;
    }
}

// The descent, run by the script alone from 6100 to 9300: the pieces scroll in with the ground, the ground stops
// at 7300, the doors open, the plates rush past nearest-last, and at 9199 it is over and the ground moves again.
TEST(Stage6Descent, FromSetUpToEnd) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    CURRENT_STAGE = 6;
    ViewOffSetX = 40;
    Stage.scrollSpeed = 1.0f;
    const St6DescendClass& d = st6Descend;
    EXPECT_EQ(d.active, 0);
    for (int t = 6100; t <= 9300; ++t) {
        Stage.clock = t;
        st6Descend.drawThisFrame = 0;
        RunStageScript();
        SCOPED_TRACE(t);
        if (t == 6149) {
            EXPECT_EQ(d.drawThisFrame, 0);
        }
        if (t == 6150) {
            EXPECT_EQ(d.active, 1);
            EXPECT_EQ(d.moving, 0);
            EXPECT_FLOAT_EQ(d.descentY, -799.0f);
        }
        if (t == 7299) {
            EXPECT_NEAR(d.descentY, 299.5f, 0.05f);
            EXPECT_EQ(d.descentFrame, 1.0f);
            EXPECT_EQ(d.doorOffset, 0.0f);
        }
        if (t == 7300) {
            EXPECT_EQ(Stage.scrollSpeed, 0.0f);
            EXPECT_EQ(d.moving, 1);
            EXPECT_EQ(d.descentFrame, 2.0f);
            EXPECT_EQ(Stage.midTiles[0].sprite.GetImage(), &BG_IMG[12]);
            EXPECT_EQ(Stage.farTiles[2].sprite.GetImage(), &BG_IMG[11]);
        }
        if (t == 7478) {
            EXPECT_EQ(d.doorOffset, 0.0f);
        }
        if (t == 7479) {
            EXPECT_EQ(d.doorOffset, 2.0f);
        }
        if (t == 7700) {
            EXPECT_FLOAT_EQ(d.plateSpeed, 0.04f);
            // The doors slide apart from the view's offset.
            EXPECT_FLOAT_EQ(d.leftDoor.GetPosition().x, -40 - d.doorOffset);
            EXPECT_FLOAT_EQ(d.rightDoor.GetPosition().x, 800 - 40 + d.doorOffset);
        }
        if (t == 8000) {
            EXPECT_EQ(d.plateSpeed, 1.0f);
            for (int k = 1; k < 10; ++k)
                EXPECT_LE(int(d.plateDepth[d.drawOrder[k - 1]]), int(d.plateDepth[d.drawOrder[k]])) << k;
            for (int k = 0; k < 10; ++k) {
                const float depth = d.plateDepth[k];
                EXPECT_FLOAT_EQ(d.plates[k].GetScale().x, 0.5f + depth / (170 - depth));
                EXPECT_EQ(d.plates[k].GetCenter().x, 360.0f);
            }
        }
        if (t == 9198) {
            EXPECT_EQ(d.active, 1);
        }
        if (t == 9199) {
            EXPECT_EQ(d.active, 0);
            EXPECT_EQ(d.moving, 0);
            // Near the end the plates swell past the camera.
            const float depth = d.plateDepth[0];
            EXPECT_NEAR(d.plates[0].GetScale().x, 0.5f + depth / (170 - depth) + 301.0f / 280, 1e-4);
        }
        if (t == 9199) {
            EXPECT_EQ(Stage.scrollSpeed, 0.0f);
        }
        if (t == 9200) {
            EXPECT_EQ(Stage.scrollSpeed, 1.0f);
            EXPECT_EQ(d.drawThisFrame, 0);
        }
    }
    ViewOffSetX = 0;
}

// Stage 5 ends 301 frames after its boss and stage 6 starts in the same frame; a stage-5 practice run ends
// there instead.
TEST(StageScripts56, Stage5EndsIntoStage6) {
    for (int practice : {0, 5}) {
        SCOPED_TRACE(practice);
        TempWorkDir dir;
        HeadlessSession s;
        s.Start(GameSetup{1, 1, practice, 0, false, false, 0});
        if (practice == 0) NEXT_STAGE(5);
        ScriptLog log;
        Stage.clock = 20000;
        STAGE_BOSS_KILLED = 1;
        s.Step(SessionInput{}, 300);
        EXPECT_EQ(STAGE_VAR5, 300);
        EXPECT_TRUE(log.Entries().empty());
        s.Step(SessionInput{});
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].call, "NEXT_STAGE 6");
        if (practice == 0) {
            EXPECT_TRUE(s.InGame());
            EXPECT_EQ(CURRENT_STAGE, 6);
            EXPECT_EQ(Stage.clock, 0);
            EXPECT_EQ(STAGE_VAR5, 0);
        } else {
            EXPECT_FALSE(s.InGame());
            EXPECT_EQ(menulayer, MENU_PRACTICE);
        }
    }
    menulayer = MENU_MAIN;
}

// 500 frames after the last boss is gone the ending begins; with the hidden boss enabled the clear is the
// hidden one. The run then ends in the name entry filed as a cleared game.
TEST(Stage6End, LeadsToTheEnding) {
    for (bool tlb : {false, true}) {
        SCOPED_TRACE(tlb);
        TempWorkDir dir;
        HeadlessSession s;
        for (int k = 0; k < 30; ++k) SCORE_CHART_SCORE[k] = 0;
        s.Start(GameSetup{2, 1, 0, 0, false, false, 0});
        NEXT_STAGE(6);
        ASSERT_EQ(CURRENT_STAGE, 6);
        Stage.clock = 20000;
        SCORE = 12345;
        tlbEnabled = tlb;
        STAGE_BOSS_KILLED = 1;
        s.Step(SessionInput{}, 500);
        EXPECT_EQ(STAGE_VAR4, 500);
        EXPECT_FALSE(Ending_beginning);
        EXPECT_FALSE(gameClear);
        s.Step(SessionInput{});
        EXPECT_EQ(STAGE_VAR4, 501);
        EXPECT_TRUE(gameClear);
        EXPECT_EQ(tlbClear, tlb);
        EXPECT_TRUE(Ending_beginning);
        EXPECT_EQ(Ending_darkness, 1);

        // Escape at the first page of the ending.
        int passes = 0;
        s.GetHost().SetFeeder([&passes](ScriptedInput&, std::vector<WindowEvent>& events) {
            if (++passes == 1) events.push_back(WindowEvent{WindowEvent::KeyPressed, Key::Escape});
        });
        for (int f = 0; f < 100 && s.InGame(); ++f) s.Step(SessionInput{});
        EXPECT_EQ(passes, 1);
        EXPECT_TRUE(Ending_ended);
        ASSERT_FALSE(s.InGame());
        EXPECT_EQ(menulayer, MENU_NAME_ENTRY);
        EXPECT_EQ(nm_hs_stage, tlb ? CHART_STAGE_ALL_PLUS : CHART_STAGE_ALL);
        EXPECT_EQ(nm_hs_score, 12345);
        menulayer = MENU_MAIN;
        INPUTTING_HIGHSCORE = false;
    }
    tlbClear = gameClear = tlbEnabled = false;
}

// A stage-6 practice run ends 300 frames after the boss, without the ending.
TEST(Stage6End, PracticeRunEndsWithoutTheEnding) {
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    s.Start(GameSetup{1, 1, 6, 0, false, false, 0});
    Stage.clock = 20000;
    STAGE_BOSS_KILLED = 1;
    s.Step(SessionInput{}, 300);
    ASSERT_TRUE(s.InGame());
    s.Step(SessionInput{});
    EXPECT_FALSE(s.InGame());
    EXPECT_EQ(menulayer, MENU_PRACTICE);
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"NEXT_STAGE 7"});
    EXPECT_EQ(STAGE_VAR4, 0);
    EXPECT_FALSE(gameClear);
    EXPECT_FALSE(Ending_beginning);
    menulayer = MENU_MAIN;
}

namespace {
// Shots all the way, a weave, a bomb now and then.
SessionInput PlayInput(int f) {
    SessionInput in;
    in.shoot = true;
    in.focus = (f / 150) % 2 == 1;
    const int weave = (f / 25) % 4;
    in.left = weave == 0;
    in.right = weave == 2;
    in.up = (f / 60) % 3 == 0;
    in.bomb = f % 500 == 499;
    return in;
}

// Stage 5 from its start, then stage 6 from just before the descent is set up, with the same jump in both runs.
std::vector<StateDigest> PlayStages(HeadlessSession& s, const GameSetup& setup) {
    const int stage5Frames = kSanitized ? 500 : 1500;
    const int stage6Frames = kSanitized ? 600 : 1300;
    std::vector<StateDigest> out;
    s.Start(setup);
    NEXT_STAGE(5);
    out.push_back(s.Digest());
    for (int f = 0; f < stage5Frames + stage6Frames && s.InGame(); ++f) {
        if (f == stage5Frames) {
            NEXT_STAGE(6);
            Stage.clock = 6140;
        }
        KeepShipAlive();
        s.Step(setup.playback ? SessionInput{} : PlayInput(f));
        out.push_back(s.Digest());
    }
    return out;
}
}  // namespace

TEST(Stage5And6Play, ReplayReproducesEveryFrame) {
    TempWorkDir dir;
    HeadlessSession s;
    GameSetup rec{4, 1, 0, 0, true, false, 0};
    const std::vector<StateDigest> recorded = PlayStages(s, rec);
    ASSERT_TRUE(s.InGame());
    EXPECT_EQ(CURRENT_STAGE, 6);
    EXPECT_EQ(st6Descend.active, 1);
    EXPECT_GT(recorded.back().score, 0);

    ASSERT_TRUE(SaveReplayFile(ReplaySlotPath(0)));
    GameSetup play = rec;
    play.record = false;
    play.playback = true;
    const std::vector<StateDigest> played = PlayStages(s, play);
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t f = 0; f < played.size(); ++f)
        ASSERT_EQ(played[f], recorded[f]) << "frame " << f << "\n  recorded: " << recorded[f].ToString()
                                          << "\n  played:   " << played[f].ToString();
    replaying = false;
}

// Both stages run their whole timelines without input; the bosses, warnings and music changes come on time
// whatever the waves meet.
TEST(StageScripts56, WholeTimelinesRun) {
    struct Case {
        int stage, lastClock;
        std::vector<std::string> landmarks;
    };
    const Case kCases[] = {
        {5, 12500, {"60 Play StageMusic5", "60 Stop StageComplete", "7500 SpawnBoss 51",
                    "12200 PlayWarning SUPPLY LINE DEFENDER 'PIPESPIDER' IS APPROACHING! 150", "12400 SpawnBoss 5",
                    "12400 Stop StageMusic5", "12400 Play BossMusic1"}},
        {6, 15001, {"10 Play StageMusic6", "180 SpawnBoss 66", "3025 SpawnBoss 60", "3600 SpawnBoss 61",
                    "4400 SpawnBoss 62", "7700 SpawnBoss 63", "11200 SpawnBoss 64", "13600 SpawnBoss 6",
                    "15000 Play FinalBossMusic"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stage);
        TempWorkDir dir;
        HeadlessSession s;
        ScriptLog log;
        s.Start(GameSetup{1, 1, c.stage, 0, false, false, 0});
        while (s.InGame() && Stage.clock < c.lastClock) {
            KeepShipAlive();
            s.Step(SessionInput{});
        }
        ASSERT_EQ(Stage.clock, c.lastClock);
        std::vector<std::string> landmarks;
        for (const ScriptLogEntry& e : log.Entries())
            if (e.call.rfind("SpawnEnemy", 0) != 0 && e.call.rfind("CreateBombable", 0) != 0)
                landmarks.push_back(std::to_string(e.clock) + " " + e.call);
        EXPECT_EQ(landmarks, c.landmarks);
    }
}
