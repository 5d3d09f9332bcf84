/*
 * Manages the life of a GL texture object and the size bookkeeping around it. CreateGLTexture
 * reads mWidth, mHeight and mFormat, which must be set beforehand, and leaves the unrounded size
 * in mImageWidth and mImageHeight. Binding and unpack alignment go through ZoGLStateCache, so the
 * cache has to be told whenever a texture name is created or deleted.
 */
#include "ZoTexture.h"

#include <GLES2/gl2.h>

#include "ZoGLExtensions.h"
#include "ZoGLStateCache.h"

const ZoRTTI ZoTexture::sRTTI("ZoTexture", &ZoObjectRef::sRTTI);
// Stays false until CheckSupportPVR has run with a current GL context, so file names chosen
// earlier get no ".pvr" or ".png".
bool ZoTexture::bSupportPVR = false;

ZoTexture::ZoTexture()
    : mGLName(0), mWidth(0), mHeight(0), mFormat(ZoPixelFormat::NONE), mImageWidth(0), mImageHeight(0) {}

ZoTexture::ZoTexture(uint32_t width, uint32_t height, ZoPixelFormat format)
    : mGLName(0), mWidth(width), mHeight(height), mFormat(format), mImageWidth(0), mImageHeight(0) {
    ZoTexture::CreateGLTexture(nullptr, 0);
}

ZoTexture::~ZoTexture() {
    if (mGLName != 0) {
        GLuint name = mGLName;
        glDeleteTextures(1, &name);
        // GL drops the binding of a deleted texture and may hand its name out again, so the cache
        // must not go on treating the name as bound.
        ZoGLStateCache::ForgetTexture(name);
        mGLName = 0;
    }
}

const ZoRTTI* ZoTexture::GetRTTI() const { return &sRTTI; }

void ZoTexture::DoBind() { ZoGLStateCache::BindTexture2D(mGLName); }

uint32_t ZoTexture::NextPowerOfTwo(uint32_t value) {
    if (value == 0) {
        return 0;
    }
    uint32_t result = 1;
    // The second test ends the loop for values above 0x80000000, where another shift would give 0
    // and never finish. 100 gives 128, and 64 stays 64.
    while (result < value && result < 0x80000000u) {
        result <<= 1;
    }
    return result;
}

int32_t ZoTexture::SetTightUnpackAlignment() {
    // The cache knows the alignment it set, so uploads do not read it back from GL.
    const int32_t previous = ZoGLStateCache::GetUnpackAlignment();
    // Rows are packed without padding: five 3-byte pixels take 15 bytes, but with an alignment of
    // 4 GL would step 16 and skew each following row.
    ZoGLStateCache::SetUnpackAlignment(1);
    return previous;
}

void ZoTexture::RestoreUnpackAlignment(int32_t previous) { ZoGLStateCache::SetUnpackAlignment(previous); }

void ZoTexture::CreateGLTexture(const void* data, uint32_t size) {
    GLuint name = 0;
    glGenTextures(1, &name);
    ZoGLStateCache::ForgetTexture(name);
    mGLName = name;
    int32_t previous = SetTightUnpackAlignment();
    // Kept before any rounding below: a 100 x 60 image ends with a GL size of 128 x 64 and an
    // image size of 100 x 60.
    mImageWidth = mWidth;
    mImageHeight = mHeight;
    DoBind();
    const GLenum internalFormat = mFormat.GetAPIInternalFormat();
    const GLenum format = mFormat.GetAPIFormat();
    const GLenum type = mFormat.GetAPIType();
    const GLsizei width = static_cast<GLsizei>(mWidth);
    const GLsizei height = static_cast<GLsizei>(mHeight);
    if (mFormat.IsCompressed()) {
        // Compressed images are never rounded: their size is already what the GL takes.
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, static_cast<GLsizei>(size), data);
    } else if (mWidth != 0 && mHeight != 0 && NextPowerOfTwo(mWidth) == mWidth && NextPowerOfTwo(mHeight) == mHeight) {
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, data);
    } else {
        mWidth = NextPowerOfTwo(mWidth);
        mHeight = NextPowerOfTwo(mHeight);
        // Storage is allocated without data, because GL would read 128 x 64 pixels from a buffer
        // that holds 100 x 60; the sub-image call then copies just the real rows.
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), 0,
                     format, type, nullptr);
        if (data && size != 0) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(mImageWidth),
                            static_cast<GLsizei>(mImageHeight), format, type, data);
        }
    }
    RestoreUnpackAlignment(previous);
}

void ZoTexture::DeleteGLTexture() {
    GLuint name = mGLName;
    glDeleteTextures(1, &name);
    ZoGLStateCache::ForgetTexture(name);
    mGLName = 0;
}

bool ZoTexture::HasPVRTexture(const std::string& name) {
    static const char* const kNames[] = {"bg_bang2",       "effect_levelup", "game_out_bg",
                                         "boomm",          "tanchishe03",    "tanchi_tuowei2",
                                         "tanchi_tuowei4", "effect2",        "effect_supermode"};
    for (const char* known : kNames) {
        // The whole name must match, case included: "effect2" is found, "ui/effect2" is not.
        if (name == known) {
            return true;
        }
    }
    return false;
}

void ZoTexture::CheckSupportPVR() { bSupportPVR = ZoGLExtensions::Has("GL_IMG_texture_compression_pvrtc"); }
