#pragma once

#include <cstdint>
#include <string>

#include "ZoTexture.h"

class ZoAsyncTextureLoadTask;
class ZoPixelBuffer;

// A texture read from an image file, at once or by a streaming worker (ZoStreamingManager),
// shrunk to half size when the global scale coefficient is set, optionally with mip-maps.
// A file that cannot be read leaves the texture empty: no GL object, sizes and format 0.
class ZoSourceTexture : public ZoTexture {
public:
    static const ZoRTTI sRTTI;

    // path has no extension; the constructor appends the one the device loads (see ChooseFileName).
    // With async the file is decoded on a worker and the GL object made by the streaming update;
    // without a streaming manager it is loaded at once.
    ZoSourceTexture(const std::string& path, bool mipmaps, bool releasePixels, bool async);
    // Hands a pending load task back to the streaming manager and frees the pixels.
    ~ZoSourceTexture() override;

    const ZoRTTI* GetRTTI() const override;

    // A new texture owned by the caller.
    static ZoSourceTexture* Create(const std::string& path, bool mipmaps, bool releasePixels, bool async);

    // The path with the extension this device loads: ".pvr" or ".png" only with PVR support and no
    // global coefficient, else ".pzd".
    static std::string ChooseFileName(const std::string& path);

    // Reloads the file when there is no GL object (a pending load is abandoned); false when the
    // texture already has one.
    bool RecreateGLTexture() override;

    // Decodes the file into the pixels unless some are held.
    void LoadPixelData();
    // Uploads the levels above 0 from the pixels, or lets the GL generate them from level 0 when
    // the pixels have one level only.
    void CreateMipmap();
    // Takes pixels (owned from now on) as the texture's image: size and format from level 0, the GL
    // object, the mip-maps when asked for, and the pixels are dropped when release is set. Null
    // pixels leave the texture as it is. Main thread.
    void AdoptPixels(ZoPixelBuffer* pixels);

    // Reads the image at path (with its extension) and returns it shrunk by the global
    // coefficient into a new half-size buffer owned by the caller; null when the file cannot be read.
    static ZoPixelBuffer* ZoomByGlobalCoef(const std::string& path);
    // Half-size 2:1 reduction with a weighted average of each pixel and its right and lower
    // neighbours (the edges repeat their last column and row).
    static void LineAVGFilter(ZoPixelBuffer* source, ZoPixelBuffer* destination);
    // One pixel of every third column of every third row.
    static void PointFilter(ZoPixelBuffer* source, ZoPixelBuffer* destination);

    const std::string& GetFilePath() const { return mFilePath; }
    ZoPixelBuffer* GetPixels() const { return mPixels; }
    ZoAsyncTextureLoadTask* GetLoadTask() const { return mLoadTask; }

    bool mReleasePixels;
    ZoPixelBuffer* mPixels;  // owned
    std::string mFilePath;
    bool mMipmaps;
    // Owned until handed back with ZoStreamingManager::RemoveStreamingTask.
    ZoAsyncTextureLoadTask* mLoadTask;

private:
    // Makes the GL object from the pixels held, then mip-maps and the release of the pixels.
    void UploadPixels();
    // Reads the file and makes the GL object: in bands when the pixels would only be released.
    void LoadImage();
    // Uploads the bands of an image as they are decoded.
    class Bands;
    // The GL object of an image read in bands, made for its size and format; false when none was
    // made. Then each band of rows, in order.
    bool BeginBands(uint32_t width, uint32_t height, const ZoPixelFormat& format);
    void UploadRows(uint32_t first, uint32_t count, const uint8_t* data);
    // Reads the file with the image loader; null without a loader.
    static ZoPixelBuffer* ReadFile(const std::string& path);
};
