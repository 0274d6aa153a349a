#pragma once
// "pad.txt": the joystick options. The game only reads them; the user edits the file.
#include <string>

inline constexpr char PAD_FILE[] = "pad.txt";

// Returns false when the file could not be written (the old file is then left as it was).
bool Generate_pad_options(const std::string& base = "");
void Load_pad_data(const std::string& base = "");
bool Pad_file_exists(const std::string& base = "");
