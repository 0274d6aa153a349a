// The enemy pass: kill scoring, the chain and medal cycle, shot hit boxes, cover, shields, the bomb,
// revenge emitters and the lock-on choice.
#include "enemy_support.h"

#include <cmath>

namespace {

struct KillCase {
    const char* name;
    int type;
    float distance;    // ship straight below the enemy
    int bonusX;        // chain length before the kill
    int bombTime;      // BombTime during the update
    bool bombKill;     // the bomb, not a pre-set negative hp, kills it
    int bombBonusFlag; // P_Bomb.bonus
    int medalCycle;    // MedalDropper before
    int score;         // expected
    double rank;       // expected RANK gain
    int chain;         // expected BONUS_X
    const char* text;
    int medals, fragments;
    int medalCycleAfter;
};

class EnemyKillScoring : public EnemyField, public ::testing::WithParamInterface<KillCase> {};

TEST_P(EnemyKillScoring, ScoresRankChainTextAndDrops) {
    const KillCase& c = GetParam();
    Ship(400, 50 + c.distance);
    BONUS_X = c.bonusX;
    MedalDropper = c.medalCycle;
    const int slot = Spawn(c.type, 400, 50, c.bombKill ? 0 : -1, 1, 0);
    if (c.bombKill)
        Bomb(2, c.bombBonusFlag, c.bombTime);
    else
        BombTime = c.bombTime;
    const double rank0 = RANK;

    update_enemies();

    EXPECT_EQ(SCORE, c.score);
    EXPECT_DOUBLE_EQ(RANK - rank0, c.rank);
    EXPECT_EQ(BONUS_X, c.chain);
    EXPECT_EQ(BONUS_TIMER, 20);
    EXPECT_EQ(LastText(), c.text);
    EXPECT_EQ(LiveItems(ITEM_MEDAL), c.medals);
    EXPECT_EQ(LiveItems(ITEM_BOMB_FRAGMENT), c.fragments);
    EXPECT_EQ(MedalDropper, c.medalCycleAfter);
    EXPECT_EQ(vihu[slot].alive, 0);  // no death delay: exploded in the same update
}

// ENEMY5: 500 points, medal carrier. ENEMY_SATELLITE: 500, fragment. ENEMY13: 300, outside the chain.
// ENEMY_BARREL: 100, 15000 for a bomb kill, outside the chain.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyKillScoring,
    ::testing::Values(
        KillCase{"PointBlankStartsChain", ENEMY5, 30, 0, -1, false, 0, 0, 5000, 2500, 1, "10x", 0, 0, 1},
        KillCase{"FarKillAddsNoRank", ENEMY5, 460, 0, -1, false, 0, 0, 500, 0, 1, "1x", 0, 0, 1},
        KillCase{"ExactlyFiftyIsNine", ENEMY5, 50, 0, -1, false, 0, 0, 4500, 2000, 1, "9x", 0, 0, 1},
        KillCase{"ChainOfTwoPays500", ENEMY5, 120, 1, -1, false, 0, 0, 4500, 2000, 2, "8x+500", 0, 0, 1},
        KillCase{"ChainTenToEleven", ENEMY5, 120, 10, -1, false, 0, 0, 9000, 2000, 11, "8x+5000", 0, 0, 1},
        KillCase{"ChainStaysAtEleven", ENEMY5, 120, 11, -1, false, 0, 0, 9000, 2000, 11, "8x+5000", 0, 0, 1},
        KillCase{"OverlongChainHeld", ENEMY5, 120, 14, -1, false, 0, 0, 9000, 2000, 11, "8x+5000", 0, 0, 1},
        KillCase{"FifthMedalKillDrops", ENEMY5, 120, 0, -1, false, 0, 4, 4000, 2000, 1, "8x", 1, 0, 0},
        KillCase{"BombKillNoChain", ENEMY5, 120, 3, 5, true, 0, 0, 4000, 2000, 3, "8x", 0, 0, 1},
        KillCase{"BonusBombMedalAtTwo", ENEMY5, 120, 0, 5, true, 1, 2, 4000, 2000, 0, "8x", 1, 0, 3},
        KillCase{"BonusBombAtFour", ENEMY5, 120, 0, 5, true, 1, 4, 4000, 2000, 0, "8x", 1, 0, 0},
        KillCase{"BonusBombAtZero", ENEMY5, 120, 0, 5, true, 1, 0, 4000, 2000, 0, "8x", 0, 0, 1},
        KillCase{"BombTimeZeroNeitherChainsNorBonus", ENEMY5, 120, 3, 0, false, 1, 2, 4000, 2000, 3, "8x", 0, 0, 3},
        KillCase{"BarrelBombBonus", ENEMY_BARREL, 120, 0, 5, true, 0, 0, 15800, 400, 0, "8x", 0, 0, 0},
        KillCase{"BarrelShotNoBombBonus", ENEMY_BARREL, 120, 0, -1, false, 0, 0, 800, 400, 0, "8x", 0, 0, 0},
        KillCase{"FragmentCarrier", ENEMY_SATELLITE, 120, 0, -1, false, 0, 0, 4000, 2000, 1, "8x", 0, 1, 0},
        KillCase{"OutsideChainPlainText", ENEMY13, 120, 2, -1, false, 0, 0, 2400, 1200, 2, "8x", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A kill adds MULTIPLIER x killScore (an int times a float) to the int score: the sum is a float, then
// truncated. Past 2^24 a float holds only even numbers (from 2^25 multiples of four), so 16777217 + 500 gives
// 16777716 and 33554435 + 500 gives 33554936, where a double sum would give 16777717 and 33554935.
TEST_F(EnemyField, KillScoreIsAFloatSum) {
    const struct {
        int score;
        float distance;
        int want, inDouble;
    } cases[] = {
        {1000, 460, 1500, 1500},
        {16777217, 460, 16777716, 16777717},
        {20000001, 30, 20005000, 20005001},  // multiplier 10
        {33554435, 460, 33554936, 33554935},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        SetUp();
        Ship(400, 50 + c.distance);
        SCORE = c.score;
        Spawn(ENEMY5, 400, 50, -1, 1, 0);  // 500 points; a chain of one pays no bonus
        update_enemies();
        EXPECT_EQ(SCORE, c.want);
        EXPECT_EQ(static_cast<int>(c.score + static_cast<double>(MULTIPLIER) * 500), c.inDouble);
    }
}

// The box of a 64 x 64 enemy with hitDiv 2 at (400, 300): 368 < px < 432, 268 < py < 340, every edge a miss.
TEST_F(EnemyField, ShotHitBoxEdges) {
    struct Probe {
        float x, y;
        bool hit;
    };
    const Probe probes[] = {{368, 300, false}, {368.5f, 300, true}, {432, 300, false}, {431.5f, 300, true},
                            {400, 268, false}, {400, 268.5f, true}, {400, 340, false}, {400, 339.5f, true}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        ResetAllPools();
        Ship(400, 320);
        const int slot = Spawn(ENEMY5, 400, 300, 100, 1);
        const int shot = Shot(p.x, p.y, 3);
        update_enemies();
        EXPECT_EQ(fPati[shot].alive, p.hit ? 0 : 1);
        EXPECT_FLOAT_EQ(vihu[slot].hp, p.hit ? 97.f : 100.f);
        EXPECT_EQ(vihu[slot].hitFlash, p.hit ? 7 : -1);
    }
}

TEST_F(EnemyField, OverlappingShotsAllHitButTheKillScoresOnce) {
    Ship(400, 420);  // 120 px: multiplier 8
    const int slot = Spawn(ENEMY5, 400, 300, 0, 1);
    const int s1 = Shot(400, 300, 1);
    const int s2 = Shot(401, 301, 1);
    const int s3 = Shot(399, 299, 1, SHOT_FLAME);  // a flame spark takes a further 0.5
    update_enemies();
    EXPECT_EQ(fPati[s1].alive + fPati[s2].alive + fPati[s3].alive, 0);
    EXPECT_FLOAT_EQ(vihu[slot].hp, -3.5f);
    EXPECT_EQ(SCORE, 4000);
    EXPECT_EQ(vihu[slot].alive, 0);
    update_enemies();
    EXPECT_EQ(SCORE, 4000);
}

// Each hit draws r first; a third of them then draw the spark's angle and speed, in that order. The spark
// and the impact particle come in that order too; a flame spark leaves no impact.
TEST_F(EnemyField, ShotHitDrawsSparkThenImpact) {
    bool seen[2][2] = {};  // [flame][spark]
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        for (int flame = 0; flame < 2; ++flame) {
            ResetAllPools();
            aPARTICLE = aENEMY = 0;
            const int slot = Spawn(ENEMY5, 400, 300, 100, 1);
            const int shot = Shot(403, 302, 1, flame ? SHOT_FLAME : SHOT_MAIN);
            random_state = seed * 7919u;
            const std::uint32_t before = random_state;
            const int r = ftoi(Random(0, 100));
            const float angle = Random(0, 360);
            const float speed = Random(2, 22);
            random_state = before;
            update_enemies();
            SCOPED_TRACE(testing::Message() << "seed " << seed << " flame " << flame << " r " << r);
            ASSERT_EQ(fPati[shot].alive, 0);
            const bool spark = r % 3 == 0;
            seen[flame][spark] = true;
            int n = 0;
            if (spark) {
                EXPECT_EQ(Particle[n].type, PARTICLE_SPARK);
                EXPECT_EQ(Particle[n].speed, float(ftoi(speed)));
                EXPECT_EQ(Particle[n].angle, float(ftoi(angle)));
                EXPECT_EQ(Particle[n].sprite.GetPosition().x, 403.f);
                EXPECT_EQ(Particle[n].sprite.GetPosition().y, 302.f);
                ++n;
            }
            if (!flame) {
                EXPECT_EQ(Particle[n].type, PARTICLE_HIT);
                EXPECT_EQ(Particle[n].speed, 5.f);
                EXPECT_EQ(Particle[n].angle, 180.f);
                ++n;
            }
            EXPECT_EQ(Particle[n].alive, 0);
            EXPECT_FLOAT_EQ(vihu[slot].hp, flame ? 98.5f : 99.f);
        }
    }
    EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]);
}

TEST_F(EnemyField, EnemyAboveTheTopEdgeTakesTheBombButNoShots) {
    Ship(400, 500);
    const int high = Spawn(ENEMY5, 400, -32, 100, 1);  // Y == -(H/2)
    const int low = Spawn(ENEMY5, 200, -31, 100, 1);
    const int s1 = Shot(400, -32, 5);
    const int s2 = Shot(200, -31, 5);
    update_enemies();
    EXPECT_EQ(fPati[s1].alive, 1);
    EXPECT_FLOAT_EQ(vihu[high].hp, 100);
    EXPECT_EQ(fPati[s2].alive, 0);
    EXPECT_FLOAT_EQ(vihu[low].hp, 95);

    Bomb(2);
    update_enemies();
    EXPECT_FLOAT_EQ(vihu[high].hp, 98);
    EXPECT_EQ(vihu[high].bombHit, 1);
}

// Shielded and covered enemies shrug off shots; the bomb hurts both, and a bomb kill scores as usual.
TEST_F(EnemyField, ShieldAndCoverStopShotsButNotTheBomb) {
    Ship(400, 420);
    Bomb_target[0].alive = 1;  // a ground structure over the tank
    Bomb_target[0].sprite.SetSubRect({0, 0, 200, 200});
    Bomb_target[0].sprite.SetPosition(600, 300);
    const int shielded = Spawn(ENEMY_BOSS5_ADD, 300, 300, 50);
    const int covered = Spawn(ENEMY_TANK, 600, 300, 50);
    const int inTheOpen = Spawn(ENEMY_TANK, 200, 300, 50);
    const int air = Spawn(ENEMY5, 620, 300, 50, 1);  // air enemies are not covered
    const int shots[4] = {Shot(300, 300), Shot(580, 300), Shot(200, 300), Shot(640, 300)};
    update_enemies();
    EXPECT_EQ(fPati[shots[0]].alive, 1);
    EXPECT_EQ(fPati[shots[1]].alive, 1);
    EXPECT_EQ(fPati[shots[2]].alive, 0);
    EXPECT_EQ(fPati[shots[3]].alive, 0);
    EXPECT_TRUE(vihu[shielded].invulnerable);
    EXPECT_TRUE(vihu[covered].invulnerable);
    EXPECT_FALSE(vihu[inTheOpen].invulnerable);
    EXPECT_FLOAT_EQ(vihu[shielded].hp, 50);
    EXPECT_FLOAT_EQ(vihu[covered].hp, 50);
    EXPECT_FLOAT_EQ(vihu[air].hp, 49);

    Bomb(30);
    update_enemies();
    EXPECT_FLOAT_EQ(vihu[covered].hp, 20);
    EXPECT_EQ(vihu[covered].sprite.GetColor(), Color(77, 77, 255, 255));  // the hit flash
    EXPECT_EQ(vihu[shielded].bombHit, 1);
    EXPECT_FLOAT_EQ(vihu[shielded].hp, 20);

    // 20 - 30 < 0 (19 - 30 for the two that took a shot): all four die to the bomb, each paying its 500 times
    // the point-blank multiplier of where it stood (10 within 50 px of the ship, one less per further 50 px);
    // no chain runs during a blast and none of them has a bomb bonus.
    const int victims[] = {shielded, covered, inTheOpen, air};
    int want = 0;
    for (int v : victims) {
        const Vec2f p = vihu[v].sprite.GetPosition();
        const double d = std::hypot(p.x - 400.0, p.y - 420.0);
        int m = 1;
        while (m < 10 && d < 50 * (10 - m)) ++m;
        want += 500 * m;
    }
    const int score0 = SCORE;
    update_enemies();
    for (int v : victims) EXPECT_TRUE(vihu[v].dying || !vihu[v].alive) << v;
    EXPECT_EQ(SCORE - score0, want);
}

struct RevengeCase {
    double rank;
    float distance;
    bool expected;
};

TEST_F(EnemyField, RevengeEmitterNeedsHighRankAndDistance) {
    const RevengeCase cases[] = {{6000001, 141, true}, {6000000, 300, false}, {9000000, 140, false},
                                 {9000000, 300, true}};
    for (const RevengeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " at " << c.distance);
        ResetAllPools();
        aBEMITTER = 0;
        RANK = c.rank;
        xRANK = static_cast<float>(RANK / 10000000);
        Ship(400, 300 + c.distance);
        Spawn(ENEMY_SATELLITE, 400, 300, -1);  // 64 x 90, revengeCount 1
        update_enemies();
        EXPECT_EQ(BEmitter[0].alive != 0, c.expected);
        if (c.expected) {
            EXPECT_EQ(BEmitter[0].x, 400);
            EXPECT_EQ(BEmitter[0].y, 300);
            EXPECT_EQ(BEmitter[0].life, static_cast<int>(10 * xRANK * xRANK));
            EXPECT_EQ(BEmitter[0].spreadX, 62);  // 0.7 x 90 in double is just under 63
            EXPECT_EQ(BEmitter[0].spreadY, 44);  // 0.7 x width
            EXPECT_EQ(BEmitter[0].count, 1);
        }
    }
}

TEST_F(EnemyField, LockOnPicksTheNearestEligibleLowerSlotOnTies) {
    Ship(400, 500);
    Spawn(ENEMY5, 300, 400, 100, 1);                // slot 0
    Spawn(ENEMY5, 500, 400, 100, 1);                // slot 1: same distance
    const int far = Spawn(ENEMY5, 400, 100, 100, 1);
    const int shielded = Spawn(ENEMY_BOSS5_ADD, 400, 450, 100);  // nearest, but invulnerable after its first update
    update_enemies();
    EXPECT_EQ(targeted_enemy, shielded);  // invulnerable is last update's value: still 0 at its first update
    Ship(400, 500);
    update_enemies();
    EXPECT_EQ(targeted_enemy, 0);
    EXPECT_FLOAT_EQ(Player.targetX, 300);
    EXPECT_NE(targeted_enemy, far);
}

TEST_F(EnemyField, LeavingTheAreaFreesSilently) {
    const int slots[4] = {Spawn(ENEMY5, 1501, 300, -1, 1), Spawn(ENEMY5, -701, 300, -1, 1),
                          Spawn(ENEMY5, 400, -801, -1, 1), Spawn(ENEMY5, 400, 1201, -1, 1)};
    const int edge = Spawn(ENEMY5, 1500, 1200, 100, 1);
    DrawCounter draws;
    update_enemies();
    for (int s : slots) EXPECT_EQ(vihu[s].alive, 0);
    EXPECT_EQ(vihu[edge].alive, 1);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(draws.Count(), 0);
}

TEST_F(EnemyField, DeathDelayKeepsTheBehaviourRunningAndExplodesLater) {
    Ship(400, 420);
    const int slot = Spawn(ENEMY10, 400, 300, -1);  // death timer 60
    update_enemies();
    EXPECT_TRUE(vihu[slot].dying);
    EXPECT_EQ(vihu[slot].alive, 1);
    const int score = SCORE;
    for (int f = 0; f < 59; ++f) update_enemies();
    EXPECT_EQ(vihu[slot].alive, 1);
    EXPECT_FLOAT_EQ(vihu[slot].deathFrames, 60);
    update_enemies();
    EXPECT_EQ(vihu[slot].alive, 0);
    EXPECT_EQ(SCORE, score);
}

TEST_F(EnemyField, BehaviourSetDyingExplodesWithoutScore) {
    const int slot = Spawn(ENEMY5, 400, 300, 100, 1);
    vihu[slot].dying = true;
    update_enemies();
    EXPECT_EQ(vihu[slot].alive, 0);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(BONUS_TIMER, 0);
}

TEST_F(EnemyField, OrbDeathStillSetsMultiplierAndChainWindow) {
    Ship(400, 330);
    Spawn(ENEMY_ORB, 400, 300, -1);
    update_enemies();
    EXPECT_EQ(MULTIPLIER, 10);
    EXPECT_EQ(BONUS_TIMER, 20);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(LastText(), "");
}

TEST_F(EnemyField, BigEnemiesFlagTheScreenAndStageThreeTintsBlue) {
    struct Case {
        int type, stage, flag;
    };
    const Case cases[] = {{ENEMY_BIG_TANK, 2, 1}, {ENEMY9, 1, 1}, {ENEMY9, 2, 0}, {ENEMY5, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ResetAllPools();
        Ship(400, 500);
        STAGE_BIG_ENEMIES_SCREEN = 0;
        CURRENT_STAGE = c.stage;
        Spawn(c.type, 400, -300, 100, 1);
        update_enemies();
        EXPECT_EQ(STAGE_BIG_ENEMIES_SCREEN, c.flag);
    }
    ResetAllPools();
    CURRENT_STAGE = 3;
    const int slot = Spawn(ENEMY5, 400, -300, 100, 1);
    update_enemies();
    EXPECT_EQ(vihu[slot].sprite.GetColor(), Color(135, 135, 195, 255));
}

}  // namespace
