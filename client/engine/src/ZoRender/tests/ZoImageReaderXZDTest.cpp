/*
 * Checks the XZD reader on files from MakeXzd, a 32-byte header followed by packed rows with the
 * top row first. The kind word picks the pixel format, and the pixels must arrive in the buffer
 * unchanged. A wrong magic, a wrong version or too few bytes give null, whereas an unknown kind
 * gives a buffer without pixels.
 */
#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderXZD.h"
#include "ZoPixelBuffer.h"

namespace {

// Eight words make the 32-byte header, with width before height. The third word and the last two
// hold non-zero filler, so a reader that depended on them being 0 would fail these tests.
std::vector<uint8_t> MakeXzd(uint32_t kind, uint32_t width, uint32_t height, const std::vector<uint8_t>& rows,
                             uint32_t version = 0x00010001) {
    ZoByteWriter w;
    w.U32(0x20534444).U32(version).U32(0xDEADBEEF).U32(kind).U32(width).U32(height).U32(0x11111111).U32(0x22222222);
    return w.Bytes(rows).mBytes;
}

// Counts from 1 so that no byte equals zero-filled memory; the value wraps to 0 at the 256th byte,
// far beyond the 24 used here.
std::vector<uint8_t> Sequence(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i + 1);
    return v;
}

class ZoImageReaderXZDTest : public ZoImageReaderTest<ZoImageReaderXZD> {
protected:
    ZoImageReaderXZDTest() : ZoImageReaderTest("image.xzd") {}
};

}  // namespace

TEST_F(ZoImageReaderXZDTest, KindsMapToFormatsAndRowsArePackedTopFirst) {
    struct Row {
        uint32_t kind, format, pixelSize;
    } rows[] = {{1, ZoPixelFormat::L8, 1},
                {2, ZoPixelFormat::RGBA5551, 2},
                {3, ZoPixelFormat::RGB888, 3},
                {4, ZoPixelFormat::RGBA8888, 4}};
    for (const Row& r : rows) {
        const std::vector<uint8_t> data = Sequence(3 * 2 * r.pixelSize);
        ZoPixelBuffer* buf = Read(MakeXzd(r.kind, 3, 2, data));
        ASSERT_NE(nullptr, buf) << r.kind;
        EXPECT_EQ(r.format, buf->mFormat.mFormat);
        EXPECT_EQ(3u, buf->GetWidth());
        EXPECT_EQ(2u, buf->GetHeight());
        ASSERT_EQ(data.size(), buf->GetDataSize());
        EXPECT_EQ(0, std::memcmp(buf->mData, data.data(), data.size()));
        // The second row begins right after the first, without padding: for RGB888 that is byte 3
        // * 3 = 9, whose value is 10.
        EXPECT_EQ(data[3 * r.pixelSize], *(*buf)(0, 1, 0, 0));
        buf->DeleteThis();
    }
}

TEST_F(ZoImageReaderXZDTest, UnknownKindGivesAnEmptyImage) {
    // The header promises 4 x 4 but no rows follow, and the read still succeeds. A non-null result
    // is therefore no proof of pixels; the format has to be checked for NONE.
    ZoPixelBuffer* buf = Read(MakeXzd(9, 4, 4, {}));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::NONE, buf->mFormat.mFormat);
    EXPECT_EQ(0u, buf->mPixelSize);
    EXPECT_EQ(0u, buf->GetDataSize());
    buf->DeleteThis();
}

TEST_F(ZoImageReaderXZDTest, RejectsWrongMagicVersionAndShortFiles) {
    // Kind 2 has 2 bytes a pixel, so 3 x 2 needs exactly 12 bytes, and the case with 11 is one
    // short.
    std::vector<uint8_t> magic = MakeXzd(2, 3, 2, Sequence(12));
    std::vector<uint8_t> cut = MakeXzd(2, 3, 2, {});
    // One byte less than a complete header.
    cut.resize(31);
    magic[0] = 'X';
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"version 0x00010002", MakeXzd(2, 3, 2, Sequence(12), 0x00010002)},
        {"wrong magic", magic},
        {"rows cut short", MakeXzd(2, 3, 2, Sequence(11))},
        {"size beyond the file", MakeXzd(4, 50000, 50000, Sequence(12))},
        {"header cut short", cut},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nullptr, Read(c.bytes)) << c.what;
    }
}

TEST_F(ZoImageReaderXZDTest, HeadGivesSizeAndFormat) {
    ZoTestMemStream stream(MakeXzd(3, 7, 5, {}));
    uint32_t w = 0, h = 0, faces = 0;
    ZoPixelFormat format;
    // Starts as true so that ReadHead has to clear it; the size and face count start at 0 for the
    // same reason.
    bool mips = true;
    ASSERT_TRUE(mReader.ReadHead(&stream, w, h, format, faces, mips));
    EXPECT_EQ(7u, w);
    EXPECT_EQ(5u, h);
    EXPECT_EQ(ZoPixelFormat::RGB888, format.mFormat);
    EXPECT_EQ(1u, faces);
    EXPECT_FALSE(mips);
    // Only the version differs from the stream above, so the head must check it and not leave that
    // to the full read.
    ZoTestMemStream wrong(MakeXzd(3, 7, 5, {}, 2));
    EXPECT_FALSE(mReader.ReadHead(&wrong, w, h, format, faces, mips));
}
