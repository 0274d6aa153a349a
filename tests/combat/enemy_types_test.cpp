// Spawning, the record's member operations, the behaviour dispatch and the behaviours of types 1 to 7.
#include <cmath>

#include "combat/effects.h"
#include "combat/scoring.h"
#include "core/assets.h"
#include "enemy_support.h"
#include "support/volley.h"

namespace {

TEST_F(EnemyField, SpawnCursorWrapsAndReusesLiveSlots) {
    aENEMY = 250;
    SpawnEnemy(10, 20, 0, 0, 5, ENEMY5, 0, 0);
    EXPECT_EQ(aENEMY, 1);
    EXPECT_EQ(vihu[0].type, ENEMY5);
    aENEMY = -4;
    SpawnEnemy(10, 20, 0, 0, 5, ENEMY_TANK, 0, 0);
    EXPECT_EQ(vihu[0].type, ENEMY_TANK);
    for (int n = 0; n < 250; ++n) SpawnEnemy(10, 20, 0, 0, 5, ENEMY5, 0, 0);
    EXPECT_EQ(vihu[250].alive, 0);  // walked, never filled
    SpawnEnemy(10, 20, 0, 0, 5, ENEMY_COPTER, 0, 0);
    EXPECT_EQ(vihu[1].type, ENEMY_COPTER);
}

TEST_F(EnemyField, SpawnSetsTheTypeTableAndItsSpecialCases) {
    const int sat = Spawn(ENEMY_SATELLITE, 300, 200, 40, 2, 1);
    const enemy& s = vihu[sat];
    EXPECT_EQ(s.frameW, 64);
    EXPECT_EQ(s.frameH, 90);
    EXPECT_EQ(s.sprite.GetSubRect(), (IntRect{0, 0, 64, 90}));
    EXPECT_FLOAT_EQ(s.sprite.GetCenter().x, 32);
    EXPECT_FLOAT_EQ(s.sprite.GetCenter().y, 45);
    EXPECT_EQ(s.layer, LAYER_GROUND);
    EXPECT_TRUE(s.dropsBombFragment);
    EXPECT_FALSE(s.dropsMedal);
    EXPECT_EQ(s.turretMode, TURRET_AIMED);
    EXPECT_EQ(s.turret.GetSubRect(), (IntRect{0, 108, 40, 171}));
    EXPECT_FLOAT_EQ(s.turretY, -10);
    EXPECT_FLOAT_EQ(s.hp, 40);
    EXPECT_EQ(s.moveMode, 2);
    EXPECT_EQ(s.variant, 1);
    EXPECT_EQ(s.typeCopy, ENEMY_SATELLITE);
    EXPECT_LT(s.animTimer, 0);

    const int orb = Spawn(ENEMY_ORB, 0, 0, 1);
    EXPECT_FALSE(vihu[orb].animated);
    EXPECT_TRUE(vihu[orb].noScoreText);
    EXPECT_TRUE(vihu[orb].noExplosion);
    EXPECT_FALSE(vihu[orb].countsInChain);
    EXPECT_EQ(vihu[orb].blastSize, BLAST_NONE);

    const int add2 = Spawn(ENEMY_BOSS5_ADD2, 0, 0, 1, 1);
    EXPECT_EQ(vihu[add2].sprite.GetImage(), &Boss5add3IMG);
    EXPECT_EQ(vihu[add2].frameW, 132);
    EXPECT_EQ(vihu[add2].frameH, 138);
    EXPECT_EQ(vihu[add2].shielded, 1);

    aENEMY = 10;
    SpawnEnemy(300, 250, 45, 0, 1, ENEMY31, 0, 0);
    EXPECT_FLOAT_EQ(vihu[10].sprite.GetPosition().x, -100);
    EXPECT_FLOAT_EQ(vihu[10].sprite.GetPosition().y, -100);
    EXPECT_FLOAT_EQ(vihu[10].x, 300);
    EXPECT_FLOAT_EQ(vihu[10].varB, 300);
    EXPECT_FLOAT_EQ(vihu[10].varC, 250);

    SpawnEnemy(0, 0, 33, 0, 1, ENEMY_MISSILE, 0, 0);
    EXPECT_FLOAT_EQ(vihu[11].varD, 33);
}

TEST_F(EnemyField, LocalPointsAndEasedMove) {
    const int slot = Spawn(ENEMY5, 100, 200, 1);
    enemy& e = vihu[slot];
    EXPECT_FLOAT_EQ(e.GP(10, 20, GP_X), 90);  // across the heading
    EXPECT_FLOAT_EQ(e.GP(10, 20, GP_Y), 220);  // along it
    EXPECT_FLOAT_EQ(e.GP(10, 20, 3), 0);
    e.angle = 90;  // heading +x: b runs along x
    EXPECT_NEAR(e.GP(0, 20, GP_X), 120, 0.01);
    EXPECT_NEAR(e.GP(0, 20, GP_Y), 200, 0.01);
    e.turret.SetPosition(50, 60);
    e.turret.SetRotation(0);
    EXPECT_FLOAT_EQ(e.GPp(10, 20, GP_X), 60);  // mirrored across
    EXPECT_FLOAT_EQ(e.GPp(10, 20, GP_Y), 80);
    EXPECT_FLOAT_EQ(e.GPp(10, 20, 0), 0);

    e.MoveTo(100, 300, 4, 0);  // a quarter of the way
    EXPECT_NEAR(e.sprite.GetPosition().x, 100, 0.01);
    EXPECT_NEAR(e.sprite.GetPosition().y, 225, 0.01);
    EXPECT_FLOAT_EQ(e.y, 200);  // the copy follows at the next refresh
}

// A fire band crossed by the block's own move in the same step: types 8-15 test the position at the start of
// the step; the other families test the body where it stands when the text reads it (after the move).
TEST_F(EnemyField, FireBandsReadThePositionTheirTypeNames) {
    struct Case {
        const char* name;
        int type, moveMode, variant;
        float y, speed, scroll;
        int openCooldown;
        int bullets, enemies;
    };
    const Case cases[] = {
        {"carrier starting below its band launches nothing", ENEMY11, 0, 0, 69, 0, 0, 1, 0, 1},
        {"carrier starting inside its band launches", ENEMY11, 0, 0, 199, 0, 0, 1, 0, 3},
        {"diver moved into its band fires", ENEMY16, 0, 1, 99, 2, 0, 1, 1, 1},
        {"gunship moved out of its band holds fire", ENEMY18, 0, 2, 399.5f, 1, 0, 1, 0, 1},
        {"ring thrower scrolled past 150 throws", ENEMY22, 0, 1, 149, 0, 2, -1, 96, 1},
        {"spiral gunship slid on screen fires", ENEMY30, 0, 0, -1, 0, 0, -1, 4, 1},
        {"missile flown on screen lays a mine", ENEMY_MISSILE, 1, 0, -3, 5, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CURRENT_STAGE = 2;
        xRANK = 1;
        Stage.scrollSpeed = c.scroll;
        Ship(400, 600);  // far enough from every case to clear the 110 px hold
        const int s = Place(c.type, 400, c.y, c.moveMode, c.variant);
        vihu[s].speed = c.speed;
        if (c.openCooldown >= 0) vihu[s].cooldown[c.openCooldown] = -1;
        update_e_patterns(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        int enemies = 0;
        for (const enemy& e : vihu) enemies += e.alive;
        EXPECT_EQ(enemies, c.enemies);
    }
}

// The bracketed sum is taken in double from angle / 57.3 and rounded to float once: at 53.2 degrees the point
// (20, 15) lies 24.99998 px along, so from y = 300 it truncates to 324 (a sum built in float reaches 325).
TEST_F(EnemyField, LocalPointsRoundTheirSumOnce) {
    struct Case { float angle; int a, b; float x, y; };
    const Case cases[] = {{53.2f, 20, 15, 200, 300}, {53.2f, 20, 15, 200, 400}, {120, 30, 10, 333.5f, 250.25f},
                          {200.5f, -20, 30, 50, 60}};
    for (const Case& c : cases) {
        const int slot = Spawn(ENEMY5, 0, 0, 1);
        enemy& e = vihu[slot];
        e.angle = c.angle;
        e.sprite.SetPosition(c.x, c.y);
        e.turret.SetPosition(c.x, c.y);
        e.turret.SetRotation(c.angle);
        const double th = static_cast<double>(c.angle) / 57.3;
        const float across = static_cast<float>(c.a * std::cos(th) - c.b * std::sin(th));
        const float along = static_cast<float>(c.a * std::sin(th) + c.b * std::cos(th));
        EXPECT_EQ(e.GP(c.a, c.b, GP_X), c.x - across) << c.angle;
        EXPECT_EQ(e.GP(c.a, c.b, GP_Y), c.y + along) << c.angle;
        const float acrossT = static_cast<float>(c.a * std::cos(th) + c.b * std::sin(th));
        const float alongT = static_cast<float>(-c.a * std::sin(th) + c.b * std::cos(th));
        EXPECT_EQ(e.GPp(c.a, c.b, GP_X), c.x + acrossT) << c.angle;
        EXPECT_EQ(e.GPp(c.a, c.b, GP_Y), c.y + alongT) << c.angle;
    }
    const int slot = Spawn(ENEMY5, 200, 300, 1);
    vihu[slot].angle = 53.2f;
    EXPECT_EQ(static_cast<int>(vihu[slot].GP(20, 15, GP_Y)), 324);
    vihu[slot].sprite.SetPosition(200, 400);
    EXPECT_EQ(static_cast<int>(vihu[slot].GP(20, 15, GP_Y)), 424);
}

TEST_F(EnemyField, AnimateStepsWithinTheRange) {
    const int slot = Spawn(ENEMY4, 0, 0, 1);  // 64 x 96, cells 0-4
    enemy& e = vihu[slot];
    e.frame = 3;
    e.Animate(0, 5, 0);
    EXPECT_EQ(e.frame, 4);
    EXPECT_EQ(e.sprite.GetSubRect(), (IntRect{256, 0, 320, 96}));
    e.Animate(0, 5, 1);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.sprite.GetSubRect(), (IntRect{0, 96, 64, 192}));
    e.frame = 9;
    e.Animate(2, 5, 0);
    EXPECT_EQ(e.frame, 2);
    e.Animate(0, 0, 0);
    EXPECT_EQ(e.frame, 0);

    const int blade = Spawn(ENEMY_BLADE, 0, 0, 1);
    for (int n = 0; n < 6; ++n) {
        update_e_patterns(blade);
        EXPECT_EQ(vihu[blade].frame, 1);
    }
}

TEST_F(EnemyField, DispatchClampsTheSlotAndAnimatesEveryFourthStep) {
    aENEMY = 250;  // the cursor wraps: place the probes by hand
    vihu[250] = enemy{};
    vihu[250].alive = 1;
    vihu[250].type = 0;  // no behaviour: only the tail runs
    vihu[250].animated = true;
    vihu[250].frameW = vihu[250].frameH = 10;
    vihu[250].endFrame = 3;
    vihu[250].animTimer = -1;
    vihu[250].animRow = 1;
    update_e_patterns(300);
    EXPECT_EQ(vihu[250].frame, 1);
    EXPECT_EQ(vihu[250].animTimer, 2);
    for (int n = 0; n < 3; ++n) update_e_patterns(250);
    EXPECT_EQ(vihu[250].frame, 1);
    update_e_patterns(250);
    EXPECT_EQ(vihu[250].frame, 2);

    vihu[0] = vihu[250];
    vihu[0].frame = 0;
    vihu[0].animTimer = -1;
    update_e_patterns(-3);
    EXPECT_EQ(vihu[0].frame, 1);
    EXPECT_EQ(EnemyPatternFor(2), nullptr);
}

// One behaviour step of a fresh enemy with its cooldowns run out: the draws it makes and the bullets it fires.
struct StepCase {
    const char* name;
    int type, moveMode, variant, stage;
    float y;         // enemy at (400, y); the ship at (400, 500)
    bool dying;
    int draws;
    int bullets;
};

class EnemyStep : public EnemyField, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EnemyStep, DrawsAndVolley) {
    const StepCase& c = GetParam();
    CURRENT_STAGE = c.stage;
    const int slot = Spawn(c.type, 400, static_cast<int>(c.y), 10, c.moveMode, c.variant);
    enemy& e = vihu[slot];
    for (float& cd : e.cooldown) cd = -1;
    e.playerDistance = 500 - c.y;
    e.dying = c.dying;
    DrawCounter draws;
    update_e_patterns(slot);
    EXPECT_EQ(draws.Count(), c.draws);
    EXPECT_EQ(LiveBullets(), c.bullets);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnemyStep,
    ::testing::Values(
        StepCase{"SatelliteAimed", ENEMY_SATELLITE, 0, 1, 2, 300, false, 0, 1},
        StepCase{"SatelliteTooClose", ENEMY_SATELLITE, 0, 1, 2, 400, false, 0, 0},
        StepCase{"SatelliteTooHigh", ENEMY_SATELLITE, 0, 1, 2, 25, false, 0, 0},
        StepCase{"SatelliteSpinStage1", ENEMY_SATELLITE, 0, 2, 1, 300, false, 3, 1},
        StepCase{"SatelliteSpinStage2", ENEMY_SATELLITE, 0, 2, 2, 300, false, 2, 1},
        StepCase{"SatelliteSpinTooHigh", ENEMY_SATELLITE, 0, 2, 1, 100, false, 0, 0},
        StepCase{"SatelliteDecoy", ENEMY_SATELLITE, 0, 3, 2, 300, false, 0, 0},
        StepCase{"BigTankRestartsPairsFiresFan", ENEMY_BIG_TANK, 0, 0, 2, 300, false, 0, 12},
        StepCase{"Enemy4Steers", ENEMY4, 0, 0, 2, 200, false, 1, 1},
        StepCase{"Enemy4Unarmed", ENEMY4, 1, 0, 2, 200, false, 0, 0},
        StepCase{"Enemy4BelowLine", ENEMY4, 0, 0, 2, 250, false, 0, 0},
        StepCase{"Enemy5Volley", ENEMY5, 0, 0, 2, 200, false, 8, 4},
        StepCase{"Enemy5TooClose", ENEMY5, 0, 0, 2, 430, false, 0, 0},
        StepCase{"TankStreams", ENEMY_TANK, 0, 0, 2, 300, false, 0, 13},
        StepCase{"TankVariant100", ENEMY_TANK, 0, 100, 2, 300, false, 0, 2},
        StepCase{"TankTooClose", ENEMY_TANK, 0, 0, 2, 421, false, 0, 0},
        StepCase{"CopterFan", ENEMY_COPTER, 0, 1, 2, 300, false, 0, 5},
        StepCase{"CopterTriple", ENEMY_COPTER, 0, 2, 2, 300, false, 0, 3},
        StepCase{"CopterPair", ENEMY_COPTER, 0, 3, 2, 300, false, 0, 2},
        StepCase{"CopterSpread", ENEMY_COPTER, 0, 4, 2, 300, false, 0, 3},
        StepCase{"CopterSpreadDying", ENEMY_COPTER, 0, 4, 2, 300, true, 0, 4},
        StepCase{"CopterDyingClose", ENEMY_COPTER, 0, 4, 2, 361, true, 0, 0},
        StepCase{"CopterUnarmed", ENEMY_COPTER, 0, 5, 2, 300, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyField, SatelliteReloadsByStageAndRank) {
    xRANK = 1;
    Ship(400, 500);
    const int slot = Spawn(ENEMY_SATELLITE, 400, 300, 10, 0, 1);
    vihu[slot].playerDistance = 200;
    vihu[slot].cooldown[0] = -1;
    CURRENT_STAGE = 3;
    update_e_patterns(slot);
    EXPECT_FLOAT_EQ(vihu[slot].cooldown[0], 10);
    vihu[slot].cooldown[0] = -1;
    CURRENT_STAGE = 1;
    update_e_patterns(slot);
    EXPECT_FLOAT_EQ(vihu[slot].cooldown[0], 40);
}

// The first step (cooldowns 0) fires one aimed pair from muzzles (25, 50) and (-25, 50), at angle 0 the points
// (375, 150) and (425, 150), speed 7; the next restarts the burst clock and fires the first fan: six pairs from
// muzzles (40, -40) and (-40, -40), 20 degrees apart from -50, speed 8, delay 7.
TEST_F(EnemyField, BigTankBurstAndFanTiming) {
    Ship(400, 500);
    const int slot = Spawn(ENEMY_BIG_TANK, 400, 100, 1000);
    update_enemies();  // cooldowns 0: one aimed pair only
    std::vector<WantBullet> want = {
        {375, 150, 7, HeadingToShip(375, 150), BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, 0},
        {425, 150, 7, HeadingToShip(425, 150), BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, 0}};
    ExpectVolley(want);
    update_enemies();  // cooldown[1] below 0 restarts the burst clock; the first fan leaves
    for (int b = 0; b < 6; ++b) {
        want.push_back({360, 60, 8, -50.0 + 20 * b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 7});
        want.push_back({440, 60, 8, -50.0 + 20 * b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 7});
    }
    ExpectVolley(want);
    EXPECT_FLOAT_EQ(vihu[slot].cooldown[1], 59);
}

TEST_F(EnemyField, CopterTurnShrinksWithSpeed) {
    Ship(400, 500);
    const int slot = Spawn(ENEMY_COPTER, 400, 100, 10, 0, 5);
    vihu[slot].speed = 5;
    vihu[slot].timer = 141;
    vihu[slot].angle = 10;
    update_e_patterns(slot);
    EXPECT_FLOAT_EQ(vihu[slot].angle, 11.75f);
    EXPECT_FLOAT_EQ(vihu[slot].speed, 5.1f);
    vihu[slot].timer = 140;  // the one still step
    const Vec2f before = vihu[slot].sprite.GetPosition();
    update_e_patterns(slot);
    EXPECT_FLOAT_EQ(vihu[slot].sprite.GetPosition().y, before.y);
    EXPECT_FLOAT_EQ(vihu[slot].angle, 11.75f);
}

// Each type spawned 120 px in front of the ship and shot until it dies: what it scores, drops and leaves.
struct LifeCase {
    const char* name;
    int type, moveMode, variant;
    float killScore;
    int medals, fragments;  // with the medal cycle at 4
    int crater;             // smolder type left behind, 0 for none
    int explosions;         // base-explosion emitters of the death
    int w, h, debris;       // body cell and debris count
};

class EnemyLife : public EnemyField, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(EnemyLife, ShotDownScoresAndDrops) {
    const LifeCase& c = GetParam();
    Ship(400, 420);
    MedalDropper = 4;
    const int slot = Spawn(c.type, 400, 300, 2, c.moveMode, c.variant);
    Vec2f killedAt{};
    int frames = 0;
    while (vihu[slot].alive && frames < 60) {
        const Vec2f p = vihu[slot].sprite.GetPosition();
        if (!vihu[slot].dying) Shot(p.x, p.y);
        update_enemies();
        if (vihu[slot].dying && killedAt.x == 0) killedAt = p;
        ++frames;
    }
    ASSERT_EQ(vihu[slot].alive, 0);
    const int mult = GetMultiplier(killedAt.x, killedAt.y, 400, 420);
    EXPECT_EQ(SCORE, static_cast<int>(mult * c.killScore));
    EXPECT_EQ(BONUS_X, 1);
    EXPECT_EQ(LiveItems(ITEM_MEDAL), c.medals);
    EXPECT_EQ(LiveItems(ITEM_BOMB_FRAGMENT), c.fragments);
    int craters = 0;
    for (const SmolderClass& s : Smolder) craters += s.alive && s.type == c.crater;
    EXPECT_EQ(craters, c.crater ? 1 : 0);
    // The death explosion (a big tank runs the fourteen emitters of the big sequence, the others one scatter
    // emitter over their body), then the shrapnel and the debris over a quarter of the body.
    int explosions = 0, shrapnel = 0, debris = 0;
    for (const EmitterClass& em : Emitter) {
        if (!em.alive) continue;
        if (em.particleType == PARTICLE_BASE_EXPLOSION) {
            ++explosions;
            if (c.explosions == 1) {
                EXPECT_EQ(em.mode, EMIT_SCATTER);
                EXPECT_EQ(em.life, 14);
                EXPECT_EQ(em.interval, 2);
                EXPECT_EQ(em.spreadX, c.w);
                EXPECT_EQ(em.spreadY, c.h);
                EXPECT_EQ(em.count, 0);
            }
        }
        const bool shrapnelEm = em.particleType == PARTICLE_SHRAPNEL && em.mode == EMIT_SHRAPNEL;
        const bool debrisEm = em.particleType == PARTICLE_DEBRIS && em.mode == EMIT_DEBRIS;
        if (shrapnelEm || debrisEm) {
            shrapnel += shrapnelEm;
            debris += debrisEm;
            EXPECT_EQ(em.life, 6);
            EXPECT_EQ(em.particleLife, shrapnelEm ? 30 : 25);
            EXPECT_EQ(em.spreadX, c.w / 4);
            EXPECT_EQ(em.spreadY, c.h / 4);
            EXPECT_EQ(em.count, c.debris);
        }
    }
    EXPECT_EQ(explosions, c.explosions);
    EXPECT_EQ(shrapnel, 1);
    EXPECT_EQ(debris, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnemyLife,
    ::testing::Values(LifeCase{"Satellite", ENEMY_SATELLITE, 0, 1, 500, 0, 1, SMOLDER_CRATER6, 1, 64, 90, 1},
                      LifeCase{"BigTank", ENEMY_BIG_TANK, 0, 0, 900, 0, 0, SMOLDER_CRATER8, 14, 256, 256, 2},
                      LifeCase{"Enemy4", ENEMY4, 0, 0, 300, 1, 0, 0, 1, 64, 96, 1},
                      LifeCase{"Enemy5", ENEMY5, 0, 0, 500, 1, 0, 0, 1, 64, 64, 1},
                      LifeCase{"Tank", ENEMY_TANK, 0, 1, 500, 0, 1, SMOLDER_CRATER6, 1, 92, 92, 1},
                      LifeCase{"Copter", ENEMY_COPTER, 0, 4, 500, 1, 0, 0, 1, 64, 64, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The draws of a kill and the death end: the crater's, one for the flavour kind, and the flavour's own.
struct DeathCase {
    int type;
    int craterDraws;
};

TEST_F(EnemyField, DeathDrawsPerType) {
    const DeathCase cases[] = {{ENEMY_SATELLITE, 1}, {ENEMY_BIG_TANK, 1}, {ENEMY4, 0},
                               {ENEMY5, 0},          {ENEMY_TANK, 1},     {ENEMY_COPTER, 0}};
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.type);
        ResetAllPools();
        Ship(400, 360);  // 60 px: nothing fires
        const int slot = Spawn(c.type, 400, 300, -1, 0, 5);
        vihu[slot].deathTimer = 0;  // explode in the kill's update
        const std::uint32_t start = random_state;
        DrawCounter draws;
        update_enemies();
        ASSERT_EQ(vihu[slot].alive, 0);
        const int total = draws.Count();

        random_state = start;
        for (int n = 0; n < c.craterDraws; ++n) Random(0, 360);
        const int kind = ftoi(Random(1, 9));
        DrawCounter flavour;
        Flavour_explosion(400, 300, kind);
        EXPECT_EQ(total, c.craterDraws + 1 + flavour.Count());
    }
}

}  // namespace
