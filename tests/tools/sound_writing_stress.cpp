// sound_writing_stress OUTDIR THREADS RUNS: RUNS times, a fresh child process releases THREADS threads together,
// each writing one sound file (WAV and OGG in turn) into OUTDIR with the generator's writer, and reads them all
// back. This process never opens a sound file itself, so every child opens its first files from many threads at
// once. Exit status 0 when every file of every run was written and read back with its rate and all its samples.
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "sound_files.h"

namespace {
// Threads alternate between the two kinds, so both writers start at once.
bool Ogg(int thread) { return thread % 2 == 1; }
std::string Name(const std::string& dir, int thread) {
    return dir + "/" + std::to_string(thread) + (Ogg(thread) ? ".ogg" : ".wav");
}

int OneRun(const std::string& dir, int threads) {
    const std::vector<std::int16_t> effect = EffectSamples("sfx/stress.wav");
    const std::vector<std::int16_t> music(kSoundSampleRate / 4, 0);
    std::atomic<int> ready{0}, failures{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Spin rather than sleep, so that the threads reach their first open at the same moment.
            ++ready;
            while (ready.load() < threads) std::this_thread::yield();
            if (!WriteSound(Name(dir, t), Ogg(t) ? music : effect)) ++failures;
        });
    for (std::thread& th : pool) th.join();
    for (int t = 0; t < threads; ++t) {
        sf::InputSoundFile in;
        if (!in.openFromFile(Name(dir, t)) || in.getSampleRate() != kSoundSampleRate ||
            in.getSampleCount() != (Ogg(t) ? music : effect).size())
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sound_writing_stress OUTDIR THREADS RUNS\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int threads = std::atoi(argv[2]), runs = std::atoi(argv[3]);
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) _exit(OneRun(dir, threads));
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    if (failed != 0) std::fprintf(stderr, "sound_writing_stress: %d of %d runs failed\n", failed, runs);
    return failed == 0 ? 0 : 1;
}
