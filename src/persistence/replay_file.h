#pragma once
// Replay files "Replays/<slot + 1>.pro": a six-line header (tag, name, score, mode, ship, stage), each line
// ended by LF, then one input byte per frame to the end of the file. Everything is binary.
#include <string>

inline constexpr char REPLAY_FOLDER[] = "Replays";
inline constexpr char REPLAY_TAG[] = "TyrnBolvanev100";
inline constexpr int REPLAY_SLOTS = 20;

// Arguments of ReadReplayHeader.
inline constexpr int REPLAY_FIELD_TAG = 0, REPLAY_FIELD_NAME = 1, REPLAY_FIELD_SCORE = 2, REPLAY_FIELD_MODE = 3,
                     REPLAY_FIELD_SHIP = 4, REPLAY_FIELD_STAGE = 5, REPLAY_FIELD_BODY = 100;

// "Replays/" + (slot + 1) + ".pro" inside the folder `base` ("" = the working directory).
std::string ReplaySlotPath(int slot, const std::string& base = "");

// True if the file can be read and holds a whole six-line header; a file with less reads as an empty slot.
bool Replay_file_exists(const std::string& path);

// A save is two steps on the same path: CreateReplayFile writes the header of replay_name, replay_score,
// replay_mode, replay_ship and replay_stage, AppendReplayBody adds the body from theReplay and only then puts
// the file in place of the old one, so a save that fails anywhere leaves the old file whole (the header waits
// in a temporary file meanwhile; a body for another path than the header's drops the save). The folder is
// created when missing. Each returns false when it failed; the save succeeded only if both returned true.
bool CreateReplayFile(const std::string& path);
bool AppendReplayBody(const std::string& path);
// Both steps.
bool SaveReplayFile(const std::string& path);

// Header line 0..5 (without its LF and one trailing CR), or for REPLAY_FIELD_BODY the offset of the body in
// decimal. "" for any other line, a missing file or an incomplete header.
std::string ReadReplayHeader(const std::string& path, int line);

// Reads the body from byte `offset` to the end of the file into theReplay.input from index 0 (an index past the
// last frame is held there), then stores 0xFF after the last byte read, as the end-of-file read of the loader
// does. Returns the number of bytes stored (body length + 1, at most REPLAY_FRAMES + 1), 0 if the file cannot
// be opened. The caller fills the buffer first and keeps the count in theReplay.length.
int ReadReplayBody(const std::string& path, int offset);
