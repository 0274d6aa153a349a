/*
 * Spawns, moves and draws the player's shots in the fPati pool. It also holds the sprite-sheet
 * animation for shots and the ship, the player's death trigger and the aim angle towards the ship.
 * ShootFriendlyBullet fills a slot; update_player_bullets moves each live shot by its angle and
 * speed every frame and retires it once it leaves the field; draw_player_bullets draws whatever is
 * still alive.
 */
#include "combat/player.h"

#include <cmath>

#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"
#include "platform/image.h"
#include "platform/target.h"

namespace {

struct ShotLook {
    int image;
    const Image* texture;
    Blend blend;
};

// Every shot picture is one 64 x 64 cell centred at (32, 32).
const ShotLook kShotLooks[] = {
    {SHOT_IMG_BULLET1, &PlayerBullet1, Blend::Alpha},
    {SHOT_IMG_BULLET2, &PlayerBullet2, Blend::Alpha},
    {SHOT_IMG_OPTION, &SatelliteBullet1, Blend::Alpha},
    {SHOT_IMG_BULLET3, &PlayerBullet3, Blend::Alpha},
    {SHOT_IMG_FLAME, &burnarPROJECTILE, Blend::Add},
};

// The field runs from -500 to 1500 in x and from -50 to 818 in y.
bool OutOfField(const Vec2f& p) { return p.x > 1500 || p.y > 818 || p.y < -50 || p.x < -500; }

}  // namespace

// Advances before setting the cell. With first and last both 0, as shots from the look table get,
// the cell stays at 0.
bool fbullet::Animate(int first, int last, int row_) {
    frame += 1;
    if (frame >= last || frame < first) frame = first;
    sprite.SetSubRect({frame * frameW, row_ * frameH, (frame + 1) * frameW, (row_ + 1) * frameH});
    return true;
}

// Shows the current cell, then steps column and row together; the row wraps at both ends.
bool PlayerClass::Animate(int colFirst, int colLast, int rowFirst, int rowLast) {
    if (frame >= colLast || frame < colFirst) frame = colFirst;
    if (row > rowLast) row = rowFirst;
    if (row < rowFirst) row = rowLast;
    sprite.SetSubRect({frame * frameW, row * frameH, (frame + 1) * frameW, (row + 1) * frameH});
    frame += 1;
    row += 1;
    return true;
}

void ShootFriendlyBullet(int x, int y, float speed, float angle, int kind, int image, float damage) {
    int n = PoolTake(fAMMUS, FPATI_LIMIT);
    fbullet& s = fPati[n];
    s.damage = damage;
    s.sprite.SetBlendMode(Blend::Alpha);
    s.sprite.SetScale(1, 1);
    for (const ShotLook& look : kShotLooks) {
        if (look.image != image) continue;
        s.sprite.SetImage(*look.texture);
        s.sprite.SetSubRect({0, 0, 64, 64});
        s.frameW = 64;
        s.frameH = 64;
        s.sprite.SetCenter(32, 32);
        s.frameCount = 0;
        s.sprite.SetBlendMode(look.blend);
    }
    s.age = 0;
    s.frame = 0;
    s.sprite.SetColor(Color(255, 255, 255, 250));
    s.sprite.SetRotation(angle);
    s.sprite.SetPosition(float(x), float(y));
    s.speed = speed;
    s.kind = kind;
    s.angle = angle;
    s.alive = 1;
    // Angles are in degrees, with 0 pointing along +y: sin gives vx and cos gives vy.
    s.vx = std::sin(angle / DEG) * speed;
    s.vy = std::cos(angle / DEG) * speed;
}

void update_player_bullets() {
    for (i = 0; i <= FPATI_LIMIT; i++) {
        fbullet& s = fPati[i];
        if (s.alive != 1) continue;
        if (OutOfField(s.sprite.GetPosition())) {
            s.alive = 0;
            s.kind = SHOT_GONE;
            continue;
        }
        if (s.kind == SHOT_FLAME) {
            // A spark shrinks and fades out over seven frames.
            if (s.age > 6) {
                s.alive = 0;
                continue;
            }
            // Scale starts at 1.5 at age 0 and falls 0.2 a frame to 0.3 at age 6; alpha holds at
            // 255 to age 3, then drops to 185, 115 and 45.
            double scale = 1.5 - 0.2 * float(s.age);
            s.sprite.SetScale(scale, scale);
            int alpha = s.age <= 3 ? 255 : 255 - 70 * (s.age - 3);
            s.sprite.SetColor(Color(255, 255, 255, alpha));
        }
        s.age += 1;
        if (s.kind != SHOT_FLAME) {
            // Fade in over the first six frames.
            int alpha = s.age <= 6 ? 40 * s.age : 255;
            s.sprite.SetColor(Color(255, 255, 255, alpha));
        }
        s.vx = std::sin(s.angle / DEG) * s.speed;
        s.vy = std::cos(s.angle / DEG) * s.speed;
        s.sprite.SetRotation(s.angle);
        if (s.kind == SHOT_FLAME) {
            float spin = Random(0, 360);
            s.sprite.SetRotation(spin);
        }
        s.sprite.Move(s.vx, s.vy);
        s.Animate(0, s.frameCount, 0);
        PlayerBullets += 1;
    }
}

void draw_player_bullets(DrawTarget& target) {
    for (int n = 0; n <= FPATI_LIMIT; n++) {
        if (fPati[n].alive == 1) target.Draw(fPati[n].sprite);
    }
}

void KILL_PLAYER() {
    // Acts only while invulnTimer is negative and the ship is in play, not entering and not
    // already dying.
    if (!(Player.invulnTimer < 0) || Player.dying || !Player.inPlay || Player.entering) return;
    Player.dying = true;
    Player.inPlay = false;
    Player.entering = false;
    // Rank falls by 70000 for each life short of 6: with 3 lives, it falls by 210000.
    RankAdd(-70000 * (6 - LIVES));
    Player.deathPending = 0;
}

float GetAngle_P(int x, int y) {
    Vec2f p = Player.sprite.GetPosition();
    // An int less a float is a float: both differences are rounded to float before atan2 sees them.
    const float dy = y - p.y, dx = x - p.x;
    // Returns the heading from (x, y) to the ship, in the shot convention. A point straight below
    // the ship gives -180, whose cos makes vy negative and sends a shot upward.
    return static_cast<float>(-90.0 - std::atan2(double(dy), double(dx)) * 180.0 / 3.14159265);
}
