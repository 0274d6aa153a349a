/*
 * Tests the replay slot files: ReplaySlotPath names them, SaveReplayFile writes a text header from
 * the replay_name, score, mode, ship and stage globals followed by the raw input bytes of
 * theReplay, and Replay_file_exists, ReadReplayHeader and ReadReplayBody read them back. The
 * ReplayFile fixture copies the five header globals when built and restores them with theReplay in
 * TearDown. Each test starts from a filled buffer with headerEnd and length zero. The lower steps
 * CreateReplayFile and AppendReplayBody must run in that order on one path; a failed step leaves
 * an existing file as it was.
 */
#include "persistence/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/replay.h"
#include "temp_folder.h"

namespace {

class ReplayFile : public ::testing::Test {
protected:
    // Copies taken at construction, written back in TearDown, so a test may change the header
    // globals freely.
    std::string name = replay_name;
    int score = replay_score, mode = replay_mode, ship = replay_ship, stage = replay_stage;
    TempFolder dir;
    void SetUp() override {
        // The buffer holds '0' fill, not leftover frames, and the header end and length start at
        // zero.
        FillReplayBuffer();
        theReplay.headerEnd = 0;
        theReplay.length = 0;
    }
    void TearDown() override {
        replay_name = name;
        replay_score = score;
        replay_mode = mode;
        replay_ship = ship;
        replay_stage = stage;
        theReplay = ReplayClass{};
    }
    void Header(const std::string& n, int sc, int m, int sh, int st) {
        replay_name = n;
        replay_score = sc;
        replay_mode = m;
        replay_ship = sh;
        replay_stage = st;
    }
};

// Slot k names file k+1.pro under Replays, the folder joined with one slash whether or not it
// already ends in one.
TEST(ReplaySlots, SlotNumbersNameTheFiles) {
    EXPECT_EQ(ReplaySlotPath(0), "Replays/1.pro");
    EXPECT_EQ(ReplaySlotPath(19), "Replays/20.pro");
    EXPECT_EQ(ReplaySlotPath(4, "/tmp/x"), "/tmp/x/Replays/5.pro");
    EXPECT_EQ(ReplaySlotPath(4, "/tmp/x/"), "/tmp/x/Replays/5.pro");
}

TEST(ReplayBuffer, FillLeavesTheLastFrameAlone) {
    // The byte at REPLAY_FILL_COUNT must survive the fill, and the fill writes the character '0',
    // not byte 0.
    theReplay.input[REPLAY_FILL_COUNT] = 0x42;
    theReplay.input[1234] = 0x8A;
    FillReplayBuffer();
    EXPECT_EQ(theReplay.input[0], '0');
    EXPECT_EQ(theReplay.input[1234], '0');
    EXPECT_EQ(theReplay.input[REPLAY_FILL_COUNT - 1], '0');
    EXPECT_EQ(theReplay.input[REPLAY_FILL_COUNT], 0x42);
    theReplay = ReplayClass{};
}

TEST_F(ReplayFile, HeaderRoundTrip) {
    std::string path = ReplaySlotPath(0, dir.path);
    Header("ABC", 500, 2, 3, 4);
    ASSERT_TRUE(SaveReplayFile(path));
    EXPECT_TRUE(Replay_file_exists(path));
    const std::pair<int, const char*> expected[] = {{REPLAY_FIELD_TAG, "TyrnBolvanev100"}, {REPLAY_FIELD_NAME, "ABC"},
                                                    {REPLAY_FIELD_SCORE, "500"},          {REPLAY_FIELD_MODE, "2"},
                                                    {REPLAY_FIELD_SHIP, "3"},             {REPLAY_FIELD_STAGE, "4"},
                                                    {REPLAY_FIELD_BODY, "30"},            {6, ""},
                                                    {-1, ""},                             {99, ""}};
    for (const auto& [line, text] : expected) EXPECT_EQ(ReadReplayHeader(path, line), text) << line;
    EXPECT_EQ(ReadBytes(path).substr(0, 30), "TyrnBolvanev100\nABC\n500\n2\n3\n4\n");

    // The widest score, -2147483648, takes 11 characters, so the header grows to 16 + 4 + 12 + 2 +
    // 2 + 3 = 39 bytes.
    Header("Z9 ", -2147483647 - 1, 0, 1, 24);
    ASSERT_TRUE(SaveReplayFile(path));
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "Z9 ");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_SCORE), "-2147483648");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_STAGE), "24");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_BODY), "39");
}

TEST_F(ReplayFile, BodyRoundTripKeepsEveryByte) {
    std::string path = ReplaySlotPath(19, dir.path);
    Header("ABC", 500, 2, 3, 4);
    // Bytes that text-mode streams would mangle, and every value of the seven input bits.
    const std::uint8_t special[] = {0x0A, 0x0D, 0x1A, 0x00, 0xFF, 0x8A, 0x30};
    for (int k = 0; k < 7; ++k) theReplay.input[k] = special[k];
    for (int k = 0; k < 128; ++k) theReplay.input[100 + k] = static_cast<std::uint8_t>(k << 1);
    // An LF as the very last body byte checks that the final byte is stored too.
    theReplay.input[REPLAY_FILL_COUNT - 1] = 0x0A;
    std::vector<std::uint8_t> written(theReplay.input, theReplay.input + REPLAY_FILL_COUNT);
    ASSERT_TRUE(SaveReplayFile(path));
    // Header of 30 bytes plus exactly REPLAY_FILL_COUNT body bytes, with length still zero.
    EXPECT_EQ(ReadBytes(path).size(), 30u + REPLAY_FILL_COUNT);

    // Refilling wipes the buffer, so bytes matching afterwards can only have come from the file.
    FillReplayBuffer();
    int offset = ::stoi(ReadReplayHeader(path, REPLAY_FIELD_BODY));
    int stored = ReadReplayBody(path, offset);
    // The read count is the body bytes plus one for the 0xFF mark placed after them.
    EXPECT_EQ(stored, REPLAY_FILL_COUNT + 1);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), theReplay.input));
    EXPECT_EQ(theReplay.input[REPLAY_FILL_COUNT], 0xFF);  // the end-of-file mark
}

TEST_F(ReplayFile, ShortRunStillSavesAWholeBody) {
    std::string path = ReplaySlotPath(2, dir.path);
    Header("ABC", 500, 0, 1, 1);
    // Only the first 300 frames are set; the '0' fill after them is written too, so the body keeps
    // its full size.
    for (int k = 0; k < 300; ++k) theReplay.input[k] = 0x1A;
    ASSERT_TRUE(SaveReplayFile(path));
    std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 30u + REPLAY_FILL_COUNT);
    EXPECT_EQ(bytes[30 + 299], '\x1a');
    EXPECT_EQ(bytes[30 + 300], '0');
    EXPECT_EQ(bytes.back(), '0');
}

TEST_F(ReplayFile, LoadedCountPastTheBufferIsNotWrittenPastIt) {
    std::string path = ReplaySlotPath(2, dir.path);
    // With a length past the buffer, the file still holds exactly REPLAY_FRAMES body bytes after
    // the header.
    theReplay.length = REPLAY_FRAMES + 1;
    ASSERT_TRUE(SaveReplayFile(path));
    EXPECT_EQ(ReadBytes(path).size(), ::stoi(ReadReplayHeader(path, REPLAY_FIELD_BODY)) + size_t(REPLAY_FRAMES));
}

TEST_F(ReplayFile, OverlongBodyIsHeldAtTheLastFrame) {
    std::string path = dir / "long.pro";
    // Six short lines make a 12-byte header; the body is 500 bytes longer than the buffer holds.
    WriteBytes(path, "T\nN\n1\n0\n1\n1\n" + std::string(REPLAY_FRAMES + 500, '\x1a'));
    int stored = ReadReplayBody(path, ::stoi(ReadReplayHeader(path, REPLAY_FIELD_BODY)));
    // The count stops at REPLAY_FRAMES + 1, frame REPLAY_FRAMES - 2 is still body, the last frame
    // gets the 0xFF mark, and input[REPLAY_FRAMES] keeps its 0.
    EXPECT_EQ(stored, REPLAY_FRAMES + 1);
    EXPECT_EQ(theReplay.input[REPLAY_FRAMES - 2], 0x1A);
    EXPECT_EQ(theReplay.input[REPLAY_FRAMES - 1], 0xFF);
    EXPECT_EQ(theReplay.input[REPLAY_FRAMES], 0);
}

TEST_F(ReplayFile, IncompleteHeaderReadsAsAnEmptySlot) {
    std::string path = dir / "1.pro";
    // Each file ends before six LF-ended lines: the fourth lacks the LF after the stage, and the
    // last has only five.
    const char* files[] = {"", "TyrnBolvanev100", "TyrnBolvanev100\nABC\n500\n2\n3\n", "TyrnBolvanev100\nABC\n500\n2\n3\n4",
                           "\n\n\n\n\n"};
    for (const char* f : files) {
        WriteBytes(path, f);
        EXPECT_FALSE(Replay_file_exists(path)) << f;
        for (int line : {0, 1, 2, 5, REPLAY_FIELD_BODY}) EXPECT_EQ(ReadReplayHeader(path, line), "") << f;
    }
    // A header line that never ends is no header either.
    WriteBytes(path, std::string(100000, 'A') + "\n\n\n\n\n\n");
    EXPECT_FALSE(Replay_file_exists(path));
}

TEST_F(ReplayFile, HeaderWithCrlfOrEmptyLines) {
    std::string path = dir / "1.pro";
    // CRs are dropped from the field text but counted in the offset: 17 + 5 + 5 + 3 + 3 + 3 = 36,
    // and the two body bytes 0x0A and 0x0D read as a count of 3.
    WriteBytes(path, "TyrnBolvanev100\r\nABC\r\n500\r\n2\r\n3\r\n4\r\n\x0a\x0d");
    EXPECT_TRUE(Replay_file_exists(path));
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "ABC");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_STAGE), "4");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_BODY), "36");
    EXPECT_EQ(ReadReplayBody(path, 36), 3);
    EXPECT_EQ(theReplay.input[0], 0x0A);
    EXPECT_EQ(theReplay.input[1], 0x0D);

    // Six empty lines already make a header, with empty fields and the body at offset 6.
    WriteBytes(path, "\n\n\n\n\n\n");
    EXPECT_TRUE(Replay_file_exists(path));
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_SCORE), "");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_BODY), "6");
}

TEST_F(ReplayFile, MissingFile) {
    std::string path = ReplaySlotPath(5, dir.path);
    EXPECT_FALSE(Replay_file_exists(path));
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_NAME), "");
    EXPECT_EQ(ReadReplayHeader(path, REPLAY_FIELD_BODY), "");
    // A missing file reads 0 frames and leaves the buffer untouched.
    theReplay.input[0] = 0x42;
    EXPECT_EQ(ReadReplayBody(path, 0), 0);
    EXPECT_EQ(theReplay.input[0], 0x42);
}

TEST_F(ReplayFile, MissingFolderIsCreated) {
    ASSERT_FALSE(std::filesystem::exists(dir / "Replays"));
    std::string path = ReplaySlotPath(7, dir.path);
    EXPECT_TRUE(SaveReplayFile(path));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Replays"));
    EXPECT_TRUE(Replay_file_exists(path));
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Replays"), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReplayFile, FailedSaveReportsFailureAndKeepsTheOldFile) {
    std::string path = ReplaySlotPath(3, dir.path);
    Header("OLD", 100, 0, 1, 1);
    ASSERT_TRUE(SaveReplayFile(path));
    const std::string old = ReadBytes(path);
    Header("NEW", 200, 1, 2, 2);

    // The old file is read-only: the header step fails already.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The whole save and each step on its own fail while the file is read-only, and the old bytes
    // stay.
    EXPECT_FALSE(SaveReplayFile(path));
    EXPECT_FALSE(CreateReplayFile(path));
    EXPECT_FALSE(AppendReplayBody(path));
    EXPECT_EQ(ReadBytes(path), old);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The body without a header written first, or for another file than the header.
    EXPECT_FALSE(AppendReplayBody(path));
    EXPECT_EQ(ReadBytes(path), old);
    // Even after this header step succeeds, the file at path still holds the old bytes; an append
    // for slot 4 fails, and so does the append to path after it.
    ASSERT_TRUE(CreateReplayFile(path));
    EXPECT_FALSE(AppendReplayBody(ReplaySlotPath(4, dir.path)));
    EXPECT_FALSE(AppendReplayBody(path));
    EXPECT_EQ(ReadBytes(path), old);
    // Only the slot file is left in Replays after the abandoned steps.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Replays"), std::filesystem::directory_iterator()), 1);

    // "Replays" is a file, not a folder.
    TempFolder other;
    WriteBytes(other / "Replays", "not a folder");
    // The save cannot put a slot file under a plain file, so it fails and the file keeps its
    // bytes.
    EXPECT_FALSE(SaveReplayFile(ReplaySlotPath(0, other.path)));
    EXPECT_EQ(ReadBytes(other / "Replays"), "not a folder");
}

}  // namespace
