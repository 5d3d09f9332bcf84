#pragma once

#include <cstdint>

#include "ZoProperty.h"

// Depth testing. Compare modes: 0 ALWAYS, 1 EQUAL, 2 NOTEQUAL, 3 LESS, 4 LEQUAL, 5 GREATER,
// 6 GEQUAL, 7 and above 0.
class ZoPropertyZ : public ZoProperty {
public:
    static const ZoRTTI sRTTI;

    ZoPropertyZ() : mEnabled(false), mCompareMode(4) {}
    const ZoRTTI* GetRTTI() const override;

    // Enables or disables GL_DEPTH_TEST; when enabled, sets the compare function.
    void SetGLState() override;

    static uint32_t CompareToGL(uint32_t mode);

    bool mEnabled;
    uint32_t mCompareMode;
};
