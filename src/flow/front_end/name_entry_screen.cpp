// The name entry: three characters picked from a grid of the name alphabet, then END. The run's score goes
// into the table of the mode it was played in, and the name becomes the default name.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"
#include "flow/front_end/screens.h"
#include "persistence/default_name.h"
#include "persistence/scores.h"

namespace {
constexpr int GRID_COLUMNS = 12;
constexpr int CELL_END = NAME_ALPHABET_SIZE;  // 44, drawn apart from the grid
constexpr int GRID_CELLS = CELL_END + 1;
constexpr int ORDER_ALL_CHOSEN = 3, ORDER_FINISHED = 4;

void HandleInput() {
    switch (menu_input) {
        case MENU_INPUT_LEFT: nm_text_cursor -= 1; break;
        case MENU_INPUT_RIGHT: nm_text_cursor += 1; break;
        case MENU_INPUT_UP: nm_text_cursor -= GRID_COLUMNS; break;
        case MENU_INPUT_DOWN: nm_text_cursor += GRID_COLUMNS; break;
        case MENU_INPUT_CONFIRM:
            nm_order += 1;
            if (nm_text_cursor == CELL_END)
                nm_order = ORDER_FINISHED;
            else if (nm_order == ORDER_ALL_CHOSEN)
                nm_text_cursor = CELL_END;
            else if (nm_order == ORDER_FINISHED)
                nm_order = ORDER_ALL_CHOSEN;  // a letter confirmed while all three are chosen
            break;
        case MENU_INPUT_CANCEL:
            if (nm_order == 1) {
                nm_text_cursor = nm_chosen[0];
                nm_chosen[1] = 0;
            } else if (nm_order == 2) {
                nm_text_cursor = nm_chosen[1];
                nm_chosen[2] = 0;
            } else if (nm_order == 3) {
                nm_text_cursor = nm_chosen[2];
            }
            nm_order = std::max(nm_order - 1, 0);
            break;
    }
    // The column is not kept across the wrap.
    if (nm_text_cursor > CELL_END) nm_text_cursor -= GRID_CELLS;
    if (nm_text_cursor < 0) nm_text_cursor += GRID_CELLS;
}

void Finish() {
    // END confirmed while a letter is being chosen stays END (44) in the slots, where it reads as "A"; the next
    // entry that starts from the kept slots then puts one Cancel back on END.
    nm_player_name = nm_return_character(nm_chosen[0]) + nm_return_character(nm_chosen[1]) +
                     nm_return_character(nm_chosen[2]);
    // The table is the one of the mode the run was played in, whatever the mode keys did since.
    if (INPUTTING_HIGHSCORE) Add_new_score(nm_hs_score, nm_hs_stage, nm_hs_ship, nm_player_name, nm_hs_mode);

    for (int k = 0; k < 3; ++k) saved_name_slots[k] = nm_chosen[k];
    if (using_default_name) stored_default_names = true;
    Save_names_data();

    nm_text_cursor = 0;
    nm_order = 0;
    for (int k = 0; k < 3; ++k) nm_chosen[k] = 0;

    nm_player_score = SCORE;
    nm_player_type = nm_hs_ship;

    if (INPUTTING_HIGHSCORE) {
        ranking_mode = nm_hs_mode;
        INPUTTING_HIGHSCORE = false;
        Save_score_data();
    }
    menulayer = opt_savereplays ? MENU_SAVE_REPLAY : MENU_MAIN;
    menu_input = MENU_INPUT_NONE;
}

void DrawCursorBox(DrawTarget& target, float x, float y, int alpha) {
    NameCursorBox.SetScale(1, 1);
    NameCursorBox.SetColor(Color(30, 100, 160, alpha));
    NameCursorBox.SetPosition(x, y);
    target.Draw(NameCursorBox);
}

void WriteGrid() {
    for (int i = 0; i < NAME_ALPHABET_SIZE; ++i) {
        const int r = i / GRID_COLUMNS, c = i - GRID_COLUMNS * r;
        const std::string ch = nm_return_character(i);
        if (i == nm_text_cursor) {
            WriteMenuText(ch, 242.0 + 28 * c, 308.0 + 35 * r, 50, Color::White(), 0, false);
        } else {
            // Every cell shimmers at its own speed.
            const double s = std::sin(0.001 * i * menuClock);
            WriteMenuText(ch, 242.0 + 28 * c, 320.0 + 35 * r, 30,
                          Color(int(20 + 10 * s), int(150 + 25 * s), 200, 255), 0, false);
        }
    }
}

void WriteEnd() {
    if (nm_text_cursor != CELL_END) {
        WriteMenuText("END", 480, 425, 30, Color::White(), 0, false);
        return;
    }
    for (int k = 0; k < 10; ++k) {
        const double theta = menuClock / 10 + 0.6282722513089005 * k;
        WriteMenuText(".", float(505 + 45 * std::cos(theta)), float(400 + 45 * std::sin(theta)), 50,
                      Color(125, 5, 5, 255), 0, false);
    }
    WriteMenuText("END", 480, 413, 50, Color(255, 25, 25, 255), 0, false);
}
}  // namespace

void RunNameEntryScreen(Host& host) {
    DrawTarget& target = host.Target();
    menuCursor = std::clamp(menuCursor, 6, 12);
    target.Draw(SubmenuNameEntrySpr);

    HandleInput();

    const int row = nm_text_cursor / GRID_COLUMNS, column = nm_text_cursor - GRID_COLUMNS * row;
    const int alpha = int(225 + 30 * std::sin(double(menuClock / 30)));
    if (nm_text_cursor != CELL_END) DrawCursorBox(target, 252.0 + 28 * column, 340.0 + 35 * row, alpha);

    nm_order = std::clamp(nm_order, 0, ORDER_FINISHED);
    // The letter being chosen follows the cursor.
    if (nm_order < ORDER_ALL_CHOSEN) nm_chosen[nm_order] = nm_text_cursor;

    if (nm_order == ORDER_FINISHED) Finish();

    if (nm_text_cursor != CELL_END && nm_order != ORDER_ALL_CHOSEN)
        DrawCursorBox(target, 370.0 + 30 * nm_order, 270, alpha);

    for (int k = 0; k < 3; ++k)
        WriteMenuText(nm_return_character(nm_chosen[k]), 360.0 + 30 * k, 240, 50, Color::White(), 0, false);
    WriteGrid();
    WriteEnd();
}
