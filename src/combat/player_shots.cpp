// The four ships' volleys, normal and focused, and Tartarus's flame sparks.
#include <cmath>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

// One shot of a volley. Its start is (ship x + dx + dxWave * w, ship y + dy) and its heading
// angle + angleWave * w, where w = sin(aika / waveDiv) of the volley.
struct VolleyShot {
    float dx, dxWave;
    int dy;
    float speed;
    float angle, angleWave;
    int kind, image;
    float damage;
};

struct Volley {
    int reload;
    double waveDiv;
    const VolleyShot* shots;
    int count;
};

constexpr VolleyShot kGaiaNormal[] = {
    {+10, 0, +10, 32, 177, 0, SHOT_SIDE, SHOT_IMG_OPTION, 1.8},
    {-10, 0, +10, 32, 183, 0, SHOT_SIDE, SHOT_IMG_OPTION, 1.8},
    {-20, 0, +10, 32, 184, -7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {+20, 0, +10, 32, 176, +7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {-20, 0, +10, 32, 188, -7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {+20, 0, +10, 32, 172, +7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {-20, 0, +10, 32, 192, -7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {+20, 0, +10, 32, 168, +7, SHOT_MAIN, SHOT_IMG_BULLET2, 1.8},
    {0, 0, -10, 32, 180, 0, SHOT_CENTRE, SHOT_IMG_OPTION, 3.0},
};

constexpr VolleyShot kGaiaFocus[] = {
    {0, -20, 0, 32, 180, 0, SHOT_SIDE, SHOT_IMG_OPTION, 3.0},
    {0, +20, 0, 32, 180, 0, SHOT_SIDE, SHOT_IMG_OPTION, 3.0},
    {0, -40, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_OPTION, 3.0},
    {0, +40, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_OPTION, 3.0},
    {-5, 0, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET2, 3.5},
    {+5, 0, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET2, 3.5},
};

constexpr VolleyShot kErebusNormal[] = {
    {0, 0, -10, 35, 170, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 2.0},
    {0, 0, -10, 35, 180, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 2.0},
    {0, 0, -10, 35, 190, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 2.0},
    {-25, 0, +10, 30, 210, +17, SHOT_SIDE, SHOT_IMG_OPTION, 3.1},
    {+25, 0, +10, 30, 150, -17, SHOT_SIDE, SHOT_IMG_OPTION, 3.1},
    {0, 0, -10, 35, 180, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 2.0},
};

// The first two aim at the lock-on target when one is held; these are their headings without one.
constexpr VolleyShot kErebusFocus[] = {
    {-25, 0, +10, 42, 185, 0, SHOT_SIDE, SHOT_IMG_OPTION, 4.0},
    {+25, 0, +10, 42, 175, 0, SHOT_SIDE, SHOT_IMG_OPTION, 4.0},
    {+10, 0, -20, 37, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 1.2},
    {-10, 0, -20, 37, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 1.2},
};
constexpr int kErebusAimedShots = 2;

constexpr VolleyShot kOureaFocus[] = {
    {0, -20, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 2.8},
    {0, +20, +10, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 2.8},
    {0, -40, +20, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 2.8},
    {0, +40, +20, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET1, 2.8},
    {-5, 0, +20, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET2, 2.8},
    {+5, 0, +20, 32, 180, 0, SHOT_SIDE, SHOT_IMG_BULLET2, 2.8},
};

constexpr VolleyShot kTartarusNormal[] = {
    {0, +35, +20, 32, 180, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 3.1},
    {0, +20, +30, 32, 180, 0, SHOT_MAIN, SHOT_IMG_OPTION, 3.1},
    {0, +5, +40, 32, 180, 0, SHOT_MAIN, SHOT_IMG_OPTION, 3.2},
    {0, -35, +20, 32, 180, 0, SHOT_MAIN, SHOT_IMG_BULLET1, 3.1},
    {0, -20, +30, 32, 180, 0, SHOT_MAIN, SHOT_IMG_OPTION, 3.1},
    {0, -5, +40, 32, 180, 0, SHOT_MAIN, SHOT_IMG_OPTION, 3.2},
};

constexpr VolleyShot kTartarusFocus[] = {
    {-10, 0, +20, 32, 180, 0, SHOT_HEAVY, SHOT_IMG_BULLET2, 6.0},
    {+10, 0, +20, 32, 180, 0, SHOT_HEAVY, SHOT_IMG_BULLET2, 6.0},
};

template <int N>
constexpr Volley MakeVolley(int reload, double waveDiv, const VolleyShot (&shots)[N]) {
    return {reload, waveDiv, shots, N};
}

// Indexed by ship type 1..4. Ourea's normal volley is a computed fan (FireOureaFan).
const Volley kNormal[5] = {
    {}, MakeVolley(2, 7, kGaiaNormal), MakeVolley(2, 12.7, kErebusNormal), {4, 1, nullptr, 0},
    MakeVolley(2, 20, kTartarusNormal)};
const Volley kFocus[5] = {
    {}, MakeVolley(2, 10, kGaiaFocus), MakeVolley(1, 1, kErebusFocus), MakeVolley(2, 10, kOureaFocus),
    MakeVolley(2, 1, kTartarusFocus)};

struct FlameSpark {
    int dx;
    float angle;
};
constexpr FlameSpark kFlameSparks[] = {{+16, 160}, {-16, 200}, {+16, 110}, {-16, 250}};

// s(d) = sin(aika / d): an int divisor keeps the quotient in float, Erebus's 12.7 makes it a double.
double Wave(double waveDiv) {
    if (waveDiv == std::floor(waveDiv)) return std::sin(double(aika / float(waveDiv)));
    return std::sin(aika / waveDiv);
}

// Shots start from the ship's position truncated to whole pixels, plus the row's offset; the int parameters
// of ShootFriendlyBullet truncate a fractional offset once more.
void FireVolley(const Volley& v, int shipX, int shipY, bool aimAtTarget) {
    const double wave = Wave(v.waveDiv);
    for (int k = 0; k < v.count; k++) {
        const VolleyShot& s = v.shots[k];
        const int x = static_cast<int>(shipX + s.dx + s.dxWave * wave);
        const int y = shipY + s.dy;
        float angle = float(s.angle + s.angleWave * wave);
        if (aimAtTarget && k < kErebusAimedShots) {
            angle = GetAngle(x, y, ftoi(Player.targetX), ftoi(Player.targetY));
        }
        ShootFriendlyBullet(x, y, s.speed, angle, s.kind, s.image, s.damage);
    }
}

// Ourea's wide volley: five pairs fanning out 8 degrees apart, the outer ones faster, then two centre shots.
void FireOureaFan(int shipX, int shipY) {
    const int y = shipY + 20;
    for (i = 0; i < 5; i++) {
        float speed = float(29 + 5 * std::sin(i / 3.14));
        ShootFriendlyBullet(shipX + 32, y, speed, float(180 - 8 * i), SHOT_MAIN, SHOT_IMG_BULLET1, 3.7);
        ShootFriendlyBullet(shipX - 32, y, speed, float(180 + 8 * i), SHOT_MAIN, SHOT_IMG_BULLET1, 3.7);
    }
    ShootFriendlyBullet(shipX - 10, shipY, 35, 180, SHOT_MAIN, SHOT_IMG_BULLET3, 3.1);
    ShootFriendlyBullet(shipX + 10, shipY, 35, 180, SHOT_MAIN, SHOT_IMG_BULLET3, 3.1);
}

}  // namespace

void player_shooting() {
    if (BombTime <= 0) Player.bombType = Focus ? BOMBTYPE_FOCUS : BOMBTYPE_SCREEN;

    const Vec2f ship = Player.sprite.GetPosition();
    if (Player.targetDist > 700) {
        // Too far to lock on: park the target far above the ship.
        Player.targetX = ship.x;
        Player.targetY = ship.y - 10000;
        Player.targetDist = 5000;
    }
    if (Player.entering) return;

    if (Shooting && Player.inPlay && !shothit1SFX.IsPlaying() && !shothit2SFX.IsPlaying()) ShotSFX1.Play();

    if (!Shooting) return;
    int type = Player.shipType;
    if (type < SHIP_GAIA || type > SHIP_TARTARUS) return;  // no ship of that type exists

    if (Player.inPlay && playerreload < 0) {
        const Volley& v = Focus ? kFocus[type] : kNormal[type];
        if (!Focus && type == SHIP_OUREA) {
            FireOureaFan(ftoi(ship.x), ftoi(ship.y));
        } else {
            bool aim = Focus && type == SHIP_EREBUS && Player.targetDist <= 700;
            FireVolley(v, ftoi(ship.x), ftoi(ship.y), aim);
        }
        playerreload = v.reload;
    }

    if (type == SHIP_TARTARUS && Focus && Player.inPlay) {
        for (const FlameSpark& f : kFlameSparks) {
            float r = Random(-2, 2);
            ShootFriendlyBullet(ftoi(ship.x) + f.dx, ftoi(ship.y), 15, f.angle + r, SHOT_FLAME,
                                SHOT_IMG_FLAME, 1.0);
        }
    }
}
