#include "ZoFile.h"

#include <climits>
#include <cstdint>

#include "ubxFile.h"

ZoFile::ZoFile() : mFile(nullptr) {}

ZoFile::~ZoFile() { Close(); }

bool ZoFile::Open(const std::string& path, unsigned long flags, const char* prefix) {
    Close();
    std::string mode;
    if (flags & kMhtPrefix) mode += "mht";
    if (flags & kRead) mode += "r";
    if (flags & kWrite) mode += "w";
    if (flags & kAppend) mode += "a";
    if (flags & kBinary) mode += "b";
    mFile = ubxFileOpen(path.c_str(), mode.c_str(), prefix);
    return mFile != nullptr;
}

void ZoFile::Close() {
    if (mFile == nullptr) return;
    ubxFileClose(mFile);
    mFile = nullptr;
}

unsigned long ZoFile::Read(void* buffer, unsigned long count) {
    if (mFile == nullptr) return 0;
    return ubxFileRead(buffer, 1, count, mFile);
}

unsigned long ZoFile::Write(void* data, unsigned long count) {
    if (mFile == nullptr) return 0;
    return ubxFileWrite(data, 1, count, mFile);
}

unsigned long ZoFile::Skip(unsigned long count) {
    if (mFile == nullptr) return 0;
    long distance = count > static_cast<unsigned long>(LONG_MAX) ? LONG_MAX : static_cast<long>(count);
    ubxFileSeek(mFile, distance, ubxFileSeekCur);
    return 0;
}

int ZoFile::Seek(unsigned long offset, SeekFlag origin) {
    if (mFile == nullptr) return 0;
    // Callers pass 32-bit offsets, negative ones included: read the low 32 bits as a signed number.
    uint32_t low = static_cast<uint32_t>(offset);
    long distance = low <= INT32_MAX ? static_cast<long>(low) : static_cast<long>(low) - (1L << 32);
    switch (origin) {
        case FROM_CURRENT:
            ubxFileSeek(mFile, distance, ubxFileSeekCur);
            break;
        case FROM_END:
            ubxFileSeek(mFile, distance, ubxFileSeekEnd);
            break;
        case FROM_START:
            ubxFileSeek(mFile, distance, ubxFileSeekSet);
            break;
        default:
            break;
    }
    return 0;
}

unsigned long ZoFile::Size() {
    if (mFile == nullptr) return 0;
    return static_cast<unsigned long>(ubxFileGetSize(mFile));
}

unsigned long ZoFile::Tell() {
    if (mFile == nullptr) return 0;
    long position = ubxFileTell(mFile);
    return position < 0 ? 0 : static_cast<unsigned long>(position);
}

bool ZoFile::End() { return mFile == nullptr || ubxFileEOF(mFile) != 0; }
