#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/sprite.h"

namespace {

// The rotation rule written out plainly: fmod, plus a turn when negative. Every value must come out
// bit for bit like this, whatever shortcut the sprite takes.
float Reference(float deg) {
    float r = static_cast<float>(std::fmod(deg, 360.f));
    if (r < 0) r += 360.f;
    return r;
}

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

void ExpectSameAsReference(float deg) {
    Sprite s;
    s.SetRotation(deg);
    const float want = Reference(deg);
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(s.GetRotation())) << deg;
    } else {
        EXPECT_EQ(Bits(s.GetRotation()), Bits(want)) << deg;
    }
}

}  // namespace

TEST(SpriteRotation, WrapsBitForBitLikeFmod) {
    const float edges[] = {0.f,       -0.f,         1e-45f,    -1e-45f,  359.99997f, 360.f,    -360.f,
                           -359.99997f, 719.99994f, 720.f,     -720.f,   1e9f,       -1e9f,    3e38f,
                           NAN,       INFINITY,     -INFINITY, 8.f,      352.5f,     -0.001f};
    for (float e : edges) ExpectSameAsReference(e);
    // And a spread of arbitrary floats, from tiny to huge, of both signs.
    std::uint32_t x = 12345;
    for (int k = 0; k < 200000; ++k) {
        x = x * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &x, sizeof f);
        ExpectSameAsReference(f);
        ExpectSameAsReference(static_cast<float>(static_cast<int>(x % 4000u)) * 0.37f - 740.f);
    }
}
