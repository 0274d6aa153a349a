#pragma once
// Every picture of the game as a named global image, the one font, and the HUD sprites built on them.
// Images hold CPU pixels only, so loading works without a display.
#include <cstdint>

#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/text.h"

// Player shots.
extern Image Missile1, PlayerBullet1, PlayerBullet2, PlayerBullet3, SatelliteBullet1, burnarPROJECTILE, P_Laser;
// Boss lasers.
extern Image LaserA;
// Items.
extern Image MedalIMG, extenditemIMG, Bomb_FRAG_MAPIMG;
// Enemies.
extern Image orb1, PShip1, PShip2, Enemy2, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9, Enemy10, Enemy11, Enemy12,
    Enemy13, Enemy14, Enemy15, Enemy16, Enemy17, Enemy18, Enemy19, Enemy20, Enemy21, Enemy22, Enemy23, Enemy24,
    Enemy25, Enemy26, Enemy27, Enemy30, Enemy31, Enemy32, Barrel1, Building_2_IMAGE, EnemyBIGtank, TankTop2Img,
    CopterTopImg, BhBomb, Boss5addIMG, Boss5add2IMG, Boss5add3IMG, Midboss46aBladeIMG, Satellite1;
// Ground structures.
extern Image stage6PIPE, Building_3_IMAGE, Building1_pipecoverIMG, testbuilding, Building1_HANGAR, Building4_full,
    Building1_PIPE;
// Ruins, craters and tracks.
extern Image Crater06IMG, Crater07IMG, Crater08IMG, TankTracksIMG, Building_3d_IMAGE, testbuilding_ruined,
    Building4_dest;
// Boss and mid-boss parts.
extern Image ShieldIMG1, BossPart1Img, Boss1IMG, Boss1cannonIMG, Boss1turretIMG, Boss1miniIMG, Midboss2IMG,
    Midboss2bIMG, Boss2IMG, Boss2wings1IMG, Boss2wings2IMG, Boss2part1IMG, Boss2spinnerIMG, Boss3IMG, Boss4IMG,
    Boss5IMG, Boss6central, Boss6leftwing, Boss6rightwing, Boss6leftpylon, Boss6rightpylon, Boss6barrier, Boss6butt,
    Boss6head, Boss6turrets, Boss6mini, TLBImg, Midboss31IMG, Midboss42IMG, Midboss43IMG, Midboss44IMG,
    Midboss45IMG, Midboss46bIMG, Midboss46aIMG, Midboss6AILIMG, Midboss6AIRIMG, Midboss6SPHEREIMG, Midboss61IMG,
    Midboss62IMG, Midboss51IMG, Midboss64IMG, Midboss60IMG, BigBeamIMG;
// Particles.
extern Image TestParticle, Explosion6, Explosion3, Explosion2, Explosion7, Explosion8, Explosion10, FiringIMG,
    LaserFocusIMG, SmallParticleIMG, Shrapnel1IMG, Light1IMG, Ring1IMG, tlbParticleIMG, TeleIMG;
// Ship, HUD, screens and stage-6 scenery.
extern Image BulletGlowIMG, descendPlateBottomIMG, descendAccess, descendPlateIMG, PShip3, PShip4, OptionIMG1,
    BombIconIMG, BombBarIMG, BombBarBorderIMG, NoBombsIMG, LifeIconIMG, Medal_IndicatorIMG, HPBORDERIMG, HPBARIMG,
    WarningImage, PausetextIMG, BeReadyIMG, RushBgIMG, RushIntoIMG, RushBarIMG, TackIMG, Frame_l_IMG, Frame_r_IMG,
    Submenu_IMG, Submenu_ranks_IMG, Submenu_settings_IMG, Submenu_name_entry_IMG, GameOver_IMG, Rankmeter_IMG,
    Stageselect_IMG, Stageselect_shade_IMG, Ending_d_IMG, Menubg1IMG, Menubg2IMG;

// Never loaded: they stay empty for the whole run (hit boxes and unused pictures).
extern Image TestCore, TESTBOSSIMG, ScoreItemIMG, AuraImage, Warner1_IMG;

// Stage backdrops (loaded per stage by LOAD_STAGE) and the enemy-bullet sheet (loaded at every game start).
inline constexpr int BG_IMG_COUNT = 40;
extern Image BG_IMG[BG_IMG_COUNT];
extern Image TestBg, TestBg2;
extern Image BulletSheet1;

extern Font MainFont;

// HUD sprites: the bomb gauge and its border, and the life icons.
extern Sprite BombBarSPR, BombBarBorderSPR;
inline constexpr int EXTEND_IMAGE_COUNT = 10;
extern Sprite Extend_image[EXTEND_IMAGE_COUNT];

// Colours a picture can have turned transparent (a bit set).
enum ImageMask : unsigned {
    MASK_NONE = 0,
    MASK_BLACK = 1u << 0,
    MASK_MAGENTA = 1u << 1,
    MASK_YELLOW = 1u << 2,
    MASK_GREEN = 1u << 3,
    MASK_RED = 1u << 4,
    MASK_WHITE = 1u << 5,
};
inline constexpr int IMAGE_MASK_KINDS = 6;
// The opaque colour of mask bit k (0 = black .. 5 = white).
Color MaskColor(int bit);

// One row of the picture table: the global, its file below "../data/gfx/", its transparent colours, smoothing.
struct ImageAsset {
    Image* image;
    const char* name;
    const char* file;
    unsigned masks;
    bool smooth;
};
inline constexpr int IMAGE_ASSET_COUNT = 160;
extern const ImageAsset kImageAssets[IMAGE_ASSET_COUNT];

inline constexpr const char* GFX_DIR = "../data/gfx/";
inline constexpr const char* FONT_FILE = "../data/gfx/zephyrea.ttf";
inline constexpr const char* SPLASH_FILE = "../data/gfx/startup.png";
// Enemy-bullet sheets by the bullet-colour setting: yellow, blue, green, purple, chroma.
inline constexpr int BULLET_SHEET_COUNT = 5;
extern const char* const kBulletSheetFiles[BULLET_SHEET_COUNT];

// Loads a picture, turns the listed colours transparent and sets its smoothing. A missing file leaves it empty.
void LoadImage(Image& img, const char* path, unsigned masks, bool smooth);

// Loads every picture of the table, the bullet sheet of `bulletcolor` and the font. Called once at start-up.
void InitGame();

// Loads `BulletSheet1` for a bullet colour 0..4 (anything else takes the yellow sheet), black and magenta
// transparent. The caller keeps `bulletcolor` in range.
void LoadBulletSheet(int colour);
