#include "Core/StringStream.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/TalumAssert.h"
#include "ubxDebug.h"

namespace Talum {

namespace {

constexpr uint64_t kMaxBytes = UINT32_MAX;

}  // namespace

StringStream::StringStream() : StringStream(kDefaultCapacity) {}

StringStream::StringStream(uint32_t capacity) : mBuffer(nullptr), mCapacity(0), mSize(0), mOffset(0) {
    if (capacity > 0) {
        mBuffer = static_cast<uint8_t*>(calloc(capacity, 1));
        mCapacity = mBuffer != nullptr ? capacity : 0;
    }
}

StringStream::~StringStream() { free(mBuffer); }

bool StringStream::Reserve(uint64_t needed, uint32_t keep) {
    if (needed <= mCapacity) {
        return true;
    }
    if (needed > kMaxBytes) {
        ubxLog("StringStream: %llu bytes exceed the 32-bit size", static_cast<unsigned long long>(needed));
        return false;
    }
    uint64_t capacity = mCapacity > 0 ? mCapacity : 1;
    while (capacity < needed) {
        capacity *= 2;
    }
    // Doubling may pass 32 bits even when the content fits; then take exactly what is needed.
    if (capacity > kMaxBytes) {
        capacity = needed;
    }
    uint8_t* buffer = static_cast<uint8_t*>(calloc(static_cast<size_t>(capacity), 1));
    if (buffer == nullptr) {
        ubxLog("StringStream: out of memory growing to %llu bytes", static_cast<unsigned long long>(capacity));
        return false;
    }
    if (keep > 0 && mBuffer != nullptr) {
        memcpy(buffer, mBuffer, keep);
    }
    free(mBuffer);
    mBuffer = buffer;
    mCapacity = static_cast<uint32_t>(capacity);
    return true;
}

bool StringStream::Set(const void* data, unsigned long count) {
    if (data == nullptr || count == 0) {
        return false;
    }
    if (count > kMaxBytes) {
        ubxLog("StringStream: %lu bytes exceed the 32-bit size", count);
        return false;
    }
    // The source may be this stream's own buffer, which is cleared below.
    const uint8_t* source = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> copy;
    if (mBuffer != nullptr && source >= mBuffer && source < mBuffer + mCapacity) {
        copy.assign(source, source + count);
        source = copy.data();
    }
    // A buffer grown for earlier, larger content is given back: the capacity becomes the default
    // doubled until it holds count.
    uint64_t fitting = kDefaultCapacity;
    while (fitting < count) {
        fitting *= 2;
    }
    if (fitting < mCapacity) {
        uint8_t* smaller = static_cast<uint8_t*>(calloc(static_cast<size_t>(fitting), 1));
        if (smaller != nullptr) {
            free(mBuffer);
            mBuffer = smaller;
            mCapacity = static_cast<uint32_t>(fitting);
        }
    }
    if (!Reserve(count, 0)) {
        return false;
    }
    memset(mBuffer, 0, mCapacity);
    memcpy(mBuffer, source, count);
    mSize = static_cast<uint32_t>(count);
    mOffset = 0;
    return true;
}

bool StringStream::SetOffset(unsigned long offset, ubxFileSeekOrigin origin) {
    // A backward move arrives as the two's complement of its distance.
    const int64_t delta = static_cast<int64_t>(offset);
    const int64_t limit = static_cast<int64_t>(kMaxBytes);
    // Distances beyond the 32-bit range land outside the stream whatever the origin.
    const bool near = delta >= -limit && delta <= limit;
    int64_t target;
    switch (origin) {
        case ubxFileSeekSet:
            target = delta;
            break;
        case ubxFileSeekCur:
            target = near ? static_cast<int64_t>(mOffset) + delta : -1;
            break;
        case ubxFileSeekEnd:
            target = near ? static_cast<int64_t>(mSize) - 1 - delta : -1;
            break;
        default:
            return true;
    }
    // Past the content a later write would have to fill the gap (a seek to 3e9 would allocate
    // 3 GB for one byte); the end itself is allowed, for appending.
    if (!TalumAssert(target >= 0 && target <= static_cast<int64_t>(mSize), "StringStream offset overflow.")) {
        ubxLog("StringStream offset overflow: %ld from origin %d, size %u", static_cast<long>(delta),
               static_cast<int>(origin), mSize);
        return false;
    }
    mOffset = static_cast<uint32_t>(target);
    return true;
}

bool StringStream::Read(void* buffer, unsigned long count) {
    if (static_cast<uint64_t>(mOffset) + count > mSize || (buffer == nullptr && count != 0)) {
        return false;
    }
    if (count > 0) {
        memcpy(buffer, mBuffer + mOffset, count);
    }
    mOffset += static_cast<uint32_t>(count);
    return true;
}

bool StringStream::Read(std::string& text, unsigned long count) {
    if (static_cast<uint64_t>(mOffset) + count > mSize) {
        return false;
    }
    const char* start = reinterpret_cast<const char*>(mBuffer) + mOffset;
    const void* zero = count > 0 ? memchr(start, 0, count) : nullptr;
    text.assign(start, zero != nullptr ? static_cast<const char*>(zero) - start : static_cast<ptrdiff_t>(count));
    mOffset += static_cast<uint32_t>(count);
    return true;
}

bool StringStream::ReadLine(std::string& text) {
    text.clear();
    while (mOffset < mSize) {
        const char c = static_cast<char>(mBuffer[mOffset++]);
        text.push_back(c);
        if (c == '\n') {
            break;
        }
    }
    return true;
}

bool StringStream::Write(const void* data, unsigned long count) {
    if (count == 0) {
        return true;
    }
    if (data == nullptr) {
        return false;
    }
    const uint64_t end = static_cast<uint64_t>(mOffset) + count;
    // Content past the old offset is overwritten by this write, and past the old size the buffer
    // holds zeros anyway, so growth keeps what lies before the smaller of the two.
    if (!Reserve(end, mOffset < mSize ? mOffset : mSize)) {
        return false;
    }
    memcpy(mBuffer + mOffset, data, count);
    mOffset = static_cast<uint32_t>(end);
    if (mOffset > mSize) {
        mSize = mOffset;
    }
    return true;
}

bool StringStream::Write(const std::string& text) { return Write(text.data(), text.size()); }

}  // namespace Talum
