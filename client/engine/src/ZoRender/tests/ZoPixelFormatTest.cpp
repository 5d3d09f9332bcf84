/*
 * Compares the pixel size, GL format, GL type and compressed flag of format codes with a table of
 * expected values, including codes outside the known range, which give 0 for size, format and
 * type.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include "ZoPixelFormat.h"

TEST(ZoPixelFormatTest, GLValuesAndSizesFollowTheCode) {
    struct Row {
        uint32_t code;
        uint32_t size;
        uint32_t format;
        uint32_t type;
    };
    // For the PVRTC rows the size is in bits per pixel, not bytes, and the type is 0, since
    // compressed uploads in GL take no type.
    const Row rows[] = {
        {ZoPixelFormat::NONE, 0, 0, 0},
        {ZoPixelFormat::L8, 1, GL_LUMINANCE, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::LA88, 2, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::RGB565, 2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
        {ZoPixelFormat::RGBA4444, 2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
        {ZoPixelFormat::RGBA5551, 2, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
        {ZoPixelFormat::RGB888, 3, GL_RGB, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::RGBA8888, 4, GL_RGBA, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::A8, 1, GL_ALPHA, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::S8, 1, GL_STENCIL_INDEX8, GL_UNSIGNED_BYTE},
        {ZoPixelFormat::D16, 2, GL_DEPTH_COMPONENT16, GL_UNSIGNED_SHORT},
        {ZoPixelFormat::DXT5, 0, 0, 0},
        {ZoPixelFormat::PVRTC2_RGB, 2, GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, 0},
        {ZoPixelFormat::PVRTC4_RGBA, 4, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0},
        {18, 0, 0, 0},
        {0xFFFFFFFFu, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const ZoPixelFormat f(r.code);
        EXPECT_EQ(r.size, f.GetPixelSize()) << r.code;
        EXPECT_EQ(r.format, f.GetAPIFormat()) << r.code;
        EXPECT_EQ(r.format, f.GetAPIInternalFormat()) << r.code;
        EXPECT_EQ(r.type, f.GetAPIType()) << r.code;
        // Codes 11 to 17 are the compressed ones. The size cannot tell this: DXT5 is compressed,
        // yet its size is 0, like that of NONE.
        EXPECT_EQ(r.code >= 11 && r.code <= 17, f.IsCompressed()) << r.code;
    }
}
