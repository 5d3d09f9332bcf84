#pragma once

// Image files and texel readback shared by the texture, palette and streaming tests. The images
// are made here, in a fresh temporary folder, so no binary fixture is checked in.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoImageLoader.h"
#include "ZoTestGLContext.h"

namespace zo_texture_test {

using PixelFn = std::function<ZoTestPixel(int32_t x, int32_t y)>;

// A new empty folder under the system's temporary folder; removed by the caller when wanted.
inline std::string MakeTempFolder() {
    char pattern[] = "/tmp/zotexXXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) : std::string();
}

// A temporary folder that lives as long as the object.
class TempFolder {
public:
    TempFolder() : mPath(MakeTempFolder()) {}
    ~TempFolder() {
        if (!mPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(mPath, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

// Writes path + ".pzd": a 32-byte header the reader skips, then an RGBA PNG of width x height
// whose pixels come from pixel. True on success.
inline bool WritePZD(const std::string& path, int32_t width, int32_t height, const PixelFn& pixel) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const ZoTestPixel p = pixel(x, y);
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            out[0] = p.r;
            out[1] = p.g;
            out[2] = p.b;
            out[3] = p.a;
        }
    }
    const std::string png = path + ".tmp.png";
    if (!ZoTestWritePNG(png, rgba.data(), width, height)) {
        return false;
    }
    std::ifstream in(png, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(png.c_str());
    std::ofstream out(path + ".pzd", std::ios::binary);
    const std::vector<char> header(32, '\x5a');
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A pixel that encodes its position, so that a misplaced upload shows.
inline ZoTestPixel PositionPixel(int32_t x, int32_t y) {
    return ZoTestPixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200, 255};
}

// Reads one texel of level 0 of an RGBA texture through a temporary framebuffer, then binds the
// view's framebuffer again.
inline ZoTestPixel ReadTexel(uint32_t texture, int32_t x, int32_t y) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    ZoTestPixel pixel = {0, 0, 0, 0};
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        uint8_t rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        pixel = ZoTestPixel{rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, ZoTestGLContext::kViewFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    return pixel;
}

// Polls until condition holds or five seconds pass; false on time-out.
template <class Condition>
bool Eventually(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A GL test with the image loader up, the global scale coefficient at 0 (restored afterwards) and
// a temporary folder for the images a test writes.
class ImageFolderGLTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        mSavedCoef = ZoConfig::mGlobalCoef;
        ZoConfig::mGlobalCoef = 0;
        ZoImageLoader::Init();
    }
    void TearDown() override {
        ZoImageLoader::ShutDown();
        ZoConfig::mGlobalCoef = mSavedCoef;
        ZoGLTest::TearDown();
    }

    TempFolder mTemp;

private:
    uint16_t mSavedCoef = 0;
};

}  // namespace zo_texture_test
