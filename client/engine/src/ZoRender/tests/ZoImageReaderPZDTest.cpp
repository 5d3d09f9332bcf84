/*
 * Checks that a PZD file is read as a PNG behind a 32-byte header whose content does not matter.
 * WithHeader joins the two parts, and the plain PNG reader supplies the expected pixels for the
 * same image. Both readers go through one Read helper and a shared temporary folder, so the file's
 * layout is the only difference between them.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderPNG.h"
#include "ZoImageReaderPZD.h"
#include "ZoPixelBuffer.h"

namespace {

class ZoImageReaderPZDTest : public ::testing::Test {
protected:
    // Takes the reader as an argument so that PNG and PZD files follow the same path. The caller
    // releases the buffer returned.
    template <class Reader>
    ZoPixelBuffer* Read(Reader& reader, const std::string& name, const std::vector<uint8_t>& bytes) {
        return ZoReadImageFile(reader, mFolder, name, bytes);
    }
    static std::vector<uint8_t> WithHeader(const std::vector<uint8_t>& header, const std::vector<uint8_t>& png) {
        std::vector<uint8_t> out = header;
        out.insert(out.end(), png.begin(), png.end());
        return out;
    }
    ZoTempFolder mFolder;
    ZoImageReaderPZD mReader;
};

// The values stay below 256 (at most 200, 180 and 205), so nothing wraps and no two pixels are
// alike; a shifted or swapped pixel shows in the comparison.
ZoTestPng Gradient() {
    ZoTestPng p;
    p.width = 6;
    p.height = 4;
    p.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    for (uint32_t y = 0; y < p.height; ++y) {
        std::vector<uint8_t> row;
        for (uint32_t x = 0; x < p.width; ++x)
            row.insert(row.end(), {uint8_t(x * 40), uint8_t(y * 60), 7, uint8_t(200 + x)});
        p.rows.push_back(row);
    }
    return p;
}

}  // namespace

TEST_F(ZoImageReaderPZDTest, DecodesLikeThePngBehindAnyHeader) {
    const std::vector<uint8_t> png = ZoEncodePng(Gradient());
    ZoImageReaderPNG pngReader;
    ZoPixelBuffer* expected = Read(pngReader, "plain.png", png);
    ASSERT_NE(nullptr, expected);

    std::vector<uint8_t> arbitrary(32);
    // A non-uniform header, starting with 0xF0, to set beside the all-zero one: both must give the
    // same pixels.
    for (size_t i = 0; i < arbitrary.size(); ++i) arbitrary[i] = uint8_t(0xF0 ^ (i * 13));
    for (const auto& header : {std::vector<uint8_t>(32, 0), arbitrary}) {
        ZoPixelBuffer* buf = Read(mReader, "image.pzd", WithHeader(header, png));
        ASSERT_NE(nullptr, buf);
        EXPECT_EQ(expected->mFormat.mFormat, buf->mFormat.mFormat);
        // Stops the test on a size mismatch, because the comparison after it reads that many bytes
        // from both buffers.
        ASSERT_EQ(expected->GetDataSize(), buf->GetDataSize());
        EXPECT_EQ(0, std::memcmp(expected->mData, buf->mData, size_t(buf->GetDataSize())));
        buf->DeleteThis();
    }
    expected->DeleteThis();
}

TEST_F(ZoImageReaderPZDTest, GreyWithTransparencyIsLA88AndBrokenFilesAreNull) {
    ZoTestPng grey;
    grey.width = 2;
    grey.colorType = PNG_COLOR_TYPE_GRAY;
    grey.rows = {{3, 4}};
    // Grey 4 is the transparent value, so the second pixel gets alpha 0 and the first, 3, stays
    // opaque.
    grey.trns = {0, 4};
    ZoPixelBuffer* buf = Read(mReader, "grey.pzd", WithHeader(std::vector<uint8_t>(32, 0xAA), ZoEncodePng(grey)));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::LA88, buf->mFormat.mFormat);
    EXPECT_EQ(3, (*buf)(0, 0, 0, 0)[0]);
    EXPECT_EQ(255, (*buf)(0, 0, 0, 0)[1]);
    EXPECT_EQ(0, (*buf)(1, 0, 0, 0)[1]);
    buf->DeleteThis();

    const std::vector<uint8_t> png = ZoEncodePng(Gradient());
    // Twenty bytes end inside the header, before any PNG could begin.
    EXPECT_EQ(nullptr, Read(mReader, "short.pzd", std::vector<uint8_t>(20, 0)));
    EXPECT_EQ(nullptr, Read(mReader, "nopng.pzd", png));  // no header: the PNG signature is skipped
    std::vector<uint8_t> cut = WithHeader(std::vector<uint8_t>(32), png);
    // IEND and the checksum before it take 16 bytes, so cutting 20 also removes the end of the
    // chunk ahead of them.
    cut.resize(cut.size() - 20);
    EXPECT_EQ(nullptr, Read(mReader, "cut.pzd", cut));
}
