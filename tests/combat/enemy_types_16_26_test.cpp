// Behaviours of enemy types 16 to 26 and the big enemies' shared wreck kit: fire windows, reloads, beams,
// turret aiming, the random draws of every wreck, and each type's life from spawn to death.
#include "enemy_support.h"

#include <cmath>

#include "combat/effects.h"
#include "combat/enemy_death.h"
#include "core/map.h"
#include "support/volley.h"

namespace {

// Besides the base playfield, each test also starts and ends with no boss bar, no white flash, no
// camera shake and all lasers cleared. TearDown also stops the scroll that some cases set.
class EnemyTypes16To26 : public EnemyField {
protected:
    void SetUp() override {
        EnemyField::SetUp();
        hpbarexists = false;
        whitescreen = 0;
        CameraShakeIntensity[0] = 0;
        // Every laser is reset here because the tests read Laser[k].alive directly to tell which
        // beams a step armed.
        for (LaserClass& l : Laser) l = LaserClass{};
    }
    void TearDown() override {
        hpbarexists = false;
        whitescreen = 0;
        CameraShakeIntensity[0] = 0;
        Stage.scrollSpeed = 0;
        EnemyField::TearDown();
    }

    // Counts live bullets that have one image, so a step that fires two kinds of shot can be
    // checked one kind at a time.
    static int Bullets(int image) {
        int n = 0;
        for (const bullet& b_ : Pati) n += b_.alive && b_.image == image;
        return n;
    }
    // Reads the sprite position, which the patterns move. Place writes both this and vihu x and y,
    // but only the sprite is checked after a step.
    static Vec2f Pos(int s) { return vihu[s].sprite.GetPosition(); }
};

// ---- Small fliers: fire bands, the ship-distance rule, reloads ----

TEST_F(EnemyTypes16To26, SmallFliersFireOnlyInTheirBandAndAwayFromTheShip) {
    struct Case {
        const char* name;
        int type, moveMode;
        float y;
        bool shipNear;
        int bullets;
        float reload;  // cooldown[1] after a volley
    };
    // The reload is base − factor × xRANK, with xRANK 0.5 here: diver 3 − 1 = 2, gunship 20 − 5 =
    // 15, fighter 14 − 2 = 12. The bands as given: diver fires at y 150 but not 100 or 200;
    // gunship at 300 but not 400; fighter at 560 but not 9.8.
    const Case cases[] = {
        {"diver in band", ENEMY16, 0, 150, false, 1, 3 - 2 * 0.5f},
        {"diver too high", ENEMY16, 0, 100, false, 0, -1},
        {"diver too low", ENEMY16, 0, 200, false, 0, -1},
        {"diver ship near", ENEMY16, 0, 150, true, 0, -1},
        {"diver that only flies", ENEMY16, 1, 150, false, 0, -1},
        {"gunship pair", ENEMY18, 0, 300, false, 2, 20 - 10 * 0.5f},
        {"gunship too low", ENEMY18, 0, 400, false, 0, -1},
        {"gunship ship near", ENEMY18, 0, 300, true, 0, -1},
        {"fighter pair", ENEMY21, 0, 560, false, 2, 14 - 4 * 0.5f},
        {"fighter too high", ENEMY21, 0, 9.8f, false, 0, -1},  // its weave lifts it to 9.92, still out
        {"fighter ship near", ENEMY21, 0, 300, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set after SetUp, which resets xRANK to 0.
        xRANK = 0.5f;
        const int s = Place(c.type, 400, c.y, c.moveMode);
        vihu[s].timer = 10;
        vihu[s].cooldown[1] = -1;
        // The near ship stands 50 px to the right and 20 below the enemy; the far ship stands at x
        // 100, 300 below.
        Ship(c.shipNear ? 450 : 100, c.y + (c.shipNear ? 20 : 300));
        update_e_patterns(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        // Without a volley, cooldown[1] must stay at the -1 set above, so the reload happens only
        // when the enemy fires.
        EXPECT_FLOAT_EQ(vihu[s].cooldown[1], c.bullets > 0 ? c.reload : -1.f);
    }
}

// ENEMY18 (standing still at timer 0) fires from muzzle (-30, 25) and then (30, 25), at angle 0 the points 30 px
// right and left of it and 25 below, straight down at speed 11, spinning, straight, delay 1.
TEST_F(EnemyTypes16To26, GunshipFiresStraightDownDiverAndFighterAimAtTheShip) {
    Ship(100, 600);  // far off to the side
    const int g = Place(ENEMY18, 400, 300);
    vihu[g].cooldown[1] = -1;
    update_e_patterns(g);
    ExpectVolley({{430, 325, 11, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 1},
                  {370, 325, 11, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 1}});

    SetUp();
    Ship(100, 600);
    const int d = Place(ENEMY16, 400, 150);
    vihu[d].cooldown[1] = -1;
    update_e_patterns(d);
    // The expected heading runs from the diver's muzzle at (400, 140) to the ship at (100, 600),
    // worked out with the same angle helpers. Every live bullet must match it within 0.001.
    const float aim = Global_Angle(GetAngle(400, 140, 100, 600));  // muzzle (0, -10)
    for (const bullet& b_ : Pati)
        if (b_.alive) { EXPECT_NEAR(b_.sprite.GetRotation(), aim, 1e-3); }
}

TEST_F(EnemyTypes16To26, FighterDrawsItsWobblePhaseInItsFirstFourSteps) {
    const int s = Place(ENEMY21, 400, 300);
    for (int t = 0; t <= 5; ++t) {
        SCOPED_TRACE(t);
        vihu[s].timer = static_cast<float>(t);
        DrawCounter draws;
        update_e_patterns(s);
        // One draw in each of the steps at timer 0 to 3 and none at 4 or 5. The phase varB must
        // stay within 0 to 3 all along.
        EXPECT_EQ(draws.Count(), t <= 3 ? 1 : 0);
        EXPECT_GE(vihu[s].varB, 0.f);
        EXPECT_LE(vihu[s].varB, 3.f);
    }
}

// ---- Turrets ----

TEST_F(EnemyTypes16To26, EmplacementTurretTurnsTwoDegreesTheShortWayAndRestsWithinThree) {
    struct Case {
        float from, to;
    };
    // The ship straight below the turret: the aim is 0.
    const Case cases[] = {{0, 0}, {3, 3}, {357, 357}, {10, 8}, {350, 352}, {4, 2}, {356, 358}, {180, 182}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SetUp();
        const int s = Place(ENEMY19, 400, 600);  // below the fire band: only the turret works
        Ship(400, 800);
        vihu[s].turret.SetRotation(c.from);
        update_e_patterns(s);
        EXPECT_FLOAT_EQ(vihu[s].turret.GetRotation(), c.to);
        // The turret sits at the body's x, 400, after the step.
        EXPECT_EQ(vihu[s].turret.GetPosition().x, 400.f);
        EXPECT_EQ(LiveBullets(), 0);
    }
}

TEST_F(EnemyTypes16To26, EmplacementStreamsAlternateEvery23Steps) {
    struct Case {
        float timer, y;
        int large, needles;
    };
    // Timers 0 and 46 give 5 large bullets and 2 needles; 23 and 69 give the 5 large only; timer
    // 10 gives nothing. At y 25 and 460 the emplacement is out of its band, so even timer 0 fires
    // nothing.
    const Case cases[] = {{0, 200, 5, 2}, {46, 200, 5, 2}, {23, 200, 5, 0}, {69, 200, 5, 0},
                          {10, 200, 0, 0}, {0, 25, 0, 0},   {0, 460, 0, 0}};
    for (const Case& c : cases) {
        // Folds timer and y into one trace number; timer 46 at y 200 reads 46200.
        SCOPED_TRACE(c.timer * 1000 + c.y);
        SetUp();
        const int s = Place(ENEMY19, 400, c.y);
        vihu[s].timer = c.timer;
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_LARGE), c.large);
        EXPECT_EQ(Bullets(BULLET_IMG_NEEDLE), c.needles);
    }
}

TEST_F(EnemyTypes16To26, FortressTurretTurnsBySideAtItsModeRate) {
    struct Case {
        int moveMode;
        float shipX, to;
    };
    // Ship straight below: the side test is 0, which turns the negative way.
    const Case cases[] = {{0, 400, 359}, {1, 400, 359.5f}, {2, 400, 358}, {3, 400, 357},
                          {2, 700, 2},   {2, 100, 358}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveMode * 1000 + c.shipX);
        SetUp();
        const int s = Place(ENEMY17, 400, 700, c.moveMode);  // below every fire window
        Ship(c.shipX, 900);
        update_e_patterns(s);
        EXPECT_FLOAT_EQ(vihu[s].turret.GetRotation(), c.to);
        EXPECT_FLOAT_EQ(vihu[s].varD, c.shipX - 400);
        // varA reads 200 in every case, the ship's y 900 less the body's 700; varD likewise holds
        // the ship's x less 400.
        EXPECT_FLOAT_EQ(vihu[s].varA, 200);
    }
}

TEST_F(EnemyTypes16To26, FortressBeamWarnsOnEntryAndKillsAcrossTheMiddleInItsOwnSlot) {
    struct Case {
        float y;
        int alive, mode;
    };
    // y 26 to 124 shows the warning, 125 to 499 the firing beam; 25 and 500 show no beam.
    const Case cases[] = {{25, 0, 0},   {26, 1, LASER_WARNING}, {124, 1, LASER_WARNING}, {125, 1, LASER_FIRING},
                          {499, 1, LASER_FIRING}, {500, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        SetUp();
        // Forces the fortress into slot 37, so the check can confirm that slots 36 and 38 stay
        // dark and only its own slot holds the beam.
        aENEMY = 37;
        const int s = Place(ENEMY17, 400, c.y, 1);
        ASSERT_EQ(s, 37);
        update_e_patterns(s);
        for (int k : {36, 38}) EXPECT_EQ(Laser[k].alive, 0);
        EXPECT_EQ(Laser[37].alive, c.alive);
        if (c.alive) {
            EXPECT_EQ(Laser[37].mode, c.mode);
            // The beam's angle is copied from the turret, so it points wherever the turret turned
            // this step.
            EXPECT_FLOAT_EQ(Laser[37].angle, vihu[s].turret.GetRotation());
        }
        EXPECT_EQ(LiveBullets(), 0);
    }
    // A dying fortress no longer arms its beam.
    SetUp();
    // deathTimer 10 keeps the wreck short of its final blow, so only the beam arming is tested.
    const int s = Place(ENEMY17, 400, 300, 1);
    vihu[s].dying = true;
    vihu[s].deathTimer = 10;
    update_e_patterns(s);
    EXPECT_EQ(Laser[s].alive, 0);
}

TEST_F(EnemyTypes16To26, FortressShellsAndSpreadReload) {
    xRANK = 0.5f;
    // Mode 2 at y 300 fires three BULLET_BURST shells and reloads to 600. Mode 3 further down at y
    // 550 fires a nine-bullet spread and reloads to 21 at xRANK 0.5.
    const int shells = Place(ENEMY17, 400, 300, 2);
    vihu[shells].cooldown[0] = -1;
    update_e_patterns(shells);
    EXPECT_EQ(LiveBullets(), 3);
    EXPECT_EQ(vihu[shells].cooldown[0], 600.f);
    for (const bullet& b_ : Pati)
        if (b_.alive) { EXPECT_EQ(b_.kind, BULLET_BURST); }

    SetUp();
    xRANK = 0.5f;
    const int spread = Place(ENEMY17, 400, 550, 3);
    vihu[spread].cooldown[0] = -1;
    update_e_patterns(spread);
    EXPECT_EQ(LiveBullets(), 9);
    EXPECT_FLOAT_EQ(vihu[spread].cooldown[0], 21.f);
}

// ---- The curtain gunship ----

TEST_F(EnemyTypes16To26, CurtainGunshipLaysThreeOrSixWavesOnce) {
    // Stage 3 lays 48 large bullets and stages 4 and 6 lay 96. The reload of 1400 means the
    // curtain is laid only once.
    for (int stage : {3, 4, 6}) {
        SCOPED_TRACE(stage);
        SetUp();
        CURRENT_STAGE = stage;
        MULTIBULLET = 3;  // single bullets: unaffected
        const int s = Place(ENEMY20, 400, 60);
        vihu[s].cooldown[0] = -1;
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_LARGE), stage > 3 ? 96 : 48);
        EXPECT_EQ(vihu[s].cooldown[0], 1400.f);
    }
}

TEST_F(EnemyTypes16To26, CurtainGunshipAimedFansAndForwardPairs) {
    xRANK = 0.5f;
    const int s = Place(ENEMY20, 400, 200);
    // Opening cooldown[2] at timer 3 fires the aimed fans: 16 large spinning bullets and a reload
    // to 30.
    vihu[s].cooldown[2] = -1;
    vihu[s].cooldown[1] = 20;  // not below 18: no pair
    vihu[s].timer = 3;
    update_e_patterns(s);
    EXPECT_EQ(Bullets(BULLET_IMG_LARGE_SPIN), 16);
    EXPECT_EQ(vihu[s].cooldown[2], 30.f);
    EXPECT_EQ(Bullets(BULLET_IMG_MEDIUM_SPIN), 0);

    struct Case {
        float y, timer, cooldown;
        int pairs;
        float after;
    };
    const Case cases[] = {
        {79, 3, -5, 0, 18},       // held at 18 up to y 80 (79 + this step's 1 px)
        {81, 3, 17, 1, 17},       // below 18: a pair, no reload
        {81, 4, 17, 0, 17},       // not one of every 3 steps
        {200, 6, -1, 1, 32.5f},   // the pair that finds it below 0 reloads it
        {350, 6, -1, 0, -1},      // out of the band
    };
    for (const Case& c : cases) {
        // Folds y and timer into one trace number; y 81 at timer 3 reads 8103.
        SCOPED_TRACE(c.y * 100 + c.timer);
        SetUp();
        xRANK = 0.5f;
        const int p = Place(ENEMY20, 400, c.y);
        vihu[p].timer = c.timer;
        vihu[p].cooldown[1] = c.cooldown;
        update_e_patterns(p);
        EXPECT_EQ(Bullets(BULLET_IMG_MEDIUM_SPIN), 2 * c.pairs);
        EXPECT_FLOAT_EQ(vihu[p].cooldown[1], c.after);
    }
}

// ---- Types 22 to 26 ----

TEST_F(EnemyTypes16To26, RingThrowerThrowsItsRingsOnceEvenAsAWreck) {
    // Runs once alive and once as a wreck with deathTimer 30, which is short of the final blow;
    // the rings must come out the same way both times.
    for (bool dying : {false, true}) {
        SCOPED_TRACE(dying);
        SetUp();
        const int s = Place(ENEMY22, 400, 150);
        vihu[s].timer = 1;
        vihu[s].dying = dying;
        vihu[s].deathTimer = 30;
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_LARGE), 0);  // not past y 150 yet
        // Only the sprite is moved past 150, so the ring check reads the sprite's y. varC becomes
        // 1 after the throw, and the third step adds no more rings.
        vihu[s].sprite.SetPosition(400, 151);
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_LARGE), 96);
        EXPECT_EQ(vihu[s].varC, 1.f);
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_LARGE), 96);
    }
}

TEST_F(EnemyTypes16To26, RingThrowerFansEveryFourStepsTurningEvery25) {
    struct Case {
        float timer;
        int bullets;
        float varB;
    };
    // Fans of 22 come out at timers 0, 4 and 100 but not at 3, 25 or 50. From its fresh 0, varB
    // becomes 1 at timers 0, 25, 50 and 100, and stays 0 at 3 and 4.
    const Case cases[] = {{0, 22, 1}, {4, 22, 0}, {25, 0, 1}, {50, 0, 1}, {100, 22, 1}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        SetUp();
        const int s = Place(ENEMY22, 400, 100);
        vihu[s].timer = c.timer;
        vihu[s].cooldown[1] = -1;
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_MEDIUM_SPIN), c.bullets);
        EXPECT_EQ(vihu[s].varB, c.varB);
    }
    // The fan heads follow the phase: 36k + 12 varB and 2 degrees on.
    SetUp();
    const int s = Place(ENEMY22, 400, 100);
    // With varB 1 the first two bullets point 12 and 14: the first fan head at 36k + 12 with k =
    // 0, and the next 2 further on.
    vihu[s].varB = 1;
    vihu[s].timer = 4;
    vihu[s].cooldown[1] = -1;
    update_e_patterns(s);
    EXPECT_FLOAT_EQ(Pati[0].sprite.GetRotation(), 12.f);
    EXPECT_FLOAT_EQ(Pati[1].sprite.GetRotation(), 14.f);
}

TEST_F(EnemyTypes16To26, SpinnerHoldsFireWhileABossIsInPlay) {
    const int s = Place(ENEMY23, 300, 200, 0);
    vihu[s].cooldown[1] = -1;
    vihu[s].timer = 7;
    // While a boss bar is up the spinner fires nothing, yet it still reloads cooldown[1] to 90.
    hpbarexists = true;
    update_e_patterns(s);
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_EQ(vihu[s].cooldown[1], 90.f);

    // Four pairs from its centre, at 2 x timer + the spawn x and opposite, speed 8, delays 1, 5, 9, 13.
    hpbarexists = false;
    vihu[s].cooldown[1] = -1;
    // varC holds the spawn-x phase: at timer 7 the line heads are at 2 × 7 + 300 = 314 and 314 +
    // 180 = 494.
    vihu[s].varC = 300;
    update_e_patterns(s);
    std::vector<WantBullet> want;
    for (int k = 0; k < 4; ++k) {
        want.push_back({300, 200, 8, 314, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, 4.0 * k + 1});
        want.push_back({300, 200, 8, 494, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, 4.0 * k + 1});
    }
    ExpectVolley(want);
    // Opposite lines, phased by the spawn x kept in its first steps.
    vihu[s].timer = 2;
    vihu[s].x = 123;
    vihu[s].cooldown[1] = 5;
    update_e_patterns(s);
    EXPECT_EQ(vihu[s].varC, 123.f);
}

TEST_F(EnemyTypes16To26, SpiralThrowerStopsOnTheGroundAndThrowsEvery40Steps) {
    struct Case {
        float timer;
        bool boss;
        int bullets, draws;
        float dy;
    };
    // It moves down 2 at timers 280, 320, 1280 and 1320, and stands still at 400, 440 and 900. It
    // throws 42 bullets with one draw at 320, 400, 440 and 1280, but not at 280 or 1320, not at
    // 321, and not while a boss is up.
    const Case cases[] = {{280, false, 0, 0, 2},   {320, false, 42, 1, 2}, {400, false, 42, 1, 0},
                          {440, false, 42, 1, 0},  {900, false, 0, 0, 0},  {1280, false, 42, 1, 2},
                          {1320, false, 0, 0, 2},  {320, true, 0, 0, 2},   {321, false, 0, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        SetUp();
        // Scroll speed 2 gives dy 2 for the moving cases and 0 once it has stopped on the ground.
        Stage.scrollSpeed = 2;
        hpbarexists = c.boss;
        const int s = Place(ENEMY23, 400, 200, 1);
        vihu[s].timer = c.timer;
        DrawCounter draws;
        update_e_patterns(s);
        EXPECT_EQ(draws.Count(), c.draws);
        EXPECT_EQ(LiveBullets(), c.bullets);
        EXPECT_FLOAT_EQ(Pos(s).y - 200, c.dy);
    }
}

TEST_F(EnemyTypes16To26, SideShipMirrorsItsPathButNotItsSalvos) {
    const int a_ = Place(ENEMY24, 400, 200, 1);
    const int b_ = Place(ENEMY24, 400, 200, 2);
    for (int t = 0; t < 300; ++t) {
        for (int s : {a_, b_}) {
            vihu[s].timer = static_cast<float>(t);
            // Pinning y at 10 every step keeps both ships out of the fire band, so only their
            // paths are compared.
            vihu[s].sprite.SetPosition(vihu[s].sprite.GetPosition().x, 10);  // outside the fire band
            update_e_patterns(s);
        }
    }
    // After 300 steps, mode 1's shift to the right equals mode 2's shift to the left within 0.01,
    // and both sit at the same y.
    EXPECT_NEAR(Pos(a_).x - 400, 400 - Pos(b_).x, 1e-2);
    EXPECT_FLOAT_EQ(Pos(a_).y, Pos(b_).y);
    EXPECT_GT(Pos(a_).x - 400, 300.f);  // 5 px per step at first, then a sway
    EXPECT_EQ(vihu[a_].varC, 0.f);
    EXPECT_EQ(LiveBullets(), 0);

    struct Case {
        int moveMode;
        float timer;
        int salvo;   // bullets of the salvo (31 = three fans and two streams)
        float wingX;  // x of the first fan's muzzle
    };
    // Mode 1 and mode 2 at timer 100 both fire a salvo of 31 with the first muzzle at 520, so the
    // salvo is not mirrored. At timer 150 it starts from 280, and timer 120 fires nothing.
    const Case cases[] = {{1, 100, 31, 520}, {2, 100, 31, 520}, {1, 150, 31, 280}, {1, 120, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveMode * 1000 + c.timer);
        SetUp();
        const int s = Place(ENEMY24, 400, 200, c.moveMode);
        vihu[s].timer = c.timer;
        update_e_patterns(s);
        EXPECT_EQ(LiveBullets(), c.salvo);
        if (c.salvo) {
            // The muzzle is taken after this step's move.
            const float moved = Pos(s).x - 400;
            // Pati[0] is read as the salvo's first bullet, since SetUp emptied the pool before the
            // step.
            EXPECT_NEAR(Pati[0].sprite.GetPosition().x - moved, c.wingX, 1.0);
        }
    }
}

TEST_F(EnemyTypes16To26, SideShipNeedleBurstsSpeedUpUntilTheReload) {
    struct Case {
        float timer, cooldown;
        int needles;
        float after;
    };
    // At timer 2 a burst of 6 needles comes out for cooldown[1] from -1 down to -21, but not at 0.
    // At -21 the reload to 80 happens; -1 and -20 are left as they were. Timer 3 gives no burst.
    const Case cases[] = {{2, -1, 6, -1}, {3, -1, 0, -1}, {2, -20, 6, -20}, {2, -21, 6, 80}, {2, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer * 100 + c.cooldown);
        SetUp();
        const int s = Place(ENEMY24, 400, 200, 1);
        vihu[s].timer = c.timer;
        vihu[s].cooldown[1] = c.cooldown;
        update_e_patterns(s);
        EXPECT_EQ(Bullets(BULLET_IMG_MEDIUM_A), c.needles);
        EXPECT_EQ(vihu[s].cooldown[1], c.after);
    }
}

TEST_F(EnemyTypes16To26, SideShipClimbsAfter1200AndLeavesAfter1600) {
    const int s = Place(ENEMY24, 400, 200, 1);
    for (float t : {1200.f, 1201.f, 1600.f}) {
        vihu[s].timer = t;
        update_e_patterns(s);
        EXPECT_EQ(vihu[s].alive, 1);
    }
    // varB reads 2 once the climb has begun; the ship stays alive up to timer 1600 and its slot is
    // freed at 1601.
    EXPECT_EQ(vihu[s].varB, 2.f);
    vihu[s].timer = 1601;
    update_e_patterns(s);
    EXPECT_EQ(vihu[s].alive, 0);
}

TEST_F(EnemyTypes16To26, TankTurnsItsBodyOneDegreeAndFiresAlongIt) {
    struct Case {
        float angle, shipX;
        float after;
    };
    // Ship straight below: a side test of 0 turns the negative way, then it hunts around the line.
    const Case cases[] = {{0, 400, -1}, {-1, 400, 0}, {0, 700, 1}, {90, 400, 89}, {45, 100, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle * 1000 + c.shipX);
        SetUp();
        const int s = Place(ENEMY25, 400, 600, 1);  // below the fire window
        Ship(c.shipX, 900);
        vihu[s].angle = c.angle;
        update_e_patterns(s);
        EXPECT_FLOAT_EQ(vihu[s].angle, c.after);
    }

    struct Fire {
        int moveMode;
        float y, timer;
        int bullets;
    };
    // Mode 1 fires 50 bullets at timer 30 and mode 2 fires 9, but mode 2 fires nothing at timer
    // 31. Mode 1 still fires at y -30, but not at -31 or 500.
    const Fire fires[] = {{1, 200, 30, 50}, {2, 200, 30, 9}, {1, -30, 0, 50}, {1, -31, 0, 0},
                          {1, 500, 0, 0},   {2, 200, 31, 0}};
    for (const Fire& f : fires) {
        SCOPED_TRACE(f.moveMode * 10000 + f.y * 10 + f.timer);
        SetUp();
        const int s = Place(ENEMY25, 400, f.y, f.moveMode);
        vihu[s].timer = f.timer;
        update_e_patterns(s);
        EXPECT_EQ(LiveBullets(), f.bullets);
    }
}

TEST_F(EnemyTypes16To26, BrakingGunshipSpeedFactorAndCycle) {
    struct Speed {
        float y, varB, after;
    };
    // The speed factor varB: above the top at -20 it is set to 3, while -5 leaves 2. At y 200 a
    // factor of 2 becomes 1.92 and 1 stays 1. At 450 a factor of 2 becomes 2.1 and 3 stays 3.
    const Speed speeds[] = {{-20, 1, 3}, {-5, 2, 2}, {200, 2, 1.92f}, {200, 1, 1}, {450, 2, 2.1f}, {450, 3, 3}};
    for (const Speed& c : speeds) {
        SCOPED_TRACE(c.y * 10 + c.varB);
        SetUp();
        const int s = Place(ENEMY26, 400, c.y);
        vihu[s].speed = 2;
        vihu[s].varB = c.varB;
        vihu[s].timer = 1;
        update_e_patterns(s);
        EXPECT_FLOAT_EQ(vihu[s].varB, c.after);
        // The step then moves speed × new factor, e.g. 2 × 1.92 = 3.84 px down from 200.
        EXPECT_NEAR(Pos(s).y - c.y, 2 * c.after, 1e-4);
    }

    struct Fire {
        float y, timer, cooldown;
        int streams, sprays, draws;
        float after;
    };
    const Fire fires[] = {
        {200, 3, -1, 24, 0, 0, -1},   // six aimed streams of four
        {200, 4, -1, 0, 0, 0, -1},    // not one of every 3 steps
        {200, 3, -21, 0, 0, 0, 60},   // the reset
        {200, 5, 35, 0, 64, 128, 35}, // a spray: offset and jitter per bullet
        {200, 5, 25, 0, 64, 128, 25},
        {200, 5, 30, 0, 0, 0, 30},
        {-1, 3, -1, 0, 0, 0, 60},     // above the top: held at 60
        {520, 3, -1, 0, 0, 0, -1},    // below the band
    };
    for (const Fire& f : fires) {
        // Folds y and cooldown into one trace number for the failure message.
        SCOPED_TRACE(f.y * 1000 + f.cooldown);
        SetUp();
        // Set again so the stream and spray counts are for single bullets.
        MULTIBULLET = 1;
        const int s = Place(ENEMY26, 400, f.y);
        vihu[s].timer = f.timer;
        vihu[s].cooldown[2] = f.cooldown;
        DrawCounter draws;
        update_e_patterns(s);
        EXPECT_EQ(draws.Count(), f.draws);
        EXPECT_EQ(Bullets(BULLET_IMG_MEDIUM_SPIN), f.streams);
        EXPECT_EQ(Bullets(BULLET_IMG_SMALL), f.sprays);
        EXPECT_EQ(vihu[s].cooldown[2], f.after);
    }
}

// ---- Wrecks ----

TEST_F(EnemyTypes16To26, WreckStepsDrawTheirStatedCounts) {
    struct Case {
        const char* name;
        int type, moveMode;
        float timer, deathTimer;
        int draws;
    };
    // A blast step draws two per small blast; the final blow one for the ring and two per large blast.
    const Case cases[] = {
        {"fortress blast", ENEMY17, 1, 3, 5, 2},     {"fortress quiet", ENEMY17, 1, 4, 5, 0},
        {"fortress final", ENEMY17, 1, 4, 0, 23},    {"gunship blast", ENEMY20, 0, 2, 5, 4},
        {"gunship quiet", ENEMY20, 0, 3, 5, 0},      {"gunship final", ENEMY20, 0, 3, 0, 23},
        {"rings blast", ENEMY22, 0, 2, 5, 4},        {"rings final", ENEMY22, 0, 3, 0, 23},
        {"spinner blast", ENEMY23, 0, 2, 5, 2},      {"spinner final", ENEMY23, 0, 3, 0, 15},
        {"side ship blast", ENEMY24, 1, 2, 5, 2},    {"side ship final", ENEMY24, 1, 3, 0, 43},
        {"tank blast", ENEMY25, 1, 3, 5, 2},         {"tank final", ENEMY25, 1, 4, 0, 23},
        {"sinking blast", ENEMY26, 0, 2, 5, 2},      {"sinking quiet", ENEMY26, 0, 3, 5, 0},
        {"sinking has no final", ENEMY26, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int s = Place(c.type, 400, 300, c.moveMode);
        vihu[s].varC = 1;  // rings already thrown
        vihu[s].dying = true;
        vihu[s].timer = c.timer;
        vihu[s].deathTimer = c.deathTimer;
        DrawCounter draws;
        update_e_patterns(s);
        EXPECT_EQ(draws.Count(), c.draws);
        EXPECT_EQ(LiveBullets(), 0);
    }
}

TEST_F(EnemyTypes16To26, WreckFinalBlows) {
    struct Case {
        int type, moveMode;
        float shake;
        int white;
        bool clears;
        int fragments;
        float corner;  // offset of the first fragment from the body
    };
    // Fortress and tank leave 4 fragments, 50 and 20 off the body. The curtain gunship and the
    // side ship clear the bullets, and the side ship also flashes white to 30. The spinner shakes
    // 10 and every other type shakes 20.
    const Case cases[] = {{ENEMY17, 1, 20, 0, false, 4, 50}, {ENEMY20, 0, 20, 0, true, 0, 0},
                          {ENEMY22, 0, 20, 0, false, 0, 0},  {ENEMY23, 0, 10, 0, false, 0, 0},
                          {ENEMY24, 1, 20, 30, true, 0, 0},  {ENEMY25, 1, 20, 0, false, 4, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        // One stray bullet is fired before the wreck, so a cleared screen shows as 0 live bullets
        // and an uncleared one as 1.
        ShootBullet(100, 100, 1, 0, BULLET_IMG_SMALL, BULLET_SINGLE, false, 0);
        const int s = Place(c.type, 400, 300, c.moveMode);
        vihu[s].varC = 1;
        vihu[s].dying = true;
        vihu[s].timer = 1;
        vihu[s].deathTimer = 0;
        update_e_patterns(s);
        EXPECT_EQ(CameraShakeIntensity[0], c.shake);
        EXPECT_EQ(whitescreen, c.white);
        EXPECT_EQ(LiveBullets(), c.clears ? 0 : 1);
        EXPECT_EQ(LiveItems(ITEM_BOMB_FRAGMENT), c.fragments);
        if (c.fragments) {
            const Vec2f p = Pos(s);
            // The first fragment lies at the body less the corner offset, truncated; for a
            // fortress that has not moved that is (350, 250).
            EXPECT_EQ(Item[0].sprite.GetPosition().x, std::trunc(p.x - c.corner));
            EXPECT_EQ(Item[0].sprite.GetPosition().y, std::trunc(p.y - c.corner));
        }
        int rings = 0;
        for (const ParticleClass& p : Particle) rings += p.alive && p.type == PARTICLE_RING;
        // Each final blow leaves exactly one ring particle.
        EXPECT_EQ(rings, 1);
    }
}

TEST_F(EnemyTypes16To26, WreckTints) {
    struct Case {
        int type;
        float deathFrames;
        int r, g, b;
        float scale;
    };
    // The fortress tint changes with deathFrames: (106, 104, 164) at 1 and (155, 55, 115) at 50.
    // The curtain gunship at 120 reads (205, 5, 45). Only the sinking wreck shrinks, to 0.995
    // after one step.
    const Case cases[] = {
        {ENEMY17, 1, 106, 104, 164, 1},  {ENEMY17, 50, 155, 55, 115, 1}, {ENEMY20, 120, 205, 5, 45, 1},
        {ENEMY26, 10, 255, 235, 235, 0.995f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.deathFrames);
        SetUp();
        const int s = Place(c.type, 400, 700, 1);
        vihu[s].dying = true;
        // deathTimer 5 keeps every wreck short of its final blow, so only the tint step runs.
        vihu[s].deathTimer = 5;
        vihu[s].deathFrames = c.deathFrames;
        update_e_patterns(s);
        EXPECT_EQ(vihu[s].tintR, c.r);
        EXPECT_EQ(vihu[s].tintG, c.g);
        EXPECT_EQ(vihu[s].tintB, c.b);
        EXPECT_FLOAT_EQ(vihu[s].sprite.GetScale().x, c.scale);
    }
}

// A sinking wreck's scale loses the decimal 0.005 per step, a double, and each step is rounded to the float
// scale. The two readings part late: after 194 steps the scale is 0.0300008077, where steps of the float 0.005
// would leave 0.0300008096.
TEST_F(EnemyTypes16To26, SinkingWreckShrinksByTheDoubleStep) {
    const int s = Place(ENEMY26, 400, 700, 1);
    vihu[s].dying = true;
    // A deathTimer of 1000 keeps the final blow away for all 194 steps.
    vihu[s].deathTimer = 1000;
    float expected = 1, inFloat = 1;
    for (int step = 0; step < 194; ++step) {
        update_e_patterns(s);
        // Subtracts in double and then rounds to float, the reading the wreck is expected to
        // follow.
        expected = static_cast<float>(expected - 0.005);
        inFloat -= 0.005f;
    }
    EXPECT_EQ(vihu[s].sprite.GetScale().x, expected);
    EXPECT_EQ(expected, 0.0300008077f);
    EXPECT_NE(expected, inFloat);
}

// ---- Each type's life on a headless field: spawned, it moves, fires, and dies ----

TEST_F(EnemyTypes16To26, LifeOnTheField) {
    struct Case {
        const char* name;
        int type, x, y;
        float angle, speed;
        int moveMode, variant;
        float scroll;
        int deathUpdates;  // updates from the killing one until the slot is freed
        float shake;       // of the final blow (0: none)
        int fragments;     // bomb fragments left behind
    };
    // The deathUpdates column is 1 for the small fliers, whose slot is freed on the killing
    // update. The big types take 31, 61 or 71 updates.
    const Case cases[] = {
        {"diver", ENEMY16, 400, -50, 0, 6, 0, 1, 0, 1, 0, 0},
        {"fortress", ENEMY17, 400, -100, 0, 0, 3, 5, 2, 71, 20, 4},
        {"gunship", ENEMY18, 300, -30, 0, 3, 0, 2, 0, 1, 0, 0},
        {"emplacement", ENEMY19, 300, 0, 0, 0, 0, 2, 2, 1, 0, 1},
        {"curtain gunship", ENEMY20, 400, 0, 0, 0, 0, 2, 0, 71, 20, 0},
        {"fighter", ENEMY21, 300, -20, 0, 4, 0, 1, 0, 1, 0, 0},
        {"ring thrower", ENEMY22, 400, 0, 0, 0, 0, 1, 2, 61, 20, 1},
        {"spinner", ENEMY23, 400, 0, 0, 0, 0, 1, 2, 61, 10, 1},
        {"side ship", ENEMY24, -100, 200, 0, 0, 1, 1, 0, 61, 20, 0},
        {"tank", ENEMY25, 300, 0, 0, 0, 1, 1, 2, 31, 20, 5},
        {"braking gunship", ENEMY26, 400, -50, 0, 2, 0, 3, 0, 31, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Stage.scrollSpeed = c.scroll;
        Ship(600, 560);
        SpawnEnemy(c.x, c.y, c.angle, c.speed, 1000, c.type, c.moveMode, c.variant);
        // Slot 0 is read as the new enemy, because SetUp reset the enemy pool index to 0 before
        // this spawn.
        const int s = 0;

        int frames = 0;
        // Runs the full update loop until the first bullet or beam appears, and gives up after 400
        // frames.
        while (LiveBullets() == 0 && Laser[s].alive == 0 && frames < 400) {
            update_enemies();
            ++frames;
        }
        ASSERT_LT(frames, 400) << "never fired";
        ASSERT_EQ(vihu[s].alive, 1);
        const Vec2f p = Pos(s);
        EXPECT_TRUE(p.x != c.x || p.y != c.y) << "never moved";

        // An hp below zero should start the death on the next update. The loop counts updates
        // until the slot is freed and gives up after 200.
        vihu[s].hp = -1;
        int updates = 0;
        while (vihu[s].alive == 1 && updates < 200) {
            update_enemies();
            ++updates;
        }
        EXPECT_EQ(updates, c.deathUpdates);
        EXPECT_EQ(CameraShakeIntensity[0], c.shake);
        EXPECT_EQ(LiveItems(ITEM_BOMB_FRAGMENT), c.fragments);
        // The sinking gunship's 31 death updates leave 30 shrink steps, so its scale ends near 1 −
        // 30 × 0.005 = 0.85.
        if (c.type == ENEMY26) { EXPECT_NEAR(vihu[s].sprite.GetScale().x, 1 - 30 * 0.005f, 1e-4); }
    }
}

}  // namespace
