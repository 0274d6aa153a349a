#pragma once
// The pause menu: a loop of its own frames inside one game frame.
class Host;

inline constexpr int PAUSE_RETURN = 0, PAUSE_RESTART = 1, PAUSE_RETURN_TO_MENU = 2;

// One pause frame: events, menu input, the choice, drawing, pacing and display.
void RunPauseFrame(Host& host);
// The effect of one menu input code on the pause menu (cursor moves and the three choices).
void ApplyPauseInput(int code);
