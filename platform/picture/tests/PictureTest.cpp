/*
 * Feeds the picture code a small PNG with two plain colours, so the expected pixels are known
 * after decoding, scaling, cropping and encoding. PNG results are compared exactly and JPEG ones
 * by range, as JPEG loses detail. Broken input must give false.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "Picture.h"

namespace {

// A PNG made here with libpng: left half red, right half blue, 8 x 4.
std::vector<uint8_t> TwoColourPng() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 8;
    image.height = 4;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(8 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Green is never set and stays 0 from the vector.
            uint8_t* p = &pixels[size_t((y * 8 + x) * 4)];
            p[0] = x < 4 ? 255 : 0;
            p[2] = x < 4 ? 0 : 255;
            p[3] = 255;
        }
    }
    png_alloc_size_t size = 0;
    // With no buffer this call only finds the size needed; the second one writes the file and
    // updates the size to what was used.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

}  // namespace

TEST(Picture, DecodesScalesAndRoundTripsThroughJpeg) {
    Picture picture;
    ASSERT_TRUE(Picture::Decode(TwoColourPng(), &picture));
    EXPECT_EQ(8, picture.width());
    EXPECT_EQ(4, picture.height());
    EXPECT_EQ(0xFF0000FFu, picture.pixelAt(0, 0));
    EXPECT_EQ(0x0000FFFFu, picture.pixelAt(7, 3));

    // Each new pixel mixes a 2 x 2 block that lies wholly in one half, so the colours stay pure.
    const Picture half = picture.Scaled(4, 2);
    EXPECT_EQ(4, half.width());
    EXPECT_EQ(0xFF0000FFu, half.pixelAt(0, 0));
    EXPECT_EQ(0x0000FFFFu, half.pixelAt(3, 1));
    EXPECT_TRUE(picture.Scaled(0, 3).empty());

    std::vector<uint8_t> low, high;
    ASSERT_TRUE(picture.Scaled(64, 32).EncodeJPEG(0.1f, &low));
    ASSERT_TRUE(picture.Scaled(64, 32).EncodeJPEG(1.0f, &high));
    EXPECT_LT(low.size(), high.size());
    Picture back;
    ASSERT_TRUE(Picture::Decode(high, &back));
    EXPECT_EQ(64, back.width());
    // Column 4 of 64 lies well inside the red half. Red is the top byte of the value and blue the
    // second lowest.
    const uint32_t left = back.pixelAt(4, 16);
    EXPECT_GT(left >> 24, 200u);
    EXPECT_LT((left >> 8) & 0xFF, 60u);
}

TEST(Picture, DamagedOrUnknownBytesAreRefused) {
    std::vector<uint8_t> png = TwoColourPng();
    // The signature survives the cut, so the data reaches the PNG decoder and fails there for lack
    // of bytes.
    png.resize(png.size() / 2);
    Picture picture;
    EXPECT_FALSE(Picture::Decode(png, &picture));
    EXPECT_TRUE(picture.empty());
    // These bytes pass the signature test, so the refusal comes from libjpeg; the next ones match
    // no signature.
    EXPECT_FALSE(Picture::Decode({0xFF, 0xD8, 0xFF, 0x00, 0x01}, &picture));
    EXPECT_FALSE(Picture::Decode({'G', 'I', 'F'}, &picture));
    std::vector<uint8_t> none;
    EXPECT_FALSE(Picture().EncodeJPEG(0.5f, &none));
}

TEST(Picture, CropsInsideTheBoundsAndRoundTripsThroughPng) {
    Picture picture;
    ASSERT_TRUE(Picture::Decode(TwoColourPng(), &picture));
    // A rectangle reaching past the right and bottom edges keeps only what lies inside.
    const Picture corner = picture.Cropped(6, 2, 10, 10);
    EXPECT_EQ(2, corner.width());
    EXPECT_EQ(2, corner.height());
    // The corner starts at (6, 2), so its (1, 1) is the source's (7, 3).
    EXPECT_EQ(picture.pixelAt(7, 3), corner.pixelAt(1, 1));
    EXPECT_EQ(4, picture.Cropped(-3, -1, 7, 9).width());
    // Column 8 is the first one outside, so nothing is left.
    EXPECT_TRUE(picture.Cropped(8, 0, 4, 4).empty());
    EXPECT_TRUE(picture.Cropped(0, 0, 0, 4).empty());

    std::vector<uint8_t> png;
    ASSERT_TRUE(picture.EncodePNG(&png));
    Picture back;
    ASSERT_TRUE(Picture::DecodePNG(png, &back));
    EXPECT_EQ(picture.pixels(), back.pixels());
    EXPECT_FALSE(Picture().EncodePNG(&png));
}
