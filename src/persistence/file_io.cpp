#include "persistence/file_io.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// The user files are a few hundred bytes; anything past this is not read, so a huge or endless file cannot
// exhaust memory.
constexpr std::streamsize kMaxUserFileBytes = 1 << 20;
}  // namespace

std::string PathIn(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (base.back() == '/') return base + name;
    return base + "/" + name;
}

bool FileCanBeRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

int ReadLines(const std::string& path, std::vector<std::string>& texts) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return 0;
    std::string data;
    char chunk[4096];
    while (static_cast<std::streamsize>(data.size()) < kMaxUserFileBytes) {
        in.read(chunk, sizeof chunk);
        data.append(chunk, static_cast<size_t>(in.gcount()));
        if (!in) break;
    }

    size_t pos = 0;
    int present = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        if (pos >= data.size()) {
            texts[k].clear();  // reading began at the very end: an empty line, then nothing more
            break;
        }
        size_t lf = data.find('\n', pos);
        bool last = lf == std::string::npos;
        size_t end = last ? data.size() : lf;
        std::string line = data.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        texts[k] = std::move(line);
        ++present;
        if (last) break;  // the end was met inside this line: later lines keep their built-in texts
        pos = lf + 1;
    }
    return present;
}

bool SaveFileSafely(const std::string& path, const std::string& content) {
    const std::string temp = path + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        bool ok = out.good();
        out.close();
        if (!ok || out.fail()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}
