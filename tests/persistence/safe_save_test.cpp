// Every user file is saved through a fresh temporary file next to it and read without ever blocking. Saves and
// reads run in a child process with a time limit, so one that blocks fails instead of hanging the run, and the
// globals a read fills are the child's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "combat/pools.h"
#include "core/globals.h"
#include "persistence/default_name.h"
#include "persistence/file_io.h"
#include "persistence/pad_options.h"
#include "persistence/replay.h"
#include "persistence/replay_file.h"
#include "persistence/scores.h"
#include "persistence/settings.h"
#include "temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Runs `work` in a child process that is killed after a few seconds; its text, or nothing when it did not
// finish in time.
template <class Work>
std::optional<std::string> Bounded(Work work) {
    // The child hands its text back through a pipe. A forked child's memory, including any global
    // a save or read changes, never reaches the parent.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    // A failed fork (-1) skips the child branch. The parent then closes the write end, reads end
    // of file at once and returns nothing because child < 0.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The default action of SIGALRM ends the child. Work that blocks, such as opening a FIFO
        // that nobody has open at the other end, is killed after ten seconds and shows up as an
        // abnormal exit.
        alarm(10);
        const std::string text = work();
        ssize_t written = write(pipeEnds[1], text.data(), text.size());
        // _exit leaves without running exit handlers or static destructors copied from the test
        // process. Status 1 marks a short write, which the parent turns into nothing.
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    // The parent must drop its own write end. Otherwise read would never see end of file, because
    // the parent itself would still hold a writer.
    close(pipeEnds[1]);
    std::string text;
    char chunk[4096];
    // Reads until end of file, which comes when the child exits or dies, so the text may be
    // partial. Only the exit status checked below decides whether it counts.
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    // Nothing is returned unless the child exited normally with status 0. A child killed by the
    // alarm, a short write, a failed fork or a failed wait all give std::nullopt.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// Each value is followed by a space, so {1, 0, 57} gives "1 0 57 ". Bools become 0 or 1, and
// callers cast floats to long first, which drops the fraction.
std::string Values(std::initializer_list<long> values) {
    std::string out;
    for (long v : values) out += std::to_string(v) + " ";
    return out;
}

// A user file: where it lives, how the game saves it, and everything the game reads from it, as text.
struct UserFile {
    const char* label;
    // Maps a test folder to where this file lives in it. The path may lie below a subfolder, so
    // callers create its parent folders before saving or arranging.
    std::string (*path)(const std::string& base);
    // Saves the current globals into the given folder and reports whether that succeeded.
    bool (*save)(const std::string& base);
    // Loads from the given folder and flattens the globals the load fills into text. Two reads
    // made in different child processes can then be compared.
    std::string (*read)(const std::string& base);
};

// Each reader first records whether the file exists, then loads, then prints what the load filled,
// so a missing file and a present one read differently.
const UserFile kUserFiles[] = {
    {"settings", [](const std::string& b) { return PathIn(b, SETTINGS_FILE); }, Save_settings_data,
     [](const std::string& b) {
         bool exists = Settings_file_exists(b);
         Load_settings_data(b);
         return Values({exists, gamemode, bulletcolor, opt_savereplays, opt_fullscreen, widescreen, Player.shipType,
                        vsync_opt, BULLET_GLOW_ON, long(musicVolume), long(soundVolume)});
     }},
    {"default name", [](const std::string& b) { return PathIn(b, DEFAULT_NAME_FILE); }, Save_names_data,
     [](const std::string& b) {
         bool exists = Default_name_file_exists(b);
         Load_names_data(b);
         return Values({exists, saved_name_slots[0], saved_name_slots[1], saved_name_slots[2], using_default_name,
                        stored_default_names});
     }},
    {"pad", [](const std::string& b) { return PathIn(b, PAD_FILE); }, Generate_pad_options,
     [](const std::string& b) {
         bool exists = Pad_file_exists(b);
         Load_pad_data(b);
         return Values({exists, PadEnabled, PadNumber, PadPrecision, PadButton1, PadButton2, PadButton3, PadButton4,
                        POVenabled});
     }},
    {"scores", [](const std::string& b) { return PathIn(b, SCORES_FILE); }, Save_score_data,
     [](const std::string& b) {
         bool exists = Score_file_exists(b);
         // Both values are set to -1 first, so the text shows whether the load wrote entry 0 and
         // the progress. A load of a missing file leaves them as they were.
         SCORE_CHART_SCORE[0] = -1;
         gameProgress = -1;
         Load_score_data(b);
         return Values({exists, SCORE_CHART_SCORE[0], SCORE_CHART_SCORE[29], gameProgress}) + SCORE_CHART_NAME[29];
     }},
    {"replay", [](const std::string& b) { return ReplaySlotPath(0, b); },
     [](const std::string& b) { return SaveReplayFile(ReplaySlotPath(0, b)); },
     [](const std::string& b) {
         const std::string path = ReplaySlotPath(0, b);
         // A known value is put at input[100] so the text shows whether the body read overwrote
         // the replay's input.
         theReplay.input[100] = 0x42;
         return Values({Replay_file_exists(path), ReadReplayBody(path, 30), theReplay.input[100]}) +
                ReadReplayHeader(path, REPLAY_FIELD_NAME) + " " + ReadReplayHeader(path, REPLAY_FIELD_BODY);
     }},
};

// What the user file's folder holds, one entry a line: links with their targets, folders, FIFOs, and files with
// their permissions and contents ("NEW" for the contents just saved, "old" for the earlier ones). The file's
// own folder is left out. F stands for the user file's path below the test folder D, and in a relative link B
// for its name.
std::string Listing(const std::string& dir, const std::string& file, const std::string& newBytes) {
    const std::string rel = fs::path(file).lexically_relative(dir).string(), base = fs::path(file).filename().string();
    auto replace = [](std::string s, const std::string& from, const std::string& to) {
        // Searches again from the start after each replacement and stops only when no occurrence
        // of from is left.
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
        return s;
    };
    // The test folder is replaced before rel. An absolute path dir + "/" + rel becomes "D/" + rel
    // and then D/F. Entry names are relative and only lose rel, so rel + ".tmp" lists as F.tmp.
    auto names = [&](const std::string& s) { return replace(replace(s, dir, "D"), rel, "F"); };
    auto target = [&](const fs::path& link) {
        const fs::path to = fs::read_symlink(link);
        // A relative target stays relative and only has the file's name swapped for B. A link to
        // the name plus ".real" therefore lists as B.real.
        return to.is_absolute() ? names(to.string()) : replace(to.string(), base, "B");
    };
    std::vector<std::string> lines;
    // The iterator does not descend through links to folders, and symlink_status describes the
    // link itself. Each link therefore lists once, with its target, instead of as what it leads
    // to.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = e.path().lexically_relative(dir).string();
        const fs::file_status st = e.symlink_status();
        if (fs::is_symlink(st)) {
            lines.push_back(names(name) + " -> " + target(e.path()));
        } else if (fs::is_directory(st)) {
            // When the user file sits straight in the test folder, its parent path is empty. That
            // matches no entry, so nothing is skipped.
            if (name != fs::path(rel).parent_path().string()) lines.push_back(names(name) + "/");
        } else if (fs::is_fifo(st)) {
            lines.push_back(names(name) + " fifo");
        } else {
            const std::string bytes = ReadBytes(e.path().string());
            std::ostringstream mode;
            // Only the nine permission bits are printed, in octal, so owner read/write plus group
            // read prints as 640.
            mode << std::oct << (static_cast<unsigned>(st.permissions()) & 0777);
            lines.push_back(names(name) + " " + mode.str() + " " +
                            (bytes == newBytes ? "NEW" : bytes == "old\n" ? "old" : bytes.substr(0, 20)));
        }
    }
    // Sorting makes the result independent of directory order, which is why expected listings are
    // written in sorted order.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

void PutFile(const std::string& path, const std::string& bytes, fs::perms mode) {
    WriteBytes(path, bytes);
    // Permissions are set after the write, so the file ends up with exactly the given mode
    // whatever the umask is.
    fs::permissions(path, mode);
}

// Sets the file's times (a link's own) `seconds` back from now.
void Age(const std::string& path, int seconds) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    // Access and modification times get the same moment, seconds before now. For example, 120
    // makes an entry two minutes old.
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr fs::perms kRw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;  // 640
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;  // 444

struct SaveCase {
    const char* label;
    void (*arrange)(const std::string& dir, const std::string& file);  // the file's folder exists
    // Whether the save must report success.
    bool saved;
    const char* listing;  // after the save; M is the permissions of a file made new
};

const SaveCase kSaveCases[] = {
    {"no file yet", [](const std::string&, const std::string&) {}, true, "F M NEW\n"},
    {"an old file: replaced, its permissions kept",
     [](const std::string&, const std::string& f) { PutFile(f, "old\n", kRw); }, true, "F 640 NEW\n"},
    {"a read-only file is not replaced", [](const std::string&, const std::string& f) { PutFile(f, "old\n", kReadOnly); },
     false, "F 444 old\n"},
    {"a link to a file in another folder: that file is saved, the link stays",
     [](const std::string& d, const std::string& f) {
         fs::create_directories(d + "/other");
         PutFile(d + "/other/real", "old\n", kRw);
         fs::create_symlink(d + "/other/real", f);
     },
     true, "F -> D/other/real\nother/\nother/real 640 NEW\n"},
    {"a relative link",
     [](const std::string&, const std::string& f) {
         PutFile(f + ".real", "old\n", kRw);
         fs::create_symlink(fs::path(f).filename().string() + ".real", f);
     },
     true, "F -> B.real\nF.real 640 NEW\n"},
    {"a link to a file not made yet", [](const std::string& d, const std::string& f) {
         // The link's target does not exist yet. The save is expected to create it with the mode
         // new files get (M) and keep the link.
         fs::create_directories(d + "/other");
         fs::create_symlink(d + "/other/new", f);
     },
     true, "F -> D/other/new\nother/\nother/new M NEW\n"},
    {"a link to a read-only file",
     [](const std::string& d, const std::string& f) {
         fs::create_directories(d + "/other");
         PutFile(d + "/other/real", "old\n", kReadOnly);
         fs::create_symlink(d + "/other/real", f);
     },
     false, "F -> D/other/real\nother/\nother/real 444 old\n"},
    {"a link to itself", [](const std::string&, const std::string& f) { fs::create_symlink(f, f); }, false, "F -> D/F\n"},
    {"a leftover link at the temporary name is neither followed nor in the way",
     [](const std::string& d, const std::string& f) {
         // The leftover link leads to victim, and the expected listing keeps victim's contents.
         // The save must neither write through that link nor fail because the name is taken.
         PutFile(f, "old\n", kRw);
         PutFile(d + "/victim", "victim", kRw);
         fs::create_symlink(d + "/victim", f + ".tmp");
     },
     true, "F 640 NEW\nF.tmp -> D/victim\nvictim 640 victim\n"},
    {"a leftover folder at the temporary name is not in the way",
     [](const std::string&, const std::string& f) {
         PutFile(f, "old\n", kRw);
         fs::create_directories(f + ".tmp");
     },
     true, "F 640 NEW\nF.tmp/\n"},
    {"stale temporary files of this file are removed; fresh ones, links, folders and other names stay",
     [](const std::string& d, const std::string& f) {
         // The expected listing drops only F.k3x9q0z1.tmp: eight lowercase letters or digits
         // between the file's name and .tmp, aged 120 seconds. Upper case, seven or nine
         // characters, a trailing ~, an x before the dot, an age of 50 seconds, a link or a folder
         // each keep an entry.
         PutFile(f, "old\n", kRw);
         PutFile(d + "/victim", "old\n", kRw);
         for (const char* tail : {".k3x9q0z1.tmp", ".fresh050.tmp", ".ABCD1234.tmp", ".k3x9q0z.tmp", ".k3x9q0z12.tmp",
                                  ".k3x9q0z1.tmp~", "x.k3x9q0z1.tmp"})
             PutFile(f + tail, "old\n", kRw);
         fs::create_symlink(d + "/victim", f + ".link0000.tmp");
         fs::create_directories(f + ".dir00000.tmp");
         for (const char* tail : {".k3x9q0z1.tmp", ".ABCD1234.tmp", ".k3x9q0z.tmp", ".k3x9q0z12.tmp", ".k3x9q0z1.tmp~",
                                  "x.k3x9q0z1.tmp", ".link0000.tmp", ".dir00000.tmp"})
             Age(f + tail, 120);
         Age(f + ".fresh050.tmp", 50);
     },
     true,
     "F 640 NEW\nF.ABCD1234.tmp 640 old\nF.dir00000.tmp/\nF.fresh050.tmp 640 old\nF.k3x9q0z.tmp 640 old\n"
     "F.k3x9q0z1.tmp~ 640 old\nF.k3x9q0z12.tmp 640 old\nF.link0000.tmp -> D/victim\nFx.k3x9q0z1.tmp 640 old\n"
     "victim 640 old\n"},
    {"a FIFO is not replaced, and the save does not wait on it",
     [](const std::string&, const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0640), 0); },
     false, "F fifo\n"},
    {"a folder is not replaced", [](const std::string&, const std::string& f) { fs::create_directories(f); }, false,
     "F/\n"},
};

// umask can only be read by setting it, so it is set to 0 and put straight back. With a mask of
// 022, new files get 0666 & ~022 = 644.
std::string NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    std::ostringstream mode;
    mode << std::oct << (0666 & ~mask);
    return mode.str();
}

TEST(SafeSave, EveryUserFileInEveryCase) {
    const std::string newMode = NewFileMode();
    for (const UserFile& u : kUserFiles) {
        TempFolder fresh;
        // The bytes a save writes into an empty folder are what every listing below calls NEW.
        ASSERT_TRUE(u.save(fresh.path)) << u.label;
        const std::string newBytes = ReadBytes(u.path(fresh.path));
        // This folder is never created, so the save into it must report failure.
        EXPECT_FALSE(u.save(fresh / "no such folder")) << u.label;
        for (const SaveCase& c : kSaveCases) {
            SCOPED_TRACE(std::string(u.label) + ": " + c.label);
            TempFolder dir;
            const std::string file = u.path(dir.path);
            // The user file may sit in a subfolder. That folder is made before arranging, so each
            // arrangement only adds what its case is about.
            fs::create_directories(fs::path(file).parent_path());
            c.arrange(dir.path, file);
            // The save runs in a child, so one that blocks, as on a FIFO, ends in a failed
            // assertion instead of hanging. Its result comes back as "1" or "0".
            std::optional<std::string> saved = Bounded([&] { return std::string(u.save(dir.path) ? "1" : "0"); });
            ASSERT_TRUE(saved) << "the save did not end";
            EXPECT_EQ(*saved, c.saved ? "1" : "0");
            std::string expected = c.listing;
            // Each M becomes the mode new files get under the current umask. With umask 022, "F M
            // NEW" turns into "F 644 NEW".
            for (size_t at; (at = expected.find(" M ")) != std::string::npos;) expected.replace(at, 3, " " + newMode + " ");
            EXPECT_EQ(Listing(dir.path, file, newBytes), expected);
        }
    }
}

// A folder the user may write and enter but not list: the folder cannot be opened to flush it, and the save,
// renamed into place, is still a success. Root lists anything, so as root the save runs as nobody.
TEST(SafeSave, UnlistableFolderStillSaves) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    for (const UserFile& u : kUserFiles) {
        SCOPED_TRACE(u.label);
        TempFolder fresh;
        ASSERT_TRUE(u.save(fresh.path));
        const std::string newBytes = ReadBytes(u.path(fresh.path));

        TempFolder dir;
        const std::string file = u.path(dir.path);
        const std::string folder = fs::path(file).parent_path().string();
        fs::create_directories(folder);
        PutFile(file, "old\n", kRw);
        if (root) {
            // The test folder becomes 711, so nobody can pass through it to reach the user file's
            // folder without listing it.
            fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            // Nobody must own the folder, to write and enter it, and also the file, so that mode
            // 640 still lets nobody read it.
            ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
        }
        // Write and execute without read: entries can be created and renamed in the folder, but it
        // cannot be listed or opened for reading.
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);  // 300
        std::optional<std::string> saved = Bounded([&] {
            // Groups are dropped before the user id, because after setuid a non-root process can
            // no longer change them. Any failure returns "setuid", which fails the check below.
            if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) return "setuid";
            return u.save(dir.path) ? "1" : "0";
        });
        // The folder is made listable again before any assertion can return early, so Listing can
        // walk it and it is not left unlistable.
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_TRUE(saved) << "the save did not end";
        EXPECT_EQ(*saved, "1");
        // The file keeps mode 640 and holds the new bytes: the rename into place succeeded
        // although the folder could not be opened.
        EXPECT_EQ(Listing(dir.path, file, newBytes), "F 640 NEW\n");
    }
}

// A link in a sticky folder anyone may write is followed only where the system would follow it: when it belongs
// to the user who saves or to the folder's owner. Otherwise the save fails and the file it leads to stays.
TEST(SafeSave, LinksInSharedStickyFolders) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t kSelf = 0, kOther = 65534, kStranger = 12345;
    constexpr fs::perms kSticky = fs::perms::all | fs::perms::sticky_bit;                    // 1777
    constexpr fs::perms kGroupSticky = kSticky & ~fs::perms::others_write;                   // 1775
    struct LinkCase {
        const char* label;
        fs::perms folderMode;
        uid_t folderOwner, linkOwner;
        bool viaPrivateLink;  // saved through a link of the user's own that leads to the shared one
        bool followed;
    };
    // The link is followed only when its owner is the saving user or the folder's owner, or when
    // the folder is not both sticky and writable by others. The first three cases fail; the last
    // four succeed.
    const LinkCase cases[] = {
        {"a stranger's link in my shared folder", kSticky, kSelf, kStranger, false, false},
        {"a stranger's link in another user's shared folder", kSticky, kOther, kStranger, false, false},
        {"reached through a link of my own", kSticky, kSelf, kStranger, true, false},
        {"the folder owner's link", kSticky, kOther, kOther, false, true},
        {"my own link in another user's shared folder", kSticky, kOther, kSelf, false, true},
        {"a stranger's link in a folder anyone may write, not sticky", fs::perms::all, kSelf, kStranger, false, true},
        {"a stranger's link in a sticky folder only its group may write", kGroupSticky, kSelf, kStranger, false, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder dir;
        // The shared link carries the settings file's name and leads to other/real, outside the
        // shared folder.
        const std::string shared = dir / "shared", link = shared + "/settings.dat", real = dir / "other/real";
        fs::create_directories(shared);
        fs::create_directories(dir / "other");
        PutFile(real, "old\n", kRw);
        fs::create_symlink(real, link);
        // lchown gives the link itself an owner, whereas chown would change the file it leads to.
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        fs::permissions(shared, c.folderMode);
        std::string path = link;
        // The user's own link in the test folder leads to the shared link. The save must still
        // refuse when the refused link is only the second one in the chain.
        if (c.viaPrivateLink) fs::create_symlink(link, path = dir / "mine");

        // The save is called on the path as given, link and all, with fixed bytes, so the check
        // does not depend on any user file's format.
        std::optional<std::string> saved = Bounded([&] { return std::string(SaveFileSafely(path, "new\n") ? "1" : "0"); });
        ASSERT_TRUE(saved) << "the save did not end";
        EXPECT_EQ(*saved, c.followed ? "1" : "0");
        EXPECT_EQ(ReadBytes(real), c.followed ? "new\n" : "old\n");
        // Whatever the outcome, the shared link stays a link, and other/ holds only real, so no
        // temporary file is left beside the target.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "other"), fs::directory_iterator()), 1) << "a temporary file left";
    }
}

// Anything but a regular file reads as a missing file, at once; a link to a file reads as the file.
TEST(SafeSave, ReadersNeverBlockAndReadOnlyRegularFiles) {
    for (const UserFile& u : kUserFiles) {
        SCOPED_TRACE(u.label);
        TempFolder dir;
        const std::string file = u.path(dir.path);
        fs::create_directories(fs::path(file).parent_path());
        // The text of a read with no file at all is the baseline that every non-regular file must
        // match.
        const std::optional<std::string> missing = Bounded([&] { return u.read(dir.path); });
        ASSERT_TRUE(missing);

        // Opening a FIFO for reading blocks until a writer appears. A reader that did so would be
        // killed by the alarm and give nothing, not the baseline.
        ASSERT_EQ(mkfifo(file.c_str(), 0640), 0);
        EXPECT_EQ(Bounded([&] { return u.read(dir.path); }), missing) << "a FIFO";
        fs::remove(file);
        fs::create_directories(file);
        EXPECT_EQ(Bounded([&] { return u.read(dir.path); }), missing) << "a folder";
        fs::remove(file);
        // The link reaches a character device whose reads never end, so it too must read as a
        // missing file.
        fs::create_symlink("/dev/zero", file);
        EXPECT_EQ(Bounded([&] { return u.read(dir.path); }), missing) << "a device";
        fs::remove(file);

        // A file saved in a separate folder must read differently from the baseline, which shows
        // that the load took values from it.
        TempFolder saved;
        ASSERT_TRUE(u.save(saved.path));
        const std::optional<std::string> regular = Bounded([&] { return u.read(saved.path); });
        ASSERT_TRUE(regular);
        EXPECT_NE(regular, missing);
        // A link in the test folder to that saved file must read the same as the file itself, so
        // links to regular files are followed.
        fs::create_symlink(u.path(saved.path), file);
        EXPECT_EQ(Bounded([&] { return u.read(dir.path); }), regular) << "a link to a saved file";
    }
}

}  // namespace
