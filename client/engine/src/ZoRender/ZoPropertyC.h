#pragma once

#include <cstdint>

#include "ZoProperty.h"

// Face culling. Mode 2 disables culling; any other mode culls back faces, with counter-clockwise
// front faces for mode 1, clockwise for mode 0, and the front face left as it is above 2.
class ZoPropertyC : public ZoProperty {
public:
    static const ZoRTTI sRTTI;

    ZoPropertyC() : mMode(1) {}
    const ZoRTTI* GetRTTI() const override;
    void SetGLState() override;

    uint32_t mMode;
};
