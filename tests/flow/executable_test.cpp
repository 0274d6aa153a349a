// The real program under a virtual display, driven by key presses: main menu, a game, the pause menu, and
// Escape, which saves the user files and ends the program. It runs with no audio device: it says so once and
// plays on in silence.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {
int Sh(const std::string& cmd) { return std::system(cmd.c_str()); }

void Key(const std::string& key, int holdMs = 150) {
    Sh("xdotool keydown " + key + " && sleep " + std::to_string(holdMs / 1000.0) + " && xdotool keyup " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

std::string FirstLine(const fs::path& p) {
    std::ifstream f(p);
    std::string line;
    std::getline(f, line);
    return line;
}

bool Exited(pid_t pid, int& status, int timeoutMs) {
    for (int t = 0; t < timeoutMs; t += 50) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
}  // namespace

TEST(Executable, MenuGamePauseEscapeUnderXvfb) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (Sh("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool not installed";

    std::string tmpl = (fs::temp_directory_path() / "tyrn_exe_XXXXXX").string();
    fs::path root = mkdtemp(tmpl.data());
    fs::path work = root / "work";
    fs::create_directories(work);
    const fs::path bin = fs::path(TYRN_BINARY_DIR) / "tyrn";
    const fs::path datagen = fs::path(TYRN_BINARY_DIR) / "datagen";
    if (fs::exists(datagen)) {
        std::string cmd = "'";
        cmd += datagen.string() + "' '" + (root / "data").string() + "' >/dev/null 2>&1";
        Sh(cmd);
    }
    fs::create_directories(root / "data");

    // The child gets its environment ready-made: only async-safe calls between fork and exec.
    // The display and sound libraries keep a few allocations to the end; they are not the program's.
    const char* oldAsan = std::getenv("ASAN_OPTIONS");
    const std::string savedAsan = oldAsan ? oldAsan : "";
    setenv("ASAN_OPTIONS", (savedAsan + (savedAsan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    // A sound driver that does not exist: no audio device.
    const char* oldDrivers = std::getenv("ALSOFT_DRIVERS");
    const std::string savedDrivers = oldDrivers ? oldDrivers : "";
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const std::string workDir = work.string();
    const std::string errFile = (root / "stderr.txt").string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(workDir.c_str()) != 0) _exit(127);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        execl(bin.c_str(), "tyrn", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (oldAsan)
        setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    if (oldDrivers)
        setenv("ALSOFT_DRIVERS", savedDrivers.c_str(), 1);
    else
        unsetenv("ALSOFT_DRIVERS");

    // The window appears once the start-up has created it.
    bool found = false;
    for (int t = 0; t < 100 && !found; ++t) {
        found = Sh("xdotool search --name '^Tyrn Bolvane$' >/dev/null 2>&1") == 0;
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    int status = 0;
    if (!found) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "no window";
    }
    Sh("xdotool search --name '^Tyrn Bolvane$' windowfocus >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The user files exist from the start-up on.
    for (const char* f : {"scores.dat", "settings.dat", "default_name.txt", "pad.txt"})
        EXPECT_TRUE(fs::exists(work / f)) << f;
    auto settingsTime = fs::last_write_time(work / "settings.dat");
    auto namesTime = fs::last_write_time(work / "default_name.txt");

    // DEATH mode, on the main menu; pressed a few times since a loaded machine can drop the first press.
    for (int k = 0; k < 3; ++k) Key("3");
    Key("z", 400);  // PLAY
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Key("2");  // ignored in a game: the mode stays DEATH
    Key("p", 400);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Escape in the pause menu quits; should the pause press have been dropped, the first Escape pauses.
    bool exited = false;
    for (int k = 0; k < 3 && !exited; ++k) {
        Key("Escape", 400);
        exited = Exited(pid, status, 5000);
    }
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(exited) << "the program did not end after Escape in the pause menu";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FirstLine(work / "settings.dat"), "3");
    EXPECT_GT(fs::last_write_time(work / "settings.dat"), settingsTime);
    EXPECT_GT(fs::last_write_time(work / "default_name.txt"), namesTime);
    EXPECT_TRUE(fs::exists(work / "scores.dat"));

    // One line about the missing device, nothing from the sound libraries.
    std::ifstream err(errFile);
    int soundLines = 0;
    for (std::string line; std::getline(err, line);) {
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool aboutSound = false;
        for (const char* word : {"audio", "sound", "openal", "al lib", "alsa"})
            aboutSound = aboutSound || lower.find(word) != std::string::npos;
        if (!aboutSound) continue;
        ++soundLines;
        EXPECT_EQ(line, "no audio device: sound is off");
    }
    EXPECT_EQ(soundLines, 1);

    std::error_code ec;
    fs::remove_all(root, ec);
}
