// Behaviours of enemy types 8 to 15: volley sizes, reloads, beams and the random draws of their effects.
#include "enemy_support.h"

#include "combat/effects.h"
#include "support/volley.h"

namespace {

// Adds a count of live enemies by type to the shared playfield, so the carrier test can see the
// missiles it launches.
class EnemyTypes8To15 : public EnemyField {
protected:
    // Scans the whole enemy pool and counts a slot only when it is alive and has the given type.
    static int LiveEnemies(int type) {
        int n = 0;
        for (const enemy& e : vihu) n += e.alive && e.type == type;
        return n;
    }
};

// Expects 32 bullets per multibullet level from the main stream, so 32, 64 and 96, and the reload
// of cooldown[1] to 40 in each round.
TEST_F(EnemyTypes8To15, MidshipStreamVolleyGrowsWithMultibullet) {
    for (int mb : {1, 2, 3}) {
        SCOPED_TRACE(mb);
        // TEST_F runs SetUp only once, before the body, so it is called by hand here to give each
        // round fresh pools and globals; aENEMY goes back to 0, so every round spawns into the
        // same slot.
        SetUp();
        MULTIBULLET = mb;
        const int s = Place(ENEMY_MIDSHIP, 400, 100, 1);
        // Place loaded every cooldown to 5, so only this one is opened below zero and only the
        // main stream may fire this step.
        vihu[s].cooldown[1] = -1;
        enemy_pattern_8(s);
        EXPECT_EQ(LiveBullets(), 32 * mb);
        EXPECT_EQ(vihu[s].cooldown[1], 40.f);
    }
    // Late in the cycle only the rear guns fire, a pair every other frame.
    SetUp();
    const int s = Place(ENEMY_MIDSHIP, 400, 100, 1);
    // With cooldown[1] at 10 the main stream is held. Only the rear-gun cooldown is opened: it
    // reloads to 1 and leaves cooldown[1] as it was.
    vihu[s].cooldown[1] = 10;
    vihu[s].cooldown[2] = -1;
    enemy_pattern_8(s);
    EXPECT_EQ(LiveBullets(), 2);
    EXPECT_EQ(vihu[s].cooldown[2], 1.f);
    EXPECT_EQ(vihu[s].cooldown[1], 10.f);
}

TEST_F(EnemyTypes8To15, GunshipPairsAndReloadByStageAndMultibullet) {
    struct Case {
        int stage, mb, bullets;
        float reload;
    };
    // Each case is {stage, multibullet, bullets, reload}. Bullets are 2 per multibullet level in
    // every case. The reload is 20 only for stage 1 with multibullet 1 and 2 in the rest.
    const Case cases[] = {{1, 1, 2, 20}, {2, 1, 2, 2}, {1, 2, 4, 2}, {2, 3, 6, 2}};
    for (const Case& c : cases) {
        // Folds stage and multibullet into one trace number; stage 2 with multibullet 3 reads 23.
        SCOPED_TRACE(c.stage * 10 + c.mb);
        SetUp();
        CURRENT_STAGE = c.stage;
        MULTIBULLET = c.mb;
        const int s = Place(ENEMY9, 400, 100, 1);
        vihu[s].cooldown[2] = -1;
        enemy_pattern_9(s);
        EXPECT_EQ(LiveBullets(), c.bullets);
        EXPECT_EQ(vihu[s].cooldown[2], c.reload);
    }
}

TEST_F(EnemyTypes8To15, CruiserRampCycleRestartsWhenBackInTheBand) {
    xRANK = 0.5f;
    const int s = Place(ENEMY10, 50, 200, 3, 2);
    // An odd value that no reload would give, so the next check shows that the step outside the
    // band left it alone.
    vihu[s].cooldown[0] = -9;
    enemy_pattern_10(s);  // outside 100 < x < 700: nothing happens
    EXPECT_EQ(vihu[s].cooldown[0], -9.f);
    vihu[s].x = 300;
    enemy_pattern_10(s);
    EXPECT_EQ(vihu[s].cooldown[0], 25.f);
    EXPECT_EQ(LiveBullets(), 0);  // 25 is not below 20 yet
}

TEST_F(EnemyTypes8To15, MissileCarrierLaunchesInItsBandAndIsWorthMoreThere) {
    CURRENT_STAGE = 1;
    // Move mode 0 at y 100 is the launch band. cooldown[1] at -1 opens the launch, and the reload
    // to 7 confirms the launch took place.
    const int s = Place(ENEMY11, 400, 100, 0);
    vihu[s].cooldown[1] = -1;
    vihu[s].timer = 10;
    enemy_pattern_11(s);
    EXPECT_EQ(LiveEnemies(ENEMY_MISSILE), 2);
    EXPECT_EQ(LiveBullets(), 0);  // stage 1: missiles only
    EXPECT_EQ(vihu[s].killScore, 2000.f);
    EXPECT_EQ(vihu[s].cooldown[1], 7.f);

    // The second carrier keeps cooldown[1] at 5 from Place, yet it still puts two bullets out at
    // stage 3. Its kill score reads 1000 away from the band, against 2000 inside it.
    CURRENT_STAGE = 3;
    const int t = Place(ENEMY11, 400, 300, 0);
    vihu[t].timer = 10;
    enemy_pattern_11(t);
    EXPECT_EQ(LiveBullets(), 2);
    EXPECT_EQ(vihu[t].killScore, 1000.f);
}

TEST_F(EnemyTypes8To15, BeamPlatformWarnsThenFires) {
    struct Case {
        float timer;
        int alive, mode;
    };
    // Timers 121 to 149 show the warning, 151 to 269 the firing beam, and 100, 150 and 270 no beam
    // at all. The beam lives in Laser at the enemy's own slot.
    const Case cases[] = {{100, 0, 0},  {121, 1, LASER_WARNING}, {149, 1, LASER_WARNING}, {150, 0, 0},
                          {151, 1, LASER_FIRING}, {269, 1, LASER_FIRING}, {270, 0, 0}};
    const int s = Place(ENEMY14, 400, 300, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        // The beam is cleared before every case so that alive reflects this single step only.
        Laser[s] = LaserClass{};
        vihu[s].timer = c.timer;
        // Position is restored each round so that movement from the previous step does not shift
        // the next case.
        vihu[s].sprite.SetPosition(400, 300);
        enemy_pattern_14(s);
        EXPECT_EQ(Laser[s].alive, c.alive);
        if (c.alive) {
            EXPECT_EQ(Laser[s].mode, c.mode);
        }
    }
    EXPECT_EQ(vihu[s].shielded, 0);
    // Timer 40 is the step that raises the shield and sets the sprite to scale 0.2; the loop above
    // left the shield at 0.
    vihu[s].timer = 40;
    enemy_pattern_14(s);
    EXPECT_EQ(vihu[s].shielded, 1);
    EXPECT_FLOAT_EQ(vihu[s].sprite.GetScale().x, 0.2f);
}

TEST_F(EnemyTypes8To15, BeamStarUsesEightSlotsFromItsOwn) {
    // Spawn keeps aENEMY when it lies within 0 to VIHU_LIMIT, so the star takes slot 249 and the
    // test can check the lasers on both sides of it.
    aENEMY = 249;
    const int s = Place(ENEMY15, 400, 300, 0);
    ASSERT_EQ(s, 249);
    enemy_pattern_15(s);
    // Only slots 249 to 256, eight beams starting at its own slot, may be lit; 247, 248 and 257,
    // 258 stay dark.
    for (int k = 247; k <= 258; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Laser[k].alive, k >= 249 && k <= 256 ? 1 : 0);
    }
    EXPECT_EQ(Laser[249].mode, LASER_FIRING);
    EXPECT_FLOAT_EQ(vihu[s].angle, 0.5f);
}

TEST_F(EnemyTypes8To15, EffectsDrawInTheirStatedCounts) {
    struct Case {
        const char* name;
        int type;
        bool dying;
        float varD, timer;
        int draws;
    };
    // Wreck bursts happen when varD is 3, or when timer is 3 for the star and the bomber, and each
    // burst makes 2 draws; the values 4 make none. A live bomber makes 6 draws at varD 7.5 and
    // none at varD 0.
    const Case cases[] = {
        {"cruiser wreck burst", ENEMY10, true, 3, 0, 2},
        {"cruiser wreck quiet", ENEMY10, true, 4, 0, 0},
        {"star wreck burst", ENEMY15, true, 0, 3, 2},
        {"star wreck quiet", ENEMY15, true, 0, 4, 0},
        {"bomber wreck burst", ENEMY12, true, 0, 3, 2},
        {"bomber exhaust", ENEMY12, false, 7.5f, 0, 6},  // per glow: angle, speed, then the particle's own
        {"bomber falling in", ENEMY12, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int s = Place(c.type, 400, 700, 0);
        vihu[s].dying = c.dying;
        vihu[s].varD = c.varD;
        vihu[s].timer = c.timer;
        // Opens cooldown[0] so that no effect is held back by the reload Place loaded.
        vihu[s].cooldown[0] = -1;
        DrawCounter draws;
        update_e_patterns(s);
        EXPECT_EQ(draws.Count(), c.draws);
    }
}

// The wreck's sound does not wait for a burst step: any dying step with the shared reload below 0 plays it
// (the reload then reads 5); a reload still running is left alone.
TEST_F(EnemyTypes8To15, BurningWrecksSoundInEveryStepTheReloadAllows) {
    struct Case { const char* name; int type; float varD, timer; };
    const Case cases[] = {
        {"cruiser, no burst", ENEMY10, 4, 0}, {"cruiser, burst", ENEMY10, 3, 0},
        {"bomber, no burst", ENEMY12, 0, 4}, {"bomber, burst", ENEMY12, 0, 3},
        {"star, no burst", ENEMY15, 0, 4}, {"star, burst", ENEMY15, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reload of -1 must leave Explosionsound3reload at 5 after the step; a running reload of
        // 2 must come out unchanged.
        for (int reload : {-1, 2}) {
            SetUp();
            const int s = Place(c.type, 400, 700, 0);
            vihu[s].dying = true;
            vihu[s].varD = c.varD;
            vihu[s].timer = c.timer;
            Explosionsound3reload = reload;
            update_e_patterns(s);
            EXPECT_EQ(Explosionsound3reload, reload < 0 ? 5 : reload);
        }
    }
}

TEST_F(EnemyTypes8To15, MineLayerStaggersItsRhythmAtTimerTwo) {
    xRANK = 0;
    // aika is reset as well as xRANK, so the timer-2 stagger is tested from a known global count.
    aika = 0;
    const int s = Place(ENEMY13, 400, 300, 0);
    vihu[s].timer = 2;
    vihu[s].cooldown[1] = -1;
    // At timer 2 with cooldown[1] open, the layer drops one bullet and reloads to 5.
    enemy_pattern_13(s);
    EXPECT_EQ(LiveBullets(), 1);
    EXPECT_FLOAT_EQ(vihu[s].cooldown[1], 5.f);

    // The first layer's bullet is still alive, so an unchanged count of 1 shows that the layer at
    // y 600 added none.
    const int t = Place(ENEMY13, 400, 600, 0);  // below the mining band
    vihu[t].cooldown[1] = -1;
    enemy_pattern_13(t);
    EXPECT_EQ(LiveBullets(), 1);
}

// ENEMY9's guns at the highest rank row: angles 0, -7 and 7, each from muzzle (14, 36) and then (-14, 36), which
// at angle 0 are 14 px left and right of the body and 36 below it; speed 9, kind 500, not aimed, delay 0.
TEST_F(EnemyTypes8To15, Enemy9GunsFireTheRowOfTheirRank) {
    const int s = Place(ENEMY9, 400, 200, 1);  // path 1 stands still
    vihu[s].cooldown[2] = -1;
    MULTIBULLET = 3;
    enemy_pattern_9(s);
    // Two bullets per angle in firing order: x 386 then 414, both at y 236, which is 400 ∓ 14 and
    // 200 + 36.
    std::vector<WantBullet> want;
    for (double a : {0.0, -7.0, 7.0}) {
        want.push_back({386, 236, 9, a, BULLET_IMG_MEDIUM_B, 500, 0});
        want.push_back({414, 236, 9, a, BULLET_IMG_MEDIUM_B, 500, 0});
    }
    ExpectVolley(want);
    // At stage 2 with multibullet 3 the reload is 2, the same as the matching row of the pairs
    // test.
    EXPECT_EQ(vihu[s].cooldown[2], 2.f);
}

}  // namespace
