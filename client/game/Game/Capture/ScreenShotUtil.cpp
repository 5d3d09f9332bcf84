/*
 * Captures a region of the drawn frame as a JPEG held in memory. RequestShot stores what is
 * wanted, and TryShotScreen2Jpg does the work on a later call: it settles the final size, reads
 * the pixels back, resamples them if the sizes differ and encodes them. Rows stay bottom first, as
 * OpenGL delivers them, until the encoder reverses them. The read-back needs the OpenGL context
 * current on the calling thread.
 */
#include "ScreenShotUtil.h"

#include <algorithm>
#include <vector>

#include <GLES2/gl2.h>

#include "JpegWriter.h"
#include "ZoRender.h"

namespace VeyGame {
namespace {

constexpr int kPictureCapacity = 10240;
constexpr int kEncodeCapacity = 102400;
constexpr int kShotQuality = 50;
// The framebuffer the frame is drawn into on this platform.
constexpr GLuint kFrameBuffer = 1;

}  // namespace

ScreenShotUtil* ScreenShotUtil::sInstance = nullptr;

ScreenShotUtil* ScreenShotUtil::GetIns() {
    if (sInstance == nullptr) {
        sInstance = new ScreenShotUtil();
    }
    return sInstance;
}

void ScreenShotUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

ScreenShotUtil::ScreenShotUtil() : mPicture(kPictureCapacity, kPictureCapacity) {}

// One request is held at a time; a second one made before the capture replaces the first.
void ScreenShotUtil::RequestShot(const ZoRect& region, int width, int height) {
    mRegion = region;
    mTargetWidth = width;
    mTargetHeight = height;
    mPending = true;
}

int ScreenShotUtil::TryShotScreen2Jpg() {
    if (!mPending || mRegion.left >= mRegion.right || mRegion.top >= mRegion.bottom) {
        return 0;
    }
    const ZoRect target = ComputeFinalRT(mRegion, mTargetWidth, mTargetHeight);
    const int width = target.Width();
    const int height = target.Height();
    if (width <= 0 || height <= 0) {
        // Nothing to read: an empty picture, and the capture is over.
        mPicture.Reset(kEncodeCapacity);
        mPending = false;
        return 0;
    }
    // Sized for the scaled picture, 4 bytes a pixel; the full-size region gets its own buffer in
    // ShotScreenPixels.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    ShotScreenPixels(mRegion, width, height, pixels.data());
    StructJpg(width, height, pixels.data(), 4);
    mPending = false;
    return 0;
}

ZoRect ScreenShotUtil::ComputeFinalRT(const ZoRect& region, int width, int height) {
    const int rw = region.Width();
    const int rh = region.Height();
    if (width <= 0) {
        return ZoRect(0, 0, 0, 0);
    }
    // The picture is never enlarged: a width or height beyond the region's is cut to the region's.
    const int w = std::min(width, rw);
    if (height > 0) {
        return ZoRect(0, 0, w, std::min(height, rh));
    }
    if (rw <= 0 || rh <= 0) {
        return ZoRect(0, 0, 0, 0);
    }
    // A 1000 x 500 region asked for at width 400 has the ratio 2 and gets height 200. A very flat
    // one, 1000 x 10 at width 50, comes to 0.5 and is cut to 0, which TryShotScreen2Jpg treats as
    // an empty picture.
    const int h = static_cast<int>(static_cast<float>(w) / (static_cast<float>(rw) / static_cast<float>(rh)));
    return ZoRect(0, 0, w, h);
}

void ScreenShotUtil::ShotScreenPixels(const ZoRect& region, int width, int height, std::uint8_t* dst) {
    const int rw = region.Width();
    const int rh = region.Height();
    if (rw <= 0 || rh <= 0 || width <= 0 || height <= 0 || dst == nullptr) {
        return;
    }
    // OpenGL counts rows from the bottom, the region from the top. On a screen 720 high, a region
    // whose bottom is 200 is read from row 520 upwards. Without a renderer the read starts at row
    // 0.
    const int screenHeight =
        ZoRender::sInstance != nullptr ? static_cast<int>(ZoRender::sInstance->GetResolutionH()) : region.bottom;
    std::vector<std::uint8_t> read(static_cast<std::size_t>(rw) * static_cast<std::size_t>(rh) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, kFrameBuffer);
    // Rows must follow each other without padding, because the pixels are indexed by width times
    // 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(region.left, screenHeight - region.bottom, rw, rh, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    // Equal sizes are copied directly; the filter would still mix neighbouring pixels and soften
    // the picture.
    if (width == rw && height == rh) {
        std::copy(read.begin(), read.end(), dst);
    } else {
        FilterPixels(rw, rh, read.data(), width, height, dst);
    }
}

void ScreenShotUtil::FilterPixels(int srcW, int srcH, const std::uint8_t* src, int width, int height,
                                  std::uint8_t* dst) {
    if (srcW <= 0 || srcH <= 0 || width <= 0 || height <= 0 || src == nullptr || dst == nullptr) {
        return;
    }
    // A side of 1 has no step to spread; it samples the first row or column.
    const std::int64_t stepX = width > 1 ? ((static_cast<std::int64_t>(srcW) << 16) - 65536) / (width - 1) : 0;
    // Spreads the target rows so that the last one lands on the last source row at most. From 5
    // rows to 3 the step is 4 * 65536 / 2, or 2.0 in 16.16, which picks rows 0, 2 and 4.
    const std::int64_t stepY = height > 1 ? ((static_cast<std::int64_t>(srcH) << 16) - 65536) / (height - 1) : 0;
    for (int i = 0; i < height; ++i) {
        const int y = static_cast<int>((i * stepY) >> 16);
        // The last row has no neighbour below and serves as its own, which keeps the reads inside
        // the source; columns do the same.
        const int y1 = y + 1 < srcH ? y + 1 : y;
        for (int j = 0; j < width; ++j) {
            const int x = static_cast<int>((j * stepX) >> 16);
            const int x1 = x + 1 < srcW ? x + 1 : x;
            const std::uint8_t* p = src + (static_cast<std::size_t>(y) * srcW + x) * 4;
            const std::uint8_t* px = src + (static_cast<std::size_t>(y) * srcW + x1) * 4;
            const std::uint8_t* py = src + (static_cast<std::size_t>(y1) * srcW + x) * 4;
            const std::uint8_t* pxy = src + (static_cast<std::size_t>(y1) * srcW + x1) * 4;
            std::uint8_t* out = dst + (static_cast<std::size_t>(i) * width + j) * 4;
            for (int c = 0; c < 4; ++c) {
                // The weights 4, 2, 1 and 1 add up to 8, so the shift by 3 keeps the result within
                // a byte. Values 100, 60, 40 and 40 give 600 >> 3 = 75.
                out[c] = static_cast<std::uint8_t>((4 * p[c] + 2 * px[c] + py[c] + pxy[c]) >> 3);
            }
        }
    }
}

void ScreenShotUtil::StructJpg(int width, int height, const std::uint8_t* pixels, int channels) {
    // Emptied before the channel check, so an unsupported channel count leaves an empty picture
    // and not the previous one.
    mPicture.Reset(kEncodeCapacity);
    if (channels != 4) {
        return;
    }
    WriteJpeg(pixels, width, height, kShotQuality, true, mPicture);
}

}  // namespace VeyGame
