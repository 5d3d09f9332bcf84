#include "ZoMBuffer.h"

#include <cstring>

#include "ubxDebug.h"

const ZoRTTI ZoMBuffer::sRTTI("ZoMBuffer", &ZoObjectRef::sRTTI);

ZoMBuffer::ZoMBuffer(const ZoElementSet& layout, uint32_t count, uint8_t hint, Usage usage, bool wholeRegion)
    : mUsage(usage), mHint(hint), mElementSet(layout), mSize(0), mData(nullptr) {
    const uint64_t bytes = uint64_t(count) * mElementSet.mStride;
    if (bytes > UINT32_MAX) {
        ubxLog("ZoMBuffer: %u records of %u bytes do not fit in 32 bits", count, mElementSet.mStride);
        count = 0;
    }
    mSize = count * mElementSet.mStride;
    CreateGLBuffer();
    if (wholeRegion) {
        mRegions.push_back(Region{0, count});
    }
}

ZoMBuffer::~ZoMBuffer() { DeleteGLBuffer(); }

const ZoRTTI* ZoMBuffer::GetRTTI() const { return &sRTTI; }

void ZoMBuffer::CreateGLBuffer() {
    delete[] mData;
    mData = new uint8_t[mSize];
}

void ZoMBuffer::DeleteGLBuffer() {
    delete[] mData;
    mData = nullptr;
}

bool ZoMBuffer::Upload(uint32_t offset, uint32_t length, const void* source) {
    if (!mData || !source || uint64_t(offset) + length > mSize) {
        ubxLog("ZoMBuffer: upload of %u bytes at %u outside %u bytes", length, offset, mSize);
        return false;
    }
    std::memcpy(mData + offset, source, length);
    return true;
}

bool ZoMBuffer::Holds(const Region& region) const {
    return uint64_t(region.mFirst) + region.mCount <= GetCount();
}
