/*
 * Stores a byte stream in fixed-size heap blocks, with one position shared by reads and writes. A
 * writer appending behind unread bytes must therefore move the position to the end and put it back
 * afterwards. The remaining count is recomputed from size and position, and the capacity follows
 * the number of blocks.
 */
#include "ZoBufferStream.h"

#include <algorithm>
#include <cstring>

ZoBufferStream::ZoBufferStream() {
    mBlocks.push_back(new ByteBuffer);
    mCapacity = kBlockSize;
}

ZoBufferStream::~ZoBufferStream() { FreeBlocks(); }

void ZoBufferStream::FreeBlocks() {
    for (ByteBuffer* block : mBlocks) delete block;
    mBlocks.clear();
}

unsigned ZoBufferStream::ReadBytes(void* dst, unsigned dstOffset, unsigned count) {
    const unsigned total = std::min(count, mSize - mPosition);
    unsigned char* out = static_cast<unsigned char*>(dst) + dstOffset;
    unsigned done = 0;
    while (done < total) {
        const unsigned block = mPosition / kBlockSize;
        const unsigned inBlock = mPosition % kBlockSize;
        // A copy is split at block ends: 200 bytes from position 4000 take 96 from block 0, then
        // 104 from the start of block 1.
        const unsigned n = std::min(total - done, kBlockSize - inBlock);
        std::memcpy(out + done, mBlocks[block]->bytes + inBlock, n);
        done += n;
        mPosition += n;
    }
    mRemaining = mSize - mPosition;
    mBytesRead += total;
    return total;
}

void ZoBufferStream::WriteBytes(const void* src, unsigned srcOffset, unsigned count) {
    while (mCapacity < mPosition + count) {
        mBlocks.push_back(new ByteBuffer);
        mCapacity += kBlockSize;
    }
    const unsigned char* in = static_cast<const unsigned char*>(src) + srcOffset;
    unsigned done = 0;
    while (done < count) {
        const unsigned block = mPosition / kBlockSize;
        const unsigned inBlock = mPosition % kBlockSize;
        const unsigned n = std::min(count - done, kBlockSize - inBlock);
        std::memcpy(mBlocks[block]->bytes + inBlock, in + done, n);
        done += n;
        mPosition += n;
    }
    // Overwriting inside the stream must not shrink it, so the size only grows here.
    mSize = std::max(mSize, mPosition);
    mRemaining = mSize - mPosition;
}

void ZoBufferStream::setPosition(unsigned p) {
    if (p > mSize) return;
    mPosition = p;
    mRemaining = mSize - p;
}

void ZoBufferStream::Clear() {
    FreeBlocks();
    mBlocks.push_back(new ByteBuffer);
    mPosition = mSize = mRemaining = 0;
    mCapacity = kBlockSize;
}

void ZoBufferStream::UselessClean() {
    // The last block stays, so a fully consumed stream keeps one block to write into.
    while (mPosition >= kBlockSize && mBlocks.size() > 1) {
        // With position 5000 and size 9000, dropping one block leaves 904 and 4904, still 4000
        // unread bytes.
        delete mBlocks.front();
        mBlocks.erase(mBlocks.begin());
        mPosition -= kBlockSize;
        mSize -= kBlockSize;
        mCapacity -= kBlockSize;
    }
    mRemaining = mSize - mPosition;
}
