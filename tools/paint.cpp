/*
 * Draws every placeholder picture and stage backdrop into a Canvas, and gives the same result on
 * every run. Each file name is hashed into a seed that drives the Dice rolls, the Noise lattices
 * and the hues. DrawPicture starts from a transparent ground for looks that carry their own alpha,
 * or from the keyed colour for the rest. It then hands each cell to the painter its Look selects,
 * often followed by the cell's label. DrawBackdrop sorts a backdrop by its file stem into a cloud
 * layer, deep space, machinery or terrain. Hsv and Scaled keep every channel between 8 and 247.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/assets.h"

namespace fs = std::filesystem;

namespace {
// Every backdrop canvas is this size, whatever its file.
constexpr int kTileWidth = 1000;
constexpr int kTileHeight = 1024;

// A 32-bit hash of the string. The same name always gives the same seed, so each generated file is
// identical from run to run.
std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Scrambles the bits of a 32-bit value with xor-shifts and multiplies. It turns lattice
// coordinates and per-cell indices into unrelated values.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A repeatable stream of small numbers.
struct Dice {
    // The whole state: copying a Dice copies its position in the stream.
    std::uint32_t seed;
    // Advances the seed by one linear congruential step, drops the low 8 bits and returns a value
    // from 0 to n - 1. Example: dice(4) gives 0, 1, 2 or 3. n must be positive.
    int operator()(int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    }
};

// Example: u = 1 rounds to 255 and is clamped to 247, and u = 0.02 rounds to 5 and is raised to 8.
std::uint8_t To8(double u) { return std::uint8_t(std::clamp(int(std::lround(u * 255)), 8, 247)); }

// Never a pure colour, so a drawn pixel is never taken for a transparent colour.
Rgba Hsv(double hue, double s, double v, std::uint8_t a = 255) {
    // The hue is wrapped into 0..360 first, negative values included, so -30 becomes 330 and
    // callers can add offsets freely.
    hue = std::fmod(hue, 360.0);
    if (hue < 0) hue += 360.0;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (hue < 60) r = c, g = x;
    else if (hue < 120) r = x, g = c;
    else if (hue < 180) g = c, b = x;
    else if (hue < 240) g = x, b = c;
    else if (hue < 300) r = x, b = c;
    else r = c, b = x;
    return {To8(r + m), To8(g + m), To8(b + m), a};
}

// The colour made brighter or darker by `f` (1 keeps it).
Rgba Scaled(Rgba c, double f) { return {To8(c.r * f / 255), To8(c.g * f / 255), To8(c.b * f / 255), c.a}; }
// t is clamped, so callers may pass values outside 0..1 and get an end colour. Alpha is
// interpolated along with the colour.
Rgba Lerp(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// a is clamped to 0..1 and rounded, so 0.5 becomes alpha 128.
Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, std::uint8_t(std::clamp(a, 0.0, 1.0) * 255 + 0.5)}; }

const Rgba kWhite{250, 250, 244, 255};
const Rgba kInkLight{236, 236, 226, 255};
const Rgba kInkDark{22, 22, 30, 255};
// Fully transparent. It is the ground of soft pictures and the inside of panel windows.
const Rgba kClear{0, 0, 0, 0};

// The lowest set mask bit picks the ground colour. With no bit set, the ground is transparent.
Rgba GroundOf(unsigned masks) {
    for (int bit = 0; bit < IMAGE_MASK_KINDS; ++bit)
        if (masks & (1u << bit)) {
            const Color c = MaskColor(bit);
            return {c.r, c.g, c.b, 255};
        }
    return kClear;
}

// Smooth noise in 0..1 over a w x h area from a lattice `step` pixels apart, repeating every `period` lattice
// cells; the lattice is worked out once.
class Noise {
public:
    // The lattice has (w / step + 2) x (h / step + 2) points, so At can read the right and lower
    // neighbours of the last cell. Indices are taken modulo the periods, so the values repeat
    // every period cells. A period of 1 << 20 never repeats inside a picture. Each value is the
    // low 16 bits of a mixed hash divided by 65535, giving 0..1.
    Noise(std::uint32_t seed, int step, int periodX, int periodY, int w, int h)
        : step_(step), gx_(w / step + 2), lattice_(std::size_t(gx_) * (h / step + 2)) {
        for (int iy = 0; iy < h / step + 2; ++iy)
            for (int ix = 0; ix < gx_; ++ix)
                lattice_[std::size_t(iy) * gx_ + ix] =
                    double(Mix(seed ^ Mix(std::uint32_t(ix % periodX) * 73856093u ^ std::uint32_t(iy % periodY) * 19349663u)) &
                           0xffff) / 65535.0;
    }
    // Finds the lattice cell, eases the position inside it with 3t² - 2t³ and blends the four
    // corners. Example: with step 10, x = 15 gives ix = 1 and tx = 0.5, which stays 0.5 after
    // easing. x and y must lie between 0 and the w and h given to the constructor.
    double At(int x, int y) const {
        const int ix = x / step_, iy = y / step_;
        double tx = double(x - ix * step_) / step_, ty = double(y - iy * step_) / step_;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const double* row = &lattice_[std::size_t(iy) * gx_ + ix];
        const double top = row[0] + (row[1] - row[0]) * tx, bottom = row[gx_] + (row[gx_ + 1] - row[gx_]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    int step_, gx_;
    std::vector<double> lattice_;
};

// A small name on a dark backing in the middle of a cell; nothing when the name does not fit.
void SmallName(Canvas& cv, const Cell& c, const std::string& s, Rgba ink) {
    const int w = c.r - c.l, h = c.b - c.t;
    // Scale 2 needs at least 200 pixels on both sides of the cell. The name must fit with 3 pixels
    // to spare on each side, and the backing is blended 2 pixels beyond the text.
    const int scale = std::min(w, h) >= 200 ? 2 : 1;
    if (s.empty() || Canvas::TextWidth(s, scale) > w - 6 || Canvas::TextHeight(scale) > h - 6) return;
    const int tw = Canvas::TextWidth(s, scale), th = Canvas::TextHeight(scale);
    const int x = c.l + (w - tw) / 2, y = c.t + (h - th) / 2;
    for (int yy = y - 2; yy < y + th + 2; ++yy)
        for (int xx = x - 2; xx < x + tw + 2; ++xx) cv.Blend(xx, yy, {12, 12, 20, 170});
    cv.Text(x, y, s, scale, ink);
}

// Runs `f(u, v)` for every pixel centre of a cell, u and v from -1 to 1 across it.
void EachPixel(const Cell& c, const std::function<void(int x, int y, double u, double v)>& f) {
    // Example: in a 4-pixel-wide cell, the first column gets u = (0.5 - 2) / 2 = -0.75, so pixel
    // centres never reach exactly -1 or 1.
    const double hw = (c.r - c.l) / 2.0, hh = (c.b - c.t) / 2.0;
    for (int y = c.t; y < c.b; ++y)
        for (int x = c.l; x < c.r; ++x) f(x, y, (x + 0.5 - c.l - hw) / hw, (y + 0.5 - c.t - hh) / hh);
}

// A glow's colour from its centre (t = 0) to its edge (t = 1): white, then the hue, then a deeper edge.
Rgba HotRamp(Rgba hue, double t) {
    // Example: t = 0.15 is halfway from white to the hue. At t = 1 the colour is the hue scaled to
    // 0.6.
    if (t < 0.3) return Lerp(kWhite, hue, t / 0.3);
    return Lerp(hue, Scaled(hue, 0.6), (t - 0.3) / 0.7);
}

// Soft falling alpha: 1 up to `core`, then down to 0 at 1.
double Falloff(double t, double core) {
    // Example: with core 0.3, t = 0.65 gives u = 1 - 0.35 / 0.7 = 0.5, so the alpha is 0.25.
    if (t <= core) return 1.0;
    if (t >= 1.0) return 0.0;
    const double u = 1.0 - (t - core) / (1.0 - core);
    return u * u;
}

// Paints inside a one-pixel border. e is the distance to the edge of a rectangle whose corners are
// cut by ch, with the diagonal distances divided by 1.414. Pixels with e < 0 keep the ground.
// Light comes from the top left: brightness falls with v and u, the outer 1.6 pixels are darkened,
// and the next band is lit on the upper-left half and shaded on the lower-right half. Cells under
// 3 pixels get a flat fill.
void PaintHull(Canvas& cv, const Cell& c, double hue) {
    const int w = c.r - c.l - 2, h = c.b - c.t - 2;
    if (w < 3 || h < 3) return cv.FillRect(c.l, c.t, c.r, c.b, Hsv(hue, 0.35, 0.6));
    const double ch = 0.22 * std::min(w, h);
    const Rgba base = Hsv(hue, 0.32, 0.62), accent = Hsv(hue + 35, 0.55, 0.85), glass = Hsv(hue + 180, 0.5, 0.9);
    const bool seams = std::min(w, h) >= 40;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = x + 0.5, v = y + 0.5;
            const double e = std::min({u, w - u, v, h - v, (u + v - ch) / 1.414, (w - u + v - ch) / 1.414,
                                       (u + h - v - ch) / 1.414, (w - u + h - v - ch) / 1.414});
            if (e < 0) continue;
            double f = 1.12 - 0.45 * v / h - 0.15 * u / w;
            Rgba col = base;
            // A stripe down the centre line, at least 1.5 pixels to each side, over the middle
            // three quarters of the height.
            if (std::fabs(u - w / 2.0) < std::max(1.5, w * 0.06) && v > h * 0.12 && v < h * 0.88) col = accent;
            if (seams && (std::fabs(u - w / 3.0) < 0.6 || std::fabs(u - 2 * w / 3.0) < 0.6 ||
                          std::fabs(v - h / 3.0) < 0.6 || std::fabs(v - 2 * h / 3.0) < 0.6))
                f *= 0.72;
            // The glass canopy is a small ellipse near the top, drawn only on cells big enough for
            // seams.
            const double gu = (u - w / 2.0) / (w * 0.1), gv = (v - h * 0.22) / (h * 0.07);
            if (seams && gu * gu + gv * gv < 1) col = glass;
            if (e < 1.6) f *= 0.45;
            else if (e < 4) f *= (u + v < (w + h) / 2.0) ? 1.25 : 0.8;
            cv.Set(c.l + 1 + x, c.t + 1 + y, Scaled(col, f));
        }
}

// A shaded sphere. nz is the height of the unit sphere above the pixel, and the light comes from
// the upper left and front, capped at 1.3 times the base colour. A white spot sits up and left of
// centre. The outer rim is flat and dark: icons get a thicker, lighter rim (from d2 0.78, at 0.6)
// than plain rounds (from d2 0.86, at 0.35).
void PaintRound(Canvas& cv, const Cell& c, Rgba base, bool icon) {
    EachPixel({c.l + 1, c.t + 1, c.r - 1, c.b - 1}, [&](int x, int y, double u, double v) {
        const double d2 = u * u + v * v;
        if (d2 > 1) return;
        const double nz = std::sqrt(1 - d2);
        double light = 0.35 + 0.75 * std::max(0.0, -0.45 * u - 0.55 * v + 0.7 * nz);
        Rgba col = Scaled(base, std::min(1.3, light));
        const double hx = u + 0.38, hy = v + 0.42;
        if (hx * hx + hy * hy < 0.06) col = Lerp(col, kWhite, 0.7);
        if (d2 > (icon ? 0.78 : 0.86)) col = Scaled(base, icon ? 0.6 : 0.35);
        cv.Set(x, y, col);
    });
}

// Icons use a saturated, bright colour, and other rounds a muted one.
void PaintRound(Canvas& cv, const Cell& c, double hue, bool icon) {
    PaintRound(cv, c, icon ? Hsv(hue, 0.7, 0.95) : Hsv(hue, 0.4, 0.7), icon);
}

// A medal of `level` out of `levels`: bronze, then silver, then gold as the level climbs, and one pip per level
// along the lower rim, so the levels read apart without a number.
void PaintMedal(Canvas& cv, const Cell& c, int level, int levels) {
    const Rgba bronze{200, 122, 58, 255}, silver{196, 204, 218, 255}, gold{247, 206, 64, 255};
    // Example: with 5 levels, level 2 gives t = 0.5, which is pure silver. A single level is gold.
    const double t = levels > 1 ? double(level) / (levels - 1) : 1.0;
    const Rgba base = t < 0.5 ? Lerp(bronze, silver, t * 2) : Lerp(silver, gold, t * 2 - 1);
    PaintRound(cv, c, base, true);
    cv.TextInBox(c.l + 4, c.t + 4, c.r - 4, c.b - 4, "M", kInkDark, 2);
    const double cx = (c.l + c.r) / 2.0, cy = (c.t + c.b) / 2.0, radius = 0.36 * (c.r - c.l);
    const double dot = std::max(1.5, 0.035 * (c.r - c.l));
    // Draws level + 1 dots, so level 0 has one. They sit 0.27 radians apart, centred on the angle
    // pointing straight down the canvas.
    for (int j = 0; j <= level; ++j) {
        const double a = 1.5708 + (j - level / 2.0) * 0.27;  // spread about the bottom of the rim
        const int px = int(std::lround(cx + radius * std::cos(a))), py = int(std::lround(cy + radius * std::sin(a)));
        cv.FillEllipse(int(px - dot), int(py - dot), int(px + dot + 1), int(py + dot + 1), kWhite);
    }
}

// The edge arrow for a medal off the side of the playfield: a gold arrow, right in cell 0 and left in cell 1.
void PaintPointer(Canvas& cv, const Cell& c, bool left) {
    // The head is a triangle narrowing to its tip at u = 0.85, and the shaft is a bar from u =
    // -0.8 to 0. A pixel is edge when a step of one pixel in any of four directions leaves the
    // shape.
    auto inside = [](double u, double v) {
        const bool head = u > -0.05 && u < 0.85 && std::fabs(v) < (0.85 - u) * 0.95;
        const bool shaft = u > -0.8 && u <= 0.0 && std::fabs(v) < 0.24;
        return head || shaft;
    };
    const Rgba gold{247, 206, 64, 255};
    const double pu = 2.0 / (c.r - c.l), pv = 2.0 / (c.b - c.t);
    EachPixel(c, [&](int x, int y, double u, double v) {
        if (left) u = -u;
        if (!inside(u, v)) return;
        const bool edge = !inside(u - pu, v) || !inside(u + pu, v) || !inside(u, v - pv) || !inside(u, v + pv);
        cv.Set(x, y, edge ? Scaled(gold, 0.4) : Scaled(gold, 1.08 - 0.35 * v));
    });
}

// On cells taller than 40 pixels, every 48 rows get a dark line followed by a bright line. The top
// and left 2 pixels are lighter and the bottom and right 2 darker, which gives a bevel.
void PaintConsole(Canvas& cv, const Cell& c, double hue) {
    const int w = c.r - c.l, h = c.b - c.t;
    const Rgba base = Hsv(hue, 0.25, 0.42);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double f = 1.15 - 0.4 * double(y) / std::max(1, h - 1);
            if (h > 40 && y % 48 == 0) f *= 0.6;
            if (h > 40 && y % 48 == 1) f *= 1.3;
            if (x < 2 || y < 2) f *= 1.35;
            if (x >= w - 2 || y >= h - 2) f *= 0.55;
            cv.Set(c.l + x, c.t + y, Scaled(base, f));
        }
}

// The noise spans the whole canvas because At takes canvas coordinates, not cell-relative ones.
// The threshold rises toward the cell's border, so the rubble thins out there.
void PaintRuin(Canvas& cv, const Cell& c, std::uint32_t seed) {
    const Noise n(seed, 9, 1 << 20, 1 << 20, cv.Width(), cv.Height());
    EachPixel({c.l + 1, c.t + 1, c.r - 1, c.b - 1}, [&](int x, int y, double u, double v) {
        const double edge = std::max(std::fabs(u), std::fabs(v));
        const double k = n.At(x, y);
        if (k < 0.3 + 0.4 * edge * edge) return;
        cv.Set(x, y, Hsv(25, 0.25, 0.18 + 0.25 * k));
    });
}

// The rim is brightest at radius 0.78 and fades over 0.12 on either side. Alpha holds at 0.85 to
// radius 0.7, then falls to 0 at the edge.
void PaintCrater(Canvas& cv, const Cell& c) {
    EachPixel(c, [&](int x, int y, double u, double v) {
        const double t = std::sqrt(u * u + v * v);
        if (t >= 1) return;
        const double rim = std::max(0.0, 1 - std::fabs(t - 0.78) / 0.12);
        const Rgba col = Lerp(Hsv(25, 0.5, 0.1), Hsv(30, 0.35, 0.38), rim);
        cv.Set(x, y, WithAlpha(col, 0.85 * Falloff(t, 0.7)));
    });
}

// Opaque inside: the game draws a panel over the texts of the screen behind it, which must not show through
// as ghosts. A window is left clear inside a thin frame of the border's colour.
void PaintPanel(Canvas& cv, const Cell& c, double hue, const std::vector<Cell>& windows) {
    // The border is 3 pixels wide. Inside, the colour is very dark, with a faint change every 2
    // rows. The windows are cleared after the fill, so this order must be kept.
    const int w = c.r - c.l, h = c.b - c.t;
    const Rgba border = Hsv(hue, 0.35, 0.6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            const double f = 0.16 + 0.04 * double(y) / h + ((y / 2) % 2 ? 0.006 : 0.0);
            cv.Set(c.l + x, c.t + y, edge ? border : Hsv(hue, 0.5, f));
        }
    for (const Cell& win : windows) {
        cv.Outline(win.l, win.t, win.r, win.b, 2, border);
        cv.FillRect(win.l + 2, win.t + 2, win.r - 2, win.b - 2, kClear);
    }
}

// The boss warning, one frame per cell: the word between two hazard-striped bars. The lettering is the same in
// every frame; only its brightness pulses and the stripes march along the bars.
void PaintWarning(Canvas& cv, const Cell& c, const std::string& word, std::size_t k) {
    // Each cell k takes frame k % 4, so brightness and stripes repeat every four cells. Example:
    // bar = 10 gives period 20, and cell 1 shifts the stripes by 5 pixels. Adding period * 64
    // keeps the value under % from going negative.
    static const double kPulse[4] = {0.72, 0.86, 1.0, 0.86};
    const double pulse = kPulse[k % 4];
    const int w = c.r - c.l, h = c.b - c.t;
    const int bar = std::max(4, h / 7), margin = std::max(2, h / 16);
    const int period = 2 * bar, shift = int(k % 4) * period / 4;
    const Rgba amber = Scaled({247, 178, 40, 255}, 0.8 + 0.2 * pulse), dark{34, 22, 18, 215};
    for (int top : {c.t + margin, c.b - margin - bar})
        for (int y = top; y < top + bar; ++y)
            for (int x = c.l + margin; x < c.r - margin; ++x) {
                const bool rim = y == top || y == top + bar - 1;
                const bool stripe = ((x - c.l) + (y - top) + period * 64 - shift) % period < period / 2;
                cv.Set(x, y, rim ? Scaled(amber, 1.15) : (stripe ? amber : dark));
            }
    // The word, on a dark outline so it reads over any ground.
    const int room = h - 2 * (margin + bar) - 8;
    // Starts at scale 1 and grows while the next scale still fits between the bars and the side
    // margins with 8 pixels to spare.
    int scale = 1;
    while (Canvas::TextHeight(scale + 1) <= room && Canvas::TextWidth(word, scale + 1) <= w - 2 * margin - 8) ++scale;
    // The outline is the word drawn again at every offset up to o pixels in each direction, before
    // the bright word on top.
    const int tx = c.l + (w - Canvas::TextWidth(word, scale)) / 2, ty = c.t + (h - Canvas::TextHeight(scale)) / 2;
    const int o = std::max(1, scale / 3);
    for (int dy = -o; dy <= o; ++dy)
        for (int dx = -o; dx <= o; ++dx) cv.Text(tx + dx, ty + dy, word, scale, {40, 8, 8, 230});
    cv.Text(tx, ty, word, scale, Scaled({247, 72, 48, 255}, pulse));
}

// An ending picture: a sky from deep to pale, a large body low in it, and two ridges in front; the colours, the
// body's place and the ridges differ from cell to cell.
void PaintScene(Canvas& cv, const Cell& c, std::size_t k, std::uint32_t seed) {
    const int w = c.r - c.l, h = c.b - c.t;
    // Each cell seeds its own Dice. The hue moves 37 degrees per cell. Below the horizon the
    // gradient's t goes past 1, and Lerp's clamp turns the sky pale there.
    Dice dice{seed ^ Mix(std::uint32_t(k) + 1)};
    const double hue = 200 + 37.0 * double(k);
    const Rgba deep = Hsv(hue + 20, 0.6, 0.12), pale = Hsv(hue - 10, 0.45, 0.62);
    const double horizon = 0.62 + 0.01 * dice(10);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cv.Set(c.l + x, c.t + y, Lerp(deep, pale, std::pow(double(y) / (horizon * h), 1.6)));
    for (int s = 0; s < 40; ++s) {
        // Stars fall only in the top 60% of the sky above the horizon.
        const int x = dice(w), y = dice(int(h * horizon * 0.6));
        cv.Set(c.l + x, c.t + y, Lerp(deep, kWhite, 0.45 + 0.01 * dice(50)));
    }
    // The body is a disc of radius br, plus a halo blended out to 1.8 radii.
    const double bx = w * (0.25 + 0.05 * dice(11)), by = h * (horizon - 0.12 - 0.01 * dice(12));
    const double br = w * (0.12 + 0.01 * dice(14));
    const Rgba body = Hsv(hue + 160, 0.35, 0.9);
    EachPixel(c, [&](int x, int y, double, double) {
        const double dx = x - c.l + 0.5 - bx, dy = y - c.t + 0.5 - by, d = std::sqrt(dx * dx + dy * dy) / br;
        if (d < 1) cv.Set(x, y, Lerp(body, Scaled(body, 0.7), d * d));
        else if (d < 1.8) cv.Blend(x, y, WithAlpha(body, 0.25 * Falloff((d - 1) / 0.8, 0.0)));
    });
    // The ridge noise is w + 48 wide and 48 high, so sampling at x + 24 and rows 12 or 24 stays
    // inside the lattice.
    const Noise ridge(seed + std::uint32_t(k) * 977u, 24, 1 << 20, 1 << 20, w + 48, 48);
    for (int layer = 0; layer < 2; ++layer) {
        const Rgba ground = Hsv(hue + 30, 0.4, layer == 0 ? 0.26 : 0.1);
        const double base = h * (horizon + 0.06 + 0.14 * layer), rise = h * (0.12 - 0.03 * layer);
        for (int x = 0; x < w; ++x) {
            // Each ridge top is its base raised by noise times rise. Layer 1 sits lower and
            // darker, and is drawn second so it covers layer 0.
            const int top = int(base - rise * ridge.At(x + 24 * layer, 12 + 12 * layer));
            for (int y = std::max(0, top); y < h; ++y)
                cv.Set(c.l + x, c.t + y, Scaled(ground, 1.0 - 0.4 * (y - top) / h));
        }
    }
    cv.Outline(c.l, c.t, c.r, c.b, 2, Hsv(hue, 0.2, 0.75));
}

// Set, not Blend, so the band replaces what lies under it.
void PaintBand(Canvas& cv, const Cell& c, const std::string& label) {
    const int h = c.b - c.t;
    for (int y = c.t; y < c.b; ++y) {
        const double d = std::fabs((y - c.t) - h / 2.0) / h;  // 0 in the middle, 0.5 at the edges
        // Alpha is 0.92 within 0.08 of the middle line and falls to 0 by 0.14.
        const double a = d < 0.08 ? 0.92 : 0.92 * Falloff((d - 0.08) / 0.06, 0.0);
        if (a <= 0) continue;
        for (int x = c.l; x < c.r; ++x) cv.Set(x, y, Rgba{205, 208, 220, std::uint8_t(a * 255)});
    }
    cv.TextInBox(c.l, c.t + h * 2 / 5, c.r, c.b - h * 2 / 5, label, kInkDark, 5);
}

// The colour of a bullet sheet or a shot, from its file name.
Rgba ColourOf(const std::string& file, std::size_t k) {
    // The first matching test wins, so the order matters. Example: a name containing both "blue"
    // and "laser_1" comes out blue.
    if (file.find("yellow") != std::string::npos) return {255, 226, 60, 255};
    if (file.find("blue") != std::string::npos) return {70, 140, 255, 255};
    if (file.find("green") != std::string::npos) return {80, 245, 100, 255};
    if (file.find("purple") != std::string::npos) return {205, 80, 247, 255};
    if (file.find("chroma") != std::string::npos) return Hsv(double(k) * 47.0, 0.75, 0.97);
    if (file == "playerbullet.png") return {120, 230, 247, 255};
    if (file == "playerbullet2.png") return {160, 190, 247, 255};
    if (file == "playerbullet3.png") return {140, 247, 210, 255};
    if (file == "optionbullet1.png") return {170, 247, 150, 255};
    if (file.find("laser_1") != std::string::npos || file.find("focus") != std::string::npos) return {110, 220, 247, 255};
    if (file.find("laser_a") != std::string::npos) return {247, 70, 110, 255};
    if (file.find("tlb") != std::string::npos || file.find("phasein") != std::string::npos) return {200, 110, 247, 255};
    if (file.find("shield") != std::string::npos) return {120, 200, 247, 255};
    if (file.find("light1") != std::string::npos || file.find("collide") != std::string::npos) return {247, 240, 180, 255};
    if (file == "glow.png") {
        // In the order the game takes them: blue, yellow, green, purple, then white for the custom colour.
        const Rgba five[5] = {{70, 140, 255, 255}, {255, 226, 60, 255}, {80, 245, 100, 255}, {205, 80, 247, 255}, {240, 240, 240, 255}};
        return five[k % 5];
    }
    if (file == "testparticle.png") return Hsv(double(k) * 41.0, 0.6, 0.97);
    return {247, 150, 50, 255};  // fire
}

// Enemy bullets: the cells of the sheet in groups (see BulletCells): orbs, needles, diamonds and rings.
enum class BulletShape { Orb, Needle, Diamond, Ring };
// Walks the group sizes, subtracting each from k. Example: k = 6 passes the group of 2 and the
// group of 3, leaving 1 inside the third group, a Needle. Cells past the 38 the sizes cover are
// Orbs.
BulletShape ShapeOfCell(std::size_t k) {
    static const BulletShape groups[] = {BulletShape::Orb,     BulletShape::Orb,  BulletShape::Needle, BulletShape::Diamond,
                                         BulletShape::Ring,    BulletShape::Orb,  BulletShape::Needle, BulletShape::Diamond,
                                         BulletShape::Needle,  BulletShape::Ring, BulletShape::Orb};
    static const int sizes[] = {2, 3, 3, 4, 4, 4, 4, 4, 3, 4, 3};
    std::size_t g = 0;
    while (g < std::size(sizes) && k >= std::size_t(sizes[g])) k -= sizes[g++];
    return g < std::size(groups) ? groups[g] : BulletShape::Orb;
}

// sx and sy rescale u and v so the shape spans 0.42 of the cell's shorter side in both directions,
// which keeps orbs round in oblong cells. t is a shape distance that reaches 1 at the outline. The
// colour is taken a little closer to white than t.
void PaintBullet(Canvas& cv, const Cell& c, BulletShape shape, Rgba col) {
    const int w = c.r - c.l, h = c.b - c.t;
    const double sx = std::min(w, h) * 0.42 / (w / 2.0), sy = std::min(w, h) * 0.42 / (h / 2.0);
    EachPixel(c, [&](int x, int y, double u, double v) {
        u /= sx;
        v /= sy;
        double t = 1, a;
        switch (shape) {
            case BulletShape::Orb: t = std::sqrt(u * u + v * v); break;
            case BulletShape::Diamond: t = std::fabs(u) * 1.1 + std::fabs(v) * 0.8; break;
            case BulletShape::Needle:
                // A cell taller than wide gets a narrow upright ellipse. Otherwise the next line
                // replaces t.
                t = std::sqrt(u * u / 0.12 + v * v * (h > w ? 1.0 : 0.9));
                if (h <= w) t = std::sqrt(u * u / 0.16 + v * v);  // a square cell: a short upright needle
                break;
            // The distance from radius 0.68, scaled by 0.3, plus 0.2. Even the centre line of the
            // ring has t = 0.2, inside the full-alpha core.
            case BulletShape::Ring: t = std::fabs(std::sqrt(u * u + v * v) - 0.68) / 0.3 + 0.2; break;
        }
        a = Falloff(t, 0.3);
        if (a <= 0) return;
        cv.Blend(x, y, WithAlpha(HotRamp(col, std::max(0.0, t - 0.1)), a));
    });
}

// An upright ellipse 0.2 wide and 0.85 tall. The colour goes from white at the centre to the full
// colour at t ≈ 0.71.
void PaintBolt(Canvas& cv, const Cell& c, Rgba col) {
    EachPixel(c, [&](int x, int y, double u, double v) {
        const double t = std::sqrt(u * u / (0.2 * 0.2) + v * v / (0.85 * 0.85));
        const double a = 0.85 * Falloff(t, 0.2);
        if (a <= 0) return;
        cv.Blend(x, y, WithAlpha(Lerp(kWhite, col, t * 1.4), a));
    });
}

void PaintBeam(Canvas& cv, const Cell& c, Rgba col) {
    const int w = c.r - c.l, h = c.b - c.t;
    // A roughly square cell under 150 pixels wide gets a round glow. Any other cell fades only
    // across its width, which gives a full-length beam.
    const bool glow = h < w * 1.2 && w < 150;
    EachPixel(c, [&](int x, int y, double u, double v) {
        const double t = glow ? std::sqrt(u * u + v * v) : std::fabs(u) / 0.9;
        const double a = 0.9 * Falloff(t, 0.25);
        if (a <= 0) return;
        cv.Blend(x, y, WithAlpha(HotRamp(col, t), a));
    });
}

// These names are animation strips, so PaintGlow varies their cells.
bool Animated(const std::string& file) {
    for (const char* f : {"explosion6", "explosion3", "base_explosion", "explosion10", "bullet_collide"})
        if (file.find(f) != std::string::npos) return true;
    return false;
}

void PaintGlow(Canvas& cv, const Cell& c, const std::string& file, std::size_t k, std::size_t n) {
    const Rgba col = ColourOf(file, k);
    double reach = 0.95, strength = 1.0;
    if (Animated(file) && n > 1) {
        // Example: with n = 5 and k = 2, p = 0.5, so reach is 0.675 and strength 0.625. The last
        // frame reaches 0.95 at strength 0.25.
        const double p = double(k) / double(n - 1);
        reach = 0.4 + 0.55 * p;
        strength = 1.0 - 0.75 * p;
    }
    const bool shard = file == "shrap.png", sparkle = file == "explosion5.png";
    const bool tall = file == "tlbparticle.png";
    EachPixel(c, [&](int x, int y, double u, double v) {
        // Shards use a diamond distance and tlbparticle a vertically stretched circle. The sparkle
        // adds two thin crossing streaks.
        double t = shard ? (std::fabs(u) + std::fabs(v)) : std::sqrt(u * u + v * v);
        if (tall) t = std::sqrt(u * u + v * v * 0.7);
        double a = strength * Falloff(t / reach, 0.12);
        if (sparkle) a = std::max(a, 0.8 * Falloff(std::fabs(u) / 0.06, 0.2) * Falloff(std::fabs(v), 0.0) +
                                         0.8 * Falloff(std::fabs(v) / 0.06, 0.2) * Falloff(std::fabs(u), 0.0));
        if (a <= 0.003) return;
        const Rgba hue = shard ? Lerp(Rgba{200, 200, 210, 255}, col, 0.4) : col;
        cv.Blend(x, y, WithAlpha(HotRamp(hue, t / reach), a));
    });
}

void PaintRing(Canvas& cv, const Cell& c, const std::string& file, std::size_t k, std::size_t n) {
    const Rgba col = ColourOf(file, k);
    double radius = 0.82, strength = 1.0;
    if (n > 1 && file == "phasein.png") {
        // The phase-in ring grows from radius 0.3 to 0.9 and fades to 0.4 strength over its
        // frames.
        const double p = double(k) / double(n - 1);
        radius = 0.3 + 0.6 * p;
        strength = 1.0 - 0.6 * p;
    }
    const bool rotor = file == "copter_top.png", shield = file == "shield.png";
    // The shield's bright side turns by about 60 degrees each cell.
    const double turn = double(k) * 1.047;
    EachPixel(c, [&](int x, int y, double u, double v) {
        const double r = std::sqrt(u * u + v * v);
        double a = strength * Falloff(std::fabs(r - radius) / 0.07, 0.25);
        if (shield) a *= 0.6 + 0.4 * std::cos(std::atan2(v, u) - turn);
        if (rotor && r < 0.95) {
            // s1 and s2 are distances to two perpendicular lines through the centre, which form
            // the rotor blades.
            const double s1 = std::fabs(u * 0.8 - v * 0.6), s2 = std::fabs(u * 0.6 + v * 0.8);
            a = std::max(a, 0.7 * Falloff(std::min(s1, s2) / 0.07, 0.3));
        }
        if (a <= 0.003) return;
        cv.Blend(x, y, WithAlpha(Lerp(kWhite, col, 0.5), a));
    });
}

// The player's ship seen from above, nose up; `bank` from -1 to 1 shortens one wing.
void PaintShip(Canvas& cv, const Cell& c, Rgba hull, double bank) {
    // Part 2 is the cockpit, 1 the fuselage and 3 the wings and tail. They are tested in that
    // order, so the cockpit wins where it overlaps the fuselage.
    auto inside = [&](double u, double v, int& part) {
        part = 0;
        // A positive bank shortens the left wing (u < 0) by up to 35%, and a negative bank the
        // right wing.
        const double span = u < 0 ? 1 - 0.35 * std::max(0.0, bank) : 1 - 0.35 * std::max(0.0, -bank);
        const double au = std::fabs(u) / span;
        const double cu = u / 0.09, cv2 = (v + 0.3) / 0.17;
        if (cu * cu + cv2 * cv2 < 1) return part = 2, true;  // cockpit
        const double fu = u / 0.17, fv = (v - 0.05) / 0.88;
        if (fu * fu + fv * fv < 1) return part = 1, true;  // fuselage
        if (v > -0.1 && v < 0.55 && au < 0.1 + (v + 0.1) * 1.35 && au < 0.92) return part = 3, true;  // wings
        if (v > 0.5 && v < 0.85 && std::fabs(u) < 0.34 - (v - 0.5) * 0.6) return part = 3, true;  // tail
        return false;
    };
    const double hw = (c.r - c.l) / 2.0, hh = (c.b - c.t) / 2.0;
    EachPixel(c, [&](int x, int y, double u, double v) {
        int part;
        // Pixels outside the ship still receive the engine glow when they lie near the tail.
        if (!inside(u, v, part)) {
            const double ex = u / 0.12, ey = (v - 0.93) / 0.1;  // the engine's glow behind the tail
            const double t = std::sqrt(ex * ex + ey * ey);
            if (t < 1) cv.Blend(x, y, WithAlpha(HotRamp({247, 160, 60, 255}, t), Falloff(t, 0.2)));
            return;
        }
        int dummy;
        // One pixel in u and v units. A pixel is outlined when a step of that size leaves the
        // shape.
        const double px = 1.0 / hw, py = 1.0 / hh;
        const bool edge = !inside(u - px, v, dummy) || !inside(u + px, v, dummy) || !inside(u, v - py, dummy) ||
                          !inside(u, v + py, dummy);
        Rgba col;
        // The cockpit gradient's t can pass 0..1, and Lerp clamps it to the end colours.
        if (part == 2) col = Lerp(Rgba{200, 247, 247, 255}, Rgba{40, 110, 170, 255}, (v + 0.47) / 0.34 + u * 2);
        else col = Scaled(hull, 1.05 - 0.35 * u - 0.2 * v - (part == 3 ? 0.12 : 0.0));
        if (edge) col = Scaled(hull, 0.3);
        cv.Set(x, y, col);
    });
}

// The far sky's noise repeats every w / 100 and h / 100 lattice cells, so with sides that are
// multiples of 100 it wraps seamlessly at the edges. The near sky fills nothing and keeps the
// transparent ground, so it holds only stars. Its brighter stars (b > 80) get a half-alpha cross.
void PaintSky(Canvas& cv, bool far, std::uint32_t seed) {
    const int w = cv.Width(), h = cv.Height();
    if (far) {
        const Noise n(seed, 100, w / 100, h / 100, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double k = std::floor(n.At(x, y) * 4) / 4;  // a few calm shades
                cv.Set(x, y, Hsv(228 + 20 * k, 0.6, 0.1 + 0.05 * k));
            }
    }
    Dice dice{seed};
    // The Dice follows the same seed as the far sky's noise. The far sky has 260 dim stars and the
    // near sky 70 brighter ones.
    const int stars = far ? 260 : 70;
    for (int s = 0; s < stars; ++s) {
        const int x = dice(w), y = dice(h), b = dice(100);
        const Rgba star = Hsv(210 + dice(60), 0.15, far ? 0.35 + b * 0.003 : 0.55 + b * 0.004);
        cv.Set(x, y, star);
        if (!far && b > 80) {
            for (int d : {-1, 1}) {
                cv.Blend(x + d, y, WithAlpha(star, 0.45));
                cv.Blend(x, y + d, WithAlpha(star, 0.45));
            }
        }
    }
}

// These looks start from a transparent ground and carry their own alpha. Every other look starts
// on the colour GroundOf picks.
bool SoftLook(Look look) {
    switch (look) {
        case Look::Bullets: case Look::Bolt: case Look::Beam: case Look::Glow: case Look::Ring: case Look::Ship:
        case Look::Crater: case Look::Band: case Look::SkyNear: case Look::Warning:
            return true;
        default: return false;
    }
}
}  // namespace

// Returns a canvas of pic.w x pic.h. Its looks draw only inside their cells, apart from the Scene
// and Hull edges already inside them.
Canvas DrawPicture(const PictureSpec& pic, unsigned masks) {
    // Soft pictures carry their own alpha; hard-edged ones sit on the colour the game keys out.
    Canvas cv(pic.w, pic.h, SoftLook(pic.look) ? kClear : GroundOf(masks));
    std::vector<Cell> cells = pic.cells;
    // A picture with no cells is painted as one cell covering all of it.
    if (cells.empty()) cells.push_back({0, 0, pic.w, pic.h});
    // Seeding from the file name means the same file always gets the same colours and shapes.
    const std::uint32_t seed = Hash(pic.file);
    // The two side frames match, in a calm steel blue.
    const double hue = pic.file.rfind("frame_", 0) == 0 ? 215 : seed % 360;
    // Skies return before the cell loop, so their cells and labels are never painted.
    if (pic.look == Look::SkyFar || pic.look == Look::SkyNear) {
        PaintSky(cv, pic.look == Look::SkyFar, seed);
        return cv;
    }
    static const Rgba kShipHulls[4] = {{170, 190, 220, 255}, {220, 110, 100, 255}, {120, 200, 140, 255}, {220, 190, 100, 255}};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& c = cells[k];
        // Cells step 10 degrees from the picture's hue, repeating every 6 cells.
        const double h = hue + double(k % 6) * 10.0;
        const std::string label = CellLabel(pic, k);
        switch (pic.look) {
            case Look::Hull:
                PaintHull(cv, c, h);
                SmallName(cv, c, label, kInkLight);
                break;
            case Look::Round:
                PaintRound(cv, c, h, false);
                SmallName(cv, c, label, kInkLight);
                break;
            case Look::Item:
                PaintRound(cv, c, 45 + double(k) * 30, true);
                cv.TextInBox(c.l + 4, c.t + 4, c.r - 4, c.b - 4, label, kInkDark, 2);
                break;
            case Look::Medal: PaintMedal(cv, c, int(k), int(cells.size())); break;
            case Look::Pointer: PaintPointer(cv, c, k % 2 == 1); break;
            case Look::Ruin:
                PaintRuin(cv, c, seed + std::uint32_t(k));
                SmallName(cv, c, label, Hsv(30, 0.2, 0.7));
                break;
            case Look::Crater: PaintCrater(cv, c); break;
            case Look::Console:
                PaintConsole(cv, c, h);
                SmallName(cv, c, label, kInkLight);
                break;
            case Look::Frame: cv.Outline(c.l, c.t, c.r, c.b, 2, Hsv(h, 0.2, 0.85)); break;
            case Look::Panel: PaintPanel(cv, c, h, pic.windows); break;
            case Look::Label: cv.TextInBox(c.l, c.t, c.r, c.b, label, Hsv(h, 0.3, 0.95), 8); break;
            case Look::Warning: PaintWarning(cv, c, label, k); break;
            case Look::Scene: PaintScene(cv, c, k, seed); break;
            case Look::Band: PaintBand(cv, c, label); break;
            case Look::Bullets: PaintBullet(cv, c, ShapeOfCell(k), ColourOf(pic.file, k)); break;
            case Look::Bolt: PaintBolt(cv, c, ColourOf(pic.file, k)); break;
            case Look::Beam: PaintBeam(cv, c, ColourOf(pic.file, k)); break;
            case Look::Glow: PaintGlow(cv, c, pic.file, k, cells.size()); break;
            case Look::Ring: PaintRing(cv, c, pic.file, k, cells.size()); break;
            case Look::Ship: {
                int type = 0;
                // protoship2 to protoship4 take hulls 1 to 3. Any other ship file takes hull 0.
                for (int t = 2; t <= 4; ++t)
                    if (pic.file == "protoship" + std::to_string(t) + ".png") type = t - 1;
                // With several cells, k = 0..4 gives bank -1, -0.5, 0, 0.5 and 1. A single cell is
                // level.
                const double bank = cells.size() > 1 ? (double(k) - 2.0) / 2.0 : 0.0;
                PaintShip(cv, c, kShipHulls[type], bank);
                break;
            }
            case Look::SkyFar: case Look::SkyNear: break;
        }
    }
    return cv;
}

// The hue comes from the folder, so all layers of one stage share a palette. The seed comes from
// the full path, so each layer differs. bg1 and bg are deep space, bg2 is the cloud layer, other
// bg names are machinery, and anything else is terrain.
Canvas DrawBackdrop(const std::string& gfxFile, unsigned midMask) {
    const fs::path p(gfxFile);
    const std::string folder = p.parent_path().filename().string();
    const std::string name = p.stem().string();
    const double hue = Hash(folder) % 360;
    const std::uint32_t seed = Hash(gfxFile);
    Dice dice{seed};
    const bool far = name == "bg1" || name == "bg";
    const bool scenery = name.rfind("bg", 0) == 0 && !far && name != "bg2";  // stage 6's extra backdrops

    if (name == "bg2") {
        // The middle layer: drifting clouds over the keyed ground, so the parallax shows against the terrain.
        const Color key = MaskColor(midMask & MASK_MAGENTA ? 1 : 0);
        // The ground is the keyed colour, so everything but the clouds is keyed out. It is
        // MaskColor(1) when midMask has MASK_MAGENTA, and MaskColor(0) otherwise.
        Canvas cv(kTileWidth, kTileHeight, {key.r, key.g, key.b, 255});
        const Noise n(seed, 96, 1 << 20, 1 << 20, kTileWidth, kTileHeight);
        const Noise fine(seed ^ 0x9e37u, 24, 1 << 20, 1 << 20, kTileWidth, kTileHeight);
        Rgba shades[5];  // banded edges keep the file small
        for (int q = 0; q < 5; ++q) shades[q] = Hsv(hue + 200, 0.08, 0.8 + 0.025 * q, std::uint8_t(60 + 27 * q));
        for (int y = 0; y < kTileHeight; ++y)
            for (int x = 0; x < kTileWidth; ++x) {
                const double k = n.At(x, y) * 0.8 + fine.At(x, y) * 0.2;
                // Example: k = 0.71 gives q = int(0.07 / 0.14 * 4) = 2, so shades[2] at alpha 114.
                // Values below about 0.675 give q = 0 and keep the key, so clouds cover only the
                // high noise.
                const int q = std::min(4, int((k - 0.64) / 0.14 * 4));
                if (k >= 0.64 && q > 0) cv.Set(x, y, shades[q]);
            }
        return cv;
    }
    if (far) {
        // Deep space: a dim nebula and stars of several brightnesses.
        Canvas cv(kTileWidth, kTileHeight, Hsv(hue + 180, 0.5, 0.1));
        const Noise n(seed, 128, 1 << 20, 1 << 20, kTileWidth, kTileHeight);
        Rgba shades[6];
        for (int q = 0; q < 6; ++q) shades[q] = Hsv(hue + 180 + 8 * q, 0.5, 0.08 + 0.014 * q);
        // n.At(x, y) * 5 reaches 5 only at exactly 1.0, which is why shades has six entries.
        for (int y = 0; y < kTileHeight; ++y)
            for (int x = 0; x < kTileWidth; ++x) cv.Set(x, y, shades[int(n.At(x, y) * 5)]);
        // 700 stars. Those with b > 85 get a half-alpha cross.
        for (int s = 0; s < 700; ++s) {
            const int x = dice(kTileWidth), y = dice(kTileHeight), b = dice(100);
            const Rgba star = Hsv(hue + dice(120), 0.2, 0.4 + 0.006 * b);
            cv.Set(x, y, star);
            if (b > 85)
                for (int d : {-1, 1}) {
                    cv.Blend(x + d, y, WithAlpha(star, 0.5));
                    cv.Blend(x, y + d, WithAlpha(star, 0.5));
                }
        }
        return cv;
    }
    Canvas cv(kTileWidth, kTileHeight, Hsv(hue, 0.4, 0.35));
    if (scenery) {
        // Stage 6's machinery: floor plates, seams and lights.
        for (int py = 0; py < kTileHeight; py += 64)
            for (int px = 0; px < kTileWidth; px += 64) {
                // Each 64-pixel plate gets a random shade, a lighter top edge and a darker bottom
                // edge, and about one plate in nine a light. The last column and row are cut off
                // by FillRect's clipping.
                const double f = 0.28 + 0.05 * dice(4);
                cv.FillRect(px, py, px + 64, py + 64, Hsv(hue + 90, 0.3, f));
                cv.FillRect(px, py, px + 64, py + 2, Hsv(hue + 90, 0.3, f + 0.12));
                cv.FillRect(px, py + 62, px + 64, py + 64, Hsv(hue + 90, 0.3, f - 0.12));
                if (dice(9) == 0) cv.FillRect(px + 28, py + 28, px + 36, py + 36, Hsv(hue + 180, 0.6, 0.9));
            }
        return cv;
    }
    // Terrain: banded heights (a map's contour bands), a river, roads, fields and small buildings.
    const Noise big(seed, 160, 1 << 20, 1 << 20, kTileWidth, kTileHeight);
    // The fine noise is mixed in at a quarter weight to break up the big contours.
    const Noise small(seed ^ 0x51edu, 40, 1 << 20, 1 << 20, kTileWidth, kTileHeight);
    Rgba bands[7];
    for (int b = 0; b < 7; ++b) bands[b] = b <= 1 ? Hsv(hue + 180, 0.45, 0.32) : Hsv(hue + 10 * b, 0.42, 0.24 + 0.06 * b);
    const Rgba shore = Hsv(hue + 180, 0.35, 0.42);
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
            const double k = big.At(x, y) * 0.75 + small.At(x, y) * 0.25;
            // Example: k = 0.25 gives band 1, which is water colour. k = 0.32 is still band 1 but
            // above 0.3, so it becomes shore. Band 6 is only reached at k = 1.
            const int band = std::min(6, int(k * 6));
            cv.Set(x, y, band <= 1 && k > 0.3 ? shore : bands[band]);
        }
    // Each pass draws a vertical river (a dark bed with a bright centre line) and a horizontal
    // road. Rivers stay 80 pixels from the sides and roads 60 pixels from the top and bottom.
    for (int r = 0; r < 2; ++r) {
        const int x = 80 + dice(kTileWidth - 160);
        cv.FillRect(x - 7, 0, x + 7, kTileHeight, Hsv(hue, 0.15, 0.22));
        cv.FillRect(x - 1, 0, x + 1, kTileHeight, Hsv(hue + 40, 0.3, 0.6));
        const int y = 60 + dice(kTileHeight - 120);
        cv.FillRect(0, y - 6, kTileWidth, y + 6, Hsv(hue, 0.15, 0.25));
    }
    // 14 buildings. Each shadow is drawn first, offset 5 pixels, so the building covers all but
    // its lower-right edge, and each building gets a lighter top edge.
    for (int b = 0; b < 14; ++b) {
        const int x = dice(kTileWidth - 60), y = dice(kTileHeight - 60), w = 16 + dice(40), h = 16 + dice(40);
        cv.FillRect(x + 5, y + 5, x + w + 5, y + h + 5, Hsv(hue, 0.3, 0.12));  // shadow
        cv.FillRect(x, y, x + w, y + h, Hsv(hue + 20, 0.2, 0.5));
        cv.FillRect(x, y, x + w, y + 2, Hsv(hue + 20, 0.2, 0.65));
    }
    return cv;
}
