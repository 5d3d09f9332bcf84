#pragma once

#include <cstdint>

#include "ZoProperty.h"

class ZoTexture;

// The texture of unit 0 with its filter and wrap modes. Filters: 0 NEAREST, 1 LINEAR,
// 2 NEAREST_MIPMAP_NEAREST, 3 NEAREST_MIPMAP_LINEAR, 4 LINEAR_MIPMAP_NEAREST,
// 5 LINEAR_MIPMAP_LINEAR, 6 and above 0. Wraps: 0 CLAMP_TO_EDGE, 1 REPEAT, any other 0.
class ZoPropertyT : public ZoProperty {
public:
    static const ZoRTTI sRTTI;

    // The texture (not owned) and its sampling modes.
    struct Stage {
        ZoTexture* mTexture;
        uint32_t mFilter;
        uint32_t mWrap;
    };

    ZoPropertyT() : mStage(nullptr) {}
    // Deletes the stage, not its texture.
    ~ZoPropertyT() override;
    ZoPropertyT(const ZoPropertyT&) = delete;
    ZoPropertyT& operator=(const ZoPropertyT&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Selects unit 0 and binds the stage's texture with its filter and wrap, or binds no texture
    // when there is no stage or it holds no texture. Mip-map filters change only minification.
    void SetGLState() override;

    // Creates the stage when there is none and sets all three values.
    void SetStage(ZoTexture* texture, uint32_t filter, uint32_t wrap);
    // Null until SetStage.
    Stage* GetStage() const { return mStage; }

    static uint32_t FilterToGL(uint32_t filter);
    static uint32_t WrapToGL(uint32_t wrap);

    Stage* mStage;
};
