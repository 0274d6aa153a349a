// The test runner's main: SFML's own messages (images the tests leave missing on purpose, audio errors) are
// turned off, so a run prints the runner's lines and real failures only.
#include <gtest/gtest.h>

#include "platform/library_messages.h"

int main(int argc, char** argv) {
    SetLibraryMessages(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
