/*
 * Checks that the reader turns the first image of a GIF into an RGBA buffer as large as the
 * logical screen, and that damaged files give null. ZoEncodeGif makes the good files from a
 * ZoTestGif; the broken ones are altered copies of a good file or bytes written by hand. All of
 * them reach the reader through the fixture's Read.
 */
#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderGIF.h"
#include "ZoPixelBuffer.h"

namespace {

class ZoImageReaderGIFTest : public ZoImageReaderTest<ZoImageReaderGIF> {
protected:
    ZoImageReaderGIFTest() : ZoImageReaderTest("image.gif") {}
};

}  // namespace

TEST_F(ZoImageReaderGIFTest, FirstImageThroughItsColourTableWithOpaqueAlpha) {
    ZoTestGif g;
    g.screenWidth = g.width = 3;
    g.screenHeight = g.height = 2;
    g.globalColors = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    // Rows of three indices: 0, 1, 2 on top and 3, 2, 1 below, so the grey entry 3 shows at (0,
    // 1).
    g.raster = {0, 1, 2, 3, 2, 1};
    ZoPixelBuffer* buf = Read(ZoEncodeGif(g));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGBA8888, buf->mFormat.mFormat);
    EXPECT_EQ((std::vector<uint8_t>{255, 0, 0, 255}), Pixel(buf, 0, 0));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, 255}), Pixel(buf, 2, 0));
    EXPECT_EQ((std::vector<uint8_t>{9, 9, 9, 255}), Pixel(buf, 0, 1));
    EXPECT_EQ((std::vector<uint8_t>{0, 255, 0, 255}), Pixel(buf, 2, 1));
    buf->DeleteThis();

    // The image's own table wins over the global one.
    g.localColors = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The global table is still set, so index 1 would read as 0, 255, 0 if the wrong table were
    // used.
    buf = Read(ZoEncodeGif(g));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 6, 255}), Pixel(buf, 1, 0));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderGIFTest, ImageSmallerThanTheScreenSitsAtItsPlaceOnTheBackground) {
    ZoTestGif g;
    g.screenWidth = 4;
    g.screenHeight = 3;
    g.background = 1;
    g.globalColors = {200, 0, 0, 0, 0, 100};
    g.left = 1;
    g.top = 1;
    g.width = 2;
    g.height = 1;
    // The raster covers the 2 x 1 image and not the 4 x 3 screen; the other ten pixels must come
    // from background entry 1.
    g.raster = {0, 0};
    ZoPixelBuffer* buf = Read(ZoEncodeGif(g));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(4u, buf->GetWidth());
    EXPECT_EQ(3u, buf->GetHeight());
    const std::vector<uint8_t> image = {200, 0, 0, 255}, background = {0, 0, 100, 255};
    EXPECT_EQ(background, Pixel(buf, 0, 0));
    EXPECT_EQ(background, Pixel(buf, 0, 1));
    EXPECT_EQ(image, Pixel(buf, 1, 1));
    EXPECT_EQ(image, Pixel(buf, 2, 1));
    EXPECT_EQ(background, Pixel(buf, 3, 1));
    EXPECT_EQ(background, Pixel(buf, 3, 2));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderGIFTest, BrokenOrImagelessFilesGiveNull) {
    ZoTestGif g;
    g.screenWidth = g.width = 8;
    g.screenHeight = g.height = 8;
    g.globalColors = {1, 2, 3, 4, 5, 6};
    g.raster.assign(64, 1);
    const std::vector<uint8_t> good = ZoEncodeGif(g);

    // Screen descriptor with a global table and the trailer, but no image.
    ZoByteWriter noImage;
    // The 0x80 announces a global table of two colours, the six bytes added next, and 0x3B ends
    // the file.
    noImage.Bytes({'G', 'I', 'F', '8', '9', 'a'}).U16(2).U16(2).U8(0x80).U8(0).U8(0);
    noImage.Bytes({0, 0, 0, 255, 255, 255}).U8(0x3B);

    std::vector<uint8_t> zeroScreen = good;
    // The screen width follows the six signature letters, low byte first.
    zeroScreen[6] = zeroScreen[7] = 0;

    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    cases.push_back({"no image", noImage.mBytes});
    cases.push_back({"zero screen width", zeroScreen});
    cases.push_back({"cut in the image data", std::vector<uint8_t>(good.begin(), good.begin() + good.size() - 6)});
    cases.push_back({"not a GIF", std::vector<uint8_t>(64, 'x')});
    cases.push_back({"empty", {}});
    for (const auto& c : cases) {
        EXPECT_EQ(nullptr, Read(c.second)) << c.first;
    }
    // Reading the undamaged file last shows that the nulls came from the damage, and that the same
    // reader still works after five failures.
    ZoPixelBuffer* buf = Read(good);
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();
}

TEST_F(ZoImageReaderGIFTest, InterlacedRowsLandInScreenOrder) {
    ZoTestGif g;
    g.screenWidth = g.width = 2;
    // Eleven rows give each pass something to store: 0 and 8, then 4, then 2, 6 and 10, then the
    // odd rows. Taken as stored, row 8 would land in row 1 and show red 80 instead of 10.
    g.screenHeight = g.height = 11;
    g.globalColors.clear();
    // Colour tables come in powers of two, so 11 rows need 16 entries; the largest red, 150, still
    // fits a byte.
    for (int i = 0; i < 16; ++i) g.globalColors.insert(g.globalColors.end(), {uint8_t(i * 10), 0, 0});
    for (int y = 0; y < 11; ++y) g.raster.insert(g.raster.end(), {uint8_t(y), uint8_t(y)});
    g.interlaced = true;
    ZoPixelBuffer* buf = Read(ZoEncodeGif(g));
    ASSERT_NE(nullptr, buf);
    for (uint32_t y = 0; y < 11; ++y) {
        EXPECT_EQ((std::vector<uint8_t>{uint8_t(y * 10), 0, 0, 255}), Pixel(buf, 1, y)) << y;
    }
    buf->DeleteThis();
}
