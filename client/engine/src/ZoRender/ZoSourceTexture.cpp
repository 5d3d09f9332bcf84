/*
 * Turns an image file into a GL texture. LoadImage either passes decoded bands straight to GL or
 * holds the whole image in mPixels and hands it to UploadPixels, which creates level 0, then the
 * mip-maps, then drops the pixels when mReleasePixels is set. With async a task is queued instead,
 * and AdoptPixels takes in an already decoded image and joins the same upload step. A nonzero
 * ZoConfig::mGlobalCoef sends the file through ZoomByGlobalCoef, which needs the whole image in
 * memory.
 */
#include "ZoSourceTexture.h"

#include <algorithm>
#include <cstring>

#include <GLES2/gl2.h>

#include "ZoAsyncTextureLoadTask.h"
#include "ZoConfig.h"
#include "ZoFileName.h"
#include "ZoImageLoader.h"
#include "ZoImageReader.h"
#include "ZoPixelBuffer.h"
#include "ZoStreamingManager.h"

const ZoRTTI ZoSourceTexture::sRTTI("ZoSourceTexture", &ZoTexture::sRTTI);

ZoSourceTexture::ZoSourceTexture(const std::string& path, bool mipmaps, bool releasePixels, bool async)
    : mReleasePixels(releasePixels),
      mPixels(nullptr),
      mFilePath(ChooseFileName(path)),
      mMipmaps(mipmaps),
      mLoadTask(nullptr) {
    if (async && ZoStreamingManager::sInstance) {
        // The task is stored before it is queued, because CreateStreamingTask may execute it on
        // the spot when a worker thread never started; the texture's fields must be complete by
        // then.
        mLoadTask = new ZoAsyncTextureLoadTask(this);
        ZoStreamingManager::sInstance->CreateStreamingTask(mLoadTask);
        return;
    }
    LoadImage();
}

ZoSourceTexture::~ZoSourceTexture() {
    ZoAsyncTextureLoadTask* task = mLoadTask;
    mLoadTask = nullptr;
    if (task) {
        // A load that completes now has no texture left to fill; the worker never reads this.
        task->mTexture = nullptr;
    }
    ZoStreamingManager::ReleaseTask(task);
    ZoDeleteThis(mPixels);
    mPixels = nullptr;
}

const ZoRTTI* ZoSourceTexture::GetRTTI() const { return &sRTTI; }

ZoSourceTexture* ZoSourceTexture::Create(const std::string& path, bool mipmaps, bool releasePixels, bool async) {
    return new ZoSourceTexture(path, mipmaps, releasePixels, async);
}

// With PVR support, a coefficient of 0 and binary loading, "effect2" is in the HasPVRTexture list
// and becomes "effect2.pvr", while an unlisted name gets ".pzd". The list holds bare names, hence
// the SafeName call before the lookup.
std::string ZoSourceTexture::ChooseFileName(const std::string& path) {
    if (IsSupportPVR() && ZoConfig::mGlobalCoef == 0) {
        if (!ZoConfig::mBinaryLoad) {
            return path + ".png";
        }
        return path + (HasPVRTexture(ZoFileNameHelper::SafeName(path)) ? ".pvr" : ".pzd");
    }
    return path + ".pzd";
}

bool ZoSourceTexture::RecreateGLTexture() {
    if (mLoadTask) {
        // Finishing a completed load here may already give the texture its GL object.
        ZoAsyncTextureLoadTask* task = mLoadTask;
        // Cleared first, because ReleaseTask may delete the task or leave it to the manager, and
        // either way this texture no longer owns it.
        mLoadTask = nullptr;
        ZoStreamingManager::ReleaseTask(task);
    }
    if (mGLName != 0) {
        return false;
    }
    LoadImage();
    return true;
}

class ZoSourceTexture::Bands : public ZoImageBands {
public:
    explicit Bands(ZoSourceTexture& texture) : mTexture(texture) {}
    bool Begin(uint32_t width, uint32_t height, const ZoPixelFormat& format) override {
        // Compressed formats are refused because UploadRows relies on glTexSubImage2D, which takes
        // uncompressed pixels only.
        return !format.IsCompressed() && mTexture.BeginBands(width, height, format);
    }
    bool Rows(uint32_t first, uint32_t count, const uint8_t* data) override {
        mTexture.UploadRows(first, count, data);
        return true;
    }

private:
    ZoSourceTexture& mTexture;
};

void ZoSourceTexture::LoadImage() {
    // Pixels that are neither kept, shrunk nor mip-mapped go to GL a band at a time as they are
    // decoded: the whole image is never held beside the texture.
    if (mPixels || !mReleasePixels || mMipmaps || ZoConfig::mGlobalCoef != 0 || !ZoImageLoader::sInstance) {
        LoadPixelData();
        UploadPixels();
        return;
    }
    // BeginBands overwrites these fields before the first row arrives, so a decode that fails
    // halfway needs the old values to go back to.
    const uint32_t width = mWidth;
    const uint32_t height = mHeight;
    const ZoPixelFormat format = mFormat;
    Bands bands(*this);
    if (!ZoImageLoader::sInstance->ReadImageFileInBands(mFilePath, bands)) {
        // As when the file cannot be read whole: no GL object, and the texture as it was.
        if (mGLName != 0) DeleteGLTexture();
        mWidth = width;
        mHeight = height;
        mFormat = format;
    }
}

// CreateGLTexture works from the three fields set here: it allocates level 0 without data and may
// round mWidth and mHeight up. UploadRows then fills the image area.
bool ZoSourceTexture::BeginBands(uint32_t width, uint32_t height, const ZoPixelFormat& format) {
    if (mGLName != 0) DeleteGLTexture();
    mWidth = width;
    mHeight = height;
    mFormat = format;
    CreateGLTexture(nullptr, 0);
    return mGLName != 0;
}

void ZoSourceTexture::UploadRows(uint32_t first, uint32_t count, const uint8_t* data) {
    const int32_t previous = SetTightUnpackAlignment();
    DoBind();
    // The row length is mImageWidth, not mWidth: an image 100 pixels wide sits in a texture 128
    // wide, but its bands carry 100 pixels a row.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(first), static_cast<GLsizei>(mImageWidth),
                    static_cast<GLsizei>(count), mFormat.GetAPIFormat(), mFormat.GetAPIType(), data);
    RestoreUnpackAlignment(previous);
}

ZoPixelBuffer* ZoSourceTexture::ReadFile(const std::string& path) {
    if (!ZoImageLoader::sInstance) {
        return nullptr;
    }
    return ZoImageLoader::sInstance->ReadImageFile(path);
}

void ZoSourceTexture::LoadPixelData() {
    if (mPixels) {
        return;
    }
    mPixels = ZoConfig::mGlobalCoef != 0 ? ZoomByGlobalCoef(mFilePath) : ReadFile(mFilePath);
    if (mPixels) {
        mWidth = mPixels->GetWidth(0);
        mHeight = mPixels->GetHeight(0);
        mFormat = mPixels->mFormat;
    }
}

void ZoSourceTexture::AdoptPixels(ZoPixelBuffer* pixels) {
    if (!pixels) {
        return;
    }
    // Ownership has already passed to this call, so when an image is held the new one must be
    // freed here.
    if (mPixels) {
        pixels->DeleteThis();
        return;
    }
    mPixels = pixels;
    UploadPixels();
}

void ZoSourceTexture::UploadPixels() {
    if (!mPixels) {
        return;
    }
    // Size and format always come from the pixels: after an earlier upload the stored size is
    // the rounded GL size, which the image data does not cover.
    mWidth = mPixels->GetWidth(0);
    mHeight = mPixels->GetHeight(0);
    mFormat = mPixels->mFormat;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    // Pixels that are not valid leave data null and size 0, and an uncompressed texture is then
    // created empty.
    if (mPixels->IsValid() && mPixels->mData) {
        data = mPixels->mData + mPixels->mOffsets[0];
        size = mPixels->GetLevelSize(0);
    }
    CreateGLTexture(data, size);
    if (mMipmaps) {
        CreateMipmap();
    }
    // The release comes last, because CreateGLTexture (through data) and CreateMipmap both read
    // from mPixels.
    if (mReleasePixels) {
        mPixels->DeleteThis();
        mPixels = nullptr;
    }
}

void ZoSourceTexture::CreateMipmap() {
    if (!mPixels || !mPixels->IsValid()) {
        return;
    }
    int32_t previous = SetTightUnpackAlignment();
    DoBind();
    const ZoPixelFormat format = mPixels->mFormat;
    const uint32_t levels = mPixels->mLevelCount;
    // With one level the loop below does not run. With four it uploads levels 1, 2 and 3, level 0
    // being in place from CreateGLTexture.
    if (levels == 1) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    for (uint32_t i = 1; i < levels; ++i) {
        const uint8_t* data = mPixels->mData + mPixels->mOffsets[i];
        const GLsizei width = static_cast<GLsizei>(mPixels->GetWidth(i));
        const GLsizei height = static_cast<GLsizei>(mPixels->GetHeight(i));
        if (format.IsCompressed()) {
            glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), format.GetAPIInternalFormat(), width, height,
                                   0, static_cast<GLsizei>(mPixels->GetLevelSize(i)), data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), format.GetAPIInternalFormat(), width, height, 0,
                         format.GetAPIFormat(), format.GetAPIType(), data);
        }
    }
    RestoreUnpackAlignment(previous);
}

ZoPixelBuffer* ZoSourceTexture::ZoomByGlobalCoef(const std::string& path) {
    ZoPixelBuffer* source = ReadFile(path);
    if (!source) {
        return nullptr;
    }
    ZoPixelBuffer* destination =
        new ZoPixelBuffer(source->GetWidth(0) / 2, source->GetHeight(0) / 2, source->mFormat, 1, 1);
    if (ZoConfig::mGlobalCoef == 2) {
        LineAVGFilter(source, destination);
    } else if (ZoConfig::mGlobalCoef == 3) {
        PointFilter(source, destination);
    }
    // The source is needed only while the filter runs; the caller gets just the half-size copy.
    source->DeleteThis();
    return destination;
}

namespace {

// Both buffers hold uncompressed pixels of one size; false when a filter cannot work on them.
bool Filterable(const ZoPixelBuffer* source, const ZoPixelBuffer* destination) {
    // Equal pixel sizes matter because both filters step through the two buffers with the source's
    // byte count per pixel.
    return source && destination && source->IsValid() && destination->IsValid() && !source->mFormat.IsCompressed() &&
           source->mPixelSize != 0 && source->mPixelSize == destination->mPixelSize;
}

}  // namespace

void ZoSourceTexture::LineAVGFilter(ZoPixelBuffer* source, ZoPixelBuffer* destination) {
    if (!Filterable(source, destination)) {
        return;
    }
    const uint32_t w = source->GetWidth(0);
    const uint32_t h = source->GetHeight(0);
    const uint32_t w2 = destination->GetWidth(0);
    const uint32_t h2 = destination->GetHeight(0);
    if (w == 0 || h == 0) {
        return;
    }
    // 16.16 fixed-point steps; a destination one pixel wide or high samples the first column or row.
    const uint64_t dx = w2 > 1 ? ((static_cast<uint64_t>(w) << 16) - 65536u) / (w2 - 1) : 0;
    const uint64_t dy = h2 > 1 ? ((static_cast<uint64_t>(h) << 16) - 65536u) / (h2 - 1) : 0;
    // Three channels, a fourth for four-byte pixels; smaller pixels only have their own bytes.
    const uint32_t channels = std::min<uint32_t>(source->mPixelSize, 4);
    for (uint32_t i = 0; i < h2; ++i) {
        const uint32_t y = static_cast<uint32_t>(std::min<uint64_t>((i * dy) >> 16, h - 1));
        const uint32_t y1 = std::min(y + 1, h - 1);
        for (uint32_t j = 0; j < w2; ++j) {
            const uint32_t x = static_cast<uint32_t>(std::min<uint64_t>((j * dx) >> 16, w - 1));
            const uint32_t x1 = std::min(x + 1, w - 1);
            const uint8_t* p00 = (*source)(x, y, 0, 0);
            const uint8_t* p10 = (*source)(x1, y, 0, 0);
            const uint8_t* p01 = (*source)(x, y1, 0, 0);
            const uint8_t* p11 = (*source)(x1, y1, 0, 0);
            uint8_t* out = (*destination)(j, i, 0, 0);
            for (uint32_t c = 0; c < channels; ++c) {
                // The weights 4, 2, 1 and 1 add up to 8, so the shift by 3 divides by their sum
                // and the result stays within 255: 100, 60, 20 and 20 give 560 >> 3 = 70.
                out[c] = static_cast<uint8_t>((4u * p00[c] + 2u * p10[c] + p01[c] + p11[c]) >> 3);
            }
        }
    }
}

void ZoSourceTexture::PointFilter(ZoPixelBuffer* source, ZoPixelBuffer* destination) {
    if (!Filterable(source, destination)) {
        return;
    }
    // Dividing by 3 keeps c * 3 inside the source, and the minimum keeps the writes inside the
    // destination: a source 10 wide gives 3 columns, read at 0, 3 and 6.
    const uint32_t rows = std::min(source->GetHeight(0) / 3, destination->GetHeight(0));
    const uint32_t columns = std::min(source->GetWidth(0) / 3, destination->GetWidth(0));
    const uint32_t pixelSize = source->mPixelSize;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            std::memcpy((*destination)(c, r, 0, 0), (*source)(c * 3, r * 3, 0, 0), pixelSize);
        }
    }
}
