#pragma once
// Sound effects (a buffer and one voice each), the music streams, and the user volumes applied to them.
#include "platform/audio.h"

// Effect buffers.
extern SoundBuffer ScoreItemGet, ExtendGet_BUF, MenusoundBUF, MenucancelBUF, JetsoundBUF, NukeBUF1, NukeBUF2,
    ExplosionBUF2, ExplosionBUF3, ExplosionBUF4, exbombBUF, PlayerDeathBUF, ExfumeB, CannonBUF, shot1BUF,
    shothit1BUF, shothit2BUF, BombGetBUF, WarningBUF, Misc1BUF, MechMoveBUF, MGBUF, MG2BUF, MG3BUF, MG4BUF,
    LaserSFXB, MissileLaunchBUF, AutobomberBUF, TeleBUF, ElecBUF, ElecsBUF, MachinehumBUF;

// Effects: one voice per effect, so playing it again restarts it.
extern Sound ScoreItemGet_SFX, ExtendGet_SFX, Menusound_SFX, Menucancel_SFX, Jetsound_SFX, NukeSFX1, NukeSFX2,
    ExplosionSFX2, ExplosionSFX3, ExplosionSFX4, exbombSFX, PlayerDeathSFX, ExfumeSFX, CannonSFX1, ShotSFX1,
    shothit1SFX, shothit2SFX, BombGetSFX, WarningSFX, Misc1SFX, MechMoveSFX, MGSFX, MG2SFX, MG3SFX, MG4SFX,
    Laser1SFX, MissileLaunchSFX, AutobomberSFX, TeleSFX, ElecSFX, ElecsSFX, MachinehumSFX;

// Music streams. StageComplete is never opened and stays silent.
extern Music MenuMusic1, BossMusic1, BossMusic2, FinalBossMusic, TLBMusic, StageMusic1, StageMusic2, StageMusic3,
    StageMusic4, StageMusic5, StageMusic6, EndingMusic1, EndingMusic2, StageComplete;

// The effect table: voice, buffer, file, weight (volume at a user volume of 100).
struct SoundAsset {
    Sound* sound;
    SoundBuffer* buffer;
    const char* name;
    const char* file;
    float weight;
};
inline constexpr int SOUND_ASSET_COUNT = 32;
extern const SoundAsset kSoundAssets[SOUND_ASSET_COUNT];

// The music table: stream, file, weight.
struct MusicAsset {
    Music* music;
    const char* name;
    const char* file;
    float weight;
};
inline constexpr int MUSIC_ASSET_COUNT = 13;
extern const MusicAsset kMusicAssets[MUSIC_ASSET_COUNT];

// Loads every effect buffer and binds its voice, then opens every music stream. Missing files stay silent.
void LoadSounds();
// Every effect at soundVolume / 100 x its weight, every stream at musicVolume / 100 x its weight.
void setVolumes();
// Stops every stream, StageComplete last.
void StopMusic();

// Plays an effect (restarting it if it is playing).
inline void PlaySound(Sound& s) { s.Play(); }
