// The beam lasers: scripts keep a slot armed frame by frame; this pass opens and closes each beam, kills the
// ship on a firing one, and draws it. It draws from the generator (the flicker), so it runs headless too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/game/playfield.h"
#include "platform/target.h"

namespace {

// How far the deadly part of a beam reaches from its origin.
constexpr float kBeamReach = 900;

// Each slot's beam direction, keyed by the angle's exact bits: a beam mostly keeps its angle from frame to
// frame. Every entry always holds the values of its own key (0 degrees to start with).
struct DirectionCache {
    std::uint32_t key[LASER_SLOTS] = {};
    double sin[LASER_SLOTS] = {};
    double cos[LASER_SLOTS];
    DirectionCache() { std::fill(std::begin(cos), std::end(cos), std::cos(0.0 / DEG)); }
};
DirectionCache gDirection;

void StepLaser(int n, DrawTarget& target) {
    LaserClass& L = Laser[n];
    L.alive = L.life > 0 ? 1 : 0;
    if (L.ramp < 0) L.ramp = 0;
    if (L.life > 10) L.life = 10;
    // A slot armed this frame opens one step; otherwise it closes one.
    if (L.life == 10) {
        L.ramp += 1;
        if (L.ramp > 10) L.ramp = 10;
    } else {
        L.ramp -= 1;
        if (L.ramp < 0) L.ramp = 0;
    }
    L.life -= 1;
    if (!L.alive) return;

    // The mode first: asking the sound device costs far more than the comparison.
    if (L.mode == LASER_FIRING && !Laser1SFX.IsPlaying()) PlaySound(Laser1SFX);
    if (L.mode == LASER_WARNING && static_cast<int>(aika) % 2 == 0)
        CreateParticle(static_cast<int>(L.x), static_cast<int>(L.y), 0, static_cast<int>(2 * aika), 10,
                       PARTICLE_LASER_FOCUS, 0.8 * L.width);

    std::uint32_t bits;
    std::memcpy(&bits, &L.angle, sizeof bits);
    if (bits != gDirection.key[n]) {
        gDirection.key[n] = bits;
        gDirection.sin[n] = std::sin(L.angle / DEG);
        gDirection.cos[n] = std::cos(L.angle / DEG);
    }
    const double s = gDirection.sin[n];
    const double c = gDirection.cos[n];
    const Vec2f ship = Player.sprite.GetPosition();
    float d = line_dist(L.x, L.y, L.x + kBeamReach * s, L.y + kBeamReach * c, ship.x, ship.y);
    if (d < 20 * L.width && Player.invulnTimer < 0 && !Player.dying && L.mode == LASER_FIRING) KILL_PLAYER();

    float flicker = Random(0.92, 1.08);
    const bool firing = L.mode == LASER_FIRING;
    const float open = L.ramp / 10 * L.width * flicker;
    for (int k = 0; k < 10; ++k) {
        Sprite& seg = L.sprite[k];
        seg.SetSubRect(firing ? IntRect{0, 0, 80, 150} : IntRect{0, 150, 80, 300});
        seg.SetPosition(L.x + (150 * k + 10) * s, L.y + (150 * k + 10) * c);
        seg.SetScale(open, 1.0);
    }
    Sprite& head = L.sprite[10];
    head.SetPosition(L.x, L.y);
    head.SetSubRect(firing ? IntRect{137, 12, 267, 140} : IntRect{298, 12, 428, 140});
    head.SetScale(open, open);
    for (Sprite& spr : L.sprite) {
        spr.SetRotation(L.angle);
        target.Draw(spr);
    }
}

}  // namespace

void RunLasers(DrawTarget& target) {
    for (int n = 0; n < LASER_USED; ++n) StepLaser(n, target);
}
