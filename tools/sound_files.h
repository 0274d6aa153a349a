#pragma once
// The generated sound effects (short WAV tones and bursts) and music (short OGG loops), mono at one rate.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr unsigned kSoundSampleRate = 22050;

// Samples of the effect or the music piece whose data path is `file`; the name picks the sound.
std::vector<std::int16_t> EffectSamples(const std::string& file);
std::vector<std::int16_t> MusicSamples(const std::string& file);

// Writes the samples as a sound file whose kind follows the extension. Safe to call from any number of
// threads at once.
bool WriteSound(const std::string& path, const std::vector<std::int16_t>& samples);
