#pragma once

#include <cstddef>
#include <cstdio>

// The platform layer's file handle: one C stream. Every file of the game is opened through
// ubxFileOpen so that the update overlay applies. A null handle means "no file"; the functions
// below accept it and return 0 unless said otherwise.
struct ubxFile;

// Seek origins, with the C library's values.
enum ubxFileSeekOrigin {
    ubxFileSeekSet = 0,  // from the start
    ubxFileSeekCur = 1,  // from the current position
    ubxFileSeekEnd = 2,  // from the end
};

// The update folder below the home folder. With this prefix, ubxFileOpen takes a file from the
// update folder only when the update list names its path.
constexpr const char ubxUpgradePrefix[] = "/Library/Application Support/Upgrade/";
// The update list inside the update folder: one path per line, as passed to ubxFileOpen.
constexpr const char ubxUpgradeListName[] = "Upgrade.list";

// Starts the file layer: makes sure the home folder holds "Documents", "Library/Caches" and the
// update folder, then loads the update list. Call once before any file is read.
void ubxFileInit();
// Replaces the update list by the current content of the list file (an absent file gives an empty
// list). Safe to call from any thread while others open files.
void ubxFileReloadUpdateList();

// Opens path with a C fopen mode ("rb", "wb", "r", "w", ...). prefix is a folder below the home
// folder ("" for the home folder itself) tried first, or null to try the path only. Paths under the
// update prefix are tried only when listed. Returns a new handle (release it with ubxFileClose) or
// null when nothing could be opened.
ubxFile* ubxFileOpen(const char* path, const char* mode, const char* prefix);
// Closes the stream and frees the handle; null is ignored. Returns 0.
int ubxFileClose(ubxFile* file);

// The number of whole items read or written.
size_t ubxFileRead(void* buffer, size_t size, size_t count, ubxFile* file);
size_t ubxFileWrite(const void* data, size_t size, size_t count, ubxFile* file);
// Moves the position. Returns 1 for a null handle and 0 otherwise, whether or not the move succeeded.
int ubxFileSeek(ubxFile* file, long offset, ubxFileSeekOrigin origin);
// The position in bytes from the start.
long ubxFileTell(ubxFile* file);
// The size in bytes; the position is left where it was. 0 when the size cannot be had.
long ubxFileGetSize(ubxFile* file);
// What tells one version of a file from another: its size and its last change, as the file system
// keeps them. Two stamps are equal when neither changed.
struct ubxFileStamp {
    long long size = -1;
    long long changedNs = 0;  // the last change, in nanoseconds since the epoch
    bool operator==(const ubxFileStamp& other) const { return size == other.size && changedNs == other.changedNs; }
    bool operator!=(const ubxFileStamp& other) const { return !(*this == other); }
};
// The open file's stamp; false (and stamp untouched) for a null handle or when it cannot be had.
bool ubxFileGetStamp(ubxFile* file, ubxFileStamp* stamp);
// Writes one byte; returns it, or EOF on failure.
int ubxFilePutC(int character, ubxFile* file);
// Formats like printf and writes at most 511 bytes of the result (a longer text is cut). Returns 0.
int ubxFilePrintf(ubxFile* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The stream's error indicator and flush.
int ubxFileError(ubxFile* file);
int ubxFileFlush(ubxFile* file);
// The end-of-file indicator; non-zero for a null handle, so read loops end.
int ubxFileEOF(ubxFile* file);
// Reads one line like fgets; returns buffer, or null at the end, on error or for a null handle.
char* ubxFileGetS(char* buffer, int size, ubxFile* file);
// The C stream inside the handle, for libraries that read or write a FILE* themselves (XML loading
// and saving). The handle keeps owning it: do not fclose it. Null for a null handle.
FILE* ubxFileGetFILE(ubxFile* file);

// The home folder (data root): set by ubxSetUserDirectory, else the environment variable
// VEYGAME_HOME, else $XDG_DATA_HOME/veygame, else ~/.local/share/veygame; no trailing "/".
// Copies it into buffer (size bytes, terminator included) and returns 0; returns 1 and leaves the
// buffer untouched for a null buffer, a path that does not fit or no home folder at all.
int ubxGetUserDirectory(const void* ignored, char* buffer, size_t size);
// The first argument is unused; callers pass a kind number or a null pointer.
template <typename Ignored>
inline int ubxGetUserDirectory(Ignored, char* buffer, size_t size) {
    return ubxGetUserDirectory(static_cast<const void*>(nullptr), buffer, size);
}
// Writes home folder + part1 + part2 (joined as they are) into buffer. Returns 0 on success, the
// code of ubxGetUserDirectory when the home folder cannot be had, and 2 when the result does not fit
// (the buffer then holds the home folder only). A null part counts as empty.
int ubxGetAppDirectory(const char* part1, const char* part2, char* buffer, size_t size);
// Creates the folder with every missing parent; an existing folder counts as success. A folder it
// makes at or below the data root is readable by the owner only (0700); the others get the usual
// bits. Returns 0 on success, 1 on failure.
int ubxCreateDirectories(const char* path);
// Points the home folder at path for the whole process (the shell's data-root option, tests);
// null or "" returns to the environment's choice. Not meant to change while files are open.
void ubxSetUserDirectory(const char* path);
