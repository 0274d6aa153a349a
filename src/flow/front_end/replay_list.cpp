/*
 * Loads the header fields of each replay slot into the shared MReplay arrays and queues one text
 * line per slot from those arrays. The lines are only as fresh as the last header read, so readers
 * call ReadReplaySlotHeaders before WriteReplaySlotLines. A slot whose file is missing keeps its
 * old array values, but the line writer checks the file again and shows only the number for it.
 */
#include "flow/front_end/replay_list.h"

#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/front_end/front_end.h"
#include "persistence/replay_file.h"

void ReadReplaySlotHeader(int slot) {
    const std::string path = ReplaySlotPath(slot);
    if (!Replay_file_exists(path)) return;
    MReplayNames[slot] = ReadReplayHeader(path, REPLAY_FIELD_NAME);
    MReplayScores[slot] = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_SCORE));
    MReplayShips[slot] = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_SHIP));
    MReplayStages[slot] = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_STAGE));
    MReplayModes[slot] = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_MODE));
}

void ReadReplaySlotHeaders() {
    for (int slot = 0; slot < REPLAY_SLOTS; ++slot) ReadReplaySlotHeader(slot);
}

void WriteReplaySlotLines() {
    static const char* const kModeLabels[3] = {"normal", "novice", "death"};
    for (int slot = 0; slot < REPLAY_SLOTS; ++slot) {
        // An unknown mode keeps the label of the line above.
        if (MReplayModes[slot] >= 0 && MReplayModes[slot] <= 2) rplvaik = kModeLabels[MReplayModes[slot]];
        std::string line = itos(slot + 1) + ". ";
        // The file check runs for every slot on every frame, apart from any header read.
        if (Replay_file_exists(ReplaySlotPath(slot)))
            line += MReplayNames[slot] + " - " + itos(MReplayScores[slot]) + " - " + rplvaik + " - " +
                    itos(MReplayShips[slot]) + " - " + itos(MReplayStages[slot]);
        // Because sin stays within -1..1, x stays between 120 and 140, and adding the slot shifts
        // each row's phase.
        float x = float(130 + 10 * std::sin(double((menuClock / 5 + slot) / 20)));
        // The rows are 24 pixels apart from y 60, so slot 19 sits at 516.
        WriteMenuText(line, x, 60.0 + 24.0 * slot, 20, Color::White(), 0, false);
    }
}
