// The stage-clear banner that fades in after the boss has gone, with the DEATH-mode bonus tally and the
// "STAGE COMPLETE!" line. The stage scripts count STAGE_VAR5 and start the next stage themselves.
#include <cmath>
#include <string>

#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/drawables.h"
#include "flow/game/game_frame.h"
#include "flow/game/stage_clear.h"
#include "platform/target.h"

// 75 fragments count 2, and 150 count 4. Anything below 30, negatives included, counts 0.
int BombsForTally(int fragments) {
    if (fragments >= 120) return 4;
    if (fragments >= 90) return 3;
    if (fragments >= 60) return 2;
    if (fragments >= 30) return 1;
    return 0;
}

// Stage 5 gives 500,000; stage 1, 0 or 8 and above give 100,000.
int ClearBonusForStage(int stage) { return (stage >= 2 && stage <= 7) ? 100000 * stage : 100000; }

namespace {

// Lines appear in turn as the banner's alpha climbs. A line stays hidden until `a` passes its
// threshold, so with a = 130 only the lives and bombs lines show. The text is also left in
// end_stage_bonus.
void DrawTallyLine(DrawTarget& target, const std::string& text, float x, float y, int a, int threshold) {
    if (a <= threshold) return;
    end_stage_bonus = text;
    ClearText.SetText(end_stage_bonus);
    ClearText.SetSize(20);
    ClearText.SetColor(Color(255, 255, 255, a));
    ClearText.SetPosition(x, y);
    target.Draw(ClearText);
}

// DEATH mode pays lives, bombs and the stage's bonus when the next stage starts; the banner shows the sum.
void DrawDeathTally(DrawTarget& target, int a) {
    const int bombs = BombsForTally(BOMB_FRAGMENTS[0]);
    // Recomputed on every drawn frame from the current lives and fragments, so the total shown
    // follows them until NEXT_STAGE pays it.
    stageclearbonus = ClearBonusForStage(CURRENT_STAGE);
    const int total = 300000 * LIVES + 150000 * bombs + stageclearbonus;
    DrawTallyLine(target, "REMAINING LIVES         " + itos(LIVES) + " * 300 000 pts.", 200, 220, a, 80);
    DrawTallyLine(target, "REMAINING BOMBS         " + itos(bombs) + " * 150 000 pts.", 200, 280, a, 120);
    DrawTallyLine(target, "CLEAR BONUS         " + itos(stageclearbonus) + " pts.", 200, 340, a, 160);
    DrawTallyLine(target, "TOTAL         " + itos(total) + " pts.", 250, 400, a, 200);
}

}  // namespace

// Each call moves the banner's alpha, blackscreen, by one step. It goes up by 7 while STAGE_VAR5
// is above 120, otherwise down by 25, and is clamped to 0..255; at 0 nothing is drawn. Example:
// from 0 it takes 37 calls to reach 255 (7*37 = 259, clamped).
void HandleStageClear(DrawTarget& target) {
    const int S = STAGE_VAR5;
    // Updated only while the counter runs, so the fade-out after the counter stops keeps the last
    // row chosen.
    if (S > 0) rushinto_frame = CURRENT_STAGE;
    if (S > 120)
        blackscreen += 7;
    else
        blackscreen -= 25;
    // Fires only on the frame the counter equals 90, so the music and jingle are not restarted on
    // every frame.
    if (S == 90) {
        StopMusic();
        StageComplete.Play();
    }
    if (blackscreen > 255) blackscreen = 255;
    if (blackscreen < 0) blackscreen = 0;
    if (blackscreen == 0) return;

    const int a = blackscreen;
    RushBgSpr.SetPosition(400, 300);
    RushBgSpr.SetColor(SHINUGAYOI ? Color(0, 0, 0, a) : Color(255, 255, 255, a));
    // The background widens with alpha: a = 255 gives scale 1.0, and a = 51 gives 0.2.
    RushBgSpr.SetScaleX(static_cast<float>(a / 25.5 * 0.1));

    const int r = rushinto_frame;
    // Row r of the strip sheet is 130 pixels tall: stage 2 uses y 130..260.
    RushIntoSpr.SetSubRect(IntRect{0, 130 * (r - 1), 600, 130 * r});
    RushIntoSpr.SetColor(Color(255, 255, 255, a));
    // The strip narrows as it fades in: scale 11 - a/25.5 runs from about 11 near a = 0 down to 1
    // at a = 255.
    RushIntoSpr.SetScaleX(static_cast<float>(11 - a / 25.5));
    RushIntoSpr.SetPosition(400, 250);

    RushBarSpr1.SetColor(Color(255, 255, 255, a));
    RushBarSpr2.SetColor(Color(255, 255, 255, a));
    RushIntoFrame += 1;
    // The bar animation cycles through nine 30-pixel rows, 0..8, one per call.
    if (RushIntoFrame > 8) RushIntoFrame = 0;
    const int f = RushIntoFrame;
    RushBarSpr1.SetSubRect(IntRect{0, 30 * f, 612, 30 * (f + 1)});
    RushBarSpr2.SetSubRect(IntRect{0, 30 * f, 612, 30 * (f + 1)});
    RushBarSpr1.SetRotation(180);
    RushBarSpr1.SetPosition(400, 100);
    RushBarSpr2.SetPosition(400, 400);

    target.Draw(RushBgSpr);
    if (!SHINUGAYOI) {
        target.Draw(RushBarSpr1);
        target.Draw(RushBarSpr2);
    } else {
        DrawDeathTally(target, a);
    }

    // allframes / 20 is integer division, so the shimmer changes only every 20 frames; the blue
    // channel stays between 0 and 110.
    const int shimmer = static_cast<int>(55 * std::sin(double(allframes / 20)) + 55);
    ClearText.SetText("STAGE COMPLETE!");
    ClearText.SetSize(32);
    ClearText.SetColor(SHINUGAYOI ? Color(255, 0, 0, a) : Color(255, 255, shimmer, a));
    ClearText.SetPosition(300, 140);
    target.Draw(ClearText);

    // The strip is left out in DEATH mode and in practice.
    if (!SHINUGAYOI && PRACTISE == 0) target.Draw(RushIntoSpr);
}
