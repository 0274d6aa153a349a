/*
 * Defines each effect buffer, effect voice and music stream, and two tables that pair each effect
 * voice with its buffer, file and weight, and each stream with its file and weight. LoadSounds
 * walks both tables once to load buffers, bind voices and open streams. setVolumes rescales every
 * table entry from the user volumes, so it has to run again after either volume changes. StopMusic
 * halts every stream. The tables hold pointers to these globals, so each row stays valid for the
 * whole run.
 */
#include "core/audio.h"

#include "core/globals.h"

// Buffers are constructed before the voices that play them and destroyed after them.
SoundBuffer ScoreItemGet, ExtendGet_BUF, MenusoundBUF, MenucancelBUF, JetsoundBUF, NukeBUF1, NukeBUF2, ExplosionBUF2,
    ExplosionBUF3, ExplosionBUF4, exbombBUF, PlayerDeathBUF, ExfumeB, CannonBUF, shot1BUF, shothit1BUF, shothit2BUF,
    BombGetBUF, WarningBUF, Misc1BUF, MechMoveBUF, MGBUF, MG2BUF, MG3BUF, MG4BUF, LaserSFXB, MissileLaunchBUF,
    AutobomberBUF, TeleBUF, ElecBUF, ElecsBUF, MachinehumBUF;

// LoadSounds binds each voice to the buffer named in the same table row, not by name here.
Sound ScoreItemGet_SFX, ExtendGet_SFX, Menusound_SFX, Menucancel_SFX, Jetsound_SFX, NukeSFX1, NukeSFX2, ExplosionSFX2,
    ExplosionSFX3, ExplosionSFX4, exbombSFX, PlayerDeathSFX, ExfumeSFX, CannonSFX1, ShotSFX1, shothit1SFX, shothit2SFX,
    BombGetSFX, WarningSFX, Misc1SFX, MechMoveSFX, MGSFX, MG2SFX, MG3SFX, MG4SFX, Laser1SFX, MissileLaunchSFX,
    AutobomberSFX, TeleSFX, ElecSFX, ElecsSFX, MachinehumSFX;

// StageComplete is in neither table, so setVolumes never sets its volume and StopMusic has to stop
// it by name.
Music MenuMusic1, BossMusic1, BossMusic2, FinalBossMusic, TLBMusic, StageMusic1, StageMusic2, StageMusic3, StageMusic4,
    StageMusic5, StageMusic6, EndingMusic1, EndingMusic2, StageComplete;

// Fills the first three SoundAsset fields in order; SFX(TeleSFX, TeleBUF) gives &TeleSFX,
// &TeleBUF, "TeleSFX", so the name always matches the voice.
#define SFX(sound, buffer) &sound, &buffer, #sound

// The array length is fixed at SOUND_ASSET_COUNT (32 rows here), so adding a row means raising the
// count or the initializer no longer compiles. Paths are relative to the working directory.
const SoundAsset kSoundAssets[SOUND_ASSET_COUNT] = {
    {SFX(ScoreItemGet_SFX, ScoreItemGet), "../data/sfx/ScoreGet.wav", 40},
    {SFX(ExtendGet_SFX, ExtendGet_BUF), "../data/sfx/extend_get.wav", 90},
    {SFX(Menusound_SFX, MenusoundBUF), "../data/sfx/menuselect.wav", 60},
    {SFX(Menucancel_SFX, MenucancelBUF), "../data/sfx/menucancel.wav", 60},
    {SFX(Jetsound_SFX, JetsoundBUF), "../data/sfx/jet.wav", 60},
    {SFX(NukeSFX1, NukeBUF1), "../data/sfx/explod2.wav", 100},
    {SFX(NukeSFX2, NukeBUF2), "../data/sfx/explod1.wav", 100},
    {SFX(ExplosionSFX2, ExplosionBUF2), "../data/sfx/explosion2.wav", 40},
    {SFX(ExplosionSFX3, ExplosionBUF3), "../data/sfx/explosion3.wav", 100},
    {SFX(ExplosionSFX4, ExplosionBUF4), "../data/sfx/explosion4.wav", 100},
    {SFX(exbombSFX, exbombBUF), "../data/sfx/exbomb.wav", 100},
    {SFX(PlayerDeathSFX, PlayerDeathBUF), "../data/sfx/playerkill.wav", 100},
    {SFX(ExfumeSFX, ExfumeB), "../data/sfx/exfume.wav", 100},
    {SFX(CannonSFX1, CannonBUF), "../data/sfx/cannon.wav", 80},
    {SFX(ShotSFX1, shot1BUF), "../data/sfx/shot2.wav", 80},
    {SFX(shothit1SFX, shothit1BUF), "../data/sfx/shothit.wav", 100},
    {SFX(shothit2SFX, shothit2BUF), "../data/sfx/shothit2.wav", 100},
    {SFX(BombGetSFX, BombGetBUF), "../data/sfx/bomb_get.wav", 100},
    {SFX(WarningSFX, WarningBUF), "../data/sfx/warning.wav", 100},
    {SFX(Misc1SFX, Misc1BUF), "../data/sfx/misc1.wav", 100},
    {SFX(MechMoveSFX, MechMoveBUF), "../data/sfx/mech_move.wav", 100},
    {SFX(MGSFX, MGBUF), "../data/sfx/MG1.wav", 60},
    {SFX(MG2SFX, MG2BUF), "../data/sfx/MG2.wav", 60},
    {SFX(MG3SFX, MG3BUF), "../data/sfx/MG3.wav", 60},
    {SFX(MG4SFX, MG4BUF), "../data/sfx/MG4.wav", 90},
    {SFX(Laser1SFX, LaserSFXB), "../data/sfx/lasera.wav", 70},
    {SFX(MissileLaunchSFX, MissileLaunchBUF), "../data/sfx/missile_launch.wav", 70},
    {SFX(AutobomberSFX, AutobomberBUF), "../data/sfx/autobomber.wav", 70},
    {SFX(TeleSFX, TeleBUF), "../data/sfx/tele.wav", 100},
    {SFX(ElecSFX, ElecBUF), "../data/sfx/elec.wav", 100},
    {SFX(ElecsSFX, ElecsBUF), "../data/sfx/elecs.wav", 100},
    {SFX(MachinehumSFX, MachinehumBUF), "../data/sfx/machine_hum.wav", 100},
};

#undef SFX
// Fills the stream pointer and name fields of MusicAsset the same way SFX does.
#define BGM(music) &music, #music

// Thirteen rows, matching MUSIC_ASSET_COUNT.
const MusicAsset kMusicAssets[MUSIC_ASSET_COUNT] = {
    {BGM(MenuMusic1), "../data/bgm/menu1.ogg", 70},       {BGM(BossMusic1), "../data/bgm/boss1.ogg", 75},
    {BGM(BossMusic2), "../data/bgm/boss2.ogg", 75},       {BGM(FinalBossMusic), "../data/bgm/boss3.ogg", 75},
    {BGM(TLBMusic), "../data/bgm/boss4.ogg", 70},         {BGM(StageMusic1), "../data/bgm/stage1.ogg", 65},
    {BGM(StageMusic2), "../data/bgm/stage2.ogg", 70},     {BGM(StageMusic3), "../data/bgm/stage3.ogg", 70},
    {BGM(StageMusic4), "../data/bgm/stage4.ogg", 70},     {BGM(StageMusic5), "../data/bgm/stage5.ogg", 70},
    {BGM(StageMusic6), "../data/bgm/stage6.ogg", 70},     {BGM(EndingMusic1), "../data/bgm/ending1.ogg", 70},
    {BGM(EndingMusic2), "../data/bgm/ending2.ogg", 70},
};

#undef BGM

void LoadSounds() {
    for (const SoundAsset& row : kSoundAssets) {
        // The buffer is loaded before its voice is bound, so the voice is handed the loaded data.
        row.buffer->LoadFromFile(row.file);
        row.sound->SetBuffer(*row.buffer);
    }
    for (const MusicAsset& row : kMusicAssets) row.music->OpenFromFile(row.file);
}

void setVolumes() {
    // The division is in float because soundVolume is a float; at a user volume of 50 the score
    // pickup (weight 40) gets 50 / 100 * 40 = 20.
    for (const SoundAsset& row : kSoundAssets) row.sound->SetVolume(soundVolume / 100 * row.weight);
    // With musicVolume 80, stage 1 music (weight 65) gets 0.8 * 65 = 52.
    for (const MusicAsset& row : kMusicAssets) row.music->SetVolume(musicVolume / 100 * row.weight);
}

void StopMusic() {
    for (const MusicAsset& row : kMusicAssets) row.music->Stop();
    StageComplete.Stop();
}
