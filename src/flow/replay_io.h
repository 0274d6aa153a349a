#pragma once
// Replay recording and playback of the per-frame input byte.
#include <cstdint>

#include "platform/input.h"

// The byte of the seven input flags as they stand.
std::uint8_t EncodeInputFlags();
// Sets the seven input flags from a frame byte.
void DecodeInputFlags(std::uint8_t byte);

// During playback: left Control fast-forwards; the flags come from the byte at `rpl_point`.
void PlayBackInput(const InputSource& in);
// When recording: this frame's byte goes to index `frame_point` (held at the last frame).
void RecordInput();
// At game start: loads the chosen slot's body into the buffer when a replay is played, else marks the buffer
// as holding no loaded replay.
void LoadReplayForGameStart();
