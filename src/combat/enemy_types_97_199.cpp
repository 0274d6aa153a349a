// Behaviours of the released and passive enemy types: the bouncing bomb, the homing missile, the thrown
// blade, the stage-2 building and barrel, and the three add-ons of the stage-5 boss.
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

// Positions are rounded with ftoi before GetAngle, so the angle is taken between whole-unit
// positions, not the float ones.
Vec2f Ship() { return Player.sprite.GetPosition(); }
Vec2f Pos(int i) { return vihu[i].sprite.GetPosition(); }

float DistanceToShip(int i) {
    const Vec2f s = Ship(), p = Pos(i);
    return Distance2(s.x, s.y, p.x, p.y);
}

float AngleToShip(int i) {
    const Vec2f s = Ship(), p = Pos(i);
    return GetAngle(ftoi(p.x), ftoi(p.y), ftoi(s.x), ftoi(s.y));
}

// A particle at the muzzle (a, b) of the body's rotated frame.
void ParticleAtMuzzle(int i, int a_, int b_, int angle, int life, int type) {
    int mx = ftoi(vihu[i].GP(a_, b_, GP_X));
    int my = ftoi(vihu[i].GP(a_, b_, GP_Y));
    CreateParticle(mx, my, 0, angle, life, type, 1.0);
}

// The sine of the heading drives x and the cosine drives y, so a heading of zero moves along +y
// only.
void MoveAlong(enemy& e, float heading, float v) {
    e.sprite.Move(std::sin(heading / DEG) * v, std::cos(heading / DEG) * v);
}

// Touching these kills the ship unless it is invulnerable or already going down.
void ContactKill() {
    if (Player.invulnTimer < 0 && !Player.dying) KILL_PLAYER();
}

// A small blast where the enemy is.
void BlastHere(int i) {
    const Vec2f p = Pos(i);
    SmallBlast(ftoi(p.x), ftoi(p.y));
}

void Puff(int i) {
    const Vec2f p = Pos(i);
    float angle = Random(0, 360);
    CreateParticle(ftoi(p.x), ftoi(p.y), 0, ftoi(angle), 8, PARTICLE_EXPLOSION_HALF, 1.0);
}

void Flash(int i) {
    const Vec2f p = Pos(i);
    CreateParticle(ftoi(p.x), ftoi(p.y), 0, 0, 10, PARTICLE_FLASH, 1.0);
}

// Passive ground objects only ride the scrolling ground.
void RideGround(int i) { vihu[i].sprite.Move(0, Stage.scrollSpeed); }

}  // namespace

void enemy_pattern_97(int i) {  // ENEMY_BH_BOMB
    enemy& e = vihu[i];
    // The vertical speed is varD/5 - 5: -4.8 on the first step, zero at varD 25 and positive
    // after, so the bomb arcs up and falls back, while moveMode is used unchanged as its sideways
    // speed.
    e.varD += 1;
    e.invulnerable = e.timer < 30;  // cannot be locked on while it is thrown out
    // Movement stops once dying, so the lethal blast stays where the bomb went off.
    if (!e.dying) e.sprite.Move(static_cast<float>(e.moveMode), e.varD / 5 - 5);

    if (DistanceToShip(i) < 15 && !vihu[i].dying) {  // goes off on contact, without a score
        vihu[i].dying = true;
        ExplosionSFX4.Play();
    }
    if (vihu[i].dying) {  // the blast stays lethal for the whole death sequence
        if (DistanceToShip(i) < 75) ContactKill();
        Puff(i);
    }
    if (clearingbullets == 1) {
        vihu[i].alive = 0;
        Puff(i);
    }
}

void enemy_pattern_98(int i) {  // ENEMY_MISSILE
    if (vihu[i].moveMode == 0) {  // homing
        // Speed grows by 0.2 a step, and the cap of 10 is applied after the growth.
        vihu[i].speed += 0.2;
        float exhaust = Random(0, 360);
        ParticleAtMuzzle(i, 0, -20, ftoi(exhaust), 1, PARTICLE_LIGHT);
        enemy& e = vihu[i];
        if (e.speed > 10) e.speed = 10;
        const Vec2f p = Pos(i);
        // Steering only runs during the first 170 steps and while the missile is above y 610;
        // after that it keeps its last heading.
        if (e.timer < 170 && p.y < 610) {
            const Vec2f s = Ship();
            e.varD = s.x - p.x;
            e.varA = s.y - p.y;
            const double vx = std::sin(e.angle / DEG) * e.speed, vy = std::cos(e.angle / DEG) * e.speed;
            // The sign of this cross product tells which side of the flight line the ship is on.
            // With heading 0 (vx 0, vy positive) and the ship to the right (varD > 0) it is
            // positive, and adding 2.5 bends the path toward +x. A product of exactly zero still
            // turns by -2.5, so the missile weaves around its line.
            if (vy * e.varD - vx * e.varA <= 0)
                e.angle -= 2.5;
            else
                e.angle += 2.5;
        }
    }
    MoveAlong(vihu[i], vihu[i].angle, vihu[i].speed);

    const float y = Pos(i).y;
    if (vihu[i].cooldown[1] < 0 && y > 0 && y < 600 && xRANK > 0.5) {  // mines at high rank
        FireFromMuzzle(i, 0, 0, 0, 0, BULLET_IMG_SMALL, BULLET_SHORT, false, 5);
        // Finish lowers every cooldown by one a step, so the gap between drops is 10 - 8*xRANK
        // steps: 6 at xRANK 0.5 and 2 at xRANK 1.
        vihu[i].cooldown[1] = 10 - 8 * xRANK;
    }
    if (vihu[i].cooldown[2] < 0) {
        ParticleAtMuzzle(i, 0, -20, ftoi(vihu[i].angle), 22, PARTICLE_GLOW);
        // Reset to 0, it is negative again after Finish's decrement, so a glow is laid every step.
        vihu[i].cooldown[2] = 0;
    }
    if (DistanceToShip(i) < 10) {
        vihu[i].alive = 0;
        BlastHere(i);
        ContactKill();
    }
    if (vihu[i].timer > 300) {
        vihu[i].alive = 0;
        BlastHere(i);
    }
    if (clearingbullets == 1) {
        vihu[i].alive = 0;
        Puff(i);
    }
}

void enemy_pattern_99(int i) {  // ENEMY_BLADE
    // Both flags are read before the throw test below, so the thrown motion starts on the step
    // after the throw.
    const bool thrown = vihu[i].varA == 1;
    const bool onPath = vihu[i].moveMode == 0 || vihu[i].moveMode == 1;
    {
        enemy& e = vihu[i];
        if (thrown) {  // spins, slows to a stop after 80 steps and comes back
            e.varD += 1;
            e.angle -= 17;
        }
        if (!thrown && onPath) e.sprite.Move(0, 8);
        if (thrown && onPath) MoveAlong(e, e.varB, 8 - e.varD / 10);
    }
    if (thrown && vihu[i].cooldown[2] < 0) {
        ParticleAtMuzzle(i, 0, 0, ftoi(vihu[i].angle), 20, PARTICLE_BLADE_TRAIL);
        vihu[i].cooldown[2] = 0;
    }
    if (vihu[i].timer > 5 && vihu[i].varA != 1) {  // the throw
        enemy& e = vihu[i];
        e.varA = 1;
        e.frame = e.firstFrame = e.endFrame = 0;
        e.varD = 0;
        // The heading is taken once at the throw and kept in varB, so the blade flies a straight
        // line out and back instead of homing.
        e.varB = AngleToShip(i);
        const Vec2f p = Pos(i);
        SmallBlast(ftoi(p.x), ftoi(p.y), EMIT_SCATTER);
        ExplosionSFX2.Play();
    }
    vihu[i].shielded = (vihu[i].timer <= 5 && vihu[i].varA != 1) ? 1 : 0;
    if (vihu[i].varA == 1 && DistanceToShip(i) < 45) ContactKill();
    if (Pos(i).y < -100) vihu[i].alive = 0;
}

void enemy_pattern_100(int i) { RideGround(i); }  // ENEMY_BUILDING

void enemy_pattern_101(int i) {  // ENEMY_BARREL
    RideGround(i);
    // Kill runs before the behaviour step in the enemy pass, so the score it pays was set from the
    // previous step's bombHit.
    vihu[i].killScore = vihu[i].bombHit == 1 ? 1500.0 : 100.0;  // a bombed barrel pays more
}

void enemy_pattern_197(int i) {  // ENEMY_BOSS5_ADD2
    if (vihu[i].moveMode == 0) {
        enemy& e = vihu[i];
        if (e.timer <= 3) e.varB = Random(0, 3);
        MoveAlong(e, e.angle, e.speed);
        if (e.timer > 1700) e.alive = 0;
        return;
    }
    if (vihu[i].moveMode != 1) return;

    {
        enemy& e = vihu[i];
        e.layer = LAYER_AIR;  // leaves the shielded ground form it was spawned in
        e.shielded = 0;
        if (Pos(i).y > 900) e.alive = 0;
        if (e.timer <= 3) e.varB = Random(0, 3);
    }

    const float y = Pos(i).y;
    if (vihu[i].cooldown[1] < 0 && y < 680 && !boss5addsAway) {  // a braking ring of twenty
        for (int k = 0; k <= 19; ++k)
            FireFromMuzzle(i, 0, 0, 3.4, 18.0 * k, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, true, 10);
        vihu[i].cooldown[1] = 60 - 20 * xRANK;
    }

    // Fires on every third step once cooldown[3] drops below 14, and rearms it to 40 only on a
    // firing step where it is already negative, so the streams come in bursts.
    if (ftoi(vihu[i].timer) % 3 == 0 && vihu[i].cooldown[3] < 14 && y < 680 && !boss5addsAway) {
        // Cross streams from four corners, in two sets turned against each other.
        struct Stream {
            int a, b;
            float speedSign;  // sign of u in the speed
            float turn;       // sign of 90b
            float base;       // 0 or 180
            float phase;      // sign of p
        };
        static const Stream kStreams[] = {
            {30, 30, 1, -1, 0, 1},    {37, 37, 1, -1, 0, 1},    {45, 45, 1, -1, 0, 1},
            {-30, 30, 1, 1, 0, -1},   {-37, 37, 1, 1, 0, -1},   {-45, 45, 1, 1, 0, -1},
            {30, -30, -1, 1, 180, 1}, {37, -37, -1, 1, 180, 1}, {45, -45, -1, 1, 180, 1},
            {-30, -30, -1, -1, 180, -1}, {-37, -37, -1, -1, 180, -1}, {-45, -45, -1, -1, 180, -1},
        };
        for (int b_ = 0; b_ <= 1; ++b_) {
            const float bf = static_cast<float>(b_);
            // Set 0 (bf 0) gives p 0, q 0 and u 2; set 1 gives p 9.64, q 0.1652 and u 0. For the
            // first stream, set 0 fires at speed 14 and angle 0, set 1 at speed 12.1652 and angle
            // -90 + 9.64 = -80.36.
            const double p = 9.64 * bf, q = 0.1652 * bf, u = 2 * (1 - bf);
            for (const Stream& s : kStreams) {
                const float speed = 12 + s.speedSign * u + q;
                const float angle = s.turn * 90 * bf + s.base + s.phase * p;
                FireFromMuzzle(i, s.a, s.b, speed, angle, BULLET_IMG_MEDIUM_B, BULLET_RAW, false, 1);
            }
        }
        if (vihu[i].cooldown[3] < 0) vihu[i].cooldown[3] = 40;
    }

    enemy& e = vihu[i];
    if (boss5addsAway && e.speed < 12) e.speed += 0.2;
    MoveAlong(e, e.angle, e.speed);
}

void enemy_pattern_198(int i) {  // ENEMY_BOSS5_ADD
    if (vihu[i].moveMode == 0) {
        enemy& e = vihu[i];
        if (e.timer <= 3) e.varB = Random(0, 3);
        MoveAlong(e, e.angle, e.speed);
        if (Pos(i).y > 700) e.alive = 0;
        return;
    }
    if (vihu[i].moveMode != 1 && vihu[i].moveMode != 2) return;

    {
        enemy& e = vihu[i];
        e.layer = LAYER_AIR;
        // The stop height is rerolled on each of the first ten steps; the last roll is the one
        // kept.
        if (e.timer < 10) {  // waits, and picks the height it will stop at
            e.angle = 0;
            e.speed = 0;
            float stopAt = Random(120, 280);
            e.varB = stopAt;
            e.varC = 0;
        }
    }

    const float T = vihu[i].timer;
    const int t = ftoi(T);
    {
        int mode = -1;
        if (T > 60 && T <= 110) mode = LASER_WARNING;
        if (T > 110 && T < 170) mode = LASER_FIRING;
        if (mode >= 0) fLaser(i, vihu[i].GP(0, 0, GP_X), vihu[i].GP(0, 0, GP_Y), 180, 0.2, mode);
    }
    // varC is the heading of the final move; at 180 its cosine is -1, so the add climbs at speed
    // 8.
    if (T == 220) {  // darts upward
        vihu[i].varC = 180;
        vihu[i].speed = 8;
    }

    // varA counts the steps spent at the stop height and chooses the fire: BULLET_SHORT every
    // third step below 80, and a four-shot BULLET_SINGLE spread every 42nd step from 80 to 469.
    const float stay = vihu[i].varA;
    if (stay < 80 && t % 3 == 0 && !boss5addsAway) {
        FireFromMuzzle(i, 0, 0, 0, 0, BULLET_IMG_MEDIUM_A, BULLET_SHORT, true, 20);
        vihu[i].cooldown[3] = 24;
    }
    if (stay >= 80 && stay < 470 && t % 42 == 0 && !boss5addsAway) {
        FireFromMuzzle(i, 0, 0, 9.5, 0, BULLET_IMG_SMALL, BULLET_SINGLE, true, 20);
        FireFromMuzzle(i, 0, 0, 10, 1, BULLET_IMG_SMALL, BULLET_SINGLE, true, 20);
        FireFromMuzzle(i, 0, 0, 10, -1, BULLET_IMG_SMALL, BULLET_SINGLE, true, 20);
        FireFromMuzzle(i, 0, 0, 10.5, 0, BULLET_IMG_SMALL, BULLET_SINGLE, true, 20);
        if (vihu[i].cooldown[3] < 0) {
            vihu[i].cooldown[3] = 50;
            const Vec2f p = Pos(i);
            vihu[i].varC = GetAngle_P(ftoi(p.x), ftoi(p.y));
        }
    }

    {
        enemy& e = vihu[i];
        // Counting starts once the add is above its stop height (y below varB) and, past 20, goes
        // on regardless. Speed then shrinks by 7% a step until varA 45, so a climb at 8 is down to
        // about 0.3 there.
        if (Pos(i).y < e.varB || e.varA > 20) e.varA += 1;
        if (e.varA > 0) {
            if (e.varA <= 45) e.speed *= 0.93;
            if (e.speed < 0) e.speed = 0;
            if (e.speed > 10) e.speed = 10;
        }
        // 505 skips past the one-time volley at 490 and straight into the dive above 500.
        if (boss5addsAway) e.varA = 505;
        if (e.varA > 500 || boss5addsAway) {  // dives down and off the playfield
            e.speed += 0.1;
            e.varC = 0;
        }
    }

    // The offsets o run from 0 to 8, so the four fans cover -8 to 0, 82 to 90, -98 to -90 and 172
    // to 180 degrees, five shots each.
    if (vihu[i].varA == 490 && !boss5addsAway) {
        for (int k = 0; k <= 4; ++k) {
            const double o = 2.0 * k;
            FireFromMuzzle(i, 0, 0, 6, o - 8, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 20);
            FireFromMuzzle(i, 0, 0, 6, o + 82, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 20);
            FireFromMuzzle(i, 0, 0, 6, o - 98, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 20);
            FireFromMuzzle(i, 0, 0, 6, o + 172, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 20);
        }
        ExfumeSFX.Play();
    }

    enemy& e = vihu[i];
    const float side = e.moveMode == 1 ? 1.0 : -1.0;
    e.sprite.Move(std::sin(e.varC / DEG) * e.speed + side * std::sin(double(e.varA / 30)),
                  std::cos(e.varC / DEG) * e.speed + side * 0.3 * std::sin(double(e.varA / 20)));
}

void enemy_pattern_199(int i) {  // ENEMY_ORB
    vihu[i].shielded = 1;
    STAGE_BIG_ENEMIES_SCREEN = 1;
    const float T = vihu[i].timer;
    if (T == 1 && !vihu[i].dying) ElecsSFX.Play();
    if (T <= 10) {
        vihu[i].downCounter = 1000;
        vihu[i].varA = DistanceToShip(i) / DEG;  // wobble phase
    }
    // Only moveMode 0 tightens: 20 here plus the 1 that Finish takes off each step, floored at 24
    // before the move. From 1000 the divisor reaches its floor in under 50 steps, while other
    // modes lose only Finish's 1 a step.
    if (vihu[i].moveMode == 0 && T > 10 && T < 600) {
        vihu[i].downCounter -= 20;
        if (vihu[i].downCounter < 24) vihu[i].downCounter = 24;
    }

    {
        // Closes 1/downCounter of the distance each step, with a wobble in that distance.
        enemy& e = vihu[i];
        // upCounter is reused as the heading; Finish adds 1 to it afterwards, but it is retaken
        // here every step.
        e.upCounter = AngleToShip(i);
        const float d = DistanceToShip(i);
        // With the ship 240 away and a divisor of 24, the orb moves about 10 a step, give or take
        // 40/24 from the wobble.
        const double w = (d + 40 * std::sin(double(T / 70 + e.varA))) / e.downCounter;
        e.sprite.Move(w * std::sin(e.upCounter / DEG), w * std::cos(e.upCounter / DEG));
    }

    // Its own animation: four cells of forming, then a loop.
    if (T == 1) vihu[i].Animate(0, 0, 0);
    if (T == 4) vihu[i].Animate(1, 1, 0);
    if (T == 7) vihu[i].Animate(2, 2, 0);
    if (T == 10) vihu[i].Animate(3, 3, 0);
    if (T > 10 && ftoi(T) % 3 == 0) vihu[i].Animate(3, 7, 0);

    if (DistanceToShip(i) < 50) {  // bursts on the ship; a running bomb protects it
        // A negative hp hands the orb to Kill on the next enemy pass, which starts its death
        // sequence.
        vihu[i].hp = -5;
        Flash(i);
        if (Player.invulnTimer < 0 && !Player.dying && BombTime < 1) KILL_PLAYER();
    }
    if (yleinenPHASE[0] != 2) {  // the boss has moved on
        vihu[i].hp = -5;
        Flash(i);
    }
    if (T > 600) {
        vihu[i].hp = -5;
        Flash(i);
    }

    // deathTimer is lowered before this runs, and the slot is freed once it goes below zero, so dt
    // 0 is the last step this code sees.
    if (vihu[i].dying) {
        const float dt = vihu[i].deathTimer;
        if (dt == 3 || dt == 2) vihu[i].Animate(8, 8, 0);
        if (dt == 1) vihu[i].Animate(9, 9, 0);
        if (dt == 0) {
            vihu[i].Animate(9, 9, 0);
            ElecSFX.Play();
        }
    }
}
