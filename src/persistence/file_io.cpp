#include "persistence/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>
#include <string_view>

namespace {
// The user files are a few hundred bytes; anything past this is not read, so a huge or endless file cannot
// exhaust memory.
constexpr std::size_t kMaxUserFileBytes = 1 << 20;
// Links followed at most before a save gives up (a loop of links).
constexpr int kMaxLinks = 40;
constexpr int kTempNameTries = 100;
// A temporary name is the saved file's name, a dot, a tag of these characters and the suffix.
constexpr char kTempTagChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempTagLength = 8;
constexpr std::string_view kTempSuffix = ".tmp";
// A temporary file this old was left by a save that was killed part-way; a younger one may belong to a save in
// progress in another copy of the game.
constexpr time_t kStaleTempSeconds = 60;

// A regular file opened for reading, or -1. O_NONBLOCK lets a FIFO with no writer open at once, so it can be
// seen for what it is; for a regular file the flag changes nothing.
int OpenRegularForReading(const std::string& path) {
    int fd;
    do fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// Up to `size` bytes from `offset`; fewer at the end of the file or on an error.
std::size_t ReadAt(int fd, std::size_t offset, char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = pread(fd, out + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The system's rule for links in shared folders: in a sticky folder anyone may write (such as /tmp) a link is
// followed only when it belongs to this user or to the folder's owner, so no one can plant a link there that
// makes the save replace a file elsewhere.
bool MayFollowLink(const std::string& link, const struct stat& linkStat) {
    struct stat folder;
    if (stat(FolderOf(link).c_str(), &folder) != 0) return false;
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & kShared) != kShared) return true;
    return linkStat.st_uid == geteuid() || linkStat.st_uid == folder.st_uid;
}

// The file a save replaces: the path itself, or where its chain of symbolic links ends (a file that may not
// exist yet). False for a loop of links, a link the system would not follow, or a path that cannot be examined.
bool SaveTarget(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT) return false;
            target = current;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        if (!MayFollowLink(current, st)) return false;
        std::string link(PATH_MAX, '\0');
        ssize_t n = readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return false;
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    return false;
}

// A name next to `target` that nothing is likely to have; the open that creates it makes sure.
std::string TempName(const std::string& target) {
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    std::uint64_t bits = gen();
    std::string name = target + ".";
    for (std::size_t k = 0; k < kTempTagLength; ++k, bits /= 36) name += kTempTagChars[bits % 36];
    return name + std::string(kTempSuffix);
}

// True when `name` is one that TempName makes for the file named `base`.
bool IsTempNameOf(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 1 + kTempTagLength + kTempSuffix.size()) return false;
    if (!name.starts_with(base) || name[base.size()] != '.' || !name.ends_with(kTempSuffix)) return false;
    return name.substr(base.size() + 1, kTempTagLength).find_first_not_of(kTempTagChars) == std::string_view::npos;
}

// Removes the stale temporary files of earlier saves of `target` that never finished: regular files only (a link
// is never followed, nor removed), and only under this file's own temporary names. A folder that cannot be
// listed keeps them.
void RemoveStaleTemps(const std::string& target) {
    int folderFd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return;
    DIR* folder = fdopendir(folderFd);
    if (!folder) {
        close(folderFd);
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::string base = NameOf(target);
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(folder)) {
        if (!IsTempNameOf(entry->d_name, base)) continue;
        struct stat st;
        if (fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            now.tv_sec - st.st_mtim.tv_sec > kStaleTempSeconds)
            stale.emplace_back(entry->d_name);
    }
    // Removed once the listing is done; unlinkat never follows a link.
    for (const std::string& name : stale) unlinkat(folderFd, name.c_str(), 0);
    closedir(folder);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Puts the rename on disk where the folder can be opened for it; a folder the user may write and enter but not
// list cannot be, and the file system flushes it in its own time.
void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
}  // namespace

std::string PathIn(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (base.back() == '/') return base + name;
    return base + "/" + name;
}

bool FileCanBeRead(const std::string& path) {
    int fd = OpenRegularForReading(path);
    if (fd < 0) return false;
    close(fd);
    return true;
}

long ReadFileBytes(const std::string& path, std::size_t offset, char* out, std::size_t size) {
    int fd = OpenRegularForReading(path);
    if (fd < 0) return -1;
    std::size_t got = ReadAt(fd, offset, out, size);
    close(fd);
    return static_cast<long>(got);
}

bool ReadFileStart(const std::string& path, std::size_t limit, std::string& data) {
    data.clear();
    int fd = OpenRegularForReading(path);
    if (fd < 0) return false;
    char chunk[4096];
    while (data.size() < limit) {
        std::size_t got = ReadAt(fd, data.size(), chunk, std::min(sizeof chunk, limit - data.size()));
        if (got == 0) break;
        data.append(chunk, got);
    }
    close(fd);
    return true;
}

int ReadLines(const std::string& path, std::vector<std::string>& texts) {
    std::string data;
    if (!ReadFileStart(path, kMaxUserFileBytes, data)) return 0;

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

SafeSave::SafeSave(const std::string& path) {
    if (!SaveTarget(path, target_)) return;
    struct stat old;
    bool replacing = stat(target_.c_str(), &old) == 0;
    if (replacing) {
        // Only a regular file the user may write is replaced; root too leaves a file marked read-only alone.
        if (!S_ISREG(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            return;
    } else if (errno != ENOENT) {
        return;
    }
    RemoveStaleTemps(target_);
    // Created, never opened: a link or anything else left under the name makes the open fail and another
    // name is tried.
    for (int attempt = 0; attempt < kTempNameTries && fd_ < 0; ++attempt) {
        temp_ = TempName(target_);
        fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd_ < 0) {
        temp_.clear();
        return;
    }
    if (replacing) {
        // The new file keeps the old one's permissions and, where allowed, its owner.
        if (fchmod(fd_, old.st_mode & 07777) != 0) Abandon();
        else if ((old.st_uid != geteuid() || old.st_gid != getegid()) && fchown(fd_, old.st_uid, old.st_gid) != 0) {
            // Not allowed to give it away: the new file belongs to the user who saves.
        }
    }
}

SafeSave::~SafeSave() { Abandon(); }

void SafeSave::Abandon() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
}

bool SafeSave::Write(const char* data, std::size_t size) {
    if (fd_ < 0) return false;
    if (!WriteAll(fd_, data, size)) Abandon();
    return Ok();
}

bool SafeSave::Commit() {
    if (fd_ < 0) return false;
    bool ok = fsync(fd_) == 0;
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || rename(temp_.c_str(), target_.c_str()) != 0) {
        Abandon();
        return false;
    }
    temp_.clear();
    // The new file is in place: nothing that happens to the folder's flush can undo the save.
    SyncFolder(FolderOf(target_));
    return true;
}

bool SaveFileSafely(const std::string& path, const std::string& content) {
    SafeSave save(path);
    return save.Write(content.data(), content.size()) && save.Commit();
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}
