/*
 * Wraps a platform file as a stream and reads ahead when it is opened only for reading. The file's
 * own position then runs ahead of the stream's by the unread part of the block, so every method
 * that moves or reports the position must allow for that part. Read drains the block before
 * refilling it, and Seek and long skips discard it first.
 */
#include "ZoFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "ubxFile.h"

namespace {
// Bytes read ahead at a time; a read at least this long goes straight to the file.
constexpr size_t kBlockBytes = 32 * 1024;
}  // namespace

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
    // Any write or append flag turns read-ahead off, so writes never meet a file position that has
    // run ahead.
    mBlocked = mFile != nullptr && (flags & (kRead | kWrite | kAppend)) == kRead;
    return mFile != nullptr;
}

void ZoFile::Close() {
    if (mFile == nullptr) return;
    ubxFileClose(mFile);
    mFile = nullptr;
    mBlocked = false;
    mBlock.clear();
    mBlockAt = 0;
    mMetEnd = false;
}

void ZoFile::DropBlock() {
    const size_t left = mBlock.size() - mBlockAt;
    // With 100 bytes unread the file steps back 100, to where the caller believes it is.
    if (left > 0) ubxFileSeek(mFile, -static_cast<long>(left), ubxFileSeekCur);
    mBlock.clear();
    mBlockAt = 0;
    // As a seek of the file itself would.
    mMetEnd = false;
}

unsigned long ZoFile::Read(void* buffer, unsigned long count) {
    if (mFile == nullptr) return 0;
    if (!mBlocked) return ubxFileRead(buffer, 1, count, mFile);
    uint8_t* out = static_cast<uint8_t*>(buffer);
    unsigned long done = 0;
    while (done < count) {
        const size_t left = mBlock.size() - mBlockAt;
        if (left == 0) {
            const unsigned long wanted = count - done;
            // The block is empty here, so the file stands at the stream's position and can fill
            // the caller's buffer directly. With 100 bytes left, a read of 40000 copies those and
            // fetches 39900 this way.
            if (wanted >= kBlockBytes) {
                const unsigned long got = ubxFileRead(out + done, 1, wanted, mFile);
                done += got;
                if (got < wanted) mMetEnd = true;
                break;
            }
            mBlock.resize(kBlockBytes);
            // Shrinks the block to the bytes received, since its size is what marks the end of
            // valid data.
            mBlock.resize(ubxFileRead(mBlock.data(), 1, kBlockBytes, mFile));
            mBlockAt = 0;
            if (mBlock.empty()) {
                // A short block alone does not count as the end. In a 10-byte file, reading 10
                // leaves End false; asking for an eleventh sets it.
                mMetEnd = true;
                break;
            }
            continue;
        }
        const size_t step = std::min<size_t>(left, count - done);
        std::memcpy(out + done, mBlock.data() + mBlockAt, step);
        mBlockAt += step;
        done += step;
    }
    return done;
}

unsigned long ZoFile::Write(void* data, unsigned long count) {
    if (mFile == nullptr) return 0;
    return ubxFileWrite(data, 1, count, mFile);
}

unsigned long ZoFile::Skip(unsigned long count) {
    if (mFile == nullptr) return 0;
    if (mBlocked) {
        const size_t left = mBlock.size() - mBlockAt;
        // Short skips stay inside the block and cost no file call.
        if (count <= left) {
            mBlockAt += count;
            mMetEnd = false;
            return 0;
        }
        DropBlock();
    }
    // Clamped because a larger count could turn negative as a long and move backwards.
    long distance = count > static_cast<unsigned long>(LONG_MAX) ? LONG_MAX : static_cast<long>(count);
    ubxFileSeek(mFile, distance, ubxFileSeekCur);
    return 0;
}

int ZoFile::Seek(unsigned long offset, SeekFlag origin) {
    if (mFile == nullptr) return 0;
    if (mBlocked && origin != FROM_CURRENT && origin != FROM_END && origin != FROM_START) return 0;
    // A move from the current position would otherwise start at the end of the block.
    if (mBlocked) DropBlock();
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
    // Measuring seeks the file, which forgets that its end was met.
    mMetEnd = false;
    return static_cast<unsigned long>(ubxFileGetSize(mFile));
}

unsigned long ZoFile::Tell() {
    if (mFile == nullptr) return 0;
    long position = ubxFileTell(mFile);
    // With the file at 32768 and 10 bytes of the block consumed, 32758 are unread and the position
    // is 10.
    if (position >= 0 && mBlocked) position -= static_cast<long>(mBlock.size() - mBlockAt);
    return position < 0 ? 0 : static_cast<unsigned long>(position);
}

bool ZoFile::End() {
    if (mFile == nullptr) return true;
    return mBlocked ? mMetEnd : ubxFileEOF(mFile) != 0;
}
