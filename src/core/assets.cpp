/*
 * Defines every named picture, the font and the HUD sprites, and loads them. kImageAssets binds
 * each image global to its file, its transparent colours and its smoothing. InitGame walks that
 * table in order through LoadImage, which loads the file, masks colours via MaskColor and sets
 * smoothing. It then loads the bullet sheet chosen by bulletcolor and finally the font. The HUD
 * sprites are built during static initialization, before InitGame has loaded any pixels.
 * LoadBulletSheet can also be called on its own to switch the enemy-bullet colour.
 */
#include "core/assets.h"

#include <string>

#include "core/globals.h"

// Images come first in this file so that the HUD sprites built on them below are constructed after them.
Image Missile1, PlayerBullet1, PlayerBullet2, PlayerBullet3, SatelliteBullet1, burnarPROJECTILE, P_Laser;
// Each image from Missile1 through Menubg2IMG has one row in kImageAssets, grouped in the same
// order as these declarations, and is loaded only through that row.
Image LaserA;
Image MedalIMG, extenditemIMG, Bomb_FRAG_MAPIMG;
Image orb1, PShip1, PShip2, Enemy2, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9, Enemy10, Enemy11, Enemy12,
    Enemy13, Enemy14, Enemy15, Enemy16, Enemy17, Enemy18, Enemy19, Enemy20, Enemy21, Enemy22, Enemy23, Enemy24,
    Enemy25, Enemy26, Enemy27, Enemy30, Enemy31, Enemy32, Barrel1, Building_2_IMAGE, EnemyBIGtank, TankTop2Img,
    CopterTopImg, BhBomb, Boss5addIMG, Boss5add2IMG, Boss5add3IMG, Midboss46aBladeIMG, Satellite1;
Image stage6PIPE, Building_3_IMAGE, Building1_pipecoverIMG, testbuilding, Building1_HANGAR, Building4_full,
    Building1_PIPE;
Image Crater06IMG, Crater07IMG, Crater08IMG, TankTracksIMG, Building_3d_IMAGE, testbuilding_ruined, Building4_dest;
Image ShieldIMG1, BossPart1Img, Boss1IMG, Boss1cannonIMG, Boss1turretIMG, Boss1miniIMG, Midboss2IMG, Midboss2bIMG,
    Boss2IMG, Boss2wings1IMG, Boss2wings2IMG, Boss2part1IMG, Boss2spinnerIMG, Boss3IMG, Boss4IMG, Boss5IMG,
    Boss6central, Boss6leftwing, Boss6rightwing, Boss6leftpylon, Boss6rightpylon, Boss6barrier, Boss6butt, Boss6head,
    Boss6turrets, Boss6mini, TLBImg, Midboss31IMG, Midboss42IMG, Midboss43IMG, Midboss44IMG, Midboss45IMG,
    Midboss46bIMG, Midboss46aIMG, Midboss6AILIMG, Midboss6AIRIMG, Midboss6SPHEREIMG, Midboss61IMG, Midboss62IMG,
    Midboss51IMG, Midboss64IMG, Midboss60IMG, BigBeamIMG;
Image TestParticle, Explosion6, Explosion3, Explosion2, Explosion7, Explosion8, Explosion10, FiringIMG,
    LaserFocusIMG, SmallParticleIMG, Shrapnel1IMG, Light1IMG, Ring1IMG, tlbParticleIMG, TeleIMG;
Image BulletGlowIMG, descendPlateBottomIMG, descendAccess, descendPlateIMG, PShip3, PShip4, OptionIMG1, BombIconIMG,
    BombBarIMG, BombBarBorderIMG, NoBombsIMG, LifeIconIMG, Medal_IndicatorIMG, HPBORDERIMG, HPBARIMG, WarningImage,
    PausetextIMG, BeReadyIMG, RushBgIMG, RushIntoIMG, RushBarIMG, TackIMG, Frame_l_IMG, Frame_r_IMG, Submenu_IMG,
    Submenu_ranks_IMG, Submenu_settings_IMG, Submenu_name_entry_IMG, GameOver_IMG, Rankmeter_IMG, Stageselect_IMG,
    Stageselect_shade_IMG, Ending_d_IMG, Menubg1IMG, Menubg2IMG;
Image TestCore, TESTBOSSIMG, ScoreItemIMG, AuraImage, Warner1_IMG;

// These backdrops have no row in kImageAssets, so InitGame leaves them unloaded, and TestBg and
// TestBg2 below as well.
Image BG_IMG[BG_IMG_COUNT];
Image TestBg, TestBg2;
// Filled only by LoadBulletSheet, never by the table, so it can be loaded again for another colour
// without touching other images.
Image BulletSheet1;

// The game's only font; InitGame loads it after all pictures.
Font MainFont;

namespace {
// Gives a sprite a neutral start: top-left at the origin, unit scale, no rotation and an opaque
// white colour. It runs during static initialization, before InitGame, so the image it is built on
// exists but holds no pixels yet.
Sprite MakeHudSprite(const Image& img) {
    Sprite s(img);
    s.SetPosition(0, 0);
    s.SetScale(1, 1);
    s.SetRotation(0);
    s.SetColor(Color(255, 255, 255, 255));
    return s;
}
}  // namespace

Sprite BombBarSPR = MakeHudSprite(BombBarIMG);
Sprite BombBarBorderSPR = MakeHudSprite(BombBarBorderIMG);
// The ten life-icon sprites are default-constructed; no image is set on them in this file.
Sprite Extend_image[EXTEND_IMAGE_COUNT];

namespace {
// Short aliases keep each table row on one line: K makes black transparent, MG magenta, KY black
// and yellow, KG black and green, KR black and red, W white, and NO nothing. ON and OFF are the
// smoothing flag.
constexpr unsigned K = MASK_BLACK;
constexpr unsigned MG = MASK_MAGENTA;
constexpr unsigned KY = MASK_BLACK | MASK_YELLOW;
constexpr unsigned KG = MASK_BLACK | MASK_GREEN;
constexpr unsigned KR = MASK_BLACK | MASK_RED;
constexpr unsigned W = MASK_WHITE;
constexpr unsigned NO = MASK_NONE;
constexpr bool ON = true;
constexpr bool OFF = false;
}  // namespace

// Expands to the global's address and, through the # operator, its name as a string, filling
// ImageAsset's image and name fields: IMG(Missile1) gives &Missile1, "Missile1". It is undefined
// after the table.
#define IMG(global) &global, #global

// Table order is load order. The rows must match IMAGE_ASSET_COUNT, and the 160 here fill it
// exactly: an extra row fails to compile, while too few would leave trailing rows with a null
// image that InitGame still dereferences. The row alone binds name to file, e.g. Enemy9 loads
// enemy8.png and Explosion3 loads explosion5.png.
const ImageAsset kImageAssets[IMAGE_ASSET_COUNT] = {
    // Player shots.
    {IMG(Missile1), "missile1.png", K, ON},
    {IMG(PlayerBullet1), "playerbullet.png", K, ON},
    {IMG(PlayerBullet2), "playerbullet2.png", K, ON},
    {IMG(PlayerBullet3), "playerbullet3.png", K, ON},
    {IMG(SatelliteBullet1), "optionbullet1.png", K, ON},
    {IMG(burnarPROJECTILE), "flamethrower.png", K, ON},
    {IMG(P_Laser), "laser_1.png", NO, OFF},
    // Boss lasers.
    {IMG(LaserA), "laser_a.png", NO, OFF},
    // Items.
    {IMG(MedalIMG), "medals.png", K, ON},
    {IMG(extenditemIMG), "1up.png", K, ON},
    {IMG(Bomb_FRAG_MAPIMG), "bomb_frag.png", K, ON},
    // Enemies.
    {IMG(orb1), "orb.png", K, ON},
    {IMG(PShip1), "protoship.png", KY, ON},
    {IMG(PShip2), "protoship2.png", KY, ON},
    {IMG(Enemy2), "enemy2.png", K, ON},
    {IMG(Enemy4), "enemy4.png", NO, ON},
    {IMG(Enemy5), "enemy5.png", KY, ON},
    {IMG(Enemy6), "enemy6.png", K, ON},
    {IMG(Enemy7), "enemy7.png", NO, ON},
    {IMG(Enemy8), "midship1.png", NO, ON},
    {IMG(Enemy9), "enemy8.png", K, ON},
    {IMG(Enemy10), "enemy9.png", K, ON},
    {IMG(Enemy11), "enemy10.png", K, ON},
    {IMG(Enemy12), "enemy12.png", K, ON},
    {IMG(Enemy13), "enemy13.png", K, ON},
    {IMG(Enemy14), "enemy14.png", K, ON},
    {IMG(Enemy15), "enemy15.png", K, ON},
    {IMG(Enemy16), "enemy16.png", K, ON},
    {IMG(Enemy17), "enemy17.png", K, ON},
    {IMG(Enemy18), "enemy18.png", K, ON},
    {IMG(Enemy19), "enemy19.png", K, ON},
    {IMG(Enemy20), "enemy20.png", K, ON},
    {IMG(Enemy21), "enemy21.png", K, ON},
    {IMG(Enemy22), "enemy22.png", K, ON},
    {IMG(Enemy23), "enemy23.png", K, ON},
    {IMG(Enemy24), "enemy24.png", K, ON},
    {IMG(Enemy25), "enemy25.png", K, ON},
    {IMG(Enemy26), "enemy26.png", K, ON},
    {IMG(Enemy27), "Enemy27.png", K, ON},
    {IMG(Enemy30), "Enemy30.png", K, ON},
    {IMG(Enemy31), "Enemy31.png", K, ON},
    {IMG(Enemy32), "Enemy32.png", K, ON},
    {IMG(Barrel1), "barrel.png", K, ON},
    {IMG(Building_2_IMAGE), "building_2.png", K, ON},
    {IMG(EnemyBIGtank), "BIG_TANK.png", K, ON},
    {IMG(TankTop2Img), "Tank_Top2.png", K, ON},
    {IMG(CopterTopImg), "copter_top.png", K, ON},
    {IMG(BhBomb), "bh_bombs.png", K, ON},
    {IMG(Boss5addIMG), "boss5_thing.png", K, ON},
    {IMG(Boss5add2IMG), "boss5_thing2.png", K, ON},
    {IMG(Boss5add3IMG), "boss5_thing3.png", K, ON},
    {IMG(Midboss46aBladeIMG), "blade.png", K, ON},
    {IMG(Satellite1), "enemy1.png", K, ON},
    // Ground structures.
    {IMG(stage6PIPE), "stage6thing.png", K, ON},
    {IMG(Building_3_IMAGE), "building_3.png", K, ON},
    {IMG(Building1_pipecoverIMG), "pipe_cover.png", K, ON},
    {IMG(testbuilding), "testbuilding.png", K, ON},
    {IMG(Building1_HANGAR), "building_1.png", NO, ON},
    {IMG(Building4_full), "building4.png", K, ON},
    {IMG(Building1_PIPE), "pipe1.png", K, ON},
    // Ruins, craters and tracks.
    {IMG(Crater06IMG), "crater06.png", MG, OFF},
    {IMG(Crater07IMG), "crater07.png", MG, OFF},
    {IMG(Crater08IMG), "crater08.png", MG, OFF},
    {IMG(TankTracksIMG), "bigtanktrack.png", K, ON},
    {IMG(Building_3d_IMAGE), "building_3d.png", K, ON},
    {IMG(testbuilding_ruined), "testbuilding_ruined.png", K, ON},
    {IMG(Building4_dest), "building4_destroyed.png", K, ON},
    // Boss and mid-boss parts.
    {IMG(ShieldIMG1), "shield.png", NO, ON},
    {IMG(BossPart1Img), "Boss_Part1.png", K, ON},
    {IMG(Boss1IMG), "boss1_frame.png", K, ON},
    {IMG(Boss1cannonIMG), "boss1_cannon.png", K, ON},
    {IMG(Boss1turretIMG), "boss1_turret.png", K, ON},
    {IMG(Boss1miniIMG), "boss1_mini.png", K, ON},
    {IMG(Midboss2IMG), "midboss2.png", K, ON},
    {IMG(Midboss2bIMG), "midboss2b.png", K, ON},
    {IMG(Boss2IMG), "boss2_frame.png", K, ON},
    {IMG(Boss2wings1IMG), "boss2_wing1.png", K, ON},
    {IMG(Boss2wings2IMG), "boss2_wing2.png", K, ON},
    {IMG(Boss2part1IMG), "boss2_part1.png", K, ON},
    {IMG(Boss2spinnerIMG), "spinner1.png", NO, ON},
    {IMG(Boss3IMG), "boss3.png", KG, ON},
    {IMG(Boss4IMG), "boss4.png", K, ON},
    {IMG(Boss5IMG), "boss5.png", KY, ON},
    {IMG(Boss6central), "boss6/CENTRAL.png", K, ON},
    {IMG(Boss6leftwing), "boss6/LEFT_WING.png", K, ON},
    {IMG(Boss6rightwing), "boss6/RIGHT_WING.png", K, ON},
    {IMG(Boss6leftpylon), "boss6/LEFT_PYLON.png", K, ON},
    {IMG(Boss6rightpylon), "boss6/RIGHT_PYLON.png", K, ON},
    {IMG(Boss6barrier), "boss6/BARRIER.png", K, ON},
    {IMG(Boss6butt), "boss6/BUTT.png", K, ON},
    {IMG(Boss6head), "boss6/HEAD.png", K, ON},
    {IMG(Boss6turrets), "boss6/TURRETS.png", K, ON},
    {IMG(Boss6mini), "boss6/bossMINI.png", K, ON},
    {IMG(TLBImg), "adversary.png", K, ON},
    {IMG(Midboss31IMG), "midboss31.png", K, ON},
    {IMG(Midboss42IMG), "midboss42.png", K, ON},
    {IMG(Midboss43IMG), "midboss43.png", K, ON},
    {IMG(Midboss44IMG), "midboss44.png", KR, ON},
    {IMG(Midboss45IMG), "midboss45.png", K, ON},
    {IMG(Midboss46bIMG), "midboss46b.png", KG, ON},
    {IMG(Midboss46aIMG), "midboss47.png", K, ON},
    {IMG(Midboss6AILIMG), "ai_unit1.png", K, ON},
    {IMG(Midboss6AIRIMG), "ai_unit2.png", K, ON},
    {IMG(Midboss6SPHEREIMG), "turretorb1.png", K, ON},
    {IMG(Midboss61IMG), "midboss61.png", K, ON},
    {IMG(Midboss62IMG), "midboss62.png", KG, ON},
    {IMG(Midboss51IMG), "midboss51.png", K, ON},
    {IMG(Midboss64IMG), "midboss64.png", K, ON},
    {IMG(Midboss60IMG), "midboss60.png", K, ON},
    {IMG(BigBeamIMG), "bigbeam.png", K, OFF},
    // Particles.
    {IMG(TestParticle), "testparticle.png", K, OFF},
    {IMG(Explosion6), "explosion6.png", K, OFF},
    {IMG(Explosion3), "explosion5.png", NO, ON},
    {IMG(Explosion2), "explosion3.png", NO, OFF},
    {IMG(Explosion7), "base_explosion2.png", NO, OFF},
    {IMG(Explosion8), "base_explosion3.png", NO, OFF},
    {IMG(Explosion10), "explosion10.png", NO, OFF},
    {IMG(FiringIMG), "bullet_collide.png", K, OFF},
    {IMG(LaserFocusIMG), "focus.png", NO, ON},
    {IMG(SmallParticleIMG), "small_particle1.png", K, OFF},
    {IMG(Shrapnel1IMG), "shrap.png", K, OFF},
    {IMG(Light1IMG), "light1.png", NO, ON},
    {IMG(Ring1IMG), "ring.png", NO, OFF},
    {IMG(tlbParticleIMG), "tlbparticle.png", K, OFF},
    {IMG(TeleIMG), "phasein.png", K, OFF},
    // Ship, HUD, screens and stage-6 scenery.
    {IMG(BulletGlowIMG), "glow.png", NO, ON},
    {IMG(descendPlateBottomIMG), "finalplate.png", NO, ON},
    {IMG(descendAccess), "access.png", K, ON},
    {IMG(descendPlateIMG), "descendplate.png", W, ON},
    {IMG(PShip3), "protoship3.png", KY, ON},
    {IMG(PShip4), "protoship4.png", KY, ON},
    {IMG(OptionIMG1), "option1.png", K, ON},
    {IMG(BombIconIMG), "BombIcon.png", K, ON},
    {IMG(BombBarIMG), "bomb_bar.png", NO, OFF},
    {IMG(BombBarBorderIMG), "bomb_bar2.png", NO, OFF},
    {IMG(NoBombsIMG), "nobombs.png", K, ON},
    {IMG(LifeIconIMG), "life_hud.png", K, ON},
    {IMG(Medal_IndicatorIMG), "medal_ind.png", K, ON},
    {IMG(HPBORDERIMG), "hpborder.png", K, ON},
    {IMG(HPBARIMG), "hpbar.png", K, ON},
    {IMG(WarningImage), "warning_spr.png", K, ON},
    {IMG(PausetextIMG), "pausetext.png", NO, ON},
    {IMG(BeReadyIMG), "be_ready.png", NO, ON},
    {IMG(RushBgIMG), "stage_clear.png", NO, ON},
    {IMG(RushIntoIMG), "approaching_stage.png", NO, ON},
    {IMG(RushBarIMG), "stage_clear_bars.png", NO, ON},
    {IMG(TackIMG), "tack.png", NO, ON},
    {IMG(Frame_l_IMG), "frame_l.png", NO, ON},
    {IMG(Frame_r_IMG), "frame_r.png", NO, ON},
    {IMG(Submenu_IMG), "submenu1.png", NO, ON},
    {IMG(Submenu_ranks_IMG), "submenu_rankings.png", NO, ON},
    {IMG(Submenu_settings_IMG), "submenu_settings.png", NO, ON},
    {IMG(Submenu_name_entry_IMG), "submenu_name_entry.png", NO, ON},
    {IMG(GameOver_IMG), "gameover.png", NO, ON},
    {IMG(Rankmeter_IMG), "rankmeter.png", K, ON},
    {IMG(Stageselect_IMG), "stage_select.png", NO, ON},
    {IMG(Stageselect_shade_IMG), "stage_selection_mark.png", NO, ON},
    {IMG(Ending_d_IMG), "e.png", NO, OFF},
    {IMG(Menubg1IMG), "menubg/bg_1_a.png", NO, OFF},
    {IMG(Menubg2IMG), "menubg/bg_1_b.png", NO, OFF},
};

#undef IMG

// These are full paths, not joined to GFX_DIR, indexed by colour in the header's order: 0 yellow,
// 1 blue, 2 green, 3 purple, 4 chroma.
const char* const kBulletSheetFiles[BULLET_SHEET_COUNT] = {
    "../data/gfx/bullets/bullet_sheet_yellow.png", "../data/gfx/bullets/bullet_sheet_blue.png",
    "../data/gfx/bullets/bullet_sheet_green.png",  "../data/gfx/bullets/bullet_sheet_purple.png",
    "../data/gfx/bullets/bullet_sheet_chroma.png",
};

Color MaskColor(int bit) {
    // Entry k is the colour of mask bit k, so the order must follow ImageMask: MASK_YELLOW is 1u
    // << 2, which is bit 2 and gives (255, 255, 0).
    static constexpr Color kColours[IMAGE_MASK_KINDS] = {
        Color(0, 0, 0), Color(255, 0, 255), Color(255, 255, 0), Color(0, 255, 0), Color(255, 0, 0), Color(255, 255, 255),
    };
    // An index outside 0..5 falls back to black instead of reading past the table.
    if (bit < 0 || bit >= IMAGE_MASK_KINDS) return Color(0, 0, 0);
    return kColours[bit];
}

void LoadImage(Image& img, const char* path, unsigned masks, bool smooth) {
    img.LoadFromFile(path);
    // Each set bit masks one colour in turn, after the load so it acts on the file's pixels; a KY
    // row (bits 0 and 2) makes black and then yellow transparent, the 0 being the alpha given to
    // matching pixels.
    for (int bit = 0; bit < IMAGE_MASK_KINDS; ++bit)
        if (masks & (1u << bit)) img.CreateMaskFromColor(MaskColor(bit), 0);
    img.SetSmooth(smooth);
}

void LoadBulletSheet(int colour) {
    // An out-of-range setting is clamped to 0, the yellow sheet, so some sheet is always loaded.
    if (colour < 0 || colour >= BULLET_SHEET_COUNT) colour = 0;
    // Unlike table rows, the sheet always has both black and magenta made transparent, with
    // smoothing on.
    LoadImage(BulletSheet1, kBulletSheetFiles[colour], MASK_BLACK | MASK_MAGENTA, true);
}

void InitGame() {
    // The path is built in a temporary std::string whose c_str() stays valid until the end of the
    // full expression, which covers the LoadImage call; row file "boss6/HEAD.png" becomes
    // "../data/gfx/boss6/HEAD.png".
    for (const ImageAsset& row : kImageAssets)
        LoadImage(*row.image, (std::string(GFX_DIR) + row.file).c_str(), row.masks, row.smooth);
    // bulletcolor is read once here, so a later change needs its own LoadBulletSheet call.
    LoadBulletSheet(bulletcolor);
    // The font is loaded last, straight from FONT_FILE, with no mask or smoothing step.
    MainFont.LoadFromFile(FONT_FILE);
}
