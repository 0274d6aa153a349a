/*
 * Tests drive the player's firing routine `player_shooting` from a reset global state and check
 * three things: the bullets it writes into the `fPati` ring, the reload it leaves and the draws it
 * makes. Other tests step bullets with `update_player_bullets`, hit the ship with `KILL_PLAYER`
 * and aim with `GetAngle_P`. The fixture's `SetUp` puts the ship at (400, 500), clears the pools
 * and reseeds the random sequence. Case loops call `SetUp` again so every case starts from the
 * same state. Expected shots are listed in the order the routine writes them, so the n-th expected
 * shot is compared with slot n.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/draws.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"

namespace {

// Whole-pixel ship position, so truncating the ship position changes nothing in the volley cases;
// the sine-row test uses a fractional position instead.
constexpr float kShipX = 400.f, kShipY = 500.f;

class PlayerShots : public ::testing::Test {
protected:
    // `playerreload` and `BombTime` start at -5 so the no-shot tests can see the reload untouched.
    // `targetDist` 1000 is past the 700 limit, so the first call drops any target and Erebus fires
    // straight.
    void SetUp() override {
        ResetAllPools();
        fAMMUS = 0;
        // Reseeding makes every later `Random` draw repeatable, which the spark tests rely on to
        // replay the sequence.
        setrandoms();
        Shooting = Focus = false;
        BombTime = -5;
        playerreload = -5;
        aika = 0;
        PlayerBullets = 0;
        RANK = 1;
        LIVES = 2;
        Novicemode = SHINUGAYOI = false;
        Player.sprite.SetPosition(kShipX, kShipY);
        Player.inPlay = true;
        Player.entering = false;
        Player.dying = false;
        Player.invulnTimer = -1;
        Player.targetDist = 1000;
    }
    // Leaves the shared globals at neutral values, because the plain `TEST`s below use the same
    // globals without this fixture.
    void TearDown() override {
        ResetAllPools();
        fAMMUS = 0;
        Shooting = Focus = false;
        BombTime = playerreload = 0;
        aika = 0;
        PlayerBullets = 0;
        RANK = 1;
    }

    // Scans every slot, not just up to `fAMMUS`, so a stray live bullet anywhere makes the count
    // differ from the expected shot count.
    std::vector<int> LiveSlots() const {
        std::vector<int> live;
        for (int n = 0; n < FPATI_SLOTS; n++)
            if (fPati[n].alive) live.push_back(n);
        return live;
    }
};

// One expected bullet; `image` is compared by address, so it must point at the same global picture
// the game uses.
struct Shot {
    float x, y, speed, angle;
    int kind;
    const Image* image;
    float damage;
};

// One `player_shooting` call: ship, focus, clock value, the reload it should leave and the shots
// in slot order.
struct VolleyCase {
    const char* name;
    int ship;
    bool focus;
    float aika;
    int reload;
    std::vector<Shot> shots;
};

// s(d) = sin(aika / d): the float clock over an int divisor stays a float quotient; over 12.7 it is a double.
double S(float t, int d) { return std::sin(t / d); }
double S(float t, double d) { return std::sin(t / d); }

// Each case recomputes `w` from its own clock with the same divisor type the player uses, so
// sine-driven headings and offsets match to float precision.
std::vector<VolleyCase> VolleyCases() {
    const Image* B1 = &PlayerBullet1;
    const Image* B2 = &PlayerBullet2;
    const Image* B3 = &PlayerBullet3;
    const Image* OP = &SatelliteBullet1;
    const float X = kShipX, Y = kShipY;
    std::vector<VolleyCase> cases;

    float t = 33;  // s(7) = sin(33/7), well away from 0
    float w = S(t, 7);
    // Reload 2 matches Gaia's three-frame period in the cadence test. The six main shots form
    // mirrored pairs whose headings open 4 degrees wider per pair, and the centre shot alone does
    // 3.0.
    cases.push_back({"GaiaNormal", SHIP_GAIA, false, t, 2,
                     {{X + 10, Y + 10, 32, 177, SHOT_SIDE, OP, 1.8f},
                      {X - 10, Y + 10, 32, 183, SHOT_SIDE, OP, 1.8f},
                      {X - 20, Y + 10, 32, 184 - 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X + 20, Y + 10, 32, 176 + 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X - 20, Y + 10, 32, 188 - 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X + 20, Y + 10, 32, 172 + 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X - 20, Y + 10, 32, 192 - 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X + 20, Y + 10, 32, 168 + 7 * w, SHOT_MAIN, B2, 1.8f},
                      {X, Y - 10, 32, 180, SHOT_CENTRE, OP, 3.0f}}});

    t = 12;  // s(10) = sin(1.2) = 0.932: offsets 18.6 and 37.3 truncate to 18 and 37
    w = S(t, 10);
    cases.push_back({"GaiaFocus", SHIP_GAIA, true, t, 2,
                     {{float(int(X - 20 * w)), Y, 32, 180, SHOT_SIDE, OP, 3.0f},
                      {float(int(X + 20 * w)), Y, 32, 180, SHOT_SIDE, OP, 3.0f},
                      {float(int(X - 40 * w)), Y + 10, 32, 180, SHOT_SIDE, OP, 3.0f},
                      {float(int(X + 40 * w)), Y + 10, 32, 180, SHOT_SIDE, OP, 3.0f},
                      {X - 5, Y + 10, 32, 180, SHOT_SIDE, B2, 3.5f},
                      {X + 5, Y + 10, 32, 180, SHOT_SIDE, B2, 3.5f}}});

    t = 20;
    w = S(t, 12.7);
    // The divisor 12.7 is a double, so this case exercises the double overload of `S`; the last
    // main shot repeats the straight 180 heading.
    cases.push_back({"ErebusNormal", SHIP_EREBUS, false, t, 2,
                     {{X, Y - 10, 35, 170, SHOT_MAIN, B1, 2.0f},
                      {X, Y - 10, 35, 180, SHOT_MAIN, B1, 2.0f},
                      {X, Y - 10, 35, 190, SHOT_MAIN, B1, 2.0f},
                      {X - 25, Y + 10, 30, 210 + 17 * w, SHOT_SIDE, OP, 3.1f},
                      {X + 25, Y + 10, 30, 150 - 17 * w, SHOT_SIDE, OP, 3.1f},
                      {X, Y - 10, 35, 180, SHOT_MAIN, B1, 2.0f}}});

    // With no target kept, the outer pair fires at fixed 185 and 175 degrees; reload 1 gives the
    // two-frame period in the cadence test.
    cases.push_back({"ErebusFocusNoTarget", SHIP_EREBUS, true, 0, 1,
                     {{X - 25, Y + 10, 42, 185, SHOT_SIDE, OP, 4.0f},
                      {X + 25, Y + 10, 42, 175, SHOT_SIDE, OP, 4.0f},
                      {X + 10, Y - 20, 37, 180, SHOT_SIDE, B1, 1.2f},
                      {X - 10, Y - 20, 37, 180, SHOT_SIDE, B1, 1.2f}}});

    std::vector<Shot> fan;
    for (int n = 0; n < 5; n++) {
        float fanSpeed = float(29 + 5 * std::sin(n / 3.14));  // 29, 30.57, 31.97, 33.08, 33.78
        // Ten fan shots in mirrored pairs, 8 degrees apart per step, plus two centre shots make
        // the 12 per volley the cadence test expects; reload 4 gives its five-frame period.
        fan.push_back({X + 32, Y + 20, fanSpeed, float(180 - 8 * n), SHOT_MAIN, B1, 3.7f});
        fan.push_back({X - 32, Y + 20, fanSpeed, float(180 + 8 * n), SHOT_MAIN, B1, 3.7f});
    }
    fan.push_back({X - 10, Y, 35, 180, SHOT_MAIN, B3, 3.1f});
    fan.push_back({X + 10, Y, 35, 180, SHOT_MAIN, B3, 3.1f});
    cases.push_back({"OureaNormal", SHIP_OUREA, false, 0, 4, fan});

    t = 12;
    w = S(t, 10);
    cases.push_back({"OureaFocus", SHIP_OUREA, true, t, 2,
                     {{float(int(X - 20 * w)), Y + 10, 32, 180, SHOT_SIDE, B1, 2.8f},
                      {float(int(X + 20 * w)), Y + 10, 32, 180, SHOT_SIDE, B1, 2.8f},
                      {float(int(X - 40 * w)), Y + 20, 32, 180, SHOT_SIDE, B1, 2.8f},
                      {float(int(X + 40 * w)), Y + 20, 32, 180, SHOT_SIDE, B1, 2.8f},
                      {X - 5, Y + 20, 32, 180, SHOT_SIDE, B2, 2.8f},
                      {X + 5, Y + 20, 32, 180, SHOT_SIDE, B2, 2.8f}}});

    t = 90;  // s(20) = sin(4.5) < 0: the columns swap sides
    w = S(t, 20);
    // With w ≈ -0.978, 400 + 35·w = 365.79 starts at 365, to the left of the ship, while the -35
    // row goes right.
    cases.push_back({"TartarusNormal", SHIP_TARTARUS, false, t, 2,
                     {{float(int(X + 35 * w)), Y + 20, 32, 180, SHOT_MAIN, B1, 3.1f},
                      {float(int(X + 20 * w)), Y + 30, 32, 180, SHOT_MAIN, OP, 3.1f},
                      {float(int(X + 5 * w)), Y + 40, 32, 180, SHOT_MAIN, OP, 3.2f},
                      {float(int(X - 35 * w)), Y + 20, 32, 180, SHOT_MAIN, B1, 3.1f},
                      {float(int(X - 20 * w)), Y + 30, 32, 180, SHOT_MAIN, OP, 3.1f},
                      {float(int(X - 5 * w)), Y + 40, 32, 180, SHOT_MAIN, OP, 3.2f}}});
    return cases;
}

TEST_F(PlayerShots, EveryNormalAndFocusedVolley) {
    for (const VolleyCase& c : VolleyCases()) {
        SCOPED_TRACE(c.name);
        // The fixture already ran `SetUp` once; calling it per case clears the slots and clock
        // left by the previous ship.
        SetUp();
        Player.shipType = c.ship;
        Focus = c.focus;
        Shooting = true;
        aika = c.aika;
        // Counts draws while in scope; an ordinary volley draws nothing, unlike Tartarus sparks.
        DrawCounter draws;
        player_shooting();
        EXPECT_EQ(draws.Count(), 0);
        EXPECT_EQ(playerreload, c.reload);
        // `fAMMUS` is the next free slot and starts at 0, so after one volley it equals the shot
        // count. `ASSERT` stops the loop from indexing slots that were never written.
        ASSERT_EQ(fAMMUS, int(c.shots.size()));
        ASSERT_EQ(LiveSlots().size(), c.shots.size());
        for (size_t n = 0; n < c.shots.size(); n++) {
            SCOPED_TRACE(n);
            const Shot& e = c.shots[n];
            const fbullet& s = fPati[n];
            EXPECT_EQ(s.sprite.GetPosition().x, e.x);
            EXPECT_EQ(s.sprite.GetPosition().y, e.y);
            EXPECT_NEAR(s.speed, e.speed, 1e-3);
            EXPECT_NEAR(s.angle, e.angle, 1e-4);
            EXPECT_EQ(s.kind, e.kind);
            EXPECT_EQ(s.sprite.GetImage(), e.image);
            EXPECT_EQ(s.damage, e.damage);
            // Velocity is expected bit for bit as sin and cos of heading/57.3 in double, times
            // speed, then rounded to float.
            EXPECT_EQ(s.vx, float(std::sin(e.angle / 57.3) * e.speed));
            EXPECT_EQ(s.vy, float(std::cos(e.angle / 57.3) * e.speed));
            EXPECT_EQ(s.age, 0);
            EXPECT_EQ(s.sprite.GetColor(), Color(255, 255, 255, 250));
            EXPECT_EQ(s.sprite.GetCenter().x, 32);
            // `IntRect` holds left, top, right and bottom, so this is the first 64×64 cell.
            EXPECT_EQ(s.sprite.GetSubRect(), (IntRect{0, 0, 64, 64}));
            EXPECT_EQ(s.sprite.GetBlendMode(), Blend::Alpha);
        }
    }
}

// After a diagonal move the ship stands on a fraction: a shot starts at the truncated position plus the row's
// offset, so a sine offset is truncated on its own (400.75 + 18.64 starts at 418, not 419).
TEST_F(PlayerShots, SineRowsStartFromTheTruncatedShipPosition) {
    struct Row { double coef; int dy; };
    struct Case { const char* name; int ship; bool focus; float aika; int div; std::vector<Row> rows; };
    const std::vector<Case> cases = {
        {"GaiaFocus", SHIP_GAIA, true, 12, 10, {{-20, 0}, {20, 0}, {-40, 10}, {40, 10}}},
        {"OureaFocus", SHIP_OUREA, true, 12, 10, {{-20, 10}, {20, 10}, {-40, 20}, {40, 20}}},
        {"TartarusNormal", SHIP_TARTARUS, false, 90, 20, {{35, 20}, {20, 30}, {5, 40}, {-35, 20}, {-20, 30}, {-5, 40}}},
    };
    const float X = 400.75f, Y = 500.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Player.sprite.SetPosition(X, Y);
        Player.shipType = c.ship;
        Focus = c.focus;
        Shooting = true;
        aika = c.aika;
        player_shooting();
        const double s = std::sin(double(c.aika / float(c.div)));  // float clock over an int divisor
        bool anyDiffers = false;
        for (size_t n = 0; n < c.rows.size(); n++) {
            SCOPED_TRACE(n);
            // The offset is added to the truncated base 400, not to 400.75, which is how a shot
            // lands on 418 rather than 419.
            const double startX = 400 + c.rows[n].coef * s;
            EXPECT_EQ(fPati[n].sprite.GetPosition().x, float(int(startX)));
            EXPECT_EQ(fPati[n].sprite.GetPosition().y, float(500 + c.rows[n].dy));
            anyDiffers = anyDiffers || int(startX) != int(X + c.rows[n].coef * s);
        }
        EXPECT_TRUE(anyDiffers);  // the case really tells the two orders apart
    }
}

// Focused Tartarus fires a heavy pair and four flame sparks, and each spark costs exactly one
// draw.
TEST_F(PlayerShots, TartarusFocusedPairAndFlameSparks) {
    Player.shipType = SHIP_TARTARUS;
    Focus = Shooting = true;
    // The sparks draw one number each, just before they are fired.
    setrandoms();
    // Records the four jitter values the sparks will draw, then reseeds so `player_shooting`
    // consumes the same four.
    std::vector<float> r;
    for (int k = 0; k < 4; k++) r.push_back(Random(-2, 2));
    setrandoms();
    DrawCounter draws;
    player_shooting();
    EXPECT_EQ(draws.Count(), 4);
    EXPECT_EQ(playerreload, 2);
    ASSERT_EQ(fAMMUS, 6);
    for (int n = 0; n < 2; n++) {
        EXPECT_EQ(fPati[n].kind, SHOT_HEAVY);
        EXPECT_EQ(fPati[n].damage, 6.0f);
        EXPECT_EQ(fPati[n].speed, 32);
        EXPECT_EQ(fPati[n].sprite.GetImage(), &PlayerBullet2);
        EXPECT_EQ(fPati[n].sprite.GetPosition().x, kShipX + (n == 0 ? -10 : 10));
        EXPECT_EQ(fPati[n].sprite.GetPosition().y, kShipY + 20);
    }
    // Each spark's heading is its base plus its own jitter, e.g. the first is 160 + `r[0]`; the x
    // offsets alternate right and left.
    const float dx[4] = {16, -16, 16, -16}, base[4] = {160, 200, 110, 250};
    for (int k = 0; k < 4; k++) {
        const fbullet& s = fPati[2 + k];
        EXPECT_EQ(s.kind, SHOT_FLAME);
        EXPECT_EQ(s.damage, 1.0f);
        EXPECT_EQ(s.speed, 15);
        EXPECT_EQ(s.angle, base[k] + r[k]);
        EXPECT_EQ(s.sprite.GetPosition().x, kShipX + dx[k]);
        EXPECT_EQ(s.sprite.GetPosition().y, kShipY);
        EXPECT_EQ(s.sprite.GetImage(), &burnarPROJECTILE);
        EXPECT_EQ(s.sprite.GetBlendMode(), Blend::Add);
    }
}

// Holding the button for 30 frames: which frames fire a volley, and how many shots each frame adds.
TEST_F(PlayerShots, VolleyCadenceFollowsReload) {
    struct Case {
        int ship;
        bool focus;
        int period;        // frames between volleys
        int volleyShots;   // shots per volley
        int everyFrame;    // shots added every frame besides the volley (sparks)
    } cases[] = {
        {SHIP_GAIA, false, 3, 9, 0},     {SHIP_GAIA, true, 3, 6, 0},     {SHIP_EREBUS, false, 3, 6, 0},
        {SHIP_EREBUS, true, 2, 4, 0},    {SHIP_OUREA, false, 5, 12, 0},  {SHIP_OUREA, true, 3, 6, 0},
        {SHIP_TARTARUS, false, 3, 6, 0}, {SHIP_TARTARUS, true, 3, 2, 4},
    };
    for (const Case& c : cases) {
        // The trace key is ship·10 + focus, so each ship and mode pair reads distinctly.
        SCOPED_TRACE(c.ship * 10 + c.focus);
        SetUp();
        Player.shipType = c.ship;
        Focus = c.focus;
        Shooting = true;
        for (int f = 0; f < 30; f++) {
            int before = fAMMUS;
            DrawCounter draws;
            player_shooting();
            // A volley fires on frames 0, `period`, 2·`period` and so on, because `ManageReloads`
            // counts the reload down once per frame.
            int expected = c.everyFrame + (f % c.period == 0 ? c.volleyShots : 0);
            // Taken modulo the ring size because `fAMMUS` wraps: focused Tartarus adds 2·10 + 4·30
            // = 140 shots over 30 frames, more than the 121-slot ring.
            int added = (fAMMUS - before + (FPATI_LIMIT + 1)) % (FPATI_LIMIT + 1);
            EXPECT_EQ(added, expected) << "frame " << f;
            EXPECT_EQ(draws.Count(), c.everyFrame) << "frame " << f;
            ManageReloads();
        }
    }
}

// Focused Tartarus is used because it would otherwise both fire and draw sparks, so all four
// checks can fail.
TEST_F(PlayerShots, NoShotsWithoutButtonControlOrArrival) {
    struct Case {
        const char* name;
        bool shooting, inPlay, entering;
    } cases[] = {
        {"button up", false, true, false},
        {"not in play", true, false, false},
        {"flying in", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Player.shipType = SHIP_TARTARUS;
        Focus = true;
        Shooting = c.shooting;
        Player.inPlay = c.inPlay;
        Player.entering = c.entering;
        DrawCounter draws;
        player_shooting();
        EXPECT_EQ(fAMMUS, 0);
        EXPECT_TRUE(LiveSlots().empty());
        // The reload stays at -5 from `SetUp`, so a blocked call does not touch it.
        EXPECT_EQ(playerreload, -5);
        EXPECT_EQ(draws.Count(), 0);
    }
}

// Focus picks the next bomb's shape, even with the button up or while flying in, but not during a bomb.
TEST_F(PlayerShots, BombShapeFollowsFocusWhileNoBombRuns) {
    struct Case {
        int bombTime;
        bool focus, entering;
        int before, after;
    } cases[] = {
        {0, true, false, BOMBTYPE_SCREEN, BOMBTYPE_FOCUS},   {-3, false, false, BOMBTYPE_FOCUS, BOMBTYPE_SCREEN},
        {0, false, true, BOMBTYPE_FOCUS, BOMBTYPE_SCREEN},   {1, true, false, BOMBTYPE_SCREEN, BOMBTYPE_SCREEN},
        {40, false, false, BOMBTYPE_FOCUS, BOMBTYPE_FOCUS},
    };
    for (const Case& c : cases) {
        SetUp();
        BombTime = c.bombTime;
        Focus = c.focus;
        Player.entering = c.entering;
        Player.bombType = c.before;
        player_shooting();
        EXPECT_EQ(Player.bombType, c.after) << c.bombTime << " " << c.focus;
    }
}

// Targets up to 700 inclusive are kept and aimed at; 700.5 is dropped.
TEST_F(PlayerShots, FarTargetIsDroppedAndErebusAimsOnlyAtNearOnes) {
    struct Case {
        float dist;
        bool aimed;
    } cases[] = {{700.f, true}, {0.f, true}, {700.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        SetUp();
        Player.shipType = SHIP_EREBUS;
        Focus = Shooting = true;
        Player.targetX = 250.7f;
        Player.targetY = 100.2f;
        Player.targetDist = c.dist;
        player_shooting();
        if (c.aimed) {
            EXPECT_EQ(Player.targetX, 250.7f);
            EXPECT_EQ(Player.targetDist, c.dist);
            // The outer pair aims from its own starting points, (375, 510) and (425, 510), at the
            // target with its coordinates truncated to (250, 100).
            EXPECT_EQ(fPati[0].angle, GetAngle(375, 510, 250, 100));
            EXPECT_EQ(fPati[1].angle, GetAngle(425, 510, 250, 100));
        } else {
            // A dropped target becomes a point 10000 straight above the ship with distance 5000.
            EXPECT_EQ(Player.targetX, kShipX);
            EXPECT_EQ(Player.targetY, kShipY - 10000);
            EXPECT_EQ(Player.targetDist, 5000);
            EXPECT_EQ(fPati[0].angle, 185);
            EXPECT_EQ(fPati[1].angle, 175);
        }
        EXPECT_EQ(fPati[2].angle, 180);  // the centre pair never aims
    }
    // The drop happens with the button up too.
    SetUp();
    Player.targetDist = 800;
    player_shooting();
    EXPECT_EQ(Player.targetDist, 5000);
}

// Starting at slot 115, Ourea's 12 shots fill 115..120 and wrap to 0..5, so the ring holds slots
// 0..120, i.e. `FPATI_LIMIT` is 120.
TEST_F(PlayerShots, FullRingOverwritesOldestSlots) {
    Player.shipType = SHIP_OUREA;
    Shooting = true;
    fAMMUS = 115;
    // Every slot is marked alive first, so the overwrite does not depend on finding a free slot.
    for (int n = 0; n <= FPATI_LIMIT; n++) fPati[n].alive = 1;
    player_shooting();
    EXPECT_EQ(fAMMUS, 6);  // slots 115..120, then 0..5
    EXPECT_EQ(fPati[115].sprite.GetPosition().x, kShipX + 32);
    EXPECT_EQ(fPati[5].sprite.GetImage(), &PlayerBullet3);
    // Slot 121 lies past the ring and is never written.
    EXPECT_EQ(fPati[121].alive, 0);
    // A negative index is treated as slot 0, after which the next free slot is 1.
    fAMMUS = -4;
    ShootFriendlyBullet(1, 2, 3, 180, SHOT_MAIN, SHOT_IMG_BULLET1, 1);
    EXPECT_EQ(fAMMUS, 1);
    EXPECT_EQ(fPati[0].sprite.GetPosition().x, 1);
}

// Speed 0 keeps each shot where it starts, so one update tests only the bounds. x from -500 to
// 1500 and y from -50 to 818 stay, inclusive.
TEST_F(PlayerShots, ShotsLeaveTheFieldOnlyBeyondItsEdges) {
    struct Case {
        float x, y;
        bool stays;
    } cases[] = {
        {1500, 300, true},  {1501, 300, false}, {400, 818, true}, {400, 819, false},
        {400, -50, true},   {400, -51, false},  {-500, 0, true},  {-501, 0, false},
    };
    int n = 0;
    for (const Case& c : cases) ShootFriendlyBullet(int(c.x), int(c.y), 0, 180, SHOT_MAIN, SHOT_IMG_BULLET1, 1);
    update_player_bullets();
    for (const Case& c : cases) {
        EXPECT_EQ(fPati[n].alive, c.stays ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(fPati[n].kind, c.stays ? SHOT_MAIN : SHOT_GONE) << c.x << "," << c.y;
        n++;
    }
    // `PlayerBullets` grows by one for each live bullet on each update, so the four survivors of
    // one update give 4.
    EXPECT_EQ(PlayerBullets, 4);
}

// Alpha starts at 0 and rises by 40 per update until capped at 255; y moves by cos(180/57.3)·30,
// about -30, each frame.
TEST_F(PlayerShots, ShotFadesInAndFliesAlongItsHeading) {
    ShootFriendlyBullet(400, 500, 30, 180, SHOT_MAIN, SHOT_IMG_BULLET2, 1);
    DrawCounter draws;
    const int alpha[8] = {40, 80, 120, 160, 200, 240, 255, 255};
    float y = 500;
    for (int f = 0; f < 8; f++) {
        update_player_bullets();
        y += float(std::cos(180 / 57.3) * 30);
        EXPECT_EQ(fPati[0].sprite.GetColor().a, alpha[f]) << f;
        EXPECT_EQ(fPati[0].age, f + 1);
        EXPECT_EQ(fPati[0].sprite.GetPosition().y, y);
        EXPECT_EQ(fPati[0].sprite.GetRotation(), 180);
    }
    EXPECT_EQ(draws.Count(), 0);
}

// A spark is drawn in seven frames, shrinking and fading, and takes one draw per frame it lives.
TEST_F(PlayerShots, FlameSparkShrinksFadesAndSpins) {
    ShootFriendlyBullet(400, 500, 15, 160, SHOT_FLAME, SHOT_IMG_FLAME, 1);
    ShootFriendlyBullet(400, 500, 15, 200, SHOT_FLAME, SHOT_IMG_FLAME, 1);
    const int alpha[7] = {255, 255, 255, 255, 185, 115, 45};
    for (int f = 0; f < 7; f++) {
        // Each update draws one spin number per spark, so spark 0's spin in frame f is draw 2f +
        // 1; the first reseed reads it and the second replays the sequence.
        setrandoms();
        for (int k = 0; k < 2 * f; k++) Random(0, 1);
        float spin0 = Random(0, 360);
        setrandoms();
        for (int k = 0; k < 2 * f; k++) Random(0, 1);
        DrawCounter draws;
        update_player_bullets();
        EXPECT_EQ(draws.Count(), 2) << f;
        EXPECT_EQ(fPati[0].alive, 1);
        // Scale falls by 0.2 per frame from 1.5 to 0.3 on the seventh frame, and alpha drops by 70
        // per frame after four full frames.
        EXPECT_FLOAT_EQ(fPati[0].sprite.GetScale().x, 1.5f - 0.2f * f);
        EXPECT_EQ(fPati[0].sprite.GetColor().a, alpha[f]);
        EXPECT_EQ(fPati[0].sprite.GetRotation(), spin0);
        EXPECT_EQ(fPati[0].angle, 160);  // the heading stays; only the picture spins
    }
    // The eighth update ends both sparks, and a dead spark is not drawn.
    DrawCounter draws;
    update_player_bullets();
    EXPECT_EQ(fPati[0].alive, 0);
    EXPECT_EQ(fPati[1].alive, 0);
    EXPECT_EQ(draws.Count(), 0);
    EXPECT_EQ(PlayerBullets, 0 + 2 * 7);
}

// Sparks fired earlier burn out over their seven frames once focus is released, while no new ones
// are added.
TEST_F(PlayerShots, ReleasingFocusStopsSparksButLetsThemBurnOut) {
    Player.shipType = SHIP_TARTARUS;
    Focus = Shooting = true;
    player_shooting();
    update_player_bullets();
    Focus = false;
    ManageReloads();
    playerreload = 5;  // no volley either: only the sparks in flight remain
    for (int f = 1; f < 7; f++) {
        player_shooting();
        update_player_bullets();
        EXPECT_EQ(fAMMUS, 6) << f;
        EXPECT_EQ(LiveSlots().size(), 6u) << f;
    }
    // The eighth update since firing removes the four sparks.
    update_player_bullets();
    EXPECT_EQ(LiveSlots().size(), 2u);  // the heavy pair flies on
}

// Only a ship with a negative timer that is in play, not dying and not flying in is killed; timer
// 0 already counts as shielded.
TEST(KillPlayer, ActsOnlyOnAVulnerableShipInPlay) {
    struct Case {
        const char* name;
        int invuln;
        bool dying, inPlay, entering;
        bool kills;
    } cases[] = {
        {"vulnerable", -1, false, true, false, true},
        {"invulnerability just ended", 0, false, true, false, false},
        {"shielded", 30, false, true, false, false},
        {"already dying", -1, true, false, false, false},
        {"flying in", -1, false, true, true, false},
        {"not in play", -1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh `PlayerClass` per case keeps one case's `dying` or `inPlay` from leaking into
        // the next.
        Player = PlayerClass{};
        Player.invulnTimer = c.invuln;
        Player.dying = c.dying;
        Player.inPlay = c.inPlay;
        Player.entering = c.entering;
        Player.deathPending = 7;
        RANK = 5000000;
        LIVES = 3;
        KILL_PLAYER();
        EXPECT_EQ(Player.dying, c.kills || c.dying);
        // The rank loss here is 70000·3 with three lives; together with the next test, every loss
        // listed equals 70000·(6 - `LIVES`).
        EXPECT_EQ(RANK, c.kills ? 5000000 - 70000 * 3 : 5000000);
        // A kill clears the pending death counter; a refused hit leaves it at 7.
        EXPECT_EQ(Player.deathPending, c.kills ? 0 : 7);
        if (c.kills) {
            EXPECT_FALSE(Player.inPlay);
            EXPECT_FALSE(Player.entering);
            KILL_PLAYER();  // a second hit in the same frame costs nothing more
            EXPECT_EQ(RANK, 5000000 - 70000 * 3);
        }
    }
    Player = PlayerClass{};
}

TEST(KillPlayer, RankLossGrowsAsLivesRunOut) {
    const struct {
        int lives;
        double loss;
    } cases[] = {{5, 70000}, {2, 280000}, {0, 420000}};
    for (const auto& c : cases) {
        Player = PlayerClass{};
        Player.invulnTimer = -1;
        Player.inPlay = true;
        LIVES = c.lives;
        RANK = 1000000;
        KILL_PLAYER();
        EXPECT_EQ(RANK, 1000000 - c.loss) << c.lives;
    }
    Player = PlayerClass{};
    RANK = 1;
}

// Ship cell c sits in column c of an 80-pixel sheet, e.g. cell 2 is (160, 0) to (240, 80).
TEST(SheetSteppers, ShipAndShotShowTheirCells) {
    PlayerClass p;
    p.frameW = p.frameH = 80;
    for (int c = 0; c <= 4; c++) {
        EXPECT_TRUE(p.Animate(c, c, 0, 0));
        EXPECT_EQ(p.sprite.GetSubRect(), (IntRect{80 * c, 0, 80 * (c + 1), 80})) << c;
    }
    fbullet s;
    s.frameW = s.frameH = 64;
    s.frame = 3;
    // `Animate(0, 0, 0)` resets a shot's frame from 3 back to 0 and shows the first cell.
    EXPECT_TRUE(s.Animate(0, 0, 0));
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.sprite.GetSubRect(), (IntRect{0, 0, 64, 64}));
    EXPECT_TRUE(s.Animate(0, 4, 1));
    EXPECT_EQ(s.sprite.GetSubRect(), (IntRect{64, 64, 128, 128}));
}

}  // namespace

// Aiming at the ship: the point is two ints and the ship's position two floats, so y - ship y and x - ship x are
// float subtractions, rounded before atan2 (in double) sees them. From (0, -159) toward (10.3, 450.1): the
// differences are -609.099976 and -10.3000002 as floats, which give 0.96879065; the same differences kept in
// double give 0.968790591. A ship on whole pixels leaves both readings equal.
TEST(AimAtShip, DifferencesAreFloatSubtractions) {
    const struct {
        int x, y;
        float shipX, shipY;
        float heading, doubleReading;
    } cases[] = {
        {0, -159, 10.3, 450.1, 0.96879065, 0.968790591},
        {400, 20, 123.7, 301.9, -44.4252129, -44.4252167},
        {-35, 610, 612.45, -48.3, -224.523926, -224.523911},
        {700, 300, 400, 450, -63.434948, -63.434948},
    };
    for (const auto& c : cases) {
        // Ship and target pairs that give the same trace key would be ambiguous; these four cases
        // all differ.
        SCOPED_TRACE(c.x * 1000 + c.y);
        Player.sprite.SetPosition(c.shipX, c.shipY);
        EXPECT_EQ(GetAngle_P(c.x, c.y), c.heading);
        // Recomputes the heading with the differences kept in double, for comparison with the
        // float-subtraction result.
        const double inDouble =
            -90.0 - std::atan2(double(c.y) - c.shipY, double(c.x) - c.shipX) * 180.0 / 3.14159265;
        EXPECT_EQ(static_cast<float>(inDouble), c.doubleReading);
        // The two readings differ exactly when the ship's x has a fraction.
        EXPECT_EQ(c.heading != c.doubleReading, c.shipX != std::trunc(c.shipX));
    }
    Player = PlayerClass{};
}
