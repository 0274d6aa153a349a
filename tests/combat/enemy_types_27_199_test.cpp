// Behaviours of the stage-6 heavies (types 27 to 32) and of the released and passive types (97 to 199):
// fire schedules, beam windows, contact kills, removal by a bullet clear, self-destruction and the random
// draws of the wrecks.
#include "enemy_support.h"

#include <cmath>

#include "combat/effects.h"
#include "support/volley.h"

namespace {

class EnemyTypes27To199 : public EnemyField {
protected:
    void SetUp() override {
        EnemyField::SetUp();
        clearingbullets = 0;
        boss5addsAway = false;
        yleinenPHASE[0] = 2;
        whitescreen = 0;
        CameraShakeIntensity[0] = 0;
        ShipInPlay(false);
    }
    void TearDown() override {
        clearingbullets = 0;
        boss5addsAway = false;
        yleinenPHASE[0] = 0;
        whitescreen = 0;
        CameraShakeIntensity[0] = 0;
        Player = PlayerClass{};
        EnemyField::TearDown();
    }

    static void ShipInPlay(bool invulnerable) {
        Player.inPlay = true;
        Player.entering = false;
        Player.dying = false;
        Player.invulnTimer = invulnerable ? 100 : -1;
    }

    static int LiveParticles(int type) {
        int n = 0;
        for (const ParticleClass& p : Particle) n += p.alive && p.type == type;
        return n;
    }
    static int LiveEmitters() {
        int n = 0;
        for (const EmitterClass& e : Emitter) n += e.alive != 0;
        return n;
    }

    // Runs update_enemies once and tells which mode laser `n` was armed with in it (-1: not armed).
    static int ArmedModeAfterUpdate(int n) {
        Laser[n].life = 0;
        update_enemies();
        return Laser[n].life == 10 ? Laser[n].mode : -1;
    }
};

// ---- Types 27 to 32 ----

TEST_F(EnemyTypes27To199, FortressFiresOnItsClockOnlyInsideItsBand) {
    struct Case {
        float timer, y;
        int bullets, draws;
    };
    const Case cases[] = {
        {0, 200, 4 + 36, 0},  // rotating four and both turret fans
        {12, 200, 4, 0},      {13, 200, 0, 0},
        {70, 200, 96, 96},    // the aimed rain, one draw per bullet
        {140, 200, 36, 0},    {210, 200, 96, 96},
        {0, -25, 0, 0},       {0, 340, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer * 1000 + c.y);
        SetUp();
        const int s = Place(ENEMY27, 400, c.y);
        vihu[s].timer = c.timer;
        DrawCounter draws;
        enemy_pattern_27(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        EXPECT_EQ(draws.Count(), c.draws);
        EXPECT_EQ(STAGE_BIG_ENEMIES_SCREEN, 1);
    }
}

TEST_F(EnemyTypes27To199, FortressTurretClosesOnTheShipAndRestsWithinThreeDegrees) {
    struct Case {
        float start, afterOne, afterSix;
    };
    // The ship is straight below the turret (aim 0); the fortress is below its firing band.
    const Case cases[] = {{10, 8, 2}, {3, 3, 3}, {350, 352, 358}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SetUp();
        const int s = Place(ENEMY27, 400, 400);
        vihu[s].turret.SetRotation(c.start);
        enemy_pattern_27(s);
        EXPECT_FLOAT_EQ(vihu[s].turret.GetRotation(), c.afterOne);
        for (int k = 0; k < 5; ++k) enemy_pattern_27(s);
        EXPECT_FLOAT_EQ(vihu[s].turret.GetRotation(), c.afterSix);
        EXPECT_EQ(LiveBullets(), 0);
    }
}

// The turret fans from a rotation with a fraction (a slot reused after its turret aimed at the ship): the left
// gun's line k leaves at (rotation + 10) - 10k and the right gun's at (rotation - 10) + 10k, each step rounded to
// float. At rotation 121.456001 the left gun's second line leaves at 121.455994, where rotation + (10 - 10k)
// would keep 121.456001; the left lines 1 to 5 all differ so, the right ones happen not to.
TEST_F(EnemyTypes27To199, FortressFansTurnFromTheTurretInTheWrittenOrder) {
    const float r = 121.456001;
    const int s = Place(ENEMY27, 400, 300);
    vihu[s].timer = 140;  // the fans alone
    vihu[s].turret.SetRotation(r);
    Ship(570, 121);  // on the turret's line from (400, 225): the turret holds still
    enemy_pattern_27(s);
    ASSERT_EQ(vihu[s].turret.GetRotation(), r);
    ASSERT_EQ(LiveBullets(), 36);
    int otherReadingDiffers = 0;
    for (int k = 0; k <= 5; ++k) {
        const float kf = static_cast<float>(k);
        const float left = r + 10 - 10 * kf, right = r - 10 + 10 * kf;
        for (int m = 0; m < 3; ++m) {  // the three layered lines of each gun
            EXPECT_EQ(Pati[3 * k + m].angle, left) << k;
            EXPECT_EQ(Pati[18 + 3 * k + m].angle, right) << k;
            otherReadingDiffers += left != r + (10 - 10 * kf);
            otherReadingDiffers += right != r + (-10 + 10 * kf);
        }
    }
    EXPECT_EQ(Pati[3].angle, 121.455994f);
    EXPECT_EQ(otherReadingDiffers, 5 * 3);
}

// The aimed rain's second row stands 46 px below the first: from (x - 25, y + 23 + 46r), added left to right
// in float. At y = -7.00000238 the guns at local y 23 fire their second row from y 62, as (y + 23) + 46 rounds
// up to 62, while y + (23 + 46) stays at 61.9999962 and truncates to 61.
TEST_F(EnemyTypes27To199, FortressRainRowsAddTheirOffsetsLeftToRight) {
    const float y = -7.00000238;
    const int s = Place(ENEMY27, 400, y);
    vihu[s].timer = 70;  // the rain alone
    enemy_pattern_27(s);
    ASSERT_EQ(LiveBullets(), 96);
    const float dy[7] = {0, 0, 23, 23, 23, 90, 90};  // the five guns of a row, then the two tail guns
    int otherReadingDiffers = 0;
    for (int wave = 0; wave <= 7; ++wave) {
        for (int n = 0; n < 12; ++n) {
            const int gun = n < 10 ? n % 5 : 5 + (n - 10);
            const float row = n >= 5 && n < 10 ? 46 : 0;
            const int want = ftoi(y + dy[gun] + row);
            EXPECT_EQ(Pati[12 * wave + n].sprite.GetPosition().y, static_cast<float>(want)) << wave << " " << n;
            otherReadingDiffers += want != ftoi(y + (dy[gun] + row));
        }
    }
    EXPECT_EQ(Pati[7].sprite.GetPosition().y, 62.f);
    EXPECT_EQ(otherReadingDiffers, 8 * 3);
}

// A prototype fighter's last blow: for k = 0 .. 19 (a float counter, so k / 7 divides in float) and each arm
// phase p = 1.256 .. 6.28 (decimal constants: doubles), an emitter at (x + 100k sin(k / 7 + p),
// y + 100k cos(k / 7 + p)), truncated. At k = 14, p = 6.28 the y term is -578.547674; with p rounded to float it
// would be -578.548550. From the fighter's y of 988.547852 after this step's move, that emitter stands at y 410,
// not 409.
TEST_F(EnemyTypes27To199, PrototypeSpiralKeepsItsArmPhasesDouble) {
    const double arms[5] = {1.256, 2.512, 3.768, 5.024, 6.28};
    const int s = Place(ENEMY_PSHIP1, 300.25, 1012.71);
    vihu[s].dying = true;
    vihu[s].deathTimer = 0;
    vihu[s].timer = 9;  // an odd step: no small blast before the spiral
    enemy_pattern_28(s);
    const Vec2f p = vihu[s].sprite.GetPosition();
    int otherReadingDiffers = 0;
    for (int k = 0; k <= 19; ++k) {
        const float kf = static_cast<float>(k);
        for (int a = 0; a < 5; ++a) {
            const EmitterClass& E = Emitter[5 * k + a];
            const double arm = arms[a];
            const float armAsFloat = static_cast<float>(arm);
            const int x = ftoi(p.x + 100 * kf * std::sin(kf / 7 + arm));
            const int y = ftoi(p.y + 100 * kf * std::cos(kf / 7 + arm));
            EXPECT_EQ(E.x, x) << k << " " << a;
            EXPECT_EQ(E.y, y) << k << " " << a;
            EXPECT_EQ(E.delay, 2 * k);
            otherReadingDiffers += x != ftoi(p.x + 100 * kf * std::sin(double(kf / 7 + armAsFloat)));
            otherReadingDiffers += y != ftoi(p.y + 100 * kf * std::cos(double(kf / 7 + armAsFloat)));
        }
    }
    EXPECT_EQ(p.y, 988.547852f);
    EXPECT_EQ(Emitter[5 * 14 + 4].y, 410);
    EXPECT_EQ(otherReadingDiffers, 1);
}

TEST_F(EnemyTypes27To199, BeamFortressCyclesWarningAndFiringOnItsOwnLaserSlot) {
    aENEMY = 3;
    SpawnEnemy(400, 100, 0, 0, 100000, ENEMY32, 0, 0);
    ASSERT_EQ(vihu[3].type, ENEMY32);
    int firing = 0, warning = 0, quiet = 0;
    EXPECT_EQ(ArmedModeAfterUpdate(3), LASER_FIRING);  // cooldown 0 on the first step
    ++firing;
    for (int step = 2; step <= 32 + 151; ++step) {
        const int mode = ArmedModeAfterUpdate(3);
        firing += mode == LASER_FIRING;
        warning += mode == LASER_WARNING;
        quiet += mode == -1;
        if (step == 32) { EXPECT_EQ(vihu[3].cooldown[1], 119.f); }  // reloaded at -31
    }
    EXPECT_EQ(firing, 32 + 32);
    EXPECT_EQ(warning, 29);
    EXPECT_EQ(quiet, 90);
    EXPECT_EQ(Laser[0].alive, 0);
    EXPECT_FLOAT_EQ(Laser[3].width, 0.6f);
}

TEST_F(EnemyTypes27To199, PrototypeFightersBurstAndScissorByBandAndDeath) {
    struct Case {
        int type;
        bool dying;
        float y, timer, cooldown2;
        int bullets;
    };
    const Case cases[] = {
        {ENEMY_PSHIP1, false, 300, 7, 30, 2},  // the scissoring pair
        {ENEMY_PSHIP1, false, 5, 7, 30, 0},    // above the band
        {ENEMY_PSHIP1, true, 300, 7, 30, 0},
        {ENEMY_PSHIP2, false, 5, 7, 30, 2},    // the second fighter keeps its pair everywhere
        {ENEMY_PSHIP2, true, 300, 7, 30, 2},
        {ENEMY_PSHIP1, false, 300, 8, 10, 3},  // the burst while the cooldown runs below 26
        {ENEMY_PSHIP2, false, 300, 8, 30, 0},
        {ENEMY_PSHIP2, true, 300, 8, 10, 0},
        {ENEMY_PSHIP1, false, 300, 28, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.timer);
        SetUp();
        const int s = Place(c.type, 400, c.y);
        vihu[s].dying = c.dying;
        vihu[s].timer = c.timer;
        vihu[s].cooldown[2] = c.cooldown2;
        update_e_patterns(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
    }
}

TEST_F(EnemyTypes27To199, PrototypeFighterLeavesItsFigureAt620AndIsGoneAfter1000) {
    struct Case {
        float timer;
        bool climbs;
        int alive;
    };
    const Case cases[] = {{619, false, 1}, {620, true, 1}, {1000, true, 1}, {1001, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        SetUp();
        const int s = Place(ENEMY_PSHIP1, 400, 100);
        vihu[s].timer = c.timer;
        enemy ref = vihu[s];
        if (c.climbs)
            ref.MoveTo(static_cast<int>(400 + 250 * std::sin(c.timer / 30)), -100, 75);
        else
            ref.MoveTo(static_cast<int>(400 + 250 * std::sin(c.timer / 30)),
                       static_cast<int>(100 + 80 * std::cos(c.timer / 16)), 35);
        enemy_pattern_28(s);
        EXPECT_FLOAT_EQ(vihu[s].sprite.GetPosition().y, ref.sprite.GetPosition().y);
        EXPECT_EQ(vihu[s].alive, c.alive);
    }
}

TEST_F(EnemyTypes27To199, SpiralGunshipFiresByVariantAndSpeed) {
    struct Case {
        int variant;
        float varA, cooldown1, cooldown2, timer, y;
        int bullets;
        float cooldown2After;
    };
    const Case cases[] = {
        {0, 2, 5, 5, 0, 100, 4, 5},        // still coasting: the four-bullet volley only
        {1, 2, 5, 5, 0, 100, 0, 5},        // variant 1 has no volley
        {1, 0.5f, -1, 5, 1, 100, 150, 80},  // slowed down: the two spirals
        {1, 0.5f, 100, 10, 3, 100, 5, 10},  // aimed burst while the spiral reloads
        {1, 0.5f, 100, -1, 3, 100, 5, 60},
        {0, 0.5f, 100, 10, 18, 100, 9, 10},
        {0, 0.5f, -1, 10, 0, 470, 0, 10},  // below the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 1000 + c.timer);
        SetUp();
        const int s = Place(ENEMY30, 400, c.y, 0, c.variant);
        vihu[s].varA = c.varA;
        vihu[s].cooldown[1] = c.cooldown1;
        vihu[s].cooldown[2] = c.cooldown2;
        vihu[s].timer = c.timer;
        enemy_pattern_30(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        EXPECT_EQ(vihu[s].cooldown[2], c.cooldown2After);
        EXPECT_EQ(vihu[s].varD, c.bullets == 150 ? 45.f : 0.f);
    }
}

TEST_F(EnemyTypes27To199, TeleportingGunshipAppearsAt20FiresAndVanishesAt180) {
    struct Case {
        int spawnY;
        int firstVolley;
    };
    const Case cases[] = {{200, 5}, {450, 0}};  // the ship is at (400, 500)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawnY);
        SetUp();
        const int s = Spawn(ENEMY31, 400, c.spawnY, 100000);
        for (int k = 0; k < 20; ++k) update_enemies();
        EXPECT_EQ(LiveBullets(), 0);  // parked off screen
        EXPECT_FLOAT_EQ(vihu[s].sprite.GetPosition().y, -100.f);
        update_enemies();  // timer 20
        EXPECT_FLOAT_EQ(vihu[s].sprite.GetPosition().y, static_cast<float>(c.spawnY));
        EXPECT_EQ(LiveParticles(PARTICLE_PHASE_IN), 1);
        EXPECT_EQ(LiveBullets(), c.firstVolley);
        for (int k = 21; k <= 179; ++k) update_enemies();
        EXPECT_EQ(vihu[s].alive, 1);
        update_enemies();  // timer 180
        EXPECT_EQ(vihu[s].alive, 0);
        EXPECT_EQ(LiveParticles(PARTICLE_PHASE_IN), 2);
    }
}

// Plays a whole death sequence of a dying enemy, step by step as update_enemies counts it, and returns
// the draws of the behaviour steps.
int PlayDeath(int s) {
    DrawCounter draws;
    while (true) {
        vihu[s].deathTimer -= 1;
        vihu[s].deathFrames += 1;
        if (vihu[s].deathTimer < 0) break;
        update_e_patterns(s);
        vihu[s].timer += 1;
    }
    return draws.Count();
}

TEST_F(EnemyTypes27To199, WreckDrawsAndFinalBlowPerType) {
    struct Case {
        int type;
        int draws;  // blasts two draws each, plus the final ring particle and the large blasts
        int fragments, whitescreen;
        float shake, tintG, scale;
        int emitters;
    };
    const Case cases[] = {
        {ENEMY27, 20 * 2 + 1 + 22, 4, 0, 20, 255 - 2 * 60, 1, 20 + 1 + 11},
        {ENEMY32, 30 * 2 + 1 + 22, 4, 0, 20, 255 - 90, 1, 30 + 1 + 11},
        {ENEMY30, 30 * 2 + 1 + 42, 0, 10, 10, 255 - 2 * 60, 1 - 60 * 0.002f, 30 + 1 + 21},
        {ENEMY_PSHIP1, 10 * 2, 0, 0, 0, 255, 1, 10 + 100},  // a spiral of 100 explosions
        {ENEMY_PSHIP2, 10 * 2, 0, 0, 0, 255, 1, 10 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        const int s = Place(c.type, 400, 200);
        vihu[s].dying = true;
        EXPECT_EQ(PlayDeath(s), c.draws);
        EXPECT_EQ(LiveItems(ITEM_BOMB_FRAGMENT), c.fragments);
        EXPECT_EQ(whitescreen, c.whitescreen);
        EXPECT_FLOAT_EQ(CameraShakeIntensity[0], c.shake);
        EXPECT_EQ(vihu[s].tintG, static_cast<int>(c.tintG));
        EXPECT_NEAR(vihu[s].sprite.GetScale().x, c.scale, 1e-4);
        EXPECT_EQ(LiveEmitters(), c.emitters);
        EXPECT_EQ(LiveBullets(), c.type == ENEMY_PSHIP2 ? 2 * 3 : 0);  // its pair at t = 0, 7, 14
    }
}

// ---- Types 97 to 199 ----

TEST_F(EnemyTypes27To199, BouncingBombArcsAndCannotBeLockedEarly) {
    const int s = Place(ENEMY_BH_BOMB, 400, 100, -3);
    Ship(400, 1000);
    struct Sample {
        int step;
        float dy;
    };
    const Sample samples[] = {{1, -4.8f}, {25, 0}, {50, 5}};
    int next = 0;
    for (int step = 1; step <= 50; ++step) {
        const Vec2f before = vihu[s].sprite.GetPosition();
        enemy_pattern_97(s);
        const Vec2f after = vihu[s].sprite.GetPosition();
        EXPECT_FLOAT_EQ(after.x - before.x, -3.f);
        EXPECT_EQ(vihu[s].invulnerable, vihu[s].timer < 30);
        if (step == samples[next].step) { EXPECT_NEAR(after.y - before.y, samples[next++].dy, 1e-4); }
        vihu[s].timer += 1;
    }
    EXPECT_EQ(next, 3);
}

TEST_F(EnemyTypes27To199, BouncingBombGoesOffOnContactAndStaysLethal) {
    struct Case {
        bool alreadyDying;
        float shipY;  // the bomb is at y 300 and moves to 295.2 in this step unless dying
        bool invulnerable;
        bool bombDying, shipKilled;
    };
    const Case cases[] = {
        {false, 300, false, true, true},   // touches the ship: goes off and kills it
        {false, 300, true, true, false},   // an invulnerable ship survives it
        {false, 345, false, false, false},  // 49.8 px away: no contact
        {true, 370, false, true, true},    // the blast reaches 75 px
        {true, 380, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipY);
        SetUp();
        ShipInPlay(c.invulnerable);
        Ship(400, c.shipY);
        const int s = Place(ENEMY_BH_BOMB, 400, 300);
        vihu[s].dying = c.alreadyDying;
        const float hp = vihu[s].hp;
        enemy_pattern_97(s);
        EXPECT_EQ(vihu[s].dying, c.bombDying);
        EXPECT_EQ(Player.dying, c.shipKilled);
        EXPECT_EQ(vihu[s].hp, hp);  // no score for a bomb that goes off by itself
        EXPECT_EQ(LiveParticles(PARTICLE_EXPLOSION_HALF), c.bombDying ? 1 : 0);
    }
}

TEST_F(EnemyTypes27To199, BulletClearRemovesBombsAndMissilesOnly) {
    struct Case {
        int type, moveMode;
        bool removed;
    };
    const Case cases[] = {{ENEMY_BH_BOMB, 0, true}, {ENEMY_MISSILE, 0, true}, {ENEMY_MISSILE, 1, true},
                          {ENEMY_BLADE, 0, false},  {ENEMY_BOSS5_ADD2, 1, false}, {ENEMY_BARREL, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        Ship(400, 1000);
        const int s = Place(c.type, 400, 300, c.moveMode);
        clearingbullets = 1;
        update_e_patterns(s);
        EXPECT_EQ(vihu[s].alive, c.removed ? 0 : 1);
        EXPECT_EQ(LiveParticles(PARTICLE_EXPLOSION_HALF), c.removed ? 1 : 0);
    }
}

TEST_F(EnemyTypes27To199, MissileLaysMinesOnlyAtHighRank) {
    struct Case {
        float xrank;
        int mines;
        float reload;
    };
    const Case cases[] = {{0.5f, 0, 0}, {1.0f, 3, 2}, {0.75f, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xrank);
        SetUp();
        xRANK = c.xrank;
        Ship(400, 1000);
        Spawn(ENEMY_MISSILE, 400, 300, 3, 1);
        for (int k = 0; k < 9; ++k) update_enemies();
        EXPECT_EQ(LiveBullets(), c.mines);
        for (const bullet& b_ : Pati)
            if (b_.alive) { EXPECT_EQ(b_.kind, BULLET_SHORT); }
    }
}

TEST_F(EnemyTypes27To199, MissileHomesOnPathZeroOnlyAndExpiresOrHits) {
    // Path 1 flies straight at its spawn speed.
    Ship(100, 1000);
    aENEMY = 0;
    SpawnEnemy(400, 100, 30, 4, 3, ENEMY_MISSILE, 1, 0);
    // Path 0 speeds up and turns toward the ship.
    SpawnEnemy(600, 100, 0, 4, 3, ENEMY_MISSILE, 0, 0);
    for (int k = 0; k < 10; ++k) update_enemies();
    EXPECT_FLOAT_EQ(vihu[0].angle, 30.f);
    EXPECT_FLOAT_EQ(vihu[0].speed, 4.f);
    EXPECT_NEAR(vihu[1].speed, 6.f, 1e-4);
    EXPECT_FLOAT_EQ(vihu[1].angle, -25.f);  // the ship is down to its left: the heading turns toward it
    EXPECT_EQ(LiveParticles(PARTICLE_GLOW), 2 * 9);  // the trail from the second step on

    struct Case {
        float timer, shipDistance;
        bool invulnerable;
        int alive;
        bool shipKilled;
    };
    const Case cases[] = {{10, 5, false, 0, true}, {10, 5, true, 0, false}, {10, 50, false, 1, false},
                          {300, 50, false, 1, false}, {301, 50, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer * 100 + c.shipDistance);
        SetUp();
        ShipInPlay(c.invulnerable);
        Ship(400, 300 + c.shipDistance);
        const int s = Place(ENEMY_MISSILE, 400, 300, 2);  // path 2: no motion of its own at speed 0
        vihu[s].timer = c.timer;
        enemy_pattern_98(s);
        EXPECT_EQ(vihu[s].alive, c.alive);
        EXPECT_EQ(Player.dying, c.shipKilled);
    }
}

TEST_F(EnemyTypes27To199, BladeFallsIsThrownAtTheShipAndComesBack) {
    Ship(400, 700);
    const int s = Spawn(ENEMY_BLADE, 400, 100, 100000);
    for (int t = 0; t <= 6; ++t) {
        update_enemies();
        EXPECT_EQ(vihu[s].shielded, t <= 5 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(vihu[s].y, 100 + 7 * 8.f);
    EXPECT_EQ(vihu[s].varA, 1.f);
    EXPECT_NEAR(vihu[s].varB, 0.f, 1e-3);  // straight down at the ship
    float deepest = 0;
    int deepestStep = 0;
    for (int t = 7; t <= 120; ++t) {
        update_enemies();
        if (vihu[s].y > deepest) {
            deepest = vihu[s].y;
            deepestStep = t;
        }
    }
    EXPECT_EQ(deepestStep, 85);  // it stops 80 steps after the throw, then returns along its line
    EXPECT_LT(vihu[s].y, deepest);
    EXPECT_FALSE(Player.dying);  // 700 is out of its reach
}

TEST_F(EnemyTypes27To199, BladeKillsByContactOnlyOnceThrown) {
    struct Case {
        float timer, varA, shipDistance;
        bool killed;
    };
    // A falling blade (varA 0) is harmless; the step with timer 6 throws it and it is lethal at once.
    const Case cases[] = {{10, 1, 44, true}, {10, 1, 46, false}, {3, 0, 20, false}, {6, 0, 44, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer * 100 + c.shipDistance);
        SetUp();
        ShipInPlay(false);
        const int s = Place(ENEMY_BLADE, 400, 300, 2);  // path 2: no motion of its own
        Ship(400, 300 + c.shipDistance);
        vihu[s].timer = c.timer;
        vihu[s].varA = c.varA;
        enemy_pattern_99(s);
        EXPECT_EQ(Player.dying, c.killed);
    }
}

TEST_F(EnemyTypes27To199, BuildingAndBarrelRideTheGroundAndTheBarrelPaysForTheBomb) {
    Stage.scrollSpeed = 3;
    const int building = Place(ENEMY_BUILDING, 300, 100);
    const int barrel = Place(ENEMY_BARREL, 400, 100);
    enemy_pattern_100(building);
    enemy_pattern_101(barrel);
    EXPECT_FLOAT_EQ(vihu[building].sprite.GetPosition().y, 103.f);
    EXPECT_FLOAT_EQ(vihu[barrel].sprite.GetPosition().y, 103.f);
    for (int hit : {1, 0, 1}) {
        vihu[barrel].bombHit = hit;
        enemy_pattern_101(barrel);
        EXPECT_EQ(vihu[barrel].killScore, hit ? 1500.f : 100.f);
    }
}

TEST_F(EnemyTypes27To199, BarrelKilledWhileTheBombHurtsItIsWorth1500) {
    struct Case {
        bool bomb;
        int score;
    };
    const Case cases[] = {{true, 1500 + 15000}, {false, 100}};  // the bomb kill adds the barrel's bomb bonus
    for (const Case& c : cases) {
        SetUp();
        Ship(400, 1000);  // far away: multiplier 1
        const int s = Spawn(ENEMY_BARREL, 400, 100, 1000);
        if (c.bomb) {
            Bomb(1);
            update_enemies();  // hurt for a frame: now it is worth more
            vihu[s].hp = 0.5f;
            update_enemies();
        } else {
            update_enemies();
            vihu[s].hp = -1;
            update_enemies();
        }
        EXPECT_EQ(SCORE, c.score);  // no chain bonus for a barrel
    }
}

TEST_F(EnemyTypes27To199, BossAddOnGunshipFiresOnlyAboveTheBottomUntilSentAway) {
    struct Case {
        float y;
        bool away;
        float speed;
        int bullets;
        float speedAfter;
    };
    const Case cases[] = {
        {300, false, 0, 20 + 24, 0},  // ring and cross streams
        {680, false, 0, 0, 0},
        {300, true, 0, 0, 0.2f},
        {300, true, 12, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y * 10 + c.speed);
        SetUp();
        const int s = Place(ENEMY_BOSS5_ADD2, 400, c.y, 1);
        boss5addsAway = c.away;
        vihu[s].cooldown[1] = -1;
        vihu[s].cooldown[3] = -1;
        vihu[s].timer = 6;
        vihu[s].speed = c.speed;
        vihu[s].angle = 90;
        enemy_pattern_197(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        EXPECT_NEAR(vihu[s].speed, c.speedAfter, 1e-5);
        EXPECT_EQ(vihu[s].layer, LAYER_AIR);
        EXPECT_EQ(vihu[s].shielded, 0);
        if (c.bullets > 0) { EXPECT_EQ(vihu[s].cooldown[3], 40.f); }
    }
}

TEST_F(EnemyTypes27To199, RotorDroneDrivesTheLaserOfItsOwnSlot) {
    aENEMY = 7;
    SpawnEnemy(400, 100, 0, 0, 500, ENEMY_BOSS5_ADD, 1, 0);
    ASSERT_EQ(vihu[7].type, ENEMY_BOSS5_ADD);
    int firstWarning = -1, lastWarning = -1, firstFiring = -1, lastFiring = -1;
    for (int t = 0; t < 200; ++t) {
        const int mode = ArmedModeAfterUpdate(7);
        if (mode == LASER_WARNING) {
            if (firstWarning < 0) firstWarning = t;
            lastWarning = t;
        }
        if (mode == LASER_FIRING) {
            if (firstFiring < 0) firstFiring = t;
            lastFiring = t;
        }
    }
    EXPECT_EQ(firstWarning, 61);
    EXPECT_EQ(lastWarning, 110);
    EXPECT_EQ(firstFiring, 111);
    EXPECT_EQ(lastFiring, 169);
    EXPECT_FLOAT_EQ(Laser[7].angle, 180.f);
    EXPECT_EQ(vihu[7].layer, LAYER_AIR);
}

TEST_F(EnemyTypes27To199, OrbBurstsOnTheShipUnlessABombRunsAndWhenTheBossMovesOn) {
    struct Case {
        float shipDistance;
        int bombTime, phase;
        bool destroyed, shipKilled;
    };
    const Case cases[] = {
        {40, -1, 2, true, true},
        {40, 5, 2, true, false},  // the bomb saves the ship, not the orb
        {300, -1, 2, false, false},
        {300, -1, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipDistance * 10 + c.phase);
        SetUp();
        ShipInPlay(false);
        BombTime = c.bombTime;
        yleinenPHASE[0] = c.phase;
        Ship(400, 300 + c.shipDistance);
        const int s = Place(ENEMY_ORB, 400, 300);
        enemy_pattern_199(s);
        EXPECT_EQ(vihu[s].hp < 0, c.destroyed);
        EXPECT_EQ(LiveParticles(PARTICLE_FLASH), c.destroyed ? 1 : 0);
        EXPECT_EQ(Player.dying, c.shipKilled);
        EXPECT_EQ(vihu[s].shielded, 1);
    }
}

TEST_F(EnemyTypes27To199, OrbDiesThroughItsOwnSequenceAfterSelfDestruction) {
    Ship(400, 1000);
    const int s = Spawn(ENEMY_ORB, 400, 100, 0);
    yleinenPHASE[0] = 3;  // the boss has moved on
    update_enemies();     // flags it
    EXPECT_LT(vihu[s].hp, 0.f);
    EXPECT_FALSE(vihu[s].dying);
    int steps = 0;
    while (vihu[s].alive && steps < 10) {
        update_enemies();
        ++steps;
        if (vihu[s].alive && vihu[s].deathTimer == 0) { EXPECT_EQ(vihu[s].frame, 9); }
    }
    EXPECT_EQ(steps, 5);  // four steps of its death sequence, then the end
    EXPECT_EQ(SCORE, 0);
}

// ENEMY30's four-bullet volley at timer 18: muzzles (-51, 65) and (51, 65) straight down, (-135, 65) at 10 and
// (135, 65) at -10, at angle 0 mirrored across (x - a, y + b); speed 10, single, delay 5.
TEST_F(EnemyTypes27To199, BroadGunshipFourBulletVolley) {
    const int s = Place(ENEMY30, 400, 200);
    vihu[s].timer = 18;
    update_e_patterns(s);
    ExpectVolley({{451, 265, 10, 0, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, 5},
                  {349, 265, 10, 0, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, 5},
                  {535, 265, 10, 10, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, 5},
                  {265, 265, 10, -10, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, 5}});
}

// The rotor drone's parting shot, the step its stay reaches 490: five rounds of four large easing bullets from its
// centre, aimed with offsets 2k - 8, 2k + 82, 2k - 98 and 2k + 172, speed 6, delay 20.
TEST_F(EnemyTypes27To199, RotorDroneFourWayBurstAt490) {
    boss5addsAway = false;
    const int s = Place(ENEMY_BOSS5_ADD, 300, 200, 1);
    vihu[s].timer = 300;
    vihu[s].varA = 489;
    update_e_patterns(s);
    EXPECT_EQ(vihu[s].varA, 490);
    const double aim = HeadingToShip(300, 200);
    std::vector<WantBullet> want;
    for (int k = 0; k < 5; ++k)
        for (double o : {-8.0, 82.0, -98.0, 172.0})
            want.push_back({300, 200, 6, aim + 2 * k + o, BULLET_IMG_LARGE, BULLET_EASE_IN, 20});
    ExpectVolley(want);
}

}  // namespace
