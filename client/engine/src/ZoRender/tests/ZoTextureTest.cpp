/*
 * Tests the texture classes from image file to GL object: size rounding, loading in bands, choice
 * of file extension, mip-maps, half-size loading, rectangle uploads and render targets. Most tests
 * write an image whose pixels follow from their position, create a texture from it and compare
 * single texels read back from GL, so a shifted, stretched or missing row shows up. The reduction
 * filters are run on plain pixel buffers, with results worked out by hand. Several settings are
 * static and shared by the whole process, so the fixture saves the binary and PVR switches and
 * puts them back.
 */
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoCommonTexture.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoImageLoader.h"
#include "ZoPixelBuffer.h"
#include "ZoPngDecode.h"
#include "ZoRectangle.h"
#include "ZoRender.h"
#include "ZoRenderTexture.h"
#include "ZoSourceTexture.h"
#include "ZoTextureTestFiles.h"

using namespace zo_texture_test;

namespace {

const ZoTestPixel kRed = {255, 0, 0, 255};
const ZoTestPixel kGreen = {0, 255, 0, 255};
const ZoTestPixel kBlue = {0, 0, 255, 255};

// Gives a test a temporary folder for its images and a known PVR setting, and restores the static
// switches afterwards so that one test does not change the next.
class ZoTextureTest : public ImageFolderGLTest {
protected:
    void SetUp() override {
        ImageFolderGLTest::SetUp();
        mFolder = mTemp.Path();
        ASSERT_FALSE(mFolder.empty());
        mSavedBinary = ZoConfig::mBinaryLoad;
        mSavedPVR = ZoTexture::bSupportPVR;
        // With PVR off the loader picks .pzd whatever mBinaryLoad says, which is the format that
        // Image writes.
        ZoTexture::bSupportPVR = false;
    }
    void TearDown() override {
        ZoConfig::mBinaryLoad = mSavedBinary;
        ZoTexture::bSupportPVR = mSavedPVR;
        ImageFolderGLTest::TearDown();
    }

    // Writes the image and returns its path without the extension, as ZoSourceTexture::Create
    // takes it. A failed write is recorded but does not end the test, because an ASSERT cannot be
    // used in a function that returns a value.
    std::string Image(const std::string& name, int32_t width, int32_t height, const PixelFn& pixel) {
        const std::string path = mFolder + "/" + name;
        EXPECT_TRUE(WritePZD(path, width, height, pixel));
        return path;
    }

    std::string mFolder;
    bool mSavedBinary = false;
    bool mSavedPVR = false;
};

// Draws the whole view with texture minified far, through a bare program, and reads one pixel, so
// that the test sees which mip-map level answers.
ZoTestPixel SampleWithBias(uint32_t texture, float bias) {
    // Texture coordinates run 0 to 64 across the view, a whole texture per pixel or more, so the
    // level of detail starts at the smallest level of a small texture.
    const char* vs =
        "attribute vec4 pos; varying vec2 uv;"
        "void main() { uv = (pos.xy * 0.5 + 0.5) * 64.0; gl_Position = pos; }";
    // The third argument of texture2D is added to the computed level of detail, so a positive bias
    // moves towards smaller levels and stops at the last one.
    const char* fs =
        "precision mediump float; uniform sampler2D tex; uniform float bias; varying vec2 uv;"
        "void main() { gl_FragColor = texture2D(tex, uv, bias); }";
    auto compile = [](GLenum kind, const char* text) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        return shader;
    };
    GLuint program = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vs);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(program, v);
    glAttachShader(program, f);
    // A bound location takes effect at link time, so this must come before glLinkProgram; the
    // vertex array below relies on location 0.
    glBindAttribLocation(program, 0, "pos");
    glLinkProgram(program);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This filter reads one texel from one level without blending, so the colour names the level.
    // It is stored in the texture and stays set after the function returns.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Uniforms go to the program in use, so glUseProgram has to come first.
    glUniform1i(glGetUniformLocation(program, "tex"), 0);
    glUniform1f(glGetUniformLocation(program, "bias"), bias);
    // The four corners span clip space from -1 to 1 as a strip of two triangles. GL reads this
    // array from client memory during the draw, so it must live until then.
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);
    uint8_t rgba[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // A program in use is only marked for deletion; releasing it first lets it go at once, and its
    // shaders after it.
    glUseProgram(0);
    glDeleteProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    return ZoTestPixel{rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

TEST_F(ZoTextureTest, ImageOfOddSizeSitsTopLeftInARoundedTexture) {
    // After the path come two switches: whether to build mip-maps and whether to drop the decoded
    // pixels after the upload. 100 x 60 becomes a 128 x 64 texture.
    ZoSourceTexture* texture = ZoSourceTexture::Create(Image("odd", 100, 60, PositionPixel), false, true, false);
    ASSERT_NE(0u, texture->GetGLName());
    EXPECT_EQ(128u, texture->GetWidth());
    EXPECT_EQ(64u, texture->GetHeight());
    EXPECT_EQ(100u, texture->GetImageWidth());
    EXPECT_EQ(60u, texture->GetImageHeight());
    EXPECT_EQ(uint32_t(ZoPixelFormat::RGBA8888), uint32_t(texture->GetFormat()));
    EXPECT_EQ(nullptr, texture->GetPixels()) << "release pixels drops the decoded image";
    EXPECT_EQ(PositionPixel(0, 0), ReadTexel(texture->GetGLName(), 0, 0));
    // The last image pixel must be found at its own coordinates: the image is placed in the larger
    // texture, not stretched to fill it.
    EXPECT_EQ(PositionPixel(99, 59), ReadTexel(texture->GetGLName(), 99, 59));
    EXPECT_EQ(PositionPixel(37, 21), ReadTexel(texture->GetGLName(), 37, 21));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    texture->DeleteThis();
}

TEST_F(ZoTextureTest, PowerOfTwoImageKeepsItsSizeAndPixels) {
    // A size that is already a power of two must not be rounded further, so texture and image
    // sizes agree.
    ZoSourceTexture* texture = ZoSourceTexture::Create(Image("pot", 64, 64, PositionPixel), false, false, false);
    EXPECT_EQ(64u, texture->GetWidth());
    EXPECT_EQ(64u, texture->GetHeight());
    EXPECT_EQ(64u, texture->GetImageWidth());
    ASSERT_NE(nullptr, texture->GetPixels()) << "pixels are kept without release";
    EXPECT_EQ(PositionPixel(63, 63), ReadTexel(texture->GetGLName(), 63, 63));
    texture->DeleteThis();
}

// Released pixels go to GL a band of rows at a time: every band lands in its rows of the rounded
// texture. A file cut in its pixel data leaves the texture empty, as a missing one does, though
// its first bands had been uploaded.
TEST_F(ZoTextureTest, ImageReadInBandsFillsItsRowsOrLeavesNoTexture) {
    // Three full bands and five more rows make the last band a short one.
    const int32_t height = int32_t(3 * kPngBandRows + 5);
    ZoSourceTexture* texture = ZoSourceTexture::Create(Image("tall", 20, height, PositionPixel), false, true, false);
    ASSERT_NE(0u, texture->GetGLName());
    EXPECT_EQ(32u, texture->GetWidth());
    EXPECT_EQ(128u, texture->GetHeight());
    EXPECT_EQ(uint32_t(height), texture->GetImageHeight());
    // The rows sit on the band borders: the first and last row of band one, the first of band two,
    // the second of band three and the last of the image.
    for (int32_t y : {0, int32_t(kPngBandRows) - 1, int32_t(kPngBandRows), 2 * int32_t(kPngBandRows) + 1, height - 1}) {
        EXPECT_EQ(PositionPixel(19, y), ReadTexel(texture->GetGLName(), 19, y)) << y;
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    texture->DeleteThis();

    // The casts wrap at 256, so neighbouring rows differ: x = 10, y = 20 gives 590, stored as 78,
    // then 200 and 30.
    const std::string cut = Image("cut", 64, 4 * int32_t(kPngBandRows), [](int32_t x, int32_t y) {
        return ZoTestPixel{uint8_t(x * 37 + y * 11), uint8_t(x * y), uint8_t(x ^ y), 255};
    });
    std::ifstream in(cut + ".pzd", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The content is now in memory, and the file is closed before it is opened again for
    // truncation.
    in.close();
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the shortened file before Create reads it.
    std::ofstream(cut + ".pzd", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size() / 2));
    texture = ZoSourceTexture::Create(cut, false, true, false);
    // A late failure must also take back what the first bands had set: GL name, width and format
    // all return to 0.
    EXPECT_EQ(0u, texture->GetGLName());
    EXPECT_EQ(0u, texture->GetWidth());
    EXPECT_EQ(0u, uint32_t(texture->GetFormat()));
    texture->DeleteThis();
}

TEST_F(ZoTextureTest, UnreadableFileLeavesAnEmptyTexture) {
    ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/missing", true, true, false);
    EXPECT_EQ(0u, texture->GetGLName());
    EXPECT_EQ(0u, texture->GetWidth());
    EXPECT_EQ(0u, texture->GetHeight());
    EXPECT_EQ(0u, uint32_t(texture->GetFormat()));
    // The chosen path, with its extension, stays available after a failed load.
    EXPECT_EQ(mFolder + "/missing.pzd", texture->GetFilePath());
    texture->DeleteThis();
}

TEST_F(ZoTextureTest, FileExtensionFollowsDeviceAndSettings) {
    struct Row {
        bool pvr;
        uint16_t coef;
        bool binary;
        const char* path;
        const char* expected;
    };
    // PVR support counts only while the coefficient is 0: then binary loading picks .pvr for names
    // that have such a file and .pzd for others, and non-binary loading picks .png. With a
    // coefficient of 2 or 3, or without PVR support, the answer is .pzd.
    const Row rows[] = {
        {true, 0, true, "fx/effect2", "fx/effect2.pvr"},  {true, 0, true, "fx/other", "fx/other.pzd"},
        {true, 0, false, "fx/effect2", "fx/effect2.png"}, {true, 0, false, "fx/other", "fx/other.png"},
        {true, 2, true, "fx/effect2", "fx/effect2.pzd"},  {true, 3, false, "fx/other", "fx/other.pzd"},
        {false, 0, true, "fx/effect2", "fx/effect2.pzd"}, {false, 0, false, "fx/other", "fx/other.pzd"},
    };
    for (const Row& row : rows) {
        // Each row sets all three settings, so no result depends on the row before it.
        ZoTexture::bSupportPVR = row.pvr;
        ZoConfig::mGlobalCoef = row.coef;
        ZoConfig::mBinaryLoad = row.binary;
        EXPECT_EQ(row.expected, ZoSourceTexture::ChooseFileName(row.path))
            << row.pvr << " " << row.coef << " " << row.binary << " " << row.path;
    }
    // The name is matched without an extension: effect2 has a PVR file in the table above, while
    // effect2.pvr does not match.
    EXPECT_TRUE(ZoTexture::HasPVRTexture("effect_supermode"));
    EXPECT_FALSE(ZoTexture::HasPVRTexture("effect2.pvr"));
}

TEST_F(ZoTextureTest, MesaReportsNoPVRTCSupport) {
    // Starting from true makes the check meaningful: a false result must come from
    // CheckSupportPVR.
    ZoTexture::bSupportPVR = true;
    ZoTexture::CheckSupportPVR();
    EXPECT_FALSE(ZoTexture::IsSupportPVR());
}

TEST_F(ZoTextureTest, SingleLevelImageGetsGeneratedMipmaps) {
    // Left half red, right half blue: the 1 x 1 level is their mix.
    auto halves = [](int32_t x, int32_t) { return x < 2 ? kRed : kBlue; };
    ZoSourceTexture* plain = ZoSourceTexture::Create(Image("halves", 4, 4, halves), false, true, false);
    ZoSourceTexture* mipped = ZoSourceTexture::Create(Image("halves", 4, 4, halves), true, true, false);
    // Without mip-maps a mip-map filter leaves the texture incomplete, which samples as black.
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), SampleWithBias(plain->GetGLName(), 8.0f));
    // The view is 64 pixels wide, so a 4 x 4 texture advances 4 texels a pixel, which is level 2,
    // the 1 x 1 level, even before the bias. Half red and half blue give 127.5, so a small
    // tolerance covers the rounding.
    const ZoTestPixel smallest = SampleWithBias(mipped->GetGLName(), 8.0f);
    EXPECT_TRUE(smallest.Near(ZoTestPixel{128, 0, 128, 255}, 2))
        << int(smallest.r) << " " << int(smallest.g) << " " << int(smallest.b);
    plain->DeleteThis();
    mipped->DeleteThis();
}

TEST_F(ZoTextureTest, RecreateRebuildsFromTheFileOnlyWhenTheGLObjectIsGone) {
    ZoSourceTexture* texture = ZoSourceTexture::Create(Image("again", 100, 60, PositionPixel), false, false, false);
    // The return value tells whether a rebuild took place; with a live GL object there is nothing
    // to do.
    EXPECT_FALSE(texture->RecreateGLTexture());
    // This drops the GL object alone; the texture object, its path and its kept pixels remain for
    // the rebuild.
    texture->DeleteGLTexture();
    EXPECT_EQ(0u, texture->GetGLName());
    // The pixels are still held: the rebuild must upload the image size, not the rounded one.
    EXPECT_TRUE(texture->RecreateGLTexture());
    EXPECT_EQ(128u, texture->GetWidth());
    EXPECT_EQ(100u, texture->GetImageWidth());
    EXPECT_EQ(PositionPixel(99, 59), ReadTexel(texture->GetGLName(), 99, 59));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    texture->DeleteThis();
}

TEST_F(ZoTextureTest, HalfSizeLoadingByGlobalCoefficient) {
    auto quarters = [](int32_t x, int32_t y) {
        // The four quarters are flat colours with borders at 128. The corners tested below lie
        // deep inside a quarter, so averaging equal neighbours must give the exact colour back.
        return ZoTestPixel{static_cast<uint8_t>(x < 128 ? 0 : 240), static_cast<uint8_t>(y < 128 ? 0 : 160), 80, 255};
    };
    const std::string path = Image("big", 256, 256, quarters);
    ZoConfig::mGlobalCoef = 2;
    ZoSourceTexture* averaged = ZoSourceTexture::Create(path, false, true, false);
    EXPECT_EQ(128u, averaged->GetWidth());
    EXPECT_EQ(128u, averaged->GetImageWidth());
    EXPECT_EQ((ZoTestPixel{0, 0, 80, 255}), ReadTexel(averaged->GetGLName(), 0, 0));
    EXPECT_EQ((ZoTestPixel{240, 160, 80, 255}), ReadTexel(averaged->GetGLName(), 127, 127));
    averaged->DeleteThis();

    Image("every3", 300, 300, PositionPixel);
    // Coefficient 3 takes every third pixel, although the image size is still halved to 150.
    ZoConfig::mGlobalCoef = 3;
    ZoSourceTexture* points = ZoSourceTexture::Create(mFolder + "/every3", false, true, false);
    EXPECT_EQ(256u, points->GetWidth()) << "150 rounds up";
    EXPECT_EQ(150u, points->GetImageWidth());
    // Texel 7, 5 comes from source pixel 21, 15.
    EXPECT_EQ(PositionPixel(3 * 7, 3 * 5), ReadTexel(points->GetGLName(), 7, 5));
    EXPECT_EQ(PositionPixel(3 * 99, 3 * 99), ReadTexel(points->GetGLName(), 99, 99));
    // Texel 99 reads source column 297, but texel 100 would need column 300, past the 300-pixel
    // image. The rest of the texture therefore has to stay zero.
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), ReadTexel(points->GetGLName(), 100, 100)) << "outside stays zero";
    points->DeleteThis();
}

namespace {

// Makes a buffer with a repeatable byte pattern; the caller frees it with DeleteThis. Bytes wrap
// at 256, so byte 40 is 283 - 256 = 27, and adjacent bytes differ, which exposes a wrong offset.
ZoPixelBuffer* MakeBuffer(uint32_t width, uint32_t height, ZoPixelFormat format) {
    ZoPixelBuffer* buffer = new ZoPixelBuffer(width, height, format, 1, 1);
    for (uint32_t i = 0; i < buffer->GetLevelSize(0); ++i) {
        buffer->mData[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return buffer;
}

}  // namespace

TEST(ZoSourceTextureFilter, LineAverageWeightsThePixelAndItsNeighbours) {
    // 4 x 2 RGB888 source -> 2 x 1: dx = (4 - 1) * 65536 / 1, so columns 0 and 3 are sampled.
    ZoPixelBuffer* source = new ZoPixelBuffer(4, 2, ZoPixelFormat::RGB888, 1, 1);
    for (uint32_t x = 0; x < 4; ++x) {
        for (uint32_t y = 0; y < 2; ++y) {
            // The call operator gives a pointer to the first byte of the pixel at x, y.
            uint8_t* p = (*source)(x, y, 0, 0);
            // The first channel tells both column and row, up to 130 for pixel 3, 1. The second
            // tells the column alone, and the third is constant.
            p[0] = static_cast<uint8_t>(10 * x + 100 * y);
            p[1] = static_cast<uint8_t>(8 * x);
            p[2] = 255;
        }
    }
    ZoPixelBuffer* destination = new ZoPixelBuffer(2, 1, ZoPixelFormat::RGB888, 1, 1);
    ZoSourceTexture::LineAVGFilter(source, destination);
    // Pixel 0: (4*P(0,0) + 2*P(1,0) + P(0,1) + P(1,1)) >> 3 = (0 + 20 + 100 + 110) >> 3 = 28.
    EXPECT_EQ(28, (*destination)(0, 0, 0, 0)[0]);
    // The second channel has no row term, so this is 24 >> 3 = 3.
    EXPECT_EQ((0 + 16 + 0 + 8) >> 3, (*destination)(0, 0, 0, 0)[1]);
    // The weights 4, 2, 1 and 1 add up to 8, so a constant channel comes through the shift
    // unchanged: 8 * 255 >> 3 = 255. The sum needs more than a byte.
    EXPECT_EQ(255, (*destination)(0, 0, 0, 0)[2]);
    // Pixel 1 samples the last column; its right neighbour is the edge itself.
    EXPECT_EQ((4 * 30 + 2 * 30 + 130 + 130) >> 3, (*destination)(1, 0, 0, 0)[0]);
    source->DeleteThis();
    destination->DeleteThis();
}

TEST(ZoSourceTextureFilter, TinyAndNarrowImagesStayInsideTheirBuffers) {
    struct Row {
        uint32_t width, height;
        uint32_t format;
    };
    // One- to three-pixel sides give one-pixel (or empty) destinations: no division by zero, and
    // small pixels write only their own bytes.
    const Row rows[] = {{1, 1, ZoPixelFormat::RGBA8888}, {2, 9, ZoPixelFormat::RGBA8888},
                        {9, 3, ZoPixelFormat::RGB888},   {3, 3, ZoPixelFormat::L8},
                        {5, 2, ZoPixelFormat::LA88},     {7, 7, ZoPixelFormat::RGB565}};
    // No result is compared here: the rows are run for the memory they touch. Integer halving
    // turns 1 x 1 into an empty destination, 2 x 9 into 1 x 4 and 9 x 3 into 4 x 1.
    for (const Row& row : rows) {
        ZoPixelBuffer* source = MakeBuffer(row.width, row.height, row.format);
        ZoPixelBuffer* destination = new ZoPixelBuffer(row.width / 2, row.height / 2, row.format, 1, 1);
        ZoSourceTexture::LineAVGFilter(source, destination);
        ZoSourceTexture::PointFilter(source, destination);
        destination->DeleteThis();
        source->DeleteThis();
    }
    // An L8 image reduced by the average touches its one byte per pixel only.
    ZoPixelBuffer* source = MakeBuffer(4, 4, ZoPixelFormat::L8);
    ZoPixelBuffer* destination = new ZoPixelBuffer(2, 2, ZoPixelFormat::L8, 1, 1);
    ZoSourceTexture::LineAVGFilter(source, destination);
    const uint8_t* s = source->mData;
    // Rows are 4 bytes long, so s[4] and s[5] lie below s[0] and s[1]. The bytes 3, 10, 31 and 38
    // give 101 >> 3 = 12.
    EXPECT_EQ((4 * s[0] + 2 * s[1] + s[4] + s[5]) >> 3, destination->mData[0]);
    source->DeleteThis();
    destination->DeleteThis();
}

TEST_F(ZoTextureTest, CommonTextureTakesUploadedRectangles) {
    ZoCommonTexture texture(20, 16, ZoPixelFormat::RGBA8888);
    EXPECT_EQ(32u, texture.GetWidth());
    EXPECT_EQ(16u, texture.GetHeight());
    EXPECT_EQ(20u, texture.GetImageWidth());
    EXPECT_FALSE(texture.RecreateGLTexture());
    // Four by two pixels of four bytes; the loop sets green and alpha and leaves the other bytes
    // zero.
    std::vector<uint8_t> green(4 * 2 * 4);
    for (size_t i = 0; i < green.size(); i += 4) {
        green[i + 1] = 255;
        green[i + 3] = 255;
    }
    // A known value is set first, so that the check after the upload can tell whether it was put
    // back.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The rectangle is left, top, right, bottom, and the last two are exclusive: columns 2 to 5
    // and rows 3 to 4 are written, so texel 6, 4 must not be green.
    texture.Upload(ZoRect(2, 3, 6, 5), green.data());
    EXPECT_EQ(kGreen, ReadTexel(texture.GetGLName(), 2, 3));
    EXPECT_EQ(kGreen, ReadTexel(texture.GetGLName(), 5, 4));
    EXPECT_NE(kGreen, ReadTexel(texture.GetGLName(), 6, 4));
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(4, alignment) << "the caller's alignment is restored";

    // Rows of three RGB888 pixels are 9 bytes, not a multiple of 4: pixels are read tightly packed.

    ZoCommonTexture rgb(4, 2, ZoPixelFormat::RGB888);
    // Three red pixels, then three blue ones, 18 bytes in all. With rows aligned to 4, the second
    // row would start at byte 12 and run 3 bytes past the array.
    const uint8_t rows[18] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255};
    rgb.Upload(ZoRect(0, 0, 3, 2), rows);
    EXPECT_EQ(kRed, ReadTexel(rgb.GetGLName(), 2, 0));
    EXPECT_EQ(kBlue, ReadTexel(rgb.GetGLName(), 0, 1));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());

    texture.DeleteGLTexture();
    // The call that returned false above returns true now, because the GL object had to be made
    // anew.
    EXPECT_TRUE(texture.RecreateGLTexture());
    EXPECT_NE(0u, texture.GetGLName());
}

TEST_F(ZoTextureTest, UploadToACompressedTextureDoesNothing) {
    ZoCommonTexture texture(64, 64, ZoPixelFormat::PVRTC4_RGBA);
    // Errors left by the constructor must be taken out first, or the check at the end would blame
    // Upload for them.
    ZoTestGLContext::TakeGLError();  // Mesa refuses the PVRTC object itself.
    const std::vector<uint8_t> data(64 * 64, 0xff);
    texture.Upload(ZoRect(0, 0, 64, 64), data.data());
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoTextureTest, RenderTextureIsADrawTarget) {
    ZoRenderTexture* target = new ZoRenderTexture(100, 50, ZoPixelFormat::RGBA8888);
    EXPECT_EQ(128u, target->GetWidth());
    EXPECT_EQ(64u, target->GetHeight());
    ASSERT_NE(0u, target->GetFrameBuffer());
    EXPECT_EQ(0u, target->GetDepthBuffer()) << "no depth buffer before a draw asks for one";
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Name 1 is the view framebuffer of the test context, so unbinding must return there and not
    // to name 0.
    EXPECT_EQ(1, bound) << "creation leaves the view bound";
    EXPECT_EQ(nullptr, ZoRenderTexture::Bound());

    target->DoBindFrameBuffer();
    EXPECT_EQ(target, ZoRenderTexture::Bound());
    EXPECT_EQ(static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    // The call takes no target: it serves the render texture bound at that moment, which is why it
    // has to come between bind and unbind.
    ZoRender::NeedDepthBuffer();
    ASSERT_NE(0u, target->GetDepthBuffer()) << "asked for while the texture is bound";
    const uint32_t depth = target->GetDepthBuffer();
    ZoRender::NeedDepthBuffer();
    EXPECT_EQ(depth, target->GetDepthBuffer()) << "made once";
    // The new depth attachment must not break the framebuffer, which in GLES2 needs attachments of
    // equal size.
    EXPECT_EQ(static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    // Binding a framebuffer does not change the viewport, so it is set to the rounded texture size
    // by hand.
    glViewport(0, 0, 128, 64);
    glClearColor(0, 0, 1, 1);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ZoRenderTexture::UnBindFrameBuffer();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(1, bound);
    EXPECT_EQ(nullptr, ZoRenderTexture::Bound());
    // Texel 99, 49 is the last one inside the requested 100 x 50 area.
    EXPECT_EQ(kBlue, ReadTexel(target->GetGLName(), 99, 49));

    // Frees the framebuffer and its depth buffer and sets both names to 0, which is what makes the
    // repeated call below harmless.
    target->DeleteFrameBuffer();
    EXPECT_EQ(0u, target->GetFrameBuffer());
    EXPECT_EQ(0u, target->GetDepthBuffer());
    target->DeleteFrameBuffer();  // nothing left to free
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    target->DeleteThis();
}

TEST(ZoTextureRTTI, TypeRecordsFollowTheFamily) {
    EXPECT_STREQ("ZoTexture", ZoTexture::sRTTI.GetName());
    // Type records are compared by address, so a class must have exactly one.
    EXPECT_EQ(&ZoObjectRef::sRTTI, ZoTexture::sRTTI.GetBase());
    // The relation runs upwards: a render texture is a kind of common texture, while a common
    // texture is not a source texture.
    EXPECT_TRUE(ZoRenderTexture::sRTTI.IsKindOf(&ZoCommonTexture::sRTTI));
    EXPECT_FALSE(ZoCommonTexture::sRTTI.IsKindOf(&ZoSourceTexture::sRTTI));
    // Rounds up to a power of two: 100 gives 128, exact powers stay as they are, and 0 stays 0
    // instead of becoming 1.
    EXPECT_EQ(128u, ZoTexture::NextPowerOfTwo(100));
    EXPECT_EQ(64u, ZoTexture::NextPowerOfTwo(64));
    EXPECT_EQ(0u, ZoTexture::NextPowerOfTwo(0));
    EXPECT_EQ(1u, ZoTexture::NextPowerOfTwo(1));
}
