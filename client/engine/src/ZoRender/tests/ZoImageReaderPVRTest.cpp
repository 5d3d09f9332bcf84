/*
 * Checks the PVR reader on files put together by MakePvr, a 52-byte header followed by raw pixel
 * data. Read takes the whole path through a file to a pixel buffer, while the head test calls
 * ReadHead on a memory stream and needs no pixels. Together the cases pin down how the low byte of
 * the flags and the alpha mask choose the format, how rows are turned over, and which headers are
 * refused.
 */
#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderPVR.h"
#include "ZoPixelBuffer.h"

namespace {

// Writes 13 words, 52 bytes, which is also the value of the first word. Height comes before width.
// The size word is taken from data, so it agrees with the bytes that follow even when these are
// too few for the dimensions.
std::vector<uint8_t> MakePvr(uint32_t width, uint32_t height, uint32_t mipMapCount, uint32_t flags, uint32_t alphaMask,
                             const std::vector<uint8_t>& data, uint32_t tag = 0x21525650) {
    ZoByteWriter w;
    w.U32(52).U32(height).U32(width).U32(mipMapCount).U32(flags).U32(uint32_t(data.size())).U32(0);
    w.U32(0).U32(0).U32(0).U32(alphaMask).U32(tag).U32(1);
    return w.Bytes(data).mBytes;
}

class ZoImageReaderPVRTest : public ZoImageReaderTest<ZoImageReaderPVR> {
protected:
    ZoImageReaderPVRTest() : ZoImageReaderTest("image.pvr") {}
};

}  // namespace

TEST_F(ZoImageReaderPVRTest, UncompressedRowsAreStoredBottomUpPerLevel) {
    // RGB565, 2 x 2 with one more level 1 x 1: rows of 4 bytes, bottom row first.
    const std::vector<uint8_t> data = {1, 1, 2, 2, 3, 3, 4, 4, 9, 9};
    // A mip-map count of 1 means one level besides the base, hence two levels below. The low byte
    // 0x13 of the flags picks the format.
    ZoPixelBuffer* buf = Read(MakePvr(2, 2, 1, 0x8013, 0, data));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGB565, buf->mFormat.mFormat);
    EXPECT_EQ(2u, buf->mLevelCount);
    // The buffer's row 0 is the second file row, 3 3 4 4, so its two pixels start with 3 and 4
    // while row 1 starts with 1. The third argument picks the level.
    EXPECT_EQ(3, *(*buf)(0, 0, 0, 0));
    EXPECT_EQ(4, *(*buf)(1, 0, 0, 0));
    EXPECT_EQ(1, *(*buf)(0, 1, 0, 0));
    EXPECT_EQ(9, *(*buf)(0, 0, 1, 0));
    buf->DeleteThis();

    // Mip-map count 0: one level whose first file row is the image's bottom row.
    ZoPixelBuffer* one = Read(MakePvr(1, 3, 0, 0x15, 0, {1, 1, 1, 2, 2, 2, 3, 3, 3}));
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(1u, one->mLevelCount);
    EXPECT_EQ(3, *(*one)(0, 0, 0, 0));
    EXPECT_EQ(1, *(*one)(0, 2, 0, 0));
    one->DeleteThis();
}

TEST_F(ZoImageReaderPVRTest, CompressedDataIsReadWholeAndAlphaMaskPicksTheFormat) {
    // At 4 bits a pixel 32 x 32 takes 512 bytes. The 2-bit formats need 256 of them and leave the
    // rest unread.
    std::vector<uint8_t> data(32 * 32 * 4 / 8);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    struct Row {
        uint32_t flags, alpha, format;
    } rows[] = {{0x19, 0, ZoPixelFormat::PVRTC4_RGB},
                {0x19, 1, ZoPixelFormat::PVRTC4_RGBA},
                {0x18, 0, ZoPixelFormat::PVRTC2_RGB},
                {0x18, 0xFF, ZoPixelFormat::PVRTC2_RGBA}};
    for (const Row& r : rows) {
        ZoPixelBuffer* buf = Read(MakePvr(32, 32, 0, r.flags, r.alpha, data));
        ASSERT_NE(nullptr, buf) << r.flags;
        EXPECT_EQ(r.format, buf->mFormat.mFormat);
        const uint32_t size = buf->GetLevelSize(0);
        // Compressed blocks are expected in file order, without the row reversal of the
        // uncompressed formats. The length comes from the buffer, so it fits both block sizes.
        EXPECT_EQ(0, std::memcmp(buf->mData, data.data(), size));
        buf->DeleteThis();
    }
}

TEST_F(ZoImageReaderPVRTest, FormatsAndHead) {
    const std::pair<uint32_t, uint32_t> ok[] = {{0x10, ZoPixelFormat::RGBA4444},
                                                {0x11, ZoPixelFormat::RGBA5551},
                                                {0x12, ZoPixelFormat::RGBA8888},
                                                {0x13, ZoPixelFormat::RGB565},
                                                {0x15, ZoPixelFormat::RGB888}};
    for (const auto& f : ok) {
        // Bits above the low byte must not affect the format: 0xAB10 still means RGBA4444. The
        // data is empty because the head alone is read.
        ZoTestMemStream stream(MakePvr(8, 4, 2, 0xAB00 | f.first, 0, {}));
        uint32_t w, h, faces;
        ZoPixelFormat format;
        // Starts as the opposite of the expected answer, so ReadHead has to write it; the
        // single-level case below starts with true for the same reason.
        bool mips = false;
        ASSERT_TRUE(mReader.ReadHead(&stream, w, h, format, faces, mips)) << f.first;
        EXPECT_EQ(f.second, format.mFormat);
        EXPECT_EQ(8u, w);
        EXPECT_EQ(4u, h);
        EXPECT_EQ(1u, faces);
        EXPECT_TRUE(mips);
    }
    ZoTestMemStream single(MakePvr(8, 4, 1, 0x10, 0, {}));
    uint32_t w, h, faces;
    ZoPixelFormat format;
    bool mips = true;
    ASSERT_TRUE(mReader.ReadHead(&single, w, h, format, faces, mips));
    EXPECT_FALSE(mips);
}

TEST_F(ZoImageReaderPVRTest, RejectsUnknownFormatsWrongTagsAndShortFiles) {
    // Exactly the 32 bytes a 4 x 4 image of 2-byte pixels needs, so the 31-byte case is one byte
    // short. The 40000 x 40000 case asks for 6,400,000,000 bytes, more than 32 bits hold, and a
    // level count of 0xFFFFFFFF becomes 0 when one is added in 32 bits.
    const std::vector<uint8_t> four(4 * 4 * 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"flags 0x14", MakePvr(4, 4, 0, 0x14, 0, four)},
        {"flags 0x16", MakePvr(4, 4, 0, 0x16, 0, four)},
        {"flags 0x17", MakePvr(4, 4, 0, 0x17, 0, four)},
        {"flags 0x20", MakePvr(4, 4, 0, 0x20, 0, four)},
        {"wrong tag", MakePvr(4, 4, 0, 0x10, 0, four, 0x21525651)},
        {"rows cut short", MakePvr(4, 4, 0, 0x10, 0, std::vector<uint8_t>(31))},
        {"size beyond the file", MakePvr(40000, 40000, 0, 0x12, 0, four)},
        {"level count that wraps", MakePvr(4, 4, 0xFFFFFFFFu, 0x10, 0, four)},
        {"header cut short", std::vector<uint8_t>(20, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nullptr, Read(c.bytes)) << c.what;
    }
    // The same dimensions and data with known flags and the right tag do read, so the refusals
    // above come from the field each case changed.
    ZoPixelBuffer* buf = Read(MakePvr(4, 4, 0, 0x10, 0, four));
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();
}
