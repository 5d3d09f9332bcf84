#pragma once

#include <cstdint>
#include <vector>

// One vertex attribute (or index) of a record: a format code and the byte offset in the record.
// The code's bytes, from the lowest: type code (1 byte, 2 unsigned byte, 3 short, 4 unsigned short,
// 5 int, 6 unsigned int, 7 float), component size in bytes, component count, format number.
struct ZoElement {
    // Three floats: positions.
    static constexpr uint32_t kFloat3 = 0x37030407u;
    // Two floats: texture coordinates.
    static constexpr uint32_t kFloat2 = 0x36020407u;
    // Four unsigned bytes: colours.
    static constexpr uint32_t kUByte4 = 0x08040102u;
    // One unsigned 16-bit value: indices.
    static constexpr uint32_t kUShort1 = 0x15010204u;

    uint32_t GetTypeCode() const { return mFormat & 0xFFu; }
    uint32_t GetComponentSize() const { return (mFormat >> 8) & 0xFFu; }
    uint32_t GetComponentCount() const { return (mFormat >> 16) & 0xFFu; }
    uint32_t GetFormatNumber() const { return mFormat >> 24; }
    // Bytes the element takes in a record.
    uint32_t GetSize() const { return GetComponentSize() * GetComponentCount(); }
    // The GL type of the type code (GL_BYTE ... GL_FLOAT); 0 for an unknown code.
    uint32_t GetGLType() const;

    uint32_t mFormat;
    uint32_t mOffset;
};

// The layout of one vertex (or index) record: its elements in order and the stride.
class ZoElementSet {
public:
    ZoElementSet() : mStride(0) {}
    // Rebuilt from the source's codes, so offsets and stride are recomputed.
    ZoElementSet(const ZoElementSet& other);
    ZoElementSet& operator=(const ZoElementSet& other);

    // Appends an element at the current stride and grows the stride by its size.
    void AddElement(uint32_t format);

    // Bytes per record.
    uint32_t mStride;
    std::vector<ZoElement> mElements;
};
