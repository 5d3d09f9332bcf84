#pragma once

#include <cstdint>

#include "DataContainer.h"
#include "ZoRectangle.h"

namespace VeyGame {

// Reads a region of the finished frame from the screen once a capture is pending and keeps it
// as JPEG bytes.
class ScreenShotUtil {
public:
    // The single instance, made on first use.
    static ScreenShotUtil* GetIns();
    static void Release();

    ScreenShotUtil();

    // Asks for a capture of region (screen pixels, top-left origin) scaled to at most width x
    // height (height <= 0 keeps the region's aspect) at the next frame.
    void RequestShot(const ZoRect& region, int width, int height);
    // Once a frame after drawing. Always 0.
    int TryShotScreen2Jpg();
    static ZoRect ComputeFinalRT(const ZoRect& region, int width, int height);
    // Reads region from the framebuffer the frame was drawn into as a width x height RGBA picture,
    // rows bottom first as the screen gives them.
    static void ShotScreenPixels(const ZoRect& region, int width, int height, std::uint8_t* dst);
    // 16.16 fixed-point resampling; a target side of 1 takes the first row or column.
    static void FilterPixels(int srcW, int srcH, const std::uint8_t* src, int width, int height, std::uint8_t* dst);
    // Encodes at quality 50 into the picture, rows reversed (the last row is written first).
    void StructJpg(int width, int height, const std::uint8_t* pixels, int channels);

    ZoRect mRegion;
    int mTargetWidth = 0;
    int mTargetHeight = 0;
    bool mPending = false;
    DataContainer mPicture;

private:
    static ScreenShotUtil* sInstance;
};

}  // namespace VeyGame
