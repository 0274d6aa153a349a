/*
 * Shows the pause menu one frame at a time while Pausegame holds, and turns the chosen entry into
 * the flags that resume, restart or leave the game. RunPauseFrame polls window events, reads at
 * most one menu code once inputDelay has gone negative, passes that code to ApplyPauseInput, then
 * draws with DrawPauseMenu and displays. pausepointer (the cursor row), inputDelay and pausedtime
 * (the animation clock) persist across calls. Each choice clears Pausegame and sets onmenu,
 * restarting_game or menulayer.
 */
#include "flow/game/pause_menu.h"

#include <cmath>

#include "core/audio.h"
#include "core/globals.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"

namespace {
const Color kCyan(100, 233, 233, 255);

void DrawPauseMenu(DrawTarget& target) {
    const float t = float(pausedtime);
    const float p = float(pausepointer);
    // Eleven dashes circle the cursor row at 36-degree steps on two counter-rotating rings, of
    // radius 15 and 5. Dividing by 57.3 turns degrees into radians.
    for (int k = 0; k <= 10; ++k) {
        double th = (t + 36.0 * k) / 57.3;
        WriteMenuText("-", float(270 + 15 * std::sin(th)), float(285 + 30 * p + 15 * std::cos(th)), 20, kCyan,
                      36.0 * k + 2 * t + 15, false);
        double th2 = (36.0 * k - t) / 57.3;
        WriteMenuText("-", float(270 + 5 * std::sin(th2)), float(285 + 30 * p + 5 * std::cos(th2)), 20, kCyan,
                      36.0 * k - 2 * t + 195, false);
    }
    WriteMenuText("GAME PAUSED", float(310 + 10 * std::sin(double(t / 55))), float(210 + 2 * std::cos(double(t / 105))), 40, kCyan,
                  0, false);
    WriteMenuText("RETURN", float(330 - 4 * std::sin(double(t / 60))), 270, 30, Color::White(), 0, false);
    WriteMenuText("RESTART", float(335 - 4 * std::sin(double(t / 60 + 1))), 300, 30, Color::White(), 0, false);
    WriteMenuText("RETURN TO MENU", float(340 - 4 * std::sin(double(t / 60 + 2))), 330, 30, Color::White(), 0, false);
    const char* banner = "TYRN BOLVANE TYRN BOLVANE TYRN BOLVANE TYRN BOLVANE";
    WriteMenuText(banner, 190, 140, 20, Color(int(120 + 120 * std::sin(double(t / 15))), 233, 233, 255), 0, false);
    WriteMenuText(banner, 190, 440, 20, Color(int(120 + 120 * std::sin(t / 15 + 3.14)), 233, 233, 255), 0, false);

    // pausedtime advances after the texts have used t, so the backdrop pulse runs one tick ahead
    // of them.
    pausedtime += 1;
    int c = int(100 + 55 * std::sin(double(pausedtime / 10)));
    PauseTextSpr.SetScale(7, 5);
    PauseTextSpr.SetBlendMode(Blend::Alpha);
    PauseTextSpr.SetColor(Color(c, c, 255, 25));
    target.Draw(PauseTextSpr);

    DrawMenuTexts(target);
    ReleaseMenuTexts();
}
}  // namespace

void ApplyPauseInput(int code) {
    // Cancel does not resume the game. It only locks input for 10 frames.
    if (code == MENU_INPUT_CANCEL) {
        inputDelay = 10;
        return;
    }
    // Flooring at -1 keeps the delay from drifting far negative, so a new delay always counts down
    // from its own value.
    if (inputDelay < -1) inputDelay = -1;
    if (code == MENU_INPUT_UP) pausepointer -= 1;
    if (code == MENU_INPUT_DOWN) pausepointer += 1;
    // The cursor stops at the first and last entries instead of wrapping.
    if (pausepointer < PAUSE_RETURN) pausepointer = PAUSE_RETURN;
    if (pausepointer > PAUSE_RETURN_TO_MENU) pausepointer = PAUSE_RETURN_TO_MENU;
    if (code != MENU_INPUT_CONFIRM) return;
    switch (pausepointer) {
        case PAUSE_RETURN:
            Pausegame = false;
            // A bomb control held while resuming fires nothing until it is pressed again.
            bomb_button_helf = true;
            break;
        case PAUSE_RESTART:
            onmenu = true;
            StopMusic();
            Pausegame = false;
            restarting_game = true;
            break;
        case PAUSE_RETURN_TO_MENU:
            onmenu = true;
            StopMusic();
            Pausegame = false;
            // From a normal run, menulayer is left as it was.
            if (replaying)
                menulayer = MENU_REPLAYS;
            else if (PRACTISE != 0)
                menulayer = MENU_PRACTICE;
            break;
    }
}

void RunPauseFrame(Host& host) {
    host.BeginFrame();
    DrawTarget& target = host.Target();
    menudelay = 0;
    target.Clear(Color(0, 0, 0, 255));

    WindowEvent ev;
    while (host.PollEvent(ev)) {
        // Closing the window or pressing Escape ends the program after this frame. Pressing P only
        // resumes.
        if (ev.type == WindowEvent::Closed || (ev.type == WindowEvent::KeyPressed && ev.key == Key::Escape)) {
            QuitAfterFrame();
            Pausegame = false;
        } else if (ev.type == WindowEvent::KeyPressed && ev.key == Key::P) {
            Pausegame = false;
        }
    }

    menu_input = MENU_INPUT_NONE;
    if (inputDelay < 0 && menudelay == 0) {
        menu_input = ReadMenuCode(host.Input());
        if (menu_input != MENU_INPUT_NONE) {
            PlaySound(Menusound_SFX);
            // The delay drops by one at the end of each frame. A move with delay 7 therefore
            // ignores input for the next seven frames and reads it again on the eighth.
            inputDelay = (menu_input == MENU_INPUT_CANCEL || menu_input == MENU_INPUT_CONFIRM) ? 10 : 7;
        }
    }
    ApplyPauseInput(menu_input);

    DrawPauseMenu(target);
    LimitFrameRate();
    host.Display();
    inputDelay -= 1;
}
