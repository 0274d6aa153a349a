#pragma once
// A plain RGBA pixel buffer with the few drawing operations the placeholder pictures need.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int w, int h, Rgba fill);
    int Width() const { return w_; }
    int Height() const { return h_; }
    const std::uint8_t* Pixels() const { return px_.data(); }
    Rgba At(int x, int y) const;

    void Set(int x, int y, Rgba c);
    // Lays `c` over the pixel by its alpha (straight alpha, source over).
    void Blend(int x, int y, Rgba c);
    void FillRect(int l, int t, int r, int b, Rgba c);
    void Outline(int l, int t, int r, int b, int thickness, Rgba c);
    void FillEllipse(int l, int t, int r, int b, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // Text in a 5 x 7 pixel font at an integer scale; unknown characters draw as blanks.
    void Text(int x, int y, const std::string& s, int scale, Rgba c);
    // Text centred in a box at the largest scale that fits (up to maxScale); nothing when even 1 does not fit.
    void TextInBox(int l, int t, int r, int b, const std::string& s, Rgba c, int maxScale = 64);

    static int TextWidth(const std::string& s, int scale) { return s.empty() ? 0 : (int(s.size()) * 6 - 1) * scale; }
    static int TextHeight(int scale) { return 7 * scale; }

    bool SavePng(const std::string& path) const;

private:
    int w_, h_;
    std::vector<std::uint8_t> px_;
};
