// Any "pad.txt" loads with the precision and the buttons in range.
#include "core/globals.h"
#include "fuzz_file.h"
#include "persistence/pad_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = FuzzFolder();
    WriteFuzzFile(dir + "/" + PAD_FILE, data, size);
    Load_pad_data(dir);
    FUZZ_CHECK(PadPrecision >= 1 && PadPrecision <= 99);
    for (int b : {PadButton1, PadButton2, PadButton3, PadButton4}) FUZZ_CHECK(b >= 0 && b <= 32);
    return 0;
}
