#pragma once

// Shared by the tests of the caption and picture controls: the desktop drawn headless into a
// 160 x 120 view with the sample sprite set, DejaVu Sans as system font 0, and helpers that find
// what was drawn.

#include <string>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "TextureManager.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoGLTest.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIPanel.h"
#include "ZoGUITouchProc.h"
#include "ZoRender.h"
#include "ubxFile.h"

// The box of lit pixels found by ZoGUICaptionScene::LitBox; empty when nothing is lit.
struct ZoLitBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;  // exclusive
    int32_t bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

class ZoGUICaptionScene : public ZoGLTest {
protected:
    ZoGUICaptionScene() {
        mViewWidth = 160;
        mViewHeight = 120;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ubxFileInit();
        mDesktopSize = ZoConfig::mGUIDesktop;
        mOri = ZoConfig::mOriDesktop;
        mAdapter = ZoConfig::mGUIAdapter;
        ZoConfig::mGUIDesktop = ZoVector2(float(mViewWidth), float(mViewHeight));
        ZoConfig::mOriDesktop = ZoConfig::mGUIDesktop;
        ZoConfig::mGUIAdapter = 0;
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSLib::Init();
        TextureManager::Init();
        ZoConfig::mSysFontVec = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        ZoConfig::mArtFontVec.clear();
        ZoFTDraw::Init();
        ZoGUIControl::AddControlFactory("ZoGUIPanel", &ZoGUIPanel::NewControl);
        ZoGUIDesktop::Init();
        ZoGUITouchProc::Init();
        mFrames = Zo2DSFrameFileMgr::sInstance->GetFileID("Sprite/Frame/", "Gems.xml", true);
        ASSERT_NE(0xFFFFFFFFu, mFrames);
    }
    void TearDown() override {
        ZoGUITouchProc::ShutDown();
        ZoGUIDesktop::ShutDown();
        ZoFTDraw::ShutDown();
        ZoConfig::mSysFontVec.clear();
        TextureManager::ShutDown();
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        ZoConfig::mGUIDesktop = mDesktopSize;
        ZoConfig::mOriDesktop = mOri;
        ZoConfig::mGUIAdapter = mAdapter;
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ZoGLTest::TearDown();
    }
    // Clears to black, updates and draws the desktop.
    void Frame() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ZoGUIDesktop::sInstance->Update(0.033f);
        ZoGUIDesktop::sInstance->Render();
        Zo2DSRenderStep::sInstance->RenderImmediate();
    }
    // A window covering the view, holding control at (x, y) with size (w, h) in pixels.
    ZoGUIControl* Show(ZoGUIControl* control, float x, float y, float w, float h) {
        ZoGUIPanel* window = new ZoGUIPanel();
        window->mName = "Scene";
        Place(window, 0, 0, float(mViewWidth), float(mViewHeight));
        ZoGUIDesktop::sInstance->AddChild(window, true);
        Place(control, x, y, w, h);
        window->AddChild(control, true);
        return control;
    }
    static void Place(ZoGUIControl* c, float x, float y, float w, float h) {
        c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
        c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
        c->mClientSZ = c->mRenderSZ;
        c->RecalcRecur();
    }
    // A frame of the sample set by its id.
    ZoGUIFrameRef Frame(int32_t id) const { return ZoGUIFrameRef(mFrames, id); }
    // The box of pixels whose red, green or blue exceeds threshold.
    ZoLitBox LitBox(int threshold = 40) const {
        ZoLitBox box{mViewWidth, mViewHeight, 0, 0};
        for (int32_t y = 0; y < mViewHeight; ++y) {
            for (int32_t x = 0; x < mViewWidth; ++x) {
                const ZoTestPixel p = mGL.ReadPixel2D(x, y);
                if (p.r > threshold || p.g > threshold || p.b > threshold) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
            }
        }
        return box.Empty() ? ZoLitBox{} : box;
    }

    std::string mFormer;
    ZoVector2 mDesktopSize;
    ZoVector2 mOri;
    uint32_t mAdapter = 0;
    uint32_t mFrames = 0xFFFFFFFFu;
};
