// The HUD and the overlays: the values the HUD keeps in bounds, the bomb gauge, the kill chain, the game-start
// picture, the white flash, and where everything lands on screen.
#include <gtest/gtest.h>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/front_end/screen_support.h"
#include "flow/game/flow_state.h"
#include "flow/game/game_frame.h"
#include "flow/recording_target.h"

namespace {
// The mode number drives the two mode flags too: 2 sets Novicemode and 3 sets SHINUGAYOI, so
// switching mode never leaves them disagreeing with gamemode.
void SetMode(int mode) {
    gamemode = mode;
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}

// A quiet HUD: no lives, bombs, boss, chain or start picture; the ship in play mid-screen.
void QuietHud() {
    // Every value the HUD reads or bounds is reset here, because DrawHud writes back into these
    // globals and one case would otherwise leak into the next.
    SetMode(1);
    SCORE = 0;
    LIVES = 0;
    BOMB_FRAGMENTS[0] = 0;
    bombpart_big = 0;
    hpbarexists = false;
    hpbarappear = 0;
    hpbarlenght = 1;
    hpbarlenght2 = 0;
    HP_TACKPOS1 = HP_TACKPOS2 = HP_TACKPOS3 = -1;
    BONUS_TIMER = 0;
    BONUS_X = 0;
    BONUS_MAXIMUM_TIMER = 90;
    MULTIPLIER = 1;
    bereadyscreen = 0;
    replaying = false;
    whitescreen = 0;
    Ending_ended = false;
    aika = 0;
    allframes = 1;
    Player.sprite.SetPosition(400, 300);
    Player.inPlay = true;
}
}  // namespace

TEST(Hud, BombGauge) {
    struct Case {
        int fragments, wantFragments, wantBig, wantSmall;
        int barWidth;
    };
    // The gauge holds fragments to 0..150, shows fragments / 30 whole bombs and draws the
    // remainder at 4 px per fragment, so 45 gives 1 bomb and a 60 px bar and 119 gives 3 bombs and
    // 116 px; at the cap of 150 the remainder reads 30 and the bar is a full 120 px rather than
    // empty.
    const Case cases[] = {
        {-7, 0, 0, 0, 0},       {29, 29, 0, 29, 116},   {30, 30, 1, 0, 0},
        {45, 45, 1, 15, 60},    {119, 119, 3, 29, 116}, {150, 150, 4, 30, 120},
        {400, 150, 4, 30, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragments);
        QuietHud();
        BOMB_FRAGMENTS[0] = c.fragments;
        RecordingTarget rec;
        DrawHud(rec);
        EXPECT_EQ(BOMB_FRAGMENTS[0], c.wantFragments);
        EXPECT_EQ(bombpart_big, c.wantBig);
        EXPECT_EQ(bombnyt, c.wantBig);
        EXPECT_EQ(bombpart_small, c.wantSmall);
        EXPECT_EQ(BombBarSPR.GetSubRect(), (IntRect{0, 0, c.barWidth, 8}));
        // Only bomb icons are counted: sprites with the first icon picture on the row at y 560,
        // one per whole bomb.
        int icons = 0;
        for (const Sprite& s : rec.Sprites())
            if (s.GetImage() == IconG[0].sprite.GetImage() && s.GetPosition().y == 560) ++icons;
        EXPECT_EQ(icons, c.wantBig);
    }
    // A whole bomb just completed is remembered as the previous count next frame.
    QuietHud();
    BOMB_FRAGMENTS[0] = 30;
    HeadlessTarget t;
    DrawHud(t);
    // The first DrawHud still sees 0 as the previous count; the second finds 1, the count stored
    // by the first.
    EXPECT_EQ(bombennen, 0);
    DrawHud(t);
    EXPECT_EQ(bombennen, 1);
}

TEST(Hud, SharedValuesAndKillChain) {
    QuietHud();
    HeadlessTarget t;
    // Out-of-range inputs on the high side: after one frame MULTIPLIER is held to 64, the boss
    // bar's fade-in value stops at 255, its length ends at 1 and the negative second length is
    // raised to 0.
    MULTIPLIER = 90;
    hpbarexists = true;
    hpbarappear = 253;
    hpbarlenght = 0.2f;
    hpbarlenght2 = -3;
    DrawHud(t);
    EXPECT_EQ(MULTIPLIER, 64);
    EXPECT_EQ(hpbarappear, 255);
    EXPECT_EQ(hpbarlenght, 1);
    EXPECT_EQ(hpbarlenght2, 0);
    // And on the low side: MULTIPLIER goes up to 1 and, with no boss bar, its fade value drops
    // from 3 straight to 0.
    MULTIPLIER = -2;
    hpbarexists = false;
    hpbarappear = 3;
    DrawHud(t);
    EXPECT_EQ(MULTIPLIER, 1);
    EXPECT_EQ(hpbarappear, 0);

    struct ChainCase {
        const char* name;
        bool inPlay;
        int timer, chain;
        int wantTimer, wantChain;
        bool wantGauge, wantBonusText;
    };
    // With the cap of 90 from QuietHud, the timer loses one a frame while the ship is in play (50
    // to 49, 200 held to 90). When it reaches 0 the chain drops to 0, at 1 the gauge box is no
    // longer drawn though the bonus text stays, and the chain never shows above 11.
    const ChainCase cases[] = {
        {"running chain", true, 50, 4, 49, 4, true, true},
        {"the timer is capped", true, 200, 3, 90, 3, true, true},
        {"at 1 only the dark box shows", true, 2, 2, 1, 2, false, true},
        {"run out: the chain ends", true, 1, 5, 0, 0, false, false},
        {"the chain is at most 11", true, 50, 30, 49, 11, true, true},
        {"the timer waits while the ship is out", false, 50, 4, 50, 4, true, true},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuietHud();
        Player.inPlay = c.inPlay;
        BONUS_TIMER = c.timer;
        BONUS_X = c.chain;
        RecordingTarget rec;
        DrawHud(rec);
        EXPECT_EQ(BONUS_TIMER, c.wantTimer);
        EXPECT_EQ(BONUS_X, c.wantChain);
        int boxes = 0;
        // The gauge is recognised as a shape drawn at x 50, the bonus text as any text ending in
        // "pts.".
        for (const auto& e : rec.entries)
            if (e.kind == RecordingTarget::Entry::ShapeDraw && e.shape.GetPosition().x == 50) ++boxes;
        EXPECT_EQ(boxes, c.wantGauge ? 1 : 0);
        bool bonusText = false;
        for (const std::string& s : rec.Texts()) bonusText |= s.size() > 4 && s.substr(s.size() - 4) == "pts.";
        EXPECT_EQ(bonusText, c.wantBonusText);
    }
}

TEST(Hud, GameStartPictureAndTexts) {
    QuietHud();
    // A bereadyscreen of 400 drives the start picture; each frame the alpha of the picture drawn
    // at the centre (400, 300) is recorded, or -1 when it is not drawn.
    bereadyscreen = 400;
    std::vector<int> alphas;
    for (int f = 0; f < 21; ++f) {
        RecordingTarget rec;
        DrawHud(rec);
        int a = -1;
        for (const Sprite& s : rec.Sprites())
            if (s.GetImage() == BeReadySpr.GetImage() && s.GetPosition().x == 400 && s.GetPosition().y == 300)
                a = s.GetColor().a;
        alphas.push_back(a);
    }
    // Fully shown for 7 frames, then 12 frames of fading, then gone.
    std::vector<int> want = {255, 255, 255, 255, 255, 255, 255, 240, 220, 200, 180, 160,
                             140, 120, 100, 80,  60,  40,  20,  -1,  -1};
    EXPECT_EQ(alphas, want);

    // The HUD's texts in order: frame rate, mode, score, the high-score label and value, the replay label.
    QuietHud();
    SetMode(3);
    SCORE = 1234;
    // Three chart slots hold different values so the shown high score tells which slot the mode
    // reads: in DEATH mode it is slot 20, giving "30".
    SCORE_CHART_SCORE[0] = 10;
    SCORE_CHART_SCORE[10] = 20;
    SCORE_CHART_SCORE[20] = 30;
    replaying = true;
    // A nonzero bereadyscreen in DEATH mode adds the words "You will die." after the replay label.
    bereadyscreen = 100;
    RecordingTarget rec;
    DrawHud(rec);
    std::vector<std::string> texts = rec.Texts();
    // Text 0 is the frame rate, whose value is not pinned here, so the comparison starts at index
    // 1.
    ASSERT_GE(texts.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 9),
              (std::vector<std::string>{"DEATH", "1234", "HISCORE", "30", "REPLAY", "You", "will", "die."}));
    replaying = false;
    SetMode(1);
}

TEST(Hud, FrameRateIsTheMeanOfThirtyFrames) {
    QuietHud();
    HeadlessTarget t;
    framerateStack = 0;
    // Fifteen frames at 50 and fifteen at 70: the HUD averages the thirty readings into 60, then
    // empties framerateStack for the next thirty.
    for (int f = 1; f <= 30; ++f) {
        allframes = float(f);
        Framerate = f <= 15 ? 50.f : 70.f;
        DrawHud(t);
    }
    EXPECT_EQ(FpsStr.GetText(), "60");
    EXPECT_EQ(framerateStack, 0);
}

TEST(Overlays, WhiteFlashFades) {
    struct Case {
        int before, after;
        int wantAlpha;  // -1: not drawn
    };
    // whitescreen drops by 5 per call but stops at -5. The flash alpha is the new value capped at
    // 255, so 355 draws at 255 and 105 at 100, and a value of 0 or less draws nothing.
    const Case cases[] = {{355, 350, 255}, {260, 255, 255}, {105, 100, 100}, {5, 0, -1}, {-3, -5, -1}, {-5, -5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        QuietHud();
        whitescreen = c.before;
        RecordingTarget rec;
        DrawWhiteFlash(rec);
        EXPECT_EQ(whitescreen, c.after);
        ASSERT_EQ(rec.entries.size(), c.wantAlpha < 0 ? 0u : 1u);
        if (c.wantAlpha >= 0) {
            EXPECT_EQ(rec.entries[0].shape.GetColor(), Color(255, 255, 255, c.wantAlpha));
        }
    }
}

class HudScreen : public ScreenTest {
protected:
    // Each picture starts from QuietHud before the case's own setUp runs, so two pictures differ
    // only in what setUp changed.
    static std::unique_ptr<Image> Hud(const std::function<void()>& setUp) {
        return Render([&](DrawTarget& t) {
            QuietHud();
            setUp();
            DrawHud(t);
        });
    }
};

TEST_F(HudScreen, LivesBombsAndChain) {
    auto quiet = Hud([] {});
    // Life icons at (5 + 18 i, 100).
    auto lives = Hud([] { LIVES = 3; });
    // Probes each icon 8 px into its 18 px step, then checks that nothing changed outside the box
    // of the three icons.
    for (unsigned k = 0; k < 3; ++k) EXPECT_TRUE(Differs(*quiet, *lives, 13 + 18 * k, 108)) << k;
    EXPECT_FALSE(AnyDiffOutside(*quiet, *lives, 5, 100, 5 + 18 * 2 + 16, 116));
    auto gameOver = Hud([] { LIVES = -1; });
    // At -1 lives no icon is drawn, the same as at 0.
    EXPECT_FALSE(AnyDiff(*quiet, *gameOver, 0, 0, 800, 600));

    // Bomb icons at (100 + 15 i, 560); the bar (120 x 8) at (105, 590).
    auto full = Hud([] { BOMB_FRAGMENTS[0] = 150; });
    for (unsigned k = 0; k < 4; ++k) EXPECT_TRUE(Differs(*quiet, *full, 107 + 15 * k, 572)) << k;
    // x 169 lies where a fifth icon would be: four whole bombs is the most shown.
    EXPECT_FALSE(Differs(*quiet, *full, 107 + 15 * 4 + 2, 572));
    EXPECT_TRUE(Differs(*quiet, *full, 105 + 118, 594));
    EXPECT_FALSE(AnyDiffOutside(*quiet, *full, 100, 560, 225, 598));
    auto oneBomb = Hud([] { BOMB_FRAGMENTS[0] = 30; });
    auto halfBar = Hud([] { BOMB_FRAGMENTS[0] = 45; });
    // With 30 fragments the bar is empty and with 45 it runs 60 px, so the two pictures differ 30
    // px in and agree from 61 px on.
    EXPECT_TRUE(Differs(*oneBomb, *halfBar, 105 + 30, 594));
    EXPECT_FALSE(AnyDiff(*oneBomb, *halfBar, 105 + 61, 580, 230, 600));
    // With the ship over it the gauge fades.
    auto faded = Hud([] {
        BOMB_FRAGMENTS[0] = 150;
        Player.sprite.SetPosition(100, 550);
    });
    EXPECT_TRUE(Differs(*full, *faded, 105 + 60, 594));
    EXPECT_TRUE(Differs(*full, *faded, 107, 572));

    // The chain gauge at (50, 45) and the bonus at (15, 60).
    auto chain = Hud([] {
        BONUS_TIMER = 80;
        BONUS_X = 3;
    });
    EXPECT_TRUE(Differs(*quiet, *chain, 50, 45));
    EXPECT_TRUE(AnyDiff(*quiet, *chain, 15, 60, 100, 85));
    EXPECT_FALSE(AnyDiffOutside(*quiet, *chain, 0, 35, 120, 90));
    // A timer of 2 falls to 1 this frame, when the gauge is not drawn, and with the chain at 0
    // from QuietHud no bonus text shows either, so the picture equals the quiet one.
    auto lastFrame = Hud([] { BONUS_TIMER = 2; });
    EXPECT_FALSE(AnyDiff(*quiet, *lastFrame, 0, 0, 800, 600));
}

TEST_F(HudScreen, BossBarTextsAndOverlays) {
    auto quiet = Hud([] {});
    // Builds a boss-bar picture for a given remaining length, phase tick and ship height; an
    // hpbarappear of 250 keeps the bar nearly fully shown.
    auto bar = [](float length, float tick, float shipY) {
        return Hud([=] {
            hpbarexists = true;
            hpbarappear = 250;
            hpbarlenght = 1;
            hpbarlenght2 = length;
            HP_TACKPOS1 = tick;
            Player.sprite.SetPosition(400, shipY);
        });
    };
    // The bar at (115, 15), 576 px for a full boss; the border over it at (116, 15).
    auto half = bar(0.5f, -1, 300);
    auto empty = bar(0, -1, 300);
    EXPECT_TRUE(AnyDiff(*quiet, *half, 115, 15, 696, 36));
    EXPECT_FALSE(AnyDiffOutside(*quiet, *half, 115, 15, 697, 36));
    EXPECT_TRUE(Differs(*half, *empty, 215, 24));
    // Half of 576 px ends at 115 + 288 = 403, so from 405 on the half and empty bars look alike.
    EXPECT_FALSE(AnyDiff(*half, *empty, 115 + 290, 15, 697, 36));
    // A phase tick at 3/4 of the bar.
    auto ticked = bar(0, 0.75f, 300);
    // The tick for 0.75 lands at 115 + 0.75 * 576 = 547.
    EXPECT_TRUE(AnyDiff(*empty, *ticked, 547, 15, 551, 34));
    EXPECT_FALSE(AnyDiffOutside(*empty, *ticked, 547, 15, 551, 34));
    // Faint while the ship is in the top band.
    auto faint = bar(0.5f, -1, 100);
    EXPECT_TRUE(Differs(*half, *faint, 215, 24));

    // Texts: the score at (5, 7), the mode at (710, 540), the replay label at (10, 560).
    auto scored = Hud([] { SCORE = 987654; });
    EXPECT_TRUE(AnyDiff(*quiet, *scored, 5, 7, 140, 35));
    EXPECT_FALSE(AnyDiffOutside(*quiet, *scored, 5, 7, 140, 35));
    auto death = Hud([] { SetMode(3); });
    EXPECT_TRUE(AnyDiff(*quiet, *death, 710, 540, 800, 570));
    auto replay = Hud([] { replaying = true; });
    EXPECT_TRUE(AnyDiff(*quiet, *replay, 10, 560, 110, 590));
    EXPECT_FALSE(AnyDiffOutside(*quiet, *replay, 10, 560, 110, 590)) << DiffBox(*quiet, *replay);
    replaying = false;

    // The white flash: a 600 x 600 square centred on the screen, over the playfield.
    auto flash = Render(
        [](DrawTarget& t) {
            QuietHud();
            whitescreen = 300;
            DrawWhiteFlash(t);
        },
        Color(200, 0, 0, 255));
    // The red background shows where the flash stops: the 600 px square spans x 100 to 700, so x
    // 101 is white and x 98 stays red.
    EXPECT_EQ(flash->GetPixel(400, 300), Color(255, 255, 255, 255));
    EXPECT_EQ(flash->GetPixel(101, 5), Color(255, 255, 255, 255));
    EXPECT_EQ(flash->GetPixel(98, 300), Color(200, 0, 0, 255));
    // An ending that has finished blacks the screen out.
    auto ended = Render(
        [](DrawTarget& t) {
            QuietHud();
            Ending_ended = true;
            DrawWhiteFlash(t);
            Ending_ended = false;
        },
        Color(200, 0, 0, 255));
    // x 750 lies outside the blacked-out area and keeps the red background.
    EXPECT_EQ(ended->GetPixel(400, 300), Color(0, 0, 0, 255));
    EXPECT_EQ(ended->GetPixel(750, 300), Color(200, 0, 0, 255));
    SetMode(1);
}

// The frame's own step list counts the chain timer down in every mode, DEATH mode included.
TEST(Hud, ChainRunsDownInEveryMode) {
    // The countdown from 50 to 49, with the chain left alone, is checked for each of the three
    // modes.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        QuietHud();
        SetMode(mode);
        BONUS_TIMER = 50;
        BONUS_X = 4;
        RecordingTarget rec;
        DrawHud(rec);
        EXPECT_EQ(BONUS_TIMER, 49);
        EXPECT_EQ(BONUS_X, 4);
    }
}
