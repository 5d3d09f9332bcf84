/*
 * Makes an empty GL texture on request and copies pixel rectangles into it; an existing GL object
 * is left alone.
 */
#include "ZoCommonTexture.h"

#include <GLES2/gl2.h>

#include "ZoRectangle.h"

const ZoRTTI ZoCommonTexture::sRTTI("ZoCommonTexture", &ZoTexture::sRTTI);

ZoCommonTexture::ZoCommonTexture(uint32_t width, uint32_t height, ZoPixelFormat format)
    : ZoTexture(width, height, format) {}

const ZoRTTI* ZoCommonTexture::GetRTTI() const { return &sRTTI; }

bool ZoCommonTexture::RecreateGLTexture() {
    if (mGLName != 0) {
        return false;
    }
    CreateGLTexture(nullptr, 0);
    return true;
}

void ZoCommonTexture::Upload(const ZoRect& rect, const void* data) {
    if (mFormat.IsCompressed()) {
        return;
    }
    // Rows are packed without padding. Under GL's default alignment of 4, a row of three RGB
    // pixels (9 bytes) would be read as 12 and skew the image.
    int32_t previous = SetTightUnpackAlignment();
    DoBind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                    mFormat.GetAPIFormat(), mFormat.GetAPIType(), data);
    RestoreUnpackAlignment(previous);
}
