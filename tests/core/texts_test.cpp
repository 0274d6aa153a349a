// Flying texts rise, fade and retire by type; menu texts fill their ring and live one frame.
#include <gtest/gtest.h>

#include "combat/pools.h"
#include "core/assets.h"
#include "core/texts.h"

namespace {

// One fly-text type's expectations: rise in px per update, RGB colour (alpha is checked
// separately), character size and box width per character. The box is boxPerChar * 3 + 6 wide for
// the three characters of "12x", e.g. 14 * 3 + 6 = 48 for white.
struct FlyCase {
    int type;
    float rise;
    Color colour;
    float size;
    float boxPerChar;
};

class FlyTextTypes : public ::testing::TestWithParam<FlyCase> {};

TEST_P(FlyTextTypes, RisesFadesAndRetiresAfterLifePlusOneUpdates) {
    const FlyCase c = GetParam();
    // Starting the cursor at 7 puts the text in slot 7 and leaves the cursor at 8.
    aFLYTXT = 7;
    CreateText(100, 200, "12x", 45, c.type);
    EXPECT_EQ(aFLYTXT, 8);
    FlyTextClass& f = F_text[7];
    ASSERT_EQ(f.alive, 1);
    EXPECT_EQ(f.text.GetSize(), c.size);
    EXPECT_EQ(f.box.GetRect().Width(), c.boxPerChar * 3 + 6);
    EXPECT_EQ(f.box.GetRect().Height(), c.size);
    EXPECT_EQ(f.text.GetColor(), Color(c.colour.r, c.colour.g, c.colour.b, 255));
    const float boxY = f.box.GetPosition().y, textY = f.text.GetPosition().y;
    // The text stands a sixth of its size above y: 200 - 24 / 6 = 196 for size 24, and 190 for
    // size 60.
    EXPECT_EQ(textY, 200 - c.size / 6);

    std::vector<int> alphas;
    int updates = 0;
    // The cap of 100 ends the loop if the text never retires.
    while (f.alive == 1 && updates < 100) {
        update_ftexts();
        ++updates;
        alphas.push_back(f.text.GetColor().a);
        EXPECT_EQ(f.box.GetColor(), f.text.GetColor());
        EXPECT_EQ(f.text.GetColor().r, c.colour.r);
        EXPECT_EQ(f.text.GetColor().g, c.colour.g);
        EXPECT_EQ(f.text.GetColor().b, c.colour.b);
    }
    // A life of 45 takes 46 updates to retire, the last one included.
    EXPECT_EQ(updates, 46);
    // Full strength for 36 updates, then 225, 200, ..., 25, 0.
    for (int k = 0; k < 36; ++k) EXPECT_EQ(alphas[k], 255) << k;
    // The last ten updates step alpha down by 25, from 225 to 0.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(alphas[36 + k], 225 - 25 * k) << k;
    // The rise is measured over all 46 updates, so the retiring update moves the text too.
    EXPECT_NEAR(boxY - f.box.GetPosition().y, 46 * c.rise, 1e-3);
    EXPECT_NEAR(textY - f.text.GetPosition().y, 46 * c.rise, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, FlyTextTypes,
                         ::testing::Values(FlyCase{FLYTEXT_WHITE, 1.0f, Color(255, 255, 255), 24, 14},
                                           FlyCase{FLYTEXT_YELLOW, 1.0f, Color(255, 255, 0), 24, 12},
                                           FlyCase{FLYTEXT_BIG, 0.4f, Color(255, 255, 0), 60, 30}));

TEST(FlyText, TwoCharacterWhiteTextGeometry) {
    aFLYTXT = 0;
    CreateText(300, 100, "5x", 45, FLYTEXT_WHITE);
    const FlyTextClass& f = F_text[0];
    // Box 34 x 24 from x - 14 to x + 20 and from y to y + 24.
    EXPECT_EQ(f.box.GetRect().Width(), 34);
    // A centre x of 14 makes the box span x - 14 to x + 20.
    EXPECT_EQ(f.box.GetCenter().x, 14);
    EXPECT_EQ(f.box.GetPosition().x, 300);
    EXPECT_EQ(f.box.GetPosition().y, 100);
    EXPECT_EQ(f.box.GetFill(), Color(0, 0, 0, 155));
    // Text origin 8 px into the string, standing 4 px above the box.
    EXPECT_EQ(f.text.GetCenter().x, 8);
    // 100 - 24 / 6 = 96.
    EXPECT_EQ(f.text.GetPosition().y, 96);
    EXPECT_EQ(f.text.GetText(), "5x");
    EXPECT_EQ(f.text.GetFont(), &MainFont);
}

TEST(FlyText, LifeZeroRetiresOnFirstUpdateAndCursorWraps) {
    aFLYTXT = 49;
    // A life of 0 still marks the slot alive, and the cursor moves past slot 49.
    CreateText(-100, -100, "", 0, FLYTEXT_WHITE);
    EXPECT_EQ(F_text[49].alive, 1);
    EXPECT_EQ(aFLYTXT, 50);
    update_ftexts();
    EXPECT_EQ(F_text[49].alive, 0);
    CreateText(0, 0, "a", 10, FLYTEXT_WHITE);  // past the last slot: back to 0
    EXPECT_EQ(F_text[0].alive, 1);
    EXPECT_EQ(aFLYTXT, 1);
    // A negative cursor also sends the next text to slot 0.
    aFLYTXT = -3;
    CreateText(0, 0, "b", 10, FLYTEXT_WHITE);
    EXPECT_EQ(F_text[0].text.GetText(), "b");
}

TEST(MenuText, WritesFillTheRingAndTheSixtySeventhReplacesTheFirst) {
    // The ring holds 66 slots, so write k lands in slot (40 + k) % 66: write 1 goes to 41, write
    // 65 to 39, and write 66 wraps back to 40.
    aMENUTEXT = 40;  // wherever the cursor stood when the frame began
    for (int k = 0; k < 67; ++k)
        WriteMenuText("line " + std::to_string(k), float(k), 2.0f * k, 18, Color(1, 2, 3, 4), 90, false);
    EXPECT_EQ(mText[40].text.GetText(), "line 66");  // the first of the frame is overwritten
    EXPECT_EQ(mText[41].text.GetText(), "line 1");
    EXPECT_EQ(mText[39].text.GetText(), "line 65");
    const MenuTextClass& m = mText[41];
    EXPECT_EQ(m.alive, 1);
    EXPECT_EQ(m.fontSet, 1);
    EXPECT_EQ(m.text.GetFont(), &MainFont);
    EXPECT_EQ(m.text.GetSize(), 18);
    EXPECT_EQ(m.text.GetColor(), Color(1, 2, 3, 4));
    EXPECT_EQ(m.text.GetRotation(), 90);
    // Write 1 was given x = float(1) and y = 2 * 1.
    EXPECT_EQ(m.text.GetPosition().x, 1);
    EXPECT_EQ(m.text.GetPosition().y, 2);
    for (int k = 66; k < MENUTEXT_SLOTS; ++k) EXPECT_EQ(mText[k].alive, 0);  // beyond the used slots
}

TEST(MenuText, ReleasedEveryFrameSoAnUnwrittenLineIsNotDrawnAgain) {
    aMENUTEXT = 0;
    WriteMenuText("A", 0, 0, 20, Color(255, 255, 255), 0, false);
    WriteMenuText("B", 0, 0, 20, Color(255, 255, 255), 0, false);
    HeadlessTarget target;
    DrawMenuTexts(target);
    ReleaseMenuTexts();
    // Releasing clears every slot up to MENUTEXT_LIMIT but leaves the cursor where it was.
    for (int k = 0; k <= MENUTEXT_LIMIT; ++k) EXPECT_EQ(mText[k].alive, 0);
    WriteMenuText("C", 0, 0, 20, Color(255, 255, 255), 0, false);
    // A went to slot 0 and B to slot 1, so C takes slot 2 and slot 0 stays released.
    EXPECT_EQ(mText[2].alive, 1);
    EXPECT_EQ(mText[0].alive, 0);
    EXPECT_EQ(mText[0].text.GetText(), "A");  // the slot keeps its drawable for reuse
}

}  // namespace
