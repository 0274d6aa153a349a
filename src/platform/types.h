#pragma once
// Small value types shared by the platform layer and the game.
#include <cstdint>

struct Vec2f {
    float x = 0.f, y = 0.f;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color() = default;
    constexpr Color(int r_, int g_, int b_, int a_ = 255)
        : r(std::uint8_t(r_)), g(std::uint8_t(g_)), b(std::uint8_t(b_)), a(std::uint8_t(a_)) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return Color(255, 255, 255, 255); }
    static constexpr Color Black() { return Color(0, 0, 0, 255); }
};

// Rectangles are given by their corners, as the game's drawing conventions expect.
struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const IntRect&) const = default;
};

struct FloatRect {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

enum class Blend { Alpha, Add, Multiply, None };
