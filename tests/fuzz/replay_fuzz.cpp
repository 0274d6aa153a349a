// Any replay file reads without harm: its header lines, its body offset and its body.
#include <algorithm>

#include "core/random.h"
#include "fuzz_file.h"
#include "persistence/replay.h"
#include "persistence/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = FuzzFolder() + "/1.pro";
    WriteFuzzFile(path, data, size);
    bool exists = Replay_file_exists(path);
    // Lines beyond the header, negative or far past it, are read as well; when Replay_file_exists
    // says no, every line must read as empty.
    for (int line : {-1, 0, 1, 2, 3, 4, 5, 6, 100}) {
        std::string text = ReadReplayHeader(path, line);
        FUZZ_CHECK(exists || text.empty());
    }
    int offset = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_BODY));
    FUZZ_CHECK(offset >= 0 && static_cast<std::size_t>(offset) <= size);
    int stored = ReadReplayBody(path, offset);
    // The count is the body bytes, capped at REPLAY_FRAMES, plus one: a 40-byte file with body
    // offset 30 must give 11.
    std::size_t body = std::min(size - static_cast<std::size_t>(offset), static_cast<std::size_t>(REPLAY_FRAMES));
    FUZZ_CHECK(stored == static_cast<int>(body) + 1);
    return 0;
}
