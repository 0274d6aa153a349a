#pragma once
// Menu texts (written each frame, drawn and released at its end) and rising flying texts.
#include <string>

#include "platform/shape.h"
#include "platform/target.h"
#include "platform/text.h"
#include "platform/types.h"

inline constexpr int FLYTEXT_WHITE = 1;
inline constexpr int FLYTEXT_YELLOW = 2;
inline constexpr int FLYTEXT_BIG = 3;

struct FlyTextClass {
    Shape box;  // the dark box behind the label
    Text text;
    int alive = 0;
    int type = 0;  // FLYTEXT_WHITE, FLYTEXT_YELLOW or FLYTEXT_BIG
    int life = 0;  // updates left; fades over the last ten
};

struct MenuTextClass {
    Text text;
    int alive = 0;                // drawn at the end of this frame
    unsigned char fontSet = 0;    // the font is attached on the slot's first use only
};

// The two text pools, their declared sizes and the highest slot each fills (its cursor limit).
inline constexpr int FLYTXT_SLOTS = 50, FLYTXT_LIMIT = 49;
inline constexpr int MENUTEXT_SLOTS = 150, MENUTEXT_LIMIT = 65;
extern FlyTextClass F_text[FLYTXT_SLOTS];
extern MenuTextClass mText[MENUTEXT_SLOTS];
extern int aFLYTXT, aMENUTEXT;

// Puts one line into the next menu-text slot, to be drawn at the end of the current frame. `flag` has no effect.
void WriteMenuText(const std::string& text, float x, float y, float size, Color colour, float rotation, bool flag);
// Starts a flying text of `type` (1..3) at (x, y) lasting `life` updates.
void CreateText(int x, int y, const std::string& text, int life, int type);
// Rises and fades every live flying text by one frame; retires the spent ones.
void update_ftexts();

// Draws the live menu texts in slot order (end of a menu, pause or ending frame).
void DrawMenuTexts(DrawTarget& target);
// Releases every menu text; runs every such frame, drawn or not.
void ReleaseMenuTexts();
// Draws each live flying text: its box, then its label.
void DrawFlyTexts(DrawTarget& target);
