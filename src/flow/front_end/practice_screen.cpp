// The practice screen: a stage, or a boss while focus is held, unlocked by the progress made in normal games;
// Left and Right set the rank the run starts with.
#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"
#include "flow/front_end/screens.h"
#include "persistence/pad_options.h"

namespace {
constexpr int PRACTICE_FIRST = 6, PRACTICE_RETURN = 12;
constexpr double PRACTICE_RANK_STEP = 200000, PRACTICE_RANK_MAX = 10000000;

struct Entry {
    const char* stage;
    const char* boss;
};
const Entry kEntries[6] = {{"STAGE 1", "BOSS 1"}, {"STAGE 2", "BOSS 2"}, {"STAGE 3", "BOSS 3"},
                           {"STAGE 4", "BOSS 4"}, {"STAGE 5", "BOSS 5"}, {"STAGE 6", "BOSS 6"}};
const Color kLocked(122, 144, 160, 255);

// Stage k once normal games have reached it, boss k once its stage has been cleared (k = 1..6).
bool Unlocked(int k, bool boss) { return boss ? gameProgress >= k : gameProgress >= k - 1; }

void Leave() { BackToMainMenu(MAIN_ITEM_PRACTICE); }

void Confirm() {
    replaying = false;
    if (menudelay != 0) return;
    if (menuCursor == PRACTICE_RETURN) {
        Leave();
        return;
    }
    const int k = menuCursor - PRACTICE_FIRST + 1;
    if (k < 1 || k > 6 || !Unlocked(k, bossPractise)) return;
    menudelay = 1;
    PRACTISE = bossPractise ? 10 + k : k;
}

void DrawEntries() {
    for (int k = 1; k <= 6; ++k) {
        const double y = 30.0 * (PRACTICE_FIRST + k - 1) - 2;
        const bool open = Unlocked(k, bossPractise);
        // A locked boss is shown by the name of its stage.
        const char* text = (bossPractise && open) ? kEntries[k - 1].boss : kEntries[k - 1].stage;
        WriteMenuText(text, 170, y, 20, open ? Color::White() : kLocked, 0, false);
    }
    WriteMenuText("RETURN", 130, 30.0 * PRACTICE_RETURN - 2, 20, Color::White(), 0, false);
}

void DrawRankMeter(DrawTarget& target) {
    const double f = PRACTISE_RANK / PRACTICE_RANK_MAX;
    const int c = int(220 + 25 * std::sin(std::floor(menuClock) / (50 - 44 * f)));
    RankmeterSpr.SetColor(Color(255, c, c, 255));
    float x = 400;
    // The meter trembles once the rank is past half way; not in the frame that has just started the game, whose
    // first frame must see the freshly seeded generator plus the start's own draws only.
    if (f > 0.5 && onmenu) {
        const float tremble = Random(float(-2 * f * f), float(2 * f * f));
        x = 400 + tremble;
    }
    RankmeterSpr.SetPosition(x, 450);
    RankmeterSpr.SetSubRect({0, 0, int(std::floor(400 * f)), 10});
    target.Draw(RankmeterSpr);
}

void Draw(DrawTarget& target) {
    target.Draw(SubmenuSpr);
    const double wave = std::sin(double(menuClock / 30));
    CursorBar.SetPosition(100, 30.0 * menuCursor - 5);
    CursorBar.SetScale(0.35, 1.5);
    CursorBar.SetColor(Color(30, 120, 240, int(225 + 30 * wave)));
    target.Draw(CursorBar);

    StageselectSpr.SetPosition(310, 175);
    target.Draw(StageselectSpr);
    StageselectShadeSpr.SetColor(Color(255, 255, 255, int(155 + 20 * wave)));
    for (int i = PRACTICE_FIRST; i <= 11; ++i) {
        if (i == menuCursor) continue;
        StageselectShadeSpr.SetPosition(56.0 * i + 15, 180);
        target.Draw(StageselectShadeSpr);
    }
    DrawEntries();
    WriteMenuText("RANK", 150, 418, 20, Color::White(), 0, false);
    DrawRankMeter(target);
}
}  // namespace

void RunPracticeScreen(Host& host) {
    const InputSource& in = host.Input();
    if (menudelay == 0) bossPractise = false;

    if (menu_input == MENU_INPUT_LEFT) PRACTISE_RANK -= PRACTICE_RANK_STEP;
    if (menu_input == MENU_INPUT_RIGHT) PRACTISE_RANK += PRACTICE_RANK_STEP;
    if (SHINUGAYOI)
        PRACTISE_RANK = PRACTICE_RANK_MAX;
    else if (Novicemode)
        PRACTISE_RANK = 0;
    else
        PRACTISE_RANK = std::clamp(PRACTISE_RANK, 0.0, PRACTICE_RANK_MAX);

    if (menu_input == MENU_INPUT_DOWN) menuCursor += 1;
    if (menu_input == MENU_INPUT_UP) menuCursor -= 1;

    // The boss list shows while focus is held, and stays as it was once the game-start sequence runs.
    const bool focusHeld = in.IsKeyDown(Key::LShift) || (PadEnabled && in.IsJoystickButtonDown(PadNumber, PadButton3));
    if (focusHeld && menudelay == 0) bossPractise = true;

    if (menu_input == MENU_INPUT_CONFIRM) Confirm();
    if (menu_input == MENU_INPUT_CANCEL) Leave();

    menuCursor = std::clamp(menuCursor, PRACTICE_FIRST, PRACTICE_RETURN);
    Draw(host.Target());
}
