/*
 * Draws known colours with OpenGL, runs the capture code over them, and decodes the JPEG it made
 * to check size and pixels. Decode feeds the encoded bytes through an in-memory stream to the
 * image reader, and ExpectColour compares single pixels with a tolerance. The fixtures build on
 * each other: one paints a 64 x 48 screen, and the one derived from it adds a photo target, a
 * changed working directory and a changed desktop size. Those are process-wide, so each TearDown
 * has to undo its SetUp in reverse order. The plain tests check size, filter and scale arithmetic
 * without a fixture.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DataContainer.h"
#include "JpegWriter.h"
#include "PhotoCreator.h"
#include "ScreenShotUtil.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoDefaultShaders.h"
#include "ZoGLTest.h"
#include "ZoImageReaderJPG.h"
#include "ZoPixelBuffer.h"
#include "ZoProgramBinaryCache.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"
#include "ZoShader.h"
#include "ZoShaderProgram.h"
#include "ZoStream.h"

namespace VeyGame {
namespace {

// Read-only stream over its own copy of the bytes, so the source container may change while it is
// read. mPos never passes the end, which keeps the unsigned subtraction in Read and Skip from
// wrapping.
class BytesStream : public ZoStream {
public:
    BytesStream(const std::uint8_t* data, int size) : mBytes(data, data + size) {}
    using ZoStream::Read;
    using ZoStream::Write;
    // Hands out what is left when less remains than was asked: with 10 bytes and mPos at 8, a Read
    // of 4 copies 2 and returns 2, and the next one returns 0.
    unsigned long Read(void* buffer, unsigned long count) override {
        const unsigned long n = std::min<unsigned long>(count, mBytes.size() - mPos);
        if (n > 0) std::memcpy(buffer, mBytes.data() + mPos, n);
        mPos += n;
        return n;
    }
    unsigned long Write(void*, unsigned long) override { return 0; }
    // Clamped like Read; the result is 0 however far it moved, so it can't be used as a count.
    unsigned long Skip(unsigned long count) override {
        mPos += std::min<unsigned long>(count, mBytes.size() - mPos);
        return 0;
    }

private:
    std::vector<std::uint8_t> mBytes;
    std::size_t mPos = 0;
};

// A picture as tightly packed rows of 4 bytes per pixel, top row first. Width and height stay 0
// when decoding failed.
struct Decoded {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
    // Unchecked index: x and y must lie inside the picture, hence the size assertions before
    // pixels are looked at. In a picture 32 wide, (2, 29) starts at byte (29 * 32 + 2) * 4 = 3720.
    const std::uint8_t* At(std::uint32_t x, std::uint32_t y) const { return &rgba[(y * width + x) * 4]; }
};

Decoded Decode(const DataContainer& jpeg) {
    Decoded out;
    BytesStream stream(jpeg.GetData(), jpeg.GetLength());
    ZoImageReaderJPG reader;
    ZoPixelBuffer* pixels = reader.ReadFile(&stream);
    // Bytes that are no picture give a 0 x 0 result, so the failure shows up in the caller's size
    // check.
    if (pixels == nullptr) {
        return out;
    }
    out.width = pixels->GetWidth();
    out.height = pixels->GetHeight();
    out.rgba.assign(pixels->mData, pixels->mData + out.width * out.height * 4);
    // The pixels were copied just above; the reader's buffer must not be touched after this.
    pixels->DeleteThis();
    return out;
}

// JPEG is lossy, so each channel may be off by up to 24. Alpha is not compared, as JPEG has none.
void ExpectColour(const std::uint8_t* p, int r, int g, int b) {
    EXPECT_NEAR(p[0], r, 24);
    EXPECT_NEAR(p[1], g, 24);
    EXPECT_NEAR(p[2], b, 24);
}

class ScreenShotTest : public ZoGLTest {
protected:
    // Set in the constructor so that the size is in place before ZoGLTest::SetUp runs.
    ScreenShotTest() {
        mViewWidth = 64;
        mViewHeight = 48;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(64);
        ZoRender::sInstance->SetResolutionH(48);
        // Screen rows 0..23 (top) red, rows 24..47 blue; columns 32.. of the top half green.
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom, so y = 24 is the upper half of the 48 rows. The order
        // matters: green is painted last, over the right half of the red.
        Fill(0, 24, 64, 24, 1, 0, 0);
        Fill(0, 0, 64, 24, 0, 0, 1);
        Fill(32, 24, 32, 24, 0, 1, 0);
        glDisable(GL_SCISSOR_TEST);
    }
    void TearDown() override {
        ScreenShotUtil::Release();
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }
    // glClear respects the scissor box only while GL_SCISSOR_TEST is enabled; without it each call
    // would paint the whole target.
    static void Fill(int x, int y, int w, int h, float r, float g, float b) {
        glScissor(x, y, w, h);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(ScreenShotTest, CapturesTheRegionWithItsTopLeftFirst) {
    ScreenShotUtil* shot = ScreenShotUtil::GetIns();
    // The rectangle is left, top, right, bottom, so this region is 32 x 32 and is not resampled.
    // Picture pixel (29, 2) is screen pixel (45, 10): right of column 32 and above row 24,
    // therefore green.
    shot->RequestShot(ZoRect(16, 8, 48, 40), 32, 32);
    EXPECT_EQ(shot->TryShotScreen2Jpg(), 0);
    EXPECT_FALSE(shot->mPending);
    const Decoded picture = Decode(shot->mPicture);
    ASSERT_EQ(picture.width, 32u);
    ASSERT_EQ(picture.height, 32u);
    ExpectColour(picture.At(2, 2), 255, 0, 0);   // region's top-left: red
    ExpectColour(picture.At(29, 2), 0, 255, 0);  // top-right: green
    ExpectColour(picture.At(2, 29), 0, 0, 255);  // bottom: blue
    ExpectColour(picture.At(29, 29), 0, 0, 255);
}

TEST_F(ScreenShotTest, SmallRegionsAndResamplingEncodeWholePictures) {
    ScreenShotUtil* shot = ScreenShotUtil::GetIns();
    // The JPEG header alone is larger than the pixels of a 2 x 2 region.
    shot->RequestShot(ZoRect(0, 0, 2, 2), 2, 2);
    shot->TryShotScreen2Jpg();
    Decoded picture = Decode(shot->mPicture);
    ASSERT_EQ(picture.width, 2u);
    ExpectColour(picture.At(0, 0), 255, 0, 0);
    // Down to one row: no division by zero.
    shot->RequestShot(ZoRect(0, 0, 64, 48), 16, 1);
    shot->TryShotScreen2Jpg();
    picture = Decode(shot->mPicture);
    EXPECT_EQ(picture.width, 16u);
    EXPECT_EQ(picture.height, 1u);
}

TEST_F(ScreenShotTest, PendingCaptureWaitsForARegionAndEndsOnAnEmptyResult) {
    ScreenShotUtil* shot = ScreenShotUtil::GetIns();
    // Left equals right, so the region has no width and the request has to stay pending.
    shot->RequestShot(ZoRect(10, 10, 10, 20), 8, 8);
    shot->TryShotScreen2Jpg();
    EXPECT_TRUE(shot->mPending);
    // Here the region is fine but the requested picture is 0 x 0: the request must end with no
    // bytes instead of being tried for ever.
    shot->RequestShot(ZoRect(0, 0, 20, 20), 0, 0);
    shot->TryShotScreen2Jpg();
    EXPECT_FALSE(shot->mPending);
    EXPECT_EQ(shot->mPicture.GetLength(), 0);
}

// The source region is 200 x 100. Width 50 without a height gives 50 * 100 / 200 = 25; a request
// of 500 x 300 is held to the source's size; 50 x 60 is taken as it is, even though it changes the
// aspect.
TEST(ScreenShotUtilTest, FinalSizeKeepsTheAspectWhenOnlyAWidthIsGiven) {
    struct Case {
        int w;
        int h;
        ZoRect expected;
    };
    const Case cases[] = {
        {50, 0, ZoRect(0, 0, 50, 25)},      {0, 0, ZoRect(0, 0, 0, 0)},     {0, 30, ZoRect(0, 0, 0, 0)},
        {500, 300, ZoRect(0, 0, 200, 100)}, {50, 60, ZoRect(0, 0, 50, 60)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenShotUtil::ComputeFinalRT(ZoRect(10, 10, 210, 110), c.w, c.h), c.expected) << c.w << " " << c.h;
    }
}

TEST(ScreenShotUtilTest, FilterWeightsTheFourNeighbours) {
    // 2 x 1 source: black then white, resampled to 3 x 1 and to 1 x 1.
    const std::uint8_t src[8] = {0, 0, 0, 0, 255, 255, 255, 255};
    std::uint8_t dst[12] = {};
    ScreenShotUtil::FilterPixels(2, 1, src, 3, 1, dst);
    // The weights add up to 8, hence the shift by 3. The first pixel sits on black and takes 2 + 1
    // parts of white: 765 >> 3 = 95. The last has white for all 8 parts: 2040 >> 3 = 255.
    EXPECT_EQ(dst[0], (2 * 255 + 255) >> 3);
    EXPECT_EQ(dst[8], (4 * 255 + 2 * 255 + 255 + 255) >> 3);
    std::uint8_t one[4] = {};
    ScreenShotUtil::FilterPixels(2, 1, src, 1, 1, one);
    EXPECT_EQ(one[0], (2 * 255 + 255) >> 3);
}

TEST(JpegWriterTest, RefusesAnEmptyPicture) {
    DataContainer out(0, 16);
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    // Zero width and missing pixels are both refused before anything is written, which the length
    // of 0 below confirms.
    EXPECT_FALSE(WriteJpeg(pixel, 0, 1, 50, false, out));
    EXPECT_FALSE(WriteJpeg(nullptr, 1, 1, 50, false, out));
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_TRUE(WriteJpeg(pixel, 1, 1, 50, false, out));
    EXPECT_GT(out.GetLength(), 100);
}

TEST(PhotoScaleTest, ScaleKeepsTheTargetWithin1024) {
    // The longer side decides: 2048 is halved to 1024, 1136 gives about 0.9, and 960 x 640 already
    // fits and is not enlarged.
    EXPECT_FLOAT_EQ(PhotoCreator::ComputeScale(960, 640), 1.0f);
    EXPECT_FLOAT_EQ(PhotoCreator::ComputeScale(2048, 768), 0.5f);
    EXPECT_FLOAT_EQ(PhotoCreator::ComputeScale(960, 1136), 1024.0f / 1136.0f);
}

class PhotoCreatorTest : public ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        // getcwd with a null buffer allocates the result, so it has to be freed here.
        char* here = getcwd(nullptr, 0);
        mFormer = here != nullptr ? here : ".";
        free(here);
        // Shader texts are opened by relative path, such as Shader/DefaultPS.shader, so the
        // resources folder must be current before the photo creator is used.
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        mDesktop = ZoConfig::mGUIDesktop;
        ZoConfig::mGUIDesktop = ZoVector2(64.0f, 48.0f);
        PhotoCreator::Init();
    }
    void TearDown() override {
        PhotoCreator::ShutDown();
        ZoConfig::mGUIDesktop = mDesktop;
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ScreenShotTest::TearDown();
    }
    // Full-width stripes of one colour, in the target's rows (the desktop's, the scene drawn upside
    // down).
    struct Stripe {
        int top;
        int height;
        float r, g, b;
    };
    // Starts a capture, fills the stripes into the photo's target and encodes region: the photo.
    static Decoded Capture(std::initializer_list<Stripe> stripes, const ZoRect& region) {
        PhotoCreator* photo = PhotoCreator::sInstance;
        photo->Begin();
        EXPECT_NE(photo->GetProcessor(), nullptr);
        glEnable(GL_SCISSOR_TEST);
        for (const Stripe& stripe : stripes) {
            Fill(0, stripe.top, int(ZoConfig::mGUIDesktop.x), stripe.height, stripe.r, stripe.g, stripe.b);
        }
        glDisable(GL_SCISSOR_TEST);
        // End encodes the region, so the stripes have to be drawn between Begin and End.
        photo->End(region);
        return Decode(photo->GetPhoto());
    }
    std::string mFormer;
    ZoVector2 mDesktop;
};

TEST_F(PhotoCreatorTest, RegionsAreClippedToTheDesktop) {
    PhotoCreator* photo = PhotoCreator::sInstance;
    // Each edge is clipped by itself; a rectangle with nothing left inside the 64 x 48 desktop
    // becomes the default one, as in the last two cases.
    EXPECT_EQ(photo->GetRealRT(ZoRect(-10, -5, 20, 10)), ZoRect(0, 0, 20, 10));
    EXPECT_EQ(photo->GetRealRT(ZoRect(50, 40, 90, 60)), ZoRect(50, 40, 64, 48));
    EXPECT_EQ(photo->GetRealRT(ZoRect(-30, 0, -1, 10)), ZoRect());
    EXPECT_EQ(photo->GetRealRT(ZoRect(0, 49, 10, 60)), ZoRect());
}

TEST_F(PhotoCreatorTest, EndEncodesTheRegionDrawnUpsideDown) {
    PhotoCreator* photo = PhotoCreator::sInstance;
    // The scene lands upside down: the target's low rows hold the desktop's top.
    const Decoded picture = Capture({{0, 24, 1, 0, 0}, {24, 24, 0, 0, 1}}, ZoRect(0, 8, 32, 40));
    ASSERT_EQ(picture.width, 32u);
    ASSERT_EQ(picture.height, 32u);
    ExpectColour(picture.At(4, 2), 255, 0, 0);
    ExpectColour(picture.At(4, 29), 0, 0, 255);
    // A region wholly outside gives an empty photo.
    photo->Begin();
    photo->End(ZoRect(-40, 0, -10, 10));
    EXPECT_EQ(photo->GetPhoto().GetLength(), 0);
}

// A region taller than the band of rows read back at once comes out whole, each band in its place.
TEST_F(PhotoCreatorTest, ATallRegionIsReadBackBandByBandInOrder) {
    // SetUp started the creator with a 48-row desktop, so it is restarted after the height
    // changes.
    PhotoCreator::ShutDown();
    ZoConfig::mGUIDesktop = ZoVector2(64.0f, 200.0f);
    PhotoCreator::Init();
    const Decoded picture =
        Capture({{0, 40, 1, 0, 0}, {40, 60, 0, 1, 0}, {100, 60, 0, 0, 1}, {160, 40, 1, 1, 1}}, ZoRect(0, 4, 64, 196));
    ASSERT_EQ(picture.width, 64u);
    ASSERT_EQ(picture.height, 192u);
    // Picture row y is desktop row y + 4; the bands meet between picture rows 63 and 64 (in the
    // green stripe) and 127 and 128 (in the blue one).
    const struct {
        unsigned y;
        std::uint8_t r, g, b;
    } rows[] = {{4, 255, 0, 0},   {62, 0, 255, 0},  {63, 0, 255, 0},      {64, 0, 255, 0},     {126, 0, 0, 255},
                {127, 0, 0, 255}, {128, 0, 0, 255}, {176, 255, 255, 255}, {191, 255, 255, 255}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        ExpectColour(picture.At(32, row.y), row.r, row.g, row.b);
    }
}

TEST_F(PhotoCreatorTest, TheCapturesProgramIsLinkedThroughTheBatchsProgramStore) {
    // mkdtemp writes the real name over the X characters, so this must be a writable array and not
    // a pointer to a literal.
    char folder[] = "/tmp/veygame-photo-programs-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    Zo2DSRenderStep::SetProgramCacheFolder(folder);
    std::string pixelText;
    ASSERT_TRUE(ZoShader::TextFromFile("Shader/DefaultPS.shader", &pixelText));
    const std::string stored = ZoProgramBinaryCache(folder).FileFor(DefaultVS, pixelText.c_str());
    PhotoCreator* photo = PhotoCreator::sInstance;
    for (int capture = 0; capture < 2; ++capture) {
        const Decoded picture = Capture({{0, 48, 0, 1, 0}}, ZoRect(0, 0, 16, 16));
        // Releasing the processor makes the next Begin obtain its program again, which is what the
        // second round tests.
        photo->ReleaseProcessor();
        // The first capture compiled and stored the program; the second linked it from the store.
        EXPECT_EQ(access(stored.c_str(), R_OK), 0) << stored;
        ASSERT_EQ(picture.width, 16u);
        ExpectColour(picture.At(8, 8), 0, 255, 0);
    }
    // The folder is static state shared with later tests, so it is reset before the directory is
    // deleted.
    Zo2DSRenderStep::SetProgramCacheFolder("");
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

// With the 2D batch up, the capture takes the batch's own program of its texts (the driver holds
// about a megabyte for each linked program) and leaves it to the batch when it is released.
TEST_F(PhotoCreatorTest, TheCaptureSharesTheBatchsProgramOfItsTextsAndLeavesItToTheBatch) {
    Zo2DSRenderStep::Init();
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    std::string pixelText;
    ASSERT_TRUE(ZoShader::TextFromFile("Shader/DefaultPS.shader", &pixelText));
    ZoShaderProgram* batchProgram = step->ProgramOfTexts(DefaultVS, pixelText.c_str());
    ASSERT_NE(batchProgram, nullptr) << "the photo's texts are those of the batch's modulating program";
    PhotoCreator* photo = PhotoCreator::sInstance;
    for (int capture = 0; capture < 2; ++capture) {
        const Decoded picture = Capture({{0, 48, 0, 0, 1}}, ZoRect(0, 0, 16, 16));
        photo->ReleaseProcessor();
        // The same pointer must come back after each release: a capture that deleted the shared
        // program would leave the batch with a dangling one.
        EXPECT_EQ(batchProgram, step->ProgramOfTexts(DefaultVS, pixelText.c_str())) << "capture " << capture;
        EXPECT_TRUE(batchProgram->IsLinked()) << "the batch's program outlives the capture";
        ASSERT_EQ(picture.width, 16u);
        ExpectColour(picture.At(8, 8), 0, 0, 255);
    }
    Zo2DSRenderStep::ShutDown();
}

}  // namespace
}  // namespace VeyGame
