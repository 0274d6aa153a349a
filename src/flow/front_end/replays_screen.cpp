// The replays screen: the twenty replay slots; Confirm on a saved one plays it back.
#include <algorithm>
#include <cmath>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/replay_list.h"
#include "flow/front_end/screens.h"
#include "flow/host.h"
#include "persistence/replay_file.h"

namespace {
void ReadHeadersOnce() {
    if (replays_read) return;
    ReadReplaySlotHeaders();
    replays_read = true;
}

// The replay takes its ship and mode from its header, and starts the game-start sequence.
void StartReplay(int slot) {
    replaychosen = slot;
    if (Replay_file_exists(ReplaySlotPath(slot))) {
        // The headers are normally read further down in the frame; a Confirm on the first frame of a visit
        // must not start a replay with the values of another file.
        ReadHeadersOnce();
        replaying = true;
        Player.shipType = MReplayShips[slot];
        readingreplay = slot;
        if (MReplayModes[slot] >= 0 && MReplayModes[slot] <= 2) gamemode = MReplayModes[slot] + 1;
        if (menudelay == 0) {
            menudelay = 1;
            PRACTISE = 0;
        }
    }
    replaychosen = -1;
}
}  // namespace

void RunReplaysScreen(Host& host) {
    if (menu_input == MENU_INPUT_CONFIRM) StartReplay(menuCursor);
    if (menu_input == MENU_INPUT_CANCEL) {
        replays_read = false;
        BackToMainMenu(MAIN_ITEM_REPLAYS);
    }

    // Once the screen is left the headers wait for the next visit, which reads them again.
    if (menulayer == MENU_REPLAYS) ReadHeadersOnce();

    DrawTarget& target = host.Target();
    CursorBar.SetColor(Color(0, 0, 0, 255));
    CursorBar.SetPosition(100, 54);
    CursorBar.SetScale(2, 25);
    target.Draw(CursorBar);

    WriteMenuText("REPLAYS", 140, 10, 40, Color(155, 240, 240, 255), 0, false);

    if (menu_input == MENU_INPUT_UP) menuCursor -= 1;
    if (menu_input == MENU_INPUT_DOWN) menuCursor += 1;
    menuCursor = std::clamp(menuCursor, 0, REPLAY_SLOTS - 1);

    int a = int(225 + 30 * std::sin(double(menuClock / 30)));
    CursorBar.SetPosition(100, 60.0 + 24.0 * menuCursor);
    CursorBar.SetScale(1, 1.3);
    CursorBar.SetColor(Color(30, 120, 240, a));
    target.Draw(CursorBar);

    WriteReplaySlotLines();
}
