#include "ZoMBuffer.h"

#include <cstdint>
#include <cstring>

#include <GLES2/gl2.h>

#include "ZoGLStateCache.h"
#include "ubxDebug.h"

namespace {

GLenum ZoMBufferTarget(ZoMBuffer::Usage usage) {
    return usage == ZoMBuffer::INDEX ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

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

ZoMBuffer::~ZoMBuffer() {
    if (mGLBuffer != 0) {
        const GLuint name = mGLBuffer;
        glDeleteBuffers(1, &name);
        ZoGLStateCache::ForgetBuffer(mGLBuffer);
    }
    DeleteGLBuffer();
}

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

bool ZoMBuffer::Holds(const Region& region) const { return uint64_t(region.mFirst) + region.mCount <= GetCount(); }

void ZoMBuffer::UseGLBufferObject(bool streamed) {
    mWantsGLBuffer = true;
    mStreamed = streamed;
}

bool ZoMBuffer::SubmitToGL(uint32_t length) {
    if (!mWantsGLBuffer || !mData || length > mSize) {
        return false;
    }
    if (mGLBuffer == 0) {
        // Without a current context the name stays 0 and draws keep reading host memory.
        GLuint name = 0;
        glGenBuffers(1, &name);
        mGLBuffer = name;
        if (mGLBuffer == 0) {
            return false;
        }
    }
    const GLenum target = ZoMBufferTarget(mUsage);
    ZoGLStateCache::BindBuffer(target, mGLBuffer);
    // Specifying the storage anew (rather than writing into it) lets GL keep the old one for draws
    // in flight instead of waiting for them; it is sized to what this frame uses.
    glBufferData(target, GLsizeiptr(length), mData, mStreamed ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    return true;
}

void ZoMBuffer::DoBind() {
    // A client-side array needs no buffer bound: its pointers are addresses.
    ZoGLStateCache::BindBuffer(ZoMBufferTarget(mUsage), mGLBuffer);
}

void ZoMBuffer::UnBind() {}

const void* ZoMBuffer::DrawPointer(uint32_t byteOffset) const {
    if (mGLBuffer != 0) {
        return reinterpret_cast<const void*>(uintptr_t(byteOffset));
    }
    return mData ? mData + byteOffset : nullptr;
}
