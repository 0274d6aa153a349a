#pragma once
// "settings.dat": mode, bullet colour, replay saving, fullscreen, aspect, ship type, vertical sync, bullet glow
// and the two volumes, one value per line.
#include <string>

inline constexpr char SETTINGS_FILE[] = "settings.dat";

// The save routines return false when the file could not be written (the old file is then left as it was).
bool Generate_settings(const std::string& base = "");
bool Save_settings_data(const std::string& base = "");
void Load_settings_data(const std::string& base = "");
bool Settings_file_exists(const std::string& base = "");
