#pragma once

#include <cstdint>
#include <string>

#include "Core/Stream.h"

namespace Talum {

// A stream over a growable memory buffer that it owns. Sizes and offsets are 32-bit; growth
// doubles the capacity. The offset never passes the end of the content.
class StringStream : public Stream {
public:
    static constexpr uint32_t kDefaultCapacity = 4;

    StringStream();
    // A capacity of 0 allocates nothing; the first growth starts from 1.
    explicit StringStream(uint32_t capacity);
    ~StringStream() override;

    StringStream(const StringStream&) = delete;
    StringStream& operator=(const StringStream&) = delete;

    // Replaces the content by a copy of count bytes and rewinds; the capacity shrinks to the
    // default doubled until it holds count. No data or a count of 0 keeps the old content; false
    // then, and when the copy cannot be held.
    bool Set(const void* data, unsigned long count);

    // The content (GetSize() bytes), or null while nothing was ever allocated.
    const uint8_t* GetBuffer() const { return mBuffer; }
    uint32_t GetCapacity() const { return mCapacity; }

    bool IsEnd() const override { return mOffset >= mSize; }
    bool IsError() const override { return false; }
    void Flush() override {}
    unsigned long GetSize() const override { return mSize; }
    // The end origin counts from the last byte: offset 0 from the end is the last byte. A backward
    // move is the two's complement of its distance. A target before the start or beyond the size
    // is refused (false, offset unchanged, logged); the size itself is allowed.
    bool SetOffset(unsigned long offset, ubxFileSeekOrigin origin) override;
    long GetOffset() const override { return static_cast<long>(mOffset); }
    // False and nothing read when fewer than count bytes are left.
    bool Read(void* buffer, unsigned long count) override;
    bool Write(const void* data, unsigned long count) override;
    bool Read(std::string& text, unsigned long count) override;
    // Always true; an empty text at the end.
    bool ReadLine(std::string& text) override;
    bool Write(const std::string& text) override;

private:
    // Makes the capacity hold needed bytes, keeping the first keep bytes; false when the capacity
    // cannot grow that far.
    bool Reserve(uint64_t needed, uint32_t keep);

    uint8_t* mBuffer;
    uint32_t mCapacity;
    uint32_t mSize;
    uint32_t mOffset;
};

}  // namespace Talum
