#include "datagen.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "canvas.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/stage_setup.h"
#include "pictures.h"
#include "sound_files.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kDataPrefix = "../data/";
constexpr const char* kFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kTileWidth = 1000;
constexpr int kTileHeight = 1024;

std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Never a pure colour, so a drawn pixel is never taken for a transparent colour.
Rgba Hsv(double hue, double s, double v, std::uint8_t a = 255) {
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
    auto to8 = [](double u) { return std::uint8_t(std::clamp(int(std::lround(u * 255)), 8, 247)); };
    return {to8(r + m), to8(g + m), to8(b + m), a};
}

const Rgba kInkLight{236, 236, 226, 255};
const Rgba kInkDark{22, 22, 30, 255};
const Rgba kClear{0, 0, 0, 0};

Rgba Opaque(Color c) { return {c.r, c.g, c.b, 255}; }

// Transparent colours of a picture the game loads (0 when it uses its own alpha).
unsigned MasksOf(const std::string& gfxFile) {
    for (const ImageAsset& row : kImageAssets)
        if (gfxFile == row.file) return row.masks;
    if (gfxFile.rfind("bullets/", 0) == 0) return MASK_BLACK | MASK_MAGENTA;
    return MASK_NONE;
}

Rgba GroundOf(unsigned masks) {
    for (int bit = 0; bit < IMAGE_MASK_KINDS; ++bit)
        if (masks & (1u << bit)) return Opaque(MaskColor(bit));
    return kClear;
}

std::string CellLabel(const PictureSpec& pic, std::size_t k) {
    if (pic.label == " ") return "";
    if (pic.cells.size() <= 1) return pic.label;
    const std::string number = std::to_string(pic.firstNumber + int(k));
    return pic.label.empty() ? number : pic.label + " " + number;
}

void DrawLabel(Canvas& cv, const Cell& c, const std::string& full, const std::string& shortText, Rgba ink) {
    const int w = c.r - c.l - 4, h = c.b - c.t - 4;
    const int maxScale = std::max(1, std::min(8, h / 10));
    if (Canvas::TextWidth(full, 1) <= w && Canvas::TextHeight(1) <= h)
        cv.TextInBox(c.l, c.t, c.r, c.b, full, ink, maxScale);
    else if (!shortText.empty() && Canvas::TextWidth(shortText, 1) <= w && Canvas::TextHeight(1) <= h)
        cv.TextInBox(c.l, c.t, c.r, c.b, shortText, ink, maxScale);
}

Canvas DrawPicture(const PictureSpec& pic, unsigned masks) {
    Canvas cv(pic.w, pic.h, GroundOf(masks));
    std::vector<Cell> cells = pic.cells;
    if (cells.empty()) cells.push_back({0, 0, pic.w, pic.h});
    const double hue = Hash(pic.file) % 360;
    const bool chroma = pic.file.find("chroma") != std::string::npos;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& c = cells[k];
        const double h = chroma ? double(k) * 47.0 : hue + double(k % 6) * 10.0;
        const Rgba fill = Hsv(h, 0.6, 0.75 + 0.1 * double(k % 2));
        const Rgba edge = Hsv(h, 0.3, 0.95);
        const int edgeWidth = std::min(c.r - c.l, c.b - c.t) >= 24 ? 2 : 1;
        Rgba ink = kInkDark;
        switch (pic.look) {
            case Look::Solid:
                cv.FillRect(c.l + 1, c.t + 1, c.r - 1, c.b - 1, fill);
                cv.Outline(c.l + 1, c.t + 1, c.r - 1, c.b - 1, edgeWidth, edge);
                break;
            case Look::Disc:
                cv.FillEllipse(c.l + 1, c.t + 1, c.r - 1, c.b - 1, edge);
                cv.FillEllipse(c.l + 1 + edgeWidth, c.t + 1 + edgeWidth, c.r - 1 - edgeWidth, c.b - 1 - edgeWidth, fill);
                break;
            case Look::Panel:
                cv.FillRect(c.l, c.t, c.r, c.b, Hsv(h, 0.5, 0.3, 160));
                cv.Outline(c.l, c.t, c.r, c.b, 3, edge);
                ink = kInkLight;
                break;
            case Look::Label:
                ink = edge;
                break;
            case Look::Frame:
                cv.Outline(c.l + 1, c.t + 1, c.r - 1, c.b - 1, std::max(edgeWidth, 3), fill);
                ink = edge;
                break;
        }
        const std::string label = CellLabel(pic, k);
        if (!label.empty())
            DrawLabel(cv, c, label, pic.cells.size() > 1 ? std::to_string(pic.firstNumber + int(k)) : "", ink);
    }
    return cv;
}

// A stage backdrop picture: main-layer tiles are opaque ground, "bg2.png" a see-through middle layer (its ground
// is the layer's transparent colour), the far pictures opaque sky.
Canvas DrawBackdrop(const std::string& gfxFile, unsigned midMask) {
    const fs::path p(gfxFile);
    const std::string folder = p.parent_path().filename().string();
    const std::string name = p.stem().string();
    const double hue = Hash(folder) % 360;
    std::uint32_t seed = Hash(gfxFile);
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    };
    std::string stageName = folder == "stagevr" ? "PRACTICE" : "STAGE " + folder.substr(5);
    if (name == "bg2") {
        Canvas cv(kTileWidth, kTileHeight, Opaque(MaskColor(midMask & MASK_MAGENTA ? 1 : 0)));
        for (int k = 0; k < 14; ++k) {
            const int x = next(kTileWidth - 140), y = next(kTileHeight - 100), w = 60 + next(80), h = 40 + next(60);
            cv.FillRect(x, y, x + w, y + h, Hsv(hue + 30, 0.35, 0.55));
            cv.Outline(x, y, x + w, y + h, 2, Hsv(hue + 30, 0.2, 0.8));
        }
        cv.TextInBox(0, 440, kTileWidth, 584, stageName + " MID", Hsv(hue + 30, 0.2, 0.85), 6);
        return cv;
    }
    const bool far = name == "bg1" || name == "bg";
    const bool scenery = name.rfind("bg", 0) == 0 && !far;  // stage 6's extra backdrops
    const Rgba ground = far ? Hsv(hue + 180, 0.5, 0.22) : scenery ? Hsv(hue + 90, 0.5, 0.35) : Hsv(hue, 0.45, 0.4);
    Canvas cv(kTileWidth, kTileHeight, ground);
    if (far) {
        for (int k = 0; k < 220; ++k) {
            const int x = next(kTileWidth), y = next(kTileHeight), s = 1 + next(3);
            cv.FillRect(x, y, x + s, y + s, Hsv(hue + 180, 0.15, 0.7));
        }
        cv.TextInBox(0, 440, kTileWidth, 584, stageName + " FAR", Hsv(hue + 180, 0.3, 0.5), 6);
        return cv;
    }
    // Ground: a grid so the scrolling shows, a few blocks, and the tile's seams.
    const Rgba line = Hsv(hue, 0.4, 0.5);
    for (int y = 0; y < kTileHeight; y += 128) cv.FillRect(0, y, kTileWidth, y + 2, line);
    for (int x = 0; x < kTileWidth; x += 125) cv.FillRect(x, 0, x + 2, kTileHeight, line);
    for (int k = 0; k < 10; ++k) {
        const int x = next(kTileWidth - 200), y = next(kTileHeight - 200), w = 50 + next(150), h = 50 + next(150);
        cv.FillRect(x, y, x + w, y + h, Hsv(hue + 20, 0.5, 0.5));
        cv.Outline(x, y, x + w, y + h, 3, Hsv(hue + 20, 0.3, 0.7));
    }
    cv.FillRect(0, 0, kTileWidth, 6, Hsv(hue, 0.2, 0.8));
    cv.FillRect(0, kTileHeight - 6, kTileWidth, kTileHeight, Hsv(hue, 0.6, 0.25));
    const std::string label = scenery ? stageName + " " + name : stageName + " - " + name;
    cv.TextInBox(0, 400, kTileWidth, 624, label, Hsv(hue, 0.15, 0.9), 12);
    return cv;
}

void RunAll(std::vector<std::function<bool()>>& jobs, std::atomic<int>& failures) {
    std::atomic<std::size_t> nextJob{0};
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t k = nextJob++; k < jobs.size(); k = nextJob++)
                if (!jobs[k]()) ++failures;
        });
    for (std::thread& t : pool) t.join();
}
}  // namespace

std::string DataRelative(const std::string& gamePath) {
    const std::string prefix = kDataPrefix;
    return gamePath.rfind(prefix, 0) == 0 ? gamePath.substr(prefix.size()) : gamePath;
}

int GenerateDataTree(const std::string& outDir) {
    const fs::path root(outDir);
    std::error_code ec;
    fs::remove(root / ".complete", ec);
    std::atomic<int> failures{0};
    std::mutex report;
    auto fail = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(report);
        std::fprintf(stderr, "datagen: %s\n", what.c_str());
        return false;
    };
    auto prepare = [&](const fs::path& file) {
        std::error_code e;
        fs::create_directories(file.parent_path(), e);
        return !e;
    };
    for (const char* dir : {"gfx", "sfx", "bgm"}) fs::create_directories(root / dir, ec);

    std::vector<std::function<bool()>> jobs;
    const std::string gfxPrefix = std::string("gfx/");
    // The stage backdrops first: they are the largest pictures, so the small files fill the gaps.
    for (const std::string& gamePath : StageBackdropFiles()) {
        const std::string rel = DataRelative(gamePath);
        const std::string gfxFile = rel.substr(gfxPrefix.size());
        // Stage 2 and 3 middle layers are keyed magenta, the others black.
        const unsigned midMask =
            (gfxFile.rfind("stage2/", 0) == 0 || gfxFile.rfind("stage3/", 0) == 0 || gfxFile.rfind("stage4/", 0) == 0)
                ? MASK_MAGENTA
                : MASK_BLACK;
        jobs.push_back([&, rel, gfxFile, midMask] {
            const fs::path out = root / rel;
            if (!prepare(out) || !DrawBackdrop(gfxFile, midMask).SavePng(out.string()))
                return fail("cannot write " + out.string());
            return true;
        });
    }
    // Pictures: the table, the bullet sheets and the splash.
    std::vector<std::string> pictures;
    for (const ImageAsset& row : kImageAssets) pictures.push_back(std::string(GFX_DIR) + row.file);
    for (const char* f : kBulletSheetFiles) pictures.push_back(f);
    pictures.push_back(SPLASH_FILE);
    for (const std::string& gamePath : pictures) {
        const std::string rel = DataRelative(gamePath);
        const std::string gfxFile = rel.substr(gfxPrefix.size());
        const PictureSpec* pic = FindPicture(gfxFile);
        if (!pic) {
            fail("no picture size for " + gfxFile);
            ++failures;
            continue;
        }
        jobs.push_back([&, pic, rel, gfxFile] {
            const fs::path out = root / rel;
            if (!prepare(out) || !DrawPicture(*pic, MasksOf(gfxFile)).SavePng(out.string()))
                return fail("cannot write " + out.string());
            return true;
        });
    }
    // Sounds and music.
    for (const SoundAsset& row : kSoundAssets) {
        const std::string rel = DataRelative(row.file);
        jobs.push_back([&, rel] {
            const fs::path out = root / rel;
            if (!prepare(out) || !WriteSound(out.string(), EffectSamples(rel))) return fail("cannot write " + out.string());
            return true;
        });
    }
    for (const MusicAsset& row : kMusicAssets) {
        const std::string rel = DataRelative(row.file);
        jobs.push_back([&, rel] {
            const fs::path out = root / rel;
            if (!prepare(out) || !WriteSound(out.string(), MusicSamples(rel))) return fail("cannot write " + out.string());
            return true;
        });
    }
    RunAll(jobs, failures);

    // The font: DejaVu Sans under the name the game loads.
    const fs::path font = root / DataRelative(FONT_FILE);
    prepare(font);
    fs::copy_file(kFontSource, font, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fail(std::string("cannot copy ") + kFontSource + " (package fonts-dejavu-core)");
        ++failures;
    }

    if (failures == 0) {
        std::ofstream marker(root / ".complete");
        if (!marker) {
            fail("cannot write the .complete marker");
            ++failures;
        }
    }
    return failures;
}
