// A recorded run played back through the replay file reproduces the state on every frame; a run drawn into a
// window and a headless run agree; a game start leaves the generator in a fixed state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "../support/draws.h"
#include "combat/enemy.h"
#include "combat/item.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/session.h"
#include "flow_fixture.h"
#include "persistence/replay.h"
#include "persistence/replay_file.h"

namespace {
constexpr int kPauseFrame = 700;

int RunFrames() { return kSanitized ? 1500 : 3000; }

// Movement in every direction, held and tapped shots, focus phases and single bomb presses.
SessionInput ScriptedInput(int f) {
    SessionInput in;
    switch ((f / 40) % 5) {
        case 0: in.left = true; break;
        case 1: in.right = true; break;
        case 3: in.left = in.right = true; break;
        default: break;
    }
    switch ((f / 70) % 3) {
        case 0: in.up = true; break;
        case 1: in.down = true; break;
        default: break;
    }
    in.shoot = (f % 200) < 150 || (f % 7) == 0;
    in.focus = (f / 90) % 2 == 1;
    in.bomb = (f % 450) == 300 || (f % 450) == 301;
    return in;
}

// The pause menu: the cursor goes down and back up, then RETURN.
std::vector<ScriptedFrame> PauseScript() {
    std::vector<ScriptedFrame> frames(40);
    frames[3].held = {Key::Down};
    frames[15].held = {Key::Up};
    frames[30].held = {Key::Z};
    return frames;
}

// Things the running game meets, put in by the test in both runs alike: enemies and medals.
void SpawnThings(int f) {
    static const int kTypes[] = {ENEMY_SATELLITE, ENEMY_COPTER, ENEMY_TANK, ENEMY_MIDSHIP, ENEMY_PSHIP1};
    if (f % 90 == 10) {
        int type = kTypes[(f / 90) % 5];
        SpawnEnemy(120 + (f * 37) % 560, -40, 0, 2, 30, type, (f / 90) % 2, 0);
    }
    if (f % 160 == 20) CreateItem(200 + (f * 13) % 400, 100, ITEM_MEDAL);
    if (f % 230 == 40) CreateItem(400, 200, ITEM_BOMB_FRAGMENT);
}

std::vector<StateDigest> PlayRun(HeadlessSession& s, const GameSetup& setup, bool live) {
    s.Start(setup);
    std::vector<StateDigest> out;
    out.push_back(s.Digest());
    const int frames = RunFrames();
    for (int f = 0; f < frames && s.InGame(); ++f) {
        SpawnThings(f);
        SessionInput in = live ? ScriptedInput(f) : SessionInput{};
        if (f == kPauseFrame)
            s.StepWithPause(in, PauseScript());
        else
            s.Step(in);
        out.push_back(s.Digest());
    }
    return out;
}

void ExpectSameRuns(const std::vector<StateDigest>& a, const std::vector<StateDigest>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t f = 0; f < a.size(); ++f)
        ASSERT_EQ(a[f], b[f]) << "frame " << f << "\n  first:  " << a[f].ToString()
                              << "\n  second: " << b[f].ToString();
}

struct Combo {
    int ship, mode, practice;
};

class ReplayDeterminism : public ::testing::TestWithParam<Combo> {};
}  // namespace

TEST_P(ReplayDeterminism, PlaybackReproducesEveryFrame) {
    TempWorkDir dir;
    const Combo c = GetParam();
    HeadlessSession s;
    GameSetup rec{c.ship, c.mode, c.practice, 2000000.0, true, false, 0};
    std::vector<StateDigest> recorded = PlayRun(s, rec, true);
    // The run did something: the ship moved or the world changed.
    EXPECT_NE(recorded.front().poolHash, recorded.back().poolHash);

    ASSERT_TRUE(SaveReplayFile(ReplaySlotPath(0)));
    GameSetup play = rec;
    play.record = false;
    play.playback = true;
    std::vector<StateDigest> played = PlayRun(s, play, false);
    ExpectSameRuns(recorded, played);
}

std::vector<Combo> AllCombos() {
    std::vector<Combo> out;
    for (int practice : {0, 1})
        for (int mode = 1; mode <= 3; ++mode)
            for (int ship = 1; ship <= 4; ++ship)
                out.push_back(Combo{ship, mode, practice ? 1 + (ship + mode) % 6 : 0});
    return out;
}

INSTANTIATE_TEST_SUITE_P(ShipsModesAndPractice, ReplayDeterminism, ::testing::ValuesIn(AllCombos()),
                         [](const ::testing::TestParamInfo<Combo>& i) {
                             return "Ship" + std::to_string(i.param.ship) + "Mode" + std::to_string(i.param.mode) +
                                    (i.param.practice ? "PracticeStage" + std::to_string(i.param.practice) : "");
                         });

TEST(Determinism, WindowAndHeadlessRunsAgree) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempWorkDir dir;
    GameSetup setup{2, 1, 1, 0, true, false, 0};
    std::vector<StateDigest> headless, windowed;
    {
        HeadlessSession s(false);
        headless = PlayRun(s, setup, true);
    }
    {
        HeadlessSession s(true);
        windowed = PlayRun(s, setup, true);
        EXPECT_GT(s.GetHost().Displays(), 0);
    }
    ExpectSameRuns(headless, windowed);
}

TEST(Determinism, GameStartLeavesTheGeneratorAfterThePrimingDraws) {
    TempWorkDir dir;
    HeadlessSession s;
    // A generator left anywhere by earlier play makes no difference.
    setrandoms();
    for (int k = 0; k < 123; ++k) Random(0, 1);
    s.Start(GameSetup{3, 3, 0});
    std::uint32_t seeded = 1;
    std::uint32_t saved = random_state;
    random_state = seeded;
    DrawCounter from_seed;
    random_state = saved;
    EXPECT_EQ(from_seed.Count(5000), 2201);
}

TEST(Determinism, TwoGamesInARowFromTheSameInputsAreIdentical) {
    TempWorkDir dir;
    HeadlessSession s;
    GameSetup setup{1, 1, 2, 0, false, false, 0};
    std::vector<StateDigest> first = PlayRun(s, setup, true);
    std::vector<StateDigest> second = PlayRun(s, setup, true);
    ExpectSameRuns(first, second);
}
