/*
 * Holds the front-end values that live across frames and gives the shared helpers around them.
 * Keys and, when enabled, the pad are folded into a single menu code per frame. The view is fitted
 * to the aspect setting, and the window is remade when the fullscreen option changes. Three exits
 * save the data files and clear Running, and the two that close the window also set quitAtOnce so
 * that callers stop the menu frame.
 */
#include "flow/front_end/front_end.h"

#include "core/globals.h"
#include "flow/host.h"
#include "flow/pad.h"
#include "flow/front_end/screens.h"
#include "persistence/default_name.h"
#include "persistence/scores.h"
#include "persistence/settings.h"

// The menu opens with the cursor on PLAY (6).
int menuCursor = MAIN_ITEM_PLAY;
int inputDelay = 0;
float menuClock = 0;
float menuScroll = 0;
bool quitAtOnce = false;
bool fullscreenWindow = false;
int save_replay = 0;

// Each later check overwrites the code, so when several keys are held the last one in this order
// wins: with Left and Z held the code is CONFIRM, and X beats all of them.
int ReadMenuKeys(const InputSource& in) {
    int code = MENU_INPUT_NONE;
    if (in.IsKeyDown(Key::Left)) code = MENU_INPUT_LEFT;
    if (in.IsKeyDown(Key::Right)) code = MENU_INPUT_RIGHT;
    if (in.IsKeyDown(Key::Up)) code = MENU_INPUT_UP;
    if (in.IsKeyDown(Key::Down)) code = MENU_INPUT_DOWN;
    if (in.IsKeyDown(Key::Z)) code = MENU_INPUT_CONFIRM;
    if (in.IsKeyDown(Key::X)) code = MENU_INPUT_CANCEL;
    return code;
}

// The pad is read after the keys, so any pad input replaces a key code. Its buttons are checked
// after its directions, so they win over the directions.
int ReadMenuCode(const InputSource& in) {
    int code = ReadMenuKeys(in);
    if (PadEnabled) {
        PadDirections d = ReadPadDirections(in);
        if (d.left) code = MENU_INPUT_LEFT;
        if (d.right) code = MENU_INPUT_RIGHT;
        if (d.up) code = MENU_INPUT_UP;
        if (d.down) code = MENU_INPUT_DOWN;
        if (in.IsJoystickButtonDown(PadNumber, PadButton1)) code = MENU_INPUT_CONFIRM;
        if (in.IsJoystickButtonDown(PadNumber, PadButton2)) code = MENU_INPUT_CANCEL;
    }
    return code;
}

void ClampAspect() {
    if (widescreen < 0) widescreen = ASPECT_4_3;
    if (widescreen > 2) widescreen = ASPECT_16_9;
}

FloatRect ScreenRectByAspect() {
    // Clamping first means an out-of-range value such as 5 is treated as 16:9, and a negative one
    // as 4:3.
    ClampAspect();
    FloatRect r{0, 0, 800, 600};
    // Only a fullscreen window widens the view; a windowed one keeps 800 x 600 whatever the aspect
    // setting.
    if (fullscreenWindow) {
        if (widescreen == ASPECT_16_10) r = FloatRect{-134, 0, 934, 600};
        if (widescreen == ASPECT_16_9) r = FloatRect{-80, 0, 880, 600};
    }
    return r;
}

void SetViewByAspect(DrawTarget& target) {
    Camera.SetFromRect(ScreenRectByAspect());
    target.SetView(Camera);
}

// Saves scores, names and settings before closing. quitAtOnce then makes the callers up the chain
// return without drawing the rest of the frame.
void QuitFromFrontEnd(Host& host) {
    Save_score_data();
    Save_names_data();
    Save_settings_data();
    host.Close();
    Running = false;
    quitAtOnce = true;
}

void QuitFromMainMenu(Host& host) {
    // The default-name file is left as it is on this way out.
    Save_score_data();
    Save_settings_data();
    host.Close();
    Running = false;
    quitAtOnce = true;
}

// Leaves the window open and quitAtOnce clear; only Running stops the loop, so the current frame
// runs to its end.
void QuitAfterFrame() {
    Running = false;
    Save_score_data();
    Save_settings_data();
    Save_names_data();
}

namespace {
void ApplyVerticalSync(Host& host) {
    // It is switched off first and then on only when the option asks for it, so the window always
    // ends up matching vsync_opt.
    host.SetVerticalSync(false);
    if (vsync_opt) host.SetVerticalSync(true);
}
}  // namespace

void RecreateWindow(Host& host) {
    ApplyVerticalSync(host);
    // Vertical sync is applied on every call, but the window is made again only when the option
    // differs from the value used for the last window.
    if (opt_fullscreen == opt_fullscreen_old) return;
    opt_fullscreen_old = opt_fullscreen;
    fullscreenWindow = host.CreateWindow(opt_fullscreen);
    // The new window gets the sync setting again, and the camera is recentred on the 800 x 600
    // field.
    ApplyVerticalSync(host);
    Camera.SetCenter(400, 300);
    Camera.Move(0, 0);
    host.Target().SetView(Camera);
}

void BackToMainMenu(int item) {
    menulayer = MENU_MAIN;
    // Clearing the input keeps the code that left the screen from acting on the main menu in the
    // same frame.
    menu_input = MENU_INPUT_NONE;
    menuCursor = item;
}
