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
    static const DeviceAdaptor::AdaptorData record = {
        0, "default", 0, 0, 0, kDesignWidth, kDesignHeight, 0.0f, 0.0f, false, 0, 0};
    return record;
}

}  // namespace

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
        const AdaptorData data = {r.type,      FixedText(r.name), r.unused,   r.originX,
                                  r.originY,   r.designW,         r.designH,  r.minRatio,
                                  r.maxRatio,  r.sizeRule != 0,   r.widthLimit, r.heightLimit};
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
    ComputeScale();
}

bool DeviceAdaptor::Adaptor(std::int32_t width, std::int32_t height) {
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
    const float dw = static_cast<float>(sized ? record.designW : mBaseWidth);
    const float dh = static_cast<float>(sized ? record.designH : mBaseHeight);
    const float sw = static_cast<float>(mScreenWidth);
    const float sh = static_cast<float>(mScreenHeight);
    const float cx = sw / dw;
    const float cy = sh / dh;
    if (cx < cy) {
        mScale = cx;
        mOffsetX = 0.0f;
        mOffsetY = dh * (cy - cx) * 0.5f;
        mContentRect = {0.0f, mOffsetY, sw, sh - mOffsetY};
    } else {
        mScale = cy;
        mOffsetX = dw * (cx - cy) * 0.5f;
        mOffsetY = 0.0f;
        mContentRect = {mOffsetX, 0.0f, sw - mOffsetX, sh};
    }
    mScreenRect = {0.0f, 0.0f, sw, sh};
    const float g = std::min(sw / static_cast<float>(mBaseWidth), sh / static_cast<float>(mBaseHeight));
    const float mx = (sw - g * static_cast<float>(mBaseWidth)) * 0.5f;
    const float my = (sh - g * static_cast<float>(mBaseHeight)) * 0.5f;
    mBaseRect = {mx, my, sw - mx, sh - my};
    mAxisFactorX = dw * mScale / static_cast<float>(mBaseWidth);
    mAxisFactorY = dh * mScale / static_cast<float>(mBaseHeight);
}

AdaptorPoint DeviceAdaptor::GetAdaptorPos(std::int32_t x, std::int32_t y) const {
    const AdaptorData& record = GetAdaptor();
    return {mOffsetX + mScale * static_cast<float>(x + 36 - record.originX),
            mOffsetY + mScale * static_cast<float>(y + 88 - record.originY)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptorPos(std::int32_t x, std::int32_t y) const {
    const AdaptorRect& c = mContentRect;
    return {c.left + static_cast<float>(x) * (c.right - c.left) / static_cast<float>(mBaseWidth),
            c.top + static_cast<float>(y) * (c.bottom - c.top) / static_cast<float>(mBaseHeight)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptorSize(std::int32_t w, std::int32_t h) const {
    const AdaptorRect& b = mBaseRect;
    return {static_cast<float>(w) * (b.right - b.left) / static_cast<float>(mBaseWidth),
            static_cast<float>(h) * (b.bottom - b.top) / static_cast<float>(mBaseHeight)};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptor2Pos(std::int32_t x, std::int32_t y) const {
    const float k = static_cast<float>(mScreenWidth) / static_cast<float>(mBaseWidth);
    return {static_cast<float>(x) * k, static_cast<float>(y) * k};
}

AdaptorPoint DeviceAdaptor::GetFullAdaptor2Size(std::int32_t w, std::int32_t h) const {
    return GetFullAdaptor2Pos(w, h);
}

}  // namespace VeyGame
