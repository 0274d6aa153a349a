#include "sound_files.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {
constexpr double kPi = 3.14159265358979;

std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

// Short effects: noisy bursts for explosions and hits, tones for everything else.
std::vector<std::int16_t> EffectSamples(const std::string& file) {
    const std::uint32_t h = Hash(file);
    const bool noisy = file.find("expl") != std::string::npos || file.find("nuke") != std::string::npos ||
                       file.find("exbomb") != std::string::npos || file.find("playerkill") != std::string::npos ||
                       file.find("exfume") != std::string::npos || file.find("cannon") != std::string::npos ||
                       file.find("hit") != std::string::npos || file.find("elec") != std::string::npos;
    const double seconds = file.find("warning") != std::string::npos ? 0.9 : noisy ? 0.45 : 0.18;
    const double freq = 260.0 + double(h % 700);
    const std::size_t n = std::size_t(seconds * kSoundSampleRate);
    std::vector<std::int16_t> out(n);
    std::uint32_t noise = h | 1u;
    for (std::size_t k = 0; k < n; ++k) {
        const double t = double(k) / kSoundSampleRate;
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
    const std::size_t n = 2 * kSoundSampleRate;
    std::vector<std::int16_t> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double t = double(k) / kSoundSampleRate;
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

bool WriteSound(const std::string& path, const std::vector<std::int16_t>& samples) {
    // SFML registers its file formats on the first open without a lock, and threads opening their first files
    // together crash it. Opening is quick; the encoding below, the slow part, still runs in parallel.
    static std::mutex openLock;
    sf::OutputSoundFile f;
    {
        std::lock_guard<std::mutex> lock(openLock);
        if (!f.openFromFile(path, kSoundSampleRate, 1)) return false;
    }
    f.write(samples.data(), samples.size());
    return true;
}
