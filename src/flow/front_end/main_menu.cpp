/*
 * Runs the main menu for one frame. Up and Down move the cursor, Left and Right change the ship
 * type, Confirm acts on the item under the cursor, and Cancel jumps to EXIT. Confirming PLAY only
 * arms menudelay, and the menu frame counts it on to the game start. The other items switch
 * menulayer and set the cursor for the new screen. Drawing covers the pulsing cursor bar, the ship
 * type line, the six waving items and one credit line picked by a slow sine.
 */
#include <cmath>
#include <string>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/screens.h"
#include "flow/host.h"

namespace {
// The phase shifts each item along the sine wave, so the items wave out of step with one another.
struct MainItem {
    const char* text;
    float y;
    double phase;
};
// Items sit 20 apart from y 118, matching the cursor bar at 20 times the cursor value (PLAY 6 at
// 120).
const MainItem kItems[6] = {
    {"PLAY", 118, 0.0},     {"PRACTICE", 138, 0.3}, {"RANKING", 158, 0.6},
    {"REPLAYS", 178, 0.9},  {"SETTINGS", 198, 1.2}, {"EXIT", 218, 1.5},
};

struct CreditLine {
    const char* text;
    float x;
};
const CreditLine kCredits[4] = {
    {"T H A N K S   T O   E V E R Y O N E   W H O   P L A Y - T E S T E D", 338},
    {"M U S I C :   T H E   T Y R N   B A N D", 495},
    {"F O N T :   Y A N O N E   K A F F E E S A T Z", 480},
    {"T Y R N   B O L V A N E   T E A M   2 0 1 0", 480},
};

void Confirm(Host& host) {
    switch (menuCursor) {
        case MAIN_ITEM_PLAY:
            // Only the first confirm arms the count; while it is running, further confirms on PLAY
            // do nothing.
            if (menudelay == 0) {
                menudelay = 1;
                PRACTISE = 0;
                replaying = false;
            }
            break;
        case MAIN_ITEM_PRACTICE:
            menulayer = MENU_PRACTICE;
            menu_input = MENU_INPUT_NONE;
            // Each screen opens with its own first cursor value: practice 6, replays 0, settings
            // 4. Ranking keeps the current one.
            menuCursor = 6;
            break;
        case MAIN_ITEM_RANKING:
            menulayer = MENU_RANKING;
            menu_input = MENU_INPUT_NONE;
            break;
        case MAIN_ITEM_REPLAYS:
            menulayer = MENU_REPLAYS;
            menu_input = MENU_INPUT_NONE;
            menuCursor = 0;
            break;
        case MAIN_ITEM_SETTINGS:
            menulayer = MENU_SETTINGS;
            menu_input = MENU_INPUT_NONE;
            menuCursor = 4;
            break;
        case MAIN_ITEM_EXIT:
            // This sets quitAtOnce, and RunMainMenu returns on it before drawing anything.
            QuitFromMainMenu(host);
            break;
    }
}
}  // namespace

void RunMainMenu(Host& host) {
    switch (menu_input) {
        case MENU_INPUT_LEFT:
            // The type may leave 1..4 here; the menu frame wraps it. Resetting menuScroll makes
            // the ship panel slide in again.
            Player.shipType -= 1;
            menuScroll = 0;
            break;
        case MENU_INPUT_RIGHT:
            Player.shipType += 1;
            menuScroll = 0;
            break;
        case MENU_INPUT_DOWN: menuCursor += 1; break;
        case MENU_INPUT_UP: menuCursor -= 1; break;
        case MENU_INPUT_CONFIRM:
            Confirm(host);
            if (quitAtOnce) return;
            break;
        // Cancel only moves the cursor onto EXIT; it takes a further Confirm to quit.
        case MENU_INPUT_CANCEL: menuCursor = MAIN_ITEM_EXIT; break;
    }

    DrawTarget& target = host.Target();
    // After a confirm that switched screens, the clamp and the bar are skipped, so the new
    // screen's cursor value (such as 0 or 4) is not pulled back into 6..11.
    if (menulayer == MENU_MAIN) {
        if (menuCursor < MAIN_ITEM_PLAY) menuCursor = MAIN_ITEM_PLAY;
        if (menuCursor > MAIN_ITEM_EXIT) menuCursor = MAIN_ITEM_EXIT;
        // p runs from 150 to 250, so the bar's red and blue pulse around a fixed green.
        int p = int(200 + 50 * std::sin(double(menuClock / 50)));
        CursorBar.SetPosition(100, 20.0 * menuCursor);
        CursorBar.SetScale(1, 1);
        CursorBar.SetColor(Color(p, 255, p, 200));
        target.Draw(CursorBar);
    }

    ShipTypeStr.SetText("SHIP TYPE: " + itos(Player.shipType));
    ShipTypeStr.SetPosition(110, 418);
    target.Draw(ShipTypeStr);

    for (const MainItem& item : kItems)
        WriteMenuText(item.text, float(130 + 15 * std::sin(double(menuClock / 80 + item.phase))), item.y, 20, Color::White(),
                      0, false);

    // |3.3 sin| runs from 0 to 3.3, so its floor picks credit 0..3; at sin = 0.5 it is 1.65, which
    // gives k = 1.
    int k = int(std::floor(std::fabs(3.3 * std::sin(double(menuClock / 120)))));
    if (k > 3) k = 3;
    WriteMenuText(kCredits[k].text, kCredits[k].x, 580, 14, Color::White(), 0, false);
}
