#pragma once
// Particles (pool Particle), particle emitters (pool Emitter) and the decorative explosions built from them.
#include <cstdint>

#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

class DrawTarget;

// Particle types (`ParticleClass::type`).
inline constexpr int PARTICLE_EXPLOSION = 1;
inline constexpr int PARTICLE_BULLET_SPARK = 2;
inline constexpr int PARTICLE_SMALL_EXPLOSION = 5;
inline constexpr int PARTICLE_EXPLOSION_HALF = 6;
inline constexpr int PARTICLE_HIT = 8;
inline constexpr int PARTICLE_LASER_FOCUS = 9;
inline constexpr int PARTICLE_SPARK = 10;
inline constexpr int PARTICLE_SHRAPNEL = 11;
inline constexpr int PARTICLE_LIGHT = 12;
inline constexpr int PARTICLE_FLASH = 13;
inline constexpr int PARTICLE_RING = 14;
inline constexpr int PARTICLE_DEBRIS = 15;
inline constexpr int PARTICLE_BLADE_TRAIL = 16;
inline constexpr int PARTICLE_GLOW = 50;
inline constexpr int PARTICLE_BASE_EXPLOSION = 100;
inline constexpr int PARTICLE_BASE_EXPLOSION_CYAN = 101;
inline constexpr int PARTICLE_BASE_EXPLOSION_GLOW = 102;
inline constexpr int PARTICLE_TLB_TRAIL = 166;
inline constexpr int PARTICLE_MIDBOSS51_GHOST = 510;
inline constexpr int PARTICLE_PHASE_IN = 511;

// Emission patterns (`EmitterClass::mode`).
inline constexpr int EMIT_SINGLE = 0;
inline constexpr int EMIT_BURST = 1;
inline constexpr int EMIT_RING = 3;
inline constexpr int EMIT_SPIRAL = 6;
inline constexpr int EMIT_SCATTER = 8;
inline constexpr int EMIT_SHRAPNEL = 9;
inline constexpr int EMIT_DEBRIS = 14;

// Kinds of Flavour_explosion; callers pass (int)Random(1, 9), so the others make nothing.
inline constexpr int FLAVOUR_SPIRAL = 3;
inline constexpr int FLAVOUR_WANDER = 4;
inline constexpr int FLAVOUR_SCATTER_SPIRAL = 5;
inline constexpr int FLAVOUR_BURST = 6;
inline constexpr int FLAVOUR_SPIRAL_ARM = 7;

struct ParticleClass {
    int life = 0;             // frames left; retired on the update that takes it below 0
    Sprite sprite;            // carries the position
    int type = 0;
    float vx = 0.0, vy = 0.0; // px/frame
    float speed = 0.0;        // as given at creation
    float angle = 0.0;        // as given at creation
    std::uint8_t alive = 0;
    int layer = 0;            // draw pass 1 (after-images) or 2
    int frameW = 0, frameH = 0;
    int frame = 0;            // next cell to show
    int frameCount = 0;       // 0 = a still image
    int animTimer = 0;        // countdown to the next cell
    int animDelay = 0;        // a new cell every animDelay + 1 frames
    int row = 0;              // sheet row of the cells
    float scale = 0.0;        // as given (PARTICLE_LASER_FOCUS shrinks from it)
    int randomSpin = 0;       // drawn at creation to keep the generator's sequence; not used
    float age = 0.0;          // frames since creation

    bool Animate(int first, int count);
};

struct EmitterClass {
    int x = 0, y = 0;
    int particleType = 0;
    int mode = 0;
    int life = 0;             // active frames left; the update that takes it below 0 still emits
    int interval = 0;         // reload after an emission in the re-armed modes
    int reload = 0;           // emits when below 0
    std::uint8_t alive = 0;
    int delay = 0;            // start delay: idle while 0 or more
    int particleLife = 0;
    int spreadX = 0, spreadY = 0;
    int count = 0;            // extra particles per emission
};

void CreateParticle(int x, int y, int speed, int angle, int life, int type, float scale);
// Once per game frame, after update_emitters.
void update_particles();
void CreateEmitter(int x, int y, int life, int interval, int particleType, int mode, int particleLife, int delay,
                   int spreadX, int spreadY, int count);
// Once per game frame, before update_particles.
void update_emitters();
void Flavour_explosion(float x, float y, int kind);
// Draws every live particle of draw pass `layer` (1 or 2), in slot order.
void DrawParticles(DrawTarget& target, int layer);
