// The boss loop on a hand-built test boss (a kind without a script), and the kit that the boss scripts use.
#include <gtest/gtest.h>

#include <string>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/flow_fixture.h"
#include "flow/game/boss_dispatch.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "support/draws.h"
#include "support/shots.h"

namespace {

constexpr int TEST_KIND = 99;  // runs no script

class BossLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllPools();
        setrandoms();
        SCORE = 0;
        RANK = 1000;
        MULTIPLIER = 1;
        BombTime = -5;
        hitsoundreload1 = 0;
        STAGE_VAR1 = 0;
        STAGE_BOSS_KILLED = 0;
        hpbarexists = false;
        Novicemode = false;
        SHINUGAYOI = false;
        tlbEnabled = false;
        Player.sprite.SetPosition(400, 500);
        ResetFrameSums();
    }

    static void ResetFrameSums() {
        hpbarlenght = 1.0f;
        hpbarlenght2 = 0;
        Player.targetDist = 1000;
    }

    // A test boss: hit box 100 x 100 on the core at (400, 200), one hittable part of 90 x 90 at (600, 200).
    static boss& MakeBoss(int slot = 0, int hp = 1000) {
        boss& b = Pomo[slot];
        b = boss{};
        b.alive = 1;
        b.kind = TEST_KIND;
        b.hp = b.maxHp = hp;
        b.killScore = 5000;
        b.deathLength = 50;
        b.deathFrames = -5;
        b.phase = 1;
        b.aimTracking = 1;
        b.aimX = 400;
        b.aimY = 300;
        for (Bpart& p : b.part) {
            p.InitPart(PART_NONE, 0, 0, 120, 120);
            p.alive = 0;
        }
        b.hitBox.InitPart(PART_HITBOX, 0, 0, 100, 100);
        b.core.InitPart(PART_NONE, 0, 0, 120, 120);
        b.core.sprite.SetPosition(400, 200);
        b.hitBox.sprite.SetPosition(400, 200);
        b.part[3].InitPart(PART_TEST_CORE, 0, 0, 90, 90);
        b.part[3].hp = 500;
        b.part[3].sprite.SetPosition(600, 200);
        return b;
    }

    static void Frame() {
        ResetFrameSums();
        RunBossLoop();
    }

    static const FlyTextClass* LastText(int type) {
        const FlyTextClass* found = nullptr;
        for (const FlyTextClass& t : F_text)
            if (t.alive && t.type == type) found = &t;
        return found;
    }
};

TEST_F(BossLoop, ShotHitsByDamageMode) {
    struct Case {
        const char* name;
        int mode;
        bool onPart;
        float dx;  // from the target's centre
        int kind;
        int wantHpLoss;
        bool wantShotGone;
        int wantScore;  // the hit flash pays 10 per frame
    };
    const Case cases[] = {
        {"hit box, vulnerable (truncated)", DAMAGE_VULNERABLE, false, 0, SHOT_MAIN, 11, true, 10},
        {"hit box, flame takes half a point more", DAMAGE_VULNERABLE, false, 0, SHOT_FLAME, 12, true, 10},
        {"hit box, armoured", DAMAGE_ARMORED, false, 0, SHOT_MAIN, 0, true, 0},
        {"hit box, intangible", DAMAGE_INTANGIBLE, false, 0, SHOT_MAIN, 0, false, 0},
        {"hit box, just inside", DAMAGE_VULNERABLE, false, 44.4f, SHOT_MAIN, 11, true, 10},
        {"hit box, beyond the edge", DAMAGE_VULNERABLE, false, 44.5f, SHOT_MAIN, 0, false, 0},
        {"part, vulnerable", DAMAGE_VULNERABLE, true, 0, SHOT_MAIN, 11, true, 0},
        {"part, armoured", DAMAGE_ARMORED, true, 0, SHOT_MAIN, 0, true, 0},
        {"part, intangible", DAMAGE_INTANGIBLE, true, 0, SHOT_MAIN, 0, false, 0},
        {"part, on the edge", DAMAGE_VULNERABLE, true, 40, SHOT_MAIN, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        boss& b = MakeBoss();
        b.damageMode = c.mode;
        float x = c.onPart ? 600 : 400;
        PlaceShot(7, x + c.dx, 200, 10.4f, c.kind);
        Frame();
        const int hpBefore = c.onPart ? 500 : 1000;
        const int hpNow = c.onPart ? b.part[3].hp : b.hp;
        EXPECT_EQ(hpBefore - hpNow, c.wantHpLoss);
        EXPECT_EQ(fPati[7].alive == 0, c.wantShotGone);
        EXPECT_EQ(SCORE, c.wantScore);
        EXPECT_EQ(b.hitFlash, c.wantScore ? 5 : -1);
        // Intangible bosses skip their parts altogether.
        const int wantPartFlash = c.mode == DAMAGE_INTANGIBLE ? 0 : (c.onPart && c.wantHpLoss ? 5 : -1);
        EXPECT_EQ(b.part[3].hitFlash, wantPartFlash);
    }
}

TEST_F(BossLoop, PartsNeedAHittableRealPieceAndAFightingBoss) {
    struct Case {
        const char* name;
        bool hittable;
        int type;
        float deathFrames;
    };
    const Case cases[] = {
        {"not hittable", false, PART_TEST_CORE, -5},
        {"empty piece", true, PART_NONE, -5},
        {"boss dying", true, PART_TEST_CORE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        boss& b = MakeBoss();
        b.part[3].hittable = c.hittable;
        b.part[3].type = c.type;
        b.deathFrames = c.deathFrames;
        PlaceShot(0, 600, 200, 10);
        Frame();
        EXPECT_EQ(b.part[3].hp, 500);
        EXPECT_EQ(fPati[0].alive, 1);
    }
}

TEST_F(BossLoop, RandomDrawsOfHits) {
    // A part hit draws the spark's angle and speed and each particle's spin.
    MakeBoss();
    PlaceShot(0, 600, 200, 1);
    DrawCounter part;
    Frame();
    EXPECT_EQ(part.Count(), 4);

    // A flame spark on a part leaves no second particle.
    PlaceShot(0, 600, 200, 1, SHOT_FLAME);
    DrawCounter flame;
    Frame();
    EXPECT_EQ(flame.Count(), 3);

    // A hit-box hit draws the spark chance, then the spark only one time in three.
    PlaceShot(0, 400, 200, 1);
    DrawCounter box;
    Frame();
    EXPECT_TRUE(box.Count() == 2 || box.Count() == 5) << box.Count();
}

TEST_F(BossLoop, BombDamagesOnlyVulnerableBosses) {
    for (int mode : {DAMAGE_VULNERABLE, DAMAGE_ARMORED, DAMAGE_INTANGIBLE}) {
        SCOPED_TRACE(mode);
        SetUp();
        boss& b = MakeBoss();
        b.damageMode = mode;
        BombTime = 10;
        // A circle around the hit box's upper left sample point, and a box around the part.
        P_Bomb.x = 367;
        P_Bomb.y = 167;
        P_Bomb.radius = 5;
        P_Bomb.damage = 7.5f;
        P_Bomb.left = 560;
        P_Bomb.right = 640;
        P_Bomb.top = 160;
        P_Bomb.bottom = 240;
        Frame();
        bool hurt = mode == DAMAGE_VULNERABLE;
        // The hit box: the first sample point in reach counts once.
        EXPECT_EQ(b.hp, hurt ? 992 : 1000);
        // The part: its first sample point is inside the box only.
        EXPECT_EQ(b.part[3].hp, hurt ? 492 : 500);
        EXPECT_EQ(b.hitFlash, hurt ? 5 : -1);
    }
    // No bomb running: nothing.
    SetUp();
    boss& b = MakeBoss();
    BombTime = 0;
    P_Bomb.x = 400;
    P_Bomb.y = 200;
    P_Bomb.radius = 500;
    P_Bomb.damage = 50;
    Frame();
    EXPECT_EQ(b.hp, 1000);
}

TEST_F(BossLoop, HitPointsMustFallBelowZeroForTheDefeat) {
    boss& b = MakeBoss(0, 10);
    PlaceShot(0, 400, 200, 10);
    Frame();
    EXPECT_EQ(b.hp, 0);
    EXPECT_LT(b.deathFrames, 0);
    PlaceShot(0, 400, 200, 1);
    Frame();
    EXPECT_EQ(b.hp, -1);
    EXPECT_EQ(b.deathFrames, 2);
}

TEST_F(BossLoop, DefeatScore) {
    struct Case {
        const char* name;
        float shipX, shipY;
        int bombTime;
        int timedOut;
        int wantScore;
        const char* wantText;
    };
    const Case cases[] = {
        {"point blank", 400, 230, -5, 0, 50000, "10x"},
        {"point blank under a bomb pays half", 400, 230, 3, 0, 25000, "5x"},
        {"a bomb with two frames left does not halve", 400, 230, 2, 0, 50000, "10x"},
        {"from 260 px", 400, 460, -5, 0, 25000, "5x"},
        {"under a bomb with an odd multiplier", 400, 380, 10, 0, 17500, "3x"},
        {"far away", 400, 1000, -5, 0, 5000, "1x"},
        {"timed out", 400, 230, -5, 1, 0, "0x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        boss& b = MakeBoss();
        Player.sprite.SetPosition(c.shipX, c.shipY);
        BombTime = c.bombTime;
        b.timedOut = c.timedOut;
        b.hp = -1;
        Frame();
        EXPECT_EQ(SCORE, c.wantScore);
        const FlyTextClass* t = LastText(FLYTEXT_BIG);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text.GetText(), c.wantText);
        EXPECT_EQ(b.deathFrames, 2);
    }
}

TEST_F(BossLoop, DeathClockAndRemoval) {
    boss& b = MakeBoss();
    b.hp = -1;
    Frame();
    PlaceShot(0, 400, 200, 10);
    int frames = 1;
    while (Pomo[0].alive == 1 && frames < 100) {
        Pati[0] = bullet{};
        Pati[0].alive = 1;
        Frame();
        ++frames;
        // Every frame of a death cancels every enemy bullet; a dying boss takes no shots.
        EXPECT_EQ(Pati[0].alive, 0);
        EXPECT_EQ(fPati[0].alive, 1);
        EXPECT_TRUE(Pomo[0].alive == 0 || Pomo[0].deathFrames == frames + 1);
    }
    // Defeated on the first frame at 2, removed on the frame its clock reaches the length of 50.
    EXPECT_EQ(frames, 49);
    EXPECT_FALSE(hpbarexists);
    EXPECT_EQ(STAGE_VAR1, 1);
    EXPECT_EQ(STAGE_BOSS_KILLED, 0);
}

TEST_F(BossLoop, RemovalByKind) {
    struct Case {
        const char* name;
        int kind;
        int score;
        bool novice;
        int wantKilled;
        int wantCraters;
        bool wantHiddenBoss;
    };
    const Case cases[] = {
        {"stage boss 1 leaves five craters", BOSS_UKKO, 0, false, 1, 5, false},
        {"stage boss 2", BOSS_NIMBUS, 0, false, 1, 0, false},
        {"stage boss 3 leaves five craters", BOSS_GROUNDHOG, 0, false, 1, 5, false},
        {"hidden boss", BOSS_TLB, 0, false, 1, 0, false},
        {"mid-boss 12 leaves a crater", MIDBOSS_12, 0, false, 0, 1, false},
        {"mid-boss 60 leaves a crater", MIDBOSS_60, 0, false, 0, 1, false},
        {"mid-boss 51", MIDBOSS_51, 0, false, 0, 0, false},
        {"final boss without the hidden boss", BOSS_FINAL, 9999999, false, 1, 0, false},
        {"final boss hands over past 9,999,999", BOSS_FINAL, 10000000, false, 0, 0, true},
        {"never in novice mode", BOSS_FINAL, 10000000, true, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        aBOSS = 1;  // the next boss goes to slot 1
        boss& b = MakeBoss();
        b.kind = c.kind;
        SCORE = c.score;
        Novicemode = c.novice;
        hpbarexists = true;
        i = 0;
        RemoveBoss();
        EXPECT_EQ(Pomo[0].alive, 0);
        EXPECT_FALSE(hpbarexists);
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_EQ(STAGE_BOSS_KILLED, c.wantKilled);
        int craters = 0;
        for (const SmolderClass& s : Smolder) craters += s.alive;
        EXPECT_EQ(craters, c.wantCraters);
        EXPECT_EQ(Pomo[1].alive == 1 && Pomo[1].kind == BOSS_TLB, c.wantHiddenBoss);
    }
}

TEST_F(BossLoop, LeavingCountsOnlyTheStageFourRush) {
    const int counted[] = {MIDBOSS_31, MIDBOSS_42, MIDBOSS_43, MIDBOSS_44, MIDBOSS_45, MIDBOSS_47, MIDBOSS_48};
    const int uncounted[] = {MIDBOSS_12, MIDBOSS_51, MIDBOSS_60, MIDBOSS_63, MIDBOSS_66};
    for (int kind : counted) {
        SetUp();
        MakeBoss().kind = kind;
        i = 0;
        BossLeaves();
        EXPECT_EQ(STAGE_VAR1, 1) << kind;
        EXPECT_EQ(Pomo[0].alive, 0);
    }
    for (int kind : uncounted) {
        SetUp();
        MakeBoss().kind = kind;
        i = 0;
        BossLeaves();
        EXPECT_EQ(STAGE_VAR1, 0) << kind;
        EXPECT_EQ(SCORE, 0);
    }
}

TEST_F(BossLoop, PerFrameBookkeeping) {
    boss& a = MakeBoss(0, 1000);
    boss& c = MakeBoss(2, 400);
    a.hp = 700;
    a.phase = 1;
    c.phase = 3;
    a.cooldown[4] = 2;
    Frame();
    // Both bosses add to the HP bar; the last one processed sets the shared phase.
    EXPECT_FLOAT_EQ(hpbarlenght, 1.0f + 1400);
    EXPECT_FLOAT_EQ(hpbarlenght2, 1100);
    EXPECT_TRUE(hpbarexists);
    EXPECT_EQ(yleinenPHASE[0], 3);
    EXPECT_EQ(a.timerInt, 1);
    EXPECT_EQ(a.phaseFrames, 1);
    EXPECT_FLOAT_EQ(a.cooldown[4], 1);
    EXPECT_FLOAT_EQ(a.cooldown[0], -1);
    EXPECT_EQ(a.x, 400);
    EXPECT_EQ(a.y, 200);
    // The hit box follows the core.
    EXPECT_EQ(a.hitBox.sprite.GetPosition().x, 400);
    EXPECT_EQ(a.hitBox.sprite.GetPosition().y, 200);
    // The aim point closes a twentieth of its distance to the ship (at 400, 500).
    EXPECT_FLOAT_EQ(a.aimY, 310);
    a.aimTracking = 0;
    Frame();
    EXPECT_FLOAT_EQ(a.aimY, 310);
    EXPECT_EQ(a.aimTracking, 1);
}

TEST_F(BossLoop, LockOn) {
    boss& b = MakeBoss();
    // The part at (600, 200) is 360 px from the ship; the hit box counts at half its distance (150).
    Frame();
    EXPECT_FLOAT_EQ(Player.targetDist, 150);
    EXPECT_EQ(Player.targetX, 400);
    b.damageMode = DAMAGE_ARMORED;
    Frame();
    EXPECT_FLOAT_EQ(Player.targetDist, 1000);
    b.damageMode = DAMAGE_VULNERABLE;
    b.hitBox.hittable = false;  // cleared by a script every frame; the loop sets it again after the test
    Frame();
    EXPECT_NEAR(Player.targetDist, 360.555f, 0.01f);
    EXPECT_EQ(Player.targetX, 600);
    EXPECT_TRUE(b.hitBox.hittable);
}

TEST_F(BossLoop, PhaseTemplates) {
    boss& b = MakeBoss(0, 10000);
    Player.sprite.SetPosition(400, 200);
    i = 0;

    // Not yet out of time.
    b.phaseFrames = 5399;
    EXPECT_FALSE(PhaseTimeLimit(5399, 0.42));
    EXPECT_FALSE(PhaseBreakDue(0.42));

    // A break at point blank pays 10 x K.
    b.hp = 4199;
    EXPECT_TRUE(PhaseBreakDue(0.42));
    b.timer = 77;
    PhaseBreak(2, 3000);
    EXPECT_EQ(b.phase, 2);
    EXPECT_EQ(b.timer, 0);
    EXPECT_EQ(b.phaseFrames, 0);
    EXPECT_EQ(SCORE, 30000);
    EXPECT_EQ(LastText(FLYTEXT_WHITE)->text.GetText(), "10x");

    // A phase that runs out of time breaks with no bonus.
    SCORE = 0;
    b.hp = 10000;
    b.phaseFrames = 5400;
    EXPECT_TRUE(PhaseTimeLimit(5399, 0.42));
    EXPECT_EQ(b.hp, 4195);
    EXPECT_TRUE(PhaseBreakDue(0.42));
    int resets = 0;
    PhaseBreak(3, 3000, [] {}, [&] { ++resets; });
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(LastText(FLYTEXT_WHITE)->text.GetText(), "0x");

    // At-or-below breaks.
    b.hp = 2500;
    EXPECT_FALSE(PhaseBreakDue(0.25));
    EXPECT_TRUE(PhaseBreakDue(0.25, true));
}

TEST_F(BossLoop, LastPhaseTimeLimitDefeatsOnTheNextFrameWithoutScore) {
    boss& b = MakeBoss();
    Player.sprite.SetPosition(400, 200);
    b.phaseFrames = 3600;
    i = 0;
    EXPECT_TRUE(LastPhaseTimeLimit(3599));
    EXPECT_EQ(b.hp, -5);
    EXPECT_EQ(b.timedOut, 1);
    Frame();
    EXPECT_EQ(b.deathFrames, 2);
    EXPECT_EQ(SCORE, 0);
}

TEST_F(BossLoop, PartDestruction) {
    boss& b = MakeBoss();
    Player.sprite.SetPosition(600, 230);
    i = 0;
    Bpart& p = b.part[3];

    EXPECT_FALSE(DestroyPartNow(p, 3000, 300, true));
    p.hp = -1;
    Pati[5].alive = 1;
    EXPECT_TRUE(DestroyPartNow(p, 3000, 300, true));
    EXPECT_EQ(p.alive, 0);
    EXPECT_EQ(SCORE, 30000);
    EXPECT_DOUBLE_EQ(RANK, 1000 + 3000);
    EXPECT_EQ(MULTIPLIER, 10);
    EXPECT_EQ(Pati[5].alive, 0);
    EXPECT_FALSE(DestroyPartNow(p, 3000, 300, true));

    // No bonus for a part marked so, and the bullets stay when not asked to go.
    SCORE = 0;
    p.InitPart(PART_TEST_CORE, 0, 0, 90, 90);
    p.sprite.SetPosition(600, 200);
    p.hp = -1;
    p.noBonus = 1;
    Pati[5].alive = 1;
    EXPECT_TRUE(DestroyPartNow(p, 3000, 300, false));
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(MULTIPLIER, 0);
    EXPECT_EQ(Pati[5].alive, 1);

    // With a sequence: paid once, gone when its clock reaches the length.
    SCORE = 0;
    p.InitPart(PART_TEST_CORE, 0, 0, 90, 90);
    p.sprite.SetPosition(600, 200);
    p.hp = -1;
    int frames = 0;
    while (PartDestructionSequence(p, 30, 1000, 0, false)) ++frames;
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(p.deathFrames, 30);
    EXPECT_EQ(SCORE, 10000);
}

TEST_F(BossLoop, DeathSequencePieces) {
    boss& b = MakeBoss();
    i = 0;
    struct Case {
        float deathFrames;
        int wantExplosionDraws, wantFlavourMin;
    };
    // Explosions every third frame (two offsets and the emitter's nothing), flavour every sixth (three draws
    // and whatever the explosion kind draws).
    for (const Case& c : {Case{4, 0, 0}, Case{3, 2, 0}, Case{6, 2, 3}}) {
        SCOPED_TRACE(c.deathFrames);
        b.deathFrames = c.deathFrames;
        DrawCounter ex;
        DeathExplosions();
        EXPECT_EQ(ex.Count(), c.wantExplosionDraws);
        DrawCounter fl;
        DeathFlavour();
        if (c.wantFlavourMin == 0)
            EXPECT_EQ(fl.Count(), 0);
        else
            EXPECT_GE(fl.Count(), c.wantFlavourMin);
    }
    b.deathFrames = 49;
    EXPECT_FALSE(DeathSequenceEnds());
    b.deathFrames = 50;
    EXPECT_TRUE(DeathSequenceEnds());

    DrawCounter blast;
    FinalBlast(10);
    EXPECT_EQ(blast.Count(), 1 + 42);  // the ring's spin, then two offsets per burst
    EXPECT_EQ(whitescreen, 255);
    EXPECT_FLOAT_EQ(CameraShakeIntensity[0], 10);
}

TEST(BossLoopSession, ShotsHitAndDefeatAHandBuiltBossInWholeFrames) {
    TempWorkDir dir;
    HeadlessSession s;
    GameSetup setup;
    setup.record = false;
    s.Start(setup);
    // Whatever the stage sends, the ship must survive this test.
    auto step = [&s](const SessionInput& in, int frames) {
        for (int k = 0; k < frames; ++k) {
            if (Player.invulnTimer < 50) Player.invulnTimer = 50;
            s.Step(in);
        }
    };
    step(SessionInput{}, 110);  // the ship flies in
    ASSERT_TRUE(Player.inPlay);
    const int counted = STAGE_VAR1;

    // Slot 5 is never filled by SpawnBoss, but the loop walks it.
    boss& b = Pomo[5];
    b = boss{};
    b.alive = 1;
    b.kind = TEST_KIND;
    b.hp = b.maxHp = 3000;
    b.killScore = 1000;
    b.deathLength = 30;
    b.deathFrames = -5;
    b.hitBox.InitPart(PART_HITBOX, 0, 0, 400, 300);
    b.core.InitPart(PART_NONE, 0, 0, 120, 120);
    Vec2f ship = Player.sprite.GetPosition();
    b.core.sprite.SetPosition(ship.x, ship.y - 250);

    // The hit flash pays 10 in every frame it lasts, and nothing else pays here.
    SessionInput fire;
    fire.shoot = true;
    const int scoreBefore = SCORE;
    int flashFrames = 0;
    for (int k = 0; k < 60; ++k) {
        step(fire, 1);
        flashFrames += Pomo[5].hitFlash > 0;
    }
    EXPECT_LT(Pomo[5].hp, 3000);
    EXPECT_GT(flashFrames, 0);
    EXPECT_EQ(SCORE - scoreBefore, 10 * flashFrames);
    EXPECT_TRUE(hpbarexists);

    // Below zero: the next frame defeats it (its death clock 2 at the end of that frame), and the removal comes
    // on the frame the clock reaches 30, the 29th.
    Pomo[5].hp = -1;
    int frames = 0;
    while (Pomo[5].alive && frames < 200) {
        step(fire, 1);
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(Pomo[5].deathFrames, 2);
        }
    }
    EXPECT_EQ(frames, 29);
    EXPECT_FALSE(hpbarexists);
    EXPECT_EQ(STAGE_VAR1, counted + 1);
}

// The kinds without a script of their own run nothing: 46 is stored as 45, and any other kind has none. (Each
// kind's own script is run through the boss loop by that boss's volley test.)
TEST(BossDispatch, KindsWithoutAScriptRunNothing) {
    EXPECT_EQ(BossScriptFor(46), nullptr);
    EXPECT_EQ(BossScriptFor(TEST_KIND), nullptr);
    EXPECT_EQ(BossScriptFor(0), nullptr);
}

}  // namespace
