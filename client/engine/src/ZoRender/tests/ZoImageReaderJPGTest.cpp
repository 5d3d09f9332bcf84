/*
 * Checks JPEG decoding to RGBA, the refusal of CMYK and damaged data, and the stream adapter that
 * feeds the decoder. Images are encoded by ZoEncodeJpeg and read through the fixture's file, and
 * colours are compared with a tolerance. The adapter is tested on its own over a three-byte memory
 * stream.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderJPG.h"
#include "ZoJpegDecoderSteam.h"
#include "ZoPixelBuffer.h"

namespace {

class ZoImageReaderJPGTest : public ZoImageReaderTest<ZoImageReaderJPG> {
protected:
    ZoImageReaderJPGTest() : ZoImageReaderTest("image.jpg") {}

    // JPEG is lossy even at the highest quality, so each channel may be off by 3. The pixel at p
    // must have at least as many bytes as rgba has values.
    static void ExpectNear(const uint8_t* p, std::initializer_list<int> rgba, const char* where) {
        int i = 0;
        for (int v : rgba) {
            EXPECT_LE(std::abs(int(p[i]) - v), 3) << where << " channel " << i;
            ++i;
        }
    }
};

}  // namespace

TEST_F(ZoImageReaderJPGTest, ColourAndGreyBecomeOpaqueRGBA) {
    // 16 x 16: left half red, right half blue (whole 8 x 8 blocks, so the edges stay clean).
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) rgb.insert(rgb.end(), {uint8_t(x < 8 ? 250 : 0), 0, uint8_t(x < 8 ? 0 : 250)});
    ZoPixelBuffer* buf = Read(ZoEncodeJpeg(16, 16, 3, rgb));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGBA8888, buf->mFormat.mFormat);
    EXPECT_EQ(16u, buf->GetWidth());
    EXPECT_EQ(16u, buf->GetHeight());
    ExpectNear((*buf)(1, 1, 0, 0), {250, 0, 0, 255}, "red");
    ExpectNear((*buf)(13, 14, 0, 0), {0, 0, 250, 255}, "blue");
    buf->DeleteThis();

    std::vector<uint8_t> grey(8 * 16);
    // Rows are 8 pixels wide, so the first 64 values are exactly the top 8 x 8 block and index 64
    // starts row 8.
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = i < 64 ? 40 : 200;  // top block dark, bottom light
    buf = Read(ZoEncodeJpeg(8, 16, 1, grey));
    ASSERT_NE(nullptr, buf);
    ExpectNear((*buf)(3, 3, 0, 0), {40, 40, 40, 255}, "dark");
    ExpectNear((*buf)(3, 12, 0, 0), {200, 200, 200, 255}, "light");
    buf->DeleteThis();
}

TEST_F(ZoImageReaderJPGTest, CmykAndBrokenDataGiveNull) {
    const std::vector<uint8_t> good = ZoEncodeJpeg(16, 16, 3, std::vector<uint8_t>(16 * 16 * 3, 90));
    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    // This file is whole, so its four components are the reason for the null and not any damage.
    cases.push_back({"CMYK", ZoEncodeJpeg(8, 8, 4, std::vector<uint8_t>(8 * 8 * 4, 30))});
    cases.push_back({"cut in the scan", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)});
    cases.push_back({"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 10)});
    cases.push_back({"not a JPEG", std::vector<uint8_t>(200, 0x42)});
    cases.push_back({"empty", {}});
    for (const auto& c : cases) {
        EXPECT_EQ(nullptr, Read(c.second)) << c.first;
    }
    ZoPixelBuffer* buf = Read(good);
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();
}

TEST_F(ZoImageReaderJPGTest, DecoderStreamFlagsTheEnd) {
    ZoTestMemStream stream({1, 2, 3});
    ZoJpegDecoderSteam input(&stream);
    uint8_t buffer[8];
    bool eof = false;
    // A short read alone does not flag the end: 3 of 8 bytes arrive with eof still false, and the
    // next read, which gets nothing, sets it.
    EXPECT_EQ(3, input.read(buffer, 8, &eof));
    EXPECT_FALSE(eof);
    EXPECT_EQ(0, input.read(buffer, 8, &eof));
    EXPECT_TRUE(eof);
}
