#include "platform/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <SFML/Audio.hpp>
#include <SFML/System/Err.hpp>
#include <cstdio>
#include <sstream>

namespace {
// Opens the audio device once, by creating the first audio object, and keeps it open for the whole run. The
// device is there when SFML has nothing to say while opening it. The sound drivers print their own complaints
// straight to stderr while they are probed; those are hidden for the moment of the probe, and a missing device
// is reported in one line.
bool OpenAudioDevice() {
    std::ostringstream said;
    std::streambuf* const before = sf::err().rdbuf(said.rdbuf());
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);

    static sf::SoundBuffer keepsTheDeviceOpen;

    std::fflush(stderr);
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    if (devNull >= 0) close(devNull);
    sf::err().rdbuf(before);

    const bool available = said.str().empty();
    if (!available) std::fputs("no audio device: sound is off\n", stderr);
    return available;
}

// Without a device no audio object is made; a file is still checked, so that loading reports the same.
bool IsSoundFile(const std::string& path) {
    sf::InputSoundFile file;
    return file.openFromFile(path);
}
}  // namespace

bool AudioAvailable() {
    static const bool available = OpenAudioDevice();
    return available;
}

SoundBuffer::SoundBuffer() = default;
SoundBuffer::~SoundBuffer() = default;
bool SoundBuffer::LoadFromFile(const std::string& path) {
    if (!AudioAvailable()) {
        loaded_ = IsSoundFile(path);
        return loaded_;
    }
    if (!buf_) buf_ = std::make_unique<sf::SoundBuffer>();
    loaded_ = buf_->loadFromFile(path);
    return loaded_;
}
bool SoundBuffer::Empty() const { return !loaded_; }

Sound::Sound() = default;
Sound::~Sound() {
    if (snd_) snd_->stop();
}
void Sound::SetBuffer(const SoundBuffer& b) {
    buffer_ = &b;
    if (snd_) {
        snd_->stop();
        snd_.reset();
    }
}
void Sound::Play() {
    if (!buffer_ || buffer_->Empty() || !buffer_->Native()) return;
    // The voice is made on its first use, so that nothing is made without a device.
    if (!snd_) {
        snd_ = std::make_unique<sf::Sound>(*buffer_->Native());
        snd_->setVolume(volume_ < 0 ? 0 : volume_);
        snd_->setPitch(pitch_);
    }
    snd_->play();
}
void Sound::Stop() {
    if (snd_) snd_->stop();
}
void Sound::SetVolume(float v) {
    volume_ = v;
    if (snd_) snd_->setVolume(v < 0 ? 0 : v);
}
void Sound::SetPitch(float p) {
    pitch_ = p;
    if (snd_) snd_->setPitch(p);
}
bool Sound::IsPlaying() const {
    // Play() never starts a sound without loaded samples; such a sound need not ask the device.
    if (!buffer_ || buffer_->Empty()) return false;
    return snd_ && snd_->getStatus() == sf::Sound::Playing;
}

Music::Music() = default;
Music::~Music() {
    if (mus_) mus_->stop();
}
bool Music::OpenFromFile(const std::string& path) {
    if (!AudioAvailable()) {
        open_ = IsSoundFile(path);
        return open_;
    }
    if (!mus_) {
        mus_ = std::make_unique<sf::Music>();
        mus_->setLoop(loop_);
        mus_->setVolume(volume_ < 0 ? 0 : volume_);
    }
    open_ = mus_->openFromFile(path);
    return open_;
}
void Music::Play() {
    if (open_ && mus_) mus_->play();
}
void Music::Stop() {
    if (mus_) mus_->stop();
}
void Music::Pause() {
    if (mus_) mus_->pause();
}
void Music::SetLoop(bool l) {
    loop_ = l;
    if (mus_) mus_->setLoop(l);
}
void Music::SetVolume(float v) {
    volume_ = v;
    if (mus_) mus_->setVolume(v < 0 ? 0 : v);
}
bool Music::IsPlaying() const { return mus_ && mus_->getStatus() == sf::Music::Playing; }
