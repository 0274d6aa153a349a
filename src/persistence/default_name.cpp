/*
 * Keeps the default player name as three indexes into a fixed alphabet and converts between
 * indexes and one-character strings. The name and two flags are saved and loaded as three lines of
 * one file under a given base path.
 */
#include "persistence/default_name.h"

#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "persistence/file_io.h"

namespace {
constexpr char kAlphabet[NAME_ALPHABET_SIZE + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!?-=:#$ ";
}  // namespace

std::string nm_return_character(int index) {
    // An index out of range reads as "A", the character at index 0.
    if (index < 0 || index >= NAME_ALPHABET_SIZE) return "A";
    return std::string(1, kAlphabet[index]);
}

int nm_return_char_number(const std::string& character) {
    // A wrong-length string or an unknown character gives 0, so bad input comes back as "A".
    if (character.size() != 1) return 0;
    for (int k = 0; k < NAME_ALPHABET_SIZE; ++k)
        if (kAlphabet[k] == character[0]) return k;
    return 0;
}

bool Generate_default_name_file(const std::string& base) {
    // A new file holds the name AAA, the default-name flag on and the stored flag off.
    return SaveFileSafely(PathIn(base, DEFAULT_NAME_FILE), JoinLines({"AAA", "1", "0"}));
}

bool Save_names_data(const std::string& base) {
    std::string name = nm_return_character(saved_name_slots[0]) + nm_return_character(saved_name_slots[1]) +
                       nm_return_character(saved_name_slots[2]);
    return SaveFileSafely(PathIn(base, DEFAULT_NAME_FILE),
                          JoinLines({name, using_default_name ? "1" : "0", stored_default_names ? "1" : "0"}));
}

void Load_names_data(const std::string& base) {
    std::vector<std::string> line = {"AAA", "0", "0"};
    ReadLines(PathIn(base, DEFAULT_NAME_FILE), line);
    // A first line of any length other than three falls back to AAA before it is split into slots.
    if (line[0].size() != 3) line[0] = "AAA";
    for (int k = 0; k < 3; ++k) saved_name_slots[k] = nm_return_char_number(line[0].substr(k, 1));
    using_default_name = ::stoi(line[1]) == 1;
    stored_default_names = ::stoi(line[2]) == 1;
}

bool Default_name_file_exists(const std::string& base) { return FileCanBeRead(PathIn(base, DEFAULT_NAME_FILE)); }
