// Enemy bullets: firing, the per-frame pass, cancelling and drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "combat/bullet.h"
#include "combat/bullet_kinds.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "platform/target.h"

namespace {

struct BulletLook {
    int image;
    int sheetX, sheetY;
    int frameW, frameH;
    int centreX, centreY;
    int cells;
    int spin;
    int radius;
};

constexpr BulletLook kLooks[] = {
    {BULLET_IMG_LARGE, 0, 0, 32, 32, 16, 16, 3, 0, 12},
    {BULLET_IMG_NEEDLE, 129, 66, 10, 20, 5, 10, 3, 0, 6},
    {BULLET_IMG_MEDIUM_A, 0, 33, 32, 32, 16, 16, 4, 0, 8},
    {BULLET_IMG_MEDIUM_SPIN, 129, 0, 32, 32, 16, 16, 4, 1, 9},
    {BULLET_IMG_SMALL, 129, 33, 32, 32, 16, 16, 4, 0, 7},
    {BULLET_IMG_MEDIUM_B, 0, 66, 32, 32, 16, 16, 4, 0, 9},
    {BULLET_IMG_LARGE_SPIN, 0, 99, 32, 32, 16, 16, 4, 1, 12},
    {BULLET_IMG_NEEDLE_SPIN, 129, 99, 14, 20, 7, 10, 3, 1, 6},
    {BULLET_IMG_SMALL_SPIN, 129, 83, 32, 32, 16, 16, 2, 1, 6},
    {BULLET_IMG_MEDIUM_C, 0, 132, 32, 32, 16, 16, 4, 0, 9},
    {BULLET_IMG_MEDIUM_A_SPIN, 0, 33, 32, 32, 16, 16, 4, 1, 8},
    {BULLET_IMG_TINY, 129, 132, 16, 16, 8, 8, 3, 1, 3},
};

const BulletLook* FindLook(int image) {
    for (const BulletLook& look : kLooks)
        if (look.image == image) return &look;
    return nullptr;
}

// These kinds carry their own speed profile, so rank and novice scaling would break it.
bool KeepsGivenSpeed(int kind) {
    return kind == BULLET_BRAKE_AIM || kind == BULLET_BRAKE_DASH || kind == BULLET_SPLIT_EDGE ||
           kind == BULLET_RAW;
}

// Glow cell of each bullet colour in the glow sheet.
constexpr IntRect kGlowCells[5] = {
    {64, 0, 128, 64}, {0, 0, 64, 64}, {128, 0, 192, 64}, {192, 0, 256, 64}, {256, 0, 320, 64},
};

void GlowScale(const bullet& B, float& sx, float& sy) {
    switch (B.image) {
        case BULLET_IMG_MEDIUM_B: sx = 0.6; sy = 1.1; return;
        case BULLET_IMG_MEDIUM_A:
        case BULLET_IMG_MEDIUM_A_SPIN: sx = 0.5; sy = 0.9; return;
        case BULLET_IMG_MEDIUM_SPIN: sx = 0.6; sy = 0.9; return;
        case BULLET_IMG_SMALL: sx = 0.6; sy = 0.6; return;
        case BULLET_IMG_MEDIUM_C: sx = 0.5; sy = 0.7; return;
        default:
            // About 30 px across whatever the cell size.
            sx = B.frameW > 0 ? 30.0 / float(B.frameW) : 1.0;
            sy = B.frameH > 0 ? 30.0 / float(B.frameH) : 1.0;
            return;
    }
}

// The heading's sine and cosine per slot, keyed by the heading's exact bits: most bullets keep their heading
// for many frames. Every entry always holds the values of its own key (0 degrees to start with), so a stale
// slot only costs a recomputation, never a wrong value.
struct HeadingCache {
    std::uint32_t key[PATI_SLOTS] = {};
    double sin[PATI_SLOTS] = {};
    double cos[PATI_SLOTS];
    HeadingCache() { std::fill(std::begin(cos), std::end(cos), std::cos(0.0 / DEG)); }
};
HeadingCache gHeading;

void HeadingSinCos(int n, float heading, double& s, double& c) {
    std::uint32_t bits;
    std::memcpy(&bits, &heading, sizeof bits);
    if (bits != gHeading.key[n]) {
        gHeading.key[n] = bits;
        gHeading.sin[n] = std::sin(heading / DEG);
        gHeading.cos[n] = std::cos(heading / DEG);
    }
    s = gHeading.sin[n];
    c = gHeading.cos[n];
}

// Steps 3 to 9 of one live bullet that is still on the field and did not hit the ship. Bullets fired by
// the kind's rule may land in slot n itself, so the slot is always reached through its index.
void StepBullet(int n) {
    if (Pati[n].delay >= 0) {
        // Materialising: enlarged and faint, still and harmless.
        float delay = Pati[n].delay;
        double scale = 1 + std::min<double>(delay / 15, 1.5);
        Pati[n].sprite.SetScale(scale, scale);
        int alpha = delay < 10 ? ftoi(255 - 20 * delay) : 55;
        Pati[n].sprite.SetColor(Color(255, 255, 255, alpha));
    } else {
        Pati[n].age += 1;
        float heading = Pati[n].angle;
        float speed = Pati[n].speed;
        double s, c;
        HeadingSinCos(n, heading, s, c);
        Pati[n].sprite.Move(s * speed, c * speed);

        ApplyBulletKind(n);

        if (Pati[n].spin == 1) Pati[n].sprite.Rotate(8);
        if (Pati[n].animTick % 4 == 0) Pati[n].Animate(0, Pati[n].frameCount);
        Pati[n].animTick += 1;
        if (Pati[n].sprite.GetScale().x != 1) {
            Pati[n].sprite.SetScale(1, 1);
            Pati[n].sprite.SetColor(Color::White());
        }
    }
    Pati[n].delay = std::max<double>(Pati[n].delay - 1, -5.0);
}

}  // namespace

bool bullet::Animate(int first, int count) {
    if (frame >= count || frame < first) frame = first;
    sprite.SetSubRect({sheetX + frame * frameW, sheetY, sheetX + (frame + 1) * frameW, sheetY + frameH});
    frame += 1;
    return true;
}

void ShootBullet(int x, int y, float speed, float angle, int image, int kind, bool aimed, float delay) {
    for (int k = 0; k < MULTIBULLET; ++k) {
        if (k > 0 && kind != BULLET_STRAIGHT) break;
        int n = PoolTake(aAMMUS, PATI_LIMIT);
        bullet& B = Pati[n];
        if (B.sprite.GetImage() == nullptr) B.sprite.SetImage(BulletSheet1);

        // An unknown look keeps the slot's previous cell settings.
        if (const BulletLook* look = FindLook(image)) {
            B.sheetX = look->sheetX;
            B.sheetY = look->sheetY;
            B.spin = look->spin;
            B.frameW = look->frameW;
            B.frameH = look->frameH;
            B.sprite.SetSubRect({B.sheetX, B.sheetY, B.sheetX + B.frameW, B.sheetY + B.frameH});
            B.sprite.SetCenter(float(look->centreX), float(look->centreY));
            B.frameCount = look->cells;
            B.radius = look->radius;
        }

        float heading = angle;
        if (aimed) {
            Vec2f ship = Player.sprite.GetPosition();
            heading = angle + GetAngle(x, y, ftoi(ship.x), ftoi(ship.y));
        }

        B.sprite.SetRotation(heading);
        B.sprite.SetPosition(float(x), float(y));
        B.image = image;
        B.kind = kind;
        B.frame = 0;
        B.alive = 1;
        B.age = 0;
        B.state = 0;
        B.animTick = 0;

        float s = speed;
        if (!KeepsGivenSpeed(kind)) {
            // Later copies of a straight volley trail behind on the same line.
            s = speed * (1 + 0.5 * xRANK) - speed * float(k) / 6;
            if (Novicemode) s = s * 0.95;
        }
        B.speed = s;
        B.startSpeed = s;

        B.delay = delay;
        B.angle = heading;
        B.startAngle = heading;
    }
}

void update_bullets() {
    for (int n = 0; n <= PATI_LIMIT; ++n) {
        if (Pati[n].alive != 1) continue;
        ++vihupateja;

        // Off the field (tested before this frame's move; a bullet exactly on a bound stays).
        Vec2f p = Pati[n].sprite.GetPosition();
        if (p.x > ViewOffSetX + 740 || p.y > 650 || p.y < -50 || p.x < ViewOffSetX + 60) {
            Pati[n].alive = 0;
            continue;
        }

        if (Pati[n].delay < 0) {
            Vec2f ship = Player.sprite.GetPosition();
            // The cheap ship tests first: the distance only matters to a ship that can be hit.
            if (Player.invulnTimer < 0 && !Player.dying &&
                Distance2(p.x, p.y, ship.x, ship.y) <= float(Pati[n].radius)) {
                KILL_PLAYER();
                Pati[n].alive = 0;
                continue;
            }
        }

        StepBullet(n);
    }
}

void BulletClear(int mode, int a, int b, int c, int /*d*/) {
    if (mode != BULLETCLEAR_ALL && mode != BULLETCLEAR_CIRCLE) return;
    bool cancelled = false;
    for (int n = 0; n <= PATI_LIMIT; ++n) {
        if (Pati[n].alive != 1) continue;
        Vec2f p = Pati[n].sprite.GetPosition();
        if (mode == BULLETCLEAR_CIRCLE && !(Distance2(float(a), float(b), p.x, p.y) < float(c))) continue;
        Pati[n].alive = 0;
        cancelled = true;
        // The spark carries on with the bullet's speed and heading.
        CreateParticle(ftoi(p.x), ftoi(p.y), ftoi(Pati[n].speed), ftoi(Pati[n].angle), 8, PARTICLE_BULLET_SPARK,
                       1.0);
    }
    if (mode == BULLETCLEAR_ALL && cancelled) clearingbullets = 1;
}

void DrawBullets(DrawTarget& target, Sprite& glow) {
    if (target.DiscardsDraws()) {
        // Nothing is shown: only leave the glow sprite as the last glow drawn would have.
        if (!BULLET_GLOW_ON) return;
        for (int n = PATI_LIMIT; n >= 0; --n) {
            const bullet& B = Pati[n];
            if (B.alive != 1) continue;
            float sx = 1, sy = 1;
            GlowScale(B, sx, sy);
            glow.SetSubRect(kGlowCells[std::clamp(bulletcolor, 0, 4)]);
            glow.SetScale(sx, sy);
            glow.SetRotation(B.sprite.GetRotation());
            Vec2f p = B.sprite.GetPosition();
            glow.SetPosition(p.x, p.y);
            return;
        }
        return;
    }
    if (BULLET_GLOW_ON) {
        const IntRect& cell = kGlowCells[std::clamp(bulletcolor, 0, 4)];
        for (int n = 0; n <= PATI_LIMIT; ++n) {
            const bullet& B = Pati[n];
            if (B.alive != 1) continue;
            float sx = 1, sy = 1;
            GlowScale(B, sx, sy);
            glow.SetSubRect(cell);
            glow.SetScale(sx, sy);
            glow.SetRotation(B.sprite.GetRotation());
            Vec2f p = B.sprite.GetPosition();
            glow.SetPosition(p.x, p.y);
            target.Draw(glow);
        }
    }
    for (int n = 0; n <= PATI_LIMIT; ++n)
        if (Pati[n].alive == 1) target.Draw(Pati[n].sprite);
}
