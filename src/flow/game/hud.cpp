// The head-up display, drawn last in every game frame in screen coordinates: frame, score, frame rate, mode
// and high score, the bomb gauge, the boss HP bar, the game-start picture, the kill chain and the lives.
#include <algorithm>
#include <cmath>

#include "combat/player.h"
#include "combat/pools.h"
#include "combat/scoring.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/drawables.h"
#include "flow/game/flow_state.h"
#include "flow/game/game_frame.h"
#include "platform/target.h"

namespace {

// Draws the side masks and frames first, then the texts over them. HudModeStr is reused for the
// mode label, "HISCORE", the top score and "REPLAY": each use sets its text and position and draws
// it before the next use changes them.
void DrawFrameAndTexts(DrawTarget& target) {
    DrawSideMasksAndFrames(target);

    ScoreStr.SetPosition(5, 7);
    ScoreStr.SetSize(30);
    ScoreStr.SetText(itos(SCORE));

    // The frame rate shown is the mean of the last 30 frames.
    FpsStr.SetPosition(710, 570);
    // Framerate is summed every frame. On each frame where allframes is a multiple of 30, the sum
    // divided by 30 becomes the shown text and the sum restarts, so the figure stays unchanged in
    // between. For example, thirty frames at 60 add up to 1800 and show 60.
    framerateStack += Framerate;
    if (static_cast<int>(allframes) % 30 == 0) {
        FpsStr.SetText(itos(static_cast<int>(framerateStack / 30)));
        framerateStack = 0;
    }
    target.Draw(FpsStr);

    HudModeStr.SetPosition(710, 540);
    // A gamemode other than 1, 2 or 3 leaves the text HudModeStr last held.
    if (gamemode == 1) HudModeStr.SetText("NORMAL");
    if (gamemode == 2) HudModeStr.SetText("NOVICE");
    if (gamemode == 3) HudModeStr.SetText("DEATH");
    target.Draw(HudModeStr);
    target.Draw(ScoreStr);

    HudModeStr.SetText("HISCORE");
    HudModeStr.SetPosition(720, 2);
    target.Draw(HudModeStr);
    // The score chart keeps ten entries per mode: index 0 is the top NORMAL score, 10 the top
    // NOVICE score and 20 the top DEATH score. SHINUGAYOI is checked last, so it wins if both
    // flags are set.
    int top = SCORE_CHART_SCORE[0];
    if (Novicemode) top = SCORE_CHART_SCORE[10];
    if (SHINUGAYOI) top = SCORE_CHART_SCORE[20];
    HudModeStr.SetText(itos(top));
    HudModeStr.SetPosition(720, 22);
    target.Draw(HudModeStr);

    if (replaying) {
        HudModeStr.SetText("REPLAY");
        HudModeStr.SetPosition(10, 560);
        target.Draw(HudModeStr);
    }
}

void DrawBombGauge(DrawTarget& target) {
    // frags refers to the shared fragment count, so the clamp to 0..150 writes back into
    // BOMB_FRAGMENTS.
    int& frags = BOMB_FRAGMENTS[0];
    frags = std::clamp(frags, 0, 150);
    // bombennen keeps the previous frame's bomb count, except that it drops to 0 once the
    // fragments fall below 30. The jingle therefore plays only when the count rises while the ship
    // is in play.
    if (frags <= 29) bombpart_big = 0;
    bombennen = bombpart_big;
    // Each 30 fragments make one bomb. For example, 61 fragments give two bombs and a remainder of
    // 1, and 150 give four bombs with a full bar.
    if (frags > 29) bombpart_big = 1;
    if (frags > 59) bombpart_big = 2;
    if (frags > 89) bombpart_big = 3;
    if (frags > 119) bombpart_big = 4;
    bombpart_small = frags - 30 * bombpart_big;
    bombnyt = bombpart_big;
    if (bombpart_big > bombennen && Player.inPlay) PlaySound(BombGetSFX);

    BombBarSPR.SetPosition(105, 590);
    // The bar is 120 pixels wide at 30 leftover fragments, so 15 fragments draw 60 pixels.
    BombBarSPR.SetSubRect(IntRect{0, 0, static_cast<int>(bombpart_small / 30.0 * 120), 8});
    BombBarBorderSPR.SetPosition(104, 579);
    BombBarBorderSPR.SetSubRect(IntRect{0, 0, 122, 20});

    // The gauge fades out of the way when the ship flies over it.
    const Vec2f ship = Player.sprite.GetPosition();
    const bool shipOverGauge = ship.x < 200 && ship.y > 525;
    const int red = static_cast<int>(50 * std::sin(double(aika / 40)) + 200);
    BombBarBorderSPR.SetColor(Color(255, 255, 255, shipOverGauge ? 60 : 255));
    BombBarSPR.SetColor(Color(red, 120, 20, shipOverGauge ? 60 : 255));
    target.Draw(BombBarBorderSPR);
    target.Draw(BombBarSPR);

    // The icon zone reaches 10 pixels higher than the bar's. ICON_USED limits the loop so that it
    // never reads past the icons that exist.
    const bool shipOverIcons = ship.x < 200 && ship.y > 515;
    for (int k = 0; k < bombpart_big && k < ICON_USED; ++k) {
        Sprite& icon = IconG[k].sprite;
        icon.SetPosition(float(100 + 15 * k), 560);
        icon.SetColor(Color(255, 255, 255, shipOverIcons ? 50 : 225));
        target.Draw(icon);
    }
}

void KeepSharedValuesInBounds() {
    // This runs before DrawBossBar, which draws with these values. hpbarappear moves 5 per frame,
    // so the bar fades fully in or out in 51 frames. Keeping hpbarlenght at 1 or more avoids a
    // zero divisor in the bar width.
    MULTIPLIER = std::clamp(MULTIPLIER, 1, 64);
    if (hpbarexists)
        hpbarappear += 5;
    else
        hpbarappear -= 5;
    hpbarappear = std::clamp<double>(hpbarappear, 0.0, 255.0);
    if (hpbarlenght < 1) hpbarlenght = 1;
    if (hpbarlenght2 < 0) hpbarlenght2 = 0;
}

// The boss HP bar and its phase ticks, faint while the ship is up in the band they cover.
void DrawBossBar(DrawTarget& target) {
    HpBarSpr.SetPosition(115, 15);
    HpBorderSpr.SetPosition(116, 15);
    // The ship is above y 160 while it flies in the bar's band. There the bar is drawn at a third
    // of its alpha.
    const int a = Player.sprite.GetPosition().y > 160 ? static_cast<int>(hpbarappear)
                                                       : static_cast<int>(hpbarappear / 3);
    const int green = static_cast<int>(100 * std::sin(double(aika / 30)) + 155);
    HpBorderSpr.SetColor(Color(255, 255, 255, a));
    HpBarSpr.SetColor(Color(255, green, 255, a));
    HpBarSpr.SetSubRect(IntRect{0, 0, static_cast<int>(hpbarlenght2 / hpbarlenght * 576), 19});
    target.Draw(HpBarSpr);
    target.Draw(HpBorderSpr);

    // Each tick is a fraction along the 576-pixel bar. A value of 0 or below, or NaN, hides the
    // tick, and 0.5 puts it at x 403.
    const float ticks[3] = {HP_TACKPOS1, HP_TACKPOS2, HP_TACKPOS3};
    for (int k = 0; k < 3; ++k) {
        if (!(ticks[k] > 0)) continue;
        TackSpr[k].SetColor(Color(255, 255, 255, a));
        TackSpr[k].SetPosition(115 + 576 * ticks[k], 15);
        target.Draw(TackSpr[k]);
    }
}

// The picture at a game start: fully shown for a few frames, then faded out. DEATH mode darkens it.
void DrawBeReady(DrawTarget& target) {
    // bereadyscreen loses 20 per frame. From 355, for example, the picture stays at full alpha for
    // five frames (335 down to 255) and then fades out over about 13 more.
    bereadyscreen -= 20;
    if (bereadyscreen < 0) bereadyscreen = 0;
    if (bereadyscreen <= 0) return;
    const int b = std::min(bereadyscreen, 255);
    BeReadySpr.SetColor(SHINUGAYOI ? Color(0, 0, 0, b) : Color(255, 255, 255, b));
    BeReadySpr.SetPosition(400, 300);
    target.Draw(BeReadySpr);
    if (!SHINUGAYOI) return;
    const struct {
        const char* word;
        float x;
        Color colour;
    } words[] = {{"You", 360, Color(255, 255, 255, b)},
                 {"will", 390, Color(255, 255, 255, b)},
                 {"die.", 420, Color(255, 0, 0, b)}};
    for (const auto& w : words) {
        DieStr.SetText(w.word);
        DieStr.SetPosition(w.x, 280);
        DieStr.SetColor(w.colour);
        target.Draw(DieStr);
    }
}

void DrawKillChain(DrawTarget& target) {
    // The chain timer runs only while the ship is in play, so a death or fly-in freezes the chain.
    // When the timer runs out, the chain level resets to 0.
    if (Player.inPlay) BONUS_TIMER -= 1;
    BONUS_X = std::clamp(BONUS_X, 0, 11);
    if (BONUS_TIMER <= 0) {
        BONUS_TIMER = 0;
        BONUS_X = 0;
    }
    if (BONUS_TIMER > BONUS_MAXIMUM_TIMER) BONUS_TIMER = BONUS_MAXIMUM_TIMER;

    // NameCursorBox is drawn twice: first as the dark backing panel, then rescaled as the gauge.
    NameCursorBox.SetScale(3, 1.5);
    NameCursorBox.SetColor(Color(0, 0, 0, 150));
    NameCursorBox.SetPosition(32, 65);
    target.Draw(NameCursorBox);
    if (BONUS_TIMER > 1) {
        // The chain gauge shrinks smoothly with the time left to extend the chain.
        const double left = BONUS_MAXIMUM_TIMER > 0 ? float(BONUS_TIMER) / BONUS_MAXIMUM_TIMER : 0.0;
        NameCursorBox.SetScale(3 * left, 0.4);
        NameCursorBox.SetColor(Color(120, 230, 250, 255));
        NameCursorBox.SetPosition(50, 45);
        target.Draw(NameCursorBox);
    }
    if (BONUS_X > 0) {
        BonusStr.SetText(itos(GetBonus(BONUS_X)) + "pts.");
        BonusStr.SetPosition(15, 60);
        target.Draw(BonusStr);
    }
}

void DrawLives(DrawTarget& target) {
    // At game over LIVES is -1, so no icons are drawn.
    for (int k = 0; k < LIVES && k < EXTEND_IMAGE_COUNT; ++k) {
        Extend_image[k].SetPosition(float(5 + 18 * k), 100);
        target.Draw(Extend_image[k]);
    }
}

}  // namespace

// The order matters. KeepSharedValuesInBounds must run after the bomb gauge and before the boss
// bar.
void DrawHud(DrawTarget& target) {
    DrawFrameAndTexts(target);
    DrawBombGauge(target);
    KeepSharedValuesInBounds();
    DrawBossBar(target);
    DrawBeReady(target);
    DrawKillChain(target);
    DrawLives(target);
}
