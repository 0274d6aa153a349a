#pragma once
// The name alphabet of the high-score tables and replay headers, and "default_name.txt": the name last entered
// and the DEFAULT NAME SAVING option.
#include <string>

inline constexpr char DEFAULT_NAME_FILE[] = "default_name.txt";
// Capitals A..Z, digits 1..9 then 0, "!?-=:#$" and a space.
inline constexpr int NAME_ALPHABET_SIZE = 44;

// One-character string of alphabet index 0..43; any other index gives "A".
std::string nm_return_character(int index);
// Alphabet index of a one-character string; anything else gives 0.
int nm_return_char_number(const std::string& character);

// The save routines return false when the file could not be written (the old file is then left as it was).
bool Generate_default_name_file(const std::string& base = "");
bool Save_names_data(const std::string& base = "");
void Load_names_data(const std::string& base = "");
bool Default_name_file_exists(const std::string& base = "");
