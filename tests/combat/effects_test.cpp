/*
 * Exercises the particle and emitter pools. CreateParticle sets each type's look, update_particles
 * ages, animates, fades and damps particles, and DrawParticles draws one layer. update_emitters
 * turns emitter modes into timed groups of particles, and Flavour_explosion lays out emitters or
 * particles for explosion kinds. The fixture clears pools, cursors and the generator before and
 * after each test. Many tests save random_state, run the code, restore it and replay the same
 * Random calls, so the order and ranges of the draws are checked along with the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/draws.h"
#include "combat/effects.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "platform/target.h"

namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // bulletcolor selects the bullet spark's colour, and emittereita is the live emitter count
    // that update_emitters leaves behind; tests read both.
    static void Reset() {
        ResetAllPools();
        aPARTICLE = aEMITTER = 0;
        setrandoms();
        bulletcolor = 1;
        emittereita = 0;
    }

    static int LiveParticles() {
        int live = 0;
        for (int n = 0; n <= PARTICLE_LIMIT; ++n) live += Particle[n].alive == 1;
        return live;
    }
    static int LiveEmitters() {
        int live = 0;
        for (int n = 0; n <= EMITTER_LIMIT; ++n) live += Emitter[n].alive == 1;
        return live;
    }
};

// Arguments are (x, y, speed, heading, life, type, scale). Most types scale the sprite by the
// scale argument. Several set their own sprite scale, such as 0.2 for the ring, and only the base
// explosion glow also stores 0.33 as its scale. Speed 4 at heading 90 gives vx 4 and vy 0.
TEST_F(Effects, ParticleTypesSetUpTheirLook) {
    const Color white = Color::White();
    struct Case {
        int type;
        const Image* image;
        IntRect cell;
        Vec2f centre;
        Color colour;
        Blend blend;
        float spriteScale;  // for a scale argument of 3
        int cells, animDelay, row, layer;
    } cases[] = {
        {PARTICLE_EXPLOSION, &Explosion2, {0, 0, 256, 256}, {128, 128}, Color(255, 255, 255, 200), Blend::Add, 3, 4, 2, 0, 2},
        {PARTICLE_BULLET_SPARK, &TestParticle, {0, 0, 32, 32}, {16, 16}, Color(140, 190, 255, 220), Blend::Alpha, 3, 8, 0, 0, 2},
        {PARTICLE_SMALL_EXPLOSION, &Explosion6, {0, 0, 36, 36}, {18, 18}, white, Blend::Alpha, 1, 10, 0, 0, 2},
        {PARTICLE_EXPLOSION_HALF, &Explosion2, {0, 0, 256, 256}, {128, 128}, white, Blend::Add, 0.5f, 4, 2, 0, 2},
        {PARTICLE_HIT, &FiringIMG, {0, 0, 32, 32}, {16, 16}, Color(255, 255, 255, 177), Blend::Add, 3, 8, 0, 0, 2},
        {PARTICLE_LASER_FOCUS, &LaserFocusIMG, {0, 0, 300, 300}, {150, 150}, white, Blend::Add, 3, 0, 0, 0, 2},
        {PARTICLE_SPARK, &SmallParticleIMG, {0, 0, 8, 8}, {4, 4}, white, Blend::Alpha, 3, 0, 0, 0, 2},
        {PARTICLE_SHRAPNEL, &Shrapnel1IMG, {0, 0, 16, 16}, {8, 8}, white, Blend::Alpha, 3, 8, 1, 0, 2},
        {PARTICLE_LIGHT, &Light1IMG, {0, 0, 100, 100}, {50, 50}, white, Blend::Add, 3, 0, 1, 0, 2},
        {PARTICLE_FLASH, &Explosion10, {0, 0, 100, 100}, {50, 50}, white, Blend::Add, 2, 10, 0, 0, 2},
        {PARTICLE_RING, &Ring1IMG, {0, 0, 128, 128}, {64, 64}, white, Blend::Alpha, 0.2f, 0, 0, 0, 2},
        {PARTICLE_DEBRIS, &Shrapnel1IMG, {0, 0, 8, 8}, {4, 4}, white, Blend::Alpha, 1, 13, 1, 2, 2},
        {PARTICLE_BLADE_TRAIL, &Midboss46aBladeIMG, {0, 0, 104, 104}, {52, 52}, Color(255, 255, 255, 85), Blend::Alpha, 1, 0, 1, 0, 1},
        {PARTICLE_GLOW, &TestParticle, {0, 32, 32, 64}, {16, 16}, white, Blend::Add, 3, 8, 2, 1, 2},
        {PARTICLE_BASE_EXPLOSION, &Explosion7, {0, 0, 100, 100}, {50, 50}, white, Blend::Alpha, 3, 10, 0, 0, 2},
        {PARTICLE_BASE_EXPLOSION_CYAN, &Explosion8, {0, 0, 100, 100}, {50, 50}, Color(35, 245, 255, 255), Blend::Alpha, 3, 10, 0, 0, 2},
        {PARTICLE_BASE_EXPLOSION_GLOW, &Explosion8, {0, 0, 100, 100}, {50, 50}, Color(10, 225, 255, 255), Blend::Add, 0.33f, 10, 0, 0, 2},
        {PARTICLE_TLB_TRAIL, &tlbParticleIMG, {0, 0, 36, 54}, {18, 27}, Color(255, 255, 255, 85), Blend::Alpha, 1, 0, 1, 0, 1},
        {PARTICLE_MIDBOSS51_GHOST, &Midboss51IMG, {0, 0, 308, 280}, {154, 140}, Color(100, 155, 255, 105), Blend::Alpha, 1, 0, 2, 0, 2},
        {PARTICLE_PHASE_IN, &TeleIMG, {0, 0, 128, 128}, {64, 64}, white, Blend::Alpha, 3, 8, 2, 0, 2},
    };
    for (const Case& c : cases) {
        Reset();
        DrawCounter draws;
        CreateParticle(120, 80, 4, 90, 30, c.type, 3.0f);
        EXPECT_EQ(draws.Count(), 1) << c.type;  // the spin draw, whatever the type
        const ParticleClass& P = Particle[0];
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        EXPECT_EQ(P.alive, 1);
        EXPECT_EQ(P.sprite.GetImage(), c.image);
        EXPECT_EQ(P.sprite.GetSubRect(), c.cell);
        EXPECT_FLOAT_EQ(P.sprite.GetCenter().x, c.centre.x);
        EXPECT_FLOAT_EQ(P.sprite.GetCenter().y, c.centre.y);
        EXPECT_EQ(P.sprite.GetColor(), c.colour);
        EXPECT_EQ(P.sprite.GetBlendMode(), c.blend);
        EXPECT_FLOAT_EQ(P.sprite.GetScale().x, c.spriteScale);
        EXPECT_FLOAT_EQ(P.sprite.GetScale().y, c.spriteScale);
        EXPECT_EQ(P.frameCount, c.cells);
        EXPECT_EQ(P.animDelay, c.animDelay);
        EXPECT_EQ(P.row, c.row);
        EXPECT_EQ(P.layer, c.layer);
        EXPECT_EQ(P.animTimer, -1);
        EXPECT_FLOAT_EQ(P.scale, c.type == PARTICLE_BASE_EXPLOSION_GLOW ? 0.33f : 3.0f);
        EXPECT_FLOAT_EQ(P.sprite.GetPosition().x, 120);
        EXPECT_FLOAT_EQ(P.sprite.GetRotation(), 90);
        EXPECT_NEAR(P.vx, 4, 1e-4);
        EXPECT_NEAR(P.vy, 0, 1e-3);
        EXPECT_EQ(P.life, 30);
        EXPECT_EQ(aPARTICLE, 1);
    }
}

// The spin is int(Random(-21, 21)), drawn at creation. bulletcolor 0 to 4 picks the spark's colour
// from the table, all at alpha 220.
TEST_F(Effects, SpinDrawAndSparkColours) {
    std::uint32_t seed = random_state;
    CreateParticle(0, 0, 0, 0, 5, PARTICLE_SPARK, 1);
    random_state = seed;
    EXPECT_EQ(Particle[0].randomSpin, int(Random(-21, 21)));

    const Color colours[] = {Color(255, 255, 140, 220), Color(140, 190, 255, 220), Color(140, 255, 140, 220),
                             Color(255, 80, 255, 220), Color(255, 255, 255, 220)};
    for (int c = 0; c < 5; ++c) {
        bulletcolor = c;
        CreateParticle(0, 0, 0, 0, 5, PARTICLE_BULLET_SPARK, 1);
        EXPECT_EQ(Particle[aPARTICLE - 1].sprite.GetColor(), colours[c]) << c;
    }
}

TEST_F(Effects, LifetimeCountsUpdates) {
    // A particle made with life L is drawn after L updates and retired by the next.
    for (int life : {0, 1, 5}) {
        Reset();
        CreateParticle(100, 100, 0, 0, life, PARTICLE_SPARK, 1);
        int updates = 0;
        while (Particle[0].alive == 1 && updates < 20) {
            update_particles();
            ++updates;
        }
        EXPECT_EQ(updates, life + 1) << life;
        // Once retired, a particle's life reads -1.
        EXPECT_EQ(Particle[0].life, -1);
    }
}

// With animation delay d, a particle shows cell (u - 1) / (d + 1) after update u, wrapping at the
// cell count. The spark steps every update and is back on cell 0 after the ninth. The glow holds
// each cell for three updates on row 1, the debris for two on row 2, and a type with no cells
// keeps its first.
TEST_F(Effects, AnimationCadence) {
    struct Case {
        int type, life;
        std::vector<IntRect> cells;  // after each update
    } cases[] = {
        // 8 cells, a step every frame: each cell once
        {PARTICLE_BULLET_SPARK, 8,
         {{0, 0, 32, 32}, {32, 0, 64, 32}, {64, 0, 96, 32}, {96, 0, 128, 32}, {128, 0, 160, 32}, {160, 0, 192, 32},
          {192, 0, 224, 32}, {224, 0, 256, 32}, {0, 0, 32, 32}}},
        // a step every third frame, on row 1
        {PARTICLE_GLOW, 8,
         {{0, 32, 32, 64}, {0, 32, 32, 64}, {0, 32, 32, 64}, {32, 32, 64, 64}, {32, 32, 64, 64}, {32, 32, 64, 64},
          {64, 32, 96, 64}}},
        // row 2 from the first step on, every other frame
        {PARTICLE_DEBRIS, 8, {{0, 16, 8, 24}, {0, 16, 8, 24}, {8, 16, 16, 24}, {8, 16, 16, 24}, {16, 16, 24, 24}}},
        // a still image keeps its first cell
        {PARTICLE_RING, 8, {{0, 0, 128, 128}, {0, 0, 128, 128}, {0, 0, 128, 128}}},
    };
    for (const Case& c : cases) {
        Reset();
        CreateParticle(100, 100, 0, 0, c.life, c.type, 1);
        for (size_t u = 0; u < c.cells.size(); ++u) {
            update_particles();
            EXPECT_EQ(Particle[0].sprite.GetSubRect(), c.cells[u]) << "type " << c.type << " update " << u + 1;
        }
    }
}

// Slots follow creation order from an empty pool. After one update the ring has grown from 0.2 to
// 0.7 and the laser focus has lost 1 / 20 of scale and turned 2.1 degrees. Shrapnel and debris
// velocities are multiplied by 0.98 and 0.92 before moving. The blade trail's alpha is 7 times its
// remaining life of 39, taken modulo 256.
TEST_F(Effects, FadesGrowthAndDamping) {
    CreateParticle(0, 0, 0, 0, 100, PARTICLE_RING, 1);          // slot 0
    CreateParticle(0, 0, 0, 0, 100, PARTICLE_LASER_FOCUS, 2);   // slot 1
    CreateParticle(0, 0, 0, 0, 100, PARTICLE_SPARK, 1);         // slot 2
    CreateParticle(0, 0, 0, 0, 100, PARTICLE_MIDBOSS51_GHOST, 1);
    CreateParticle(0, 0, 10, 90, 100, PARTICLE_SHRAPNEL, 1);    // slot 4
    CreateParticle(0, 0, 10, 90, 100, PARTICLE_DEBRIS, 1);      // slot 5
    CreateParticle(0, 0, 0, 0, 40, PARTICLE_BLADE_TRAIL, 1);    // slot 6

    update_particles();  // age 1
    EXPECT_FLOAT_EQ(Particle[0].sprite.GetScale().x, 0.7f);
    EXPECT_FLOAT_EQ(Particle[1].sprite.GetScale().x, 2 - 1 / 20.f);
    EXPECT_NEAR(Particle[1].sprite.GetRotation(), 2.1f, 1e-4);
    EXPECT_EQ(Particle[1].sprite.GetColor(), Color(220, 255, 255, 20));
    EXPECT_EQ(Particle[2].sprite.GetColor(), Color(220, 255, 255, 245));
    EXPECT_EQ(Particle[3].sprite.GetColor(), Color(50, 105, 255, 141));
    EXPECT_NEAR(Particle[4].sprite.GetPosition().x, 10 * 0.98f, 1e-3);  // damped before it moves
    EXPECT_NEAR(Particle[5].sprite.GetPosition().x, 10 * 0.92f, 1e-3);
    EXPECT_EQ(Particle[6].sprite.GetColor(), Color(225, 255, 255, (7 * 39) & 255));  // wraps as a byte

    for (int u = 2; u <= 92; ++u) update_particles();  // age 92, life 8 left
    EXPECT_FLOAT_EQ(Particle[0].sprite.GetScale().x, 30);  // stops growing at 30
    EXPECT_EQ(Particle[0].sprite.GetColor(), Color(225, 255, 255, 200));
    EXPECT_FLOAT_EQ(Particle[1].sprite.GetScale().x, 0);   // 2 - age / 20 reached 0 at age 40, and stays
    EXPECT_EQ(Particle[1].sprite.GetColor(), Color(220, 255, 255, 255));
    EXPECT_EQ(Particle[2].sprite.GetColor(), Color(220, 255, 255, 0));
    EXPECT_EQ(Particle[3].sprite.GetColor(), Color(50, 105, 255, 0));
    EXPECT_EQ(Particle[4].sprite.GetColor(), Color(225, 255, 255, 200));
    EXPECT_EQ(Particle[0].life, 8);
}

// Scale 2 - age / 20 is still above 0 after 39 updates and reaches exactly 0 on the 40th.
TEST_F(Effects, LaserFocusReachesZeroAfterFortyFrames) {
    CreateParticle(0, 0, 0, 0, 100, PARTICLE_LASER_FOCUS, 2);
    for (int u = 1; u <= 39; ++u) update_particles();
    EXPECT_GT(Particle[0].sprite.GetScale().x, 0);
    update_particles();
    EXPECT_FLOAT_EQ(Particle[0].sprite.GetScale().x, 0);
}

// Only flash and glow draw during update, once per update including the one that retires them, so
// life 2 gives three draws. A flash uses its draw as its rotation.
TEST_F(Effects, UpdateDrawsOnlyForFlashAndGlow) {
    struct Case {
        int type;
        int drawsOverLife;  // life 2: three updates, the retiring one included
    } cases[] = {{PARTICLE_FLASH, 3}, {PARTICLE_GLOW, 3}, {PARTICLE_EXPLOSION, 0}, {PARTICLE_SHRAPNEL, 0},
                 {PARTICLE_RING, 0},  {PARTICLE_SPARK, 0}, {PARTICLE_LASER_FOCUS, 0}};
    for (const Case& c : cases) {
        Reset();
        CreateParticle(0, 0, 0, 0, 2, c.type, 1);
        DrawCounter draws;
        for (int u = 0; u < 5; ++u) update_particles();
        EXPECT_EQ(draws.Count(), c.drawsOverLife) << c.type;
    }
    // The turn is the draw.
    Reset();
    CreateParticle(0, 0, 0, 0, 2, PARTICLE_FLASH, 1);
    std::uint32_t seed = random_state;
    update_particles();
    random_state = seed;
    EXPECT_NEAR(Particle[0].sprite.GetRotation(), Random(0, 360), 1e-3);
}

// With every slot holding a live spark, the next particle wraps to slot 0 and overwrites that
// spark, leaving the cursor at 1.
TEST_F(Effects, CursorWrapsAfterTheLastSlot) {
    for (int k = 0; k <= PARTICLE_LIMIT; ++k) CreateParticle(k, 0, 0, 0, 1000, PARTICLE_SPARK, 1);
    EXPECT_EQ(LiveParticles(), PARTICLE_LIMIT + 1);
    CreateParticle(-7, 0, 0, 0, 1000, PARTICLE_HIT, 1);  // the 2,202nd
    EXPECT_EQ(Particle[0].type, PARTICLE_HIT);
    EXPECT_FLOAT_EQ(Particle[0].sprite.GetPosition().x, -7);
    EXPECT_EQ(Particle[PARTICLE_LIMIT + 1].alive, 0);
    EXPECT_EQ(aPARTICLE, 1);
}

// Only live particles on the requested layer are drawn, in slot order. The dead spark in slot 3
// leaves layer 2 with just the spark at x 2.
TEST_F(Effects, DrawsParticlesByLayer) {
    struct Target final : DrawTarget {
        std::vector<Vec2f> at;
        void Draw(const Sprite& s) override { at.push_back(s.GetPosition()); }
        void Draw(const Text&) override {}
        void Draw(const Shape&) override {}
        void SetView(const View&) override {}
        void Clear(Color) override {}
    };
    CreateParticle(1, 0, 0, 0, 5, PARTICLE_BLADE_TRAIL, 1);
    CreateParticle(2, 0, 0, 0, 5, PARTICLE_SPARK, 1);
    CreateParticle(3, 0, 0, 0, 5, PARTICLE_TLB_TRAIL, 1);
    CreateParticle(4, 0, 0, 0, 5, PARTICLE_SPARK, 1);
    Particle[3].alive = 0;
    Target one, two;
    DrawParticles(one, 1);
    DrawParticles(two, 2);
    ASSERT_EQ(one.at.size(), 2u);
    EXPECT_FLOAT_EQ(one.at[1].x, 3);
    ASSERT_EQ(two.at.size(), 1u);
    EXPECT_FLOAT_EQ(two.at[0].x, 2);
}

// Runs emitter slot 0 until it dies and records, per update, how many particles it made.
std::vector<int> EmissionsPerUpdate(int maxUpdates = 60) {
    std::vector<int> made;
    while (Emitter[0].alive == 1 && int(made.size()) < maxUpdates) {
        int before = aPARTICLE;
        update_emitters();
        made.push_back(aPARTICLE - before);
    }
    return made;
}

// An emitter lives life + delay + 2 updates, so delay -1 gives life + 1 and delay 3 with life 0
// gives 5. With a delay of 0 or more it stays silent for delay + 1 updates, then emits and waits
// interval updates between emissions. Per emission, a burst makes count + 2 particles, a scatter 6
// + count, debris 4 + count and a spiral 11 + count. Shrapnel makes count + 2 pieces, and with
// count 2 each piece has a twin.
TEST_F(Effects, EmitterCadence) {
    struct Case {
        int mode, life, interval, delay, count;
        std::vector<int> made;
    } cases[] = {
        {EMIT_BURST, 0, 0, -1, 0, {2}},
        {EMIT_BURST, 6, 0, -1, 1, {3, 3, 3, 3, 3, 3, 3}},
        {EMIT_SINGLE, 1, 1, -1, 0, {1, 0}},
        {EMIT_SINGLE, 5, 5, -1, 0, {1, 0, 0, 0, 0, 0}},
        {EMIT_RING, 8, 2, -1, 0, {11, 0, 0, 11, 0, 0, 11, 0, 0}},  // the bomb's ring
        {EMIT_SINGLE, 0, 1, 0, 0, {0, 1}},                          // delay D first emits on update D + 2
        {EMIT_SINGLE, 0, 1, 3, 0, {0, 0, 0, 0, 1}},
        {EMIT_SPIRAL, 3, 5, 0, 0, {0, 11, 0, 0, 0}},                // the spiral arm: one arm only
        {EMIT_SCATTER, 0, 1, -1, 0, {6}},
        {EMIT_SHRAPNEL, 0, 1, -1, 2, {8}},                          // 4 and their twins
        {EMIT_SHRAPNEL, 0, 1, -1, 1, {3}},
        {EMIT_SHRAPNEL, 0, 1, -1, 3, {5}},
        {EMIT_DEBRIS, 0, 1, -1, 0, {4}},
        {EMIT_BURST, 0, 1, -1, -5, {0}},                            // too few to emit any
    };
    for (const Case& c : cases) {
        Reset();
        CreateEmitter(300, 200, c.life, c.interval, PARTICLE_SPARK, c.mode, 7, c.delay, 10, 10, c.count);
        EXPECT_EQ(Emitter[0].reload, -1);
        EXPECT_EQ(EmissionsPerUpdate(), c.made)
            << "mode " << c.mode << " life " << c.life << " interval " << c.interval << " delay " << c.delay;
    }
}

// A single particle costs one spin draw, a burst particle three and a ring particle one. A spiral
// draws one start angle even with no particles. A scatter draws one unused value and then four per
// particle, and shrapnel and debris cost five per particle.
TEST_F(Effects, EmissionDrawCounts) {
    struct Case {
        int mode, count;
        int draws;  // for one emission, the particles' own spin draws included
    } cases[] = {
        {EMIT_SINGLE, 0, 1},        {EMIT_BURST, 0, 2 * 3},      {EMIT_BURST, 3, 5 * 3},
        {EMIT_RING, 0, 11},         {EMIT_SPIRAL, 0, 1 + 11},    {EMIT_SPIRAL, -11, 1},
        {EMIT_SCATTER, 0, 1 + 6 * 4}, {EMIT_SCATTER, -6, 1},     {EMIT_SHRAPNEL, 2, 8 * 5},
        {EMIT_SHRAPNEL, 1, 3 * 5},  {EMIT_DEBRIS, 0, 4 * 5},     {EMIT_DEBRIS, 2, 6 * 5},
    };
    for (const Case& c : cases) {
        Reset();
        CreateEmitter(300, 200, 0, 1, PARTICLE_SPARK, c.mode, 7, -1, 10, 10, c.count);
        DrawCounter draws;
        update_emitters();
        EXPECT_EQ(draws.Count(), c.draws) << "mode " << c.mode << " count " << c.count;
    }
}

TEST_F(Effects, EmissionDrawOrder) {
    // Burst: angle, speed, then the particle's own spin.
    CreateEmitter(300, 200, 0, 1, PARTICLE_SPARK, EMIT_BURST, 7, -1, 0, 0, 0);
    std::uint32_t seed = random_state;
    update_emitters();
    random_state = seed;
    for (int k = 0; k < 2; ++k) {
        float angle = Random(0, 360);
        float speed = Random(1, 12);
        float spin = Random(-21, 21);
        // Angle and speed are truncated to whole numbers before the particle is made.
        EXPECT_FLOAT_EQ(Particle[k].angle, float(int(angle)));
        EXPECT_FLOAT_EQ(Particle[k].speed, float(int(speed)));
        EXPECT_EQ(Particle[k].randomSpin, int(spin));
        EXPECT_EQ(Particle[k].life, 7);
    }

    // Scatter: one unused draw, then angle, dy, dx per particle; the particles stand still.
    Reset();
    // spreadX 30 and spreadY 20 become ranges of ±30 for dx and ±20 for dy. The offset point is
    // truncated after it is added to the centre.
    CreateEmitter(300, 200, 0, 1, PARTICLE_SMALL_EXPLOSION, EMIT_SCATTER, 7, -1, 30, 20, 0);
    seed = random_state;
    update_emitters();
    random_state = seed;
    Random(-40, 40);
    for (int k = 0; k < 6; ++k) {
        float angle = Random(0, 360);
        float dy = Random(-20, 20);
        float dx = Random(-30, 30);
        Random(-21, 21);
        EXPECT_FLOAT_EQ(Particle[k].angle, float(int(angle))) << k;
        EXPECT_FLOAT_EQ(Particle[k].sprite.GetPosition().x, float(int(300 + dx))) << k;
        EXPECT_FLOAT_EQ(Particle[k].sprite.GetPosition().y, float(int(200 + dy))) << k;
        EXPECT_FLOAT_EQ(Particle[k].speed, 0);
    }

    // Shrapnel with count 2: each piece, then its twin with fresh draws, longer life and scale 2.
    Reset();
    CreateEmitter(300, 200, 0, 1, PARTICLE_SHRAPNEL, EMIT_SHRAPNEL, 7, -1, 30, 20, 2);
    seed = random_state;
    update_emitters();
    random_state = seed;
    for (int k = 0; k < 8; ++k) {
        float angle = Random(0, 360);
        float speed = Random(3, 10);
        float dy = Random(-20, 20);
        float dx = Random(-30, 30);
        Random(-21, 21);
        const ParticleClass& P = Particle[k];
        EXPECT_FLOAT_EQ(P.angle, float(int(angle))) << k;
        EXPECT_FLOAT_EQ(P.speed, float(int(speed))) << k;
        EXPECT_FLOAT_EQ(P.sprite.GetPosition().x, float(int(300 + dx))) << k;
        EXPECT_FLOAT_EQ(P.sprite.GetPosition().y, float(int(200 + dy))) << k;
        // Even slots hold pieces with the emitter's life 7 and scale 1, and odd slots hold their
        // twins.
        EXPECT_EQ(P.life, k % 2 == 0 ? 7 : 10) << k;
        EXPECT_FLOAT_EQ(P.scale, k % 2 == 0 ? 1.f : 2.f) << k;
    }

    // Debris: always 16 frames; spiral: one start angle, then speed 2k + 1 and angle a + 3k.
    Reset();
    CreateEmitter(300, 200, 0, 1, PARTICLE_DEBRIS, EMIT_DEBRIS, 99, -1, 5, 5, 0);
    update_emitters();
    // Debris ignores the emitter's particle life of 99.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Particle[k].life, 16);

    Reset();
    CreateEmitter(300, 200, 0, 1, PARTICLE_SMALL_EXPLOSION, EMIT_SPIRAL, 10, -1, 0, 0, 0);
    seed = random_state;
    update_emitters();
    random_state = seed;
    float a0 = Random(0, 360);
    for (int k = 0; k < 11; ++k) {
        EXPECT_FLOAT_EQ(Particle[k].speed, float(2 * k + 1));
        EXPECT_FLOAT_EQ(Particle[k].angle, float(int(a0 + float(3 * k))));
    }
    // Ring: speed 5, 36 degrees apart.
    Reset();
    CreateEmitter(300, 200, 0, 1, PARTICLE_SPARK, EMIT_RING, 10, -1, 0, 0, 0);
    update_emitters();
    // Eleven particles ending at 360 means the ring starts at 0 and steps by 36.
    EXPECT_FLOAT_EQ(Particle[10].angle, 360);
    EXPECT_FLOAT_EQ(Particle[10].speed, 5);
}

// A life-0 particle is live after the emitter runs, and the next update_particles retires it
// before anything draws it.
TEST_F(Effects, EmitterMadeParticleWithLifeZeroIsNeverDrawn) {
    CreateEmitter(300, 200, 0, 1, PARTICLE_SPARK, EMIT_SINGLE, 0, -1, 0, 0, 0);
    update_emitters();
    EXPECT_EQ(LiveParticles(), 1);
    update_particles();  // later in the same frame
    EXPECT_EQ(LiveParticles(), 0);
}

TEST_F(Effects, EmitterCountsAndCursor) {
    // A cursor past EMITTER_LIMIT sends the new emitter to slot 0 and leaves the cursor at 1. Each
    // argument lands in its own field.
    aEMITTER = EMITTER_LIMIT + 1;
    CreateEmitter(1, 2, 3, 4, PARTICLE_SPARK, EMIT_SINGLE, 5, 6, 7, 8, 9);
    const EmitterClass& E = Emitter[0];
    EXPECT_EQ(aEMITTER, 1);
    EXPECT_EQ(E.x, 1);
    EXPECT_EQ(E.y, 2);
    EXPECT_EQ(E.life, 3);
    EXPECT_EQ(E.interval, 4);
    EXPECT_EQ(E.particleLife, 5);
    EXPECT_EQ(E.delay, 6);
    EXPECT_EQ(E.spreadX, 7);
    EXPECT_EQ(E.spreadY, 8);
    EXPECT_EQ(E.count, 9);
    CreateEmitter(1, 2, 3, 4, PARTICLE_SPARK, EMIT_SINGLE, 5, 6, 7, 8, 9);
    update_emitters();
    // With emitters in slots 0 and 1, one update leaves emittereita at 2.
    EXPECT_EQ(emittereita, 2);
}

// Kinds 0, 1, 2, 8 and 9 do nothing. The spiral uses two draws and makes 23 or 26 emitters. The
// wander uses three chains of one heading draw plus 21 turns and makes 63 emitters. The scatter
// spiral uses two draws for 23 emitters, the burst makes 11 particles at three draws each, and the
// spiral arm makes one emitter with no draws. Each case starts from three generator states.
TEST_F(Effects, FlavourExplosionsDrawsAndPieces) {
    struct Case {
        int kind;
        int draws;
        int emitters;   // -1: 23 or 26, by the draw
        int particles;
    } cases[] = {
        {1, 0, 0, 0}, {2, 0, 0, 0}, {8, 0, 0, 0}, {9, 0, 0, 0}, {0, 0, 0, 0},
        {FLAVOUR_SPIRAL, 2, -1, 0},
        {FLAVOUR_WANDER, 3 * (1 + 21), 63, 0},
        {FLAVOUR_SCATTER_SPIRAL, 2, 23, 0},
        {FLAVOUR_BURST, 11 * 3, 0, 11},
        {FLAVOUR_SPIRAL_ARM, 0, 1, 0},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            Reset();
            for (int r = 0; r < round * 7; ++r) Random(0, 1);  // other generator states
            DrawCounter draws;
            Flavour_explosion(400.7f, 300.2f, c.kind);
            EXPECT_EQ(draws.Count(), c.draws) << c.kind;
            if (c.emitters >= 0) {
                EXPECT_EQ(LiveEmitters(), c.emitters) << c.kind;
            } else {
                EXPECT_TRUE(LiveEmitters() == 23 || LiveEmitters() == 26) << LiveEmitters();
            }
            EXPECT_EQ(LiveParticles(), c.particles) << c.kind;
        }
    }
}

// The spiral draws a base angle b, then r from 0 to 100. Below 50 it makes 23 emitters with angle
// b + 1/15 and sign -1 for slot 1, and otherwise 26 the other way. Cos and sin are taken of the
// angle as it stands, at radius 15, and truncated. Each emitter's delay equals its slot, so they
// fire on successive updates.
TEST_F(Effects, FlavourSpiralUsesItsDrawsInOrder) {
    for (int round = 0; round < 6; ++round) {
        Reset();
        for (int r = 0; r < round; ++r) Random(0, 1);
        std::uint32_t seed = random_state;
        Flavour_explosion(400, 300, FLAVOUR_SPIRAL);
        random_state = seed;
        float b = Random(0, 360);
        float r = Random(0, 100);
        int n = r < 50 ? 23 : 26;
        ASSERT_EQ(LiveEmitters(), n);
        float th = r < 50 ? b + 1 / 15.f : b - 1 / 15.f;
        float sign = r < 50 ? -1.f : 1.f;
        const EmitterClass& E = Emitter[1];
        EXPECT_EQ(E.x, int(400 + sign * 15 * std::cos(th)));
        EXPECT_EQ(E.y, int(300 + sign * 15 * std::sin(th)));
        EXPECT_EQ(E.delay, 1);
        EXPECT_EQ(E.mode, EMIT_SINGLE);
        EXPECT_EQ(E.particleType, PARTICLE_SMALL_EXPLOSION);
        EXPECT_EQ(E.particleLife, 10);
        EXPECT_EQ(E.life, 1);
        EXPECT_EQ(E.interval, 1);
        EXPECT_EQ(E.spreadX, 64);
        EXPECT_EQ(E.count, 0);
        EXPECT_EQ(Emitter[n - 1].delay, n - 1);
    }
}

// The wander draws a start heading per chain, then a turn of up to 5 before each emitter, and
// places emitter k at 12k along the heading with delay 2k. The scatter spiral draws r before b and
// puts emitter 5 at 40, angle b + 5 / 2.5, with cos and sin swapped by r. The burst puts 11
// particles at the truncated centre with life 20.
TEST_F(Effects, FlavourWanderScatterAndBurstDrawOrder) {
    std::uint32_t seed = random_state;
    Flavour_explosion(400, 300, FLAVOUR_WANDER);
    random_state = seed;
    for (int chain = 0; chain < 3; ++chain) {
        float h = Random(0, 360);
        for (int k = 0; k <= 20; ++k) {
            float turn = Random(-5, 5);
            h += turn;
            const EmitterClass& E = Emitter[chain * 21 + k];
            EXPECT_EQ(E.x, int(400 + 12 * k * std::sin(h / 57.3)));  // in double, truncated as it stands
            EXPECT_EQ(E.y, int(300 + 12 * k * std::cos(h / 57.3)));
            EXPECT_EQ(E.delay, 2 * k);
        }
    }

    Reset();
    seed = random_state;
    Flavour_explosion(400, 300, FLAVOUR_SCATTER_SPIRAL);
    random_state = seed;
    float r = Random(0, 100);
    float b = Random(0, 360);
    float th = b + 5 / 2.5f;
    const EmitterClass& E = Emitter[5];
    EXPECT_EQ(E.mode, EMIT_SCATTER);
    EXPECT_EQ(E.x, int(400 + 40 * (r < 50 ? std::cos(th) : std::sin(th))));
    EXPECT_EQ(E.y, int(300 + 40 * (r < 50 ? std::sin(th) : std::cos(th))));

    Reset();
    seed = random_state;
    Flavour_explosion(400.9f, 300.9f, FLAVOUR_BURST);
    random_state = seed;
    for (int k = 0; k < 11; ++k) {
        float angle = Random(0, 360);
        float speed = Random(8, 12);
        Random(-21, 21);
        const ParticleClass& P = Particle[k];
        EXPECT_EQ(P.type, PARTICLE_SMALL_EXPLOSION);
        EXPECT_FLOAT_EQ(P.angle, float(int(angle)));
        EXPECT_FLOAT_EQ(P.speed, float(int(speed)));
        EXPECT_EQ(P.life, 20);
        EXPECT_FLOAT_EQ(P.sprite.GetPosition().x, 400);
        EXPECT_FLOAT_EQ(P.sprite.GetPosition().y, 300);
    }
}

// The spiral arm is one spiral emitter. Delay 0 keeps it silent on the first update, so its 11
// particles appear one update later and its later updates make none.
TEST_F(Effects, SpiralArmShowsOneFrameAfterTheKill) {
    Flavour_explosion(200, 100, FLAVOUR_SPIRAL_ARM);
    const EmitterClass& E = Emitter[0];
    EXPECT_EQ(E.mode, EMIT_SPIRAL);
    EXPECT_EQ(E.life, 3);
    EXPECT_EQ(E.interval, 5);
    EXPECT_EQ(E.delay, 0);
    EXPECT_EQ(EmissionsPerUpdate(), (std::vector<int>{0, 11, 0, 0, 0}));
}

}  // namespace
