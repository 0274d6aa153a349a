// Boss pieces: the part-type table, set-up, local points and eased moves.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "combat/boss.h"
#include "core/assets.h"
#include "core/random.h"

namespace {

// Frame size taken from InitPart's w and h (the hit-box types); their centre is then (w/2, h/2).
constexpr int SIZE_OF_CALL = -1;

// One row per PART_ value. InitPart copies it onto a Bpart, and these values replace the defaults
// InitPart sets first.
struct PartType {
    int type;
    // Rows with a null image, only PART_NONE here, leave the sprite showing its previous image;
    // type 0 keeps such a piece from being drawn or hit.
    const Image* image;  // null: the sprite keeps the image it had
    // sheetX and sheetY are the top-left of frame 0 in the image. frameW and frameH are the frame
    // size, or SIZE_OF_CALL to take InitPart's w and h.
    int sheetX, sheetY, frameW, frameH;
    // The sprite's centre, used for both rotation and placement; ignored when the size comes from
    // the call, where the centre is (w / 2, h / 2).
    float centreX, centreY;
    // Starting hp and maxHp are separate, and many rows give them different values, such as 1200
    // and 1000 for the Ukko turret.
    int hp, maxHp;
    bool hittable;
    // Shots hit within frameW / hitDiv and frameH / hitDiv of the centre. A 50-wide piece with
    // hitDiv 1.0 is hit 50 either side; with 2.25 it is about 22.
    float hitDiv;
    bool noFlash;
    bool hidden;
    // Applied last in InitPart, after the white reset. The PART_NONE row's alpha of 0 makes an
    // empty piece transparent, and the two hit-box types use alpha 0 as well.
    Color colour;
};

// Sorted by type value.
const PartType kPartTypes[] = {
    {PART_NONE, nullptr, 0, 0, 1, 1, 0, 0, 10000, 10000, false, 2.25, false, false, Color(0, 0, 0, 0)},
    {PART_TEST_CORE, &TestCore, 0, 0, SIZE_OF_CALL, SIZE_OF_CALL, 0, 0, 100000000, 1000, true, 2.25, false, false, Color(255, 255, 255, 0)},
    {PART_HITBOX, &TESTBOSSIMG, 0, 0, SIZE_OF_CALL, SIZE_OF_CALL, 0, 0, 1000, 1000, true, 2.25, false, true, Color(255, 255, 255, 0)},
    {PART_MID12_BODY, &Midboss2IMG, 0, 0, 400, 400, 200, 200, 2000, 2000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_BOSS_PART1, &BossPart1Img, 0, 0, 64, 64, 32, 32, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID31_BODY, &Midboss31IMG, 0, 0, 264, 280, 132, 140, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID42_BODY, &Midboss42IMG, 0, 0, 120, 110, 60, 55, 1000, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID42_ORBITER, &Midboss42IMG, 122, 1, 29, 30, 15, 15, 400, 1000, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_MID42_ORB, &Midboss42IMG, 122, 32, 32, 32, 16, 16, 400, 1000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_MID43_BODY, &Midboss43IMG, 0, 0, 190, 300, 95, 150, 1000, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID43_SIDE_L, &Midboss43IMG, 210, 0, 232, 154, 116, 77, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID43_SIDE_R, &Midboss43IMG, 210, 152, 232, 154, 116, 77, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID44_BODY, &Midboss44IMG, 0, 0, 284, 164, 142, 82, 1000, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID44_LOWER, &Midboss44IMG, 0, 174, 84, 184, 42, 92, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID44_ARMOR, &Midboss44IMG, 350, 6, 56, 96, 28, 48, 10000000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID44_GUN, &Midboss44IMG, 410, 6, 44, 44, 22, 22, 1800, 1000, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_MID45_BODY, &Midboss45IMG, 0, 0, 320, 764, 160, 382, 500, 500, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID45_TURRET, &Midboss45IMG, 362, 395, 66, 128, 33, 64, 170, 170, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID45_GUN_L, &Midboss45IMG, 362, 116, 82, 134, 41, 67, 700, 700, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID45_GUN_R, &Midboss45IMG, 362, 254, 82, 134, 41, 67, 700, 700, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID47_BODY, &Midboss46aIMG, 0, 0, 360, 182, 180, 91, 1500, 1500, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID47_GUN_A, &Midboss46aIMG, 270, 220, 52, 62, 21, 31, 1500, 1500, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_MID47_GUN_B, &Midboss46aIMG, 326, 210, 68, 72, 44, 36, 1500, 1500, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID48_BODY, &Midboss46bIMG, 0, 0, 272, 286, 136, 143, 1500, 1500, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID48_GUN_R, &Midboss46bIMG, 286, 4, 64, 124, 32, 62, 700, 700, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID48_GUN_L, &Midboss46bIMG, 286, 132, 64, 124, 32, 62, 700, 700, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID51_BODY, &Midboss51IMG, 0, 0, 308, 280, 154, 140, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_BODY, &Boss5IMG, 0, 0, 261, 517, 130, 258, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_ARM_L, &Boss5IMG, 262, 0, 698, 213, 349, 107, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_ARM_R, &Boss5IMG, 262, 214, 698, 213, 349, 107, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_JOINT, &Boss5IMG, 0, 518, 124, 124, 62, 62, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_POD_L, &Boss5IMG, 124, 518, 48, 98, 24, 49, 1300, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_POD_R, &Boss5IMG, 172, 518, 48, 98, 24, 49, 1300, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_SIDE_GUN, &Boss5IMG, 875, 428, 62, 89, 31, 30, 2400, 2400, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_TURRET, &Boss5IMG, 875, 518, 84, 202, 42, 54, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_FLAP, &Boss5IMG, 0, 722, 95, 175, 42, 88, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_FRONT, &Boss5IMG, 220, 518, 130, 185, 65, 93, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_PIPESPIDER_SOCKET, &Boss5IMG, 262, 428, 58, 58, 29, 29, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID60_BODY, &Midboss60IMG, 0, 0, 530, 420, 265, 210, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID60_TURRET, &Midboss60IMG, 536, 0, 64, 116, 32, 58, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID61_BODY, &Midboss6AILIMG, 0, 0, 530, 950, 265, 475, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID6_SPHERE, &Midboss6SPHEREIMG, 0, 0, 140, 140, 70, 70, 800, 1000, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID62_BODY, &Midboss6AIRIMG, 0, 0, 474, 980, 0, 490, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_BODY, &Midboss62IMG, 0, 0, 146, 230, 73, 115, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_SIDE, &Midboss62IMG, 148, 0, 96, 262, 48, 131, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_GUN, &Midboss62IMG, 244, 0, 38, 64, 19, 25, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_COLUMN_L, &Midboss62IMG, 0, 231, 80, 68, 68, 18, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_COLUMN_R, &Midboss62IMG, 80, 231, 80, 68, 10, 20, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID63_BEAM_HEAD, &BigBeamIMG, 0, 0, 200, 180, 100, 50, 2000, 1000, false, 2.25, true, false, Color(255, 255, 255, 255)},
    {PART_MID63_BEAM, &BigBeamIMG, 0, 150, 200, 20, 100, 0, 2000, 1000, false, 2.25, true, false, Color(255, 255, 255, 255)},
    {PART_MID66_BODY, &Midboss61IMG, 82, 0, 154, 144, 77, 72, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID66_WING_L, &Midboss61IMG, 0, 0, 82, 140, 42, 70, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID66_WING_R, &Midboss61IMG, 238, 0, 82, 140, 42, 70, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID66_POD, &Midboss61IMG, 0, 155, 30, 70, 15, 35, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID66_NOSE, &Midboss61IMG, 122, 156, 32, 54, 16, 18, 2000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID64_BODY, &Midboss64IMG, 0, 0, 264, 222, 132, 111, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID64_GUN, &Midboss64IMG, 230, 234, 42, 42, 22, 22, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID64_SIDE, &Midboss64IMG, 0, 226, 76, 118, 56, 60, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_MID65_BODY, &Midboss2bIMG, 0, 0, 654, 308, 327, 154, 2000, 2000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_UKKO_FRAME, &Boss1IMG, 0, 0, 504, 506, 252, 253, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_UKKO_CANNON, &Boss1cannonIMG, 0, 0, 140, 227, 70, 70, 3000, 3600, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_UKKO_TURRET, &Boss1turretIMG, 0, 0, 50, 50, 25, 25, 1200, 1000, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_UKKO_MINI, &Boss1miniIMG, 0, 0, 20, 44, 10, 22, 600, 500, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_NIMBUS_FRAME, &Boss2IMG, 0, 0, 363, 333, 184, 167, 1000, 1000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_NIMBUS_WING1, &Boss2wings1IMG, 0, 0, 183, 359, 92, 180, 4300, 3600, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_NIMBUS_WING2, &Boss2wings2IMG, 0, 0, 183, 359, 92, 180, 4300, 3600, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_NIMBUS_PART1, &Boss2part1IMG, 0, 0, 138, 141, 69, 70, 1400, 1400, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_NIMBUS_SPINNER, &Boss2spinnerIMG, 0, 0, 40, 40, 20, 20, 1000, 1400, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_BODY, &Boss3IMG, 0, 0, 356, 410, 180, 168, 1000, 1400, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_CENTER_A, &Boss3IMG, 357, 0, 90, 90, 45, 45, 1000, 1400, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_TURRET_L, &Boss3IMG, 357, 184, 40, 90, 20, 45, 1200, 1400, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_TURRET_R, &Boss3IMG, 398, 184, 40, 90, 20, 45, 1200, 1400, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_CANNON, &Boss3IMG, 357, 275, 64, 156, 32, 56, 1000, 1800, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_WING_L, &Boss3IMG, 0, 412, 130, 218, 65, 109, 2200, 2500, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_WING_R, &Boss3IMG, 131, 412, 130, 218, 65, 109, 2200, 2500, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_SIDE_L, &Boss3IMG, 262, 432, 84, 138, 41, 66, 1600, 1500, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_SIDE_R, &Boss3IMG, 345, 432, 82, 138, 41, 66, 1600, 1500, true, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_GROUNDHOG_CENTER_B, &Boss3IMG, 357, 92, 90, 90, 45, 45, 1000, 1400, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_KING_CRIMSON_BODY, &Boss4IMG, 0, 0, 560, 230, 280, 115, 1000, 1400, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_KING_CRIMSON_TURRET, &Boss4IMG, 634, 0, 64, 64, 32, 32, 300, 1000, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_HEAD, &Boss6head, 0, 0, 328, 348, 164, 174, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_CENTRAL, &Boss6central, 0, 0, 276, 514, 138, 257, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_LEFT_WING, &Boss6leftwing, 0, 0, 750, 780, 375, 390, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_RIGHT_WING, &Boss6rightwing, 0, 0, 750, 780, 375, 390, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_LEFT_PYLON, &Boss6leftpylon, 0, 0, 120, 620, 60, 310, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_RIGHT_PYLON, &Boss6rightpylon, 0, 0, 120, 620, 60, 310, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_BUTT, &Boss6butt, 0, 0, 206, 290, 103, 145, 5500, 5500, true, 3.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_BARRIER, &Boss6barrier, 0, 0, 122, 244, 61, 122, 3000, 3000, false, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_TURRETS, &Boss6turrets, 0, 0, 106, 212, 53, 70, 4200, 4000, true, 2.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_TURRET_SMALL, &Boss6turrets, 109, 0, 64, 106, 36, 40, 1500, 1500, true, 1.0, false, false, Color(255, 255, 255, 255)},
    {PART_FINAL_MINI, &Boss6mini, 0, 0, 562, 314, 281, 157, 150000, 150000, false, 3.0, false, false, Color(255, 255, 255, 255)},
    {PART_TLB_BODY, &TLBImg, 0, 0, 160, 256, 80, 128, 20000, 20000, false, 2.25, false, false, Color(255, 255, 255, 255)},
    {PART_TLB_PIECE, &TLBImg, 160, 0, 38, 58, 19, 29, 20000, 20000, false, 2.25, true, false, Color(255, 255, 255, 255)},
    {PART_TLB_SHIELD, &ShieldIMG1, 0, 0, 128, 128, 64, 64, 20000, 20000, false, 2.25, true, false, Color(255, 255, 255, 255)},
};

// lower_bound needs kPartTypes in ascending type order with no repeats, which the table keeps. A
// row inserted out of order could make this lookup miss it or miss other rows.
const PartType& FindPartType(int type) {
    auto it = std::lower_bound(std::begin(kPartTypes), std::end(kPartTypes), type,
                               [](const PartType& row, int t) { return row.type < t; });
    // Anything not in the table becomes the empty piece rather than reading past the table.
    if (it == std::end(kPartTypes) || it->type != type) return kPartTypes[0];
    // The match is returned by reference into the static table, so it stays valid for the whole
    // run.
    return *it;
}

}  // namespace

// Each call first sets the defaults and then overwrites most of them from the row. hitFlash,
// noBonus, deathFrames and frame keep the values from the top, so every call, including a rebuild
// of a live piece, zeroes them. alive always ends at 1, so a caller that wants an empty slot must
// clear it afterwards.
void Bpart::InitPart(int type_, int x_, int y_, int w, int h) {
    hidden = false;
    // Scale and colour are reset here because the sprite may be reused from an earlier piece.
    sprite.SetColor(Color(255, 255, 255, 255));
    sprite.SetScale(1.0, 1.0);
    sheetX = 0;
    sheetY = 0;
    hitDiv = 2.25;
    hitFlash = 0;
    noBonus = 0;
    deathFrames = 0;
    frame = 0;
    noFlash = false;

    // An unknown type falls back to the PART_NONE row, so the piece ends up with type 0 rather
    // than the requested value.
    const PartType& row = FindPartType(type_);
    if (row.image) sprite.SetImage(*row.image);
    // type comes from the row, not the argument, which is what turns an unknown type into 0.
    type = row.type;
    hittable = row.hittable;
    hp = row.hp;
    maxHp = row.maxHp;
    alive = 1;
    angle = 0;
    // The x and y arguments become the offset from the core. The sprite itself is parked further
    // down, and scripts place it later.
    offsetX = static_cast<float>(x_);
    offsetY = static_cast<float>(y_);
    // SIZE_OF_CALL marks the hit-box types. Integer halving truncates, so w of 121 gives a centre
    // x of 60.
    if (row.frameW == SIZE_OF_CALL) {
        frameW = w;
        frameH = h;
        sprite.SetCenter(static_cast<float>(w / 2), static_cast<float>(h / 2));
    } else {
        // Table sizes win here, and the w and h arguments are ignored; this is why SpawnBoss's
        // 120, 120 has no effect for drawn parts.
        frameW = row.frameW;
        frameH = row.frameH;
        sprite.SetCenter(row.centreX, row.centreY);
    }
    sheetX = row.sheetX;
    sheetY = row.sheetY;
    hitDiv = row.hitDiv;
    noFlash = row.noFlash;
    // Only the PART_HITBOX row sets hidden, so every other type clears it, even if the piece was
    // hidden before.
    hidden = row.hidden;
    sprite.SetColor(row.colour);

    // The rectangle is given as its two corners. For PART_MID42_ORBITER that is (122, 1) to (151,
    // 31), a 29 by 30 frame.
    sprite.SetSubRect({sheetX, sheetY, sheetX + frameW, sheetY + frameH});
    // (-2000, -2000) keeps a fresh piece off screen until its script moves it.
    sprite.SetPosition(-2000.0, -2000.0);
    // angle is always 0 at this point, so every fresh piece starts unturned. SpawnBoss applies a
    // PartPlace turn after this call.
    sprite.SetRotation(static_cast<float>(angle));
}

// Turns (a, b) by the negated sprite rotation and adds the sprite position. At rotation 90, th is
// about -1.571, so (10, 0) maps to about (x + 0.003, y - 10).
float Bpart::GP(int a_, int b_, int axis) {
    // 57.3 rather than 180/pi, and in double: muzzle positions must match recorded runs.
    double th = -static_cast<double>(sprite.GetRotation()) / 57.3;
    Vec2f p = sprite.GetPosition();
    // With rotation 0, th is 0, cos is 1 and sin is 0, so this reduces to a plus the sprite's x.
    if (axis == GP_X) return static_cast<float>(a_ * std::cos(th) - b_ * std::sin(th)) + p.x;
    if (axis == GP_Y) return static_cast<float>(a_ * std::sin(th) + b_ * std::cos(th)) + p.y;
    // Any axis value other than GP_X or GP_Y returns 0 rather than a coordinate.
    return 0.0;
}

// Unlike boss::MoveTo, this measures from the sprite's current position, so each call starts from
// wherever the previous one left the piece. GetAngle gets that position truncated to int, while
// Distance2 gets the exact floats. div must be nonzero, and the fourth argument is ignored.
void Bpart::MoveTo(int tx, int ty, float div, float) {
    Vec2f p = sprite.GetPosition();
    float dir = GetAngle(static_cast<int>(p.x), static_cast<int>(p.y), tx, ty);
    float d = Distance2(p.x, p.y, static_cast<float>(tx), static_cast<float>(ty));
    float step = d / div;
    // Same axis convention as boss::MoveTo: x takes the sine and y the cosine, so angle 0 moves
    // along +y.
    sprite.Move(step * std::sin(dir / DEG), step * std::cos(dir / DEG));
}
