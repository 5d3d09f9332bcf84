#pragma once

#include <cstdint>
#include <vector>

// A list of fixed 1024-byte blocks with four bookkeeping words (the timed round's score computer).
class BiteBuffer {
public:
    static constexpr int kBlockSize = 1024;

    BiteBuffer();
    ~BiteBuffer();
    BiteBuffer(const BiteBuffer&) = delete;
    BiteBuffer& operator=(const BiteBuffer&) = delete;

    // Frees every block, resets the words to 0, 0, 8192 (bits per block), 0 and starts again with
    // one zero-filled block.
    void InitBuffVec();

    std::uint32_t mWords[4] = {0, 0, 0, 0};
    // Owned blocks of kBlockSize bytes.
    std::vector<unsigned char*> mBlocks;

private:
    void FreeBlocks();
};
