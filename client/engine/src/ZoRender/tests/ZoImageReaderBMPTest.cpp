/*
 * Builds BMP files in memory and checks what the reader makes of them: exact pixels for good
 * files, null for bad ones. A Bmp value describes one file, MakeBmp turns it into bytes, and the
 * fixture's Read puts those through a temporary file, so claimed sizes can be held against a real
 * length. The header test uses a memory stream instead and asks for no pixels. A buffer that comes
 * back belongs to the test, which ends it with DeleteThis.
 */
#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderBMP.h"
#include "ZoPixelBuffer.h"

namespace {

// The defaults carry no pixels, so a test that reads a whole image has to fill them in, while one
// that reads just the head can leave them empty.
struct Bmp {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t extraGap = 0;  // bytes between the table and the pixels
    std::vector<uint8_t> table;
    std::vector<uint8_t> pixels;  // as stored, padding included
};

// The lengths written come from the vectors and not from width, height or bits, which is what lets
// a case claim more than its file holds.
std::vector<uint8_t> MakeBmp(const Bmp& b) {
    ZoByteWriter w;
    // The two headers take 14 + 40 = 54 bytes. A gap of 6 and no table puts the pixels at 60; an
    // 8-byte table and no gap puts them at 62.
    const uint32_t offBits = 54 + uint32_t(b.table.size()) + b.extraGap;
    w.U16(0x4D42).U32(offBits + uint32_t(b.pixels.size())).U32(0).U32(offBits);
    // A negative height goes out in two's complement, -10 as 0xFFFFFFF6, and so marks the rows as
    // top-down.
    w.U32(40).U32(uint32_t(b.width)).U32(uint32_t(b.height)).U16(1).U16(b.bits).U32(b.compression);
    w.U32(uint32_t(b.pixels.size())).U32(2835).U32(2835).U32(b.colorsUsed).U32(0);
    w.Bytes(b.table).Zeros(b.extraGap).Bytes(b.pixels);
    return w.mBytes;
}

class ZoImageReaderBMPTest : public ZoImageReaderTest<ZoImageReaderBMP> {
protected:
    ZoImageReaderBMPTest() : ZoImageReaderTest("image.bmp") {}
};

}  // namespace

TEST_F(ZoImageReaderBMPTest, TwentyFourBitRowsArePaddedAndStoredBottomUp) {
    Bmp b;
    b.width = 3;
    b.height = 2;
    // File rows: bottom row first, 9 bytes of BGR and 3 bytes of padding each.
    b.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xEE, 0xEE, 0xEE};
    ZoPixelBuffer* buf = Read(MakeBmp(b));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGB888, buf->mFormat.mFormat);
    EXPECT_EQ(3u, buf->GetWidth());
    EXPECT_EQ(2u, buf->GetHeight());
    // Row 0 of the buffer is the second stored row, and each triple is turned round: 11, 12, 13 in
    // the file reads as 13, 12, 11.
    EXPECT_EQ((std::vector<uint8_t>{13, 12, 11}), Pixel(buf, 0, 0));
    EXPECT_EQ((std::vector<uint8_t>{19, 18, 17}), Pixel(buf, 2, 0));
    EXPECT_EQ((std::vector<uint8_t>{3, 2, 1}), Pixel(buf, 0, 1));
    EXPECT_EQ((std::vector<uint8_t>{9, 8, 7}), Pixel(buf, 2, 1));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderBMPTest, NegativeHeightIsTopDownAndThirtyTwoBitsGetOpaqueAlpha) {
    Bmp b;
    b.width = 1;
    b.bits = 32;
    b.height = -10;
    // The stored fourth byte is 7, so the 255 expected below cannot have been copied from the
    // file.
    for (uint8_t y = 0; y < 10; ++y) b.pixels.insert(b.pixels.end(), {y, uint8_t(100 + y), 200, 7});
    // A gap between headers and pixels is skipped.
    b.extraGap = 6;
    ZoPixelBuffer* buf = Read(MakeBmp(b));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGBA8888, buf->mFormat.mFormat);
    EXPECT_EQ(10u, buf->GetHeight());
    EXPECT_EQ((std::vector<uint8_t>{200, 100, 0, 255}), Pixel(buf, 0, 0));
    EXPECT_EQ((std::vector<uint8_t>{200, 109, 9, 255}), Pixel(buf, 0, 9));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderBMPTest, PalettisedImagesBecomeRGB) {
    // 4 bits, width 3 (odd: the last pixel has a byte of its own), a 2-colour table, top-down.
    Bmp four;
    four.width = 3;
    four.height = -2;
    four.bits = 4;
    four.colorsUsed = 2;
    four.table = {10, 20, 30, 0, 40, 50, 60, 0};  // blue, green, red, reserved
    // Indices lie high nibble first and rows are padded to 4 bytes: 0x01, 0x10 gives 0, 1, 1 and
    // 0x10, 0x00 gives 1, 0, 0.
    four.pixels = {0x01, 0x10, 0, 0, 0x10, 0x00, 0, 0};
    ZoPixelBuffer* buf = Read(MakeBmp(four));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGB888, buf->mFormat.mFormat);
    const std::vector<uint8_t> c0 = {30, 20, 10}, c1 = {60, 50, 40};
    EXPECT_EQ(c0, Pixel(buf, 0, 0));
    EXPECT_EQ(c1, Pixel(buf, 1, 0));
    EXPECT_EQ(c1, Pixel(buf, 2, 0));
    EXPECT_EQ(c1, Pixel(buf, 0, 1));
    EXPECT_EQ(c0, Pixel(buf, 1, 1));
    EXPECT_EQ(c0, Pixel(buf, 2, 1));
    buf->DeleteThis();

    // 8 bits with a colour count of 0: the table holds 256 entries.
    Bmp eight;
    eight.width = 2;
    eight.bits = 8;
    eight.table.assign(256 * 4, 0);
    // This is the red byte of the last entry, so a table read short of 256 entries would lose it.
    eight.table[255 * 4 + 2] = 99;
    eight.pixels = {255, 0, 0, 0};
    buf = Read(MakeBmp(eight));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ((std::vector<uint8_t>{99, 0, 0}), Pixel(buf, 0, 0));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0}), Pixel(buf, 1, 0));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderBMPTest, RejectsWhatItDoesNotReadAndWhatTheFileDoesNotHold) {
    Bmp ok;
    ok.width = 2;
    ok.height = 2;
    // Each row is 6 bytes padded to 8, so 16 bytes are just enough and the 12 used in a case below
    // are not.
    ok.pixels.assign(16, 0);
    ZoPixelBuffer* buf = Read(MakeBmp(ok));
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    Bmp b = ok;
    b.compression = 1;
    cases.push_back({"run-length", MakeBmp(b)});
    b = ok;
    b.bits = 16;
    cases.push_back({"16 bits", MakeBmp(b)});
    b = ok;
    b.pixels.resize(12);
    cases.push_back({"pixels cut short", MakeBmp(b)});
    b = ok;
    // At 3 bytes a pixel this claims 30,000,000,000 bytes, so the refusal has to hold for a size
    // that does not fit 32 bits.
    b.width = 100000;
    b.height = 100000;
    cases.push_back({"size beyond the file", MakeBmp(b)});
    b = ok;
    b.width = -2;
    cases.push_back({"negative width", MakeBmp(b)});
    b = ok;
    b.bits = 8;
    b.colorsUsed = 0xFFFFFFFFu;
    cases.push_back({"colour count beyond the file", MakeBmp(b)});
    std::vector<uint8_t> wrongType = MakeBmp(ok);
    wrongType[0] = 'X';
    cases.push_back({"wrong type", wrongType});
    std::vector<uint8_t> bigOffset = MakeBmp(ok);
    // The pixel offset lies in bytes 10 to 13, low byte first; these two changes turn 54 into
    // 0x7F0000FF, which is still positive as a signed number.
    bigOffset[10] = 0xFF;
    bigOffset[13] = 0x7F;
    cases.push_back({"pixel offset beyond the file", bigOffset});
    std::vector<uint8_t> cut = MakeBmp(ok);
    // What is left is the file header and 16 of the 40 bytes after it.
    cut.resize(30);
    cases.push_back({"header cut short", cut});

    for (const Case& c : cases) {
        EXPECT_EQ(nullptr, Read(c.bytes)) << c.what;
    }
}

TEST_F(ZoImageReaderBMPTest, HeadGivesSizeAndFormat) {
    Bmp b;
    b.width = 5;
    b.height = -7;
    b.bits = 8;
    ZoTestMemStream stream(MakeBmp(b));
    uint32_t w = 0, h = 0, faces = 0;
    ZoPixelFormat f;
    // Starts as the opposite of the expected answer, so the check fails if ReadHead leaves it
    // alone.
    bool mips = true;
    ASSERT_TRUE(mReader.ReadHead(&stream, w, h, f, faces, mips));
    EXPECT_EQ(5u, w);
    EXPECT_EQ(7u, h);
    EXPECT_EQ(ZoPixelFormat::L8, f.mFormat);
    EXPECT_EQ(1u, faces);
    EXPECT_FALSE(mips);
}
