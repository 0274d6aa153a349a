/*
 * Implements Canvas as a row-major buffer of four bytes per pixel (r, g, b, a), where pixel (x, y)
 * starts at byte (y * width + x) * 4. Every drawing call ends in Set or Blend, and both drop
 * coordinates outside the canvas, so shapes may stick out past any edge. Text comes from a
 * built-in 5 x 7 font looked up one character at a time. SavePng filters the buffer, deflates it
 * with zlib and wraps it in the PNG signature and chunks.
 */
#include "canvas.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// 5 x 7 glyphs, one string of 7 rows per character, '#' = ink.
struct Glyph {
    char c;
    const char* rows[7];
};
// Find scans this table from the top. Each row string has exactly five characters, read by Text as
// rows[row][col].
const Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
};

// Lower-case letters are folded to upper case first, so "a" draws as "A". A character missing from
// the table gives null, and Text leaves its slot blank.
const Glyph* Find(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}
}  // namespace

// px_ starts zeroed at w * h * 4 bytes, and the fill then overwrites every byte, alpha included,
// so the starting picture is exactly `fill`.
Canvas::Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(std::size_t(w) * h * 4) {
    FillRect(0, 0, w, h, fill);
}

Rgba Canvas::At(int x, int y) const {
    // Outside the canvas the default Rgba comes back, which is opaque black because alpha defaults
    // to 255.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    const std::uint8_t* p = &px_[(std::size_t(y) * w_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    std::uint8_t* p = &px_[(std::size_t(y) * w_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// da is the share of the old alpha left under the new layer, oa is the resulting alpha, and each
// channel is the alpha-weighted mean of old and new. Example: sa = 128 over an opaque pixel gives
// da = 255 * 127 / 255 = 127 and oa = 255, so the result is about half new colour and half old. A
// fully transparent c returns before anything changes.
void Canvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    std::uint8_t* p = &px_[(std::size_t(y) * w_ + x) * 4];
    const int sa = c.a, da = p[3] * (255 - sa) / 255, oa = sa + da;
    if (oa == 0) return;
    p[0] = std::uint8_t((c.r * sa + p[0] * da) / oa);
    p[1] = std::uint8_t((c.g * sa + p[1] * da) / oa);
    p[2] = std::uint8_t((c.b * sa + p[2] * da) / oa);
    p[3] = std::uint8_t(oa);
}

// The rectangle is clamped to the canvas before the loops. r and b are exclusive, and a rectangle
// with r <= l or b <= t draws nothing.
void Canvas::FillRect(int l, int t, int r, int b, Rgba c) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, w_);
    b = std::min(b, h_);
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) Set(x, y, c);
}

// Draws four bands k pixels thick, all inside the rectangle. The corners are painted twice, which
// changes nothing because Set overwrites.
void Canvas::Outline(int l, int t, int r, int b, int k, Rgba c) {
    FillRect(l, t, r, t + k, c);
    FillRect(l, b - k, r, b, c);
    FillRect(l, t, l + k, b, c);
    FillRect(r - k, t, r, b, c);
}

// Pixel centres (x + 0.5, y + 0.5) are tested against the ellipse inscribed in the rectangle. A 4
// x 4 box keeps all but its four corner pixels, for example the corner centre at (0.75, 0.75) in
// unit terms gives 1.125 > 1, so 12 pixels are drawn.
void Canvas::FillEllipse(int l, int t, int r, int b, Rgba c) {
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
        }
}

// Integer error-term stepping sets every pixel from (x0, y0) to (x1, y1), both ends included,
// moving x, y or both each step. sx and sy carry the signs, so it works in every direction, and a
// zero-length line sets one pixel.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Each character advances 6 * scale pixels (five columns plus a one-column gap), even when it has
// no glyph. Each ink cell becomes a filled scale x scale square.
void Canvas::Text(int x, int y, const std::string& s, int scale, Rgba c) {
    for (std::size_t k = 0; k < s.size(); ++k) {
        const Glyph* g = Find(s[k]);
        if (!g) continue;
        const int gx = x + int(k) * 6 * scale;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row][col] == '#') FillRect(gx + col * scale, y + row * scale, gx + (col + 1) * scale, y + (row + 1) * scale, c);
    }
}

// The scale shrinks from maxScale while the text would not fit with 2 pixels to spare on each
// side. At scale 1 that margin is dropped, and the text is drawn only if it fits the bare box.
// Example: "HI" in a 40 x 30 box is 44 wide at scale 4, so it drops to scale 3 (33 x 21, within 36
// x 26) and starts (40 - 33) / 2 = 3 pixels in.
void Canvas::TextInBox(int l, int t, int r, int b, const std::string& s, Rgba c, int maxScale) {
    int scale = maxScale;
    while (scale > 1 && (TextWidth(s, scale) > r - l - 4 || TextHeight(scale) > b - t - 4)) --scale;
    if (TextWidth(s, scale) > r - l || TextHeight(scale) > b - t) return;
    Text(l + (r - l - TextWidth(s, scale)) / 2, t + (b - t - TextHeight(scale)) / 2, s, scale, c);
}

namespace {
// Writes most significant byte first, as PNG stores all its integers.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}
// A chunk is its data length, the four-letter type, the data, and a CRC-32 over the type and data
// only. `start` marks where the type begins, just after the length.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutU32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}
}  // namespace

// An RGBA PNG: each row filtered by its left neighbour, then deflated at zlib's usual level (quick enough here,
// and small files load quickly at the game's start-up).
bool Canvas::SavePng(const std::string& path) const {
    const std::size_t stride = std::size_t(w_) * 4;
    std::vector<std::uint8_t> raw((stride + 1) * h_);
    for (int y = 0; y < h_; ++y) {
        std::uint8_t* row = &raw[(stride + 1) * y];
        const std::uint8_t* src = &px_[stride * y];
        row[0] = 1;  // filter "Sub"
        // The Sub filter stores each byte minus the same channel of the pixel to its left,
        // wrapping modulo 256. The first pixel of each row is stored unchanged.
        for (std::size_t i = 0; i < stride; ++i) row[1 + i] = std::uint8_t(src[i] - (i >= 4 ? src[i - 4] : 0));
    }
    // compressBound gives the worst-case output size, so compress2 always has room. Afterwards
    // packedSize holds the real length.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, std::uint32_t(w_));
    PutU32(header, std::uint32_t(h_));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered rows, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    // The whole file is built in memory and written in one call. A short write or a failing close
    // both make the result false.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}
