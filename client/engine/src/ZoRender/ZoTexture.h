#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectNEK.h"
#include "ZoPixelFormat.h"

// One GL ES 2.0 texture object with its size and pixel format. The image occupies the top-left
// image width x image height texels; width and height are those of the GL texture, rounded up to
// powers of two for uncompressed images. A texture palette keeps the slot index in the ID.
// Every operation needs the GL context current (main thread).
class ZoTexture : public ZoObjectNEK {
public:
    static const ZoRTTI sRTTI;

    // No GL object.
    ZoTexture();
    // An empty GL object of that size and format (no pixel data).
    ZoTexture(uint32_t width, uint32_t height, ZoPixelFormat format);
    // Deletes the GL object.
    ~ZoTexture() override;

    const ZoRTTI* GetRTTI() const override;

    // Binds the GL object to GL_TEXTURE_2D of the active unit.
    virtual void DoBind();
    // Creates the GL object of width x height (already stored) and fills level 0 from data (size
    // bytes; null for an empty texture). Filters and wrapping are left to the render states.
    virtual void CreateGLTexture(const void* data, uint32_t size);
    // Deletes the GL object and clears the name, so that RecreateGLTexture can rebuild it.
    virtual void DeleteGLTexture();
    // Rebuilds the GL object when there is none; true when it did.
    virtual bool RecreateGLTexture() = 0;

    // True for the resource names that exist as PVR files (bare names: no folder, no extension).
    static bool HasPVRTexture(const std::string& name);
    // Records whether the current GL context takes PVRTC textures.
    static void CheckSupportPVR();
    static bool IsSupportPVR() { return bSupportPVR; }
    static bool bSupportPVR;

    // The smallest power of two at or above value; 0 stays 0.
    static uint32_t NextPowerOfTwo(uint32_t value);

    uint32_t GetWidth() const { return mWidth; }
    uint32_t GetHeight() const { return mHeight; }
    uint32_t GetImageWidth() const { return mImageWidth; }
    uint32_t GetImageHeight() const { return mImageHeight; }
    ZoPixelFormat GetFormat() const { return mFormat; }
    uint32_t GetGLName() const { return mGLName; }

    uint32_t mGLName;
    uint32_t mWidth;
    uint32_t mHeight;
    ZoPixelFormat mFormat;
    uint32_t mImageWidth;
    uint32_t mImageHeight;

protected:
    // Sets GL_UNPACK_ALIGNMENT to 1 and returns the value it had, for RestoreUnpackAlignment.
    static int32_t SetTightUnpackAlignment();
    static void RestoreUnpackAlignment(int32_t previous);
};
