// Batched sprite drawing gives exactly the pixels of drawing each sprite on its own, in the same order.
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
