#include "ubxFile.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ubxDebug.h"
#include "ubxLiveUpdateConstraint.h"

struct ubxFile {
    FILE* stream;
};

namespace {

// Limits of the joined paths: the home folder part, and home + prefix + path as a whole.
constexpr size_t kHomeBufferSize = 256;
constexpr size_t kJoinedPathSize = 512;
constexpr int kPrintfBufferSize = 512;

// The live update list. It is replaced from HTTP worker threads while other threads open files, so
// every replacement and look-up holds the lock. It is never freed at exit, since a detached worker
// may still open a file then.
std::mutex gUpdateListLock;
ubxLiveUpdateConstraint* gUpdateList = nullptr;

ubxFile* WrapStream(FILE* stream) {
    if (stream == nullptr) return nullptr;
    ubxFile* file = static_cast<ubxFile*>(malloc(sizeof(ubxFile)));
    if (file == nullptr) {
        fclose(stream);
        return nullptr;
    }
    file->stream = stream;
    return file;
}

// Whether the prefixed folder is to be tried for path: only once the list is loaded, and for the
// update folder only when the list names the path.
bool ShouldTryPrefix(const char* path, const char* prefix) {
    std::lock_guard<std::mutex> lock(gUpdateListLock);
    if (gUpdateList == nullptr) return false;
    if (strcmp(prefix, ubxUpgradePrefix) != 0) return true;
    return gUpdateList->Index(path) >= 0;
}

// home + prefix + path; false when the home folder cannot be had or the result would not fit, which
// counts as a file the prefixed folder does not hold.
bool JoinPrefixedPath(const char* path, const char* prefix, char (&joined)[kJoinedPathSize]) {
    char home[kHomeBufferSize];
    if (ubxGetUserDirectory(nullptr, home, sizeof(home)) != 0) return false;
    int length = snprintf(joined, sizeof(joined), "%s%s%s", home, prefix, path);
    return length >= 0 && static_cast<size_t>(length) < sizeof(joined);
}

// The data root holds the player's saves and ids: when the program makes it, it is the owner's
// alone (ubxCreateDirectories; the folders above it are ordinary ones).
void CreateDataRoot() {
    char home[kHomeBufferSize];
    if (ubxGetUserDirectory(nullptr, home, sizeof(home)) != 0) return;
    if (ubxCreateDirectories(home) != 0) ubxLog("ubxFile: cannot create the data root");
}

// Whether a file opened with mode may be made: "w", "a" or "x" in it.
bool CreatesFile(const char* mode) { return strpbrk(mode, "wax") != nullptr; }

// Whether path lies below the data root.
bool InDataRoot(const char* path) {
    char home[kHomeBufferSize];
    if (ubxGetUserDirectory(nullptr, home, sizeof(home)) != 0) return false;
    size_t length = strlen(home);
    while (length > 1 && home[length - 1] == '/') --length;
    return length > 0 && strncmp(path, home, length) == 0 && path[length] == '/';
}

// fopen, except that a file made below the data root is readable by the owner only (saves and
// logs hold the player's ids).
FILE* OpenStream(const char* path, const char* mode) {
    if (!CreatesFile(mode) || !InDataRoot(path)) return fopen(path, mode);
    const bool update = strchr(mode, '+') != nullptr;
    int flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_CLOEXEC;
    if (strchr(mode, 'a')) flags |= O_APPEND;
    if (strchr(mode, 'w')) flags |= O_TRUNC;
    if (strchr(mode, 'x')) flags |= O_EXCL;
    const int fd = open(path, flags, 0600);
    if (fd < 0) return nullptr;
    // A file from an earlier run keeps no wider bits either.
    fchmod(fd, 0600);
    FILE* stream = fdopen(fd, mode);
    if (stream == nullptr) close(fd);
    return stream;
}

void CreateHomeFolder(const char* part) {
    char folder[kJoinedPathSize];
    if (ubxGetAppDirectory(part, "", folder, sizeof(folder)) != 0 || ubxCreateDirectories(folder) != 0) {
        ubxLog("ubxFile: cannot create the home folder's \"%s\"", part);
    }
}

}  // namespace

void ubxFileInit() {
    // The phone's sandbox comes with these folders; here the data root may be new.
    CreateDataRoot();
    CreateHomeFolder("/Documents");
    CreateHomeFolder("/Library/Caches");
    CreateHomeFolder(ubxUpgradePrefix);
    ubxFileReloadUpdateList();
}

void ubxFileReloadUpdateList() {
    char home[kHomeBufferSize];
    char listPath[kJoinedPathSize];
    bool havePath = ubxGetUserDirectory(nullptr, home, sizeof(home)) == 0;
    if (havePath) snprintf(listPath, sizeof(listPath), "%s%s%s", home, ubxUpgradePrefix, ubxUpgradeListName);
    // Read outside the lock: look-ups go on with the old list meanwhile.
    ubxLiveUpdateConstraint* fresh = new (std::nothrow) ubxLiveUpdateConstraint(havePath ? listPath : nullptr);
    if (fresh == nullptr) {
        ubxLog("ubxFile: out of memory while loading the update list");
        return;
    }
    ubxLiveUpdateConstraint* old;
    {
        std::lock_guard<std::mutex> lock(gUpdateListLock);
        old = gUpdateList;
        gUpdateList = fresh;
    }
    delete old;
}

ubxFile* ubxFileOpen(const char* path, const char* mode, const char* prefix) {
    if (path == nullptr || mode == nullptr) return nullptr;
    if (prefix != nullptr && ShouldTryPrefix(path, prefix)) {
        char joined[kJoinedPathSize];
        if (JoinPrefixedPath(path, prefix, joined)) {
            ubxFile* file = WrapStream(OpenStream(joined, mode));
            if (file != nullptr) return file;
        }
    }
    return WrapStream(OpenStream(path, mode));
}

int ubxFileClose(ubxFile* file) {
    if (file == nullptr) return 0;
    fclose(file->stream);
    free(file);
    return 0;
}

size_t ubxFileRead(void* buffer, size_t size, size_t count, ubxFile* file) {
    if (file == nullptr) return 0;
    return fread(buffer, size, count, file->stream);
}

size_t ubxFileWrite(const void* data, size_t size, size_t count, ubxFile* file) {
    if (file == nullptr) return 0;
    return fwrite(data, size, count, file->stream);
}

int ubxFileSeek(ubxFile* file, long offset, ubxFileSeekOrigin origin) {
    if (file == nullptr) return 1;
    int whence;
    switch (origin) {
        case ubxFileSeekSet:
            whence = SEEK_SET;
            break;
        case ubxFileSeekCur:
            whence = SEEK_CUR;
            break;
        case ubxFileSeekEnd:
            whence = SEEK_END;
            break;
        default:
            return 0;
    }
    fseek(file->stream, offset, whence);
    return 0;
}

long ubxFileTell(ubxFile* file) {
    if (file == nullptr) return 0;
    return ftell(file->stream);
}

long ubxFileGetSize(ubxFile* file) {
    if (file == nullptr) return 0;
    long position = ftell(file->stream);
    if (position < 0) return 0;
    fseek(file->stream, 0, SEEK_END);
    long size = ftell(file->stream);
    fseek(file->stream, position, SEEK_SET);
    return size < 0 ? 0 : size;
}

bool ubxFileGetStamp(ubxFile* file, ubxFileStamp* stamp) {
    if (file == nullptr || stamp == nullptr) return false;
    struct stat info;
    if (fstat(fileno(file->stream), &info) != 0) return false;
    stamp->size = static_cast<long long>(info.st_size);
    stamp->changedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return true;
}

int ubxFilePutC(int character, ubxFile* file) {
    if (file == nullptr) return 0;
    return fputc(character, file->stream);
}

int ubxFilePrintf(ubxFile* file, const char* format, ...) {
    if (file == nullptr) return 0;
    char text[kPrintfBufferSize];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (length < 0) return 0;
    if (length >= kPrintfBufferSize) length = kPrintfBufferSize - 1;
    fwrite(text, 1, static_cast<size_t>(length), file->stream);
    return 0;
}

int ubxFileError(ubxFile* file) {
    if (file == nullptr) return 0;
    return ferror(file->stream);
}

int ubxFileFlush(ubxFile* file) {
    if (file == nullptr) return 0;
    return fflush(file->stream);
}

int ubxFileEOF(ubxFile* file) {
    if (file == nullptr) return 1;
    return feof(file->stream);
}

char* ubxFileGetS(char* buffer, int size, ubxFile* file) {
    if (file == nullptr || buffer == nullptr || size < 1) return nullptr;
    return fgets(buffer, size, file->stream);
}

FILE* ubxFileGetFILE(ubxFile* file) {
    if (file == nullptr) return nullptr;
    return file->stream;
}
