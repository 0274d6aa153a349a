#pragma once
// Sound effects and streamed music; silent (never failing) when no audio device exists. Nothing touches the
// device before the first load: the first load opens it, or finds there is none, once for the whole run.
#include <memory>
#include <string>

namespace sf { class SoundBuffer; class Sound; class Music; }

class SoundBuffer {
public:
    SoundBuffer();
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    bool LoadFromFile(const std::string& path);
    bool Empty() const;
    const sf::SoundBuffer* Native() const { return buf_.get(); }

private:
    std::unique_ptr<sf::SoundBuffer> buf_;
    bool loaded_ = false;
};

class Sound {
public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    void SetBuffer(const SoundBuffer& b);
    void Play();
    void Stop();
    void SetVolume(float v);
    float GetVolume() const { return volume_; }
    void SetPitch(float p);
    bool IsPlaying() const;

private:
    std::unique_ptr<sf::Sound> snd_;
    const SoundBuffer* buffer_ = nullptr;
    float volume_ = 100.f;
    float pitch_ = 1.f;
};

class Music {
public:
    Music();
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    bool OpenFromFile(const std::string& path);
    bool IsOpen() const { return open_; }
    void Play();
    void Stop();
    void Pause();
    void SetLoop(bool l);
    void SetVolume(float v);
    float GetVolume() const { return volume_; }
    bool IsPlaying() const;

private:
    std::unique_ptr<sf::Music> mus_;
    bool open_ = false;
    float volume_ = 100.f;
    bool loop_ = false;
};

// Whether an audio device could be opened (tried once; a missing one is reported in one line on stderr).
// Without one, loads still check their files and report as usual, and everything plays silently.
bool AudioAvailable();
