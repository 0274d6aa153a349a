// The playfield drawing pass: the camera and its shake, the order of the entity passes, the lasers (opening,
// closing, the hit test) and the state the pass changes, with its draws from the generator.
#include <gtest/gtest.h>

#include <vector>

#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/game/flow_state.h"
#include "flow/game/game_frame.h"
#include "flow/game/playfield.h"
#include "flow/recording_target.h"
#include "platform/image.h"
#include "support/draws.h"

namespace {

// A quiet field: empty pools, the ship in play and vulnerable at (400, 300), no shake, no glow.
void ClearField() {
    ResetAllPools();
    setrandoms();
    Player.sprite.SetPosition(400, 300);
    Player.inPlay = true;
    Player.dying = false;
    Player.entering = false;
    Player.invulnTimer = -1;
    Player.shipType = SHIP_GAIA;
    ViewOffSetX = 0;
    CameraShakeIntensity[0] = 0;
    shakeOffset = 0;
    opt_fullscreen = false;
    widescreen = ASPECT_4_3;
    BULLET_GLOW_ON = false;
    Focus = false;
    aika = 1;
    st6Descend.drawThisFrame = 0;
}

float X(const Sprite& s) { return s.GetPosition().x; }

// Gives the fixed sprites of the pass pictures of their own, so a drawn sprite can be told by its image.
struct MarkedSprites {
    Image medal, shield, reticle;
    MarkedSprites() {
        for (Image* img : {&medal, &shield, &reticle}) img->Create(4, 4);
        MedalIndicatorSpr.SetImage(medal);
        ShieldSpr.SetImage(shield);
        Explosion3Spr.SetImage(reticle);
    }
    ~MarkedSprites() {
        for (Sprite* s : {&MedalIndicatorSpr, &ShieldSpr, &Explosion3Spr}) *s = Sprite{};
    }
};

struct LaserFrame {
    bool arm;
    int mode;
    float wantRamp, wantLife;
    int wantAlive;
};

void RunLaserFrames(const std::vector<LaserFrame>& frames, int* liveFrames) {
    HeadlessTarget t;
    ClearField();
    Player.sprite.SetPosition(100, 100);  // well away from the beam
    *liveFrames = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        const LaserFrame& fr = frames[f];
        if (fr.arm) fLaser(7, 600, 0, 0, 1, fr.mode);
        aika = 1;  // odd: warnings emit no particle, so the only draw is the flicker
        DrawCounter draws;
        RunLasers(t);
        *liveFrames += draws.Count();
        EXPECT_FLOAT_EQ(Laser[7].ramp, fr.wantRamp);
        EXPECT_FLOAT_EQ(Laser[7].life, fr.wantLife);
        EXPECT_EQ(Laser[7].alive, fr.wantAlive);
    }
}

}  // namespace

TEST(PlayfieldLasers, OpeningAndClosingWindows) {
    int live = 0;
    // Armed once: opens one step, closes on the next frame, and stays on (drawn) while its life lasts.
    std::vector<LaserFrame> once = {{true, LASER_FIRING, 1, 9, 1}, {false, 0, 0, 8, 1}};
    for (int k = 7; k >= 0; --k) once.push_back({false, 0, 0, float(k), 1});
    once.push_back({false, 0, 0, -1, 0});
    once.push_back({false, 0, 0, -2, 0});
    RunLaserFrames(once, &live);
    EXPECT_EQ(live, 10);

    // Held: opens one step a frame up to 10; released, it closes one step a frame.
    std::vector<LaserFrame> held;
    for (int k = 1; k <= 12; ++k) held.push_back({true, LASER_WARNING, float(k > 10 ? 10 : k), 9, 1});
    for (int k = 1; k <= 3; ++k) held.push_back({false, 0, float(10 - k), float(9 - k), 1});
    RunLaserFrames(held, &live);
    EXPECT_EQ(live, 15);

    // A change from warning to firing starts the opening again.
    std::vector<LaserFrame> change;
    for (int k = 1; k <= 5; ++k) change.push_back({true, LASER_WARNING, float(k), 9, 1});
    change.push_back({true, LASER_FIRING, 1, 9, 1});
    change.push_back({true, LASER_FIRING, 2, 9, 1});
    RunLaserFrames(change, &live);
}

TEST(PlayfieldLasers, HitTestAgainstTheShip) {
    struct Case {
        const char* name;
        float angle, width;
        int mode;
        float shipX, shipY;
        int invuln;
        bool entering;
        bool wantKilled;
    };
    // Beams start at (400, 50).
    const Case cases[] = {
        {"inside the beam's half-width", 0, 1, LASER_FIRING, 419, 500, -1, false, true},
        {"just outside it", 0, 1, LASER_FIRING, 421, 500, -1, false, false},
        {"a wider beam reaches further", 0, 2, LASER_FIRING, 439, 500, -1, false, true},
        {"a warning never kills", 0, 1, LASER_WARNING, 400, 500, -1, false, false},
        {"near the end of the 900 px", 0, 1, LASER_FIRING, 400, 965, -1, false, true},
        {"past the end", 0, 1, LASER_FIRING, 400, 975, -1, false, false},
        {"a beam to the right", 90, 1, LASER_FIRING, 900, 55, -1, false, true},
        {"beside a beam to the right", 90, 1, LASER_FIRING, 400, 500, -1, false, false},
        {"invulnerable", 0, 1, LASER_FIRING, 400, 500, 0, false, false},
        {"flying in", 0, 1, LASER_FIRING, 400, 500, -1, true, false},
    };
    HeadlessTarget t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearField();
        Player.sprite.SetPosition(c.shipX, c.shipY);
        Player.invulnTimer = c.invuln;
        Player.entering = c.entering;
        fLaser(40, 400, 50, c.angle, c.width, c.mode);
        // The opening does not matter: a beam kills from its first frame.
        RunLasers(t);
        EXPECT_EQ(Player.dying, c.wantKilled);
        EXPECT_EQ(Player.inPlay, !c.wantKilled);
    }
}

TEST(PlayfieldLasers, BeamSpritesAndWarningParticles) {
    ClearField();
    RecordingTarget rec;
    fLaser(0, 300, 100, 90, 2, LASER_WARNING);
    fLaser(1, 500, 100, 0, 1, LASER_FIRING);
    aika = 10;  // even: the warning beam emits a focus particle
    DrawCounter draws;
    RunLasers(rec);
    // Warning: its particle, then its flicker; firing: the flicker.
    EXPECT_EQ(draws.Count(), 3);
    int focus = 0;
    for (int n = 0; n <= PARTICLE_LIMIT; ++n)
        if (Particle[n].alive && Particle[n].type == PARTICLE_LASER_FOCUS) ++focus;
    EXPECT_EQ(focus, 1);

    std::vector<Sprite> s = rec.Sprites();
    ASSERT_EQ(s.size(), 22u);
    // Segments first, laid 150 px apart along the heading from 10 px out, then the head at the origin.
    EXPECT_NEAR(s[0].GetPosition().x, 310, 0.01);
    EXPECT_NEAR(s[3].GetPosition().x, 760, 0.01);
    EXPECT_NEAR(s[3].GetPosition().y, 100, 0.1);  // 57.3 is not quite 180/pi
    EXPECT_EQ(s[0].GetSubRect(), (IntRect{0, 150, 80, 300}));
    EXPECT_FLOAT_EQ(s[0].GetRotation(), 90);
    EXPECT_EQ(s[10].GetSubRect(), (IntRect{298, 12, 428, 140}));
    EXPECT_FLOAT_EQ(s[10].GetPosition().x, 300);
    // Opened one step of ten: a tenth of the width, times the flicker of 0.92..1.08.
    EXPECT_NEAR(s[0].GetScale().x, 0.2, 0.2 * 0.081);
    EXPECT_FLOAT_EQ(s[0].GetScale().y, 1);
    EXPECT_FLOAT_EQ(s[10].GetScale().x, s[10].GetScale().y);
    EXPECT_EQ(s[11].GetSubRect(), (IntRect{0, 0, 80, 150}));
    EXPECT_NEAR(s[12].GetPosition().y, 260, 0.01);
    EXPECT_EQ(s[21].GetSubRect(), (IntRect{137, 12, 267, 140}));
}

TEST(PlayfieldCamera, FollowsTheOffsetAndShakes) {
    struct Case {
        const char* name;
        bool fullscreen;
        int aspect, offset;
        float shake, shakeOff;
        FloatRect want;
        float wantShake;
    };
    const Case cases[] = {
        {"window", false, ASPECT_16_9, -60, 0, 5, {-60, 0, 740, 600}, 0},
        {"shaken", false, ASPECT_4_3, 50, 30, 4, {50, 4, 850, 604}, 28.5f},
        {"16:10 fullscreen", true, ASPECT_16_10, 10, 0, 0, {-124, 0, 944, 600}, 0},
        {"16:9 fullscreen", true, ASPECT_16_9, 10, 0, 0, {-70, 0, 890, 600}, 0},
        {"aspect out of range", true, 7, 0, 0, 0, {-80, 0, 880, 600}, 0},
        {"a weak shake stops", false, ASPECT_4_3, 0, 1.05f, -1, {0, -1, 800, 599}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearField();
        fullscreenWindow = c.fullscreen;
        opt_fullscreen = !c.fullscreen;  // the window decides, not the option
        widescreen = c.aspect;
        ViewOffSetX = c.offset;
        CameraShakeIntensity[0] = c.shake;
        shakeOffset = c.shakeOff;
        RecordingTarget rec;
        SetPlayfieldCamera(rec);
        ASSERT_EQ(rec.viewsSet, 1);
        const FloatRect r = rec.view.GetRect();
        EXPECT_FLOAT_EQ(r.left, c.want.left);
        EXPECT_FLOAT_EQ(r.top, c.want.top);
        EXPECT_FLOAT_EQ(r.right, c.want.right);
        EXPECT_FLOAT_EQ(r.bottom, c.want.bottom);
        EXPECT_FLOAT_EQ(CameraShakeIntensity[0], c.wantShake);
    }
    fullscreenWindow = false;
    opt_fullscreen = false;
    widescreen = ASPECT_4_3;

    // A shake of 30 dies out after 67 frames.
    HeadlessTarget t;
    CameraShakeIntensity[0] = 30;
    for (int f = 1; f <= 67; ++f) {
        EXPECT_GT(CameraShakeIntensity[0], 0) << f;
        SetPlayfieldCamera(t);
    }
    EXPECT_EQ(CameraShakeIntensity[0], 0);
}

// One entity of every kind, each marked by its x: the passes must draw them in their fixed order.
TEST(PlayfieldPasses, DrawOrder) {
    ClearField();
    BULLET_GLOW_ON = true;
    auto item = [](int slot, float x, int type, int layer) {
        Item[slot].alive = true;
        Item[slot].type = type;
        Item[slot].layer = layer;
        Item[slot].sprite.SetPosition(x, 200);
    };
    item(3, 1, ITEM_BOMB_FRAGMENT, 0);
    vihu[10].alive = 1;
    vihu[10].layer = LAYER_GROUND;
    vihu[10].sprite.SetPosition(2, 0);
    vihu[10].turretMode = TURRET_ATTACHED;
    vihu[10].turret.SetPosition(3, 0);
    boss& b0 = Pomo[2];
    b0.alive = 1;
    b0.layer = 0;
    b0.core.type = PART_TEST_CORE;
    b0.core.sprite.SetPosition(4, 0);
    b0.part[0].alive = 1;
    b0.part[0].type = PART_BOSS_PART1;
    b0.part[0].sprite.SetPosition(5, 0);
    b0.part[1].alive = 1;  // PART_NONE: never drawn
    b0.part[1].sprite.SetPosition(99, 0);
    b0.hitBox.type = PART_HITBOX;
    b0.hitBox.sprite.SetPosition(6, 0);
    Bomb_target[0].alive = 1;
    Bomb_target[0].sprite.SetPosition(7, 0);
    boss& b1 = Pomo[0];
    b1.alive = 1;
    b1.layer = 1;
    b1.core.type = PART_TEST_CORE;
    b1.core.sprite.SetPosition(8, 0);
    b1.hitBox.hidden = true;  // a hidden hit box of type 0 is left out
    auto particle = [](int slot, float x, int layer) {
        Particle[slot].alive = 1;
        Particle[slot].layer = layer;
        Particle[slot].sprite.SetPosition(x, 0);
    };
    particle(50, 11, 2);
    particle(51, 9, 1);
    vihu[3].alive = 1;
    vihu[3].layer = LAYER_AIR;
    vihu[3].tintR = 10;
    vihu[3].tintG = 20;
    vihu[3].tintB = 30;
    vihu[3].alpha = 128.7f;
    vihu[3].sprite.SetPosition(10, 0);
    fPati[0].alive = 1;
    fPati[0].sprite.SetPosition(12, 0);
    Player.shipType = SHIP_EREBUS;
    Focus = true;
    Player.targetX = 13;
    item(4, 14, ITEM_MEDAL, 1);
    CreateText(400, 400, "100", 30, 1);
    Player.sprite.SetPosition(15, 300);
    Player.invulnTimer = 10;
    fLaser(5, 600, 0, 0, 1, LASER_FIRING);
    Pati[9].alive = 1;
    Pati[9].sprite.SetPosition(16, 500);

    RecordingTarget rec;
    DrawCounter draws;
    DrawPlayfield(rec);
    EXPECT_EQ(draws.Count(), 1);  // the one live laser's flicker

    std::vector<float> xs;
    for (const Sprite& s : rec.Sprites()) xs.push_back(X(s));
    std::vector<float> want = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 140, 15, 15};
    want.insert(want.end(), 11, 600.f);  // a beam straight down: ten segments and the head
    want.push_back(16);
    want.push_back(16);
    EXPECT_EQ(xs, want);
    // The flying text (box, then label) lies between the medal arrow and the ship.
    ASSERT_GE(rec.entries.size(), 17u);
    EXPECT_EQ(rec.entries[15].kind, RecordingTarget::Entry::ShapeDraw);
    EXPECT_EQ(rec.entries[16].kind, RecordingTarget::Entry::TextDraw);
    EXPECT_EQ(rec.Sprites()[9].GetColor(), Color(10, 20, 30, 128));
    Focus = false;
}

TEST(PlayfieldPasses, BossHitFlash) {
    struct Case {
        const char* name;
        int bossFlash, partFlash;
        bool noFlash;
        bool wantBlue;
    };
    const Case cases[] = {
        {"no hit", 0, 0, false, false},
        {"the part was hit", 0, 3, false, true},
        {"the boss was hit", 2, -1, false, true},
        {"a part that never flashes", 5, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearField();
        boss& B = Pomo[1];
        B.alive = 1;
        B.hitFlash = c.bossFlash;
        B.hitBox.hidden = true;
        Bpart& p = B.part[4];
        p.alive = 1;
        p.type = PART_BOSS_PART1;
        p.hitFlash = c.partFlash;
        p.noFlash = c.noFlash;
        p.sprite.SetColor(Color::White());
        RecordingTarget rec;
        DrawPlayfield(rec);
        ASSERT_EQ(rec.Sprites().size(), 2u);  // the ship and the part
        EXPECT_EQ(rec.Sprites()[0].GetColor(), c.wantBlue ? Color(77, 77, 255, 255) : Color::White());
    }
}

TEST(PlayfieldPasses, MedalArrowsAtTheEdges) {
    struct Case {
        float x;
        int type;
        bool wantArrow;
        float arrowX;
        IntRect cell;
    };
    // View offset 20: the view shows x 20..820.
    const Case cases[] = {
        {720, ITEM_MEDAL, false, 0, {}},
        {721, ITEM_MEDAL, true, 680, {0, 0, 72, 72}},
        {721, ITEM_GROUND_MEDAL, true, 680, {0, 0, 72, 72}},
        {120, ITEM_MEDAL, false, 0, {}},
        {119, ITEM_MEDAL, true, 160, {72, 0, 144, 72}},
        {900, ITEM_BOMB_FRAGMENT, false, 0, {}},
    };
    MarkedSprites marks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ClearField();
        ViewOffSetX = 20;
        Item[0].alive = true;
        Item[0].type = c.type;
        Item[0].sprite.SetPosition(c.x, 250);
        RecordingTarget rec;
        DrawPlayfield(rec);
        std::vector<Sprite> s = rec.Sprites();
        // The item itself (layer 0), the arrow, then the ship.
        ASSERT_EQ(s.size(), c.wantArrow ? 3u : 2u);
        if (!c.wantArrow) continue;
        EXPECT_EQ(s[1].GetImage(), &marks.medal);
        EXPECT_FLOAT_EQ(s[1].GetPosition().x, c.arrowX);
        EXPECT_FLOAT_EQ(s[1].GetPosition().y, 250);
        EXPECT_EQ(s[1].GetSubRect(), c.cell);
    }
}

TEST(PlayfieldPasses, ShieldClearsBulletsAroundTheShip) {
    MarkedSprites marks;
    ClearField();
    Player.invulnTimer = 12;
    Player.shieldFrame = 5;
    Player.shieldTimer = -1;
    const float spots[][2] = {{400, 340}, {440, 330}, {350, 300}, {400, 363}, {400, 365}, {500, 300}};
    for (int k = 0; k < 6; ++k) {
        Pati[k].alive = 1;
        Pati[k].sprite.SetPosition(spots[k][0], spots[k][1]);
    }
    RecordingTarget rec;
    DrawCounter draws;
    DrawPlayfield(rec);
    // Four lie within 64 px and leave a spark each (one draw apiece); two remain and are drawn.
    EXPECT_EQ(draws.Count(), 4);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Pati[k].alive, k >= 4 ? 1 : 0) << k;
    std::vector<Sprite> s = rec.Sprites();
    ASSERT_EQ(s.size(), 4u);  // ship, shield, two bullets
    EXPECT_EQ(s[1].GetImage(), &marks.shield);
    EXPECT_EQ(s[1].GetSubRect(), (IntRect{0, 0, 128, 128}));  // frame 5 wraps to 0
    EXPECT_EQ(s[1].GetColor(), Color(255, 255, 255, 120));
    EXPECT_EQ(Player.shieldTimer, 0);

    // A new cell every two frames; the shield is at most 165 opaque and gone at 0.
    for (ParticleClass& p : Particle) p.alive = 0;
    for (bullet& b : Pati) b.alive = 0;
    Player.invulnTimer = 40;
    std::vector<int> frames;
    for (int f = 0; f < 4; ++f) {
        RecordingTarget r;
        DrawPlayfield(r);
        ASSERT_EQ(r.Sprites().size(), 2u);
        EXPECT_EQ(r.Sprites()[1].GetImage(), &marks.shield);
        frames.push_back(r.Sprites()[1].GetSubRect().left / 128);
        EXPECT_EQ(r.Sprites()[1].GetColor().a, 165);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2}));
    Player.invulnTimer = 0;
    RecordingTarget none;
    DrawPlayfield(none);
    EXPECT_EQ(none.Sprites().size(), 1u);
}

TEST(PlayfieldPasses, LockOnReticle) {
    MarkedSprites marks;
    ClearField();
    Player.shipType = SHIP_EREBUS;
    Focus = true;
    targeted_enemy = 3;
    targeted_enemy2 = 4;  // the target changed this frame
    reaim_circle = 7;
    RecordingTarget rec;
    DrawPlayfield(rec);
    EXPECT_EQ(reaim_circle, 1);
    ASSERT_EQ(rec.Sprites().size(), 2u);
    EXPECT_EQ(rec.Sprites()[0].GetImage(), &marks.reticle);
    EXPECT_EQ(rec.Sprites()[0].GetColor().a, 30);
    targeted_enemy2 = 3;
    for (int f = 2; f <= 12; ++f) {
        RecordingTarget r;
        DrawPlayfield(r);
        EXPECT_EQ(reaim_circle, f > 10 ? 10 : f);
        EXPECT_EQ(r.Sprites()[0].GetColor().a, f >= 7 ? 200 : 30 * f);
    }
    // Without focus the reticle is reset and not drawn; another ship never touches it.
    Focus = false;
    RecordingTarget r;
    DrawPlayfield(r);
    EXPECT_EQ(reaim_circle, 0);
    EXPECT_EQ(r.Sprites().size(), 1u);
    Player.shipType = SHIP_GAIA;
    reaim_circle = 5;
    Focus = true;
    DrawPlayfield(r);
    EXPECT_EQ(reaim_circle, 5);
    Focus = false;
}
