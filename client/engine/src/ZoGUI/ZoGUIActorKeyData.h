#pragma once

#include <cstdint>
#include <vector>

#include "ZoColor.h"
#include "ZoGUIUnit.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

// The animation keys of a control: key times and, per key, the tracks it animates. A track is
// either empty or holds one value per key.
class ZoGUIActorKeyData {
public:
    ZoGUIActorKeyData() : mSoft(false), mLoop(false) {}

    bool operator==(const ZoGUIActorKeyData& o) const {
        return mSoft == o.mSoft && mLoop == o.mLoop && mFrame == o.mFrame && mTrans == o.mTrans && mScale == o.mScale &&
               mAlpha == o.mAlpha && mColor == o.mColor && mAngle == o.mAngle;
    }
    bool operator!=(const ZoGUIActorKeyData& o) const { return !(*this == o); }

    // Both flags false, every track empty.
    static const ZoGUIActorKeyData Zero;

    // Eased interpolation.
    bool mSoft;
    // Start again after the last key.
    bool mLoop;
    // Key times in frames of 33 milliseconds, ascending.
    std::vector<uint32_t> mFrame;
    std::vector<ZoGUIUnitVec2> mTrans;
    std::vector<ZoVector2> mScale;
    std::vector<float> mAlpha;
    std::vector<ZoColor> mColor;
    std::vector<ZoVector3> mAngle;
};
