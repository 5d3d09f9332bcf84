/*
 * Answers the GL and size queries of a pixel format from one constant table, with the format code
 * as the row number. The getters each read one column of that row, so the rows must stay in the
 * order of the Code enum.
 */
#include "ZoPixelFormat.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace {

struct FormatRow {
    // Bytes in the uncompressed rows but bits in the PVRTC ones: 4 means 4 bytes for RGBA8888 and
    // 4 bits for PVRTC4_RGB.
    uint32_t size;
    uint32_t apiFormat;
    uint32_t apiType;
};

// Indexed by code; internal format and format are one value in GL ES 2.0.
constexpr FormatRow kFormats[] = {
    {0, 0, 0},                                     // NONE
    {1, GL_LUMINANCE, GL_UNSIGNED_BYTE},           // L8
    {2, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},     // LA88
    {2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},          // RGB565
    {2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},       // RGBA4444
    {2, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},       // RGBA5551
    {3, GL_RGB, GL_UNSIGNED_BYTE},                 // RGB888
    {4, GL_RGBA, GL_UNSIGNED_BYTE},                // RGBA8888
    {1, GL_ALPHA, GL_UNSIGNED_BYTE},               // A8
    {1, GL_STENCIL_INDEX8, GL_UNSIGNED_BYTE},      // S8
    {2, GL_DEPTH_COMPONENT16, GL_UNSIGNED_SHORT},  // D16
    {0, 0, 0},                                     // DXT1
    {0, 0, 0},                                     // DXT3
    {0, 0, 0},                                     // DXT5
    {2, GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, 0},    // PVRTC2_RGB
    {2, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0},   // PVRTC2_RGBA
    {4, GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, 0},    // PVRTC4_RGB
    {4, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0},   // PVRTC4_RGBA
};
constexpr uint32_t kFormatCount = sizeof(kFormats) / sizeof(kFormats[0]);

}  // namespace

uint32_t ZoPixelFormat::GetAPIInternalFormat() const { return GetAPIFormat(); }

// The constructor accepts any number, so the code is checked here. Being unsigned it needs only
// the upper bound: 17 reads the last row, 18 gives 0.
uint32_t ZoPixelFormat::GetAPIFormat() const { return mFormat < kFormatCount ? kFormats[mFormat].apiFormat : 0; }

uint32_t ZoPixelFormat::GetAPIType() const { return mFormat < kFormatCount ? kFormats[mFormat].apiType : 0; }

uint32_t ZoPixelFormat::GetPixelSize() const { return mFormat < kFormatCount ? kFormats[mFormat].size : 0; }
