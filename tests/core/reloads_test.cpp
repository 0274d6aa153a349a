#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "core/reloads.h"
#include "platform/clock.h"

namespace {
void ClearModes() {
    Novicemode = SHINUGAYOI = false;
}
}  // namespace

TEST(ManageReloads, TimersStopAtTheirFloors) {
    ClearModes();
    reload2 = 60;
    playerreload = 5;
    BombTime = 5;
    reload6 = -20000;
    Explosionsound1reload = -20;
    for (int f = 0; f < 60; ++f) ManageReloads();
    EXPECT_EQ(reload2, 0);
    for (int f = 0; f < 10000; ++f) ManageReloads();
    EXPECT_EQ(reload2, -10000);
    ManageReloads();
    EXPECT_EQ(reload2, -10000);
    EXPECT_EQ(playerreload, -5);
    EXPECT_EQ(BombTime, -5);
    EXPECT_EQ(reload6, -20000);
    EXPECT_EQ(Explosionsound1reload, -20);
    // A fractional float timer stops at the first value not above -10000.
    reload7 = -9999.5f;
    ManageReloads();
    EXPECT_EQ(reload7, -10000.5f);
    ManageReloads();
    EXPECT_EQ(reload7, -10000.5f);
    int t = 5;
    playerreload = t;
    for (int f = 0; f < 10; ++f) ManageReloads();
    EXPECT_EQ(playerreload, -5);
}

TEST(ManageReloads, RankBoundsByMode) {
    struct Case {
        bool novice, death;
        double in, out;
    } cases[] = {
        {false, false, 12000000, 9999999}, {false, false, 0, 1},       {false, false, 5000000, 5000000},
        {true, false, 5000000, 1},         {false, true, 5, 10000000}, {true, true, 5, 10000000},
    };
    for (const Case& c : cases) {
        Novicemode = c.novice;
        SHINUGAYOI = c.death;
        RANK = c.in;
        ManageReloads();
        EXPECT_EQ(RANK, c.out) << c.novice << c.death << " " << c.in;
    }
    ClearModes();
}

// The derived rank values the game frame sets before any script runs: xRANK is the rank over ten million
// (rounded to a float once), MULTIBULLET is 1 below six million, 2 from six to eight million, 3 from eight and a
// half million, and keeps its previous value in between.
TEST(Rank, DerivedFactorAndMultibullet) {
    struct Case {
        int before;
        double rank;
        float xRank;
        int after;
    };
    const Case cases[] = {
        {3, 1, 1e-7f, 1},                 {2, 5999999, 0.5999999f, 1}, {1, 6000000, 0.6f, 2},
        {3, 7999999, 0.7999999f, 2},      {2, 8000000, 0.8f, 2},       {1, 8200000, 0.82f, 1},
        {3, 8200000, 0.82f, 3},           {2, 8499999, 0.8499999f, 2}, {2, 8500000, 0.85f, 3},
        {1, 9999999, 0.9999999f, 3},      {1, 10000000, 1.0f, 3},
    };
    for (const Case& c : cases) {
        MULTIBULLET = c.before;
        RANK = c.rank;
        UpdateRankDerived();
        EXPECT_EQ(MULTIBULLET, c.after) << "rank " << c.rank << " from " << c.before;
        EXPECT_EQ(xRANK, c.xRank) << "rank " << c.rank;
    }
    // S_RANK rounds the rank to a float before it divides: 16,777,217 is 16,777,216 as a float.
    RANK = 16777217;
    EXPECT_EQ(S_RANK(), 16777216.f / 10000000);
    RANK = 10000000;
    EXPECT_EQ(RankAdd(5), 10000005);
    EXPECT_EQ(RANK, 10000005);
    EXPECT_EQ(RankAdd(-0.5), 10000004.5);
    MULTIBULLET = 1;
    RANK = 0;
}

TEST(FrameLimiter, SleepsWhatRemainsPlusOne) {
    double now = 100.0;
    std::vector<int> slept;
    SetTimeSource([&] { return now; });
    SetSleeper([&](int ms) { slept.push_back(ms); now += ms / 1000.0; });
    struct Case {
        double elapsedMs;
        bool vsync, unlimit;
        int sleep;  // -1: no sleep
        bool unlimitAfter;
    } cases[] = {
        {10.3, false, false, 7, false}, {16.0, false, false, 1, false}, {17.0, false, false, -1, false},
        {10.0, true, false, -1, false}, {3.0, false, true, 2, false},   {3.0, true, true, -1, true},
    };
    for (const Case& c : cases) {
        frameClock.Reset();
        now += c.elapsedMs / 1000.0;
        vsync_opt = c.vsync;
        fps_Unlimit = c.unlimit;
        slept.clear();
        LimitFrameRate();
        if (c.sleep < 0)
            EXPECT_TRUE(slept.empty()) << c.elapsedMs;
        else
            EXPECT_EQ(slept, std::vector<int>{c.sleep}) << c.elapsedMs;
        EXPECT_EQ(fps_Unlimit, c.unlimitAfter);
        EXPECT_GT(Framerate, 0);
    }
    // A clock that does not move leaves the rate as it was.
    frameClock.Reset();
    vsync_opt = true;
    float before = Framerate;
    LimitFrameRate();
    EXPECT_EQ(Framerate, before);
    vsync_opt = false;
    fps_Unlimit = false;
    SetTimeSource(nullptr);
    SetSleeper(nullptr);
}
