#pragma once
// Bosses and mid-bosses (pool `Pomo`) and the pieces they are built of.
#include <string>

#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "combat/local_points.h"

// Part types: the key of InitPart's table. The numbers are what counts; several names were
// given long after the numbers and do not follow their order.
inline constexpr int PART_NONE = 0;
inline constexpr int PART_TEST_CORE = 1;
inline constexpr int PART_HITBOX = 2;
inline constexpr int PART_MID12_BODY = 4;
inline constexpr int PART_BOSS_PART1 = 11;
inline constexpr int PART_MID31_BODY = 300;
inline constexpr int PART_MID42_BODY = 420;
inline constexpr int PART_MID42_ORBITER = 421;
inline constexpr int PART_MID42_ORB = 422;
inline constexpr int PART_MID43_BODY = 430;
inline constexpr int PART_MID43_SIDE_L = 431;
inline constexpr int PART_MID43_SIDE_R = 432;
inline constexpr int PART_MID44_BODY = 440;
inline constexpr int PART_MID44_LOWER = 441;
inline constexpr int PART_MID44_ARMOR = 442;
inline constexpr int PART_MID44_GUN = 443;
inline constexpr int PART_MID45_BODY = 450;
inline constexpr int PART_MID45_TURRET = 451;
inline constexpr int PART_MID45_GUN_L = 452;
inline constexpr int PART_MID45_GUN_R = 453;
inline constexpr int PART_MID47_BODY = 460;
inline constexpr int PART_MID47_GUN_A = 461;
inline constexpr int PART_MID47_GUN_B = 462;
inline constexpr int PART_MID48_BODY = 470;
inline constexpr int PART_MID48_GUN_R = 471;
inline constexpr int PART_MID48_GUN_L = 472;
inline constexpr int PART_MID51_BODY = 510;
inline constexpr int PART_PIPESPIDER_BODY = 521;
inline constexpr int PART_PIPESPIDER_ARM_L = 522;
inline constexpr int PART_PIPESPIDER_ARM_R = 523;
inline constexpr int PART_PIPESPIDER_JOINT = 525;
inline constexpr int PART_PIPESPIDER_POD_L = 526;
inline constexpr int PART_PIPESPIDER_POD_R = 527;
inline constexpr int PART_PIPESPIDER_SIDE_GUN = 528;
inline constexpr int PART_PIPESPIDER_TURRET = 529;
inline constexpr int PART_PIPESPIDER_FLAP = 530;
inline constexpr int PART_PIPESPIDER_FRONT = 531;
inline constexpr int PART_PIPESPIDER_SOCKET = 532;
inline constexpr int PART_MID60_BODY = 600;
inline constexpr int PART_MID60_TURRET = 601;
inline constexpr int PART_MID61_BODY = 610;
inline constexpr int PART_MID6_SPHERE = 611;
inline constexpr int PART_MID62_BODY = 612;
inline constexpr int PART_MID63_BODY = 620;
inline constexpr int PART_MID63_SIDE = 621;
inline constexpr int PART_MID63_GUN = 622;
inline constexpr int PART_MID63_COLUMN_L = 623;
inline constexpr int PART_MID63_COLUMN_R = 624;
inline constexpr int PART_MID63_BEAM_HEAD = 625;
inline constexpr int PART_MID63_BEAM = 626;
inline constexpr int PART_MID66_BODY = 631;
inline constexpr int PART_MID66_WING_L = 632;
inline constexpr int PART_MID66_WING_R = 633;
inline constexpr int PART_MID66_POD = 634;
inline constexpr int PART_MID66_NOSE = 635;
inline constexpr int PART_MID64_BODY = 641;
inline constexpr int PART_MID64_GUN = 642;
inline constexpr int PART_MID64_SIDE = 643;
inline constexpr int PART_MID65_BODY = 650;
inline constexpr int PART_UKKO_FRAME = 1000;
inline constexpr int PART_UKKO_CANNON = 1001;
inline constexpr int PART_UKKO_TURRET = 1002;
inline constexpr int PART_UKKO_MINI = 1003;
inline constexpr int PART_NIMBUS_FRAME = 2000;
inline constexpr int PART_NIMBUS_WING1 = 2001;
inline constexpr int PART_NIMBUS_WING2 = 2002;
inline constexpr int PART_NIMBUS_PART1 = 2003;
inline constexpr int PART_NIMBUS_SPINNER = 2004;
inline constexpr int PART_GROUNDHOG_BODY = 3000;
inline constexpr int PART_GROUNDHOG_CENTER_A = 3001;
inline constexpr int PART_GROUNDHOG_TURRET_L = 3002;
inline constexpr int PART_GROUNDHOG_TURRET_R = 3003;
inline constexpr int PART_GROUNDHOG_CANNON = 3004;
inline constexpr int PART_GROUNDHOG_WING_L = 3005;
inline constexpr int PART_GROUNDHOG_WING_R = 3006;
inline constexpr int PART_GROUNDHOG_SIDE_L = 3007;
inline constexpr int PART_GROUNDHOG_SIDE_R = 3008;
inline constexpr int PART_GROUNDHOG_CENTER_B = 3009;
inline constexpr int PART_KING_CRIMSON_BODY = 4000;
inline constexpr int PART_KING_CRIMSON_TURRET = 4001;
inline constexpr int PART_FINAL_HEAD = 6000;
inline constexpr int PART_FINAL_CENTRAL = 6001;
inline constexpr int PART_FINAL_LEFT_WING = 6002;
inline constexpr int PART_FINAL_RIGHT_WING = 6003;
inline constexpr int PART_FINAL_LEFT_PYLON = 6004;
inline constexpr int PART_FINAL_RIGHT_PYLON = 6005;
inline constexpr int PART_FINAL_BUTT = 6006;
inline constexpr int PART_FINAL_BARRIER = 6007;
inline constexpr int PART_FINAL_TURRETS = 6008;
inline constexpr int PART_FINAL_TURRET_SMALL = 6009;
inline constexpr int PART_FINAL_MINI = 6010;
inline constexpr int PART_TLB_BODY = 10000;
inline constexpr int PART_TLB_PIECE = 10001;
inline constexpr int PART_TLB_SHIELD = 10002;

// Boss kinds: what SpawnBoss builds and which script the boss loop runs.
inline constexpr int BOSS_UKKO = 1;
inline constexpr int BOSS_NIMBUS = 2;
inline constexpr int BOSS_GROUNDHOG = 3;
inline constexpr int BOSS_KING_CRIMSON = 4;
inline constexpr int BOSS_PIPESPIDER = 5;
inline constexpr int BOSS_FINAL = 6;
inline constexpr int BOSS_TLB = 7;
inline constexpr int MIDBOSS_12 = 12;
inline constexpr int MIDBOSS_31 = 31;
inline constexpr int MIDBOSS_42 = 42;
inline constexpr int MIDBOSS_43 = 43;
inline constexpr int MIDBOSS_44 = 44;
inline constexpr int MIDBOSS_45 = 45;
inline constexpr int MIDBOSS_46 = 46;  // the right twin of 45; the record says 45
inline constexpr int MIDBOSS_47 = 47;
inline constexpr int MIDBOSS_48 = 48;
inline constexpr int MIDBOSS_51 = 51;
inline constexpr int MIDBOSS_60 = 60;
inline constexpr int MIDBOSS_61 = 61;
inline constexpr int MIDBOSS_62 = 62;
inline constexpr int MIDBOSS_63 = 63;
inline constexpr int MIDBOSS_64 = 64;
inline constexpr int MIDBOSS_65 = 65;
inline constexpr int MIDBOSS_66 = 66;

// How hits act on a boss (`damageMode`).
inline constexpr int DAMAGE_VULNERABLE = 0;
inline constexpr int DAMAGE_ARMORED = 1;
inline constexpr int DAMAGE_INTANGIBLE = 2;

// Part slots that SpawnBoss sets up and the boss loop processes (0..30); the rest stay unused.
inline constexpr int BOSS_PART_SLOTS = 35;
inline constexpr int BOSS_PARTS_USED = 31;

// One piece of a boss: hit box, core or part.
struct Bpart {
    Sprite sprite;          // its position is the piece's position
    int deathFrames = 0;    // 0 while intact; counted up by the owning script while it blows up
    int sheetX = 0, sheetY = 0;  // top-left of frame 0 in the image
    float hitDiv = 0.0;     // shots hit within frameW / hitDiv and frameH / hitDiv of the centre
    bool hittable = false;  // shots, the bomb and the lock-on consider it
    bool noFlash = false;   // never tinted by a hit flash
    int hp = 0;
    int alive = 0;
    int type = 0;           // a PART_ value; PART_NONE is never drawn or hit
    bool hidden = false;    // hit box only: keep the transparent colour
    int angle = 0;          // the turn the scripts hold, in degrees
    float offsetX = 0.0, offsetY = 0.0;  // place relative to the core
    int maxHp = 0;
    int frameW = 0, frameH = 0;
    int frame = 0;
    int hitFlash = 0;
    int noBonus = 0;        // destroying it pays nothing

    // Makes this piece a fresh part of `type`, parked off screen; w and h size the hit-box types only.
    void InitPart(int type, int x, int y, int w, int h);
    // World x (GP_X) or y (GP_Y) of the point (a, b) in the piece's turned frame; 0 for other axes.
    float GP(int a, int b, int axis);
    // Moves the piece 1/div of the way toward (x, y).
    void MoveTo(int x, int y, float div, float unused = 0.0);
};

// One boss or mid-boss.
struct boss {
    Bpart hitBox;           // invisible box that takes the boss's damage
    Bpart core;             // the anchor; everything else is placed relative to it
    Bpart part[BOSS_PART_SLOTS];
    int damageMode = 0;     // a DAMAGE_ value
    int x = 0, y = 0;       // the core's position as of the end of the previous boss frame
    int hp = 0;
    int maxHp = 0;
    int kind = 0;           // a BOSS_ or MIDBOSS_ value
    int layer = 0;          // 0: drawn before the ground structures, 1: after them
    int alive = 0;
    int aimTracking = 0;    // 1: the aim point follows the ship this frame
    float var[10] = {};     // the kind script's own working values
    int hitFlash = 0;
    float timer = 0.0;
    int timerInt = 0;
    int phase = 0;
    float deathFrames = 0.0;  // -5 while fighting, counts up from 1 once defeated
    int deathLength = 0;
    float aimX = 0.0, aimY = 0.0;
    float aimAngle = 0.0;
    float cooldown[7] = {};
    int phaseTimedOut = 0;
    int killScore = 0;
    int timedOut = 0;
    int phaseFrames = 0;

    // Moves the core 1/div of the way toward (x, y), measured from the boss's stored position.
    void MoveTo(int x, int y, float div, float unused = 0.0);
};

// Builds a boss of `kind` in the next slot of Pomo.
void SpawnBoss(int kind);
// Starts the WARNING banner with `name` under it for `time` frames.
void PlayWarning(const std::string& name, int time);
