// The stage scripts of stages 3 and 4: the opening of each stage in a run without input, the rows skipped while a
// big enemy is on screen, the waves computed from the clock or driven by reload2, stage 4's rush of large
// enemies, and each stage played through its boss into the next stage, reproduced by its replay.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/reloads.h"
#include "flow/flow_fixture.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "flow/stages/stage_script.h"
#include "persistence/replay_file.h"
#include "stage_test_support.h"

namespace {
using stage_test::Call;
using stage_test::ExpectLog;
using stage_test::KeepShipAlive;
using stage_test::ScriptLog;

// A game that begins at `stage` and goes on into the next stages as a full game does.
void StartAtStage(HeadlessSession& s, int stage, bool record = false, bool playback = false) {
    s.Start(GameSetup{1, 1, stage, 0, record, playback, 0});
    PRACTISE = 0;
}

// Runs the game without input until the stage clock reaches `last`; returns the big-enemy flag that each frame's
// script saw, indexed by clock.
std::vector<int> RunWithoutInput(HeadlessSession& s, int last) {
    std::vector<int> bigSeen(size_t(last) + 1, -1);
    while (s.InGame() && Stage.clock < last) {
        KeepShipAlive();
        bigSeen[size_t(Stage.clock) + 1] = STAGE_BIG_ENEMIES_SCREEN;
        s.Step(SessionInput{});
    }
    return bigSeen;
}
}  // namespace

// Stage 3's opening without input. ENEMY20 of 560 is still on screen at 870 and 900, so the two gated ENEMY12
// are lost; every gated row before it comes.
TEST(Stage3Script, OpeningOfARunWithoutInput) {
    static const Call kGolden[] = {
        {2, "Play StageMusic3"},
        {2, "Stop StageComplete"},
        {60, "SpawnEnemy 450 -250 0 2.5 25 18 0 2"},
        {80, "SpawnEnemy 350 -300 0 2.5 25 18 0 2"},
        {100, "SpawnEnemy 750 -350 0 2.5 25 18 0 2"},
        {160, "SpawnEnemy 150 -250 0 2.5 25 18 0 2"},
        {180, "SpawnEnemy 250 -300 0 2.5 25 18 0 2"},
        {200, "SpawnEnemy 50 -350 0 2.5 25 18 0 2"},
        {260, "SpawnEnemy 650 -250 0 2.5 25 18 0 2"},
        {280, "SpawnEnemy 750 -300 0 2.5 25 18 0 2"},
        {300, "SpawnEnemy 300 -350 0 2.5 25 18 0 2"},
        {350, "SpawnEnemy 600 -250 0 0 15 7 0 2"},
        {350, "SpawnEnemy 750 -300 0 0 15 7 0 2"},
        {400, "SpawnEnemy 150 -250 0 0 15 7 0 2"},
        {400, "SpawnEnemy 300 -270 0 0 15 7 0 2"},
        {400, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {433, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {450, "SpawnEnemy 350 -370 0 0 15 7 0 2"},
        {450, "SpawnEnemy 500 -300 0 0 15 7 0 2"},
        {466, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {499, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {500, "SpawnEnemy 600 -250 0 0 15 7 0 2"},
        {500, "SpawnEnemy 750 -300 0 0 15 7 0 2"},
        {532, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {560, "SpawnEnemy 300 -180 0 6 910 20 0 2"},
        {565, "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {590, "SpawnEnemy 770 -220 220 6 16 1 0 1"},
        {600, "SpawnEnemy 30 -250 90 6 16 1 0 1"},
        {970, "SpawnEnemy 700 -250 -80 6 16 1 0 1"},
        {970, "SpawnEnemy 710 -350 -95 6 16 1 0 1"},
        {1000, "SpawnEnemy 480 -180 0 6 910 20 0 2"},
        {1020, "SpawnEnemy 150 -250 0 0 15 7 0 2"},
        {1020, "SpawnEnemy 300 -270 0 0 15 7 0 2"},
        {1030, "SpawnEnemy 350 -370 0 0 15 7 0 2"},
        {1030, "SpawnEnemy 500 -300 0 0 15 7 0 2"},
        {1040, "SpawnEnemy 600 -250 0 0 15 7 0 2"},
        {1040, "SpawnEnemy 750 -300 0 0 15 7 0 2"},
    };
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    StartAtStage(s, 3);
    const std::vector<int> bigSeen = RunWithoutInput(s, 1100);
    ASSERT_EQ(Stage.clock, 1100);
    ExpectLog(log.Entries(), kGolden);
    // The gated rows came exactly on the frames that saw no big enemy.
    struct Gated {
        int clock;
        const char* kind;  // hp and type of the row's enemies
    };
    static const Gated kGated[] = {{60, " 25 18 "},  {80, " 25 18 "},  {100, " 25 18 "}, {160, " 25 18 "},
                                   {180, " 25 18 "}, {200, " 25 18 "}, {260, " 25 18 "}, {280, " 25 18 "},
                                   {300, " 25 18 "}, {350, " 15 7 "},  {400, " 15 7 "},  {450, " 15 7 "},
                                   {500, " 15 7 "},  {870, " 141 12 "}, {900, " 141 12 "}};
    for (const Gated& g : kGated) {
        bool spawned = false;
        for (const ScriptLogEntry& e : log.Entries())
            spawned |= e.clock == g.clock && e.call.find(g.kind) != std::string::npos;
        EXPECT_EQ(spawned, bigSeen[size_t(g.clock)] == 0) << "clock " << g.clock;
    }
    EXPECT_EQ(bigSeen[870], 1);
    EXPECT_EQ(bigSeen[900], 1);
}

// Stage 4's opening without input: the swarm (not gated here), the ENEMY14 rising from below, ENEMY15.
TEST(Stage4Script, OpeningOfARunWithoutInput) {
    static const Call kGolden[] = {
        {60, "Play StageMusic4"},
        {60, "Stop StageComplete"},
        {150, "SpawnEnemy 50 -128 0 6 5 13 0 1"},
        {150, "SpawnEnemy 50 -178 0 6 5 13 0 1"},
        {150, "SpawnEnemy 50 -228 0 6 5 13 0 1"},
        {150, "SpawnEnemy 50 -278 0 6 5 13 0 1"},
        {150, "SpawnEnemy 750 -200 0 6 5 13 1 1"},
        {150, "SpawnEnemy 750 -250 0 6 5 13 1 1"},
        {150, "SpawnEnemy 750 -300 0 6 5 13 1 1"},
        {150, "SpawnEnemy 750 -350 0 6 5 13 1 1"},
        {150, "SpawnEnemy 140 -123 0 6 5 13 0 1"},
        {150, "SpawnEnemy 140 -173 0 6 5 13 0 1"},
        {150, "SpawnEnemy 140 -223 0 6 5 13 0 1"},
        {150, "SpawnEnemy 140 -273 0 6 5 13 0 1"},
        {150, "SpawnEnemy 660 -195 0 6 5 13 1 1"},
        {150, "SpawnEnemy 660 -245 0 6 5 13 1 1"},
        {150, "SpawnEnemy 660 -295 0 6 5 13 1 1"},
        {150, "SpawnEnemy 660 -345 0 6 5 13 1 1"},
        {150, "SpawnEnemy 230 -118 0 6 5 13 0 1"},
        {150, "SpawnEnemy 230 -168 0 6 5 13 0 1"},
        {150, "SpawnEnemy 230 -218 0 6 5 13 0 1"},
        {150, "SpawnEnemy 230 -268 0 6 5 13 0 1"},
        {150, "SpawnEnemy 570 -190 0 6 5 13 1 1"},
        {150, "SpawnEnemy 570 -240 0 6 5 13 1 1"},
        {150, "SpawnEnemy 570 -290 0 6 5 13 1 1"},
        {150, "SpawnEnemy 570 -340 0 6 5 13 1 1"},
        {150, "SpawnEnemy 320 -113 0 6 5 13 0 1"},
        {150, "SpawnEnemy 320 -163 0 6 5 13 0 1"},
        {150, "SpawnEnemy 320 -213 0 6 5 13 0 1"},
        {150, "SpawnEnemy 320 -263 0 6 5 13 0 1"},
        {150, "SpawnEnemy 480 -185 0 6 5 13 1 1"},
        {150, "SpawnEnemy 480 -235 0 6 5 13 1 1"},
        {150, "SpawnEnemy 480 -285 0 6 5 13 1 1"},
        {150, "SpawnEnemy 480 -335 0 6 5 13 1 1"},
        {200, "SpawnEnemy 400 850 0 0 150 14 0 1"},
        {230, "SpawnEnemy 200 850 0 0 150 14 0 1"},
        {260, "SpawnEnemy 600 850 0 0 150 14 0 1"},
        {290, "SpawnEnemy 300 850 0 0 150 14 0 1"},
        {320, "SpawnEnemy 500 850 0 0 150 14 0 1"},
        {350, "SpawnEnemy 150 850 0 0 150 14 0 1"},
        {360, "SpawnEnemy 400 850 0 0 150 14 0 1"},
        {440, "SpawnEnemy 300 -180 0 0 1000 15 0 1"},
    };
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    StartAtStage(s, 4);
    RunWithoutInput(s, 700);
    ASSERT_EQ(Stage.clock, 700);
    ExpectLog(log.Entries(), kGolden);
}

// The rows skipped (not delayed) while a big enemy was on screen in the previous frame, against the rows of the
// same frame that come either way.
TEST(Stage3And4Scripts, GatedRowsBothWays) {
    struct Case {
        int stage, clock;
        int withoutBig, withBig;  // calls of the frame
        const char* first;        // the frame's first call without a big enemy
        const char* firstWithBig; // and with one ("" when none)
    };
    static const Case kCases[] = {
        {3, 60, 1, 0, "SpawnEnemy 450 -250 0 2.5 25 18 0 2", ""},
        {3, 300, 1, 0, "SpawnEnemy 300 -350 0 2.5 25 18 0 2", ""},
        {3, 350, 2, 0, "SpawnEnemy 600 -250 0 0 15 7 0 2", ""},
        {3, 400, 3, 1, "SpawnEnemy 150 -250 0 0 15 7 0 2", "SpawnEnemy 600 -350 0 2.5 25 18 0 2"},
        {3, 500, 2, 0, "SpawnEnemy 600 -250 0 0 15 7 0 2", ""},
        {3, 870, 1, 0, "SpawnEnemy 500 -300 0 0 141 12 0 1", ""},
        {3, 900, 1, 0, "SpawnEnemy 700 -300 0 0 141 12 0 1", ""},
        {3, 1450, 6, 0, "SpawnEnemy 150 -250 0 0 15 7 0 1", ""},
        {3, 1600, 8, 2, "SpawnEnemy 150 -250 0 0 15 7 0 2", "SpawnEnemy 700 -470 0 0 45 6 1 100"},
        {3, 1000, 1, 1, "SpawnEnemy 480 -180 0 6 910 20 0 2", "SpawnEnemy 480 -180 0 6 910 20 0 2"},
        {4, 150, 32, 32, "SpawnEnemy 50 -128 0 6 5 13 0 1", "SpawnEnemy 50 -128 0 6 5 13 0 1"},
        {4, 1000100, 0, 0, "", ""},
        {4, 1000200, 1, 0, "SpawnEnemy 400 -200 0 0 335 11 1 3", ""},
        {4, 1000700, 1, 0, "SpawnEnemy 400 -200 0 0 335 11 1 3", ""},
        {4, 1000800, 0, 0, "", ""},
    };
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    for (const Case& c : kCases) {
        for (int big : {0, 1}) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + " clock " + std::to_string(c.clock) + " big " +
                         std::to_string(big));
            ScriptLog log;
            STAGE_VAR1 = 0;
            reload2 = 100;  // keeps stage 4's ENEMY16 stream out of these frames
            stage_test::RunScriptFrame(c.stage, c.clock, big);
            ASSERT_EQ(log.Entries().size(), size_t(big ? c.withBig : c.withoutBig));
            if (!log.Entries().empty()) {
                EXPECT_EQ(log.Entries().front().call, big ? c.firstWithBig : c.first);
            }
        }
    }
    STAGE_BIG_ENEMIES_SCREEN = 0;
    reload2 = 0;
}

// Stage 3's waves computed from the clock: the two ENEMY18 lanes, the satellite columns past the mid-boss
// (3300 itself excluded, the left column ending at 4350) and the copters on a sine of the clock.
TEST(Stage3Script, WavesFromTheClock) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    ScriptLog log;
    CURRENT_STAGE = 3;
    Stage.scroll = 0;
    Stage.loop = false;
    for (int t = 1; t <= 6950; ++t) {
        Stage.clock = t;
        STAGE_BIG_ENEMIES_SCREEN = 0;
        if (t == 500) Stage.scroll = 1001;  // past 1000 the ground loops
        RunStageScript();
        EXPECT_EQ(bool(Stage.loop), t >= 500) << t;
        if (t == 6800) {
            EXPECT_EQ(Stage.scrollSpeed, 1.5f);
        }
    }
    // GROUNDHOG's burst: the ground races away from 6801 to 6899 and stays fast.
    EXPECT_NEAR(Stage.scrollSpeed, 11.4f, 1e-3f);
    EXPECT_EQ(log.ClocksOf("SpawnEnemy 600 -350 0 2.5 25 18 0 2"),
              (std::vector<int>{400, 433, 466, 499, 532, 565}));
    EXPECT_EQ(log.ClocksOf("SpawnEnemy 150 -350 0 2.5 25 18 0 2"),
              (std::vector<int>{4500, 4533, 4566, 4599, 4632, 4665}));

    const std::vector<std::string> right = log.CallsWith(" -90 4 8 1 1 3");
    const std::vector<std::string> left = log.CallsWith(" 90 4 8 1 1 3");
    std::vector<int> rightClocks, leftClocks;
    for (int t = 3350; t <= 3950; t += 50) rightClocks.insert(rightClocks.end(), {t, t});
    for (int t = 3750; t <= 4350; t += 50) leftClocks.insert(leftClocks.end(), {t, t});
    EXPECT_EQ(log.ClocksOf(" -90 4 8 1 1 3"), rightClocks);
    EXPECT_EQ(log.ClocksOf(" 90 4 8 1 1 3"), leftClocks);
    ASSERT_EQ(right.size(), 26u);
    ASSERT_EQ(left.size(), 26u);
    EXPECT_EQ(right[0], "SpawnEnemy 970 -345 -90 4 8 1 1 3");
    EXPECT_EQ(right[1], "SpawnEnemy 900 -165 -90 4 8 1 1 3");
    EXPECT_EQ(right[25], "SpawnEnemy 900 735 -90 4 8 1 1 3");
    EXPECT_EQ(left[0], "SpawnEnemy -170 -345 90 4 8 1 1 3");
    EXPECT_EQ(left[25], "SpawnEnemy -100 735 90 4 8 1 1 3");
    // At 4100 and 4150 the ENEMY17 comes before the frame's satellites.
    for (int t : {4100, 4150}) {
        std::vector<std::string> frame;
        for (const ScriptLogEntry& e : log.Entries())
            if (e.clock == t) frame.push_back(e.call);
        ASSERT_EQ(frame.size(), 3u) << t;
        EXPECT_NE(frame[0].find(" 500 17 "), std::string::npos) << t;
    }

    std::vector<std::string> copters;
    std::vector<int> copterClocks, wantClocks;
    for (const ScriptLogEntry& e : log.Entries())
        if (e.clock > 6000 && e.call.find(" 15 7 0 2") != std::string::npos) {
            copters.push_back(e.call);
            copterClocks.push_back(e.clock);
        }
    for (int t = 6020; t <= 6480; t += 20) wantClocks.push_back(t);
    EXPECT_EQ(copterClocks, wantClocks);
    static const int kX[] = {84, 356, 733, 491, 165, 261, 595, 749, 247, 52,  177, 738,
                             658, 341, 110, 409, 699, 440, 129, 67,  636, 744, 535, 50};
    ASSERT_EQ(copters.size(), std::size(kX));
    for (size_t k = 0; k < copters.size(); ++k)
        EXPECT_EQ(copters[k], "SpawnEnemy " + std::to_string(kX[k]) + " -300 0 0 15 7 0 2");
}

// Stage 4's two ENEMY16 streams on reload2: four abreast at 701 + 21k, eight at 1,000,101 + 33k, the second
// volley order from the right half to the left.
TEST(Stage4Script, Enemy16StreamsOnReload2) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    ScriptLog log;
    CURRENT_STAGE = 4;
    STAGE_VAR1 = 0;
    auto runFrom = [](int from, int to) {
        for (int t = from; t <= to; ++t) {
            Stage.clock = t;
            RunStageScript();
            ManageReloads();
        }
    };
    runFrom(1, 1000);
    runFrom(1000001, 1000900);
    std::vector<int> first, second;
    for (int k = 0; k <= 9; ++k) first.insert(first.end(), 4, 701 + 21 * k);
    for (int k = 0; k <= 20; ++k) second.insert(second.end(), 8, 1000101 + 33 * k);
    EXPECT_EQ(log.ClocksOf(" 15 13 15 16 0 1"), first);
    EXPECT_EQ(log.ClocksOf(" 0 13 15 16 1 1"), second);
    const std::vector<std::string> volley = log.CallsWith(" 0 13 15 16 1 1");
    ASSERT_GE(volley.size(), 8u);
    const std::vector<std::string> want = {"560", "620", "700", "780", "20", "100", "180", "260"};
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(volley[k], "SpawnEnemy " + want[k] + " -80 0 13 15 16 1 1");
    // At 1,000,200 the volley comes before the ENEMY11.
    std::vector<std::string> at200;
    for (const ScriptLogEntry& e : log.Entries())
        if (e.clock == 1000200) at200.push_back(e.call);
    ASSERT_EQ(at200.size(), 9u);
    EXPECT_EQ(at200.back(), "SpawnEnemy 400 -200 0 0 335 11 1 3");
}

// Stage 4's rush: one frame of the script from a given state.
TEST(Stage4Script, RushControl) {
    struct Case {
        const char* what;
        int clock, var1, cooldown;
        bool bossInPlay, death;
        const char* spawns;  // the SpawnBoss kinds of the frame
        int var1After, clockAfter, cooldownAfter;
    };
    static const Case kCases[] = {
        {"waiting", 1400, 0, -50, false, false, "", 0, 1400, 0},
        {"opens", 1500, 0, 0, false, false, "43", 1, 1500, 0},
        {"opens, later steps skipped", 1500, 2, 0, true, false, "43", 1, 1500, 0},
        {"43 gone", 5000, 2, 0, false, false, "42", 3, 5000, -1},
        {"42 gone", 5000, 4, 0, false, false, "44", 5, 5000, -1},
        {"44 gone", 5000, 6, 0, false, false, "45 46", 7, 5000, -1},
        {"twins gone", 5000, 9, 0, false, false, "47", 10, 5000, -1},
        {"twins gone, death mode", 5000, 9, 0, false, true, "48", 10, 5000, -1},
        {"boss in play", 5000, 3, -150, true, false, "", 3, 5000, 0},
        {"180 frames without a boss", 5000, 3, -179, false, false, "", 3, 5000, -180},
        {"181 frames without a boss", 5000, 3, -180, false, false, "44", 5, 5000, -181},
        {"rush over", 20000, 11, 0, false, false, "", 0, 1000000, 0},
        {"jump only once", 1000001, 11, 0, false, false, "", 11, 1000001, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptLog log;
        CURRENT_STAGE = 4;
        Stage.clock = c.clock;
        STAGE_VAR1 = c.var1;
        STAGE_BOSS_KILLED = 0;
        stage4_bosscooldown = c.cooldown;
        hpbarexists = c.bossInPlay;
        SHINUGAYOI = c.death;
        reload2 = 100;
        RunStageScript();
        std::string spawns;
        for (const std::string& call : log.CallsWith("SpawnBoss ")) {
            if (!spawns.empty()) spawns += ' ';
            spawns += call.substr(10);
        }
        EXPECT_EQ(spawns, c.spawns);
        EXPECT_EQ(STAGE_VAR1, c.var1After);
        EXPECT_EQ(Stage.clock, c.clockAfter);
        EXPECT_EQ(stage4_bosscooldown, c.cooldownAfter);
    }
    // Once the boss is dead the count stands still.
    {
        ScriptLog log;
        Stage.clock = 1020000;
        STAGE_VAR1 = 1;
        STAGE_BOSS_KILLED = 1;
        STAGE_VAR5 = 0;
        hpbarexists = false;
        stage4_bosscooldown = -180;
        RunStageScript();
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_EQ(stage4_bosscooldown, -180);
        EXPECT_TRUE(log.CallsWith("SpawnBoss").empty());
    }
    STAGE_VAR1 = STAGE_VAR5 = STAGE_BOSS_KILLED = 0;
    SHINUGAYOI = false;
    hpbarexists = false;
    reload2 = 0;
}

namespace {
struct PlayedStage {
    std::vector<StateDigest> digests;
    std::vector<ScriptLogEntry> log;
    int bossKilledAt = -1;  // the clock of the frame that marked the stage boss dead
};

// From the start at `stage`, without input, into the next stage up to its clock 5.
PlayedStage PlayThrough(HeadlessSession& s, int stage, bool playback) {
    PlayedStage run;
    ScriptLog log;
    StartAtStage(s, stage, !playback, playback);
    run.digests.push_back(s.Digest());
    for (int f = 0; f < 60000 && s.InGame() && !(CURRENT_STAGE == stage + 1 && Stage.clock == 5); ++f) {
        KeepShipAlive();
        s.Step(SessionInput{});
        run.digests.push_back(s.Digest());
        if (CURRENT_STAGE == stage && STAGE_BOSS_KILLED == 1 && run.bossKilledAt < 0) run.bossKilledAt = Stage.clock;
    }
    run.log = log.Entries();
    return run;
}

// The calls other than enemies and ground structures, as "clock call".
std::vector<std::string> Landmarks(const std::vector<ScriptLogEntry>& log) {
    std::vector<std::string> out;
    for (const ScriptLogEntry& e : log)
        if (e.call.rfind("SpawnEnemy", 0) != 0 && e.call.rfind("CreateBombable", 0) != 0)
            out.push_back(std::to_string(e.clock) + " " + e.call);
    return out;
}

// Plays the stage, saves its replay, plays the replay: the digests agree on every frame.
PlayedStage PlayAndReplay(int stage) {
    HeadlessSession s;
    PlayedStage recorded = PlayThrough(s, stage, false);
    EXPECT_TRUE(SaveReplayFile(ReplaySlotPath(0)));
    PlayedStage played = PlayThrough(s, stage, true);
    EXPECT_EQ(played.digests.size(), recorded.digests.size());
    for (size_t f = 0; f < played.digests.size() && f < recorded.digests.size(); ++f)
        if (!(played.digests[f] == recorded.digests[f])) {
            ADD_FAILURE() << "frame " << f << "\n  recorded: " << recorded.digests[f].ToString()
                          << "\n  played:   " << played.digests[f].ToString();
            break;
        }
    return recorded;
}
}  // namespace

// Stage 3 without input: the mid-boss, GROUNDHOG, its warning and music, and the stage change 301 frames after
// the boss's end; its replay reproduces it.
TEST(Stage3Play, ThroughTheBossToStage4) {
    TempWorkDir dir;
    const PlayedStage run = PlayAndReplay(3);
    ASSERT_EQ(CURRENT_STAGE, 4);
    ASSERT_EQ(Stage.clock, 5);
    ASSERT_GT(run.bossKilledAt, 6000);
    const std::vector<std::string> want = {
        "2 Play StageMusic3",
        "2 Stop StageComplete",
        "3040 SpawnBoss 31",
        "6000 SpawnBoss 3",
        "6600 PlayWarning ATTACK THE TARGET 'GROUNDHOG'! 150",
        "6650 Stop StageMusic3",
        "6650 Play BossMusic1",
        std::to_string(run.bossKilledAt + 301) + " NEXT_STAGE 4",
    };
    EXPECT_EQ(Landmarks(run.log), want);
}

// Stage 4 without input: the rush of large enemies one after another, the clock jump, KING CRIMSON and the
// stage change; its replay reproduces it.
TEST(Stage4Play, ThroughTheRushAndTheBossToStage5) {
    TempWorkDir dir;
    const PlayedStage run = PlayAndReplay(4);
    ASSERT_EQ(CURRENT_STAGE, 5);
    ASSERT_EQ(Stage.clock, 5);
    ASSERT_GT(run.bossKilledAt, 1001360);
    const std::vector<std::string> landmarks = Landmarks(run.log);
    std::vector<std::string> kinds;
    std::vector<int> rushClocks;
    for (const ScriptLogEntry& e : run.log)
        if (e.call.rfind("SpawnBoss", 0) == 0) {
            kinds.push_back(e.call.substr(10));
            rushClocks.push_back(e.clock);
        }
    EXPECT_EQ(kinds, (std::vector<std::string>{"43", "42", "44", "45", "46", "47", "4"}));
    ASSERT_EQ(rushClocks.size(), 7u);
    EXPECT_EQ(rushClocks[0], 1500);
    for (size_t k : {1, 2, 3, 5}) EXPECT_GT(rushClocks[k], rushClocks[k - 1]);
    EXPECT_EQ(rushClocks[4], rushClocks[3]);  // the twins come together
    EXPECT_LT(rushClocks[5], 1000000);
    EXPECT_EQ(rushClocks[6], 1001360);
    const std::vector<std::string> want = {
        "60 Play StageMusic4",
        "60 Stop StageComplete",
        "1350 PlayWarning MULTIPLE LARGE ENEMIES APPROACHING! 150",
    };
    ASSERT_GE(landmarks.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(landmarks.begin(), landmarks.begin() + 3), want);
    const std::vector<std::string> tail = {
        "1001150 PlayWarning TERRIBLE BATTLESHIP 'KING CRIMSON' IS APPROACHING! 150",
        "1001360 SpawnBoss 4",
        "1001420 Stop StageMusic4",
        "1001420 Play BossMusic2",
        std::to_string(run.bossKilledAt + 301) + " NEXT_STAGE 5",
    };
    ASSERT_GE(landmarks.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(landmarks.end() - 5, landmarks.end()), tail);
}
