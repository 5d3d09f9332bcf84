#pragma once

#include <cstdint>
#include <vector>

// A growable byte stream of 4096-byte blocks for received and not-yet-sent bytes. Consumed
// blocks are freed a block at a time (UselessClean) without moving the remaining bytes.
class ZoBufferStream {
public:
    static constexpr unsigned kBlockSize = 4096;

    struct ByteBuffer {
        unsigned char bytes[kBlockSize];
    };

    // One fresh block, position and size 0.
    ZoBufferStream();
    virtual ~ZoBufferStream();
    ZoBufferStream(const ZoBufferStream&) = delete;
    ZoBufferStream& operator=(const ZoBufferStream&) = delete;

    // Copies min(count, size - position) bytes from the position into dst + dstOffset and advances
    // the position; returns the number copied.
    unsigned ReadBytes(void* dst, unsigned dstOffset, unsigned count);
    // Writes count bytes of src + srcOffset at the position, growing the stream as needed.
    void WriteBytes(const void* src, unsigned srcOffset, unsigned count);
    // Moves the position to p when p <= size; larger values are ignored.
    void setPosition(unsigned p);
    // Frees every block but one; everything back to 0.
    void Clear();
    // Drops whole consumed blocks from the front while the position is at least one block in.
    void UselessClean();

    unsigned GetPosition() const { return mPosition; }
    unsigned GetSize() const { return mSize; }
    unsigned GetRemaining() const { return mRemaining; }
    unsigned GetCapacity() const { return mCapacity; }
    std::size_t GetBlockCount() const { return mBlocks.size(); }
    // Bytes ReadBytes has copied out since the stream was made (for measuring copy costs).
    std::uint64_t GetBytesRead() const { return mBytesRead; }

private:
    void FreeBlocks();

    std::vector<ByteBuffer*> mBlocks;
    unsigned mPosition = 0;
    unsigned mSize = 0;
    unsigned mRemaining = 0;
    unsigned mCapacity = 0;
    std::uint64_t mBytesRead = 0;
};
