// The fade into the ending, the DEATH-mode bonus, and the ending loop: pages of a picture and four story
// lines, turned by time or by the player, inside one game frame.
#include "flow/game/ending.h"

#include <algorithm>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/game/game_frame.h"
#include "flow/game/stage_clear.h"
#include "flow/host.h"
#include "persistence/scores.h"

namespace {

const Color kStoryBlue(20, 155, 210, 255);
const Color kStoryRed(220, 0, 0, 255);
const Color kClosingRed(225, 0, 0, 255);

// Lines appear one by one, 80 frames apart.
const int kLineY[4] = {240, 270, 300, 330};
const int kLineShownAfter[4] = {140, 220, 300, 380};

// A page that is not the last fades its text out and turns by itself.
constexpr int kPageTextOut = 800, kPageTurn = 920;
// The last page: closing line, text out, music fade, fade to black, end.
constexpr int kClosingLine = 500, kLastTextOut = 1000, kMusicFade = 1050, kLastToBlack = 1100, kLastEnd = 1200;

// Past the last page.
constexpr int kEndingFramePastEnd = 90;

IntRect PictureCell(int col, int row) { return IntRect{150 * col, 400 * row, 150 * col + 150, 400 * row + 400}; }

void DrawBlack(DrawTarget& target, int alpha) {
    BlackScreen.SetColor(Color(255, 255, 255, std::clamp(alpha, 0, 255)));
    target.Draw(BlackScreen);
}

void DrawPicture(DrawTarget& target, int col, int row, int alpha) {
    EndingPicSpr.SetSubRect(PictureCell(col, row));
    EndingPicSpr.SetColor(Color(255, 255, 255, std::clamp(alpha, 0, 255)));
    EndingPicSpr.SetPosition(200, 300);
    target.Draw(EndingPicSpr);
}

void ReadEvents(Host& host) {
    WindowEvent ev;
    while (host.PollEvent(ev)) {
        if (ev.type == WindowEvent::Closed) {
            // The ending plays on; the program ends after the game frame that holds it.
            QuitAfterFrame();
            Pausegame = false;
        } else if (ev.type == WindowEvent::KeyPressed && ev.key == Key::Escape) {
            Ending_playing = false;
            Ending_ended = true;
        }
    }
}

// The held keys and pad as one code; the pad's sticks count past a fixed 30 here.
int ReadEndingCode(const InputSource& in) {
    int code = ReadMenuKeys(in);
    if (PadEnabled) {
        float x = in.GetJoystickAxis(PadNumber, JoyAxis::X);
        float y = in.GetJoystickAxis(PadNumber, JoyAxis::Y);
        if (x < -30) code = MENU_INPUT_LEFT;
        if (x > 30) code = MENU_INPUT_RIGHT;
        if (y < -30) code = MENU_INPUT_UP;
        if (y > 30) code = MENU_INPUT_DOWN;
        if (in.IsJoystickButtonDown(PadNumber, PadButton1)) code = MENU_INPUT_CONFIRM;
        if (in.IsJoystickButtonDown(PadNumber, PadButton2)) code = MENU_INPUT_CANCEL;
    }
    return code;
}

void ReadInput(const InputSource& in) {
    menu_input = MENU_INPUT_NONE;
    if (inputDelay >= 0 || menudelay != 0) return;
    menu_input = ReadEndingCode(in);
    if (menu_input == MENU_INPUT_NONE) {
        // Idle, the delay rests just below zero.
        if (inputDelay < -1) inputDelay = -1;
        return;
    }
    inputDelay = 15;
    if (menu_input == MENU_INPUT_CONFIRM || menu_input == MENU_INPUT_CANCEL) {
        Ending_frame += 1;
        Ending_time = 0;
    }
}

void FadeEndingMusic() {
    EndingMusic1.SetVolume(EndingMusic1.GetVolume() * 0.96);
    EndingMusic2.SetVolume(EndingMusic2.GetVolume() * 0.96);
}

void RunPage(DrawTarget& target, const EndingPage& page, bool last) {
    if (page.picCol >= 0) DrawPicture(target, page.picCol, page.picRow, page.picFadesIn ? 5 * Ending_time : 255);

    for (int k = 0; k < 4; ++k) {
        if (Ending_time <= kLineShownAfter[k]) continue;
        WriteMenuText(page.lines[k], 300, float(kLineY[k]), 20, k == page.redLine ? kStoryRed : kStoryBlue, 0,
                      false);
    }

    if (last) {
        if (Ending_time > kClosingLine) {
            if (Ending_number == ENDING_DEATH)
                WriteMenuText("UNAVOIDABLE DEATH - THE END", 300, 440, 30, kClosingRed, 0, false);
            else
                WriteMenuText("THE END", 400, 440, 30, kClosingRed, 0, false);
        }
        if (Ending_time > kLastToBlack) Ending_to_black += 1;
        if (Ending_time > kMusicFade) FadeEndingMusic();
        if (Ending_time > kLastTextOut) Ending_text_to_black += 1;
        if (Ending_time > kLastEnd) Ending_frame += 1;
    } else {
        if (Ending_time > kPageTextOut) Ending_text_to_black += 1;
        if (Ending_time > kPageTurn) {
            Ending_frame += 1;
            Ending_time = 0;
        }
    }
}

// The text flickers out as the fade counter grows: shown on fewer and fewer frames, then not at all.
bool TextShown(int fade, int totalTime) {
    if (fade <= 8) return true;
    if (fade <= 16) return totalTime % 2 == 0;
    if (fade <= 24) return totalTime % 3 == 0;
    if (fade <= 32) return totalTime % 4 == 0;
    if (fade <= 100) return totalTime % 5 == 0;
    return false;
}

void DrawStoryTexts(DrawTarget& target) {
    const bool shown = TextShown(Ending_text_to_black, Ending_total_time);
    for (int k = 0; k <= MENUTEXT_LIMIT; ++k)
        if (mText[k].alive == 1 && shown) target.Draw(mText[k].text);
    ReleaseMenuTexts();
}

}  // namespace

int ChooseEnding() {
    int ending = ENDING_DEFAULT;
    if (tlbClear) {
        const int ship = Player.shipType;
        if (ship >= 1 && ship <= 4) ending = ENDING_SHIP1 + ship - 1;
    }
    if (SHINUGAYOI) ending = ENDING_DEATH;
    return ending;
}

Music& EndingMusicFor() { return tlbClear ? EndingMusic2 : EndingMusic1; }

void PayEndingDeathBonus() {
    if (!SHINUGAYOI || Ending_death_bonus_given) return;
    SCORE += 300000 * LIVES;
    SCORE += 150000 * BombsForTally(BOMB_FRAGMENTS[0]);
    stageclearbonus = ClearBonusForStage(CURRENT_STAGE);
    SCORE += stageclearbonus;
    Ending_death_bonus_given = true;
}

void RunEndingPass(Host& host) {
    host.BeginFrame();
    DrawTarget& target = host.Target();

    ReadEvents(host);
    ReadInput(host.Input());

    DrawBlack(target, 255);

    Ending_number = ChooseEnding();

    Ending_time += 1;
    Ending_total_time += 1;
    gameProgress = PROGRESS_GAME_CLEAR;
    // A replay does not show the ending: it closes in this pass.
    if (replaying) Ending_total_time = 10000;

    DrawPicture(target, 0, 0, 5 * Ending_total_time);
    const EndingStory& story = EndingStoryFor(Ending_number);
    // In page order, so a page that turns itself hands over to the next one within this pass.
    for (int p = 1; p <= story.pageCount; ++p)
        if (Ending_frame == p) RunPage(target, *story.pages[p - 1], p == story.pageCount);
    if (Ending_frame > story.pageCount) Ending_frame = kEndingFramePastEnd;

    satunnaisflifcker = static_cast<int>(Random(0, 30));
    if (satunnaisflifcker > 27) DrawBlack(target, 55);

    DrawStoryTexts(target);
    if (Ending_time <= 1) Ending_text_to_black = 0;

    if (Ending_frame > 60 || Ending_total_time > 9000) {
        Ending_playing = false;
        Ending_ended = true;
        StopMusic();
    }
    if (Ending_to_black > 0) DrawBlack(target, 10 * Ending_to_black);
    if (Ending_ended) DrawBlack(target, 255);

    DrawSideMasksAndFrames(target);
    LimitFrameRate();
    host.Display();
    inputDelay -= 1;
}

void HandleEnding(Host& host) {
    DrawTarget& target = host.Target();
    if (Ending_beginning) {
        Ending_darkness += 1;
        DrawBlack(target, 9 * std::min(Ending_darkness, 1000));
        if (Ending_darkness > 30 && !Ending_ended) {
            Ending_playing = true;
            Ending_beginning = false;
        }
    }

    // Every frame, so the loop always starts from the first page.
    Ending_frame = 1;
    Ending_time = 0;
    Ending_number = 0;
    Ending_total_time = 0;
    Ending_text_to_black = 0;
    Ending_to_black = 0;

    if (Ending_playing && !Ending_ended) {
        PayEndingDeathBonus();
        StopMusic();
        EndingMusicFor().Play();
        // Also restores the volume that an earlier ending faded.
        setVolumes();
    }

    while (Ending_playing) RunEndingPass(host);
}
