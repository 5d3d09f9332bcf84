#pragma once

// One headless GL context (Mesa llvmpipe) for a whole benchmark run, with the renderer at the
// view's size, the sprite texture cache, the 2D render step and a small grey texture in the cache.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoRectangle.h"
#include "ZoRender.h"
#include "ZoTestGLContext.h"

struct ZoBenchScene {
    static constexpr int32_t kViewSize = 256;

    ZoTestGLContext gl;
    // An 8 x 8 texture of one grey in the sprite cache.
    uint32_t texture = Zo2DSRenderStep::kNoTexture;
    // A second sprite sheet of the same grey, so that neighbouring batches cannot join.
    uint32_t otherTexture = Zo2DSRenderStep::kNoTexture;
    bool ready = false;

    ZoBenchScene() {
        if (!gl.Create(kViewSize, kViewSize)) {
            std::fprintf(stderr, "no GL context: %s\n", gl.GetError().c_str());
            return;
        }
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(kViewSize);
        ZoRender::sInstance->SetResolutionH(kViewSize);
        Zo2DSTextureCache::Init();
        Zo2DSRenderStep::Init();
        std::vector<uint8_t> texels(8 * 8 * 4, 200);
        for (uint32_t* made : {&texture, &otherTexture}) {
            *made = Zo2DSTextureCache::sInstance->GetCommonTextureID(8, 8, ZoPixelFormat::RGBA8888);
            static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(*made))
                ->Upload(ZoRect(0, 0, 8, 8), texels.data());
        }
        ready = true;
    }
    ~ZoBenchScene() {
        if (ready) {
            Zo2DSRenderStep::ShutDown();
            Zo2DSTextureCache::ShutDown();
            ZoRender::ShutDown();
        }
    }

    // The run's scene, made on first use.
    static ZoBenchScene& Get() {
        static ZoBenchScene scene;
        return scene;
    }
};
