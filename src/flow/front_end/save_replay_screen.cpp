// The replay-save dialog after a name entry: "SAVE REPLAY?", the slot list, "OVERWRITE?" for a used slot,
// and the outcome of the save.
#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"
#include "flow/front_end/replay_list.h"
#include "flow/front_end/screens.h"
#include "persistence/replay_file.h"

namespace {
// These values also serve as menuCursor values and as the x multiplier of the mark in DrawYesNo:
// YES at 310, NO at 410.
constexpr int ANSWER_YES = 0, ANSWER_NO = 1;
// A save sets saved_replay to 50, and Saved adds one each frame until it passes 100, so the
// message stays for 51 frames.
constexpr int MESSAGE_START = 50, MESSAGE_END = 100;
const Color kPrompt(155, 240, 240, 255);
const Color kFailed(255, 60, 60, 255);
const Color kMark(0, 80, 155, 255);

// Whether the last save failed: its message then says so instead of "REPLAY SAVED!".
bool saveFailed = false;

// The state is not stored; it is worked out from the shared flags on every call.
enum class State { Question, SlotList, Overwrite, Saved };

// The flags are checked in priority order: a set slot-list flag wins over the overwrite flag, and
// either wins over a running message counter.
State CurrentState() {
    if (choosing_rpl_slot) return State::SlotList;
    if (want_to_overwrite_rpl) return State::Overwrite;
    if (saved_replay > 0) return State::Saved;
    return State::Question;
}

// Lets a handler skip drawing once its own input has moved the dialog to another state or menu
// layer in the same frame.
bool StillIn(State s) { return menulayer == MENU_SAVE_REPLAY && CurrentState() == s; }

void DrawBlackPanel(DrawTarget& target, float y, float scaleY) {
    CursorBar.SetColor(Color(0, 0, 0, 255));
    CursorBar.SetPosition(100, y);
    CursorBar.SetScale(2, scaleY);
    target.Draw(CursorBar);
}

void DrawYesNo(DrawTarget& target, const char* prompt) {
    DrawBlackPanel(target, 180, 8);
    WriteMenuText(prompt, 345, 205, 20, kPrompt, 0, false);
    WriteMenuText("[ YES ]", 315, 305, 20, Color::White(), 0, false);
    WriteMenuText("[ NO ]", 415, 305, 20, Color::White(), 0, false);
    CursorBar.SetColor(kMark);
    CursorBar.SetPosition(310.0 + 100 * menuCursor, 308);
    CursorBar.SetScale(0.1, 1);
    target.Draw(CursorBar);
}

// This runs after drawing, so a Left or Right shows up on the next frame.
void PickYesNo() {
    if (menu_input == MENU_INPUT_LEFT) menuCursor = ANSWER_YES;
    if (menu_input == MENU_INPUT_RIGHT) menuCursor = ANSWER_NO;
}

// The run is filed under the mode it was played in, captured when it ended.
void SaveIntoSlot(int slot) {
    // The replay_* globals are filled from the captured end-of-run values before the file is
    // written.
    replay_score = nm_player_score;
    replay_ship = nm_player_type;
    replay_name = nm_player_name;
    replay_mode = nm_hs_mode;
    saveFailed = !SaveReplayFile(ReplaySlotPath(slot));
    // The Saved state starts even when the save failed; clearing the input stops the same Confirm
    // from acting again later this frame.
    saved_replay = MESSAGE_START;
    menu_input = MENU_INPUT_NONE;
}

void Question(DrawTarget& target) {
    // The name entry leaves the cursor on a main-menu row: the dialog opens with NO selected.
    menuCursor = std::clamp(menuCursor, ANSWER_YES, ANSWER_NO);
    if (menu_input == MENU_INPUT_CANCEL) menuCursor = ANSWER_NO;
    if (menu_input == MENU_INPUT_CONFIRM) {
        if (menuCursor == ANSWER_NO) {
            // NO goes straight to the main menu, and menuCursor keeps the NO value of 1.
            menulayer = MENU_MAIN;
        } else {
            choosing_rpl_slot = true;
        }
        menu_input = MENU_INPUT_NONE;
    }
    if (StillIn(State::Question)) DrawYesNo(target, "SAVE REPLAY?");
    // The chosen slot resets to 0 on every frame the question is shown.
    valittu_rpl_slot = 0;
    PickYesNo();
}

void SlotList(DrawTarget& target) {
    if (menu_input == MENU_INPUT_CONFIRM) {
        valittu_rpl_slot = std::clamp(menuCursor, 0, REPLAY_SLOTS - 1);
        if (Replay_file_exists(ReplaySlotPath(valittu_rpl_slot))) {
            choosing_rpl_slot = false;
            want_to_overwrite_rpl = true;
            // The overwrite prompt opens on NO.
            menuCursor = ANSWER_NO;
            menu_input = MENU_INPUT_NONE;
        } else {
            // An empty slot is saved into at once; clearing the list flag afterwards lets
            // saved_replay pick the Saved state on the next frame.
            SaveIntoSlot(valittu_rpl_slot);
            choosing_rpl_slot = false;
        }
    }
    // Cancel goes back to the question with NO selected.
    if (menu_input == MENU_INPUT_CANCEL) {
        choosing_rpl_slot = false;
        want_to_overwrite_rpl = false;
        menu_input = MENU_INPUT_NONE;
        menuCursor = ANSWER_NO;
    }
    if (!StillIn(State::SlotList)) return;
    if (menu_input == MENU_INPUT_UP) menuCursor -= 1;
    if (menu_input == MENU_INPUT_DOWN) menuCursor += 1;
    menuCursor = std::clamp(menuCursor, 0, REPLAY_SLOTS - 1);

    DrawBlackPanel(target, 0, 100);
    CursorBar.SetColor(kMark);
    // The mark sits at 65 + 24 * cursor, five pixels below its slot line at 60 + 24 * slot.
    CursorBar.SetPosition(100, 65.0 + 24 * menuCursor);
    CursorBar.SetScale(2, 1);
    target.Draw(CursorBar);
    // The headers are read from disk again on every frame while the list is shown.
    ReadReplaySlotHeaders();
    WriteReplaySlotLines();
}

void Overwrite(DrawTarget& target) {
    menuCursor = std::clamp(menuCursor, ANSWER_YES, ANSWER_NO);
    if (menu_input == MENU_INPUT_CANCEL) menuCursor = ANSWER_NO;
    if (menu_input == MENU_INPUT_CONFIRM) {
        if (menuCursor == ANSWER_YES) {
            SaveIntoSlot(valittu_rpl_slot);
            want_to_overwrite_rpl = false;
        } else {
            // NO goes back to the slot list with the cursor on the slot that was just picked.
            choosing_rpl_slot = true;
            want_to_overwrite_rpl = false;
            menuCursor = valittu_rpl_slot;
            menu_input = MENU_INPUT_NONE;
        }
    }
    if (!StillIn(State::Overwrite)) return;
    DrawYesNo(target, "OVERWRITE?");
    PickYesNo();
}

void Saved(DrawTarget& target) {
    DrawBlackPanel(target, 260, 3);
    if (saveFailed)
        WriteMenuText("SAVE FAILED!", 350, 280, 20, kFailed, 0, false);
    else
        WriteMenuText("REPLAY SAVED!", 350, 280, 20, kPrompt, 0, false);
    // The flags are cleared because CurrentState tests them before the message counter.
    choosing_rpl_slot = false;
    want_to_overwrite_rpl = false;
    saved_replay += 1;
    // saved_replay reaches 101 on the 51st frame, which ends the dialog on the main menu's play
    // item.
    if (saved_replay > MESSAGE_END) {
        saved_replay = 0;
        BackToMainMenu(MAIN_ITEM_PLAY);
    }
}
}  // namespace

// Exactly one handler runs per frame, chosen from the flags as they stand when the frame starts.
void RunSaveReplayScreen(Host& host) {
    DrawTarget& target = host.Target();
    switch (CurrentState()) {
        case State::Question: Question(target); break;
        case State::SlotList: SlotList(target); break;
        case State::Overwrite: Overwrite(target); break;
        case State::Saved: Saved(target); break;
    }
}
