/*
 * GenerateDataTree first deletes the tree's .complete marker, then queues one job for each stage
 * backdrop, picture, sound and music file. It runs them on a small thread pool that hands out jobs
 * through a shared counter. Jobs report through `fail`, which serialises stderr output under a
 * mutex and returns false. Failed jobs, pictures with no size, a failed font copy and a failed
 * marker all add to one count, and .complete is written again only when that count stays zero.
 */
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
#include "paint.h"
#include "pictures.h"
#include "sound_files.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kDataPrefix = "../data/";
// A condensed face: the layout gives about a third of the character size to a character.
constexpr const char* kFontSource = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf";

// Transparent colours of a picture the game loads (0 when it uses its own alpha).
unsigned MasksOf(const std::string& gfxFile) {
    // A file in the image table gets the table's own masks. Bullet sheets outside the table get
    // both keyed colours, and any other file gets none.
    for (const ImageAsset& row : kImageAssets)
        if (gfxFile == row.file) return row.masks;
    if (gfxFile.rfind("bullets/", 0) == 0) return MASK_BLACK | MASK_MAGENTA;
    return MASK_NONE;
}

void RunAll(std::vector<std::function<bool()>>& jobs, std::atomic<int>& failures) {
    std::atomic<std::size_t> nextJob{0};
    // hardware_concurrency may return 0, so the worker count is held between 1 and 8.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // Each worker claims the next index atomically, so no job runs twice. Once the counter
            // passes the end, every worker stops.
            for (std::size_t k = nextJob++; k < jobs.size(); k = nextJob++)
                if (!jobs[k]()) ++failures;
        });
    for (std::thread& t : pool) t.join();
}
}  // namespace

std::string DataRelative(const std::string& gamePath) {
    const std::string prefix = kDataPrefix;
    // Only a path that starts with the prefix is shortened. Any other path comes back unchanged.
    return gamePath.rfind(prefix, 0) == 0 ? gamePath.substr(prefix.size()) : gamePath;
}

int GenerateDataTree(const std::string& outDir) {
    const fs::path root(outDir);
    std::error_code ec;
    // The marker is removed first, so a run that stops part way leaves the tree unmarked.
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
    // Errors here are ignored, because each job creates its own file's folders through `prepare`.
    for (const char* dir : {"gfx", "sfx", "bgm"}) fs::create_directories(root / dir, ec);

    std::vector<std::function<bool()>> jobs;
    const std::string gfxPrefix = std::string("gfx/");
    // The stage backdrops first: they are the largest pictures, so the small files fill the gaps.
    for (const std::string& gamePath : StageBackdropFiles()) {
        const std::string rel = DataRelative(gamePath);
        // Drops the leading "gfx/" to get the name the picture code looks up.
        const std::string gfxFile = rel.substr(gfxPrefix.size());
        // Stage 2 and 3 middle layers are keyed magenta, the others black.
        const unsigned midMask =
            (gfxFile.rfind("stage2/", 0) == 0 || gfxFile.rfind("stage3/", 0) == 0 || gfxFile.rfind("stage4/", 0) == 0)
                ? MASK_MAGENTA
                : MASK_BLACK;
        // The strings are copied into the job because the loop's locals end before RunAll runs it.
        // root, prepare and fail are captured by reference and stay alive until RunAll returns.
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
        // A picture with no size is reported and counted at once instead of being queued. fail's
        // false return is discarded here, so the count is raised explicitly.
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
    // Every queued job has finished once this returns, before the font copy and the marker.
    RunAll(jobs, failures);

    // The font: Yanone Kaffeesatz under the name the game loads.
    const fs::path font = root / DataRelative(FONT_FILE);
    prepare(font);
    // overwrite_existing lets a later run replace an earlier copy. Any error is left in ec.
    fs::copy_file(kFontSource, font, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fail(std::string("cannot copy ") + kFontSource + " (package fonts-yanone-kaffeesatz)");
        ++failures;
    }

    // Only a run with no failure of any kind writes the marker.
    if (failures == 0) {
        std::ofstream marker(root / ".complete");
        if (!marker) {
            fail("cannot write the .complete marker");
            ++failures;
        }
    }
    return failures;
}
