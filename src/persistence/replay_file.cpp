#include "persistence/replay_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/file_io.h"
#include "persistence/replay.h"

namespace {
constexpr int kHeaderLines = 6;
// A header written by the game is under 60 bytes; one that has not ended by here is not a header.
constexpr std::size_t kMaxHeaderBytes = 4096;

// The save between CreateReplayFile and AppendReplayBody: the header is in its temporary file, the old file
// still in place.
struct PendingReplay {
    std::string path;
    SafeSave save;
    explicit PendingReplay(const std::string& p) : path(p), save(p) {}
};
std::unique_ptr<PendingReplay> pending;

// The six header lines and the offset just past the sixth LF; false when the file cannot be read or has no
// whole header.
bool ReadHeader(const std::string& path, std::string (&lines)[kHeaderLines], std::size_t& bodyOffset) {
    std::string data;
    if (!ReadFileStart(path, kMaxHeaderBytes, data)) return false;
    std::size_t pos = 0;
    for (int k = 0; k < kHeaderLines; ++k) {
        std::size_t lf = data.find('\n', pos);
        if (lf == std::string::npos) return false;
        std::string line = data.substr(pos, lf - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines[k] = std::move(line);
        pos = lf + 1;
    }
    bodyOffset = pos;
    return true;
}

// A line end inside the name would break the header apart.
std::string HeaderName(std::string name) {
    std::replace(name.begin(), name.end(), '\n', ' ');
    std::replace(name.begin(), name.end(), '\r', ' ');
    return name;
}
}  // namespace

std::string ReplaySlotPath(int slot, const std::string& base) {
    std::string folder = std::string(REPLAY_FOLDER) + "/";
    if (!base.empty()) folder = (base.back() == '/' ? base : base + "/") + folder;
    return folder + itos(slot + 1) + ".pro";
}

bool Replay_file_exists(const std::string& path) {
    std::string lines[kHeaderLines];
    std::size_t bodyOffset = 0;
    return ReadHeader(path, lines, bodyOffset);
}

bool CreateReplayFile(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directory(parent, ec);  // the folder is made on the first save
    }
    pending = std::make_unique<PendingReplay>(path);
    std::string header = std::string(REPLAY_TAG) + "\n" + HeaderName(replay_name) + "\n" + itos(replay_score) + "\n" +
                         itos(replay_mode) + "\n" + itos(replay_ship) + "\n" + itos(replay_stage) + "\n";
    if (pending->save.Write(header.data(), header.size())) return true;
    pending.reset();
    return false;
}

bool AppendReplayBody(const std::string& path) {
    std::unique_ptr<PendingReplay> replay = std::move(pending);
    if (!replay || replay->path != path) return false;  // no header written for this file: the save is dropped
    // Every frame the buffer holds, however short the run; a loaded replay's count can be one past it.
    int count = std::min(std::max(theReplay.length, REPLAY_FILL_COUNT), REPLAY_FRAMES);
    return replay->save.Write(reinterpret_cast<const char*>(theReplay.input), static_cast<std::size_t>(count)) &&
           replay->save.Commit();
}

bool SaveReplayFile(const std::string& path) { return CreateReplayFile(path) && AppendReplayBody(path); }

std::string ReadReplayHeader(const std::string& path, int line) {
    std::string lines[kHeaderLines];
    std::size_t bodyOffset = 0;
    if (!ReadHeader(path, lines, bodyOffset)) return "";
    if (line >= 0 && line < kHeaderLines) return lines[line];
    if (line == REPLAY_FIELD_BODY) return itos(static_cast<int>(bodyOffset));
    return "";
}

int ReadReplayBody(const std::string& path, int offset) {
    // Bytes past the last frame would all land on the last index; the last one stored there is the end mark.
    long got = ReadFileBytes(path, static_cast<std::size_t>(std::max(offset, 0)),
                             reinterpret_cast<char*>(theReplay.input), REPLAY_FRAMES);
    if (got < 0) return 0;
    int stored = static_cast<int>(got);
    theReplay.input[std::min(stored, REPLAY_FRAMES - 1)] = 0xFF;
    return stored + 1;
}
