#pragma once

#include <cstdint>

#include "ZoProperty.h"

// Alpha blending. Blend mode numbers, source / destination factor:
// 0 SRC_ALPHA / ONE_MINUS_SRC_ALPHA, 1 ONE, 2 ZERO, 3 SRC_ALPHA, 4 SRC_COLOR, 5 DST_COLOR,
// 6 DST_ALPHA, 7 ZERO, 8 ONE_MINUS_SRC_COLOR, 9 ONE_MINUS_DST_COLOR, 10 ONE_MINUS_SRC_ALPHA,
// 11 ONE_MINUS_DST_ALPHA, 12 and above ZERO.
class ZoPropertyA : public ZoProperty {
public:
    static const ZoRTTI sRTTI;

    ZoPropertyA() : mEnabled(false), mSrcMode(0), mDstMode(0) {}
    const ZoRTTI* GetRTTI() const override;

    // Enables or disables GL_BLEND; when enabled, sets the blend function from the two modes.
    void SetGLState() override;

    // The GL factor of a mode on the source or the destination side.
    static uint32_t SrcFactor(uint32_t mode);
    static uint32_t DstFactor(uint32_t mode);

    bool mEnabled;
    uint32_t mSrcMode;
    uint32_t mDstMode;
};
