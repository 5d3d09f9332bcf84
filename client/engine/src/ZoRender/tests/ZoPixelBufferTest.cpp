/*
 * Checks how a pixel buffer lays out its memory block: faces one after another, each holding its
 * levels from the largest down, without padding. The constructor works out the level chain and the
 * sizes, and operator() turns x, y, level and face into an address, or null where there is none. A
 * block that is too large leaves the buffer invalid.
 */
#include <gtest/gtest.h>

#include "ZoPixelBuffer.h"

TEST(ZoPixelBufferTest, LevelChainAndLayout) {
    struct Row {
        uint32_t width, height, levels;
        uint32_t expectLevels;
    };
    // A level count of 0 asks for the full chain down to 1x1: 512 halves nine times, which makes
    // 10 levels. A width of 0 gives no levels, yet the buffer is valid. A requested count of 40 is
    // capped at 15.
    const Row rows[] = {
        {512, 128, 0, 10}, {1, 1, 0, 1}, {3, 1, 0, 2}, {0, 5, 0, 0}, {8, 8, 2, 2}, {64, 64, 40, 15},
    };
    for (const Row& r : rows) {
        ZoPixelBuffer b(r.width, r.height, ZoPixelFormat::RGBA8888, r.levels, 1);
        ASSERT_TRUE(b.IsValid());
        EXPECT_EQ(r.expectLevels, b.mLevelCount) << r.width << "x" << r.height;
    }

    ZoPixelBuffer b(512, 128, ZoPixelFormat::RGB888, 0, 1);
    EXPECT_EQ(1u, b.mWidths[9]);
    EXPECT_EQ(1u, b.mHeights[9]);
    EXPECT_EQ(2u, b.mWidths[8]);
    EXPECT_EQ(1u, b.mHeights[8]);
    EXPECT_EQ(0u, b.mOffsets[0]);
    EXPECT_EQ(512u * 128 * 3, b.mOffsets[1]);
    EXPECT_EQ(b.mOffsets[1] + 256u * 64 * 3, b.mOffsets[2]);
    EXPECT_EQ(3u, b.mPixelSize);
    EXPECT_EQ(nullptr, b.mPalette);
}

TEST(ZoPixelBufferTest, DataIsZeroedAndPixelAddressesCoverFacesAndLevels) {
    ZoPixelBuffer b(4, 2, ZoPixelFormat::LA88, 0, 6);
    ASSERT_TRUE(b.IsValid());
    // Levels 4x2, 2x1, 1x1 of 2 bytes a pixel: 16 + 4 + 2 bytes a face.
    EXPECT_EQ(3u, b.mLevelCount);
    EXPECT_EQ(22u, b.GetFaceSize());
    EXPECT_EQ(132u, b.GetDataSize());
    for (uint64_t i = 0; i < b.GetDataSize(); ++i) ASSERT_EQ(0, b.mData[i]);

    EXPECT_EQ(b.mData, b(0, 0, 0, 0));
    EXPECT_EQ(b.mData + 2 * (3 + 1 * 4), b(3, 1, 0, 0));
    // Face 5 starts at 22 * 5 = 110, its level 1 lies 16 bytes further, and the second pixel adds
    // 2: byte 128 of 132.
    EXPECT_EQ(b.mData + 16 + 22 * 5 + 2 * 1, b(1, 0, 1, 5));
    EXPECT_EQ(nullptr, b(0, 0, 3, 0));
    EXPECT_EQ(nullptr, b(0, 0, 0, 6));
}

TEST(ZoPixelBufferTest, CompressedLevelsCountBitsAndHaveNoPixelAddress) {
    ZoPixelBuffer pvr(256, 256, ZoPixelFormat::PVRTC4_RGBA, 1, 1);
    ASSERT_TRUE(pvr.IsValid());
    // PVRTC sizes are reckoned in bits: 256 * 256 * 4 / 8 = 32768 bytes.
    EXPECT_EQ(32768u, pvr.GetLevelSize(0));
    ZoPixelBuffer pvr2(256, 256, ZoPixelFormat::PVRTC2_RGB, 2, 1);
    EXPECT_EQ(16384u, pvr2.GetLevelSize(0));
    EXPECT_EQ(4096u, pvr2.GetLevelSize(1));
    for (uint32_t code = ZoPixelFormat::DXT1; code <= ZoPixelFormat::PVRTC4_RGBA; ++code) {
        ZoPixelBuffer b(8, 8, code, 1, 1);
        EXPECT_EQ(nullptr, b(0, 0, 0, 0)) << code;
    }
}

TEST(ZoPixelBufferTest, BlockBeyondThirtyTwoBitsLeavesTheBufferEmpty) {
    ZoPixelBuffer huge(65536, 65536, ZoPixelFormat::RGBA8888, 1, 1);
    EXPECT_FALSE(huge.IsValid());
    EXPECT_EQ(0u, huge.mLevelCount);
    EXPECT_EQ(nullptr, huge(0, 0, 0, 0));
    // One face takes 2^31 bytes and would fit into 32 bits; the six together do not.
    ZoPixelBuffer faces(32768, 16384, ZoPixelFormat::RGBA8888, 1, 6);
    EXPECT_FALSE(faces.IsValid());
}

TEST(ZoPixelBufferTest, UnknownFormatHasNoPixelBytes) {
    ZoPixelBuffer b(3, 2, ZoPixelFormat(99), 1, 1);
    // Being valid does not promise pixels: an unknown format keeps its dimensions but has no data.
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(0u, b.mPixelSize);
    EXPECT_EQ(0u, b.GetDataSize());
    EXPECT_EQ(3u, b.GetWidth());
}

TEST(ZoPixelBufferTest, TypeRecordAndPaletteOwnership) {
    ZoPixelBuffer* b = new ZoPixelBuffer(2, 2, ZoPixelFormat::L8, 1, 1);
    EXPECT_STREQ("ZoPixelBuffer", b->GetRTTI()->GetName());
    EXPECT_STREQ("ZoObjectRef", b->GetRTTI()->GetBase()->GetName());
    const ZoColorPalette::Entry e = {{1, 2, 3, 4}};
    b->mPalette = new ZoColorPalette(false, 1, &e);  // freed with the buffer (checked under ASan)
    b->DeleteThis();
}
