// Any "default_name.txt" loads as a name of the alphabet, and saves and loads back unchanged.
#include "core/globals.h"
#include "fuzz_file.h"
#include "persistence/default_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = FuzzFolder();
    WriteFuzzFile(dir + "/" + DEFAULT_NAME_FILE, data, size);
    Load_names_data(dir);
    int slots[3] = {saved_name_slots[0], saved_name_slots[1], saved_name_slots[2]};
    bool use = using_default_name, stored = stored_default_names;
    for (int s : slots) FUZZ_CHECK(s >= 0 && s < NAME_ALPHABET_SIZE);
    FUZZ_CHECK(Save_names_data(dir));
    Load_names_data(dir);
    for (int k = 0; k < 3; ++k) FUZZ_CHECK(saved_name_slots[k] == slots[k]);
    FUZZ_CHECK(using_default_name == use && stored_default_names == stored);
    return 0;
}
