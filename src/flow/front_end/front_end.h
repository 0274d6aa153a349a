#pragma once
// Front-end state shared by the menu frame, the screens, the pause menu and the endings.
#include "platform/input.h"
#include "platform/types.h"

class Host;
class DrawTarget;

// Front-end screens (`menulayer`).
inline constexpr int MENU_MAIN = 0, MENU_PRACTICE = 7, MENU_RANKING = 8, MENU_REPLAYS = 9, MENU_SETTINGS = 10,
                     MENU_NAME_ENTRY = 42, MENU_SAVE_REPLAY = 100;

// Main-menu items (`menuCursor` on the main menu).
inline constexpr int MAIN_ITEM_PLAY = 6, MAIN_ITEM_PRACTICE = 7, MAIN_ITEM_RANKING = 8, MAIN_ITEM_REPLAYS = 9,
                     MAIN_ITEM_SETTINGS = 10, MAIN_ITEM_EXIT = 11;

// One menu input code per frame (`menu_input`).
inline constexpr int MENU_INPUT_NONE = 0, MENU_INPUT_RIGHT = 1, MENU_INPUT_LEFT = 2, MENU_INPUT_UP = 3,
                     MENU_INPUT_DOWN = 4, MENU_INPUT_CANCEL = 5, MENU_INPUT_CONFIRM = 6;

// Aspect settings (`widescreen`).
inline constexpr int ASPECT_4_3 = 0, ASPECT_16_10 = 1, ASPECT_16_9 = 2;

// The main routine's long-lived front-end values.
extern int menuCursor;
extern int inputDelay;
extern float menuClock;
extern float menuScroll;

// Set with `Running` = 0 by the exits that end the program at once (front-end Escape, window closed in a
// menu, EXIT): the current menu frame stops where it is.
extern bool quitAtOnce;

// The replay-save dialog has been asked for (cleared at the head of every pass of the outer loop).
extern int save_replay;

// The code that the held keys alone give this frame (the last of arrows, Z, X held wins); 0 when none is held.
int ReadMenuKeys(const InputSource& in);
// The code that the held keys and the pad give this frame (no delay, no sound); 0 when nothing is held.
int ReadMenuCode(const InputSource& in);

// The window as last created is fullscreen. An option switched on the settings screen counts only once the
// window has been made again, and a fullscreen window that could not be had fell back to a window.
extern bool fullscreenWindow;

// `widescreen` brought into 0..2.
void ClampAspect();
// The fixed screen rectangle for the current aspect: 800 x 600 in a window, widened in a fullscreen one.
FloatRect ScreenRectByAspect();
// The view set to that rectangle on the camera and the target.
void SetViewByAspect(DrawTarget& target);

// The three exits of the program.
void QuitFromFrontEnd(Host& host);  // Escape or window closed on a front-end screen
void QuitFromMainMenu(Host& host);  // EXIT on the main menu
void QuitAfterFrame();              // window closed in a game, pause or ending frame; Escape in pause

// Re-creates the window when the fullscreen setting has changed, and applies vertical sync.
void RecreateWindow(Host& host);
