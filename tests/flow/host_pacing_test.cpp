// Frame pacing with vertical sync: displays that return at once, refresh at 60 Hz (a little late, as real ones
// wake), or refresh faster or slower, all on a fake clock through the platform's clock and sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/reloads.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/host.h"
#include "platform/clock.h"

namespace {
constexpr double kBudget = 1.0 / 60;

// The clock moves only by the frame's work, the sleeps (each a little over, as real sleeps are) and the
// display's wait.
class FakeTime {
public:
    double now = 100.0;
    std::vector<int> sleeps;
    FakeTime() {
        SetTimeSource([this] { return now; });
        SetSleeper([this](int ms) {
            sleeps.push_back(ms);
            now += ms / 1000.0 + 0.0001;
        });
        frameClock.Reset();
    }
    ~FakeTime() {
        SetTimeSource(nullptr);
        SetSleeper(nullptr);
        frameClock.Reset();
    }
};

// A display that returns at once (refresh 0), or waits for its next refresh and returns a little after it,
// the lateness taken in turn from `lateMs`.
class FakeDisplayHost final : public Host {
public:
    FakeDisplayHost(FakeTime& time, double refreshHz, std::vector<double> lateMs)
        : time_(time), refreshHz_(refreshHz), lateMs_(std::move(lateMs)) {}
    DrawTarget& Target() override { return target_; }
    const InputSource& Input() const override { return keys_; }
    bool PollEvent(WindowEvent&) override { return false; }
    void Close() override {}
    int refreshesWaited = 0;

protected:
    void Present() override {
        refreshesWaited = 0;
        if (refreshHz_ <= 0) return;
        const double period = 1 / refreshHz_;
        const double next = (std::floor(time_.now / period) + 1) * period;
        refreshesWaited = static_cast<int>(std::lround((next - lastRefresh_) / period));
        lastRefresh_ = next;
        time_.now = next + lateMs_[presents_++ % lateMs_.size()] / 1000;
    }

private:
    FakeTime& time_;
    double refreshHz_;
    std::vector<double> lateMs_;
    double lastRefresh_ = 0;
    size_t presents_ = 0;
    HeadlessTarget target_;
    ScriptedInput keys_;
};

struct PacedRun {
    std::vector<double> frameEnds;  // seconds, after the display and any sleep
    std::vector<int> refreshes;     // refreshes each display waited for (0: returned at once)
    double measuredRate = 0;        // frames a second over the run from the fourth frame on, by `Framerate`
};

// `frames` frames of the given work each, ended as a game frame ends: the frame limiter, then the display.
PacedRun RunFrames(FakeTime& time, FakeDisplayHost& host, const std::vector<double>& workMs, int frames) {
    PacedRun run;
    double seconds = 0;
    for (int k = 0; k < frames; ++k) {
        time.now += workMs[k % workMs.size()] / 1000;
        LimitFrameRate();
        host.Display();
        run.frameEnds.push_back(time.now);
        run.refreshes.push_back(host.refreshesWaited);
        if (k >= 3) seconds += 1 / Framerate;
    }
    run.measuredRate = frames > 3 ? (frames - 3) / seconds : 0;
    return run;
}
}  // namespace

TEST(VsyncPacing, NeverFasterThanSixtyAndNoSleepOnTopOfASixtyHertzRefresh) {
    struct Case {
        const char* name;
        double refreshHz;
        std::vector<double> lateMs, workMs;
        bool sleeps;
        double secondsPer60;  // what 60 frames take once the loop has settled
    };
    const std::vector<Case> cases = {
        {"returns at once (vertical sync not honoured)", 0, {0}, {3, 2, 5, 4}, true, 1.0},
        {"60 Hz, late by up to 1.5 ms", 60, {0, 0.9, 0.2, 1.5, 0.4, 0.05}, {3, 9, 14, 6}, false, 1.0},
        {"59.94 Hz", 59.94, {0.3, 0.1, 0.6}, {4, 12}, false, 60 / 59.94},
        {"120 Hz", 120, {0.2}, {3, 5}, true, 1.0},
        {"144 Hz", 144, {0.1, 0.4}, {3, 2, 5}, true, 1.0},
    };
    vsync_opt = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTime time;
        FakeDisplayHost host(time, c.refreshHz, c.lateMs);
        host.SetVerticalSync(true);
        PacedRun run = RunFrames(time, host, c.workMs, 600);
        EXPECT_EQ(!time.sleeps.empty(), c.sleeps);
        // Every 60 frames from the third on take a second, within the millisecond a sleep is rounded to (or
        // the display's own rate when that is slower). Unpaced they took a fifth of a second.
        double shortest = 1e9, longest = 0;
        for (size_t k = 2; k + 60 < run.frameEnds.size(); ++k) {
            shortest = std::min(shortest, run.frameEnds[k + 60] - run.frameEnds[k]);
            longest = std::max(longest, run.frameEnds[k + 60] - run.frameEnds[k]);
        }
        EXPECT_NEAR(shortest, c.secondsPer60, 0.0016);
        EXPECT_NEAR(longest, c.secondsPer60, 0.0016);
        EXPECT_NEAR(run.measuredRate, 60 / c.secondsPer60, 0.1);
        // A 60 Hz display shows every frame at the next refresh: nothing slept past one.
        if (c.refreshHz == 60) {
            for (size_t k = 1; k < run.refreshes.size(); ++k) EXPECT_EQ(run.refreshes[k], 1) << "frame " << k;
        }
    }
    vsync_opt = false;
}

// Worked by hand: 3 ms of work per frame on a display that returns at once. The first display only starts the
// pacer (due at 100.003 s), the second is one frame of slack (due then 100.019667); from the third on each frame
// sleeps down to its due time, a budget after the last: 100.009 → sleep 10 (to 100.0191), 100.0221 → 14,
// 100.0362 + 3 ms → 13 (due 100.053).
TEST(VsyncPacing, SleepsTheRemainderRoundedDown) {
    FakeTime time;
    FakeDisplayHost host(time, 0, {0});
    vsync_opt = true;
    host.SetVerticalSync(true);
    RunFrames(time, host, {3}, 5);
    EXPECT_EQ(time.sleeps, (std::vector<int>{10, 14, 13}));

    // A stall (a second of loading) is not made up for: the frame that ends it and the next one (the frame of
    // slack) run at once, and the third is held again.
    time.sleeps.clear();
    time.now += 1.0;
    RunFrames(time, host, {3}, 3);
    EXPECT_EQ(time.sleeps.size(), 1u);
    vsync_opt = false;
}

// Without vertical sync the frame limiter alone paces the loop, exactly as before: (int)(16.67 − 3 + 1) = 14
// after 3 ms of work, and the display adds nothing.
TEST(VsyncPacing, WithoutVsyncOnlyTheFrameLimiterSleeps) {
    FakeTime time;
    FakeDisplayHost host(time, 0, {0});
    host.SetVerticalSync(true);
    host.SetVerticalSync(false);
    vsync_opt = false;
    RunFrames(time, host, {3}, 20);
    EXPECT_EQ(time.sleeps, std::vector<int>(20, 14));
}

// The fault players met: with vertical sync on and a display that does not honour it the game ran at some 300
// frames a second, and a 100 ms tap of Down on the main menu lasted 30 frames and moved the cursor four rows.
// Held to 60 frames a second it lasts six frames: one row (a held direction repeats every eighth frame).
TEST(VsyncPacing, ATapMovesTheMenuCursorOneRow) {
    TempWorkDir dir;
    FakeTime time;
    ScriptedHost host;
    Running = true;
    quitAtOnce = false;
    onmenu = true;
    menulayer = MENU_MAIN;
    menudelay = 0;
    restarting_game = false;
    inputDelay = -2;
    menuCursor = MAIN_ITEM_PLAY;
    gamemode = 1;
    vsync_opt = true;
    host.SetVerticalSync(true);
    const double tapStart = time.now + 0.2, tapEnd = tapStart + 0.1;
    host.SetFeeder([&](ScriptedInput& keys, std::vector<WindowEvent>&) {
        time.now += 0.003;  // the frame's own work
        if (time.now >= tapStart && time.now < tapEnd) keys.Set(Key::Down, true);
    });
    while (time.now < tapEnd + 0.2) RunMenuFrame(host);
    EXPECT_EQ(menuCursor, MAIN_ITEM_PRACTICE);
    // Half a second of menu: 30 frames, and one of slack after the first display.
    EXPECT_GE(host.Displays(), 30);
    EXPECT_LE(host.Displays(), 32);
    vsync_opt = false;
    menuCursor = MAIN_ITEM_PLAY;
}
