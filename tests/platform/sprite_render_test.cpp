#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/target.h"

TEST(Sprite, RotationIsKeptInClassicRange) {
    Sprite s;
    s.SetRotation(-90);
    EXPECT_EQ(s.GetRotation(), 270);
    s.SetRotation(725);
    EXPECT_EQ(s.GetRotation(), 5);
    s.Rotate(-10);
    EXPECT_EQ(s.GetRotation(), 355);
    Image img;
    img.Create(64, 32);
    s.SetImage(img);
    s.SetSubRect({8, 4, 24, 12});
    s.SetScale(2, 3);
    EXPECT_EQ(s.GetSize().x, 32);
    EXPECT_EQ(s.GetSize().y, 24);
}

TEST(Image, ColourMaskIsExact) {
    Image img;
    img.Create(3, 1, Color(255, 0, 255));
    img.SetPixel(1, 0, Color(254, 0, 255));
    img.CreateMaskFromColor(Color(255, 0, 255));
    EXPECT_EQ(img.GetPixel(0, 0).a, 0);
    EXPECT_EQ(img.GetPixel(1, 0).a, 255);
    EXPECT_EQ(img.GetPixel(2, 0).a, 0);
}

// Draws a rotated sprite cut from a corner-given sub-rectangle and checks where its pixels land:
// positive rotation turns counter-clockwise on screen, about the sprite's centre.
TEST(Sprite, RendersWithClassicRotationAndCorners) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Image img;
    img.Create(40, 20, Color(0, 0, 0, 255));
    // Sub-rectangle (20,0)-(40,10): left half red, right half green.
    for (unsigned y = 0; y < 10; ++y)
        for (unsigned x = 20; x < 40; ++x) img.SetPixel(x, y, x < 30 ? Color(255, 0, 0) : Color(0, 255, 0));
    img.SetSmooth(false);
    Sprite s(img);
    s.SetSubRect({20, 0, 40, 10});
    s.SetCenter(10, 5);
    s.SetPosition(50, 50);
    s.SetScale(2, 2);
    s.SetRotation(90);  // counter-clockwise: the sprite's right side now points up
    OffscreenTarget t(100, 100);
    t.Clear(Color(0, 0, 255));
    t.Draw(s);
    Image out;
    t.Capture(out);
    EXPECT_EQ(out.GetPixel(50, 40), Color(0, 255, 0));  // green (right half) above the centre
    EXPECT_EQ(out.GetPixel(50, 60), Color(255, 0, 0));  // red (left half) below it
    EXPECT_EQ(out.GetPixel(50, 25), Color(0, 0, 255));  // 20 px half-length after scale 2: nothing here
    EXPECT_EQ(out.GetPixel(37, 50), Color(0, 0, 255));  // half-height 10 px after scale: nothing 13 px left
    EXPECT_EQ(out.GetPixel(42, 45), Color(0, 255, 0));  // inside the 10 px half-height
}
