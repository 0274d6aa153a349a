#pragma once
// The endings: which one a won run gets, their pages of story text, and the ending loop.
class Host;
class Music;

// `Ending_number`.
inline constexpr int ENDING_DEFAULT = 1, ENDING_SHIP1 = 2, ENDING_SHIP2 = 3, ENDING_SHIP3 = 4, ENDING_SHIP4 = 5,
                     ENDING_DEATH = 6;

// One page: four lines of story and the picture of the page.
struct EndingPage {
    const char* lines[4];
    int picCol = -1, picRow = 0;  // the page's own cell in the picture atlas; -1: the opening picture only
    bool picFadesIn = false;      // cross-fades in over the opening picture instead of covering it at once
    int redLine = -1;             // the one line (0..3) written in red, or -1
};

struct EndingStory {
    int pageCount;
    const EndingPage* pages[3];
};

// The story of an ending (`ENDING_DEFAULT` .. `ENDING_DEATH`; other numbers give the default ending).
const EndingStory& EndingStoryFor(int ending);

// The ending a won run gets: DEATH mode over all, a ship's own ending once the hidden last boss is beaten,
// otherwise the common one.
int ChooseEnding();
// The ending music: the second one after the hidden last boss.
Music& EndingMusicFor();
// DEATH mode pays the stage-clear tally once more, for the last stage: once per game.
void PayEndingDeathBonus();
// One shown frame of the ending loop.
void RunEndingPass(Host& host);
