#pragma once

#include <cstdint>
#include <string>

#include "ZoPixelFormat.h"

class ZoPixelBuffer;

// The decoded pixels of one cached picture and the file they came from.
class UserImageTexture {
public:
    // Takes pixels (owned from now on).
    UserImageTexture(ZoPixelBuffer* pixels, const std::string& path);
    ~UserImageTexture();
    UserImageTexture(const UserImageTexture&) = delete;
    UserImageTexture& operator=(const UserImageTexture&) = delete;

    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    std::uint32_t GetSrcWidth() const { return GetWidth(); }
    std::uint32_t GetSrcHeight() const { return GetHeight(); }
    ZoPixelFormat GetPixelFormat() const;
    // The first level's pixels, tightly packed rows.
    void* GetPixelData() const;
    const std::string& GetPath() const { return mPath; }

private:
    ZoPixelBuffer* mPixels;
    std::string mPath;
};
