#pragma once
// A fresh folder under the system temp folder for one test, removed again afterwards, whole-file helpers, and a
// fixture for files that load into globals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tyrn-persist-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        path = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same text with every LF turned into CR LF.
inline std::string WithCrlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A fixture for a file that loads into globals. `State` is those globals as one value, read by `Current` and
// written by `Set`; they are put back after each test, and every load starts from scrambled values so that a
// value the file leaves alone shows.
template <class State, State (*Current)(), void (*Set)(const State&)>
class GlobalsFileTest : public ::testing::Test {
protected:
    State saved = Current();
    TempFolder dir;
    void TearDown() override { Set(saved); }
    // Writes `bytes` as the file `name` (none: no file), scrambles the globals, loads the folder and returns them.
    State Load(const std::string& name, const std::optional<std::string>& bytes, const State& scrambled,
               void (*load)(const std::string&)) {
        if (bytes) WriteBytes(dir / name, *bytes);
        Set(scrambled);
        load(dir.path);
        return Current();
    }
    // Into the empty folder `generate` writes the file `name` as `bytes`; `exists` sees it only afterwards.
    void ExpectGenerated(bool (*generate)(const std::string&), bool (*exists)(const std::string&),
                         const std::string& name, const std::string& bytes) {
        ASSERT_FALSE(exists(dir.path));
        ASSERT_TRUE(generate(dir.path));
        EXPECT_TRUE(exists(dir.path));
        EXPECT_EQ(ReadBytes(dir / name), bytes);
    }
};
