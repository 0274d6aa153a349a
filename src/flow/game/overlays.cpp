// The full-screen overlays over the playfield: the black screen once an ending has finished, and the white
// flash of a boss's final blast.
#include <algorithm>

#include "core/audio.h"
#include "core/globals.h"
#include "flow/drawables.h"
#include "flow/game/game_frame.h"
#include "platform/target.h"

void DrawWhiteFlash(DrawTarget& target) {
    if (Ending_ended) {
        Ending_darkness = 0;
        BlackScreen.SetColor(Color(255, 255, 255, 255));
        target.Draw(BlackScreen);
        StopMusic();
    }

    whitescreen -= 5;
    if (whitescreen < -5) whitescreen = -5;
    // Values above 255 hold the flash at full strength for a while before it fades.
    if (whitescreen > 0) {
        WhiteFlash.SetColor(Color(255, 255, 255, std::min(whitescreen, 255)));
        target.Draw(WhiteFlash);
    }
}
