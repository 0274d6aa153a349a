/*
 * FireBombs turns the mode and fragment count into a bomb type and life and creates it 180 px
 * above the ship. Update then runs one frame of the bomb's effects per call until life reaches
 * zero, publishing the remaining life in BombTime. A screen bomb sets its damage area to the whole
 * 800 x 600 rectangle, a focus bomb to a circle of radius 180 about its centre. GetDamage adds the
 * circle and rectangle tests; GetDamageAABB tests a box against a square of 0.8 times the radius.
 */
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

void FireBombs(int mode) {
    int life = 0;
    int type = 0;
    if (mode == BOMBFIRE_NORMAL) {
        // Three frames per fragment, capped at 80: 20 fragments give 60 frames, 30 or more give
        // 80.
        life = static_cast<int>(LimitValue(float(3 * BOMB_FRAGMENTS[0]), 0, 80));
        type = Player.bombType;
    } else if (mode == BOMBFIRE_AUTO) {
        // One frame per fragment, capped at 40, always as a screen-wide bomb.
        life = static_cast<int>(LimitValue(float(BOMB_FRAGMENTS[0]), 0, 40));
        type = BOMBTYPE_SCREEN;
    } else {
        // Any other mode fires nothing and leaves P_Bomb as it was.
        return;
    }
    Vec2f p = Player.sprite.GetPosition();
    P_Bomb.Create(type, life, p.x, p.y - 180);
}

void cBOMB::Create(int type_, int life_, float x_, float y_) {
    type = type_;
    life = life_;
    damage = 1.0;
    x = static_cast<int>(x_);
    y = static_cast<int>(y_);
    left = top = right = bottom = 0;
    radius = 0;
    // A focus bomb's sound, bullet clear and ring come once at creation; a screen bomb has none
    // here.
    if (type == BOMBTYPE_FOCUS) {
        exbombSFX.Play();
        BulletClear(BULLETCLEAR_CIRCLE, x, y, 200, 0);
        CreateParticle(x, y, 0, 0, 10, PARTICLE_RING, 1.0);
    }
}

namespace {
void ScreenBlastFrame(cBOMB& b) {
    b.x = 0;
    b.y = 0;
    b.left = 0;
    b.top = 0;
    b.right = 800;
    b.bottom = 600;
    b.radius = 0;
    b.damage = 1.0;
    b.bonus = 0;
    // The sound plays only when the reload counter is below zero, then holds it off by setting it
    // to 5.
    if (Explosionsound3reload < 0) {
        ExplosionSFX2.Play();
        Explosionsound3reload = 5;
    }
    // Both coordinates span 0..800 on purpose: the blasts also land below the screen.
    int px = static_cast<int>(Random(0, 800));
    int py = static_cast<int>(Random(0, 800));
    CreateEmitter(px, py, 5, 5, PARTICLE_EXPLOSION, EMIT_SINGLE, 10, 0, 64, 64, 0);
    CreateEmitter(px, py, 8, 2, PARTICLE_BASE_EXPLOSION_CYAN, EMIT_RING, 10, 0, 64, 64, 0);
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    Player.invulnTimer = 60;
}

void FocusBlastFrame(cBOMB& b) {
    b.left = 0;
    b.top = 0;
    b.right = 0;
    b.bottom = 0;
    b.radius = 180;
    b.damage = 6.0;
    b.bonus = 1;
    // Four sparks orbit the centre, then fly apart over the blast's last frames.
    for (int k = 0; k < 4; ++k) {
        // The four sparks sit a quarter turn (1.57 rad) apart and turn with aika.
        double theta = double(aika / 3) + 3.14 + 1.57 * k;
        int px = static_cast<int>(b.x + 100 * std::cos(theta));
        int py = static_cast<int>(b.y + 100 * std::sin(theta));
        // For the last nine frames the first particle argument becomes 10 - life, rising from 1 at
        // life 9 to 9 at life 1.
        if (b.life > 9) {
            // 57.3 converts radians to degrees.
            int angle = static_cast<int>(theta * 57.3 + 90);
            CreateParticle(px, py, 0, angle, 10, PARTICLE_BASE_EXPLOSION_CYAN, 1.0);
        } else {
            int angle = static_cast<int>((double(aika / 3) + 1.57 * k) * 53.7 + 90);
            CreateParticle(px, py, 10 - b.life, angle, 10, PARTICLE_BASE_EXPLOSION_CYAN, 1.0);
        }
    }
    CreateParticle(b.x, b.y, 0, 0, 8, PARTICLE_FLASH, 1.0);
    // The spiral of glow emitters is laid down every fourth frame only.
    if (static_cast<int>(aika) % 4 == 0) {
        float beta = Random(0, 360);  // used as radians
        for (int k = 0; k < 18; ++k) {
            // A float counter over a whole divisor: the arm's angle is a float sum.
            const float kf = static_cast<float>(k);
            const float phi = beta + kf / 15;
            // Emitters lie 15 px apart along the arm, so the 18 of them reach 255 px from the
            // centre.
            int ex = static_cast<int>(b.x - 15 * kf * std::cos(double(phi)));
            int ey = static_cast<int>(b.y - 15 * kf * std::sin(double(phi)));
            CreateEmitter(ex, ey, 1, 1, PARTICLE_BASE_EXPLOSION_GLOW, EMIT_SINGLE, 10, k, 64, 64, 0);
        }
    }
    BulletClear(BULLETCLEAR_CIRCLE, b.x, b.y, 150, 0);
    Player.invulnTimer = 60;
}
}  // namespace

void cBOMB::Update() {
    // Cleared first so an expired bomb reports zero time.
    BombTime = 0;
    if (life <= 0) return;
    BombTime = life;
    if (type == BOMBTYPE_SCREEN)
        ScreenBlastFrame(*this);
    else if (type == BOMBTYPE_FOCUS)
        FocusBlastFrame(*this);
    life -= 1;
    if (life < 0) life = 0;
}

float cBOMB::GetDamage(int px, int py) const {
    float result = 0;
    // A screen bomb's zero radius leaves only the rectangle test to score it.
    if (Distance2(float(x), float(y), float(px), float(py)) < radius) result += damage;
    if (left <= px && px <= right && top <= py && py <= bottom) result += damage;
    return result;
}

float cBOMB::GetDamageAABB(float l, float r, float t, float bt) const {
    double h = 0.8 * radius;
    float xMax = static_cast<float>(x + h), xMin = static_cast<float>(x - h);
    float yMax = static_cast<float>(y + h), yMin = static_cast<float>(y - h);
    // A radius of 180 gives h = 144, a square 288 px wide; the result is 1 on overlap regardless
    // of the bomb's damage.
    if (l < xMax && r > xMin && t < yMax && bt > yMin) return 1.0;
    return 0.0;
}
