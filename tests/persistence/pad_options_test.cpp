/*
 * Tests the eight-line pad file (enabled, pad number, precision, four buttons, POV) that
 * Load_pad_data reads and Generate_pad_options writes. LoadFrom hands Load a state of -7s and true
 * flags that no expected result equals. The cases fix the rules: precision outside 1 to 99 becomes
 * 30, a button outside 0 to 32 becomes 0, the pad number keeps any value clamped to int, and a
 * flag is on for any nonzero integer, words reading as 0.
 */
#include "persistence/pad_options.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/globals.h"
#include "temp_folder.h"

namespace {

struct Pad {
    bool enabled;
    int number, precision, b1, b2, b3, b4;
    bool pov;
    bool operator==(const Pad&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pad& p) {
    return os << p.enabled << ' ' << p.number << ' ' << p.precision << ' ' << p.b1 << ' ' << p.b2 << ' ' << p.b3
              << ' ' << p.b4 << ' ' << p.pov;
}

Pad Current() {
    return {PadEnabled, PadNumber, PadPrecision, PadButton1, PadButton2, PadButton3, PadButton4, POVenabled};
}

void Set(const Pad& p) {
    PadEnabled = p.enabled;
    PadNumber = p.number;
    PadPrecision = p.precision;
    PadButton1 = p.b1;
    PadButton2 = p.b2;
    PadButton3 = p.b3;
    PadButton4 = p.b4;
    POVenabled = p.pov;
}

class PadFile : public GlobalsFileTest<Pad, Current, Set> {
protected:
    Pad LoadFrom(std::optional<std::string> bytes) {
        return Load("pad.txt", bytes, {true, -7, -7, -7, -7, -7, -7, true}, Load_pad_data);
    }
};

// The generated lines in file order; kDefaults is what they load as, and also what a missing file
// gives.
const std::string kGenerated = "0\n0\n30\n0\n1\n2\n3\n0\n";
const Pad kDefaults{false, 0, 30, 0, 1, 2, 3, false};

TEST_F(PadFile, GeneratedFileLoadsAsTheDefaults) {
    ASSERT_NO_FATAL_FAILURE(ExpectGenerated(Generate_pad_options, Pad_file_exists, "pad.txt", kGenerated));
    EXPECT_EQ(LoadFrom(std::nullopt), kDefaults);
}

TEST_F(PadFile, ReadsValuesBackIntoRange) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        Pad expected;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, kDefaults},
        {"CRLF", WithCrlf("1\n5\n99\n32\n31\n0\n7\n1\n"), {true, 5, 99, 32, 31, 0, 7, true}},
        {"no final LF", "1\n5\n1\n4\n5\n6\n7\n-3", {true, 5, 1, 4, 5, 6, 7, true}},
        {"precision 0, buttons out of range", "-1\n-4\n0\n33\n-1\n100\n-100\n2\n", {true, -4, 30, 0, 0, 0, 0, true}},
        {"precision 100", "0\n0\n100\n0\n1\n2\n3\n0\n", {false, 0, 30, 0, 1, 2, 3, false}},
        {"words", "on\npad\nhigh\na\nb\nc\nd\nhat\n", {false, 0, 30, 0, 0, 0, 0, false}},
        {"too large for an int", "99999999999999999999\n99999999999999999999\n99999999999999999999\n"
                                 "99999999999999999999\n-99999999999999999999\n1\n2\n99999999999999999999\n",
         {true, 2147483647, 30, 0, 0, 1, 2, true}},
        {"too small for an int", "0\n-99999999999999999999\n-99999999999999999999\n", {false, -2147483647 - 1, 30, 0, 1, 2, 3, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadFrom(c.file), c.expected) << c.what;
}

TEST_F(PadFile, FileCutAfterEachLine) {
    // After k whole lines the next one reads as empty (0) and the rest keep their built-in values.
    const std::string file = "1\n4\n50\n9\n8\n7\n6\n1\n";
    const Pad expected[] = {
        {false, 0, 30, 0, 1, 2, 3, false}, {true, 0, 30, 0, 1, 2, 3, false},  {true, 4, 30, 0, 1, 2, 3, false},
        {true, 4, 50, 0, 1, 2, 3, false},  {true, 4, 50, 9, 0, 2, 3, false},  {true, 4, 50, 9, 8, 0, 3, false},
        {true, 4, 50, 9, 8, 7, 0, false},  {true, 4, 50, 9, 8, 7, 6, false},  {true, 4, 50, 9, 8, 7, 6, true},
    };
    // pos ends just past the k-th LF, so substr keeps k whole lines; for k = 3 that is
    // "1\n4\n50\n", loading enabled, pad 4 and precision 50, with button 1 read as 0 and the later
    // fields kept at 1, 2, 3 and off.
    for (int k = 0; k <= 8; ++k) {
        size_t pos = 0;
        for (int n = 0; n < k; ++n) pos = file.find('\n', pos) + 1;
        EXPECT_EQ(LoadFrom(file.substr(0, pos)), expected[k]) << k << " lines";
    }
}

}  // namespace
