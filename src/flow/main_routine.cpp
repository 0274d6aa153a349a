/*
 * Starts the program and runs it until Running is cleared. StartUp fills built-in score entries,
 * creates any missing user files and loads them, opens the window, and shows a splash while the
 * assets and sounds load. It then sets up the first ship and the menu state. The outer loop runs
 * menu frames while onmenu is set, then one game frame per pass.
 */
#include "flow/main_routine.h"

#include <cstdio>

#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/game/game_frame.h"
#include "flow/host.h"
#include "persistence/default_name.h"
#include "persistence/pad_options.h"
#include "persistence/replay.h"
#include "persistence/scores.h"
#include "persistence/settings.h"
#include "platform/display.h"
#include "platform/image.h"

namespace {
// Until a score file is read, the tables hold these entries; the generator is not seeded yet, so every
// ship and stage column comes out 1.
void FillBuiltInScoreTable() {
    for (int k = 0; k < 30; ++k) {
        SCORE_CHART_NAME[k] = "TBX";
        // Scores fall by 10,000 per entry: entry 0 holds 100,000, and entry 9 holds 10,000.
        SCORE_CHART_SCORE[k] = 100000 - 10000 * k;
        float ship = Random(1, 4);
        SCORE_CHART_SHIPS[k] = int(ship);
        float stage = Random(1, 4);
        SCORE_CHART_STAGE[k] = int(stage);
    }
}

void EnsureUserFiles() {
    // Each missing file is generated before the loads below, so a first run still has files to
    // read.
    if (!Score_file_exists()) Generate_scores();
    if (!Settings_file_exists()) Generate_settings();
    if (!Default_name_file_exists()) Generate_default_name_file();
    if (!Pad_file_exists()) Generate_pad_options();
    Load_settings_data();
    Load_names_data();
    Load_pad_data();
}

void OpenWindow(Host& host) {
    opt_fullscreen_old = opt_fullscreen;
    fullscreenWindow = host.CreateWindow(opt_fullscreen);
    // Turned off before it may be turned on, so the pacer restart and the window setting happen
    // even when the option is off.
    host.SetVerticalSync(false);
    if (vsync_opt) host.SetVerticalSync(true);
    Camera.SetCenter(400, 300);
    Camera.Move(0, 0);
    host.Target().SetView(Camera);
}

// The splash picture stays on screen while the assets load.
void ShowSplash(Host& host, Image& splash, Sprite& splashSprite) {
    splash.LoadFromFile(SPLASH_FILE);
    splashSprite.SetImage(splash);
    splashSprite.SetColor(Color::White());
    splashSprite.SetScale(1, 1);
    splashSprite.SetPosition(100, 0);
    host.Target().Clear(Color(0, 0, 0, 255));
    host.Target().Draw(splashSprite);
    host.Display();
}

void FirstShipSetUp() {
    PlayerClass& p = Player;
    p.speed = 0;
    p.bombType = BOMBTYPE_FOCUS;
    p.sprite.SetScale(1.3, 1.3);
    p.frameW = p.frameH = 64;
    p.sprite.SetCenter(32, 32);
    p.entering = true;
    p.entryRise = 0;
    p.invulnTimer = 120;
    // Out-of-range ship types are pulled to the nearest end: 0 or below becomes 1, and 5 or more
    // becomes 4.
    if (p.shipType > 4) p.shipType = 4;
    if (p.shipType <= 0) p.shipType = 1;
    switch (p.shipType) {
        case 1: p.focusSpeed = 4, p.normalSpeed = 7, p.sprite.SetImage(PShip1); break;
        case 2: p.focusSpeed = 4, p.normalSpeed = 6, p.sprite.SetImage(PShip2); break;
        // Ship 3 uses PShip4 and ship 4 uses PShip3, as written.
        case 3: p.focusSpeed = 3, p.normalSpeed = 4, p.sprite.SetImage(PShip4); break;
        case 4: p.focusSpeed = 6, p.normalSpeed = 12, p.sprite.SetImage(PShip3); break;
    }
}
}  // namespace

void StartUp(Host& host) {
    w_resolution_w = 800;
    w_resolution_h = 600;
    Player.shipType = 1;
    FillBuiltInScoreTable();
    for (int k = 0; k < 4; ++k) {
        nm_chosen[k] = 0;
        saved_name_slots[k] = 0;
    }
    EnsureUserFiles();

    FillReplayBuffer();
    theReplay.headerEnd = 0;
    theReplay.length = 0;

    OpenWindow(host);
    // Static, so the image and sprite stay alive after ShowSplash returns while the splash remains
    // on screen.
    static Image splash;
    static Sprite splashSprite;
    ShowSplash(host, splash, splashSprite);

    InitGame();
    LoadSounds();
    setVolumes();
    Load_score_data();
    BuildFixedDrawables();
    FirstShipSetUp();
    replaying = false;

    setrandoms();
    onmenu = true;
    menuScroll = 0;
    inputDelay = 0;
    menuCursor = MAIN_ITEM_PLAY;
    menuClock = 0;
}

void ResetFrontEndVisit() {
    menudelay = 0;
    playmenu = 1;
    menublacker = 0;
    replays_read = false;
    // Name entry is kept if it was open, but practice and then replays override it in that order,
    // so a replayed practice run returns to the replays screen.
    if (menulayer != MENU_NAME_ENTRY) menulayer = MENU_MAIN;
    if (PRACTISE != 0) menulayer = MENU_PRACTICE;
    if (replaying) menulayer = MENU_REPLAYS;
    saved_replay = 0;
    save_replay = 0;
    choosing_rpl_slot = false;
    want_to_overwrite_rpl = false;
}

void RunOuterLoop(Host& host) {
    quitAtOnce = false;
    while (Running) {
        // Runs at the head of every pass, so before every game frame as well as after the menus.
        ResetFrontEndVisit();
        while (onmenu && Running) RunMenuFrame(host);
        // Skipped while a game runs, so each such pass goes straight to one game frame.
        if (!Running) break;
        RunGameFrame(host);
    }
}

int RunGame() {
    // Without a display SFML would abort the process; say why and stop before it is touched.
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "no display could be opened: DISPLAY is unset or cannot be reached\n");
        return 1;
    }
    WindowHost host;
    StartUp(host);
    RunOuterLoop(host);
    return 0;
}
