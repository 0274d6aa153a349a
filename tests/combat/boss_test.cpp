/*
 * Tests for boss pieces, whole bosses and the warning banner, all run against shared global state.
 * Each test starts from SetUp, which empties the pools, puts the spawn cursor aBOSS back to 0 and
 * reseeds the random sequence. Bpart tests cover three things: what InitPart writes for each part
 * type, what a piece asks to be drawn or hit, and how MoveTo eases a sprite. The boss tests cover
 * SpawnBoss: it writes into the Pomo slot that aBOSS points at, then moves the cursor on. Loops
 * that spawn more than once call SetUp again, so every case lands in Pomo[0].
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/draws.h"
#include "combat/boss.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

class BossTest : public ::testing::Test {
protected:
    // SetUp gives the HP bar ticks, hpbarappear and i3 nonzero values. The spawn tests can then
    // tell a value that SpawnBoss wrote from one that was simply never touched.
    void SetUp() override {
        ResetAllPools();
        aBOSS = 0;
        setrandoms();
        i3 = 7;
        hpbarappear = 1;
        HP_TACKPOS1 = HP_TACKPOS2 = HP_TACKPOS3 = 0.5f;
    }
    // The pools and the cursor are emptied here too, so no boss built by one test is still in its
    // slot when the next test starts.
    void TearDown() override {
        ResetAllPools();
        aBOSS = 0;
        i3 = 0;
    }
};

// A piece that has lived a while: every field InitPart is meant to reset holds something else.
Bpart WornPiece() {
    // Every field starts away from the value InitPart gives it, and alive starts at 0, so each
    // reset the tests check is a real write. The image is Boss1IMG because the PART_NONE test
    // expects that image to survive.
    Bpart p;
    p.sprite.SetImage(Boss1IMG);
    p.sprite.SetPosition(123.f, 456.f);
    p.sprite.SetRotation(45.f);
    p.sprite.SetScale(2.f, 3.f);
    p.sprite.SetColor(Color(1, 2, 3, 4));
    p.hitFlash = 4;
    p.deathFrames = 17;
    p.noBonus = 1;
    p.frame = 6;
    p.noFlash = true;
    p.hidden = true;
    p.hittable = true;
    p.angle = 33;
    p.sheetX = 99;
    p.sheetY = 98;
    p.hitDiv = 7.f;
    p.alive = 0;
    return p;
}

// hp and maxHp are separate expectations because they can differ: the MID44 armour piece expects
// hp 10000000 but maxHp 1000. cx and cy are the sprite centre, which mostly sits at half the frame
// but not always, as the MID62 body at (0, 490) shows.
struct PartCase {
    int type;
    const Image* image;
    IntRect sub;
    float cx, cy;
    int hp, maxHp;
    bool hittable;
    float hitDiv;
    bool noFlash;
};

TEST_F(BossTest, InitPartGivesTheTypeItsPictureAndStatsAndResetsTheRest) {
    // Each row gives one part type its image, its sheet frame, its centre, its hit points and its
    // hit settings. Only the frame rectangle sets frameW and frameH; the 120 by 120 size passed to
    // InitPart has no effect on these types.
    const PartCase cases[] = {
        {PART_UKKO_TURRET, &Boss1turretIMG, {0, 0, 50, 50}, 25, 25, 1200, 1000, true, 1.f, false},
        {PART_MID44_ARMOR, &Midboss44IMG, {350, 6, 406, 102}, 28, 48, 10000000, 1000, false, 2.25f, false},
        // The numbers, not the names, pick the frame: 471 is the upper gun.
        {PART_MID48_GUN_R, &Midboss46bIMG, {286, 4, 350, 128}, 32, 62, 700, 700, true, 2.25f, false},
        {PART_MID48_GUN_L, &Midboss46bIMG, {286, 132, 350, 256}, 32, 62, 700, 700, true, 2.25f, false},
        {PART_MID63_BEAM, &BigBeamIMG, {0, 150, 200, 170}, 100, 0, 2000, 1000, false, 2.25f, true},
        {PART_MID62_BODY, &Midboss6AIRIMG, {0, 0, 474, 980}, 0, 490, 2000, 1000, false, 2.25f, false},
        {PART_FINAL_TURRETS, &Boss6turrets, {0, 0, 106, 212}, 53, 70, 4200, 4000, true, 2.f, false},
        {PART_FINAL_BUTT, &Boss6butt, {0, 0, 206, 290}, 103, 145, 5500, 5500, true, 3.f, false},
        {PART_TLB_SHIELD, &ShieldIMG1, {0, 0, 128, 128}, 64, 64, 20000, 20000, false, 2.25f, true},
        {PART_MID12_BODY, &Midboss2IMG, {0, 0, 400, 400}, 200, 200, 2000, 2000, true, 2.25f, false},
        {PART_MID31_BODY, &Midboss31IMG, {0, 0, 264, 280}, 132, 140, 1000, 1000, false, 2.25f, false},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.type);
        Bpart p = WornPiece();
        // The -74 and 68 must come back unchanged as offsetX and offsetY. The last two arguments
        // matter only to the hit-box types tested further down.
        p.InitPart(c.type, -74, 68, 120, 120);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.sprite.GetImage(), c.image);
        EXPECT_EQ(p.sprite.GetSubRect(), c.sub);
        // frameW and frameH come from the sub rectangle. For MID44_ARMOR, {350, 6, 406, 102} gives
        // 56 by 96, and sheetX, sheetY keep its top-left corner at 350, 6.
        EXPECT_EQ(p.frameW, c.sub.Width());
        EXPECT_EQ(p.frameH, c.sub.Height());
        EXPECT_EQ(p.sheetX, c.sub.left);
        EXPECT_EQ(p.sheetY, c.sub.top);
        EXPECT_FLOAT_EQ(p.sprite.GetCenter().x, c.cx);
        EXPECT_FLOAT_EQ(p.sprite.GetCenter().y, c.cy);
        EXPECT_EQ(p.hp, c.hp);
        EXPECT_EQ(p.maxHp, c.maxHp);
        EXPECT_EQ(p.hittable, c.hittable);
        EXPECT_FLOAT_EQ(p.hitDiv, c.hitDiv);
        EXPECT_EQ(p.noFlash, c.noFlash);
        // The common reset and the tail.
        EXPECT_FALSE(p.hidden);
        // After the per-type values, every type expects the same reset: opaque white colour, the
        // parking spot at (-2000, -2000), no rotation, unit scale, and every counter set back to
        // 0.
        EXPECT_EQ(p.sprite.GetColor(), Color(255, 255, 255, 255));
        EXPECT_FLOAT_EQ(p.sprite.GetPosition().x, -2000.f);
        EXPECT_FLOAT_EQ(p.sprite.GetPosition().y, -2000.f);
        EXPECT_FLOAT_EQ(p.sprite.GetRotation(), 0.f);
        EXPECT_FLOAT_EQ(p.sprite.GetScale().x, 1.f);
        EXPECT_FLOAT_EQ(p.sprite.GetScale().y, 1.f);
        EXPECT_EQ(p.frame, 0);
        EXPECT_EQ(p.hitFlash, 0);
        EXPECT_EQ(p.deathFrames, 0);
        EXPECT_EQ(p.noBonus, 0);
        EXPECT_EQ(p.angle, 0);
        EXPECT_EQ(p.alive, 1);
        EXPECT_FLOAT_EQ(p.offsetX, -74.f);
        EXPECT_FLOAT_EQ(p.offsetY, 68.f);
    }
}

// PART_NONE sets no image, so the sprite keeps the one WornPiece gave it. The piece is still made
// invisible by two things, a 1x1 frame and a fully transparent colour. It also gets 10000 hit
// points and cannot be hit, yet it is marked alive.
TEST_F(BossTest, EmptyPieceKeepsItsImageAndIsInvisibleAndUnhittable) {
    Bpart p = WornPiece();
    p.InitPart(PART_NONE, 5, 6, 120, 120);
    EXPECT_EQ(p.type, PART_NONE);
    EXPECT_EQ(p.sprite.GetImage(), &Boss1IMG);
    EXPECT_EQ(p.sprite.GetSubRect(), (IntRect{0, 0, 1, 1}));
    EXPECT_EQ(p.sprite.GetColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(p.hp, 10000);
    EXPECT_EQ(p.maxHp, 10000);
    EXPECT_FALSE(p.hittable);
    EXPECT_FALSE(p.hidden);
    EXPECT_EQ(p.alive, 1);
    EXPECT_FLOAT_EQ(p.sprite.GetPosition().x, -2000.f);
    EXPECT_FLOAT_EQ(p.sprite.GetRotation(), 0.f);
}

TEST_F(BossTest, HitBoxTypesTakeTheirSizeFromTheCallAndReachOnlyPartOfIt) {
    Bpart box = WornPiece();
    // For PART_HITBOX the frame is the size passed in, 200 by 350, and its centre is half of that,
    // (100, 175). The piece is hidden and alpha 0, but it can still be hit.
    box.InitPart(PART_HITBOX, 0, 200, 200, 350);
    EXPECT_EQ(box.sprite.GetImage(), &TESTBOSSIMG);
    EXPECT_EQ(box.sprite.GetSubRect(), (IntRect{0, 0, 200, 350}));
    EXPECT_FLOAT_EQ(box.sprite.GetCenter().x, 100.f);
    EXPECT_FLOAT_EQ(box.sprite.GetCenter().y, 175.f);
    EXPECT_TRUE(box.hidden);
    EXPECT_TRUE(box.hittable);
    EXPECT_EQ(box.sprite.GetColor(), Color(255, 255, 255, 0));
    EXPECT_EQ(box.hp, 1000);
    EXPECT_FLOAT_EQ(box.offsetY, 200.f);
    // Shots are caught within frame / hitDiv of the centre on each side, not within the full size.
    EXPECT_NEAR(box.frameW / box.hitDiv, 88.9f, 0.05f);
    EXPECT_NEAR(box.frameH / box.hitDiv, 155.6f, 0.05f);

    Bpart core = WornPiece();
    // The test core is drawn, since hidden is false, but its alpha is 0. Its hp is 100000000
    // against a maxHp of 1000.
    core.InitPart(PART_TEST_CORE, 0, 0, 120, 120);
    EXPECT_EQ(core.sprite.GetImage(), &TestCore);
    EXPECT_FALSE(core.hidden);
    EXPECT_EQ(core.hp, 100000000);
    EXPECT_EQ(core.maxHp, 1000);
    EXPECT_EQ(core.sprite.GetColor(), Color(255, 255, 255, 0));

    Bpart gun;
    gun.InitPart(PART_MID44_GUN, 0, 0, 120, 120);
    EXPECT_FLOAT_EQ(gun.frameW / gun.hitDiv, 44.f);  // hitDiv 1: the whole width on each side
}

struct GpCase {
    float rotation;
    int a, b;
    float dx, dy;  // expected offset from the piece's position
};

TEST_F(BossTest, LocalPointsFollowTheSpriteRotation) {
    // Each row gives a local point (a, b) at one rotation, and the offset from (300, 200) where it
    // is expected to land. At 90 degrees, (0, 10) is expected near (+10, 0) and (10, 0) near (0,
    // -10). The small leftovers such as 0.00116 are expected values too.
    const GpCase cases[] = {
        {0.f, 0, 0, 0.f, 0.f},
        {0.f, 5, 7, 5.f, 7.f},
        {30.f, 0, 0, 0.f, 0.f},
        {90.f, 0, 10, 9.99999993f, 0.00116f},
        {90.f, 10, 0, 0.00116f, -9.99999993f},
        {180.f, 0, 10, 0.0023f, -10.f},
    };
    for (const GpCase& c : cases) {
        SCOPED_TRACE(c.rotation);
        Bpart p;
        // The piece is built afresh for each rotation, so no rotation or position carries over
        // from one case to the next.
        p.InitPart(PART_BOSS_PART1, 0, 0, 120, 120);
        p.sprite.SetPosition(300.f, 200.f);
        p.sprite.SetRotation(c.rotation);
        p.angle = 77;  // the script's angle field plays no part
        EXPECT_NEAR(p.GP(c.a, c.b, GP_X), 300.f + c.dx, 1e-4);
        EXPECT_NEAR(p.GP(c.a, c.b, GP_Y), 200.f + c.dy, 1e-4);
        EXPECT_EQ(p.GP(c.a, c.b, 3), 0.f);
        EXPECT_EQ(p.GP(c.a, c.b, 0), 0.f);
    }
}

TEST_F(BossTest, PartMoveToEasesTowardTheTarget) {
    Bpart p;
    p.InitPart(PART_BOSS_PART1, 0, 0, 120, 120);

    // The step is the remaining distance divided by the third argument: (300 - 100) / 2 gives 100,
    // so x ends at 200.
    p.sprite.SetPosition(100.f, 100.f);
    p.MoveTo(300, 100, 2.f, 0.f);
    EXPECT_NEAR(p.sprite.GetPosition().x, 200.f, 1e-3);
    // Heading 90 over 57.3 is a hair short of a right angle: the move drifts 0.035 px upward.
    EXPECT_NEAR(p.sprite.GetPosition().y, 100.f - 0.0347f, 1e-3);

    p.sprite.SetPosition(250.f, 40.f);
    // When the start and the target are the same, the distance is zero and the sprite must not
    // move at all.
    p.MoveTo(250, 40, 10.f, 0.f);
    EXPECT_FLOAT_EQ(p.sprite.GetPosition().x, 250.f);
    EXPECT_FLOAT_EQ(p.sprite.GetPosition().y, 40.f);

    // The heading comes from the truncated position, the distance from the exact one.
    p.sprite.SetPosition(10.9f, 20.9f);
    // With a divisor of 1 the whole distance is covered in one step. The mix of truncated heading
    // and exact distance still lands within half a pixel of (110, 220).
    p.MoveTo(110, 220, 1.f, 0.f);
    EXPECT_NEAR(p.sprite.GetPosition().x, 110.f, 0.5f);
    EXPECT_NEAR(p.sprite.GetPosition().y, 220.f, 0.5f);
}

TEST_F(BossTest, BossMoveToStartsFromTheStoredPositionEveryCall) {
    // boss::MoveTo measures from the stored x, y, not from the core sprite, and adds the step to
    // wherever the core sits. From (0, 0) toward (0, 100) with divisor 2 the step is (0, 50),
    // which takes the core from (50, 50) to (50, 100).
    boss bs;
    bs.core.InitPart(PART_BOSS_PART1, 0, 0, 120, 120);
    bs.core.sprite.SetPosition(50.f, 50.f);
    bs.x = 0;
    bs.y = 0;
    bs.MoveTo(0, 100, 2.f, 0.f);
    EXPECT_NEAR(bs.core.sprite.GetPosition().x, 50.f, 1e-3);
    EXPECT_NEAR(bs.core.sprite.GetPosition().y, 100.f, 1e-3);
    bs.MoveTo(0, 100, 2.f, 0.f);  // same frame: x, y not refreshed, so it moves the same again
    EXPECT_NEAR(bs.core.sprite.GetPosition().y, 150.f, 1e-3);
    bs.x = 0;
    bs.y = 100;
    // Here the stored position equals the target, so the step is 0, whatever the divisor. The core
    // stays at y 150.
    bs.MoveTo(0, 100, 30.f, 0.f);
    EXPECT_NEAR(bs.core.sprite.GetPosition().y, 150.f, 1e-3);
}

// liveParts lists, in order, the part slots expected to be alive after the spawn. The hit* fields
// are the hit box's type, frame size and offset, and layer is 1 only for kinds 64 and 65.
struct SpawnCase {
    int arg, kind, hp, killScore, deathLength;
    int hitType, hitW, hitH, hitX, hitY;
    int coreType;
    float startX, startY;
    float tick1, tick2, tick3;
    int layer;
    std::vector<int> liveParts;
};

TEST_F(BossTest, SpawnBossBuildsEveryKindFromItsTable) {
    // N (-1) is the tick value expected where a case has HP_TACKPOS set to -1. SetUp's 0.5 makes
    // that write visible.
    const float N = -1.f;
    const std::vector<SpawnCase> cases = {
        {1, 1, 10000, 12000, 200, PART_HITBOX, 200, 350, 0, 0, PART_UKKO_FRAME, 400, -270, 0.42f, N, N, 0,
         {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {2, 2, 12000, 15000, 200, PART_HITBOX, 220, 180, 0, 0, PART_NIMBUS_FRAME, 400, -500, 0.42f, N, N, 0,
         {1, 2, 3, 4, 5, 6}},
        {3, 3, 13500, 20000, 220, PART_HITBOX, 220, 220, 0, 0, PART_HITBOX, 400, -500, 0.25f, N, N, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, 4, 17000, 25000, 200, PART_HITBOX, 450, 200, 0, 0, PART_KING_CRIMSON_BODY, 400, -500, 0.65f, 0.2f, N, 0,
         {1, 2}},
        {5, 5, 20000, 30000, 200, PART_HITBOX, 200, 200, 0, 0, PART_NONE, 400, -800, 0.62f, 0.25f, N, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {6, 6, 9500, 35000, 400, PART_HITBOX, 300, 300, 0, 200, PART_FINAL_HEAD, 400, -2000, 0.825f, 0.645f, 0.405f,
         0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 19}},
        {7, 7, 9200, 50000, 340, PART_HITBOX, 200, 200, 0, 0, PART_TLB_BODY, 400, -600, 0.4f, 0.f, 0.f, 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {12, 12, 2200, 10000, 130, PART_HITBOX, 200, 250, 0, 0, PART_MID12_BODY, 500, -250, N, N, N, 0, {}},
        {31, 31, 3400, 15000, 130, PART_HITBOX, 200, 200, 0, 0, PART_MID31_BODY, 1200, 800, N, N, N, 0, {}},
        {42, 42, 2500, 3000, 120, PART_TEST_CORE, 120, 120, 0, 0, PART_MID42_BODY, 1400, 1000, N, N, N, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14}},
        {43, 43, 3400, 12000, 70, PART_HITBOX, 120, 230, 0, 0, PART_MID43_BODY, 400, 1300, N, N, N, 0, {1, 2}},
        {44, 44, 3500, 9000, 120, PART_HITBOX, 100, 100, 0, 0, PART_MID44_BODY, 400, 1300, N, N, N, 0,
         {1, 2, 3, 4, 5, 6}},
        {45, 45, 1800, 7500, 120, PART_HITBOX, 200, 200, 0, -200, PART_MID45_BODY, 250, -1000, N, N, N, 0,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {46, 45, 1800, 7500, 120, PART_HITBOX, 200, 200, 0, -200, PART_MID45_BODY, 650, -1000, N, N, N, 0,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {47, 47, 3600, 20500, 120, PART_HITBOX, 300, 200, 0, 0, PART_MID47_BODY, 500, -1000, N, N, N, 0, {1, 2}},
        {48, 48, 3600, 40500, 120, PART_HITBOX, 200, 200, 0, 0, PART_MID48_BODY, 500, -1000, N, N, N, 0, {1, 2}},
        {51, 51, 3600, 15000, 120, PART_HITBOX, 200, 200, 0, 0, PART_MID51_BODY, 5000, -1000, N, N, N, 0, {1}},
        {60, 60, 1900, 15000, 210, PART_HITBOX, 300, 300, 0, 0, PART_MID60_BODY, 400, -500, N, N, N, 0, {0, 1}},
        {61, 61, 2400, 15000, 120, PART_HITBOX, 300, 300, -100, 0, PART_MID61_BODY, 0, -1000, N, N, N, 0,
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {62, 62, 2400, 15000, 120, PART_HITBOX, 300, 300, 400, 50, PART_MID62_BODY, 0, -1000, N, N, N, 0,
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {63, 63, 5400, 30000, 150, PART_HITBOX, 200, 300, 0, 0, PART_MID63_BODY, 0, -1000, N, N, N, 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}},
        {64, 64, 3600, 25000, 120, PART_HITBOX, 200, 200, 0, 0, PART_MID64_BODY, 400, 1050, N, N, N, 1, {1, 2}},
        {65, 65, 3700, 100000, 160, PART_HITBOX, 350, 200, 0, 0, PART_MID65_BODY, 400, 1050, N, N, N, 1, {}},
        {66, 66, 3000, 15000, 60, PART_HITBOX, 200, 200, 0, 0, PART_MID66_BODY, 400, -500, N, N, N, 0,
         {0, 1, 2, 3, 4}},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.arg);
        // SetUp is called again to empty the pools and put aBOSS back to 0, so every case spawns
        // into Pomo[0].
        SetUp();
        Pomo[0] = boss{};
        // Slot 20 is alive but appears in no expected liveParts list. SpawnBoss must therefore
        // clear slots all the way up to BOSS_PART_SLOTS, not only the ones a kind uses.
        Pomo[0].part[20].alive = 1;  // stale piece from an earlier boss
        DrawCounter draws;
        SpawnBoss(c.arg);
        // The DrawCounter is expected to read 0, so SpawnBoss must take nothing from the random
        // sequence.
        EXPECT_EQ(draws.Count(), 0);
        EXPECT_EQ(aBOSS, 1);
        const boss& bs = Pomo[0];
        EXPECT_EQ(bs.alive, 1);
        EXPECT_EQ(bs.kind, c.kind);
        EXPECT_EQ(bs.hp, c.hp);
        EXPECT_EQ(bs.maxHp, c.hp);
        EXPECT_EQ(bs.killScore, c.killScore);
        EXPECT_EQ(bs.deathLength, c.deathLength);
        EXPECT_EQ(bs.layer, c.layer);
        EXPECT_EQ(bs.hitBox.type, c.hitType);
        EXPECT_EQ(bs.hitBox.frameW, c.hitW);
        EXPECT_EQ(bs.hitBox.frameH, c.hitH);
        EXPECT_FLOAT_EQ(bs.hitBox.offsetX, float(c.hitX));
        EXPECT_FLOAT_EQ(bs.hitBox.offsetY, float(c.hitY));
        EXPECT_TRUE(bs.hitBox.hidden);
        EXPECT_FLOAT_EQ(bs.hitBox.sprite.GetPosition().x, -2000.f);
        EXPECT_FLOAT_EQ(bs.hitBox.sprite.GetPosition().y, -2000.f);
        EXPECT_EQ(bs.core.type, c.coreType);
        EXPECT_EQ(bs.core.alive, 1);
        EXPECT_FLOAT_EQ(bs.core.sprite.GetPosition().x, c.startX);
        EXPECT_FLOAT_EQ(bs.core.sprite.GetPosition().y, c.startY);
        EXPECT_FLOAT_EQ(HP_TACKPOS1, c.tick1);
        EXPECT_FLOAT_EQ(HP_TACKPOS2, c.tick2);
        EXPECT_FLOAT_EQ(HP_TACKPOS3, c.tick3);
        std::vector<int> live;
        // Liveness is checked over every slot. Parking position and type are checked only below
        // BOSS_PARTS_USED, and a slot there that is not alive must hold PART_NONE.
        for (int k = 0; k < BOSS_PART_SLOTS; ++k) {
            if (bs.part[k].alive) live.push_back(k);
            if (k < BOSS_PARTS_USED) {
                EXPECT_FLOAT_EQ(bs.part[k].sprite.GetPosition().x, -2000.f);
                EXPECT_FLOAT_EQ(bs.part[k].sprite.GetPosition().y, -2000.f);
                if (!bs.part[k].alive) {
                    EXPECT_EQ(bs.part[k].type, PART_NONE);
                }
            }
        }
        EXPECT_EQ(live, c.liveParts);
        // The common start of every kind.
        EXPECT_EQ(bs.x, -2000);
        EXPECT_EQ(bs.y, -2000);
        EXPECT_EQ(bs.phase, 1);
        EXPECT_FLOAT_EQ(bs.deathFrames, -5.f);
        EXPECT_EQ(bs.damageMode, DAMAGE_VULNERABLE);
        EXPECT_EQ(bs.aimTracking, 1);
        EXPECT_FLOAT_EQ(bs.aimX, 400.f);
        EXPECT_FLOAT_EQ(bs.aimY, 300.f);
        EXPECT_EQ(i3, 0);
        EXPECT_FLOAT_EQ(hpbarappear, 0.f);
    }
}

TEST_F(BossTest, SpawnBossSetsKindVariablesAndTurnedPieces) {
    // Argument 46 builds kind 45 in mirror: var[6] and var[7] swap from 800, 250 to 300, 650, and
    // the core starts at x 650.
    SpawnBoss(MIDBOSS_45);
    SpawnBoss(MIDBOSS_46);
    EXPECT_EQ(Pomo[0].kind, 45);
    EXPECT_FLOAT_EQ(Pomo[0].var[6], 800.f);
    EXPECT_FLOAT_EQ(Pomo[0].var[7], 250.f);
    EXPECT_EQ(Pomo[1].kind, 45);
    EXPECT_FLOAT_EQ(Pomo[1].var[6], 300.f);
    EXPECT_FLOAT_EQ(Pomo[1].var[7], 650.f);
    EXPECT_FLOAT_EQ(Pomo[1].core.sprite.GetPosition().x, 650.f);

    // The sum only shows these four fields come to zero; it would miss values that cancel out.
    // var[1] is expected to be 90 for all four kinds.
    for (int kind : {BOSS_UKKO, BOSS_NIMBUS, BOSS_KING_CRIMSON, MIDBOSS_12}) {
        SpawnBoss(kind);
        const boss& bs = Pomo[aBOSS - 1];
        EXPECT_FLOAT_EQ(bs.var[1], 90.f) << kind;
        EXPECT_FLOAT_EQ(bs.var[0] + bs.var[2] + bs.var[6] + bs.var[7], 0.f) << kind;
    }

    // The sixth spawn came back round to slot 0.
    EXPECT_EQ(aBOSS, 1);
    EXPECT_EQ(Pomo[0].kind, MIDBOSS_12);

    // The spider lands in slot 1. Its turned pieces must have both their angle field and their
    // sprite rotation set. Its core is PART_NONE, so the core is transparent.
    SpawnBoss(BOSS_PIPESPIDER);
    const boss& spider = Pomo[1];
    EXPECT_EQ(spider.kind, BOSS_PIPESPIDER);
    for (float v : spider.var) EXPECT_EQ(v, 0.f);
    EXPECT_EQ(spider.part[5].angle, 90);
    EXPECT_FLOAT_EQ(spider.part[5].sprite.GetRotation(), 90.f);
    EXPECT_EQ(spider.part[6].angle, 90);
    EXPECT_EQ(spider.part[17].angle, 0);
    EXPECT_EQ(spider.part[18].angle, 180);
    EXPECT_FLOAT_EQ(spider.part[18].sprite.GetRotation(), 180.f);
    EXPECT_EQ(spider.core.type, PART_NONE);
    EXPECT_EQ(spider.core.sprite.GetColor(), Color(0, 0, 0, 0));
}

TEST_F(BossTest, SpawnBossOverwritesALiveBossAndWrapsTheCursor) {
    // An out-of-range cursor sends the spawn to slot 0. Every field set below is then expected
    // back at its starting value, so a boss that was alive is overwritten completely.
    aBOSS = 7;  // out of range: restarts at 0
    Pomo[0].alive = 1;
    Pomo[0].phase = 4;
    Pomo[0].deathFrames = 30.f;
    Pomo[0].hitFlash = 3;
    Pomo[0].timer = 500.f;
    Pomo[0].timerInt = 500;
    Pomo[0].phaseFrames = 900;
    Pomo[0].timedOut = 1;
    Pomo[0].phaseTimedOut = 1;
    Pomo[0].damageMode = DAMAGE_ARMORED;
    Pomo[0].cooldown[6] = 12.f;
    Pomo[0].var[9] = 3.f;
    Pomo[0].layer = 1;
    Pomo[0].part[12].alive = 1;
    Pomo[0].part[12].type = PART_MID42_ORB;
    SpawnBoss(MIDBOSS_43);
    const boss& bs = Pomo[0];
    EXPECT_EQ(aBOSS, 1);
    EXPECT_EQ(bs.kind, MIDBOSS_43);
    EXPECT_EQ(bs.phase, 1);
    EXPECT_FLOAT_EQ(bs.deathFrames, -5.f);
    EXPECT_EQ(bs.hitFlash, 0);
    EXPECT_EQ(bs.timer, 0.f);
    EXPECT_EQ(bs.timerInt, 0);
    EXPECT_EQ(bs.phaseFrames, 0);
    EXPECT_EQ(bs.timedOut, 0);
    EXPECT_EQ(bs.phaseTimedOut, 0);
    EXPECT_EQ(bs.damageMode, DAMAGE_VULNERABLE);
    EXPECT_EQ(bs.cooldown[6], 0.f);
    EXPECT_EQ(bs.var[9], 0.f);
    EXPECT_EQ(bs.layer, 0);
    EXPECT_EQ(bs.part[12].alive, 0);
    EXPECT_EQ(bs.part[12].type, PART_NONE);

    // An unknown kind builds nothing and leaves the cursor alone.
    SpawnBoss(99);
    EXPECT_EQ(aBOSS, 1);
    EXPECT_EQ(Pomo[1].alive, 0);
}

TEST_F(BossTest, PlayWarningReplacesTheBanner) {
    // PlayWarning stores the text in PomoNimi and the duration in warning_s_time.
    PlayWarning("LARGE BATTLESHIP 'NIMBUS' IS APPROACHING!", 150);
    EXPECT_EQ(warning_s_time, 150);
    EXPECT_EQ(PomoNimi, "LARGE BATTLESHIP 'NIMBUS' IS APPROACHING!");
    warning_s_time = 40;
    // A banner that is still running, with 40 frames left, is replaced outright. The duration goes
    // back to the full 150.
    PlayWarning("//SIMULATION BEGINS - GOOD LUCK//", 150);
    EXPECT_EQ(warning_s_time, 150);
    EXPECT_EQ(PomoNimi, "//SIMULATION BEGINS - GOOD LUCK//");
}

}  // namespace
