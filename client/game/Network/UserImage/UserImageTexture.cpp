/*
 * Forwards size, format and pixel queries to the one buffer it owns, answering zero, a default
 * format or null without one.
 */
#include "UserImageTexture.h"

#include "ZoPixelBuffer.h"

UserImageTexture::UserImageTexture(ZoPixelBuffer* pixels, const std::string& path) : mPixels(pixels), mPath(path) {}

UserImageTexture::~UserImageTexture() { ZoDeleteThis(mPixels); }

std::uint32_t UserImageTexture::GetWidth() const { return mPixels ? mPixels->GetWidth() : 0; }

std::uint32_t UserImageTexture::GetHeight() const { return mPixels ? mPixels->GetHeight() : 0; }

ZoPixelFormat UserImageTexture::GetPixelFormat() const { return mPixels ? mPixels->mFormat : ZoPixelFormat(); }

void* UserImageTexture::GetPixelData() const {
    if (mPixels == nullptr || !mPixels->IsValid()) return nullptr;
    // Level 0 starts at its own offset in the buffer; the pointer dies with this texture.
    return mPixels->mData + mPixels->mOffsets[0];
}
