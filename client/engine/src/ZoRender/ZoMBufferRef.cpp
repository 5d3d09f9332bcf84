#include "ZoMBufferRef.h"

// The buffer being replaced must still be alive when another takes its place, since its element
// count is read here. With an equal count the old entries stay, still describing the previous
// buffer until the caller overwrites them.
void ZoMBufferRef::SetMBuffer(ZoMBuffer* buffer) {
    if (buffer == mBuffer) {
        return;
    }
    if (buffer) {
        const size_t count = buffer->GetElementSet().mElements.size();
        const size_t previous = mBuffer ? mBuffer->GetElementSet().mElements.size() : 0;
        if (count >= 1 && count != previous) {
            mEntries.resize(count, Entry{std::string(), 0, 0});
        }
    } else {
        mEntries.clear();
        mEntries.shrink_to_fit();
    }
    mBuffer = buffer;
}

void ZoMBufferRef::SetSubmeshCount(uint32_t n) {
    if (n == mSubmeshCount) {
        return;
    }
    if (n == 0) {
        mRegionIndices.clear();
        mRegionIndices.shrink_to_fit();
    } else {
        mRegionIndices.resize(n, 0);
    }
    mSubmeshCount = n;
}

bool ZoMBufferRef::SetEntry(uint32_t i, const std::string& name, uint32_t index, uint32_t semantic) {
    if (i >= mEntries.size()) {
        return false;
    }
    mEntries[i] = Entry{name, index, semantic};
    return true;
}

bool ZoMBufferRef::SetRegionIndex(uint32_t submesh, uint32_t region) {
    if (submesh >= mRegionIndices.size()) {
        return false;
    }
    mRegionIndices[submesh] = region;
    return true;
}

// The region is checked on each call because callers may edit the buffer's list: in a buffer of
// 100 records, {90, 20} ends at 110 and gives null. The pointer refers into that list, so adding
// regions can invalidate it.
const ZoMBuffer::Region* ZoMBufferRef::GetRegion(uint32_t submesh) const {
    if (!mBuffer || submesh >= mRegionIndices.size()) {
        return nullptr;
    }
    const ZoMBuffer::Region* region = mBuffer->GetRegion(mRegionIndices[submesh]);
    return region && mBuffer->Holds(*region) ? region : nullptr;
}
