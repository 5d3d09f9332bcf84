#include <algorithm>
#include <cstring>
#include <vector>

#include "ZoFontTestScene.h"
#include "ZoFontTextureSys.h"

namespace {

using ZoFontCreatorFTTest = ZoFontTest;
using ZoFontTextureSysTest = ZoFontTest;
using CharInfo = ZoFontTexture::CharInfo;

std::vector<uint8_t> Bitmap(const ZoFontCreatorFT::FontRecord& r) {
    return std::vector<uint8_t>(r.mFillBuffer.begin(), r.mFillBuffer.begin() + r.mWidth * r.mHeight);
}

}  // namespace

TEST_F(ZoFontCreatorFTTest, OpensFontsThroughThePlatformLayerAndMeasuresLines) {
    ZoFontCreatorFT* creator = mFont->GetFontCreator();
    const ZoFontInfo sans(0, 12, 0, 0);
    EXPECT_TRUE(creator->CreateFont(sans));
    const int32_t height = creator->GetLineHeight(sans);
    const int32_t ascender = creator->GetLineAscender(sans);
    // 12 points at 96 dpi are 16 pixels to the em.
    EXPECT_GE(height, 16);
    EXPECT_LE(height, 22);
    EXPECT_GT(ascender, 10);
    EXPECT_LT(ascender, height);
    // An outline grows the line by two strokes.
    const ZoFontInfo outlined(0, 12, 2, 0);
    EXPECT_NEAR(height + 4, creator->GetLineHeight(outlined), 1);

    // A missing file, an index past the list and a size of 0 give no face and no glyphs.
    for (const ZoFontInfo& bad : {ZoFontInfo(2, 12, 0, 0), ZoFontInfo(9, 12, 0, 0), ZoFontInfo(0, 0, 0, 0)}) {
        EXPECT_FALSE(creator->CreateFont(bad)) << bad.mFace;
        EXPECT_EQ(0, creator->GetLineHeight(bad)) << bad.mFace;
        EXPECT_EQ(nullptr, creator->CreateChar(bad, 'a')) << bad.mFace;
        EXPECT_EQ(nullptr, mFont->GetCharInfo(bad, 'a')) << bad.mFace;
    }
    // Art fonts are measured by their size alone.
    EXPECT_EQ(30, creator->GetLineHeight(ZoFontInfo(0, 30, 0, 1)));
    EXPECT_EQ(0, creator->GetLineAscender(ZoFontInfo(0, 30, 0, 1)));
}

TEST_F(ZoFontCreatorFTTest, RendersPlainGlyphsAndTheWhiteSquareForMissingOnes) {
    ZoFontCreatorFT* creator = mFont->GetFontCreator();
    const ZoFontInfo sans(0, 24, 0, 0);
    const ZoFontCreatorFT::FontRecord* a = creator->CreateChar(sans, 'H');
    ASSERT_NE(nullptr, a);
    EXPECT_GT(a->mWidth, 10);
    EXPECT_GT(a->mHeight, 15);
    EXPECT_GT(a->mAdvance, a->mWidth);
    EXPECT_EQ(a->mHeight, a->mTop) << "H stands on the baseline";
    // The stem of the H is solid coverage.
    const std::vector<uint8_t> h = Bitmap(*a);
    EXPECT_EQ(255, h[size_t(a->mHeight / 2) * size_t(a->mWidth) + size_t(a->mWidth - 3)]);

    const std::vector<uint8_t> square = Bitmap(*creator->CreateChar(sans, ZoFontCreatorFT::kMissingChar));
    // A CJK character is not in the font.
    const ZoFontCreatorFT::FontRecord* missing = creator->CreateChar(sans, 0x4E00);
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ(square, Bitmap(*missing));

    // A space has an advance and no pixels.
    const ZoFontCreatorFT::FontRecord* space = creator->CreateChar(sans, ' ');
    ASSERT_NE(nullptr, space);
    EXPECT_EQ(0, space->mWidth * space->mHeight);
    EXPECT_GT(space->mAdvance, 0);
}

TEST_F(ZoFontCreatorFTTest, OutlinedGlyphsCarryAStrokeAroundTheFill) {
    ZoFontCreatorFT* creator = mFont->GetFontCreator();
    const ZoFontInfo plain(0, 24, 0, 0);
    const ZoFontInfo outlined(0, 24, 2, 0);
    const int32_t plainWidth = creator->CreateChar(plain, 'O')->mWidth;
    const ZoFontCreatorFT::FontRecord* o = creator->CreateChar(outlined, 'O');
    ASSERT_NE(nullptr, o);
    EXPECT_GE(o->mWidth, plainWidth + 2);
    // The middle row: the stroke reaches the left edge, the fill starts inside it.
    const size_t row = size_t(o->mHeight / 2) * size_t(o->mWidth);
    EXPECT_GT(o->mStrokeBuffer[row + 0] + o->mStrokeBuffer[row + 1], 0);
    EXPECT_EQ(0, o->mFillBuffer[row + 0]);
    // The hole of the O is empty in both.
    EXPECT_EQ(0, o->mFillBuffer[row + size_t(o->mWidth / 2)]);
    EXPECT_EQ(0, o->mStrokeBuffer[row + size_t(o->mWidth / 2)]);

    // A space has no outline: no pixels, and the line height as advance.
    const ZoFontCreatorFT::FontRecord* space = creator->CreateChar(outlined, ' ');
    ASSERT_NE(nullptr, space);
    EXPECT_EQ(0, space->mWidth);
    EXPECT_EQ(0, space->mHeight);
    EXPECT_EQ(creator->GetLineHeight(outlined), space->mAdvance);
}

TEST_F(ZoFontCreatorFTTest, GlyphBuffersGrowWithTheLargestGlyphOfTheirFont) {
    ZoFontCreatorFT* creator = mFont->GetFontCreator();
    for (const ZoFontInfo& info : {ZoFontInfo(0, 40, 0, 0), ZoFontInfo(0, 40, 2, 0)}) {
        // A small glyph first, then a large one in the same record, then the small one again.
        const std::vector<uint8_t> dot = Bitmap(*creator->CreateChar(info, '.'));
        const ZoFontCreatorFT::FontRecord* w = creator->CreateChar(info, 'W');
        ASSERT_NE(nullptr, w) << info.mOutline;
        const size_t pixels = size_t(w->mWidth) * size_t(w->mHeight);
        ASSERT_GT(pixels, dot.size()) << info.mOutline;
        EXPECT_GE(w->mFillBuffer.size(), pixels) << info.mOutline;
        if (info.mOutline != 0) {
            EXPECT_GE(w->mStrokeBuffer.size(), pixels);
        }
        const std::vector<uint8_t> wide = Bitmap(*w);
        EXPECT_EQ(255, *std::max_element(wide.begin(), wide.end())) << info.mOutline;
        EXPECT_EQ(dot, Bitmap(*creator->CreateChar(info, '.'))) << info.mOutline;
        EXPECT_EQ(wide, Bitmap(*creator->CreateChar(info, 'W'))) << info.mOutline;
    }
    // A font of small text keeps buffers of its glyphs' size, not of the largest glyph allowed.
    const ZoFontCreatorFT::FontRecord* small = creator->CreateChar(ZoFontInfo(0, 12, 1, 0), 'W');
    ASSERT_NE(nullptr, small);
    EXPECT_LT(small->mFillBuffer.size() + small->mStrokeBuffer.size(), ZoFontCreatorFT::kBufferSize / 16);
}

TEST_F(ZoFontCreatorFTTest, GlyphsLargerThanTheBufferAreRefusedNotCachedWithAnOldBitmap) {
    const ZoFontInfo small(0, 20, 0, 0);
    const ZoFontInfo huge(0, 250, 0, 0);
    const ZoFontInfo hugeOutlined(0, 250, 1, 0);
    ASSERT_NE(nullptr, mFont->GetCharInfo(small, 'a'));
    EXPECT_EQ(nullptr, mFont->GetFontCreator()->CreateChar(huge, 'W'));
    EXPECT_EQ(nullptr, mFont->GetCharInfo(huge, 'W'));
    EXPECT_EQ(nullptr, mFont->GetCharInfo(hugeOutlined, 'W'));
    EXPECT_EQ(nullptr, mFont->GetCharInfo(huge, 'W')) << "asked again, still nothing";
    EXPECT_EQ(1u, mFont->GetSysPages().size()) << "a glyph no page can take opens no pages";
    EXPECT_EQ(1u, mFont->GetSysPages()[0]->GetCharCount());
    // The same character at a size that fits renders normally afterwards.
    EXPECT_NE(nullptr, mFont->GetCharInfo(ZoFontInfo(0, 40, 0, 0), 'W'));
}

TEST_F(ZoFontTextureSysTest, PacksShelvesLeftToRightWithAClearTexelAroundEachGlyph) {
    ZoFontTextureSys page;
    ASSERT_NE(ZoTexturePalette::kInvalidIndex, page.GetTexIndex());
    std::vector<uint8_t> pixels(1000 * 10, 128);
    // Column 0 and row 0 stay clear.
    EXPECT_EQ(ZoRect(1, 1, 1001, 11), page.Upload(1000, 10, pixels.data()));
    // One clear column between neighbours; columns 1022 and 1023 stay clear up to the page's edge.
    EXPECT_EQ(ZoRect(1002, 1, 1022, 6), page.Upload(20, 5, pixels.data()));
    // A glyph 10 wide does not fit what is left: a new shelf starts under the tallest glyph and
    // its clear row.
    EXPECT_EQ(ZoRect(1, 12, 11, 16), page.Upload(10, 4, pixels.data()));
    EXPECT_EQ(11, page.GetShelfY());
    EXPECT_EQ(5, page.GetShelfHeight());
    EXPECT_EQ(11, page.GetPenX());
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());

    // The widest glyph a page takes leaves a clear column on either side, and the next one goes
    // to a shelf of its own.
    ZoFontTextureSys other;
    EXPECT_EQ(ZoRect(1, 1, 1023, 2), other.Upload(1022, 1, nullptr));
    EXPECT_EQ(ZoRect(1, 3, 1023, 4), other.Upload(1022, 1, nullptr));
}

TEST_F(ZoFontTextureSysTest, RecordsPerSizeAndOutlineWithTheirPlaces) {
    const ZoFontInfo size20(0, 20, 0, 0);
    const ZoFontInfo size30(0, 30, 0, 0);
    const CharInfo* a20 = mFont->GetCharInfo(size20, 'A');
    const CharInfo* a30 = mFont->GetCharInfo(size30, 'A');
    ASSERT_NE(nullptr, a20);
    ASSERT_NE(nullptr, a30);
    EXPECT_NE(a20, a30);
    EXPECT_EQ(a20, mFont->GetCharInfo(size20, 'A')) << "found again, not added again";
    EXPECT_EQ(a20->mGlyphRect.right + ZoFontTextureSys::kGap, a30->mGlyphRect.left) << "side by side, a texel apart";
    EXPECT_LT(a20->mGlyphRect.Height(), a30->mGlyphRect.Height());
    EXPECT_EQ(a20->mGlyphRect, a20->mStrokeRect);
    EXPECT_EQ(uint32_t('A'), a20->mChar);
    EXPECT_EQ(mFont->GetSysPages()[0]->GetTexIndex(), a20->mTexIndex);

    // With an outline the stroke takes a place of the same size right after the fill.
    const CharInfo* o = mFont->GetCharInfo(ZoFontInfo(0, 20, 1, 0), 'A');
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(o->mGlyphRect.Width(), o->mStrokeRect.Width());
    EXPECT_EQ(o->mGlyphRect.Height(), o->mStrokeRect.Height());
    EXPECT_EQ(o->mGlyphRect.right + ZoFontTextureSys::kGap, o->mStrokeRect.left);
    EXPECT_EQ(o->mGlyphRect.top, o->mStrokeRect.top);
}

TEST_F(ZoFontTextureSysTest, AFullPageOpensANewOneAndAReplacedFontDropsThePages) {
    const ZoFontInfo info(0, 20, 0, 0);
    ASSERT_NE(nullptr, mFont->GetCharInfo(info, 'a'));
    ZoFontTextureSys* first = mFont->GetSysPages()[0];
    // Fill the page down to a last shelf too low for a glyph.
    first->Upload(ZoFontTextureSys::kPageWidth - 2, ZoFontTextureSys::kPageHeight - 24, nullptr);
    first->Upload(ZoFontTextureSys::kPageWidth - 2, 20, nullptr);
    const CharInfo* b = mFont->GetCharInfo(info, 'b');
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(2u, mFont->GetSysPages().size());
    EXPECT_EQ(mFont->GetSysPages()[1]->GetTexIndex(), b->mTexIndex);
    EXPECT_EQ(ZoFontTextureSys::kGap, b->mGlyphRect.left);
    EXPECT_EQ(ZoFontTextureSys::kGap, b->mGlyphRect.top);
    EXPECT_NE(nullptr, mFont->GetCharInfo(info, 'a')) << "older pages are still asked first";

    ZoConfig::ReplaceSysFont(0, kDejaVuMono);
    EXPECT_TRUE(mFont->GetSysPages().empty());
    EXPECT_NE(nullptr, mFont->GetCharInfo(info, 'a'));
}

TEST_F(ZoFontTest, ShutDownClearsTheSystemFontHook) {
    EXPECT_NE(nullptr, ZoConfig::mDelSysFontHook);
    ZoFTDraw::ShutDown();
    EXPECT_EQ(nullptr, ZoFontImpl::sInstance);
    EXPECT_EQ(nullptr, ZoConfig::mDelSysFontHook);
    ZoConfig::ReplaceSysFont(0, kDejaVuSans);
    ZoFTDraw::Init();
    mFont = ZoFontImpl::sInstance;
}
