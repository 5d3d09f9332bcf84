/*
 * Picks the adaptation record that fits the device screen and turns it into one uniform scale,
 * centring offsets and three screen rectangles, which the conversion methods then apply to design
 * coordinates. LoadCfg drives the whole chain: it fills the record map, passes the renderer's
 * resolution to Adaptor and ends with ComputeScale. Adaptor stores only the screen size and the
 * chosen type, so after a direct call to it the scale and rectangles still describe the earlier
 * screen until ComputeScale runs.
 */
#include "DeviceAdaptor.h"

#include <algorithm>

#include "ConfigText.h"
#include "XpkBinLoader.h"
#include "ZoRender.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kDesignWidth = 640;
constexpr std::int32_t kDesignHeight = 960;

// Used when the table holds no record of the current type: the design itself, at the origin.
const DeviceAdaptor::AdaptorData& DefaultRecord() {
    static const DeviceAdaptor::AdaptorData record = {0,    "default", 0,     0, 0, kDesignWidth, kDesignHeight,
                                                      0.0f, 0.0f,      false, 0, 0};
    return record;
}

}  // namespace

// Until ComputeScale has run the rectangles are empty, so GetFullAdaptorPos and GetFullAdaptorSize
// give 0, while GetFullAdaptor2Pos already works at factor 1 because it reads only the two widths.
DeviceAdaptor::DeviceAdaptor()
    : mCurrentType(0),
      mBaseWidth(kDesignWidth),
      mBaseHeight(kDesignHeight),
      mScreenWidth(kDesignWidth),
      mScreenHeight(kDesignHeight),
      mAxisFactorX(0.0f),
      mAxisFactorY(0.0f),
      mContentRect{0.0f, 0.0f, 0.0f, 0.0f},
      mBaseRect{0.0f, 0.0f, 0.0f, 0.0f},
      mScreenRect{0.0f, 0.0f, 0.0f, 0.0f},
      mScale(1.0f),
      mOffsetX(0.0f),
      mOffsetY(0.0f) {}

void DeviceAdaptor::LoadCfg(const char* path) {
    mRecords.clear();
    ReadTableRecords<AdaptorConfigData>(path, [this](const AdaptorConfigData& r) {
        const AdaptorData data = {r.type,     FixedText(r.name), r.unused,     r.originX,
                                  r.originY,  r.designW,         r.designH,    r.minRatio,
                                  r.maxRatio, r.sizeRule != 0,   r.widthLimit, r.heightLimit};
        mRecords.emplace(r.type, data);
    });
    std::int32_t width = kDesignWidth;
    std::int32_t height = kDesignHeight;
    if (ZoRender::sInstance != nullptr) {
        width = static_cast<std::int32_t>(ZoRender::sInstance->GetResolutionW());
        height = static_cast<std::int32_t>(ZoRender::sInstance->GetResolutionH());
    }
    if (!Adaptor(width, height)) {
        ubxLog("DeviceAdaptor: no adaptation record accepts %d x %d", width, height);
    }
    // Runs even when no record accepted the screen: GetAdaptor then gives the table's type 0
    // record, if there is one, or the default design.
    ComputeScale();
}

bool DeviceAdaptor::Adaptor(std::int32_t width, std::int32_t height) {
    // Stored before the search, so ComputeScale measures the real screen even when no record
    // accepts it.
    mScreenWidth = width;
    mScreenHeight = height;
    mCurrentType = 0;
    for (const auto& entry : mRecords) {
        if (CanAdaptorData(width, height, entry.second)) {
            mCurrentType = entry.first;
            return true;
        }
    }
    return false;
}

bool DeviceAdaptor::CanAdaptorData(std::int32_t width, std::int32_t height, const AdaptorData& record) {
    if (height <= 0) {
        return false;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio < record.minRatio || ratio > record.maxRatio) {
        return false;
    }
    // Both limits must be exceeded strictly. With limits 640 x 960, a 640 x 1136 screen does not
    // count as larger because its width only equals the limit, so a record with sizeRule refuses
    // it and one without accepts it, provided the ratio fits.
    const bool larger = record.widthLimit < width && record.heightLimit < height;
    return record.sizeRule ? larger : !larger;
}

const DeviceAdaptor::AdaptorData& DeviceAdaptor::GetAdaptor() const {
    const auto found = mRecords.find(mCurrentType);
    return found == mRecords.end() ? DefaultRecord() : found->second;
}

void DeviceAdaptor::ComputeScale() {
    const AdaptorData& record = GetAdaptor();
    // A record without a design size would divide by zero: it stands for the base design.
    const bool sized = record.designW > 0 && record.designH > 0;
    const double dw = sized ? record.designW : mBaseWidth;
    const double dh = sized ? record.designH : mBaseHeight;
    const double sw = mScreenWidth;
    const double sh = mScreenHeight;
    const double cx = sw / dw;
    const double cy = sh / dh;
    // Worked in double and written as (screen - design x scale) / 2, the same value as
    // design x (cy - cx) / 2 without the rounding that would cost whole pixels when truncated.
    double scale;
    double offsetX = 0.0;
    double offsetY = 0.0;
    // The smaller factor wins so that the whole design stays visible, and the spare space on the
    // other axis is split evenly. For a 640 x 960 record on a 750 x 1334 screen, cx is 1.171875
    // and cy about 1.39, so offsetY is (1334 - 1125) / 2 = 104.5 and the content runs from 104.5
    // down to 1229.5.
    if (cx < cy) {
        scale = cx;
        offsetY = (sh - dh * cx) * 0.5;
        mContentRect = {0.0f, static_cast<float>(offsetY), static_cast<float>(sw), static_cast<float>(sh - offsetY)};
    } else {
        scale = cy;
        offsetX = (sw - dw * cy) * 0.5;
        mContentRect = {static_cast<float>(offsetX), 0.0f, static_cast<float>(sw - offsetX), static_cast<float>(sh)};
    }
    mScale = static_cast<float>(scale);
    mOffsetX = static_cast<float>(offsetX);
    mOffsetY = static_cast<float>(offsetY);
    mScreenRect = {0.0f, 0.0f, static_cast<float>(sw), static_cast<float>(sh)};
    // Fits 640 x 960 whatever design size the record has, so this rectangle differs from the
    // content rectangle when the record's proportions do.
    const double g = std::min(sw / mBaseWidth, sh / mBaseHeight);
    const double mx = (sw - g * mBaseWidth) * 0.5;
    const double my = (sh - g * mBaseHeight) * 0.5;
    mBaseRect = {static_cast<float>(mx), static_cast<float>(my), static_cast<float>(sw - mx),
                 static_cast<float>(sh - my)};
    mAxisFactorX = static_cast<float>(dw * scale / mBaseWidth);
    mAxisFactorY = static_cast<float>(dh * scale / mBaseHeight);
}

AdaptorPoint DeviceAdaptor::GetAdaptorPos(std::int32_t x, std::int32_t y) const {
    const AdaptorData& record = GetAdaptor();
    // In 64 bits: positions come from tables and may sit at the ends of the 32-bit range.
    return {mOffsetX + mScale * static_cast<float>(std::int64_t(x) + 36 - record.originX),
            mOffsetY + mScale * static_cast<float>(std::int64_t(y) + 88 - record.originY)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptorPos(std::int32_t x, std::int32_t y) const {
    const AdaptorRect& c = mContentRect;
    // Each axis has its own factor, so a record with other proportions than 640 x 960 stretches
    // the layout. In the 750 x 1334 case, y 480 becomes 104.5 + 480 x 1125 / 960 = 667, the middle
    // of the screen.
    return {c.left + static_cast<float>(x) * (c.right - c.left) / static_cast<float>(mBaseWidth),
            c.top + static_cast<float>(y) * (c.bottom - c.top) / static_cast<float>(mBaseHeight)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptorSize(std::int32_t w, std::int32_t h) const {
    const AdaptorRect& b = mBaseRect;
    return {static_cast<float>(w) * (b.right - b.left) / static_cast<float>(mBaseWidth),
            static_cast<float>(h) * (b.bottom - b.top) / static_cast<float>(mBaseHeight)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptor2Pos(std::int32_t x, std::int32_t y) const {
    // The width sets the factor for both axes and no offset is added, so tall content can pass the
    // bottom edge: on 768 x 1024 the factor is 1.2 and y 960 lands at 1152.
    const float k = static_cast<float>(mScreenWidth) / static_cast<float>(mBaseWidth);
    return {static_cast<float>(x) * k, static_cast<float>(y) * k};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptor2Size(std::int32_t w, std::int32_t h) const {
    return GetFullAdaptor2Pos(w, h);
}

}  // namespace VeyGame
