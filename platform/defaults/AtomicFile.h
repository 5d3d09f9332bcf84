#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

// Whole-file reads and atomic writes for the stand-ins' stores.

// The file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* bytes);
// Writes bytes to a temporary file in the same folder with the given permission bits, flushes it
// and renames it over path, making missing folders (with folderMode). A file that already holds
// exactly these bytes with these bits is left as it is. False, with the old file intact, on any
// failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, mode_t mode = 0644,
                         mode_t folderMode = 0755);
// WriteFileAtomically on the one background writer, so that the flush to disk stays off the caller's
// thread. Writes are done in the order given; a write queued for a path that is not begun yet is
// replaced by a later one. A failure is logged as "<owner>: cannot write "<path>"". done (when given)
// is called on the writer with whether the bytes reached the file, before the waits below end; a
// replaced write's with the result of the one that replaced it. Every queued write is done before
// the process exits normally.
void WriteFileAtomicallyInBackground(const std::string& path, std::string bytes, mode_t mode, mode_t folderMode,
                                     const char* owner, std::function<void(bool written)> done = nullptr);
// Returns once every write queued so far is done (or failed and logged).
void FinishBackgroundWrites();
// Returns once every write queued so far for path is done (or failed and logged): before reading or
// removing that file. Writes to other files may still be running: a read does not wait for another
// file's flush to disk. Not on the background writer itself.
void FinishBackgroundWritesTo(const std::string& path);
// Whether WriteFileAtomically could write path, as far as looking tells without writing: nothing but
// a regular file at path, and its folder (or the nearest one that exists, under which the missing
// ones would be made) a folder this process may write in. Lookups only, no write to wait for.
bool CanWriteFileAt(const std::string& path);
// Appends bytes to path, making the file when absent; the file (an older one too) ends with exactly
// the given permission bits. False when it cannot be opened or written.
bool AppendToFile(const std::string& path, const std::string& bytes, mode_t mode);
