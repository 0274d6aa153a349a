// The benchmarks' main: SFML's own messages are turned off, so a run prints the measurements only.
#include <benchmark/benchmark.h>

#include "platform/library_messages.h"

int main(int argc, char** argv) {
    SetLibraryMessages(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
