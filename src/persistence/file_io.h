#pragma once
// File handling shared by the user-file readers and writers: binary I/O with LF line ends, line reading with
// built-in texts, and saves that never lose the old file.
//
// Reading never blocks: anything that is not a regular file (a FIFO, a device, a folder) reads as a missing
// file. A save respects the user's file: one that is not writable, or not a regular file, is left alone and the
// save fails; a symbolic link is followed and the file it leads to is saved, the link staying a link, except where
// the system itself would not follow it: in a sticky folder anyone may write, a link that belongs neither to this
// user nor to the folder's owner makes the save fail.
#include <cstddef>
#include <string>
#include <vector>

// `name` inside the folder `base` ("" = the working directory).
std::string PathIn(const std::string& base, const std::string& name);

// True if the path is a regular file that can be opened for reading (it is opened and closed again).
bool FileCanBeRead(const std::string& path);

// Reads up to `size` bytes from byte `offset` of the file into `out`. Returns the number of bytes read, or -1
// when the file cannot be read (missing, or not a regular file).
long ReadFileBytes(const std::string& path, std::size_t offset, char* out, std::size_t size);

// Reads the file from its start into `data`, at most `limit` bytes; false when it cannot be read.
bool ReadFileStart(const std::string& path, std::size_t limit, std::string& data);

// Reads lines into `texts`, which hold the built-in values on entry. Line k replaces texts[k] as long as the
// end of the file has not been met; a line whose reading begins exactly at the end reads as "" and every later
// line keeps its built-in text. One trailing CR is dropped from each line. Returns the number of lines whose
// reading began before the end of the file (0 too when the file cannot be read).
int ReadLines(const std::string& path, std::vector<std::string>& texts);

// A save in progress. The new contents go to a temporary file made fresh, under a name of its own, in the folder
// of the file that is saved; Commit flushes it to disk, renames it over the old file and flushes the folder where
// the folder can be opened, so the old file or the new one is there whole whatever happens. A save that fails or
// is never committed leaves the old file as it was and removes its temporary file. Temporary files of this file
// left over a minute ago by saves that were killed part-way are removed when the save begins.
class SafeSave {
public:
    explicit SafeSave(const std::string& path);
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;
    // False once anything has failed.
    bool Ok() const { return fd_ >= 0; }
    bool Write(const char* data, std::size_t size);
    // True when the new file is in place (renamed over the old one).
    bool Commit();

private:
    void Abandon();
    std::string target_, temp_;
    int fd_ = -1;
};

// Writes `content` to `path` with a SafeSave; false (and the old file as it was) on any failure.
bool SaveFileSafely(const std::string& path, const std::string& content);

// Joins lines, each ended by a single LF.
std::string JoinLines(const std::vector<std::string>& lines);
