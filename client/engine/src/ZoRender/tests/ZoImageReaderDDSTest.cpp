/*
 * Builds DDS files from a Dds value and checks the levels, faces and formats the reader finds in
 * them, and the files it refuses. Whole images go from MakeDds through the fixture's Read and a
 * temporary file, while tests of the header alone hand the same bytes to ReadHead in a memory
 * stream. Pixel data is mostly a counting sequence, so a value read back tells which offset it
 * came from.
 */
#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderDDS.h"
#include "ZoPixelBuffer.h"

namespace {

// The default image is 4 x 2 at 32 bits and needs 32 bytes of data, which a test must supply
// before reading pixels.
struct Dds {
    uint32_t flags = 0x1007;
    uint32_t width = 4;
    uint32_t height = 2;
    uint32_t depth = 0;
    uint32_t mipMapCount = 1;
    uint32_t pfFlags = 0x41;  // RGB with alpha
    std::string fourCC = std::string(4, '\0');
    uint32_t bitCount = 32;
    uint32_t caps = 0x1000;
    uint32_t caps2 = 0;
    std::vector<uint8_t> data;
};

// The magic and the 124-byte header put data at byte 128. The masks stay the same whatever
// bitCount says; red has the lowest byte, so 32-bit pixels already lie in RGBA order.
std::vector<uint8_t> MakeDds(const Dds& d) {
    ZoByteWriter w;
    w.U32(0x20534444).U32(124).U32(d.flags).U32(d.height).U32(d.width).U32(0).U32(d.depth).U32(d.mipMapCount);
    w.Zeros(44).U32(32).U32(d.pfFlags);
    // Takes exactly four characters, so fourCC must never be shorter than that.
    for (int i = 0; i < 4; ++i) w.U8(uint8_t(d.fourCC[size_t(i)]));
    w.U32(d.bitCount).U32(0xFF).U32(0xFF00).U32(0xFF0000).U32(0xFF000000u).U32(d.caps).U32(d.caps2).Zeros(12);
    return w.Bytes(d.data).mBytes;
}

std::vector<uint8_t> DdsSequence(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i + 1);
    return v;
}

class ZoImageReaderDDSTest : public ZoImageReaderTest<ZoImageReaderDDS> {
protected:
    ZoImageReaderDDSTest() : ZoImageReaderTest("image.dds") {}
};

}  // namespace

TEST_F(ZoImageReaderDDSTest, ReadsLevelsAsTheyLie) {
    Dds d;
    d.mipMapCount = 3;
    d.caps = 0x401008;
    // The levels are 4 x 2, 2 x 1 and 1 x 1. The second starts at byte 32, which holds 33, and the
    // third at byte 40, which holds 41.
    d.data = DdsSequence((8 + 2 + 1) * 4);
    ZoPixelBuffer* buf = Read(MakeDds(d));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::RGBA8888, buf->mFormat.mFormat);
    EXPECT_EQ(3u, buf->mLevelCount);
    EXPECT_EQ(1u, buf->mFaceCount);
    EXPECT_EQ(0, std::memcmp(buf->mData, d.data.data(), d.data.size()));
    EXPECT_EQ(33, *(*buf)(0, 0, 1, 0));
    EXPECT_EQ(41, *(*buf)(0, 0, 2, 0));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderDDSTest, CubeMapHasSixFacesAndBitCountsPickFormats) {
    Dds d;
    d.width = 2;
    d.height = 2;
    d.bitCount = 8;
    d.caps = 0x1008;
    // The upper part has one bit for each of the six faces; 0x7C00 in the refusal test leaves one
    // of them out.
    d.caps2 = 0x200 | 0xFC00;
    d.data = DdsSequence(6 * 4);
    ZoPixelBuffer* buf = Read(MakeDds(d));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(ZoPixelFormat::L8, buf->mFormat.mFormat);
    EXPECT_EQ(6u, buf->mFaceCount);
    // Each face is 2 x 2 single bytes, so the sixth starts at byte 20, which holds 21.
    EXPECT_EQ(21, *(*buf)(0, 0, 0, 5));
    buf->DeleteThis();

    const std::pair<uint32_t, uint32_t> formats[] = {
        {16, ZoPixelFormat::RGBA4444}, {24, ZoPixelFormat::RGB888}, {32, ZoPixelFormat::RGBA8888}};
    for (const auto& f : formats) {
        Dds one;
        one.width = one.height = 1;
        one.bitCount = f.first;
        one.data.assign(4, 0);
        ZoTestMemStream stream(MakeDds(one));
        uint32_t w, h, faces;
        ZoPixelFormat format;
        bool mips;
        ASSERT_TRUE(mReader.ReadHead(&stream, w, h, format, faces, mips)) << f.first;
        EXPECT_EQ(f.second, format.mFormat);
        EXPECT_FALSE(mips);
    }
}

TEST_F(ZoImageReaderDDSTest, HeadTellsMipMapsOnlyWithBothCapsAndMoreThanOneLevel) {
    // The two caps bits that matter are 0x400000 and 0x8: 0x1008 lacks the first and 0x400000
    // alone lacks the second. With both set, a count of 1 gives false, while the last row expects
    // true for a count of 0.
    struct Row {
        uint32_t caps, count;
        bool mips;
    } rows[] = {
        {0x401008, 3, true}, {0x401008, 1, false}, {0x1008, 3, false}, {0x400000, 3, false}, {0x400008, 0, true}};
    for (const Row& r : rows) {
        Dds d;
        d.caps = r.caps;
        d.mipMapCount = r.count;
        ZoTestMemStream stream(MakeDds(d));
        uint32_t w, h, faces;
        ZoPixelFormat format;
        // Set to the wrong answer first, so that only a value written by ReadHead can pass.
        bool mips = !r.mips;
        ASSERT_TRUE(mReader.ReadHead(&stream, w, h, format, faces, mips));
        EXPECT_EQ(r.mips, mips) << std::hex << r.caps << " " << r.count;
    }
}

TEST_F(ZoImageReaderDDSTest, RejectsCompressedVolumesBrokenCubesAndShortFiles) {
    const Dds ok = [] {
        Dds d;
        // Exactly what 4 x 2 pixels of 4 bytes need, so the case with 31 bytes is short by one.
        d.data.assign(32, 0);
        return d;
    }();
    ZoPixelBuffer* buf = Read(MakeDds(ok));
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();

    std::vector<std::pair<const char*, Dds>> cases;
    Dds d = ok;
    d.pfFlags = 0x4;
    d.fourCC = "DXT5";
    cases.push_back({"DXT5", d});
    d = ok;
    // The default flags with the lowest bit cleared.
    d.flags = 0x1006;
    cases.push_back({"flags without caps", d});
    d = ok;
    d.flags |= 0x800000;
    d.depth = 4;
    cases.push_back({"volume by depth", d});
    d = ok;
    d.caps2 = 0x200000;
    cases.push_back({"volume by caps2", d});
    d = ok;
    d.caps2 = 0x200 | 0x7C00;
    cases.push_back({"cube without every face", d});
    d = ok;
    d.caps = 0x2;
    cases.push_back({"no texture caps", d});
    d = ok;
    d.pfFlags = 0;
    cases.push_back({"neither RGB nor FourCC", d});
    d = ok;
    d.bitCount = 12;
    cases.push_back({"12 bits", d});
    d = ok;
    d.data.resize(31);
    cases.push_back({"pixels cut short", d});
    d = ok;
    // 60000 x 60000 x 4 is 14,400,000,000 bytes, more than 32 bits can count.
    d.width = d.height = 60000;
    cases.push_back({"size beyond the file", d});
    d = ok;
    // A 4 x 2 image is down to 1 x 1 at its third level, so 40 cannot be a true count.
    d.mipMapCount = 40;
    cases.push_back({"more levels than a buffer holds", d});
    for (const auto& c : cases) {
        EXPECT_EQ(nullptr, Read(MakeDds(c.second))) << c.first;
    }
}
