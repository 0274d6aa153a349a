/*
 * Runs one frame of the front end. It handles window events first, then reads one menu code under
 * the input delay, sets the mode from the number keys and wraps the ship type. While menudelay
 * counts up, the music fades, and at 30 the game starts. Drawing goes backdrop, ship panel, mode
 * label, the current screen, the queued menu texts, the game-start fade, the fade-in from black
 * and the side masks. The frame then paces and displays. Whenever quitAtOnce becomes set, the
 * frame returns where it is.
 */
#include "flow/front_end/menu_frame.h"

#include <algorithm>
#include <cmath>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/screens.h"
#include "flow/game/game_start.h"
#include "flow/host.h"

namespace {
// One panel per ship type, indexed by type minus one.
const ShipPanel kPanels[4] = {
    {"MODEL: GAIA-3", "OFF  ||||||||||||", "SPD  ||||||||||||", "RNG  ||||"},
    {"MODEL: EREBUS-AT3", "OFF  ||||||||", "SPD  ||||||||", "RNG  ||||||||"},
    {"MODEL: OUREA-WNI", "OFF  ||||", "SPD  |||", "RNG  ||||||||||||||||"},
    {"MODEL: TARTARUS-I", "OFF  ||||||||||||||||", "SPD  ||||||||||||||||", "RNG  |"},
};

void WrapShipType() {
    // Steps of one wrap round: 5 becomes 1, and 0 (Left from 1) becomes 4.
    if (Player.shipType > 4) Player.shipType = 1;
    if (Player.shipType <= 0) Player.shipType = 4;
}

void ReadMenuInputCode(const InputSource& in) {
    menu_input = MENU_INPUT_NONE;
    // Input is read only once the delay has gone negative and no game start is counting.
    if (inputDelay >= 0 || menudelay != 0) return;
    menu_input = ReadMenuCode(in);
    if (menu_input == MENU_INPUT_NONE) return;
    PlaySound(menu_input == MENU_INPUT_CANCEL ? Menucancel_SFX : Menusound_SFX);
    // With the decrement at the end of each frame, a delay of 7 skips the next seven frames before
    // another code is read, and 10 skips ten.
    inputDelay = (menu_input == MENU_INPUT_CANCEL || menu_input == MENU_INPUT_CONFIRM) ? 10 : 7;
}

void DrawBackdrop(DrawTarget& target) {
    for (int k = 0; k < 3; ++k) {
        MenuBg1Spr[k].Move(0, 1.0);
        MenuBg2Spr[k].Move(0, 0.5);
        // A copy that passes y 600 jumps up 1800, three copy heights, to the top of its column.
        // Layer 1 moves at 1 px a frame and layer 2 at 0.5, and layer 1 is drawn over layer 2.
        if (MenuBg1Spr[k].GetPosition().y > 600) MenuBg1Spr[k].Move(0, -1800);
        if (MenuBg2Spr[k].GetPosition().y > 600) MenuBg2Spr[k].Move(0, -1800);
        target.Draw(MenuBg2Spr[k]);
    }
    for (int k = 0; k < 3; ++k) target.Draw(MenuBg1Spr[k]);
}

void DrawShipPanel(DrawTarget& target) {
    const ShipPanel& p = ShipPanelFor(Player.shipType);
    Text* lines[5] = {&PilotStr, &ModelStr, &PowerStr, &SpeedStr, &RangeStr};
    const char* texts[5] = {p.model, "_________________________", p.offence, p.speed, p.range};
    for (int k = 0; k < 5; ++k) {
        lines[k]->SetText(texts[k]);
        // x = menuScroll - 285: from a reset to 0 the lines start at x -285 and move 50 a frame up
        // to 115 at 400. The rows sit at y 450..550.
        lines[k]->SetPosition(menuScroll - 285, 450.0 + 25.0 * k);
        target.Draw(*lines[k]);
    }
    // c runs from 150 to 250, the same pulse as the main-menu cursor bar.
    int c = int(200 + 50 * std::sin(double(menuClock / 50)));
    PanelBox.SetPosition(100, 423);
    PanelBox.SetColor(Color(c, 255, c, 200));
    target.Draw(PanelBox);
}

void DrawModeLabel(DrawTarget& target) {
    MirrorModeFlags();
    MenuModeStr.SetText(SHINUGAYOI ? "DEATH" : (Novicemode ? "NOVICE" : "NORMAL"));
    MenuModeStr.SetPosition(600, 370);
    target.Draw(MenuModeStr);
}

void RunScreens(Host& host) {
    // The screens are tried in this order, so a screen that switches menulayer to one tried later
    // hands over in the same frame. For example, main menu to practice runs the practice screen at
    // once with the input already cleared.
    if (menulayer == MENU_MAIN) RunMainMenu(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_SAVE_REPLAY) RunSaveReplayScreen(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_PRACTICE) RunPracticeScreen(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_REPLAYS) RunReplaysScreen(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_RANKING) RunRankingScreen(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_SETTINGS) RunSettingsScreen(host);
    if (quitAtOnce) return;
    if (menulayer == MENU_NAME_ENTRY) RunNameEntryScreen(host);
}

void DrawStartFade(DrawTarget& target) {
    if (menudelay <= 0) return;
    // b = 15 * menudelay, capped at 255 from menudelay 17. The width scale 11 - b / 25.5 shrinks
    // from about 10.4 at b = 15 to 1 at b = 255.
    int b = std::min(15 * menudelay, 255);
    BeReadySpr.SetColor(SHINUGAYOI ? Color(0, 0, 0, b) : Color(255, 255, 255, b));
    BeReadySpr.SetScale(float(11 - b / 25.5), BeReadySpr.GetScale().y);
    BeReadySpr.SetPosition(400, 300);
    target.Draw(BeReadySpr);
    if (!SHINUGAYOI) return;
    DieStr.SetColor(Color(255, 255, 255, b));
    // In death mode the words appear one by one: at b > 100 (menudelay 7), > 170 (12) and > 240
    // (16).
    if (b > 100) {
        DieStr.SetText("You");
        DieStr.SetPosition(360, 280);
        target.Draw(DieStr);
    }
    if (b > 170) {
        DieStr.SetText("will");
        DieStr.SetPosition(390, 280);
        target.Draw(DieStr);
    }
    if (b > 240) {
        DieStr.SetText("die.");
        DieStr.SetPosition(420, 280);
        target.Draw(DieStr);
    }
}
}  // namespace

// Types outside 1..4 take the nearest panel.
const ShipPanel& ShipPanelFor(int shipType) { return kPanels[std::clamp(shipType, 1, 4) - 1]; }

void MirrorModeFlags() {
    // A gamemode other than 1, 2 or 3 leaves both flags as they were.
    if (gamemode == 1) {
        Novicemode = false;
        SHINUGAYOI = false;
    }
    if (gamemode == 3) {
        Novicemode = false;
        SHINUGAYOI = true;
    }
    if (gamemode == 2) {
        Novicemode = true;
        SHINUGAYOI = false;
    }
}

void RunMenuFrame(Host& host) {
    host.BeginFrame();
    DrawTarget& target = host.Target();
    const InputSource& in = host.Input();

    hpbarappear = 0;
    SetViewByAspect(target);
    if (restarting_game) {
        // 29 makes the increment below reach 30 and start the game in this very frame.
        menudelay = 29;
        restarting_game = false;
    }

    WindowEvent ev;
    while (host.PollEvent(ev)) {
        if (ev.type == WindowEvent::Closed || (ev.type == WindowEvent::KeyPressed && ev.key == Key::Escape)) {
            QuitFromFrontEnd(host);
            return;
        }
    }

    ReadMenuInputCode(in);
    // The number keys set the mode every frame, with no input delay.
    if (in.IsKeyDown(Key::Num1)) gamemode = 1;
    if (in.IsKeyDown(Key::Num2)) gamemode = 2;
    if (in.IsKeyDown(Key::Num3)) gamemode = 3;
    WrapShipType();

    if (playmenu == 1) {
        MenuMusic1.SetLoop(true);
        MenuMusic1.Play();
        playmenu = 0;
    }
    menuClock += 1;
    if (menuClock > 500000) menuClock = 0;

    if (menudelay != 0) {
        // menudelay is counted here from 1 up to 30, and StartNewGame is called when it reaches
        // 30.
        menudelay += 1;
        // The menu music fades out while the game-start picture closes in.
        MenuMusic1.SetVolume((70 - 2 * menudelay) * musicVolume / 100);
        if (menudelay == 30) StartNewGame();
    }

    target.Clear(Color(0, 0, 0, 255));
    DrawBackdrop(target);
    DrawShipPanel(target);
    WrapShipType();
    menuScroll = std::min<double>(menuScroll + 50, 400.0);
    DrawModeLabel(target);
    // All rows are parked off screen; each screen places only the rows it uses.
    for (Text& t : MenuRowStr) t.SetPosition(-1000, -1000);

    RunScreens(host);
    if (quitAtOnce) return;

    DrawMenuTexts(target);
    ReleaseMenuTexts();
    DrawStartFade(target);
    // menublacker counts up to 10. The cover's alpha falls 35 a step, from 220 at 1 to 10 at 7,
    // and after that it is no longer drawn.
    menublacker = std::min(menublacker + 1, 10);
    if (menublacker <= 7) {
        BlackScreen.SetColor(Color(255, 255, 255, 255 - 35 * menublacker));
        target.Draw(BlackScreen);
    }
    DrawSideMasksAndFrames(target);

    LimitFrameRate();
    host.Display();
    // An idle delay is pinned to -1 before the decrement, so it rests at -2 instead of falling
    // without end.
    if (inputDelay < 0) inputDelay = -1;
    inputDelay -= 1;
}
