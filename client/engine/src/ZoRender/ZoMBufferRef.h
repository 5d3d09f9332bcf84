#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoMBuffer.h"

// Binds one buffer to a mesh: names the semantic of each element of the buffer (one entry per
// element) and picks a region of the buffer for each submesh. The buffer is not owned.
class ZoMBufferRef {
public:
    struct Entry {
        std::string mName;
        uint32_t mIndex;
        // A ZoSemantic number.
        uint32_t mSemantic;
    };

    ZoMBufferRef() : mBuffer(nullptr), mSubmeshCount(0) {}
    virtual ~ZoMBufferRef() = default;

    // Holds buffer. When its element count differs from the previous buffer's (0 for none) the
    // entries are resized to it, keeping the ones that fit; otherwise the entries stay. Null frees
    // the entries. The caller fills the entries afterwards.
    void SetMBuffer(ZoMBuffer* buffer);
    ZoMBuffer* GetMBuffer() const { return mBuffer; }

    // Resizes the region indices to n, keeping the ones that fit; new submeshes use region 0.
    void SetSubmeshCount(uint32_t n);
    uint32_t GetSubmeshCount() const { return mSubmeshCount; }

    uint32_t GetEntryCount() const { return uint32_t(mEntries.size()); }
    // Entry i; i must be below GetEntryCount().
    Entry& GetEntry(uint32_t i) { return mEntries[i]; }
    const Entry& GetEntry(uint32_t i) const { return mEntries[i]; }
    // Fills entry i; false when there is no such entry.
    bool SetEntry(uint32_t i, const std::string& name, uint32_t index, uint32_t semantic);

    // The buffer region index of a submesh; false when the submesh does not exist.
    bool SetRegionIndex(uint32_t submesh, uint32_t region);
    uint32_t GetRegionIndex(uint32_t submesh) const {
        return submesh < mRegionIndices.size() ? mRegionIndices[submesh] : 0;
    }
    // The buffer region this reference assigns to a submesh; null when there is no buffer, no such
    // submesh or no such region, or the region runs past the buffer's records.
    const ZoMBuffer::Region* GetRegion(uint32_t submesh) const;

private:
    ZoMBuffer* mBuffer;
    std::vector<Entry> mEntries;
    std::vector<uint32_t> mRegionIndices;
    uint32_t mSubmeshCount;
};
