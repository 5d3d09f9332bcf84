#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ZoTestGLContext.h"

// Test fixture that gives each test a fresh headless GL context, current, with the view's
// framebuffer (name 1) bound. A derived fixture may change the view size in its constructor.
class ZoGLTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mGL.Create(mViewWidth, mViewHeight)) << mGL.GetError(); }
    void TearDown() override { mGL.Destroy(); }

    // Writes the bound framebuffer as "<name>.png" into the folder named by the environment
    // variable VEYGAME_RENDER_OUT, when it is set, so that a person can look at what a test drew.
    void SaveViewForPeople(const std::string& name) const {
        const char* folder = std::getenv("VEYGAME_RENDER_OUT");
        if (folder && *folder) {
            mGL.WritePNG(std::string(folder) + "/" + name + ".png");
        }
    }

    int32_t mViewWidth = 64;
    int32_t mViewHeight = 64;
    ZoTestGLContext mGL;
};
