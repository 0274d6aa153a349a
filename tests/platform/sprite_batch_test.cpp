// Recorded drawing (batched, hidden sprites skipped) gives exactly the pixels of drawing each sprite on its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/image.h"
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/target.h"
#include "platform/view.h"

namespace {
void Paint(Image& img, unsigned w, unsigned h, int seed) {
    img.Create(w, h);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            img.SetPixel(x, y, Color((x * 7 + seed * 40) % 256, (y * 11 + seed) % 256, (x * y + seed * 90) % 256,
                                     (x + y) % 3 == 0 ? 120 : 255));
}

// A run of sprites that mixes the two images and both blend modes, turned, scaled, flipped, tinted and cut,
// with a rectangle and a view change in between (each must keep its place in the order).
void DrawScene(OffscreenTarget& t, const Image& a, const Image& b) {
    t.Clear(Color(20, 30, 40, 255));
    for (int k = 0; k < 60; ++k) {
        Sprite s(k % 7 < 4 ? a : b);
        s.SetSubRect(IntRect{k % 5, k % 3, 20 + k % 11, 18 + k % 9});
        s.SetCenter(float(k % 10), float(k % 6));
        s.SetPosition(10.f + (k * 37) % 180, 12.f + (k * 53) % 170);
        s.SetRotation(float(k * 23));
        s.SetScale(0.5f + (k % 4) * 0.6f, 0.7f + (k % 3) * 0.5f);
        s.SetColor(Color(255, 200 + k % 50, 255, 100 + (k * 9) % 156));
        s.SetBlendMode(k % 5 < 2 ? Blend::Add : Blend::Alpha);
        s.FlipX(k % 6 == 1);
        s.FlipY(k % 8 == 3);
        t.Draw(s);
        if (k == 30) t.Draw(Shape::Rectangle(50, 50, 120, 90, Color(0, 255, 0, 128)));
        if (k == 45) t.SetView(View(FloatRect{-10, -5, 190, 195}));
    }
}
}  // namespace

TEST(SpriteBatch, SamePixelsAsSingleDraws) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Image a, b;
    Paint(a, 40, 30, 1);
    Paint(b, 32, 32, 2);
    b.SetSmooth(false);
    Image single, batched;
    {
        OffscreenTarget t(200, 200);
        t.SetSpriteBatching(false);
        DrawScene(t, a, b);
        t.Capture(single);
    }
    {
        OffscreenTarget t(200, 200);
        DrawScene(t, a, b);
        t.Capture(batched);
    }
    int differing = 0, drawn = 0;
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 200; ++x) {
            if (!(single.GetPixel(x, y) == batched.GetPixel(x, y))) ++differing;
            if (!(single.GetPixel(x, y) == Color(20, 30, 40, 255))) ++drawn;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 5000);  // the scene really covers the target
}

namespace {
void PaintOpaque(Image& img, unsigned w, unsigned h, int seed) {
    img.Create(w, h);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) img.SetPixel(x, y, Color((x * 13 + seed) % 256, (y * 5 + seed * 30) % 256, 90, 255));
}

Sprite Placed(const Image& img, IntRect cut, float x, float y, float scale) {
    Sprite s(img);
    s.SetSubRect(cut);
    s.SetPosition(x, y);
    s.SetScale(scale, scale);
    return s;
}

// Sprites under opaque ones, partly and wholly; opaque-looking ones that must not hide what lies wholly under
// them (turned, see-through colour, additive, a cut whose smoothed edge reads a transparent neighbour);
// sprites off the target and before a clear; an opaque box; and a view change.
void DrawHidingScene(OffscreenTarget& t, const Image& seeThrough, const Image& solid, const Image& edged) {
    t.Draw(Placed(seeThrough, {0, 0, 40, 30}, 5, 5, 2));  // gone with the clear below
    t.Clear(Color(20, 30, 40, 255));
    for (int k = 0; k < 24; ++k) {
        Sprite s = Placed(seeThrough, {k % 4, k % 3, 30 + k % 7, 25 + k % 5}, float((k * 37) % 190) - 10,
                          float((k * 23) % 190) - 10, 0.8f + (k % 3) * 0.4f);
        s.SetRotation(float(k * 17));
        s.SetBlendMode(k % 4 == 0 ? Blend::Add : Blend::Alpha);
        t.Draw(s);
        if (k == 8) t.Draw(Placed(solid, {0, 0, 32, 32}, 20.5f, 20.25f, 2.5f));  // hides some of the first eight
        if (k == 18) t.SetView(View(FloatRect{-10, -5, 190, 195}));
    }
    // The rest on a plain view of the whole target.
    t.SetView(View(FloatRect{0, 0, 300, 200}));
    // Each of these covers the small sprite drawn just before it within its bounds, yet lets it show.
    const struct {
        float x, y;
        float turn;
        Color colour;
        Blend blend;
        float underX, underY;
    } kLookalikes[] = {
        {60, 50, 45, Color::White(), Blend::Alpha, 17, 7},  // turned about its middle: the corner stays clear
        {142, 42, 0, Color(255, 255, 255, 200), Blend::Alpha, 130, 30},
        {42, 152, 0, Color::White(), Blend::Add, 30, 140},
    };
    for (const auto& l : kLookalikes) {
        t.Draw(Placed(seeThrough, {0, 0, 10, 10}, l.underX, l.underY, 1));
        Sprite over = Placed(solid, {0, 0, 32, 32}, l.x, l.y, 2);
        over.SetCenter(16, 16);
        over.SetRotation(l.turn);
        over.SetColor(l.colour);
        over.SetBlendMode(l.blend);
        t.Draw(over);
    }
    t.Draw(Shape::Rectangle(130, 130, 190, 185, Color(200, 0, 90, 255)));
    // A big picture mostly hidden by the one after it: only its uncovered strip is drawn.
    Sprite big = Placed(seeThrough, {0, 0, 40, 30}, 90, 60, 4);
    big.SetBlendMode(Blend::Add);
    t.Draw(big);
    Sprite cover = Placed(solid, {0, 0, 32, 32}, 85.5f, 55.25f, 3.6f);
    cover.SetScale(3.6f, 4.5f);
    t.Draw(cover);
    t.Draw(Placed(seeThrough, {0, 0, 40, 30}, 400, 40, 1));   // off the target
    t.Draw(Placed(seeThrough, {0, 0, 40, 30}, -90, 250, 1));  // off the target
    // Inside the edged picture but reaching its smoothed border, where this one shows through.
    t.Draw(Placed(seeThrough, {0, 0, 30, 30}, 202, 57, 3));
    t.Draw(Placed(edged, {0, 0, 10, 10}, 195, 50, 10));
    // Wholly under the solid picture drawn last.
    t.Draw(Placed(seeThrough, {0, 0, 20, 20}, 110, 110, 1));
    t.Draw(Placed(solid, {0, 0, 32, 32}, 100, 100, 2));
}
}  // namespace

TEST(SpriteBatch, SkippingHiddenSpritesKeepsThePixels) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Image seeThrough, solid, edged;
    Paint(seeThrough, 40, 30, 3);
    PaintOpaque(solid, 32, 32, 4);
    // Opaque in the cut (0,0)-(10,10), transparent in the column and row just past it.
    PaintOpaque(edged, 11, 11, 5);
    for (unsigned k = 0; k < 11; ++k) {
        edged.SetPixel(10, k, Color(255, 255, 255, 0));
        edged.SetPixel(k, 10, Color(255, 255, 255, 0));
    }
    Image single, recorded;
    {
        OffscreenTarget t(300, 200);
        t.SetSpriteBatching(false);
        DrawHidingScene(t, seeThrough, solid, edged);
        t.Capture(single);
    }
    {
        OffscreenTarget t(300, 200);
        DrawHidingScene(t, seeThrough, solid, edged);
        t.Capture(recorded);
    }
    int differing = 0;
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 300; ++x)
            if (!(single.GetPixel(x, y) == recorded.GetPixel(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
}
