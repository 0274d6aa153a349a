// The stage scripts: stage 1's calls in a run without input, the waves skipped while a big enemy is on screen,
// stage 2's cooldown waves and timeline, a played stage 1 from PLAY to stage 2 that its replay reproduces, and
// stage 1 on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/data_support.h"
#include "core/globals.h"
#include "core/reloads.h"
#include "flow/flow_fixture.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "flow/stages/stage_script.h"
#include "persistence/replay_file.h"
#include "platform/image.h"
#include "platform/window.h"
#include "stage_test_support.h"

using stage_test::Call;
using stage_test::KeepShipAlive;
using stage_test::ScriptLog;

// Every call of stage 1 in a game without input, from PLAY to the first frames of stage 2: the boss is never
// hit, so its phases run out of time and it is defeated with nothing scored. Whether the swarm of 1890 comes
// depends on whether a big enemy of the earlier waves is still on screen just before; either way it is all or
// nothing.
TEST(Stage1Script, TimelineOfARunWithoutInput) {
    static const Call kGolden[] = {
        {2, "Play StageMusic1"},
        {2, "Stop StageComplete"},
        {130, "SpawnEnemy 400 -150 0 0 5 7 1 5"},
        {170, "SpawnEnemy 150 -250 0 0 5 7 0 5"},
        {170, "SpawnEnemy 250 -350 0 0 5 7 1 5"},
        {170, "SpawnEnemy 600 -120 0 0 5 7 0 5"},
        {270, "SpawnEnemy 550 -350 0 0 5 7 0 5"},
        {270, "SpawnEnemy 250 -350 0 0 5 7 1 3"},
        {350, "SpawnEnemy 350 -250 0 0 5 7 0 3"},
        {350, "SpawnEnemy 450 -350 0 0 5 7 1 3"},
        {350, "SpawnEnemy 200 -150 0 0 5 7 1 3"},
        {400, "SpawnEnemy 650 -280 0 0 5 7 0 3"},
        {460, "SpawnEnemy 950 280 0 0 250 10 1 1"},
        {560, "SpawnEnemy 520 -120 45 6 16 5 0 2"},
        {560, "SpawnEnemy 370 -120 45 6 16 5 0 2"},
        {560, "SpawnEnemy 700 -120 45 6 16 5 0 2"},
        {670, "SpawnEnemy 200 -300 0 0 141 12 0 1"},
        {670, "SpawnEnemy 350 -450 0 0 141 12 0 1"},
        {780, "SpawnEnemy 950 250 0 0 250 10 1 1"},
        {800, "SpawnEnemy 450 -120 0 6 16 5 0 2"},
        {800, "SpawnEnemy 580 -120 0 6 16 5 0 2"},
        {800, "SpawnEnemy 720 -120 0 6 16 5 0 2"},
        {800, "SpawnEnemy 505 -250 0 6 16 5 0 2"},
        {800, "SpawnEnemy 650 -250 0 6 16 5 0 2"},
        {800, "SpawnEnemy 410 -380 0 6 16 5 0 2"},
        {800, "SpawnEnemy 570 -380 0 6 16 5 0 2"},
        {850, "SpawnEnemy 180 -400 0 0 335 11 0 3"},
        {1040, "SpawnEnemy 100 -250 0 0 15 7 0 3"},
        {1100, "CreateBombable 181 -482 3"},
        {1100, "CreateBombable 240 -1022 3"},
        {1100, "CreateBombable 775 -1331 3"},
        {1100, "SpawnEnemy 250 -250 0 0 15 7 1 3"},
        {1100, "SpawnEnemy 350 -350 0 0 335 11 0 3"},
        {1160, "SpawnEnemy 400 -250 0 0 15 7 0 3"},
        {1220, "SpawnEnemy 550 -250 0 0 15 7 1 3"},
        {1250, "SpawnEnemy 650 -400 0 0 335 11 0 3"},
        {1280, "SpawnEnemy 700 -250 0 0 15 7 0 3"},
        {1280, "SpawnEnemy 200 -250 0 0 15 7 0 3"},
        {1340, "SpawnEnemy 550 -350 0 0 15 7 1 3"},
        {1340, "SpawnEnemy 150 -350 0 0 15 7 1 3"},
        {1400, "SpawnEnemy 400 -380 0 0 15 7 0 3"},
        {1400, "SpawnEnemy 100 -380 0 0 15 7 0 3"},
        {1400, "SpawnEnemy 350 -320 0 0 16 5 0 2"},
        {1400, "SpawnEnemy 500 -520 0 0 16 5 0 2"},
        {1400, "SpawnEnemy 650 -320 0 0 16 5 0 2"},
        {1580, "SpawnEnemy 400 -410 0 0 141 12 0 1"},
        {1580, "SpawnEnemy 600 -128 0 6 35 9 0 1"},
        {1580, "SpawnEnemy 200 -128 0 6 35 9 0 1"},
        {1650, "SpawnEnemy 180 -330 0 0 16 5 0 2"},
        {1650, "SpawnEnemy 230 -510 0 0 16 5 0 2"},
        {1650, "SpawnEnemy 580 -578 0 0 16 5 0 2"},
        {1650, "SpawnEnemy 620 -389 0 0 16 5 0 2"},
        {1800, "SpawnEnemy 300 -128 0 6 35 9 0 1"},
        {1800, "SpawnEnemy 500 -128 0 6 35 9 0 1"},
        {2050, "SpawnEnemy 120 -120 34 6 16 1 0 2"},
        {2050, "SpawnEnemy 300 -120 74 6 16 1 0 2"},
        {2050, "SpawnEnemy 450 -120 0 6 16 1 0 2"},
        {2050, "SpawnEnemy 580 -120 -25 6 16 1 0 2"},
        {2050, "SpawnEnemy 720 -120 0 6 16 1 0 2"},
        {2050, "SpawnEnemy 180 -250 -5 6 16 1 0 2"},
        {2050, "SpawnEnemy 350 -250 -45 6 16 1 0 2"},
        {2050, "SpawnEnemy 505 -250 20 6 16 1 0 2"},
        {2050, "SpawnEnemy 650 -250 40 6 16 1 0 2"},
        {2050, "SpawnEnemy 770 -220 0 6 16 5 0 2"},
        {2050, "SpawnEnemy 100 -380 -45 6 16 1 0 2"},
        {2050, "SpawnEnemy 280 -380 -45 6 16 1 0 2"},
        {2050, "SpawnEnemy 410 -380 20 6 16 1 0 2"},
        {2050, "SpawnEnemy 570 -380 40 6 16 1 0 2"},
        {2050, "SpawnEnemy 680 -380 -45 6 16 1 0 2"},
        {2200, "SpawnEnemy 250 -220 0 0 250 10 2 1"},
        {2200, "SpawnEnemy 650 -250 0 0 250 10 2 1"},
        {2480, "Stop StageMusic1"},
        {2480, "PlayWarning GARGANTUAN BATTLETANK 'UKKO' IS APPROACHING! 150"},
        {2590, "Play BossMusic1"},
        {2710, "SpawnBoss 1"},
        {12210, "NEXT_STAGE 2"},
        {1, "CreateBombable 100 180 1"},
        {1, "CreateBombable 400 180 1"},
        {1, "CreateBombable 700 180 1"},
        {5, "Play StageMusic2"},
        {5, "Stop StageComplete"},
    };
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    s.Start(GameSetup{1, 1, 0});
    int bigEnemyBefore1890 = -1;
    while (s.InGame() && !(CURRENT_STAGE == 2 && Stage.clock == 10)) {
        KeepShipAlive();
        s.Step(SessionInput{});
        if (CURRENT_STAGE == 1 && Stage.clock == 1889) bigEnemyBefore1890 = STAGE_BIG_ENEMIES_SCREEN;
    }
    ASSERT_EQ(CURRENT_STAGE, 2) << "the game ended early";
    ASSERT_NE(bigEnemyBefore1890, -1);
    std::vector<ScriptLogEntry> swarm, rest;
    for (const ScriptLogEntry& e : log.Entries()) (e.clock == 1890 ? swarm : rest).push_back(e);
    EXPECT_EQ(swarm.size(), bigEnemyBefore1890 ? 0u : 32u);
    stage_test::ExpectLog(rest, kGolden);
    EXPECT_EQ(SCORE, 0);
}

// The waves that are skipped (not delayed) while a big enemy was on screen in the previous frame.
TEST(StageScripts, GatedWavesNeedNoBigEnemyOnScreen) {
    struct Case {
        int stage, clock, spawns;
        const char* first;
        const char* last;
    };
    static const Case kCases[] = {
        {1, 1890, 32, "SpawnEnemy 50 -128 0 6 5 13 0 1", "SpawnEnemy 480 -335 0 6 5 13 1 1"},
        {2, 1150, 3, "SpawnEnemy 300 -310 0 0 15 4 0 1", "SpawnEnemy 500 -310 0 0 15 4 0 1"},
        {2, 1180, 2, "SpawnEnemy 600 -310 0 0 15 4 0 1", "SpawnEnemy 700 -310 0 0 15 4 0 1"},
        {2, 1190, 2, "SpawnEnemy 100 -310 0 0 15 4 0 1", "SpawnEnemy 200 -310 0 0 15 4 0 1"},
        {2, 1220, 3, "SpawnEnemy 300 -310 0 0 15 4 0 1", "SpawnEnemy 500 -310 0 0 15 4 0 1"},
    };
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    for (const Case& c : kCases) {
        for (int big : {0, 1}) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + " clock " + std::to_string(c.clock) + " big " +
                         std::to_string(big));
            ScriptLog log;
            stage_test::RunScriptFrame(c.stage, c.clock, big);
            std::vector<ScriptLogEntry> spawns = log.Matching("SpawnEnemy");
            ASSERT_EQ(spawns.size(), big ? 0u : size_t(c.spawns));
            if (big) continue;
            EXPECT_EQ(spawns.front().call, c.first);
            EXPECT_EQ(spawns.back().call, c.last);
        }
    }
    // The swarm comes in four pairs of columns; the fifth call opens the first right-hand column.
    {
        ScriptLog log;
        stage_test::RunScriptFrame(1, 1890, 0);
        ASSERT_EQ(log.Entries().size(), 32u);
        EXPECT_EQ(log.Entries()[3].call, "SpawnEnemy 50 -278 0 6 5 13 0 1");
        EXPECT_EQ(log.Entries()[4].call, "SpawnEnemy 750 -200 0 6 5 13 1 1");
        EXPECT_EQ(log.Entries()[8].call, "SpawnEnemy 140 -123 0 6 5 13 0 1");
    }
    STAGE_BIG_ENEMIES_SCREEN = 0;
}

// Stage 2's cooldown waves: a satellite every 61 frames from 1701, and the ENEMY9 sweep that starts once the
// mid-boss is gone and repeats every 422 frames, both closing at 2899.
TEST(StageScripts, Stage2CooldownWaves) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    ScriptLog log;
    CURRENT_STAGE = 2;
    STAGE_VAR1 = 0;
    for (int t = 1; t <= 3000; ++t) {
        Stage.clock = t;
        if (t == 2000) STAGE_VAR1 = 1;  // the mid-boss has left
        RunStageScript();
        ManageReloads();
    }
    std::vector<int> satellites, sweeps;
    std::vector<std::string> sweepX;
    for (const ScriptLogEntry& e : log.Entries()) {
        if (e.call == "SpawnEnemy 170 -210 0 4 20 1 1 3") satellites.push_back(e.clock);
        if (e.call.find(" -128 0 6 35 9 0 1") != std::string::npos) {
            sweeps.push_back(e.clock);
            sweepX.push_back(e.call.substr(11, e.call.find(' ', 11) - 11));
        }
    }
    std::vector<int> wantSatellites;
    for (int k = 0; k < 20; ++k) wantSatellites.push_back(1701 + 61 * k);
    EXPECT_EQ(satellites, wantSatellites);
    const std::vector<int> wantSweeps = {2041, 2081, 2121, 2161, 2201, 2261, 2301, 2341, 2381,
                                         2463, 2503, 2543, 2583, 2623, 2683, 2723, 2763, 2803, 2885};
    EXPECT_EQ(sweeps, wantSweeps);
    const std::vector<std::string> wantX = {"100", "250", "400", "550", "700", "550", "400", "250", "100",
                                            "100", "250", "400", "550", "700", "550", "400", "250", "100",
                                            "100"};
    EXPECT_EQ(sweepX, wantX);
    STAGE_VAR1 = 0;
}

// Stage 2 runs its whole timeline; the bosses it spawns stand in their slots whether or not their scripts do
// anything yet.
TEST(StageScripts, Stage2RunsItsTimeline) {
    TempWorkDir dir;
    HeadlessSession s;
    ScriptLog log;
    s.Start(GameSetup{1, 1, 2, 0, false, false, 0});
    ASSERT_EQ(CURRENT_STAGE, 2);
    while (s.InGame() && Stage.clock < 4800) {
        KeepShipAlive();
        s.Step(SessionInput{});
    }
    ASSERT_EQ(Stage.clock, 4800);
    EXPECT_EQ(CURRENT_STAGE, 2);
    std::vector<std::string> landmarks;
    for (const ScriptLogEntry& e : log.Entries())
        if (e.call.rfind("SpawnEnemy", 0) != 0 && e.call.rfind("CreateBombable", 0) != 0)
            landmarks.push_back(std::to_string(e.clock) + " " + e.call);
    const std::vector<std::string> want = {
        "5 Play StageMusic2",
        "5 Stop StageComplete",
        "1350 SpawnBoss 12",
        "4530 PlayWarning LARGE BATTLESHIP 'NIMBUS' IS APPROACHING! 150",
        "4600 SpawnBoss 2",
        "4750 Stop StageMusic2",
        "4750 Play BossMusic2",
    };
    EXPECT_EQ(landmarks, want);
}

namespace {
// Shots all the way, a short weave, a bomb now and then; at the boss, focused and close in.
SessionInput PlayInput(int f) {
    SessionInput in;
    const bool boss = CURRENT_STAGE == 1 && Stage.clock > 2700;
    in.shoot = true;
    in.focus = boss;
    in.up = boss && Stage.clock < 2800;
    const int weave = (f / 10) % 4;
    in.left = weave == 0;
    in.right = weave == 2;
    in.bomb = f % 600 == 599;
    return in;
}

struct PlayedRun {
    std::vector<StateDigest> digests;
    int bossDefeatedAt = -1;  // stage-1 clock of the defeat
    bool bossTimedOut = false;
};

// From PLAY until the fifth frame of stage 2 (or 20,000 frames).
PlayedRun PlayStage1(HeadlessSession& s, const GameSetup& setup) {
    PlayedRun run;
    s.Start(setup);
    run.digests.push_back(s.Digest());
    for (int f = 0; f < 20000 && s.InGame() && !(CURRENT_STAGE == 2 && Stage.clock == 5); ++f) {
        KeepShipAlive();
        s.Step(setup.playback ? SessionInput{} : PlayInput(f));
        run.digests.push_back(s.Digest());
        const boss& B = Pomo[0];
        if (CURRENT_STAGE == 1 && B.kind == BOSS_UKKO && B.alive && B.deathFrames > 0 && run.bossDefeatedAt < 0) {
            run.bossDefeatedAt = Stage.clock;
            run.bossTimedOut = B.timedOut == 1;
        }
    }
    return run;
}
}  // namespace

// A played stage 1, from PLAY through the boss to stage 2, recorded and played back from the replay file: the
// digest agrees on every frame.
TEST(Stage1Play, RunToStage2ReplaysFrameForFrame) {
    TempWorkDir dir;
    HeadlessSession s;
    GameSetup rec{3, 1, 0, 0, true, false, 0};
    PlayedRun recorded = PlayStage1(s, rec);
    ASSERT_EQ(CURRENT_STAGE, 2);
    ASSERT_EQ(Stage.clock, 5);
    EXPECT_GT(recorded.bossDefeatedAt, 2710);
    EXPECT_FALSE(recorded.bossTimedOut) << "the boss should fall to the ship's shots";
    EXPECT_GT(recorded.digests.back().score, 0);

    ASSERT_TRUE(SaveReplayFile(ReplaySlotPath(0)));
    GameSetup play = rec;
    play.record = false;
    play.playback = true;
    PlayedRun played = PlayStage1(s, play);
    ASSERT_EQ(played.digests.size(), recorded.digests.size());
    for (size_t f = 0; f < played.digests.size(); ++f)
        ASSERT_EQ(played.digests[f], recorded.digests[f]) << "frame " << f << "\n  recorded: "
                                                          << recorded.digests[f].ToString()
                                                          << "\n  played:   " << played.digests[f].ToString();
    EXPECT_EQ(played.bossDefeatedAt, recorded.bossDefeatedAt);
}

namespace {
// The colour the sprite's picture has at the middle of its sub-rectangle.
Color MiddleOf(const Sprite& s) {
    const IntRect& r = s.GetSubRect();
    return s.GetImage()->GetPixel(unsigned(r.left + r.right) / 2, unsigned(r.top + r.bottom) / 2);
}

bool Near(Color a, Color b) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) < 40 && d(a.g, b.g) < 40 && d(a.b, b.b) < 40;
}

// How many of the sprites show their own picture's middle colour at their place on the screen.
template <class Pool, int N>
int ShownOnScreen(const Image& shot, Pool (&pool)[N], int last, bool (*eligible)(const Pool&)) {
    int shown = 0;
    for (int k = 0; k <= last; ++k) {
        const Pool& r = pool[k];
        if (!r.alive || !eligible(r) || !r.sprite.GetImage() || r.sprite.GetImage()->Empty()) continue;
        const Vec2f p = r.sprite.GetPosition();
        const int sx = int(p.x) - ViewOffSetX, sy = int(p.y);
        if (sx < 2 || sy < 2 || sx >= int(shot.GetWidth()) - 2 || sy >= int(shot.GetHeight()) - 2) continue;
        const Color want = MiddleOf(r.sprite);
        if (want.a < 200) continue;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) found = Near(shot.GetPixel(unsigned(sx + dx), unsigned(sy + dy)), want);
        shown += found;
    }
    return shown;
}
}  // namespace

// Stage 1 drawn into a window over the generated pictures: enemies, their bullets and the HUD are on screen.
TEST(Stage1Screen, EnemiesBulletsAndHudAreDrawn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    data_support::TempTree tree;
    ASSERT_TRUE(data_support::RunDatagen(tree.Data()));
    data_support::ScopedCwd cwd(tree.Game());
    InitGame();
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0, 0, false, false, 0});
    // Headless up to the moment, then a few frames into a window (drawing under Xvfb is slow).
    while (s.InGame() && Stage.clock < 1010) {
        KeepShipAlive();
        s.Step(PlayInput(Stage.clock));
        if (Stage.clock == 1005) s.GetHost().UseWindow(true);
    }
    Window* window = dynamic_cast<Window*>(&s.GetHost().Target());
    ASSERT_NE(window, nullptr);
    Image shot;
    window->Capture(shot);
    if (const char* out = std::getenv("STAGE1_SCREENSHOT")) shot.SaveToFile(out);
    ASSERT_EQ(shot.GetWidth(), 800u);

    const int enemies = ShownOnScreen(shot, vihu, VIHU_WALK, +[](const enemy& e) { return e.layer == LAYER_AIR; });
    const int bullets = ShownOnScreen(shot, Pati, PATI_LIMIT, +[](const bullet& b) { return b.delay < 0; });
    EXPECT_GE(enemies, 1);
    EXPECT_GE(bullets, 3);
    // The HUD: the score in white at the top left, over the side panel.
    int white = 0;
    for (unsigned y = 2; y < 35; ++y)
        for (unsigned x = 2; x < 95; ++x) {
            const Color c = shot.GetPixel(x, y);
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GE(white, 20);
}
