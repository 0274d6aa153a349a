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

TEST(Rank, MultibulletHysteresis) {
    RANK = 7000000;
    UpdateRankDerived();
    EXPECT_EQ(MULTIBULLET, 2);
    RANK = 8200000;  // rose from below: stays 2
    UpdateRankDerived();
    EXPECT_EQ(MULTIBULLET, 2);
    RANK = 9000000;
    UpdateRankDerived();
    EXPECT_EQ(MULTIBULLET, 3);
    RANK = 8200000;  // fell from above: stays 3
    UpdateRankDerived();
    EXPECT_EQ(MULTIBULLET, 3);
    struct { double rank; int mb; } edges[] = {{5999999, 1}, {6000000, 2}, {8500000, 3}, {1, 1}};
    for (auto e : edges) {
        RANK = e.rank;
        UpdateRankDerived();
        EXPECT_EQ(MULTIBULLET, e.mb) << e.rank;
    }
    RANK = 10000000;
    UpdateRankDerived();
    EXPECT_EQ(xRANK, 1.0f);
    EXPECT_EQ(RankAdd(5), 10000005);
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
