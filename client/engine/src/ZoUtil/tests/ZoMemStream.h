#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "ZoStream.h"

// A stream over bytes in memory; reads deliver what is left, like a file at its end.
class ZoMemStream : public ZoStream {
public:
    ZoMemStream() = default;
    explicit ZoMemStream(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        ++mReads;
        // Read and Skip clamp to what is left, so mPos stays at or below the size and this
        // subtraction cannot wrap.
        const unsigned long left = mBytes.size() - mPos;
        const unsigned long n = count < left ? count : left;
        // An empty vector may have a null data pointer, which memcpy must not be given.
        if (n > 0) {
            std::memcpy(buffer, mBytes.data() + mPos, n);
        }
        mPos += n;
        return n;
    }
    unsigned long Write(void* data, unsigned long count) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        // Writing appends and leaves mPos alone, so written bytes can be read back from the start.
        mBytes.insert(mBytes.end(), p, p + count);
        return count;
    }
    unsigned long Skip(unsigned long count) override {
        const unsigned long left = mBytes.size() - mPos;
        mPos += count < left ? count : left;
        return 0;
    }

    std::vector<uint8_t> mBytes;
    size_t mPos = 0;
    size_t mReads = 0;
};
