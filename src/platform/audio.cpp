#include "platform/audio.h"

#include <SFML/Audio.hpp>

SoundBuffer::SoundBuffer() : buf_(std::make_unique<sf::SoundBuffer>()) {}
SoundBuffer::~SoundBuffer() = default;
bool SoundBuffer::LoadFromFile(const std::string& path) {
    loaded_ = buf_->loadFromFile(path);
    return loaded_;
}
bool SoundBuffer::Empty() const { return !loaded_; }

Sound::Sound() : snd_(std::make_unique<sf::Sound>()) {}
Sound::~Sound() { snd_->stop(); }
void Sound::SetBuffer(const SoundBuffer& b) {
    buffer_ = &b;
    snd_->setBuffer(*b.Native());
}
void Sound::Play() {
    if (buffer_ && !buffer_->Empty()) snd_->play();
}
void Sound::Stop() { snd_->stop(); }
void Sound::SetVolume(float v) {
    volume_ = v;
    snd_->setVolume(v < 0 ? 0 : v);
}
void Sound::SetPitch(float p) { snd_->setPitch(p); }
bool Sound::IsPlaying() const {
    // Play() never starts a sound without loaded samples; such a sound need not ask the device.
    if (!buffer_ || buffer_->Empty()) return false;
    return snd_->getStatus() == sf::Sound::Playing;
}

Music::Music() : mus_(std::make_unique<sf::Music>()) {}
Music::~Music() { mus_->stop(); }
bool Music::OpenFromFile(const std::string& path) {
    open_ = mus_->openFromFile(path);
    return open_;
}
void Music::Play() {
    if (open_) mus_->play();
}
void Music::Stop() { mus_->stop(); }
void Music::Pause() { mus_->pause(); }
void Music::SetLoop(bool l) {
    loop_ = l;
    mus_->setLoop(l);
}
void Music::SetVolume(float v) {
    volume_ = v;
    mus_->setVolume(v < 0 ? 0 : v);
}
bool Music::IsPlaying() const { return mus_->getStatus() == sf::Music::Playing; }

bool AudioAvailable() { return true; }
