#pragma once

// A headless GL view with the renderer, the sprite texture cache and the 2D render step, run from
// a temporary folder that holds the test textures (tex/dot: white, tex/cells: a 4 x 2 sheet of
// coloured cells) and a link "particle" to the effect fixtures, so that the fixtures' relative
// texture and child-effect paths resolve.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoParticleSFX.h"
#include "ZoRender.h"

class ZoParticleGLTest : public ZoGLTest {
protected:
    // Cell colours of tex/cells, row by row.
    static ZoTestPixel CellColour(int cell) {
        return ZoTestPixel{uint8_t(30 * cell + 15), uint8_t(255 - 30 * cell), uint8_t(cell % 2 ? 200 : 40), 255};
    }

    void SetUp() override {
        ZoGLTest::SetUp();
        mSavedBinary = ZoConfig::mBinaryLoad;
        mSavedCoef = ZoConfig::mGlobalCoef;
        mSavedBan = ZoConfig::mTexLoadFobbiden;
        ZoConfig::mBinaryLoad = false;
        ZoConfig::mGlobalCoef = 0;
        ZoConfig::mTexLoadFobbiden = false;
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        std::free(here);
        char pattern[] = "/tmp/zoptclXXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(nullptr, made);
        mDir = std::string(made) + "/";
        ASSERT_EQ(0, chdir(mDir.c_str()));
        std::filesystem::create_directories("tex");
        std::filesystem::create_directory_symlink(std::string(VEYGAME_TESTDATA_DIR) + "/particle", "particle");
        std::vector<uint8_t> white(8 * 8 * 4, 255);
        ASSERT_TRUE(WritePZD("tex/dot", white, 8, 8));
        std::vector<uint8_t> cells(32 * 16 * 4);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                const ZoTestPixel c = CellColour((y / 8) * 4 + x / 8);
                uint8_t* px = &cells[(y * 32 + x) * 4];
                px[0] = c.r;
                px[1] = c.g;
                px[2] = c.b;
                px[3] = c.a;
            }
        }
        ASSERT_TRUE(WritePZD("tex/cells", cells, 32, 16));
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSTextureCache::Init();
        Zo2DSRenderStep::Init();
        mStep = Zo2DSRenderStep::sInstance;
    }
    void TearDown() override {
        Zo2DSRenderStep::ShutDown();
        Zo2DSTextureCache::ShutDown();
        ZoRender::ShutDown();
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
        ZoConfig::mBinaryLoad = mSavedBinary;
        ZoConfig::mGlobalCoef = mSavedCoef;
        ZoConfig::mTexLoadFobbiden = mSavedBan;
        ZoGLTest::TearDown();
    }

    // path + ".pzd": the 32-byte header, then an RGBA PNG of width x height.
    static bool WritePZD(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
        const std::string png = path + ".png";
        if (!ZoTestWritePNG(png, rgba.data(), w, h)) {
            return false;
        }
        std::ifstream in(png, std::ios::binary);
        const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(path + ".pzd", std::ios::binary);
        out << std::string(32, 'P') << body;
        return static_cast<bool>(out);
    }
    static bool WriteFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
        return static_cast<bool>(out);
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Clear(float grey) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(grey, grey, grey, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Draws the effect and flushes the 2D batch.
    void Draw(ZoParticleSFX& fx) {
        fx.Render();
        mStep->RenderImmediate();
    }

    std::string mDir;
    std::string mFormer;
    Zo2DSRenderStep* mStep = nullptr;
    bool mSavedBinary = false;
    bool mSavedBan = false;
    uint16_t mSavedCoef = 0;
};
