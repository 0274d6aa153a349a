#include "persistence/replay_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/replay.h"

namespace {
constexpr int kHeaderLines = 6;
// A header written by the game is under 60 bytes; one that has not ended by here is not a header.
constexpr std::streamsize kMaxHeaderBytes = 4096;

std::string PendingPath(const std::string& path) { return path + ".tmp"; }

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// The six header lines and the offset just past the sixth LF; false when the file cannot be read or has no
// whole header.
bool ReadHeader(const std::string& path, std::string (&lines)[kHeaderLines], std::size_t& bodyOffset) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    std::string data(static_cast<std::size_t>(kMaxHeaderBytes), '\0');
    in.read(data.data(), kMaxHeaderBytes);
    data.resize(static_cast<std::size_t>(in.gcount()));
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
    const std::string pending = PendingPath(path);
    std::ofstream out(pending, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    std::string header = std::string(REPLAY_TAG) + "\n" + HeaderName(replay_name) + "\n" + itos(replay_score) + "\n" +
                         itos(replay_mode) + "\n" + itos(replay_ship) + "\n" + itos(replay_stage) + "\n";
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.close();
    if (out.fail()) {
        RemoveQuietly(pending);
        return false;
    }
    return true;
}

bool AppendReplayBody(const std::string& path) {
    const std::string pending = PendingPath(path);
    if (!std::ifstream(pending, std::ios::binary).is_open()) return false;  // the header was not written
    {
        std::ofstream out(pending, std::ios::binary | std::ios::app);
        if (!out.is_open()) {
            RemoveQuietly(pending);
            return false;
        }
        // Every frame the buffer holds, however short the run; a loaded replay's count can be one past it.
        int count = std::min(std::max(theReplay.length, REPLAY_FILL_COUNT), REPLAY_FRAMES);
        out.write(reinterpret_cast<const char*>(theReplay.input), count);
        out.close();
        if (out.fail()) {
            RemoveQuietly(pending);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(pending, path, ec);
    if (ec) {
        RemoveQuietly(pending);
        return false;
    }
    return true;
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
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return 0;
    in.seekg(std::max(offset, 0));
    std::streamsize got = 0;
    if (in) {
        // Bytes past the last frame would all land on the last index; the last one stored there is the end mark.
        in.read(reinterpret_cast<char*>(theReplay.input), REPLAY_FRAMES);
        got = in.gcount();
    }
    int stored = static_cast<int>(got);
    theReplay.input[std::min(stored, REPLAY_FRAMES - 1)] = 0xFF;
    return stored + 1;
}
