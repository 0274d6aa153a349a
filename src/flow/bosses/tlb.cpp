// BOSS_TLB, the hidden last boss: the small figure that rode on the final boss, with eight orbiting pieces and a
// shield. It races in over 200 frames (phase 1), fights with aimed volleys, laser curtains and formations of its
// pieces (phase 2) until 40 % of its hit points are gone, then with an accelerating double spiral (phase 3).
#include <cmath>
#include <cstdint>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kShield = 0;
constexpr int kPieces = 8;  // part[1] .. part[8]

Vec2f HitBoxPos() { return ThisBoss().hitBox.sprite.GetPosition(); }

// A piece's position, truncated.
int PieceX(int n) { return static_cast<int>(ThisBoss().part[n].sprite.GetPosition().x); }
int PieceY(int n) { return static_cast<int>(ThisBoss().part[n].sprite.GetPosition().y); }

// The sway of the boss: s1 and c1 of the current frame.
struct Sway {
    double s1, c1;
};

// ---- Per-frame pieces ----------------------------------------------------------------------------------------

// Only the death sequence lowers a piece's hit points; a piece goes without bonus.
void DestroyPieces() {
    boss& B = ThisBoss();
    for (int n = 1; n <= kPieces; ++n) {
        Bpart& p = B.part[n];
        if (!(p.hp < 0 && p.alive == 1)) continue;
        p.alive = 0;
        PlaySound(ExplosionSFX3);
        Vec2f pos = p.sprite.GetPosition();
        BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 1, 1);
    }
}

// The shield shows while the ship is invulnerable and fades out over 40 frames after.
void Shield() {
    boss& B = ThisBoss();
    Bpart& s = B.part[kShield];
    const Vec2f h = HitBoxPos();
    s.sprite.SetPosition(h.x, h.y - 50);
    s.sprite.SetScale(1.5, 1.5);
    if (static_cast<int>(B.timer) % 2 == 0) s.frame += 1;
    if (s.frame > 5 || s.frame < 0) s.frame = 0;
    s.sprite.SetSubRect(IntRect{s.sheetX + s.frame * s.frameW, s.sheetY, s.sheetX + (s.frame + 1) * s.frameW,
                                s.sheetY + s.frameH});
    if (Player.invulnTimer > 0)
        B.var[9] = 40;
    else
        B.var[9] -= 1;
    if (B.var[9] < 0) B.var[9] = 0;
    if (B.var[9] > 40) B.var[9] = 40;
    s.sprite.SetColor(Color(255, 255, 255, static_cast<int>(5 * B.var[9])));
    s.alive = B.var[9] >= 1 ? 1 : 0;
}

void FacePieces() {
    boss& B = ThisBoss();
    for (int n = 1; n <= kPieces; ++n) {
        Bpart& p = B.part[n];
        p.sprite.SetColor(Color(255, 255, 255, 155));
        p.sprite.SetRotation(GetAngle(PieceX(n), PieceY(n), static_cast<int>(B.aimX), static_cast<int>(B.aimY)));
    }
}

// The formations of the pieces (boss.var[4]): 0 an orbit, 1 a zigzag line across the screen, 2 a looping
// figure, 3 two rows at the top and bottom edges, 4 a wide swing beneath the boss, 5 a fast small circle.
void Formation() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const Vec2f h = HitBoxPos();
    const int formation = static_cast<int>(B.var[4]);
    for (int n = 1; n <= kPieces; ++n) {
        const float piece = static_cast<float>(n);
        const double turn = 0.785 * piece;
        double x = 0, y = 0;
        float div = 20;
        switch (formation) {
            case 0:
                x = h.x + 150 * std::cos(t / 30 + turn);
                y = h.y - 50 + 80 * std::sin(t / 30 + turn);
                break;
            case 1: {
                // The line's heights alternate, mirrored about the middle.
                const float b = n <= 4 ? piece : piece + 1;
                x = 100 * piece - 50 + 5 * std::sin(double(t / 10 + b / 5));
                y = h.y - 50 + 40 * std::cos(3.14 * b) + 5 * std::cos(t / 20 + 0.25 * b);
                break;
            }
            case 2:
                x = h.x + 120 * std::cos(t / 30 + turn);
                y = h.y - 50 + 120 * std::sin(t / 10 + turn);
                break;
            case 3:
                if (n <= 4) {
                    x = 100 + 200 * (piece - 1) + 100 * std::sin(double(t / 50));
                    y = 20 + 8 * std::sin(t / 20 + 0.125 * piece);
                } else {
                    x = 100 + 200 * (piece - 5) + 100 * std::cos(double(t / 50));
                    y = 570 + 8 * std::sin(t / 20 + 0.125 * piece);
                }
                break;
            case 4: {
                const double s = std::sin(t / 20 + turn);
                x = h.x - 250 * std::cos(t / 40 + turn);
                y = h.y - 125 * s * s;
                div = 10;
                break;
            }
            case 5:
                x = h.x - 150 * std::cos(t / 10 + turn);
                y = h.y - 50 - 150 * std::sin(t / 10 + turn);
                break;
            default:
                // Kept in 0..5 at the end of each frame; a test may have set something else.
                continue;
        }
        B.part[n].MoveTo(static_cast<int>(x), static_cast<int>(y), div);
    }
}

void Afterimages() {
    boss& B = ThisBoss();
    if (static_cast<int>(B.timer) % 2 != 0) return;
    for (int n = 1; n <= kPieces; ++n) {
        Bpart& p = B.part[n];
        if (p.alive != 1) continue;
        Vec2f pos = p.sprite.GetPosition();
        CreateParticle(static_cast<int>(pos.x + 2), static_cast<int>(pos.y + 2), 0,
                       static_cast<int>(p.sprite.GetRotation()), 10, PARTICLE_TLB_TRAIL, 1.0);
    }
}

// Phase 1: the ground races by; then the screen flashes white, the music changes and the backdrop turns.
void Entry() {
    boss& B = ThisBoss();
    if (B.timer < 200) Stage.scrollSpeed += 0.3;
    if (B.timerInt != 200) return;
    whitescreen = 550;
    B.phase = 2;
    StopMusic();
    TLBMusic.Play();
    for (int k = 0; k < 3; ++k) {
        Stage.midTiles[k].sprite.SetImage(BG_IMG[12]);
        Stage.farTiles[k].sprite.SetImage(BG_IMG[13]);
    }
    B.timer = 0;
    B.phaseFrames = 0;
    // Back to the mode's lowest rank at the end of the frame.
    RANK = 0;
}

void Descent() {
    boss& B = ThisBoss();
    if (B.phase == 2 && B.var[7] < 430) B.var[7] += 6;
    if (B.phase == 3 && B.timer > 80 && B.var[7] < 450) B.var[7] += 2;
}

void Movement(const Sway& w) {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int y = static_cast<int>(B.var[7] - 300 + 30 * w.c1);
    if (B.phase == 2) {
        if (t > 60 && t <= 800) B.MoveTo(static_cast<int>(400 + 70 * w.s1), y, 30);
        // Shadows the aim point for a while.
        if (t > 800 && t < 1300) B.MoveTo(static_cast<int>(B.aimX + 70 * w.s1), y, 20);
        if (t >= 1300) B.MoveTo(static_cast<int>(400 + 70 * w.s1), y, 30);
    }
    if (B.phase == 3) B.MoveTo(static_cast<int>(400 + 70 * w.s1), y, 40);
}

// ---- Phase 2 ---------------------------------------------------------------------------------------------

// An aimed volley from one piece at a time, the pieces taking turns, each volley sooner than the last.
void PieceVolley(float t) {
    boss& B = ThisBoss();
    B.var[4] = 0;
    PlaySound(MG3SFX);
    if (B.var[2] > 8 || B.var[2] < 1) B.var[2] = 1;
    const int n = static_cast<int>(B.var[2]);
    const double A = 60 * std::cos(double(t / 7));
    const int x = PieceX(n), y = PieceY(n);
    ShootBullet(x, y, 10, A, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 1);
    ShootBullet(x, y, 12, A, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, true, 1);
    ShootBullet(x, y, 10, A + 15, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, true, 1);
    ShootBullet(x, y, 10, A - 15, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, true, 1);
    ShootBullet(x, y, 8, A + 30, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, true, 1);
    ShootBullet(x, y, 8, A - 30, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, true, 1);
    if (B.var[3] < 2) B.var[3] = 2;
    B.cooldown[3] = B.var[3];
    B.var[3] -= 3;
    B.var[2] += 1;
}

void PieceLasers(float width, int mode) {
    for (int n = 1; n <= kPieces; ++n)
        fLaser(n, static_cast<float>(PieceX(n)), static_cast<float>(PieceY(n)), 0, width, mode);
}

// The curtain of eight vertical beams with a four-way braking spiral from the boss.
void Curtain(float t) {
    boss& B = ThisBoss();
    if (static_cast<int>(t) % 6 == 0) {
        const double turn = -1.4 * t;
        ShootBullet(B.x, B.y, 10, 180 + turn, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 20);
        ShootBullet(B.x, B.y, 10, turn, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 20);
        ShootBullet(B.x, B.y, 10, turn - 90, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 20);
        ShootBullet(B.x, B.y, 10, turn + 90, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 20);
    }
    if (t < 765) B.cooldown[3] = 75;
    if (B.cooldown[3] < 0) B.cooldown[3] = 150;
    // 71 frames firing and 80 warning in every 151.
    PieceLasers(0.5, B.cooldown[3] >= 80 ? LASER_FIRING : LASER_WARNING);
}

// A ring of six beams around the boss, firing with the aim point frozen, and braking bullets from the pieces.
void BeamRing(float t) {
    boss& B = ThisBoss();
    for (int j = 0; j < 6; ++j) {
        const double theta = 1.0466667 * j - t;
        const float x = static_cast<float>(B.x + 40 * std::cos(theta));
        const float y = static_cast<float>(B.y + 20 * std::sin(theta));
        const float angle = static_cast<float>(4 * std::sin(theta));
        if (B.cooldown[3] > 40 && B.cooldown[3] < 120) fLaser(20 + j, x, y, angle, 0.4, LASER_WARNING);
        if (B.cooldown[3] <= 40) {
            B.aimTracking = 0;
            fLaser(20 + j, x, y, angle, 0.4, LASER_FIRING);
        }
    }
    if (static_cast<int>(t) % 60 == 0)
        for (int n = 1; n <= kPieces; ++n)
            for (float j = 0; j < 3; j += 1)
                ShootBullet(PieceX(n), PieceY(n), 3, 120 * j - 4 * t, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, false, 30);
}

// Aimed pairs from every piece as the cooldown runs down, and twin spirals from the boss.
void LoopingFire(float t) {
    boss& B = ThisBoss();
    const int it = static_cast<int>(t);
    if (B.cooldown[3] < 0) B.cooldown[3] = 35;
    if (it % 4 == 0) {
        PlaySound(MGSFX);
        if (B.cooldown[3] < 30) {
            const float c = B.cooldown[3];
            for (int n = 1; n <= kPieces; ++n) {
                const float piece = static_cast<float>(n);
                ShootBullet(PieceX(n), PieceY(n), 2 + 0.5 * (30 - c), 5 * std::sin(double(c / 15 - piece / 5)),
                            BULLET_IMG_SMALL, BULLET_SINGLE, true, 10);
                ShootBullet(PieceX(n), PieceY(n), 3 + 0.5 * (30 - c), 5 * std::cos(double(c / 15 + piece / 5)),
                            BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 10);
            }
        }
    }
    if (it % 8 == 0 && t > 1450)
        for (float j = 0; j < 6; j += 1) {
            ShootBullet(B.x, B.y, 4 + 1.25 * j, 2.5 * t + 2 * j, BULLET_IMG_LARGE, BULLET_SINGLE, false, 10);
            ShootBullet(B.x, B.y, 4 + 1.25 * j, -2.5 * t - 2 * j, BULLET_IMG_LARGE, BULLET_SINGLE, false, 10);
        }
}

// The two rows at the screen edges fire across the playfield in bursts.
void RowFire(float t) {
    boss& B = ThisBoss();
    const int it = static_cast<int>(t);
    B.var[3] = 0;
    if (B.cooldown[4] < 0) B.cooldown[4] = 23;
    if (it % 3 == 0 && B.cooldown[4] <= 10) {
        PlaySound(MG2SFX);
        for (int n = 1; n <= 4; ++n)
            ShootBullet(PieceX(n), PieceY(n), 8, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 10);
        for (int n = 5; n <= 8; ++n) {
            ShootBullet(PieceX(n), PieceY(n), 8, 190, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 10);
            ShootBullet(PieceX(n), PieceY(n), 8, 170, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 10);
        }
    }
    if (it % 45 == 0 && t > 2420) {
        PlaySound(ExfumeSFX);
        for (int n = 1; n <= kPieces; ++n)
            ShootBullet(PieceX(n), PieceY(n), 10, 0, BULLET_IMG_LARGE, BULLET_SINGLE, true, 20);
    }
}

void PhaseTwo() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    const int it = static_cast<int>(t);

    if (T == 150) B.var[3] = 30;
    if (t > 150 && t < 680 && B.cooldown[3] < 0) PieceVolley(t);
    if (T == 680)
        for (int n = 1; n <= kPieces; ++n)
            for (float j = 0; j < 20; j += 1)
                ShootBullet(PieceX(n), PieceY(n), static_cast<float>(std::cos(3.14 * j) + 3 + 0.5 * j), 18 * j - 70,
                            BULLET_IMG_LARGE, BULLET_SINGLE, true, static_cast<float>(n + 15));
    if (T == 690) B.var[4] = 1;
    if (t > 700 && t < 760) {
        B.var[2] = 0;
        PieceLasers(0.6, LASER_WARNING);
    }
    if (t >= 760 && t < 1280) Curtain(t);
    if (t > 840 && t < 1250) BeamRing(t);
    if (T == 1300) B.var[4] = 2;
    if (t > 1350 && t < 2200) LoopingFire(t);
    if (T == 2250) B.var[4] = 3;
    if (t > 2320 && t < 3000) RowFire(t);
    if (t > 3020 && t < 3100) {
        B.var[3] += 1;
        if (it % 4 == 0)
            ShootBullet(B.x, B.y - 50, 1 + B.var[3] / 10, 12 * t, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 10);
    }
    if (t > 3160) B.timer = 120;
    PhaseTimeLimit(5499, 0.4);
    if (PhaseBreakDue(0.4, true)) {
        PhaseBreak(
            3, 20000,
            [] {
                for (int k = 0; k < 3; ++k) {
                    float dy = Random(-160, 160);
                    float dx = Random(-160, 160);
                    const Vec2f h = HitBoxPos();
                    BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 12, 1);
                }
            },
            [] {
                // The wide swing for the rest of the fight; the rank starts again from the mode's lowest.
                ThisBoss().var[4] = 4;
                RANK = 0;
            });
    }
}

// ---- Phase 3 ---------------------------------------------------------------------------------------------

// Two eight-armed fans back to back whose rotation speeds up steadily.
void PhaseThree() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (t < 140) {
        B.damageMode = DAMAGE_ARMORED;
        B.var[6] = 0;
    }
    if (t > 140) {
        if (t > 180) B.var[6] += 1;
        if (static_cast<int>(t) % 3 == 0) {
            PlaySound(MG3SFX);
            for (float j = 0; j < 8; j += 1) {
                const double a = 0.03 * B.var[6] * B.var[6] + 90 - 48 + 12 * j;
                ShootBullet(B.x, B.y - 50, 13, a, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 10);
                ShootBullet(B.x, B.y - 50, 13, a + 180, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 10);
            }
        }
    }
    if (t > 3000) {
        B.var[6] = 0;
        B.timer = 0;
    }
    LastPhaseTimeLimit(4999);
}

// ---- Death -----------------------------------------------------------------------------------------------

void DeathBlock(const Sway& w) {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    const int id = static_cast<int>(d);
    if (d == 5) StopMusic();
    // The pieces blow up one by one, a frame after their hit points go.
    for (int n = 1; n <= kPieces; ++n)
        if (d == 10 * n) {
            B.part[n].hp = -5;
            B.part[n].noBonus = 1;
        }
    if (id % 4 == 0) {
        PlaySound(ExplosionSFX2);
        for (double reach : {60.0, 250.0, 400.0, 600.0}) {
            float dy = Random(-60, reach);
            float dx = Random(-60, 60);
            const Vec2f h = HitBoxPos();
            CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 1, 1, PARTICLE_BASE_EXPLOSION,
                          EMIT_SCATTER, 10, 0, 64, 64, 0);
        }
    }
    DeathFlavour(60, 60);
    double b = 0.5 * d;
    if (b > 255) b = 255;
    const int fade = static_cast<int>(255 - b);
    B.core.sprite.SetColor(Color(255, fade, fade, 255));
    // The boss sinks slowly.
    B.MoveTo(static_cast<int>(400 + 70 * w.s1), static_cast<int>(B.var[7] - 300 + 30 * w.c1), 40);
    B.var[7] += 0.05;
    tlbClear = true;

    if (d >= B.deathLength) {
        STAGE_BOSS_KILLED = 1;
        whitescreen = 355;
        CameraShakeIntensity[0] = 40;
        const Vec2f h = HitBoxPos();
        const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
        CreateParticle(hx, hy, 0, 0, 18, PARTICLE_RING, 1.0);
        const int sx = static_cast<int>(B.core.frameW / 1.8), sy = static_cast<int>(B.core.frameH / 1.8);
        for (int life : {30, 20, 10})
            CreateEmitter(hx, hy, life, 0, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10, 0, sx, sy, 0);
        for (int j = 0; j < 45; ++j) {
            const double r = 15.0 * j;
            for (int k = 0; k < 3; ++k) {
                float dy = Random(-r, r);
                float dx = Random(-r, r);
                CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y - dy), 20, 2, PARTICLE_BASE_EXPLOSION,
                              EMIT_SCATTER, 10, j, 64, 64, 0);
            }
        }
    }
}

}  // namespace

void boss_script_tlb() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;

    B.aimTracking = 1;
    // No harm while the ship has just respawned or is bombing.
    B.damageMode = Player.invulnTimer >= 31 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;
    DestroyPieces();
    Shield();
    FacePieces();
    Formation();
    Afterimages();
    if (B.phase == 1 && B.deathFrames < 0) Entry();
    Descent();
    const Sway w{std::sin(double(B.var[1] / 70)), std::cos(double(B.var[1] / 50))};
    Movement(w);
    if (B.phase == 2) PhaseTwo();
    if (B.phase == 3 && B.deathFrames < 0) PhaseThree();
    if (B.var[4] < 0 || B.var[4] > 5) B.var[4] = 0;
    B.var[1] += 1;
    if (B.deathFrames > 0) DeathBlock(w);
}
