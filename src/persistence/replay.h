#pragma once
// The replay buffer: one input byte per game frame of the run being recorded or played back.
#include <cstdint>

// Frames a replay can hold (100 minutes at 60 frames per second), and the buffer's declared size.
inline constexpr int REPLAY_FRAMES = 360000;
inline constexpr int REPLAY_BUFFER_SIZE = 360100;
// Bytes 0 .. REPLAY_FILL_COUNT - 1 are filled with the character "0", and a saved body is that long.
inline constexpr int REPLAY_FILL_COUNT = 359999;
inline constexpr std::uint8_t REPLAY_FILL_BYTE = '0';

// The bits of an input byte; bit 0 is always 0.
inline constexpr std::uint8_t REPLAY_BIT_UP = 0x80, REPLAY_BIT_DOWN = 0x40, REPLAY_BIT_LEFT = 0x20,
                              REPLAY_BIT_RIGHT = 0x10, REPLAY_BIT_SHOT = 0x08, REPLAY_BIT_FOCUS = 0x04,
                              REPLAY_BIT_BOMB = 0x02;

struct ReplayClass {
    std::uint8_t input[REPLAY_BUFFER_SIZE] = {};
    int headerEnd = 0;  // offset of the body in the replay file being loaded
    int length = 0;     // bytes the replay loader stored into `input`
};

extern ReplayClass theReplay;

// Fills bytes 0 .. REPLAY_FILL_COUNT - 1 of the buffer with the character "0" (left and right held).
void FillReplayBuffer();
