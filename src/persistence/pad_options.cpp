/*
 * Reads and writes the joystick options in pad.txt. Load_pad_data takes up to eight lines into the
 * pad globals, keeps built-in texts for any lines the file lacks, and then bounds the precision
 * and the four buttons. Generate_pad_options writes a complete default file.
 */
#include "persistence/pad_options.h"

#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/file_io.h"

namespace {
// Buttons outside the range the joystick layer knows are read as button 0.
int ButtonInRange(int button) { return (button < 0 || button > 32) ? 0 : button; }
}  // namespace

bool Generate_pad_options(const std::string& base) {
    return SaveFileSafely(PathIn(base, PAD_FILE), JoinLines({"0", "0", "30", "0", "1", "2", "3", "0"}));
}

void Load_pad_data(const std::string& base) {
    // These are the built-in texts for lines the file lacks. Their precision "0" is outside 1..99,
    // so the check below turns a missing precision into 30.
    std::vector<std::string> line = {"0", "0", "0", "0", "1", "2", "3", "0"};
    ReadLines(PathIn(base, PAD_FILE), line);
    PadEnabled = ::stoi(line[0]) != 0;
    PadNumber = ::stoi(line[1]);
    PadPrecision = ::stoi(line[2]);
    PadButton1 = ::stoi(line[3]);
    PadButton2 = ::stoi(line[4]);
    PadButton3 = ::stoi(line[5]);
    PadButton4 = ::stoi(line[6]);
    POVenabled = ::stoi(line[7]) != 0;

    if (PadPrecision < 1 || PadPrecision > 99) PadPrecision = 30;
    // For example, a button 40 in the file is read as button 0.
    PadButton1 = ButtonInRange(PadButton1);
    PadButton2 = ButtonInRange(PadButton2);
    PadButton3 = ButtonInRange(PadButton3);
    PadButton4 = ButtonInRange(PadButton4);
}

bool Pad_file_exists(const std::string& base) { return FileCanBeRead(PathIn(base, PAD_FILE)); }
