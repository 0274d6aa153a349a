// The ranking screen: one of the three score tables; Left and Right cycle through them.
#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"
#include "flow/front_end/screens.h"
#include "persistence/scores.h"

namespace {
// The label and colour of one score table, picked by ranking_mode.
struct Title {
    const char* text;
    Color colour;
};
// Entries follow the table index 0..2 that ranking_mode holds.
const Title kTitles[SCORE_TABLES] = {{"NORMAL", Color(40, 100, 255, 255)},
                                     {"NOVICE", Color(40, 255, 40, 255)},
                                     {"DEATH", Color(255, 20, 20, 255)}};

// Two sentinel stage values print as ALL and ALL+ in fixed colours, and any other stage prints its
// number in the row's colour.
void DrawStage(int stage, float x, float y, Color numberColour) {
    if (stage == CHART_STAGE_ALL)
        WriteMenuText("ALL", x, y, 30, Color(255, 175, 25, 255), 0, false);
    else if (stage == CHART_STAGE_ALL_PLUS)
        WriteMenuText("ALL+", x, y, 30, Color(255, 255, 0, 255), 0, false);
    else
        WriteMenuText(itos(stage), x, y, 30, numberColour, 0, false);
}

void DrawTable() {
    for (int p = 0; p < SCORE_PLACES; ++p) {
        // The chart arrays are flat, with table t taking SCORE_PLACES entries from t *
        // SCORE_PLACES on, so table 1, place 0 reads entry SCORE_PLACES.
        const int i = ranking_mode * SCORE_PLACES + p;
        // Rows are 35 pixels apart, so place 0 is at 145 and place 2 at 215.
        const double y = 145.0 + 35.0 * p;
        // Each row sways in its own phase.
        const float w = float(5 * std::sin(i / 5.0 + menuClock / 60));
        // Each lower place is drawn darker: place 2 gives (225, 243, 255).
        const Color plain(255 - 15 * p, 255 - 6 * p, 255, 255);
        WriteMenuText(itos(p + 1), 120, y, 30, Color(255 - 15 * p, 255 - 2 * p, 255 - 2 * p, 255), 0, false);
        // Only the name, score, ship and stage columns sway, by -5..5 pixels; the place number
        // stays fixed.
        WriteMenuText(SCORE_CHART_NAME[i], 220 + w, y, 30, Color(255 - 15 * p, 255 - 5 * p, 25, 255), 0, false);
        WriteMenuText(itos(SCORE_CHART_SCORE[i]), 300 + w, y, 30, plain, 0, false);
        WriteMenuText(itos(SCORE_CHART_SHIPS[i]), 490 + w, y, 30, plain, 0, false);
        DrawStage(SCORE_CHART_STAGE[i], 590 + w, y, plain);
    }
}
}  // namespace

void RunRankingScreen(Host& host) {
    // Drawing still goes on for the rest of this frame after Cancel.
    if (menu_input == MENU_INPUT_CANCEL) BackToMainMenu(MAIN_ITEM_RANKING);

    host.Target().Draw(SubmenuRanksSpr);
    const Color header(155, 240, 240, 255);
    WriteMenuText("NAME", 210, 105, 20, header, 0, false);
    WriteMenuText("SCORE", 290, 105, 20, header, 0, false);
    WriteMenuText("SHIP", 480, 105, 20, header, 0, false);
    WriteMenuText("STAGE", 580, 105, 20, header, 0, false);

    // Left steps up and Right steps down, and the next two lines wrap 0..2: Left on 2 gives 3,
    // which wraps to 0.
    if (menu_input == MENU_INPUT_LEFT) ranking_mode += 1;
    if (menu_input == MENU_INPUT_RIGHT) ranking_mode -= 1;
    if (ranking_mode < 0) ranking_mode = 2;
    if (ranking_mode > 2) ranking_mode = 0;

    DrawTable();
    WriteMenuText(kTitles[ranking_mode].text, 270, 67, 30, kTitles[ranking_mode].colour, 0, false);
}
