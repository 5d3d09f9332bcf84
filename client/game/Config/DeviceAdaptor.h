#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ConfigTableRecords.h"

namespace VeyGame {

// Two floats: a screen point or size in pixels.
struct AdaptorPoint {
    float x;
    float y;
};

// Left, top, right, bottom in screen pixels.
struct AdaptorRect {
    float left;
    float top;
    float right;
    float bottom;
};

// Fits the 640 x 960 design of pages and boards to the device screen: picks the adaptation record
// ("AdaptorConfig.bin") that accepts the screen and derives one scale, the offsets and the
// content, base and screen rectangles. Main thread only.
class DeviceAdaptor {
public:
    // One adaptation record in memory.
    struct AdaptorData {
        std::int32_t type;
        std::string name;
        std::int32_t unused;
        std::int32_t originX;
        std::int32_t originY;
        std::int32_t designW;
        std::int32_t designH;
        float minRatio;
        float maxRatio;
        bool sizeRule;
        std::int32_t widthLimit;
        std::int32_t heightLimit;
    };

    DeviceAdaptor();

    // Reads the records (the first of a type wins), then adapts to the renderer's resolution
    // (640 x 960 while there is no renderer) and computes the scale.
    void LoadCfg(const char* path);
    // Stores the screen size and picks the first record, by ascending type, that accepts it;
    // false (current type 0) when none does.
    bool Adaptor(std::int32_t width, std::int32_t height);
    // Whether the record accepts a screen of that size.
    static bool CanAdaptorData(std::int32_t width, std::int32_t height, const AdaptorData& record);
    // The record of the current type; a 640 x 960 record with origin 0 when the table has none.
    const AdaptorData& GetAdaptor() const;
    void ComputeScale();

    // Screen point of a design point of the current record's layout.
    AdaptorPoint GetAdaptorPos(std::int32_t x, std::int32_t y) const;
    // Screen point of a point of the 640 x 960 design space mapped onto the content rectangle.
    AdaptorPoint GetFullAdaptorPos(std::int32_t x, std::int32_t y) const;
    // A design size fitted like the base rectangle.
    AdaptorPoint GetFullAdaptorSize(std::int32_t w, std::int32_t h) const;
    // The width-only scale (screen width / 640), for the world map.
    AdaptorPoint GetFullAdaptor2Pos(std::int32_t x, std::int32_t y) const;
    AdaptorPoint GetFullAdaptor2Size(std::int32_t w, std::int32_t h) const;

    float GetScale() const { return mScale; }
    float GetOffsetX() const { return mOffsetX; }
    float GetOffsetY() const { return mOffsetY; }
    float GetAxisFactorX() const { return mAxisFactorX; }
    float GetAxisFactorY() const { return mAxisFactorY; }
    std::int32_t GetCurrentType() const { return mCurrentType; }
    std::int32_t GetScreenWidth() const { return mScreenWidth; }
    std::int32_t GetScreenHeight() const { return mScreenHeight; }
    const AdaptorRect& GetContentRect() const { return mContentRect; }
    const AdaptorRect& GetBaseRect() const { return mBaseRect; }
    const AdaptorRect& GetScreenRect() const { return mScreenRect; }

private:
    std::map<std::int32_t, AdaptorData> mRecords;
    std::int32_t mCurrentType;
    std::int32_t mBaseWidth;
    std::int32_t mBaseHeight;
    std::int32_t mScreenWidth;
    std::int32_t mScreenHeight;
    float mAxisFactorX;
    float mAxisFactorY;
    AdaptorRect mContentRect;
    AdaptorRect mBaseRect;
    AdaptorRect mScreenRect;
    float mScale;
    float mOffsetX;
    float mOffsetY;
};

}  // namespace VeyGame
