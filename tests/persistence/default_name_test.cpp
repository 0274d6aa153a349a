/*
 * Tests the mapping between name characters and alphabet indices, and the default-name file of
 * three name slots and two flags that Load_names_data and Save_names_data read and write. Current
 * and Set read and write the five globals for GlobalsFileTest. LoadFrom hands Load the state {7,
 * 7, 7, true, true}, which no expected result equals, so a result cannot pass by matching it.
 */
#include "persistence/default_name.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/globals.h"
#include "temp_folder.h"

namespace {

// Slots are alphabet indices; operator<< lets a failed EXPECT_EQ print all five fields.
struct NameState {
    int slot0, slot1, slot2;
    bool useDefault, stored;
    bool operator==(const NameState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const NameState& s) {
    return os << s.slot0 << ' ' << s.slot1 << ' ' << s.slot2 << ' ' << s.useDefault << ' ' << s.stored;
}

NameState Current() {
    return {saved_name_slots[0], saved_name_slots[1], saved_name_slots[2], using_default_name, stored_default_names};
}

void Set(const NameState& s) {
    saved_name_slots[0] = s.slot0;
    saved_name_slots[1] = s.slot1;
    saved_name_slots[2] = s.slot2;
    using_default_name = s.useDefault;
    stored_default_names = s.stored;
}

class DefaultNameFile : public GlobalsFileTest<NameState, Current, Set> {
protected:
    NameState LoadFrom(std::optional<std::string> bytes) {
        return Load("default_name.txt", bytes, {7, 7, 7, true, true}, Load_names_data);
    }
};

TEST(NameAlphabet, CharactersAndIndices) {
    // Index k is the k-th character: A is 0, Z is 25, the digits run from 1 at 26 to 0 at 35, so 9
    // is 34, and the space is 43.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!?-=:#$ ";
    ASSERT_EQ(alphabet.size(), static_cast<size_t>(NAME_ALPHABET_SIZE));
    for (int k = 0; k < NAME_ALPHABET_SIZE; ++k) {
        EXPECT_EQ(nm_return_character(k), alphabet.substr(k, 1));
        EXPECT_EQ(nm_return_char_number(alphabet.substr(k, 1)), k);
    }
    // Any index outside 0 to 43, including the smallest int, falls back to A; any string that is
    // not exactly one alphabet character falls back to 0.
    for (int bad : {44, -1, 1000, -2147483647 - 1}) EXPECT_EQ(nm_return_character(bad), "A") << bad;
    for (const char* bad : {"", "a", "AB", "%", "\n"}) EXPECT_EQ(nm_return_char_number(bad), 0) << bad;
    EXPECT_EQ(nm_return_char_number("$"), 42);
}

TEST_F(DefaultNameFile, GeneratedFileLoadsAsTheDefaults) {
    // The generated file holds name AAA, use-default 1 and stored 0, so it loads as slots 0, 0, 0
    // with only the first flag on.
    ASSERT_NO_FATAL_FAILURE(ExpectGenerated(Generate_default_name_file, Default_name_file_exists, "default_name.txt", "AAA\n1\n0\n"));
    EXPECT_EQ(LoadFrom(std::nullopt), (NameState{0, 0, 0, true, false}));
}

TEST_F(DefaultNameFile, ReadsNameAndFlags) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        NameState expected;
    };
    // Slots are set only from a first line of exactly three characters, a trailing CR dropped; a
    // character outside the alphabet gives 0, so the NUL case gives 0, 0, 1, while two or four
    // letters give all zeros. A flag is on only when its line reads as the integer 1, leading
    // space or trailing text allowed; 2, -1, words and values past int are off, as are flags whose
    // lines are missing.
    const Case cases[] = {
        {"missing file", std::nullopt, {0, 0, 0, false, false}},
        {"empty file", "", {0, 0, 0, false, false}},
        {"name only, no LF", "Z9 ", {25, 34, 43, false, false}},
        {"name line only", "Z9 \n", {25, 34, 43, false, false}},
        {"name and option", "BCD\n1\n", {1, 2, 3, true, false}},
        {"all three", "Z9 \n1\n1\n", {25, 34, 43, true, true}},
        {"CRLF", "Z9 \r\n1\r\n1\r\n", {25, 34, 43, true, true}},
        {"lower case", "abc\n1\n1\n", {0, 0, 0, true, true}},
        {"unknown characters", "A%\xff\n1\n1\n", {0, 0, 0, true, true}},
        {"four letters", "ABCD\n1\n1\n", {0, 0, 0, true, true}},
        {"two letters", "AB\n1\n1\n", {0, 0, 0, true, true}},
        {"flag 2 is off", "XYZ\n2\n-1\n", {23, 24, 25, false, false}},
        {"flag words", "XYZ\nyes\non\n", {23, 24, 25, false, false}},
        {"flags with text", "XYZ\n 1\n1abc\n", {23, 24, 25, true, true}},
        {"too large for an int", "XYZ\n99999999999999999999\n-99999999999999999999\n", {23, 24, 25, false, false}},
        {"name with NUL", std::string("A\0B\n1\n1\n", 8), {0, 0, 1, true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadFrom(c.file), c.expected) << c.what;
}

TEST_F(DefaultNameFile, SaveThenLoadGivesTheSameValues) {
    const NameState values[] = {{25, 34, 43, true, true}, {36, 42, 0, false, true}, {13, 35, 41, true, false}};
    for (const NameState& v : values) {
        Set(v);
        ASSERT_TRUE(Save_names_data(dir.path));
        EXPECT_EQ(LoadFrom(std::nullopt), v);
    }
    Set({25, 34, 43, true, true});
    ASSERT_TRUE(Save_names_data(dir.path));
    // The name is written as its three characters, then each flag as 1 or 0, each line ended by a
    // single LF.
    EXPECT_EQ(ReadBytes(dir / "default_name.txt"), "Z9 \n1\n1\n");
}

// Slots -1 and 44 lie outside the alphabet and are written as A, the same fallback
// nm_return_character uses; flags that are off are written as 0.
TEST_F(DefaultNameFile, SlotsOutsideTheAlphabetAreSavedAsA) {
    Set({-1, 44, 2, false, false});
    ASSERT_TRUE(Save_names_data(dir.path));
    EXPECT_EQ(ReadBytes(dir / "default_name.txt"), "AAC\n0\n0\n");
}

}  // namespace
