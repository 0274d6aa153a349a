#pragma once
// The generated placeholder data tree, made once for the benchmarks that draw into a real window.
#include <benchmark/benchmark.h>

#include <filesystem>

// Runs the data generator next to the benchmark binary into a temporary folder (removed when the process
// ends), loads every asset from it and builds the fixed sprites. False when the generator did not produce a
// complete tree.
bool LoadGeneratedData();

// The folder a game runs from (it reads "../data/"): a run that loads stage pictures must work from here.
const std::filesystem::path& GeneratedGameFolder();

// For a benchmark that draws into a real window: a display and the generated data, or the benchmark is skipped
// with the reason.
bool ReadyToDraw(benchmark::State& state);
