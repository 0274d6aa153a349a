// The stage-clear banner: its fade over a stage clear, the DEATH-mode tally and what it pays, and where the
// banner's pieces land on screen.
#include <gtest/gtest.h>

#include <string>

#include "combat/pools.h"
#include "core/globals.h"
#include "flow/front_end/screen_support.h"
#include "flow/game/game_frame.h"
#include "flow/game/stage_change.h"
#include "flow/game/stage_clear.h"

namespace {
void SetMode(int mode) {
    gamemode = mode;
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}

// A fresh banner on stage `stage`, DEATH mode or not, shown at opacity `a` once this frame's step is taken.
void BannerAt(int stage, bool death, int a) {
    SetMode(death ? 3 : 1);
    CURRENT_STAGE = stage;
    rushinto_frame = stage;
    PRACTISE = 0;
    // With S = 0 the banner falls by 25 in the frame.
    STAGE_VAR5 = 0;
    blackscreen = a + 25;
    RushIntoFrame = 0;
    allframes = 0;
}
}  // namespace

TEST(StageClear, BannerTimeline) {
    SetMode(1);
    CURRENT_STAGE = 4;
    blackscreen = 0;
    rushinto_frame = 0;
    HeadlessTarget t;
    for (int S = 1; S <= 300; ++S) {
        STAGE_VAR5 = S;
        HandleStageClear(t);
        EXPECT_EQ(rushinto_frame, 4);
        // Hidden up to S = 120, then +7 a frame, fully shown from S = 157.
        const int want = S <= 120 ? 0 : (S < 157 ? 7 * (S - 120) : 255);
        EXPECT_EQ(blackscreen, want) << S;
    }
    // The next stage starts: the banner fades out over 11 frames, still on the old stage's picture.
    CURRENT_STAGE = 5;
    STAGE_VAR5 = 0;
    for (int f = 1; f <= 12; ++f) {
        HandleStageClear(t);
        EXPECT_EQ(blackscreen, f <= 10 ? 255 - 25 * f : 0) << f;
        EXPECT_EQ(rushinto_frame, 4);
    }
}

TEST(StageClear, TallyValues) {
    struct BombCase {
        int fragments, bombs;
    };
    for (BombCase c : {BombCase{0, 0}, {29, 0}, {30, 1}, {59, 1}, {60, 2}, {119, 3}, {120, 4}, {150, 4}})
        EXPECT_EQ(BombsForTally(c.fragments), c.bombs) << c.fragments;
    struct BonusCase {
        int stage, bonus;
    };
    for (BonusCase c : {BonusCase{1, 100000}, {2, 200000}, {5, 500000}, {7, 700000}, {0, 100000}, {13, 100000}})
        EXPECT_EQ(ClearBonusForStage(c.stage), c.bonus) << c.stage;
}

// The TOTAL line shows exactly what the next stage's start pays into the score.
TEST(StageClear, TallyTotalIsWhatTheNextStagePays) {
    struct Case {
        int stage, lives, fragments;
        const char* total;
    };
    const Case cases[] = {
        {1, 2, 95, "TOTAL         1150000 pts."},
        {5, 0, 29, "TOTAL         500000 pts."},
        {3, 5, 150, "TOTAL         2400000 pts."},
    };
    HeadlessTarget t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ResetAllPools();
        BannerAt(c.stage, true, 255);
        LIVES = c.lives;
        BOMB_FRAGMENTS[0] = c.fragments;
        HandleStageClear(t);
        EXPECT_EQ(end_stage_bonus, c.total);
        const int shown = std::stoi(end_stage_bonus.substr(14));
        SCORE = 0;
        NEXT_STAGE(c.stage + 1);
        EXPECT_EQ(SCORE, shown);
    }
    SetMode(1);
}

class StageClearScreen : public ScreenTest {};

TEST_F(StageClearScreen, BannerPiecesLandWhereTheyBelong) {
    auto banner = [](bool practice, int barFrame, float clock) {
        return Render([&](DrawTarget& t) {
            BannerAt(3, false, 255);
            PRACTISE = practice ? 13 : 0;
            RushIntoFrame = barFrame;
            allframes = clock;
            HandleStageClear(t);
        });
    };
    auto plain = banner(false, 0, 0);
    // The stage picture (600 x 130, centred at (400, 250)) is left out in practice.
    auto practice = banner(true, 0, 0);
    EXPECT_TRUE(AnyDiff(*plain, *practice, 100, 185, 700, 315));
    EXPECT_FALSE(AnyDiffOutside(*plain, *practice, 100, 185, 700, 315));
    // The two bars (612 x 30, centred at (400, 100) and (400, 400)) step through their nine frames.
    auto nextBar = banner(false, 3, 0);
    EXPECT_TRUE(AnyDiff(*plain, *nextBar, 94, 85, 706, 115));
    EXPECT_TRUE(AnyDiff(*plain, *nextBar, 94, 385, 706, 415));
    EXPECT_FALSE(AnyDiffOutside(*plain, *nextBar, 94, 85, 706, 415));
    for (unsigned y : {120u, 300u, 370u}) EXPECT_FALSE(AnyDiff(*plain, *nextBar, 0, y, 800, y + 1)) << y;
    // "STAGE COMPLETE!" at (300, 140) shimmers from white toward yellow.
    auto shimmer = banner(false, 0, 31.4f);
    EXPECT_TRUE(AnyDiff(*plain, *shimmer, 300, 140, 600, 185));
    EXPECT_FALSE(AnyDiffOutside(*plain, *shimmer, 300, 140, 600, 185));
    // Faded: nothing at all at 0.
    auto none = Render([](DrawTarget& t) {
        BannerAt(3, false, 0);
        HandleStageClear(t);
    });
    auto black = Render([](DrawTarget&) {});
    EXPECT_FALSE(AnyDiff(*none, *black, 0, 0, 800, 600));
}

TEST_F(StageClearScreen, DeathTallyLines) {
    auto tally = [](int a, int lives, int fragments) {
        return Render([&](DrawTarget& t) {
            BannerAt(2, true, a);
            LIVES = lives;
            BOMB_FRAGMENTS[0] = fragments;
            HandleStageClear(t);
        });
    };
    auto base = tally(255, 2, 30);
    // Lives show on the first line (200, 220) and in the TOTAL (250, 400); bombs on the second (200, 280).
    auto moreLives = tally(255, 3, 30);
    EXPECT_TRUE(AnyDiff(*base, *moreLives, 200, 220, 700, 250));
    EXPECT_TRUE(AnyDiff(*base, *moreLives, 250, 400, 700, 430));
    EXPECT_FALSE(AnyDiff(*base, *moreLives, 0, 250, 800, 400));
    auto moreBombs = tally(255, 2, 60);
    EXPECT_TRUE(AnyDiff(*base, *moreBombs, 200, 280, 700, 310));
    EXPECT_FALSE(AnyDiff(*base, *moreBombs, 0, 0, 800, 280));
    EXPECT_FALSE(AnyDiff(*base, *moreBombs, 0, 310, 800, 400));
    // No bars and no stage picture in DEATH mode: the banner's band rows hold only the black background.
    EXPECT_FALSE(AnyDiff(*base, *moreBombs, 0, 85, 800, 115));
    // At opacity 100 only the first line (shown above 80) is up; the bombs line (above 120) is not.
    auto faint = tally(100, 2, 30);
    auto faintLives = tally(100, 3, 30);
    auto faintBombs = tally(100, 2, 60);
    EXPECT_TRUE(AnyDiff(*faint, *faintLives, 200, 220, 700, 250));
    EXPECT_FALSE(AnyDiff(*faint, *faintLives, 0, 250, 800, 600));
    EXPECT_FALSE(AnyDiff(*faint, *faintBombs, 0, 0, 800, 600));
    SetMode(1);
}
