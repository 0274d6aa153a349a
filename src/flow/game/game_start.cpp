/*
 * Prepares a fresh run. StartNewGame clears pools and per-run counters through ResetRunState, sets
 * up the ship from its type, then bombs, lives, score, rank, replay and ending state, loads the
 * first stage and the bullet sheet, sets up the descent sprites and fills the particle and text
 * pools once. ResetRunState must come first, because SetUpShip reads the Player.shipType it
 * preserves.
 */
#include "flow/game/game_start.h"

#include "combat/effects.h"
#include "combat/kill_objs.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/stage_setup.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/game/flow_state.h"
#include "flow/replay_io.h"

namespace {
struct ShipSpec {
    int focusSpeed, normalSpeed;
    const Image* image;
};

// Ship types 3 and 4 use their pictures in crossed order.
ShipSpec ShipSpecFor(int type) {
    // Any type other than EREBUS, OUREA or TARTARUS, out-of-range ones included, gets focus speed
    // 6, normal speed 9 and PShip1.
    switch (type) {
        case SHIP_EREBUS: return {5, 7, &PShip2};
        case SHIP_OUREA: return {4, 6, &PShip4};
        case SHIP_TARTARUS: return {8, 12, &PShip3};
        default: return {6, 9, &PShip1};
    }
}

// The ship starts out of play and entering, with 120 frames of invulnerability. A practice run
// overrides the position and these flags.
void SetUpShip() {
    PlayerClass& p = Player;
    p.sprite.SetScale(1, 1);
    p.frameW = p.frameH = 80;
    p.sprite.SetCenter(40, 40);
    p.entering = true;
    p.entryRise = 0;
    p.dying = false;
    p.inPlay = false;
    p.invulnTimer = 120;
    p.targetDist = 1000;
    p.targetX = 400;
    p.targetY = 300;
    p.shieldFrame = 0;
    p.shieldTimer = 0;

    ShipSpec ship = ShipSpecFor(p.shipType);
    p.focusSpeed = ship.focusSpeed;
    p.normalSpeed = ship.normalSpeed;
    p.sprite.SetImage(*ship.image);

    // Below the screen: the fly-in brings it up. A practice run starts in play.
    p.sprite.SetPosition(400, 1000);
    if (PRACTISE != 0) {
        p.sprite.SetPosition(400, 450);
        p.inPlay = true;
        p.dying = false;
        p.entering = false;
        p.invulnTimer = 120;
    }
}

void SetUpDescent() {
    St6DescendClass& d = st6Descend;
    d.bottomPlate.SetImage(descendPlateBottomIMG);
    d.bottomPlate.SetColor(Color(0, 0, 0, 255));
    d.bottomPlate.SetCenter(400, 300);
    d.leftDoor.SetImage(descendAccess);
    d.leftDoor.SetCenter(400, 400);
    d.leftDoor.SetPosition(0, 300);
    d.rightDoor.SetImage(descendAccess);
    d.rightDoor.SetCenter(400, 400);
    d.rightDoor.SetPosition(800, 300);
    // Ten plates at depths 0, 10, .. 90, with a draw order that starts as their own index. The
    // descent starts inactive, with descentY -3000 and endFrame 1600.
    for (int k = 0; k < 10; ++k) {
        d.plates[k].SetImage(descendPlateIMG);
        d.plates[k].SetCenter(320, 320);
        d.plates[k].SetPosition(400, 300);
        d.plateDepth[k] = 10.0 * k;
        d.drawOrder[k] = k;
    }
    d.active = 0;
    d.moving = 0;
    d.endFrame = 1600.0;
    d.descentFrame = 1.0;
    d.plateSpeed = 0;
    d.doorOffset = 0;
    d.drawThisFrame = 1;
    d.descentY = -3000.0;
}
}  // namespace

void ResetRunState() {
    // The ship type is the player's choice, not run state.
    int shipType = Player.shipType;
    ResetAllPools();
    Player.shipType = shipType;
    MULTIBULLET = 1;
    aBOMBABLE = aSMOLDER = aFLYTXT = 0;
    reload2 = reload6 = reload7 = reload8 = reload9 = hitsoundreload1 = 0;
    playerreload = 0;
    Explosionsound1reload = Explosionsound2reload = Explosionsound3reload = 0;
    CameraShakeIntensity[0] = 0;
    whitescreen = blackscreen = 0;
    targeted_enemy = targeted_enemy2 = 0;
    clearingbullets = 0;
    GAMEOVER_TIMER = 0;
}

void StartNewGame() {
    ResetRunState();

    BeReadySpr.SetColor(Color(255, 255, 255, 255));
    BeReadySpr.SetScale(1, BeReadySpr.GetScale().y);
    BeReadySpr.SetPosition(400, 300);

    onmenu = false;
    StopMusic();
    setVolumes();

    for (int k = 0; k < 5; ++k) IconG[k].sprite.SetImage(BombIconIMG);
    playerreload = 0;
    SetUpShip();

    BOMB_FRAGMENTS[0] = 60;
    stage4_bosscooldown = 0;
    bombennen = bombpart_big;
    // With 60 fragments, 60 is not above 119, so bombpart_big is 2, bombpart_small is 60 - 60 = 0
    // and the gauge shows 2. bombennen keeps the previous bombpart_big, read before the recount.
    bombpart_big = BOMB_FRAGMENTS[0] > 119 ? 4 : 2;
    bombpart_small = BOMB_FRAGMENTS[0] - 30 * bombpart_big;
    bombnyt = bombpart_big;

    Player.deathPending = 0;
    LIVES = 2;
    extend_index = 1;
    gameClear = false;
    tlbClear = false;
    secretBossEnabled = false;
    tlbEnabled = false;
    extend_value = 1000000;
    BombTime = 0;
    SCORE = 0;
    BONUS_TIMER = 0;
    BONUS_X = 0;
    RANK = 0;
    // The game gives two lives normally and four in novice mode. Practice gives five and also
    // starts from PRACTISE_RANK.
    if (Novicemode) LIVES = 4;
    if (PRACTISE != 0) {
        RANK = PRACTISE_RANK;
        LIVES = 5;
    }
    MEDALVALUE = 0;
    MULTIPLIER = 0;
    MedalDropper = 0;
    frame_point[0] = 0;

    setrandoms();

    // readingreplay is clamped to 0..20 before the replay is loaded.
    if (readingreplay < 0) readingreplay = 0;
    if (readingreplay > 20) readingreplay = 20;
    LoadReplayForGameStart();

    ViewOffSetX = 0;
    bereadyscreen = 400;
    // A practice run starts on its chosen stage, otherwise stage 1.
    Start_up_Stage(PRACTISE != 0 ? PRACTISE : 1);
    Stage.clock = 0;

    WARNING_ON = false;
    warning_s_time = -5;
    WARNING_ANI_RELOAD = 0;
    WARNING_FRAME = 0;
    WARNING_SOUND_RELOAD = 0;
    WARNING_OPENER = 0;
    hpbarexists = false;

    // Out-of-range colours (also negative ones) take the yellow sheet.
    if (bulletcolor > 4 || bulletcolor < 0) bulletcolor = 0;
    LoadBulletSheet(bulletcolor);

    rpl_point = 0;
    frame_point[0] = 0;
    playeranimating = 0;

    // Replay header defaults for this run: the chosen ship, stage 1 and score 0.
    replay_ship = Player.shipType;
    replay_stage = 1;
    replay_score = 0;
    replay_name = "AAA";
    replay_mode = 0;

    // Clearing Ending_death_bonus_given lets PayEndingDeathBonus pay again in the new game. With
    // Ending_beginning and Ending_playing false, HandleEnding only resets its counters.
    Ending_playing = false;
    Ending_ended = false;
    Ending_darkness = 0;
    Ending_time = 0;
    Ending_frame = 0;
    Ending_number = 0;
    Ending_beginning = false;
    Ending_death_bonus_given = false;

    P_Bomb.life = 0;
    aAMMUS = aITEM = fAMMUS = aPARTICLE = aEMITTER = aBEMITTER = aENEMY = aBOSS = 0;

    SetUpDescent();

    // One creation per slot; each particle draws one random number, which replays count on.
    for (int k = 0; k <= PARTICLE_LIMIT; ++k) CreateParticle(1, 1, 1, 1, 1, PARTICLE_EXPLOSION, 1.0);
    // Each text slot is created once, off screen at (-100, -100).
    for (int k = 0; k <= FLYTXT_LIMIT; ++k) CreateText(-100, -100, "", 0, FLYTEXT_WHITE);

    KILL_OBJS();
    InitLaser();
    aika = 0;
}
