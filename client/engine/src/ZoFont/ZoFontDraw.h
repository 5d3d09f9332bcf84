#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoColor.h"

// The drawing settings of a text: colours, gaps, shadow and underline.
class ZoFontDraw : public ZoBase {
public:
    // Bits of mDrawFlag.
    static constexpr uint32_t kShadow = 1u << 0;
    static constexpr uint32_t kUnderline = 1u << 4;

    constexpr ZoFontDraw()
        : mDrawFlag(0),
          mHorzGrap(0),
          mVertGrap(0),
          mNormalColor(1.0f, 1.0f, 1.0f, 1.0f),
          mShadowColor(0.0f, 0.0f, 0.0f, 1.0f),
          mStrokeColor(0.0f, 0.0f, 0.0f, 1.0f),
          mShadowOrien(0),
          mShadowWidth(2),
          mStrokeWidth(1) {}

    bool operator==(const ZoFontDraw& o) const {
        return mDrawFlag == o.mDrawFlag && mHorzGrap == o.mHorzGrap && mVertGrap == o.mVertGrap &&
               mNormalColor == o.mNormalColor && mShadowColor == o.mShadowColor && mStrokeColor == o.mStrokeColor &&
               mShadowOrien == o.mShadowOrien && mShadowWidth == o.mShadowWidth && mStrokeWidth == o.mStrokeWidth;
    }
    bool operator!=(const ZoFontDraw& o) const { return !(*this == o); }

    // No flags, no gaps, white text, black shadow and stroke, direction 0, shadow width 2.
    static const ZoFontDraw Default;

    // kShadow and kUnderline.
    uint32_t mDrawFlag;
    // Pixels added after every character.
    int32_t mHorzGrap;
    // Pixels added to every line height.
    int32_t mVertGrap;
    // Colour of the characters and the underline.
    ZoColor mNormalColor;
    ZoColor mShadowColor;
    ZoColor mStrokeColor;
    // 0 to 7: (1,1), (1,-1), (-1,1), (-1,-1), (-1,0), (0,-1), (1,0), (0,1); larger values cast none.
    uint32_t mShadowOrien;
    // Number of shadow copies, one pixel apart.
    uint32_t mShadowWidth;
    // Carried with the settings only: the stroke drawn is ZoFontInfo::mOutline wide.
    uint32_t mStrokeWidth;
};
