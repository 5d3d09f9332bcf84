#pragma once

// Text drawing set up for tests: a headless GL view with the renderer, the sprite texture cache,
// the 2D batch and drawing utility, the image file manager, and the font engine with DejaVu Sans
// (face 0), DejaVu Sans Mono (face 1) and a missing font file (face 2).

#include <string>

#include <GLES2/gl2.h>

#include "Zo2DSImageFileMgr.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoFontCreatorFT.h"
#include "ZoFontDraw.h"
#include "ZoFontImpl.h"
#include "ZoFontInfo.h"
#include "ZoGLStateCache.h"
#include "ZoGLTest.h"
#include "ZoRender.h"

constexpr const char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char kDejaVuMono[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

class ZoFontTest : public ZoGLTest {
protected:
    ZoFontTest() {
        mViewWidth = 128;
        mViewHeight = 128;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSTextureCache::Init();
        Zo2DSRenderStep::Init();
        Zo2DSRenderUtil::Init();
        Zo2DSImageFileMgr::Init();
        ZoConfig::mSysFontVec = {kDejaVuSans, kDejaVuMono, "/nonexistent/NoSuchFont.ttf"};
        ZoConfig::mArtFontVec.clear();
        ZoFTDraw::Init();
        mFont = ZoFontImpl::sInstance;
        ASSERT_NE(nullptr, mFont);
    }
    void TearDown() override {
        ZoFTDraw::ShutDown();
        ZoConfig::mSysFontVec.clear();
        ZoConfig::mArtFontVec.clear();
        Zo2DSImageFileMgr::ShutDown();
        Zo2DSRenderUtil::ShutDown();
        Zo2DSRenderStep::ShutDown();
        Zo2DSTextureCache::ShutDown();
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }

    static void ClearView() {
        ZoGLStateCache::SetScissorTest(false);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    ZoFontImpl* mFont = nullptr;
};
