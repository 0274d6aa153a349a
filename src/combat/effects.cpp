// Particles and particle emitters.
#include <algorithm>
#include <cmath>

#include "combat/effects.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "platform/target.h"

namespace {

// SetUpLook compares against this value exactly, so -1 can never serve as a fixed scale.
constexpr float kScaleArg = -1.0;  // the sprite takes the scale argument

// One row per particle type. cells is how many cells Animate cycles (0 or 1 shows only cell 0),
// animDelay is the updates skipped between cells, row is the sheet row Animate reads, and layer is
// the DrawParticles pass that shows the particle.
struct ParticleLook {
    int type;
    const Image* image;
    int cellW, cellH;
    int centreX, centreY;
    Color colour;
    Blend blend;
    float spriteScale;  // kScaleArg, or a fixed scale
    int cells;
    int animDelay;
    int row;
    int layer;
    int top;  // top of the first cell shown
};

const Color kWhite = Color::White();

// Types missing here keep CreateParticle's defaults, plus whatever image, colour, blend, scale and
// layer their slot last had.
const ParticleLook kLooks[] = {
    {PARTICLE_EXPLOSION, &Explosion2, 256, 256, 128, 128, Color(255, 255, 255, 200), Blend::Add, kScaleArg, 4, 2, 0, 2, 0},
    {PARTICLE_BULLET_SPARK, &TestParticle, 32, 32, 16, 16, kWhite, Blend::Alpha, kScaleArg, 8, 0, 0, 2, 0},
    {PARTICLE_SMALL_EXPLOSION, &Explosion6, 36, 36, 18, 18, kWhite, Blend::Alpha, 1.0, 10, 0, 0, 2, 0},
    {PARTICLE_EXPLOSION_HALF, &Explosion2, 256, 256, 128, 128, kWhite, Blend::Add, 0.5, 4, 2, 0, 2, 0},
    {PARTICLE_HIT, &FiringIMG, 32, 32, 16, 16, Color(255, 255, 255, 177), Blend::Add, kScaleArg, 8, 0, 0, 2, 0},
    {PARTICLE_LASER_FOCUS, &LaserFocusIMG, 300, 300, 150, 150, kWhite, Blend::Add, kScaleArg, 0, 0, 0, 2, 0},
    {PARTICLE_SPARK, &SmallParticleIMG, 8, 8, 4, 4, kWhite, Blend::Alpha, kScaleArg, 0, 0, 0, 2, 0},
    {PARTICLE_SHRAPNEL, &Shrapnel1IMG, 16, 16, 8, 8, kWhite, Blend::Alpha, kScaleArg, 8, 1, 0, 2, 0},
    {PARTICLE_LIGHT, &Light1IMG, 100, 100, 50, 50, kWhite, Blend::Add, kScaleArg, 0, 1, 0, 2, 0},
    {PARTICLE_FLASH, &Explosion10, 100, 100, 50, 50, kWhite, Blend::Add, 2.0, 10, 0, 0, 2, 0},
    {PARTICLE_RING, &Ring1IMG, 128, 128, 64, 64, kWhite, Blend::Alpha, 0.2, 0, 0, 0, 2, 0},
    {PARTICLE_DEBRIS, &Shrapnel1IMG, 8, 8, 4, 4, kWhite, Blend::Alpha, 1.0, 13, 1, 2, 2, 0},
    {PARTICLE_BLADE_TRAIL, &Midboss46aBladeIMG, 104, 104, 52, 52, Color(255, 255, 255, 85), Blend::Alpha, 1.0, 0, 1, 0, 1, 0},
    {PARTICLE_GLOW, &TestParticle, 32, 32, 16, 16, kWhite, Blend::Add, kScaleArg, 8, 2, 1, 2, 32},
    {PARTICLE_BASE_EXPLOSION, &Explosion7, 100, 100, 50, 50, kWhite, Blend::Alpha, kScaleArg, 10, 0, 0, 2, 0},
    {PARTICLE_BASE_EXPLOSION_CYAN, &Explosion8, 100, 100, 50, 50, Color(35, 245, 255, 255), Blend::Alpha, kScaleArg, 10, 0, 0, 2, 0},
    {PARTICLE_BASE_EXPLOSION_GLOW, &Explosion8, 100, 100, 50, 50, Color(10, 225, 255, 255), Blend::Add, 0.33, 10, 0, 0, 2, 0},
    {PARTICLE_TLB_TRAIL, &tlbParticleIMG, 36, 54, 18, 27, Color(255, 255, 255, 85), Blend::Alpha, 1.0, 0, 1, 0, 1, 0},
    {PARTICLE_MIDBOSS51_GHOST, &Midboss51IMG, 308, 280, 154, 140, Color(100, 155, 255, 105), Blend::Alpha, 1.0, 0, 2, 0, 2, 0},
    {PARTICLE_PHASE_IN, &TeleIMG, 128, 128, 64, 64, kWhite, Blend::Alpha, kScaleArg, 8, 2, 0, 2, 0},
};

// Bullet sparks take the player's chosen bullet colour.
constexpr Color kSparkColours[5] = {
    Color(255, 255, 140, 220), Color(140, 190, 255, 220), Color(140, 255, 140, 220),
    Color(255, 80, 255, 220),  Color(255, 255, 255, 220),
};

const ParticleLook* FindLook(int type) {
    for (const ParticleLook& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

// Sets every sprite and animation field from the table row; a bulletcolor outside 0 to 4 is
// clamped to the nearest spark colour.
void SetUpLook(ParticleClass& P, const ParticleLook& look, float scale) {
    P.sprite.SetImage(*look.image);
    P.sprite.SetSubRect({0, look.top, look.cellW, look.top + look.cellH});
    P.sprite.SetCenter(float(look.centreX), float(look.centreY));
    Color colour = look.colour;
    if (look.type == PARTICLE_BULLET_SPARK) colour = kSparkColours[std::clamp(bulletcolor, 0, 4)];
    P.sprite.SetColor(colour);
    P.sprite.SetBlendMode(look.blend);
    // Example: PARTICLE_FLASH is always drawn at 2.0 whatever the caller passes, while
    // PARTICLE_HIT takes the caller's scale.
    float s = look.spriteScale == kScaleArg ? scale : look.spriteScale;
    P.sprite.SetScale(s, s);
    P.frameW = look.cellW;
    P.frameH = look.cellH;
    P.frame = 0;
    P.frameCount = look.cells;
    P.layer = look.layer;
    // Negative, so the very first update shows a cell.
    P.animTimer = -1;
    P.animDelay = look.animDelay;
    P.row = look.row;
}

// Narrows modulo 256, so each value must already lie in 0 to 255: 25 * life with life at most 8
// gives at most 200.
std::uint8_t Alpha(int value) { return static_cast<std::uint8_t>(value); }

// Fading and growing that some types do after they have moved.
void AfterMove(ParticleClass& P) {
    // Runs after the move with the age already raised, so the first call sees age 1.
    switch (P.type) {
        case PARTICLE_LASER_FOCUS: {
            // Example: a start scale of 2 shrinks to nothing by age 40. Meanwhile the turn grows
            // by 0.1 degree per frame, and alpha climbs 20 per frame to opaque at age 13.
            double s = std::clamp<double>(P.scale - P.age / 20, 0.0, 5.0);
            P.sprite.SetScale(s, s);
            P.sprite.Rotate(P.age / 10 + 2);
            P.sprite.SetColor(Color(220, 255, 255, std::min(ftoi(20 * P.age), 255)));
            break;
        }
        case PARTICLE_SPARK:
            // Fades 10 per frame and is fully transparent from age 26.
            P.sprite.SetColor(Color(220, 255, 255, std::clamp(ftoi(255 - 10 * P.age), 0, 255)));
            break;
        case PARTICLE_MIDBOSS51_GHOST:
            // Starts at alpha 150 at most and is transparent from age 17.
            P.sprite.SetColor(Color(50, 105, 255, std::clamp(ftoi(150 - 9 * P.age), 0, 150)));
            break;
        case PARTICLE_FLASH:
        case PARTICLE_GLOW: {
            // Draws one random number per such particle on every update.
            float turn = Random(0, 360);
            P.sprite.Rotate(turn);
            break;
        }
        case PARTICLE_RING: {
            // Scale grows 0.5 per frame from 0.2 (5.2 at age 10), and the last 8 frames of life
            // fade by 25 alpha each.
            double s = std::clamp(0.2 + 0.5 * P.age, 0.0, 30.0);
            P.sprite.SetScale(s, s);
            if (P.life <= 8) P.sprite.SetColor(Color(225, 255, 255, Alpha(25 * P.life)));
            break;
        }
        case PARTICLE_BLADE_TRAIL:
        case PARTICLE_TLB_TRAIL:
            // Alpha follows the remaining life at 7 per frame: life 12 shows 84.
            P.sprite.SetColor(Color(225, 255, 255, Alpha(7 * P.life)));
            break;
        default: break;
    }
}

void Emit(int x, int y, int speed, int angle, int life, int type, float scale) {
    CreateParticle(x, y, speed, angle, life, type, scale);
}

// The particles of one emission of emitter n.
void EmitByMode(int n) {
    // Works from a copy; each mode's particle count is E.count plus a fixed base.
    const EmitterClass E = Emitter[n];
    switch (E.mode) {
        case EMIT_SINGLE:
            Emit(E.x, E.y, 0, 0, E.particleLife, E.particleType, 1.0);
            break;
        case EMIT_BURST:
            for (int k = 0; k < E.count + 2; ++k) {
                float angle = Random(0, 360);
                float speed = Random(1, 12);
                Emit(E.x, E.y, ftoi(speed), ftoi(angle), E.particleLife, E.particleType, 1.0);
            }
            break;
        case EMIT_RING:
            // Headings step 36 degrees, so with count 0 the 11th particle, at 360, overlaps the
            // first.
            for (int k = 0; k < E.count + 11; ++k) Emit(E.x, E.y, 5, 36 * k, E.particleLife, E.particleType, 1.0);
            break;
        case EMIT_SPIRAL: {
            float a0 = Random(0, 360);
            // From a random start, particle k is 3k degrees further round and moves at 2k + 1, so
            // count 0 spans 30 degrees at speeds 1 to 21.
            for (int k = 0; k < E.count + 11; ++k)
                Emit(E.x, E.y, 2 * k + 1, ftoi(a0 + float(3 * k)), E.particleLife, E.particleType, 1.0);
            break;
        }
        case EMIT_SCATTER: {
            float unused = Random(-40, 40);  // keeps the generator's sequence
            (void)unused;
            // Still particles (speed 0) spread over the full box of plus or minus spreadX by plus
            // or minus spreadY.
            for (int k = 0; k < E.count + 6; ++k) {
                float angle = Random(0, 360);
                float dy = Random(float(-E.spreadY), float(E.spreadY));
                float dx = Random(float(-E.spreadX), float(E.spreadX));
                Emit(ftoi(E.x + dx), ftoi(E.y + dy), 0, ftoi(angle), E.particleLife, E.particleType, 1.0);
            }
            break;
        }
        case EMIT_SHRAPNEL:
            for (int k = 0; k < E.count + 2; ++k) {
                // Count 2 doubles every piece with a bigger, longer-lived twin.
                int pieces = E.count == 2 ? 2 : 1;
                for (int t = 0; t < pieces; ++t) {
                    float angle = Random(0, 360);
                    float speed = Random(3, 10);
                    float dy = Random(float(-E.spreadY), float(E.spreadY));
                    float dx = Random(float(-E.spreadX), float(E.spreadX));
                    // The twin lives 1.5 times as long: a particleLife of 20 gives 30.
                    int life = t == 0 ? E.particleLife : ftoi(1.5 * float(E.particleLife));
                    float scale = t == 0 ? 1.0 : 2.0;
                    Emit(ftoi(E.x + dx), ftoi(E.y + dy), ftoi(speed), ftoi(angle), life, E.particleType, scale);
                }
            }
            break;
        case EMIT_DEBRIS:
            for (int k = 0; k < E.count + 4; ++k) {
                float angle = Random(0, 360);
                float speed = Random(3, 20);
                float dy = Random(float(-E.spreadY), float(E.spreadY));
                float dx = Random(float(-E.spreadX), float(E.spreadX));
                // Debris ignores particleLife and always lives 16.
                Emit(ftoi(E.x + dx), ftoi(E.y + dy), ftoi(speed), ftoi(angle), 16, E.particleType, 1.0);
            }
            break;
        default: break;
    }
}

// Only these modes reset reload. The others leave it negative, and since it only falls further,
// they emit on every update until the emitter dies.
bool Rearmed(int mode) {
    return mode == EMIT_SINGLE || mode == EMIT_RING || mode == EMIT_SPIRAL || mode == EMIT_SCATTER;
}

}  // namespace

// Wraps like bullet::Animate, but the strip starts at x 0 on sheet row `row`.
bool ParticleClass::Animate(int first, int count) {
    if (frame >= count || frame < first) frame = first;
    sprite.SetSubRect({frame * frameW, row * frameH, (frame + 1) * frameW, (row + 1) * frameH});
    frame += 1;
    return true;
}

// Velocity is fixed here from speed and angle, with 0 pointing down: angle 90 at speed 5 gives vx
// 5 and vy about 0. Only shrapnel and debris change it later, by damping.
void CreateParticle(int x, int y, int speed, int angle, int life, int type, float scale) {
    int n = PoolTake(aPARTICLE, PARTICLE_LIMIT);
    ParticleClass& P = Particle[n];
    P.animDelay = 2;
    P.row = 0;
    P.age = 0;
    // The default cell for a type with no table row.
    P.sprite.SetSubRect({0, 0, 32, 32});
    if (const ParticleLook* look = FindLook(type)) SetUpLook(P, *look, scale);
    // The glow keeps 0.33 as its stored scale whatever the caller passes.
    P.scale = type == PARTICLE_BASE_EXPLOSION_GLOW ? 0.33 : scale;
    P.sprite.SetRotation(float(angle));
    P.sprite.SetPosition(float(x), float(y));
    // Drawn for every particle, whatever its type: replays rely on the count.
    P.randomSpin = ftoi(Random(-21, 21));
    P.speed = float(speed);
    P.type = type;
    P.alive = 1;
    P.life = life;
    P.vx = std::sin(float(angle) / DEG) * float(speed);
    P.vy = std::cos(float(angle) / DEG) * float(speed);
    P.angle = float(angle);
}

// A particle created with life L is marked dead on its (L+1)th update, and that update still moves
// it.
void update_particles() {
    for (int n = 0; n <= PARTICLE_LIMIT; ++n) {
        ParticleClass& P = Particle[n];
        if (P.alive != 1) continue;
        P.life -= 1;
        if (P.life < 0) P.alive = 0;  // gone from the next draw on; the update still runs
        // With animTimer reset to animDelay and lowered once per update, a delay of 2 steps the
        // animation every 3 updates, and a delay of 0 every update.
        if (P.animTimer < 0) {
            P.Animate(0, P.frameCount);
            P.animTimer = P.animDelay;
        }
        if (P.type == PARTICLE_SHRAPNEL) {
            if (P.life <= 8) P.sprite.SetColor(Color(225, 255, 255, Alpha(25 * P.life)));
            // Shrapnel keeps 98% of its velocity per frame and debris 92%: debris at 10 px is down
            // to about 4.3 after 10 frames.
            P.vx *= 0.98;
            P.vy *= 0.98;
        } else if (P.type == PARTICLE_DEBRIS) {
            P.vx *= 0.92;
            P.vy *= 0.92;
        }
        P.animTimer -= 1;
        P.sprite.Move(P.vx, P.vy);
        P.age += 1.0;
        AfterMove(P);
    }
}

void CreateEmitter(int x, int y, int life, int interval, int particleType, int mode, int particleLife, int delay,
                   int spreadX, int spreadY, int count) {
    int n = PoolTake(aEMITTER, EMITTER_LIMIT);
    EmitterClass& E = Emitter[n];
    E.x = x;
    E.y = y;
    E.particleType = particleType;
    E.mode = mode;
    E.life = life;
    E.particleLife = particleLife;
    E.alive = 1;
    E.interval = interval;
    // Reload starts at -1 so that the first active update emits at once.
    E.reload = -1;
    E.spreadX = spreadX;
    E.spreadY = spreadY;
    E.count = count;
    E.delay = delay;
}

void update_emitters() {
    for (int n = 0; n <= EMITTER_LIMIT; ++n) {
        if (Emitter[n].alive != 1) continue;
        // Counted for every live emitter, delayed ones included.
        ++emittereita;
        EmitterClass& E = Emitter[n];
        // A delay of d holds the emitter for d + 1 updates: even delay 0 waits one, and only a
        // negative delay emits on the first update.
        if (E.delay >= 0) {
            E.delay -= 1;
            continue;
        }
        E.life -= 1;
        E.reload -= 1;
        if (E.life < 0) E.alive = 0;  // this update still emits
        if (E.reload >= 0) continue;
        EmitByMode(n);
        // Rearmed with interval N, the emitter fires every N + 1 updates; interval 0 fires every
        // update.
        if (Rearmed(E.mode)) E.reload = E.interval;
    }
}

void DrawParticles(DrawTarget& target, int layer) {
    if (target.DiscardsDraws()) return;  // a pure drawing pass
    // Draws only particles on the requested layer; the table puts PARTICLE_BLADE_TRAIL and
    // PARTICLE_TLB_TRAIL on layer 1 and every other row on layer 2.
    for (int n = 0; n <= PARTICLE_LIMIT; ++n) {
        const ParticleClass& P = Particle[n];
        if (P.alive == 1 && P.layer == layer) target.Draw(P.sprite);
    }
}
