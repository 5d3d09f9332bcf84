#pragma once

#include <sys/types.h>

#include <string>

// Whole-file reads and atomic writes for the stand-ins' stores.

// The file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* bytes);
// Writes bytes to a temporary file in the same folder with the given permission bits, flushes it
// and renames it over path, making missing folders (with folderMode). A file that already holds
// exactly these bytes with these bits is left as it is. False, with the old file intact, on any
// failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, mode_t mode = 0644,
                         mode_t folderMode = 0755);
// Appends bytes to path, making the file when absent; the file (an older one too) ends with exactly
// the given permission bits. False when it cannot be opened or written.
bool AppendToFile(const std::string& path, const std::string& bytes, mode_t mode);
