/*
 * Holds the pixels of a picture with its mip levels and faces in one block. The constructor
 * computes the level sizes and offsets first, and allocates only when the total fits 32 bits. Each
 * face is a complete run of levels, and mOffsets gives level starts within one face, with an extra
 * last entry for the size of the whole face. Construction can fail without an exception, leaving
 * null arrays and zero counts, so callers test IsValid before use.
 */
#include "ZoPixelBuffer.h"

#include <cstring>
#include <new>

const ZoRTTI ZoPixelBuffer::sRTTI("ZoPixelBuffer", &ZoObjectRef::sRTTI);

namespace {

// Gives 8 for 256 and 0 for 1; zero also gives 0.
uint32_t FloorLog2(uint32_t v) {
    uint32_t r = 0;
    while (v >>= 1) {
        ++r;
    }
    return r;
}

// A side never shrinks below 1: 5 at level 3 would be 0 and becomes 1.
uint32_t LevelDim(uint32_t size, uint32_t level) {
    const uint32_t d = size >> level;
    return d == 0 ? 1 : d;
}

}  // namespace

ZoPixelBuffer::ZoPixelBuffer(uint32_t width, uint32_t height, ZoPixelFormat format, uint32_t levelCount,
                             uint32_t faceCount, Fill fill)
    : mFormat(format),
      mPixelSize(format.GetPixelSize()),
      mLevelCount(0),
      mFaceCount(0),
      mData(nullptr),
      mWidths(nullptr),
      mHeights(nullptr),
      mOffsets(nullptr),
      mPalette(nullptr) {
    // Zero asks for the full chain down to 1 x 1: 256 x 64 gives 9 and 7, so 9 levels. If either
    // side is 0, the count stays 0.
    if (levelCount == 0) {
        if (width != 0 && height != 0) {
            const uint32_t w = FloorLog2(width) + 1;
            const uint32_t h = FloorLog2(height) + 1;
            levelCount = w > h ? w : h;
        }
    }
    // The arrays below have fixed sizes, so the clamp must come before the loop that fills them.
    if (levelCount > kMaxLevels) {
        levelCount = kMaxLevels;
    }

    // Sizes are summed in 64 bits: a header may claim dimensions whose block does not fit 32 bits.
    uint32_t widths[kMaxLevels];
    uint32_t heights[kMaxLevels];
    uint32_t offsets[kMaxLevels + 1];
    uint64_t offset = 0;
    offsets[0] = 0;
    for (uint32_t i = 0; i < levelCount; ++i) {
        widths[i] = LevelDim(width, i);
        heights[i] = LevelDim(height, i);
        uint64_t size = static_cast<uint64_t>(mPixelSize) * widths[i] * heights[i];
        if (mFormat.IsCompressed()) {
            size >>= 3;
        }
        offset += size;
        if (offset > UINT32_MAX) {
            return;
        }
        // At 4 bytes a pixel, a 4 x 4 picture with 3 levels gets the offsets 0, 64, 80 and 84.
        offsets[i + 1] = static_cast<uint32_t>(offset);
    }
    if (offset * faceCount > UINT32_MAX) {
        return;
    }
    if (!Allocate(levelCount, faceCount, static_cast<uint32_t>(offset), fill)) {
        return;
    }
    if (levelCount > 0) {
        std::memcpy(mWidths, widths, sizeof(uint32_t) * levelCount);
        std::memcpy(mHeights, heights, sizeof(uint32_t) * levelCount);
    }
    std::memcpy(mOffsets, offsets, sizeof(uint32_t) * (levelCount + 1));
}

ZoPixelBuffer::~ZoPixelBuffer() {
    Free();
    // The palette is released here and not in Free, which Allocate also calls.
    ZoDeleteThis(mPalette);
    mPalette = nullptr;
}

const ZoRTTI* ZoPixelBuffer::GetRTTI() const { return &sRTTI; }

bool ZoPixelBuffer::Allocate(uint32_t levelCount, uint32_t faceCount, uint32_t faceSize, Fill fill) {
    Free();
    const uint64_t dataSize = static_cast<uint64_t>(faceSize) * faceCount;
    mData = fill == Fill::kZeros ? new (std::nothrow) uint8_t[dataSize]() : new (std::nothrow) uint8_t[dataSize];
    mWidths = new (std::nothrow) uint32_t[levelCount]();
    mHeights = new (std::nothrow) uint32_t[levelCount]();
    mOffsets = new (std::nothrow) uint32_t[levelCount + 1]();
    // One failed allocation releases the others, so the arrays exist together or not at all.
    if (!mData || !mWidths || !mHeights || !mOffsets) {
        Free();
        return false;
    }
    mOffsets[levelCount] = faceSize;
    mLevelCount = levelCount;
    mFaceCount = faceCount;
    return true;
}

void ZoPixelBuffer::Free() {
    delete[] mData;
    delete[] mWidths;
    delete[] mHeights;
    delete[] mOffsets;
    mData = nullptr;
    mWidths = nullptr;
    mHeights = nullptr;
    mOffsets = nullptr;
    mLevelCount = 0;
    mFaceCount = 0;
}

// Only level and face are checked; x and y must lie within the level. At 4 bytes a pixel and a
// width of 8, pixel (2, 3) of the first level and face is at byte 4 * (2 + 3 * 8) = 104.
uint8_t* ZoPixelBuffer::operator()(uint32_t x, uint32_t y, uint32_t level, uint32_t face) {
    if (mFormat.IsCompressed() || level >= mLevelCount || face >= mFaceCount) {
        return nullptr;
    }
    return mData + mOffsets[level] + static_cast<size_t>(face) * mOffsets[mLevelCount] +
           static_cast<size_t>(mPixelSize) * (x + static_cast<size_t>(y) * mWidths[level]);
}

// The size for one face; the extra entry in mOffsets makes the subtraction work for the last level
// too.
uint32_t ZoPixelBuffer::GetLevelSize(uint32_t level) const {
    return level < mLevelCount ? mOffsets[level + 1] - mOffsets[level] : 0;
}
