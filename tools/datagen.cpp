#include "datagen.h"

#include <SFML/Audio/OutputSoundFile.hpp>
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
#include "paint.h"
#include "pictures.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kDataPrefix = "../data/";
// A condensed face: the layout gives about a third of the character size to a character.
constexpr const char* kFontSource = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf";
constexpr unsigned kSampleRate = 22050;
constexpr double kPi = 3.14159265358979;

std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Transparent colours of a picture the game loads (0 when it uses its own alpha).
unsigned MasksOf(const std::string& gfxFile) {
    for (const ImageAsset& row : kImageAssets)
        if (gfxFile == row.file) return row.masks;
    if (gfxFile.rfind("bullets/", 0) == 0) return MASK_BLACK | MASK_MAGENTA;
    return MASK_NONE;
}

// Short effects: noisy bursts for explosions and hits, tones for everything else.
std::vector<std::int16_t> EffectSamples(const std::string& file) {
    const std::uint32_t h = Hash(file);
    const bool noisy = file.find("expl") != std::string::npos || file.find("nuke") != std::string::npos ||
                       file.find("exbomb") != std::string::npos || file.find("playerkill") != std::string::npos ||
                       file.find("exfume") != std::string::npos || file.find("cannon") != std::string::npos ||
                       file.find("hit") != std::string::npos || file.find("elec") != std::string::npos;
    const double seconds = file.find("warning") != std::string::npos ? 0.9 : noisy ? 0.45 : 0.18;
    const double freq = 260.0 + double(h % 700);
    const std::size_t n = std::size_t(seconds * kSampleRate);
    std::vector<std::int16_t> out(n);
    std::uint32_t noise = h | 1u;
    for (std::size_t k = 0; k < n; ++k) {
        const double t = double(k) / kSampleRate;
        const double env = std::exp(-t * (noisy ? 7.0 : 14.0)) * std::min(1.0, t * 400.0);
        double v;
        if (noisy) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            v = (double(noise % 2001) / 1000.0 - 1.0) * 0.7 + 0.3 * std::sin(2 * kPi * freq * 0.25 * t);
        } else {
            // Warnings beep on and off; other tones slide up a little.
            const double gate = file.find("warning") != std::string::npos ? (std::fmod(t, 0.3) < 0.2 ? 1.0 : 0.0) : 1.0;
            v = gate * std::sin(2 * kPi * freq * (1.0 + 0.5 * t) * t);
        }
        out[k] = std::int16_t(std::clamp(v * env, -1.0, 1.0) * 12000);
    }
    return out;
}

// A two-second loop of a four-note figure, one key per piece.
std::vector<std::int16_t> MusicSamples(const std::string& file) {
    const std::uint32_t h = Hash(file);
    const double base = 110.0 * std::pow(2.0, double(h % 12) / 12.0);
    static const double kSteps[8] = {0, 4, 7, 12, 7, 4, 0, -5};
    const std::size_t n = 2 * kSampleRate;
    std::vector<std::int16_t> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double t = double(k) / kSampleRate;
        const int note = int(t / 0.25) % 8;
        const double local = std::fmod(t, 0.25);
        const double f = base * std::pow(2.0, kSteps[(note + int(h >> 4) % 8) % 8] / 12.0);
        const double env = std::exp(-local * 6.0) * std::min(1.0, local * 200.0);
        const double v = 0.6 * std::sin(2 * kPi * f * t) + 0.25 * std::sin(2 * kPi * f * 2 * t) +
                         0.15 * std::sin(2 * kPi * base / 2 * t);
        out[k] = std::int16_t(v * env * 9000);
    }
    return out;
}

bool WriteSound(const fs::path& path, const std::vector<std::int16_t>& samples) {
    sf::OutputSoundFile f;
    if (!f.openFromFile(path.string(), kSampleRate, 1)) return false;
    f.write(samples.data(), samples.size());
    return true;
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
            if (!prepare(out) || !WriteSound(out, EffectSamples(rel))) return fail("cannot write " + out.string());
            return true;
        });
    }
    for (const MusicAsset& row : kMusicAssets) {
        const std::string rel = DataRelative(row.file);
        jobs.push_back([&, rel] {
            const fs::path out = root / rel;
            if (!prepare(out) || !WriteSound(out, MusicSamples(rel))) return fail("cannot write " + out.string());
            return true;
        });
    }
    RunAll(jobs, failures);

    // The font: Yanone Kaffeesatz under the name the game loads.
    const fs::path font = root / DataRelative(FONT_FILE);
    prepare(font);
    fs::copy_file(kFontSource, font, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fail(std::string("cannot copy ") + kFontSource + " (package fonts-yanone-kaffeesatz)");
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
