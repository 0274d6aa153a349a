/*
 * Stores the seven input flags as one byte per frame of the replay buffer. Recording writes the
 * current flags at frame_point. Playback reads the byte at rpl_point and advances it. At game
 * start, a replay to be played has its slot's header read for where the body begins, then its body
 * read into the buffer.
 */
#include "flow/replay_io.h"

#include <algorithm>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/replay.h"
#include "persistence/replay_file.h"

std::uint8_t EncodeInputFlags() {
    // Each flag sets its own bit, so DecodeInputFlags restores exactly the flags set here.
    return std::uint8_t((Goingup ? REPLAY_BIT_UP : 0) | (Goingdown ? REPLAY_BIT_DOWN : 0) |
                        (Goingleft ? REPLAY_BIT_LEFT : 0) | (Goingright ? REPLAY_BIT_RIGHT : 0) |
                        (Shooting ? REPLAY_BIT_SHOT : 0) | (Focus ? REPLAY_BIT_FOCUS : 0) |
                        (BOMBAAAAAH ? REPLAY_BIT_BOMB : 0));
}

void DecodeInputFlags(std::uint8_t byte) {
    Goingup = byte & REPLAY_BIT_UP;
    Goingdown = byte & REPLAY_BIT_DOWN;
    Goingleft = byte & REPLAY_BIT_LEFT;
    Goingright = byte & REPLAY_BIT_RIGHT;
    Shooting = byte & REPLAY_BIT_SHOT;
    Focus = byte & REPLAY_BIT_FOCUS;
    BOMBAAAAAH = byte & REPLAY_BIT_BOMB;
}

void PlayBackInput(const InputSource& in) {
    if (in.IsKeyDown(Key::LControl)) fps_Unlimit = true;
    // Clamped, so playback past the buffer's end keeps rereading the last frame's byte instead of
    // leaving the array.
    int index = std::clamp(rpl_point, 0, REPLAY_FRAMES - 1);
    DecodeInputFlags(theReplay.input[index]);
    rpl_point += 1;
}

void RecordInput() {
    // Nothing is written while a replay plays, so the loaded replay is not overwritten.
    if (replaying || !opt_savereplays) return;
    int index = std::clamp(frame_point[0], 0, REPLAY_FRAMES - 1);
    theReplay.input[index] = EncodeInputFlags();
}

void LoadReplayForGameStart() {
    if (!replaying) {
        theReplay.headerEnd = 0;
        theReplay.length = 0;
        return;
    }
    // The buffer is refilled and its marks cleared before the read, so a short body leaves fill
    // bytes after it rather than an older replay.
    FillReplayBuffer();
    theReplay.headerEnd = 0;
    theReplay.length = 0;
    std::string path = ReplaySlotPath(readingreplay);
    theReplay.headerEnd = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_BODY));
    // A missing file leaves the fill bytes: the run then holds left and right in every frame.
    theReplay.length = ReadReplayBody(path, theReplay.headerEnd);
}
