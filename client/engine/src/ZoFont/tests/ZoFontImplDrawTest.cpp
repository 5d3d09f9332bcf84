/*
 * Draws text through ZoFontImpl and checks either the quads waiting in Zo2DSRenderStep or the
 * pixels they become. Quads must be read before RenderImmediate, which empties the queue and so
 * also separates one draw from the next within a test. Expected positions are computed from the
 * glyph's own metrics, so the tests do not depend on exact font measurements.
 */
#include <string>
#include <vector>

#include "ZoFontTestScene.h"
#include "ZoMatrix4x4.h"

namespace {

class ZoFontDrawTest : public ZoFontTest {
protected:
    // The top-left vertex (corner (0, 0)) of every queued blended element, in submission order.
    std::vector<ZoVector2> QueuedCorners() const {
        std::vector<ZoVector2> corners;
        Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
        for (uint32_t p = 0; p < step->GetHAPackCount(); ++p) {
            const Zo2DSRenderStep::Pack& pack = step->GetHAPack(p);
            // Packs are walked in order and elements within each pack, so the index in the result
            // tells what is drawn first and what lies on top.
            for (uint32_t e = 0; e < pack.mElementCount; ++e) {
                corners.emplace_back(step->GetElementVertex(pack, e).x, step->GetElementVertex(pack, e).y);
            }
        }
        return corners;
    }
    // The pen-relative origin of a glyph drawn at pen (px, py).
    ZoVector2 Origin(const ZoFontInfo& info, uint32_t c, float px, float py) {
        const ZoFontTexture::CharInfo* g = mFont->GetCharInfo(info, c);
        // The pen's y is the top of the line: adding the ascender goes down to the baseline, and
        // subtracting mTop goes up to the glyph's upper edge. The character must have a glyph.
        return ZoVector2(px + float(g->mBearingX),
                         py - float(g->mTop) + float(mFont->GetFontCreator()->GetLineAscender(info)));
    }

    const ZoFontInfo kSans = ZoFontInfo(0, 24, 0, 0);
};

const ZoTestPixel kBlack = {0, 0, 0, 255};

}  // namespace

TEST_F(ZoFontDrawTest, ShadowCopiesGoFirstOnePixelApartInTheirDirection) {
    ZoFontDraw draw;
    draw.mDrawFlag = ZoFontDraw::kShadow;
    draw.mShadowOrien = 3;
    draw.mShadowWidth = 2;
    mFont->DrawLine(L"A", kSans, draw, ZoVector2(20, 30));
    const ZoVector2 o = Origin(kSans, 'A', 20, 30);
    const std::vector<ZoVector2> corners = QueuedCorners();
    // Width 2 gives copies at distances 1 and 2, and the glyph itself comes last so that it covers
    // them.
    ASSERT_EQ(3u, corners.size());
    EXPECT_EQ(o + ZoVector2(-1, -1), corners[0]);
    EXPECT_EQ(o + ZoVector2(-2, -2), corners[1]);
    EXPECT_EQ(o, corners[2]);
    EXPECT_EQ(3u, Zo2DSRenderStep::sInstance->GetHAPack(0).mTexEnv);
    EXPECT_EQ(0u, Zo2DSRenderStep::sInstance->GetHAPack(0).mFilter);

    // A direction past 7 draws the copies on the glyph.
    Zo2DSRenderStep::sInstance->RenderImmediate();
    draw.mShadowOrien = 8;
    mFont->DrawLine(L"A", kSans, draw, ZoVector2(20, 30));
    for (const ZoVector2& c : QueuedCorners()) {
        EXPECT_EQ(o, c);
    }
}

TEST_F(ZoFontDrawTest, EachShadowDirectionHasItsOwnStep) {
    // Indexed by mShadowOrien, with y growing downwards: 0 is down-right, 3 up-left, and 4 to 7
    // are left, up, right and down.
    const ZoVector2 steps[8] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    ZoFontDraw draw;
    draw.mDrawFlag = ZoFontDraw::kShadow;
    draw.mShadowWidth = 1;
    const ZoVector2 o = Origin(kSans, 'A', 20, 30);
    for (uint32_t direction = 0; direction < 8; ++direction) {
        draw.mShadowOrien = direction;
        mFont->DrawLine(L"A", kSans, draw, ZoVector2(20, 30));
        const std::vector<ZoVector2> corners = QueuedCorners();
        // One shadow copy and the glyph. This has to be an ASSERT, as corners[0] is read next.
        ASSERT_EQ(2u, corners.size()) << direction;
        EXPECT_EQ(o + steps[direction], corners[0]) << "direction " << direction;
        // Without this the next direction would find four corners, with the previous direction's
        // copy still at index 0.
        Zo2DSRenderStep::sInstance->RenderImmediate();
    }
}

TEST_F(ZoFontDrawTest, GlyphsStrokesAndUnderlinesReachThePixels) {
    ClearView();
    ZoFontDraw draw;
    draw.mNormalColor = ZoColor(1, 0, 0, 1);
    draw.mStrokeColor = ZoColor(0, 0, 1, 1);
    draw.mDrawFlag = ZoFontDraw::kUnderline;
    const ZoFontInfo outlined(0, 24, 2, 0);
    const ZoVector2 end = mFont->DrawLine(L"I", outlined, draw, ZoVector2(10, 10));
    const ZoFontTexture::CharInfo* g = mFont->GetCharInfo(outlined, 'I');
    EXPECT_EQ(10.0f + float(g->mAdvance), end.x);
    EXPECT_EQ(10.0f, end.y);
    Zo2DSRenderStep::sInstance->RenderImmediate();
    SaveViewForPeople("ZoFontStrokedLine");

    // Scan the glyph's middle row: stroke on the left, fill in the middle.
    const ZoVector2 o = Origin(outlined, 'I', 10, 10);
    // The origin is the glyph's top edge, so half the rectangle's height below it crosses the stem
    // of the 'I'.
    const int32_t row = int32_t(o.y) + g->mGlyphRect.Height() / 2;
    int32_t firstBlue = -1;
    int32_t firstRed = -1;
    for (int32_t x = 0; x < 64; ++x) {
        const ZoTestPixel p = mGL.ReadPixel2D(x, row);
        // The thresholds pass over blended edge pixels, where red and blue mix, and accept only
        // nearly pure stroke or fill.
        if (firstBlue < 0 && p.b > 200 && p.r < 50) {
            firstBlue = x;
        }
        if (firstRed < 0 && p.r > 200 && p.b < 50) {
            firstRed = x;
        }
    }
    ASSERT_GE(firstBlue, 0);
    ASSERT_GE(firstRed, 0);
    EXPECT_LT(firstBlue, firstRed);
    EXPECT_EQ(kBlack, mGL.ReadPixel2D(100, row));
    // The underline: one red row at the size below the pen, from the start to the end pen.
    EXPECT_EQ((ZoTestPixel{255, 0, 0, 255}), mGL.ReadPixel2D(11, 10 + 24));
    // Two pixels past the end pen the underline must have stopped; column 11 above is just inside
    // its start at 10.
    EXPECT_EQ(kBlack, mGL.ReadPixel2D(int32_t(end.x) + 2, 10 + 24));
}

TEST_F(ZoFontDrawTest, WrappedTextMovesThePenLineByLine) {
    ZoFontDraw draw;
    draw.mVertGrap = 2;
    const int32_t step = mFont->GetLineHeight(kSans) + 2;
    const ZoRect box(5, 7, 120, 300);
    // Three lines, the empty one included, each move the pen down by one step, the last line too;
    // x returns to the rectangle's left edge.
    EXPECT_EQ(ZoVector2(5, float(7 + 3 * step)),
              mFont->DrawTextW(L"a\n\nb", kSans, draw, box, false, false, ZoVector2()));
    // "a" and "b", nothing for the empty line.
    EXPECT_EQ(2u, QueuedCorners().size());

    // Single line: one line from the given position; the pen ends after the text.
    const int32_t width = mFont->MearsureSizeW(L"ab", kSans, draw);
    // The start is the given (40, 50), not the box corner (5, 7), and y stays put because a single
    // line makes no line step.
    EXPECT_EQ(ZoVector2(float(40 + width), 50),
              mFont->DrawTextA("ab", kSans, draw, box, true, true, ZoVector2(40, 50)));

    // A character wider than the rectangle draws nothing.
    Zo2DSRenderStep::sInstance->RenderImmediate();
    // The rectangle is 3 pixels wide (5 to 8), too narrow for a 'W' at size 24, so the pen stays
    // at its corner.
    EXPECT_EQ(ZoVector2(5, 7), mFont->DrawTextW(L"W", kSans, draw, ZoRect(5, 7, 8, 100), false, false, ZoVector2()));
    EXPECT_TRUE(QueuedCorners().empty());

    // A starting position past the first word's room starts on the next line.
    const ZoVector2 pen =
        mFont->DrawTextW(L"ab", kSans, draw, ZoRect(0, 0, width + 1, 100), false, true, ZoVector2(10, 0));
    // Starting at x = 10, the text would end at 10 + width, beyond the right edge at width + 1. It
    // is drawn at y = step instead, and the pen ends one step below that.
    EXPECT_EQ(ZoVector2(0, float(2 * step)), pen);
    ASSERT_EQ(2u, QueuedCorners().size());
    EXPECT_EQ(Origin(kSans, 'a', 0, float(step)), QueuedCorners()[0]);

    // Without fonts nothing is drawn and the position comes back.
    Zo2DSRenderStep::sInstance->RenderImmediate();
    ZoConfig::mSysFontVec.clear();
    EXPECT_EQ(ZoVector2(3, 4), mFont->DrawTextW(L"ab", kSans, draw, box, false, true, ZoVector2(3, 4)));
    EXPECT_TRUE(QueuedCorners().empty());
}

TEST_F(ZoFontDrawTest, TransformedTextGoesThroughTheMatrix) {
    ZoMatrix4x4 m;
    // Elements 12 and 13 hold the x and y translation; the rest of the matrix keeps its default,
    // which the test expects to leave sizes unchanged.
    m.m[12] = 30;
    m.m[13] = 40;
    const ZoFontDraw draw;
    mFont->DrawTextTrans(L"A", kSans, draw, ZoRect(0, 0, 100, 100), false, m);
    ASSERT_EQ(1u, QueuedCorners().size());
    EXPECT_EQ(Origin(kSans, 'A', 30, 40), QueuedCorners()[0]);
    EXPECT_EQ(0u, Zo2DSRenderStep::sInstance->GetHAPack(0).mFilter) << "unscaled: nearest";
    Zo2DSRenderStep::sInstance->RenderImmediate();

    m.m[0] = 2;
    m.m[5] = 2;
    mFont->DrawLineTrans(L"A", kSans, draw, ZoVector2(0, 0), m);
    const ZoVector2 o = Origin(kSans, 'A', 0, 0);
    ASSERT_EQ(1u, QueuedCorners().size());
    // Scaling comes before translation, so a corner at (3, 5) would land at (36, 50). The glyph's
    // offset from the pen is scaled along with its size.
    EXPECT_EQ(ZoVector2(30 + 2 * o.x, 40 + 2 * o.y), QueuedCorners()[0]);
    EXPECT_EQ(1u, Zo2DSRenderStep::sInstance->GetHAPack(0).mFilter) << "scaled: linear";
}
