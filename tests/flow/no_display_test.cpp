// The real program with no display to open (DISPLAY unset, or naming a display no server answers): one line
// on stderr, exit status 1, no abort and no core, and nothing written to the working folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A local display number no server listens on (no socket, no lock), from :99 up.
std::string UnansweredDisplay() {
    for (int n = 99;; ++n) {
        const std::string num = std::to_string(n);
        if (!fs::exists("/tmp/.X11-unix/X" + num) && !fs::exists("/tmp/.X" + num + "-lock")) return ":" + num;
    }
}

struct Outcome {
    bool exited = false, signalled = false;
    int status = -1;
    std::vector<std::string> errLines;
};

// Runs the program in `work` with DISPLAY set to `display` (unset when empty); no core file either way.
Outcome RunWithDisplay(const std::optional<std::string>& display, const fs::path& work) {
    const fs::path bin = fs::path(TYRN_BINARY_DIR) / "tyrn";
    const std::string errFile = (work.parent_path() / "stderr.txt").string();
    const std::string workDir = work.string();
    // The environment of the child is built here: only async-safe calls between fork and exec.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    if (display) env.push_back("DISPLAY=" + *display);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (chdir(workDir.c_str()) != 0) _exit(127);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        execle(bin.c_str(), "tyrn", static_cast<char*>(nullptr), envp.data());
        _exit(127);
    }
    Outcome out;
    if (pid < 0) return out;
    int status = 0;
    bool done = false;
    for (int t = 0; t < 30000 && !done; t += 20) {
        done = waitpid(pid, &status, WNOHANG) == pid;
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return out;
    }
    out.exited = WIFEXITED(status);
    out.signalled = WIFSIGNALED(status);
    out.status = out.exited ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    for (std::string line; std::getline(err, line);) out.errLines.push_back(line);
    return out;
}
}  // namespace

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithOne) {
    std::string tmpl = (fs::temp_directory_path() / "tyrn_nodisplay_XXXXXX").string();
    const fs::path root = mkdtemp(tmpl.data());
    const fs::path work = root / "work";
    fs::create_directories(work);
    const std::optional<std::string> displays[] = {std::nullopt, UnansweredDisplay()};
    for (const std::optional<std::string>& display : displays) {
        SCOPED_TRACE(display ? "DISPLAY=" + *display : "DISPLAY unset");
        Outcome o = RunWithDisplay(display, work);
        EXPECT_FALSE(o.signalled) << "ended by a signal (abort)";
        ASSERT_TRUE(o.exited) << "did not end";
        EXPECT_EQ(o.status, 1);
        ASSERT_EQ(o.errLines.size(), 1u);
        EXPECT_EQ(o.errLines[0], "no display could be opened: DISPLAY is unset or cannot be reached");
        EXPECT_TRUE(fs::is_empty(work));
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
