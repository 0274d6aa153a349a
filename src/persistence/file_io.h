#pragma once
// File handling shared by the user-file readers and writers: binary I/O with LF line ends, line reading with
// built-in texts, and saves that never lose the old file.
#include <string>
#include <vector>

// `name` inside the folder `base` ("" = the working directory).
std::string PathIn(const std::string& base, const std::string& name);

// True if the file can be opened for reading (it is opened and closed again).
bool FileCanBeRead(const std::string& path);

// Reads lines into `texts`, which hold the built-in values on entry. Line k replaces texts[k] as long as the
// end of the file has not been met; a line whose reading begins exactly at the end reads as "" and every later
// line keeps its built-in text. One trailing CR is dropped from each line. Returns the number of lines whose
// reading began before the end of the file (0 too when the file cannot be opened).
int ReadLines(const std::string& path, std::vector<std::string>& texts);

// Writes `content` to a temporary file in the same folder and renames it over `path`. On any failure the old
// file is left as it was and false is returned.
bool SaveFileSafely(const std::string& path, const std::string& content);

// Joins lines, each ended by a single LF.
std::string JoinLines(const std::vector<std::string>& lines);
