/*
 * Keeps two fixed pools of on-screen text. WriteMenuText and CreateText each fill the slot that
 * PoolTake hands out from the pool's cursor. DrawMenuTexts draws the menu slots and
 * ReleaseMenuTexts then clears them. update_ftexts moves and fades each flying text once a frame
 * until its life runs out, and DrawFlyTexts draws it. Creation and update both read one per-type
 * look table, so a text's size and rise stay consistent.
 */
#include "core/texts.h"

#include "core/assets.h"
#include "core/pool.h"

FlyTextClass F_text[FLYTXT_SLOTS];
MenuTextClass mText[MENUTEXT_SLOTS];
int aFLYTXT = 0, aMENUTEXT = 0;

namespace {
// The look of each flying-text type (index = type): character size, colour, box width per character and the
// box centre per character, and the rise per frame.
struct FlyTextLook {
    float size;
    Color colour;
    float boxPerChar;
    float centrePerChar;
    float rise;
};
// The table is indexed directly by type, so row 0 is the row LookOf picks for any type outside
// 1..3. For FLYTEXT_BIG with a two-character label, the box is 30*2+6 = 66 wide and centred at 30.
constexpr FlyTextLook kFlyTextLooks[4] = {
    {24, Color(255, 255, 255), 14, 7, 1.0f},  // an unknown type looks like FLYTEXT_WHITE
    {24, Color(255, 255, 255), 14, 7, 1.0f},  // FLYTEXT_WHITE
    {24, Color(255, 255, 0), 12, 6, 1.0f},    // FLYTEXT_YELLOW
    {60, Color(255, 255, 0), 30, 15, 0.4f},   // FLYTEXT_BIG
};
constexpr Color kBoxFill(0, 0, 0, 155);

const FlyTextLook& LookOf(int type) { return kFlyTextLooks[(type >= 1 && type <= 3) ? type : 0]; }
}  // namespace

void WriteMenuText(const std::string& text, float x, float y, float size, Color colour, float rotation, bool) {
    MenuTextClass& m = mText[PoolTake(aMENUTEXT, MENUTEXT_LIMIT)];
    if (m.fontSet == 0) {
        m.text.SetFont(MainFont);
        m.fontSet = 1;
    }
    m.text.SetColor(colour);
    m.text.SetText(text);
    m.text.SetSize(size);
    m.text.SetRotation(rotation);
    m.alive = 1;
    m.text.SetPosition(x, y);
}

void CreateText(int x, int y, const std::string& text, int life, int type) {
    FlyTextClass& f = F_text[PoolTake(aFLYTXT, FLYTXT_LIMIT)];
    const FlyTextLook& look = LookOf(type);
    const float n = float(text.size());
    const float s = look.size;

    f.box = Shape::Rectangle(0, 0, look.boxPerChar * n + 6, s, kBoxFill);
    f.box.SetCenter(look.centrePerChar * n, 0);

    f.text.SetSize(s);
    f.text.SetColor(Color(look.colour.r, look.colour.g, look.colour.b, 255));
    f.text.SetText(text);
    f.text.SetFont(MainFont);
    // The label's centre is s*n/6 and it sits s/6 above the box: size 24 with "3x" gives centre 8
    // and y - 4.
    f.text.SetCenter(s * n / 6, 0);
    f.text.SetPosition(float(x), float(y) - s / 6);

    f.alive = 1;
    f.life = life;
    f.box.SetPosition(float(x), float(y));
    f.type = type;
}

void update_ftexts() {
    // The bound is inclusive, so slots 0..FLYTXT_LIMIT cover all 50 slots.
    for (int k = 0; k <= FLYTXT_LIMIT; ++k) {
        FlyTextClass& f = F_text[k];
        if (f.alive != 1) continue;
        const FlyTextLook& look = LookOf(f.type);
        f.box.Move(0, -look.rise);
        f.text.Move(0, -look.rise);
        // Full strength while life is 10 or more, then fading in steps of 25.
        Color c = look.colour;
        // Alpha is worked out before life drops. A text with life 45 stays at full strength down
        // to life 10, shows alpha 225 at life 9, and is retired on the update that sees life 0.
        c.a = f.life > 9 ? 255 : std::uint8_t(f.life < 0 ? 0 : 25 * f.life);
        f.box.SetColor(c);
        f.text.SetColor(c);
        f.life -= 1;
        if (f.life < 0) f.alive = 0;
    }
}

void DrawMenuTexts(DrawTarget& target) {
    for (int k = 0; k <= MENUTEXT_LIMIT; ++k)
        if (mText[k].alive == 1) target.Draw(mText[k].text);
}

void ReleaseMenuTexts() {
    for (int k = 0; k <= MENUTEXT_LIMIT; ++k) mText[k].alive = 0;
}

void DrawFlyTexts(DrawTarget& target) {
    for (int k = 0; k <= FLYTXT_LIMIT; ++k) {
        if (F_text[k].alive != 1) continue;
        target.Draw(F_text[k].box);
        target.Draw(F_text[k].text);
    }
}
