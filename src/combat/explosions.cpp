// Decorative explosions built from emitters and particles (enemy and boss deaths).
#include <cmath>

#include "combat/effects.h"
#include "core/random.h"

namespace {

// Every puff of an explosion: small explosions of 10 frames, spread 64 x 64, no extra particles.
// Takes the point as worked out in double: it is truncated as it stands.
void Puff(double x, double y, int life, int interval, int mode, int delay) {
    CreateEmitter(ftoi(x), ftoi(y), life, interval, PARTICLE_SMALL_EXPLOSION, mode, 10, delay, 64, 64, 0);
}

void Spiral(float x, float y) {
    float b = Random(0, 360);  // used directly as radians
    float r = Random(0, 100);
    if (r < 50) {
        for (int k = 0; k <= 22; ++k) {
            float th = b + float(k) / 15;
            Puff(x - float(15 * k) * std::cos(double(th)), y - float(15 * k) * std::sin(double(th)), 1, 1, EMIT_SINGLE, k);
        }
    } else {
        for (int k = 0; k <= 25; ++k) {
            float th = b - float(k) / 15;
            Puff(x + float(15 * k) * std::cos(double(th)), y + float(15 * k) * std::sin(double(th)), 1, 1, EMIT_SINGLE, k);
        }
    }
}

void Wander(float x, float y) {
    for (int chain = 0; chain < 3; ++chain) {
        float h = Random(0, 360);
        for (int k = 0; k <= 20; ++k) {
            float turn = Random(-5, 5);
            h += turn;
            Puff(x + float(12 * k) * std::sin(h / DEG), y + float(12 * k) * std::cos(h / DEG), 1, 1, EMIT_SINGLE,
                 2 * k);
        }
    }
}

void ScatterSpiral(float x, float y) {
    float r = Random(0, 100);
    float b = Random(0, 360);  // used directly as radians
    for (int k = 0; k <= 22; ++k) {
        double th = b + float(k) / 2.5;
        if (r < 50)
            Puff(x + float(8 * k) * std::cos(double(th)), y + float(8 * k) * std::sin(double(th)), 1, 1, EMIT_SCATTER, k);
        else
            Puff(x + float(8 * k) * std::sin(double(th)), y + float(8 * k) * std::cos(double(th)), 1, 1, EMIT_SCATTER, k);
    }
}

void Burst(float x, float y) {
    for (int k = 0; k < 11; ++k) {
        float angle = Random(0, 360);
        float speed = Random(8, 12);
        CreateParticle(ftoi(x), ftoi(y), ftoi(speed), ftoi(angle), 20, PARTICLE_SMALL_EXPLOSION, 1.0);
    }
}

}  // namespace

void Flavour_explosion(float x, float y, int kind) {
    switch (kind) {
        case FLAVOUR_SPIRAL: Spiral(x, y); break;
        case FLAVOUR_WANDER: Wander(x, y); break;
        case FLAVOUR_SCATTER_SPIRAL: ScatterSpiral(x, y); break;
        case FLAVOUR_BURST: Burst(x, y); break;
        case FLAVOUR_SPIRAL_ARM: Puff(x, y, 3, 5, EMIT_SPIRAL, 0); break;  // one arm of 11 puffs
        default: break;
    }
}
