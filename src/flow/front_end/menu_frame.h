#pragma once
// The menu frame: one frame of the front end.
class Host;

// Events, menu input, music, the game-start fade, the backdrop, ship panel and mode label, the current
// screen, the queued texts and fades, pacing and display. Returns at once when the program is to end.
void RunMenuFrame(Host& host);

// The five ship-panel lines of a ship type (1..4).
struct ShipPanel {
    const char* model;
    const char* offence;
    const char* speed;
    const char* range;
};
const ShipPanel& ShipPanelFor(int shipType);

// `Novicemode` and `SHINUGAYOI` from `gamemode`.
void MirrorModeFlags();
