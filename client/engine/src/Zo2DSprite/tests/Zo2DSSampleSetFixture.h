/*
 * Brings up the engine's 2D library over a 128 by 128 test view and takes it down again after each
 * test. SetUp moves to the resources folder, loads the configuration, then starts the renderer and
 * the 2D library; TearDown shuts those two down in reverse order. The configuration lives in
 * static members, so the values it replaces are kept and put back for later tests.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Zo2DSLib.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoRender.h"

// The whole sample set under resources/, started as the program starts it: from the resources
// folder as the current folder, with the engine configuration found there.
class Zo2DSSampleSetFixture : public ZoGLTest {
protected:
    // The view size is set here because it must be known before ZoGLTest::SetUp runs.
    Zo2DSSampleSetFixture() {
        mViewWidth = 128;
        mViewHeight = 128;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ASSERT_TRUE(ZoConfig::LoadConfig("ZoEngine.zoConfig"));
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSLib::Init();
    }
    void TearDown() override {
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        mSaved.Restore();
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ZoGLTest::TearDown();
    }

    // Settings the engine configuration overwrites.
    struct Saved {
        std::string meta = ZoConfig::m2DSResourceMeta;
        std::vector<std::string> sys = ZoConfig::mSysFontVec;
        std::vector<std::string> art = ZoConfig::mArtFontVec;
        uint16_t actionTime = ZoConfig::mActionTime;
        bool binary = ZoConfig::mBinaryLoad;
        uint16_t lang = ZoConfig::mGlobalLang;
        ZoVector2 desktop = ZoConfig::mGUIDesktop;
        ZoVector2 design = ZoConfig::mOriDesktop;
        void Restore() const {
            ZoConfig::m2DSResourceMeta = meta;
            ZoConfig::mSysFontVec = sys;
            ZoConfig::mArtFontVec = art;
            ZoConfig::mActionTime = actionTime;
            ZoConfig::mBinaryLoad = binary;
            ZoConfig::mGlobalLang = lang;
            ZoConfig::mGUIDesktop = desktop;
            ZoConfig::mOriDesktop = design;
        }
    } mSaved;
    std::string mFormer;
};
