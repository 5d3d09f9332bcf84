/*
 * Wraps one platform file handle in the stream interface. Open replaces the handle and Close
 * clears it; the other operations test it before use. Reading and writing share the handle's
 * single position, and their success is judged by its error indicator, not by the number of bytes
 * moved.
 */
#include "Core/FileStream.h"

#include <algorithm>
#include <cstring>

#include "Core/TalumAssert.h"

namespace Talum {

FileStream::FileStream() : mFile(nullptr), mLine() {}

FileStream::FileStream(const char* path, const char* mode) : mFile(nullptr), mLine() {
    // TalumAssert is a function, so Open runs in every build. Its result is dropped here; callers
    // learn of a failure through IsOpen.
    TalumAssert(Open(path, mode), "Stream create failed.");
}

FileStream::~FileStream() { Close(); }

bool FileStream::Open(const char* path, const char* mode) {
    Close();
    mFile = ubxFileOpen(path, mode, ubxUpgradePrefix);
    return mFile != nullptr;
}

void FileStream::Close() {
    if (mFile != nullptr) {
        ubxFileClose(mFile);
        mFile = nullptr;
    }
}

bool FileStream::IsEnd() const { return mFile != nullptr && ubxFileEOF(mFile) != 0; }

bool FileStream::IsError() const { return mFile != nullptr && ubxFileError(mFile) != 0; }

void FileStream::Flush() {
    if (mFile != nullptr) {
        ubxFileFlush(mFile);
    }
}

unsigned long FileStream::GetSize() const {
    if (mFile == nullptr) {
        return 0;
    }
    // The size is the offset of the end, so the caller's position is lost; take GetOffset
    // beforehand to return to it.
    ubxFileSeek(mFile, 0, ubxFileSeekEnd);
    const long size = ubxFileTell(mFile);
    ubxFileSeek(mFile, 0, ubxFileSeekSet);
    return size > 0 ? static_cast<unsigned long>(size) : 0;
}

bool FileStream::SetOffset(unsigned long offset, ubxFileSeekOrigin origin) {
    if (mFile == nullptr) {
        return false;
    }
    ubxFileSeek(mFile, static_cast<long>(offset), origin);
    return true;
}

long FileStream::GetOffset() const { return mFile != nullptr ? ubxFileTell(mFile) : -1; }

bool FileStream::Read(void* buffer, unsigned long count) {
    if (mFile == nullptr || (buffer == nullptr && count != 0)) {
        return false;
    }
    ubxFileRead(buffer, 1, count, mFile);
    return ubxFileError(mFile) == 0;
}

bool FileStream::Write(const void* data, unsigned long count) {
    if (mFile == nullptr || (data == nullptr && count != 0)) {
        return false;
    }
    ubxFileWrite(data, 1, count, mFile);
    return ubxFileError(mFile) == 0;
}

bool FileStream::Read(std::string& text, unsigned long count) {
    if (mFile == nullptr) {
        return false;
    }
    // In pieces, so a count taken from a damaged file cannot demand one huge buffer.
    char chunk[4096];
    std::string bytes;
    bool zeroSeen = false;
    while (count > 0) {
        const size_t want = static_cast<size_t>(std::min<unsigned long>(count, sizeof(chunk)));
        const size_t got = ubxFileRead(chunk, 1, want, mFile);
        // After the first zero byte the loop keeps reading without storing, so the position still
        // moves by the full count. A count of 10000 is read as 4096, 4096 and 1808 bytes.
        if (!zeroSeen) {
            const char* zero = static_cast<const char*>(memchr(chunk, 0, got));
            bytes.append(chunk, zero != nullptr ? static_cast<size_t>(zero - chunk) : got);
            zeroSeen = zero != nullptr;
        }
        if (got < want) {
            break;
        }
        count -= got;
    }
    if (ubxFileError(mFile) != 0) {
        return false;
    }
    // Assigned only after the error check, so a failed read leaves the caller's text unchanged.
    text = bytes;
    return true;
}

bool FileStream::ReadLine(std::string& text) {
    if (mFile == nullptr) {
        return false;
    }
    // Without the clearing, a read at the end of the file, which stores nothing, would return the
    // previous line again.
    memset(mLine, 0, sizeof(mLine));
    ubxFileGetS(mLine, kMaxLineLength + 1, mFile);
    if (ubxFileError(mFile) != 0) {
        return false;
    }
    text = mLine;
    return true;
}

bool FileStream::Write(const std::string& text) { return Write(text.data(), text.size()); }

}  // namespace Talum
