// MIDBOSS_42, the orbiter platform of stage 4's rush: three orbs circle the core and nine orbiters circle the
// orbs. A new pattern is drawn each time one ends (beams, volleys, streams, rings, rosettes); with more than
// two orbiters gone a four-way needle spray joins in. It drifts off to the upper left after 4300 frames.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/large_enemy_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kOrbiters = 9;
constexpr int kFirstOrb = 12;  // orbs 1..3 are part[12..14]
constexpr double kPhase[3] = {0, 2.0724, -2.0724};

Bpart& Orbiter(int k) { return ThisBoss().part[k]; }
Bpart& Orb(int j) { return ThisBoss().part[kFirstOrb - 1 + j]; }
// Orbiter k circles orb ceil(k / 3).
Bpart& OrbOf(int k) { return Orb((k + 2) / 3); }
bool Live(int k) { return Orbiter(k).alive == 1; }

void DestroyOrbiters() {
    for (int k = 1; k <= kOrbiters; ++k) DestroyPartQuietly(Orbiter(k), 2000, 300);
}

void PlaceOrbits() {
    boss& B = ThisBoss();
    // The timer divides in float; the phases are double and so are the sines.
    const float t = B.timer;
    const Vec2f c = B.core.sprite.GetPosition();
    for (int j = 1; j <= 3; ++j) {
        const double ox = 150 * std::sin(double(t / 62)) * std::sin(t / 22 + kPhase[j - 1]);
        const double oy = 100 * std::cos(t / 22 + kPhase[j - 1]);
        Bpart& orb = Orb(j);
        orb.sprite.SetPosition(static_cast<float>(c.x + ox), static_cast<float>(c.y + oy));
        const Vec2f o = orb.sprite.GetPosition();
        for (int m = 1; m <= 3; ++m) {
            const double px = 40 * std::cos(t / 10 + kPhase[m - 1]);
            const double py = 40 * std::sin(t / 10 + kPhase[m - 1]);
            Orbiter(3 * (j - 1) + m).sprite.SetPosition(static_cast<float>(o.x + px), static_cast<float>(o.y + py));
        }
    }
}

int PatternLength(int pattern) {
    switch (pattern) {
        case 1: return 210;
        case 2: return 50;
        case 3: return 270;
        case 4: return 190;
        case 5: return 70;
        default: return 1;
    }
}

// A new pattern, with two tries at avoiding the one that just ended.
void ChangePattern() {
    boss& B = ThisBoss();
    if (B.var[1] <= PatternLength(static_cast<int>(B.var[2]))) return;
    B.var[1] = 0;
    const int old = static_cast<int>(B.var[2]);
    float drawn = Random(0.5, 6.0);
    B.var[2] = static_cast<float>(static_cast<int>(drawn));
    if (static_cast<int>(B.var[2]) == old) {
        drawn = Random(0.5, 6.0);
        B.var[2] = static_cast<float>(static_cast<int>(drawn));
        if (static_cast<int>(B.var[2]) == old) {
            drawn = Random(0.5, 6.0);
            B.var[2] = static_cast<float>(static_cast<int>(drawn));
        }
    }
}

void NeedleSpray() {
    boss& B = ThisBoss();
    if (!(B.var[6] > 2 && B.cooldown[2] < 0)) return;
    const float t = B.timer;
    const float speed = 6 + B.var[6] / 7;
    ShootBullet(B.x - 20, B.y - 20, speed, static_cast<float>(90 - 4.467 * t), BULLET_IMG_NEEDLE, BULLET_STRAIGHT,
                false, 0);
    ShootBullet(B.x + 20, B.y - 20, speed, static_cast<float>(4.467 * t - 90), BULLET_IMG_NEEDLE, BULLET_STRAIGHT,
                false, 0);
    ShootBullet(B.x - 20, B.y + 20, speed, static_cast<float>(4.467 * t), BULLET_IMG_NEEDLE, BULLET_STRAIGHT, false,
                0);
    ShootBullet(B.x + 20, B.y + 20, speed, static_cast<float>(-4.467 * t), BULLET_IMG_NEEDLE, BULLET_STRAIGHT, false,
                0);
    B.cooldown[2] = 47 - 4.5 * B.var[6];
}

// Pattern 1: every live orbiter lays a beam toward where the ship was, wobbling more at higher rank.
void Beams(float v) {
    boss& B = ThisBoss();
    if (v < 20) B.var[4] = GetAngle_P(B.x, B.y);
    int mode = -1;
    if (v > 20 && v <= 70) mode = LASER_WARNING;
    if (v > 80 && v < 190) mode = LASER_FIRING;
    if (mode < 0) return;
    const float t = B.timer;
    for (int k = 1; k <= kOrbiters; ++k) {
        if (!Live(k)) continue;
        const Vec2f p = Orbiter(k).sprite.GetPosition();
        const double angle = B.var[4] + (5 + 15 * xRANK) * std::sin(t / 10 + 3.14 * k / 3);
        fLaser(k, p.x, p.y, static_cast<float>(angle), 0.4, mode);
    }
}

// Pattern 2: aimed triple volleys, one orbiter after another as the firing clock passes 4k.
void Volleys(float v) {
    boss& B = ThisBoss();
    if (v == 19) B.cooldown[1] = 40;
    if (!(v > 30)) return;
    for (int k = 1; k <= kOrbiters; ++k) {
        if (!(B.cooldown[1] == 4 * k && Live(k))) continue;
        const int ox = PieceX(Orbiter(k)), oy = PieceY(Orbiter(k));
        for (float r = 0; r <= 5; r += 1) {
            ShootBullet(ox, oy, 10 - 0.7 * r, 0, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 1);
            ShootBullet(ox, oy, 8 - 0.7 * r, 15 + 3 * r, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 1);
            ShootBullet(ox, oy, 8 - 0.7 * r, -15 - 3 * r, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 1);
        }
        PlaySound(MG3SFX);
    }
}

// Pattern 3: the orbs stream large bullets inward past the core; late on the orbiters add aimed needles.
void Streams(float v) {
    boss& B = ThisBoss();
    const int iv = static_cast<int>(v);
    if (v > 30 && v < 250 && iv % 4 == 0) {
        for (double speed : {8.0, 6.0})
            for (int j = 1; j <= 3; ++j) {
                const int ox = PieceX(Orb(j)), oy = PieceY(Orb(j));
                ShootBullet(ox, oy, speed, GetAngle(ox, oy, B.x, B.y), BULLET_IMG_LARGE, BULLET_STRAIGHT, false, 0);
            }
        PlaySound(MG4SFX);
    }
    if (v == 180) {
        for (int k = 1; k <= kOrbiters; ++k) {
            if (!Live(k)) continue;
            const int ox = PieceX(Orbiter(k)), oy = PieceY(Orbiter(k));
            for (float r = 0; r <= 9; r += 1)
                ShootBullet(ox, oy, 8 - r / 3, 0, BULLET_IMG_NEEDLE, BULLET_EASE_IN, true, 1);
        }
        PlaySound(MG2SFX);
    }
}

// Pattern 4: each orbiter fires outward from its orb, the rings turning with the timer.
void Rings(float v) {
    boss& B = ThisBoss();
    if (!(v > 30 && static_cast<int>(v) % 7 == 0)) return;
    const float t = B.timer;
    for (int j = 1; j <= 3; ++j) {
        const int trio[3] = {j, j + 3, j + 6};
        float angle[3];
        for (int n = 0; n < 3; ++n) {
            const Bpart& o = Orbiter(trio[n]);
            const Bpart& orb = OrbOf(trio[n]);
            angle[n] = GetAngle(PieceX(o), PieceY(o), PieceX(orb), PieceY(orb)) + t;
        }
        for (int n = 0; n < 3; ++n)
            if (Live(trio[n]))
                ShootBullet(PieceX(Orbiter(trio[n])), PieceY(Orbiter(trio[n])), 7, angle[n], BULLET_IMG_MEDIUM_SPIN,
                            BULLET_STRAIGHT, false, 0);
        for (int n = 0; n < 3; ++n)
            if (Live(trio[n]))
                ShootBullet(PieceX(Orbiter(trio[n])), PieceY(Orbiter(trio[n])), 6.8, angle[n] + 1,
                            BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
    }
    PlaySound(MGSFX);
}

// Pattern 5: a six-armed rosette of five speeds from every live orbiter.
void Rosettes(float v) {
    boss& B = ThisBoss();
    if (v != 20) return;
    const float t = B.timer;
    static constexpr double kSpeeds[5] = {6.0, 5.7, 5.4, 5.1, 4.8};
    for (int k = 1; k <= kOrbiters; ++k) {
        if (!Live(k)) continue;
        const int ox = PieceX(Orbiter(k)), oy = PieceY(Orbiter(k));
        for (float r = 0; r <= 5; r += 1)
            for (float s : kSpeeds)
                ShootBullet(ox, oy, s, 60 * r + t, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 1);
    }
    PlaySound(MG3SFX);
}

void Fight() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (t < 100) {
        // The pattern is drawn anew every frame until the platform settles; the last draw stands.
        B.var[1] = 0;
        float drawn = Random(0.5, 6.0);
        B.var[2] = static_cast<float>(static_cast<int>(drawn));
    }
    int lost = 0;
    for (int k = 1; k <= kOrbiters; ++k)
        if (Orbiter(k).alive == 0) ++lost;
    B.var[6] = static_cast<float>(lost);

    if (t <= 4060) {
        B.MoveTo(static_cast<int>(400 + 70 * std::sin(double(aika / 70))), static_cast<int>(200 + 30 * std::cos(double(aika / 50))), 30);
    } else {
        const float away = 8 * (t - 4060);
        B.MoveTo(static_cast<int>(400 - away), static_cast<int>(200 - away), 30);
    }

    ChangePattern();
    B.var[2] = LimitValue(B.var[2], 1, 5);
    if (lost == kOrbiters) B.var[2] = 0;
    if (t > 4000) B.var[2] = 0;

    NeedleSpray();

    const float v = B.var[1];
    switch (static_cast<int>(B.var[2])) {
        case 1: Beams(v); break;
        case 2: Volleys(v); break;
        case 3: Streams(v); break;
        case 4: Rings(v); break;
        case 5: Rosettes(v); break;
        default: break;
    }

    if (t > 4300) BossLeaves();
    B.var[1] += 1;
    B.var[5] = 0;
}

void Dying() {
    boss& B = ThisBoss();
    // The orbiters burst one by one, paying nothing.
    const int df = static_cast<int>(B.deathFrames);
    if (df % 10 == 0 && df >= 10 && df <= 90) {
        Bpart& o = Orbiter(df / 10);
        o.hp = -5;
        o.noBonus = 1;
    }
    static constexpr SinkingDeath kDeath{4,   EMIT_SCATTER, 1, 60, 60, 60, 60, 6, 10, 13, -100, 100, 100,
                                         EMIT_SCATTER, 0};
    RunSinkingDeath(kDeath);
}

}  // namespace

void boss_script_midboss_42() {
    boss& B = ThisBoss();
    DestroyOrbiters();
    PlaceOrbits();
    if (B.alive == 1 && B.deathFrames < 0) Fight();
    if (B.alive == 1 && B.deathFrames > 0) Dying();
}
