// The big enemies' shared kit: explosion puffs, the wreck sequence, turret tracking, side turning, muzzles.
#include "combat/enemy_death.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/item.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

void SmallBlast(int x, int y, int mode) {
    CreateEmitter(x, y, 1, 1, PARTICLE_BASE_EXPLOSION, mode, 10, 0, 64, 64, 0);
}

void LargeBlast(int x, int y) { CreateEmitter(x, y, 8, 2, PARTICLE_BASE_EXPLOSION, EMIT_BURST, 10, 0, 64, 64, 0); }

void ShrapnelBurst(int x, int y) { CreateEmitter(x, y, 4, 4, PARTICLE_SHRAPNEL, EMIT_SHRAPNEL, 0, 0, 2, 2, 2); }

void SmallBlastWithin(float x, float y, float rx, float ry) {
    float dy = Random(-ry, ry);
    float dx = Random(-rx, rx);
    SmallBlast(ftoi(x + dx), ftoi(y + dy));
}

void LargeBlastWithin(float x, float y, float rx, float ry) {
    float dy = Random(-ry, ry);
    float dx = Random(-rx, rx);
    LargeBlast(ftoi(x + dx), ftoi(y + dy));
}

namespace {

// The position is read once here, so the ring, the blasts and the fragments all centre on the same
// point.
void FinalBlow(int i, const WreckStyle& w) {
    const Vec2f p = vihu[i].sprite.GetPosition();
    const float x = p.x, y = p.y;
    // clear holds one value, so at most one of the two BulletClear calls runs; None skips both.
    if (w.clear == WreckClear::First) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    CreateParticle(ftoi(x), ftoi(y), 0, 0, 18, PARTICLE_RING, 1.0);
    if (w.whitescreen >= 0) whitescreen = w.whitescreen;
    CameraShakeIntensity[0] = w.shake;
    if (w.clear == WreckClear::AfterShake) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    ShrapnelBurst(ftoi(x), ftoi(y));
    for (int n = 0; n < w.largeBlasts; ++n) LargeBlastWithin(x, y, w.fx, w.fy);
    if (w.fragmentOffset > 0) {
        const float a_ = w.fragmentOffset;
        CreateItem(ftoi(x - a_), ftoi(y - a_), ITEM_BOMB_FRAGMENT);
        CreateItem(ftoi(x + a_), ftoi(y - a_), ITEM_BOMB_FRAGMENT);
        CreateItem(ftoi(x - a_), ftoi(y + a_), ITEM_BOMB_FRAGMENT);
        CreateItem(ftoi(x + a_), ftoi(y + a_), ITEM_BOMB_FRAGMENT);
    }
}

}  // namespace

void PlayWreck(int i, const WreckStyle& w) {
    if (w.advanceTimer) vihu[i].timer += 1;
    const int t = ftoi(vihu[i].timer);
    // Small blasts need a positive blastEvery. With blastEvery 2, a timer of 7.0 truncates to 7
    // and gives no blast, while 8.0 does.
    if (w.blastEvery > 0 && t % w.blastEvery == 0) {
        for (int n = 0; n < w.blastsPerTest; ++n) {
            const Vec2f p = vihu[i].sprite.GetPosition();
            SmallBlastWithin(p.x, p.y, w.rx, w.ry);
        }
    }
    // The counter is shared by every caller, so a wreck that finds it at 0 or above plays no sound
    // in this step.
    if (Explosionsound3reload < 0) {
        ExplosionSFX4.Play();
        Explosionsound3reload = w.soundReload;
    }

    enemy& e = vihu[i];
    const float d = e.deathFrames;
    // Example: d = 50 gives (R, B, G) = (155, 115, 55). From d = 100 on, R is 205 and G is 5; B
    // keeps falling until d = 140, where it settles at 25.
    if (w.tint == WreckTint::Ramp) {
        e.tintR = ftoi(105 + std::min<double>(d, 100.0));
        e.tintB = ftoi(165 - std::min<double>(d, 140.0));
        e.tintG = ftoi(105 - std::min<double>(d, 100.0));
    } else if (w.tint == WreckTint::Redden) {
        // Example: reddenRate 2 and d = 60 give g = 255 - 120 = 135.
        const int g = ftoi(255 - w.reddenRate * d);
        e.tintR = 255;
        e.tintB = g;
        e.tintG = g;
    }
    if (w.shrink != 0) {
        const Vec2f s = e.sprite.GetScale();
        e.sprite.SetScale(s.x - w.shrink, s.y - w.shrink);
    }

    // The blow fires only in a step where deathTimer equals 0 exactly.
    if (w.finalBlow && vihu[i].deathTimer == 0) FinalBlow(i, w);
}

namespace {

// Whole degrees between two headings in 0 .. 360, the short way round (0 .. 180).
int AngleGap(float g, float a_) { return 180 - std::abs(std::abs(ftoi(g - a_)) - 180); }

}  // namespace

void PlaceTurret(int i) {
    enemy& e = vihu[i];
    // GP takes whole numbers, so the offsets are truncated before they are turned by the body's
    // current heading.
    const int ox = ftoi(e.turretX), oy = ftoi(e.turretY);
    const float tx = e.GP(ox, oy, GP_X);
    const float ty = e.GP(ox, oy, GP_Y);
    e.turret.SetPosition(tx, ty);
}

void TrackTurret(int i, float rate) {
    PlaceTurret(i);
    enemy& e = vihu[i];
    const float tx = e.turret.GetPosition().x, ty = e.turret.GetPosition().y;
    const Vec2f ship = Player.sprite.GetPosition();
    // Both headings are passed through Global_Angle before the gap is taken. Example: turret 350,
    // aim 10 gives a gap of 20, and AngleGap(370, 10) is 0, so the turret turns +rate. Turret 10,
    // aim 350 also gives 20, but AngleGap(30, 350) is 40, so it turns -rate.
    const float g = Global_Angle(e.turret.GetRotation());
    const float aim = Global_Angle(GetAngle(ftoi(tx), ftoi(ty), ftoi(ship.x), ftoi(ship.y)));
    const int gap = AngleGap(g, aim);
    if (gap > 3) {
        // Turning by the gap lands on the aim only if the gap was measured the positive way round.
        if (AngleGap(g + static_cast<float>(gap), aim) == 0)
            e.turret.Rotate(rate);
        else
            e.turret.Rotate(-rate);
    }
}

float TurnBySide(float direction, float dx, float dy, float rate) {
    // A side of exactly 0 turns by -rate. At direction 0, side is simply dx.
    const double side = std::cos(direction / DEG) * dx - std::sin(direction / DEG) * dy;
    return side > 0 ? direction + rate : direction - rate;
}

void FireFromMuzzle(int i, int a_, int b_, float speed, float angle, int image, int kind, bool aimed, float delay) {
    // The x and y are worked out separately from the body's current pose, and each is truncated.
    int mx = ftoi(vihu[i].GP(a_, b_, GP_X));
    int my = ftoi(vihu[i].GP(a_, b_, GP_Y));
    ShootBullet(mx, my, speed, angle, image, kind, aimed, delay);
}

void FireFromTurret(int i, int a_, int b_, float speed, float angle, int image, int kind, bool aimed, float delay) {
    int mx = ftoi(vihu[i].GPp(a_, b_, GP_X));
    int my = ftoi(vihu[i].GPp(a_, b_, GP_Y));
    ShootBullet(mx, my, speed, angle, image, kind, aimed, delay);
}

// This uses the body sprite's position, not the cached x and y fields.
float ShipDistance(int i) {
    const Vec2f ship = Player.sprite.GetPosition();
    const Vec2f p = vihu[i].sprite.GetPosition();
    return Distance2(ship.x, ship.y, p.x, p.y);
}

void MoveAlongHeading(int i, float v) {
    enemy& e = vihu[i];
    // Because x uses sin and y uses cos, heading 0 moves by (0, v) and heading 90 moves by (v, 0).
    e.sprite.Move(std::sin(e.angle / DEG) * v, std::cos(e.angle / DEG) * v);
}
