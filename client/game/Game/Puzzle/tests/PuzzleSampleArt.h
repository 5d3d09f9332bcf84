#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "PuzzleChessRes.h"
#include "Zo2DSLib.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoRender.h"

// A headless GL context with the sprite library started on the sample set under resources/ (as the
// program starts it, from that folder) and the appearance table initialised on it.
class PuzzleSampleArtTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ASSERT_TRUE(ZoConfig::LoadConfig("ZoEngine.zoConfig"));
        ZoRender::Init();
        Zo2DSLib::Init();
        VeyGame::PuzzleChessRes::Create();
        VeyGame::PuzzleChessRes::self->Initialize();
    }
    void TearDown() override {
        delete VeyGame::PuzzleChessRes::self;
        VeyGame::PuzzleChessRes::self = nullptr;
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        mSaved.Restore();
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ZoGLTest::TearDown();
    }

    // Settings the engine configuration overwrites.
    struct Saved {
        std::string meta = ZoConfig::m2DSResourceMeta;
        uint16_t actionTime = ZoConfig::mActionTime;
        bool binary = ZoConfig::mBinaryLoad;
        void Restore() const {
            ZoConfig::m2DSResourceMeta = meta;
            ZoConfig::mActionTime = actionTime;
            ZoConfig::mBinaryLoad = binary;
        }
    } mSaved;
    std::string mFormer;
};
