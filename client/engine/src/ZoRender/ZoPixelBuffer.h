#pragma once

#include <cstdint>

#include "ZoColorPalette.h"
#include "ZoObjectRef.h"
#include "ZoPixelFormat.h"

// A decoded image: every mip-map level of one or more faces in one zero-filled block. Each face holds
// its levels one after the other; offsets[level count] is the size of one face.
class ZoPixelBuffer : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kMaxLevels = 15;

    // What the pixel data holds when it is made: zeros, or nothing yet, for a caller that writes every
    // byte of it (a decoder), which then need not wait for the zeros first.
    enum class Fill { kZeros, kUnwritten };

    // levelCount 0 asks for the full chain down to 1 x 1; more than kMaxLevels is cut to kMaxLevels.
    // When the block's size does not fit 32 bits or cannot be allocated the buffer stays empty
    // (IsValid false, no levels).
    ZoPixelBuffer(uint32_t width, uint32_t height, ZoPixelFormat format, uint32_t levelCount, uint32_t faceCount,
                  Fill fill = Fill::kZeros);
    ~ZoPixelBuffer() override;

    ZoPixelBuffer(const ZoPixelBuffer&) = delete;
    ZoPixelBuffer& operator=(const ZoPixelBuffer&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Frees the arrays, then allocates data of faceCount x faceSize bytes (zeroed unless fill says
    // otherwise) and the widths, heights and offsets arrays (levelCount, levelCount, levelCount + 1
    // entries, zeroed). Returns false, leaving the buffer empty, when an allocation fails.
    bool Allocate(uint32_t levelCount, uint32_t faceCount, uint32_t faceSize, Fill fill = Fill::kZeros);
    // Frees the data and the three arrays; the palette stays.
    void Free();

    // The first byte of pixel (x, y) of a level of a face; null for compressed formats and for a
    // level or face the buffer does not have. x and y are not checked against the level's size.
    uint8_t* operator()(uint32_t x, uint32_t y, uint32_t level, uint32_t face);

    // True when the arrays are allocated.
    bool IsValid() const { return mOffsets != nullptr; }
    // Bytes of one level of one face; 0 for a level the buffer does not have.
    uint32_t GetLevelSize(uint32_t level) const;
    // Bytes of one face (all its levels).
    uint32_t GetFaceSize() const { return mOffsets ? mOffsets[mLevelCount] : 0; }
    // Bytes of the whole block.
    uint64_t GetDataSize() const { return static_cast<uint64_t>(GetFaceSize()) * mFaceCount; }
    uint32_t GetWidth(uint32_t level = 0) const { return level < mLevelCount ? mWidths[level] : 0; }
    uint32_t GetHeight(uint32_t level = 0) const { return level < mLevelCount ? mHeights[level] : 0; }

    ZoPixelFormat mFormat;
    uint32_t mPixelSize;
    uint32_t mLevelCount;
    uint32_t mFaceCount;
    uint8_t* mData;            // owned
    uint32_t* mWidths;         // owned, mLevelCount entries
    uint32_t* mHeights;        // owned, mLevelCount entries
    uint32_t* mOffsets;        // owned, mLevelCount + 1 entries
    ZoColorPalette* mPalette;  // owned; the colour table of an indexed image, or null
};
