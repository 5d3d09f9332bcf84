/*
 * Checks when a conditional picture redraws, how its entries load from XML, and which pixels the
 * chosen entry lights.
 */
#include <tinyxml.h>

#include "ZoGUICaptionScene.h"
#include "ZoGUIPicture.h"

namespace {

class CountingPicture : public ZoGUIPictureCondition {
public:
    void Redraw() override {
        ++mRedraws;
        ZoGUIPictureCondition::Redraw();
    }
    int mRedraws = 0;
};

TEST(ZoGUIPictureCondition, IndexRedrawsOnlyOnChangeAndLoadingAppends) {
    CountingPicture p;
    // A new picture already has this index, meaning no entry, so nothing changes and nothing is
    // redrawn.
    p.SetIndex(0xFFFFFFFFu);
    EXPECT_EQ(0, p.mRedraws);
    p.SetIndex(2);
    p.SetIndex(2);
    EXPECT_EQ(1, p.mRedraws);

    TiXmlDocument doc;
    doc.Parse(
        "<ZoGUIPictureCondition><Index>1</Index><RenderDataList><RenderData>"
        "<Frame Resfile=\"-1\" Frameid=\"3\"/><Color r=\"1\" g=\"0\" b=\"0\" a=\"1\"/></RenderData>"
        "<X/></RenderDataList></ZoGUIPictureCondition>");
    ZoGUIPictureCondition loaded;
    loaded.LoadXmlProperty(doc.RootElement());
    // Each load appends two entries, since even the unknown X element counts as one, with default
    // values. Entry 2 is thus the first of the second load and entry 3 its white default.
    loaded.LoadXmlProperty(doc.RootElement());
    ASSERT_EQ(4u, loaded.mRenderDataList.size());
    EXPECT_EQ(3u, loaded.mRenderDataList[2].mFrame.mFrameID);
    EXPECT_EQ(ZoColor::White, loaded.mRenderDataList[3].mColor);
}

class ZoGUIPictureDraw : public ZoGUICaptionScene {};

TEST_F(ZoGUIPictureDraw, TheChosenEntryFillsTheFrameRectangle) {
    ZoGUIPictureCondition* p = new ZoGUIPictureCondition();
    p->mRenderDataList = {{ZoColor::White, Frame(0)}, {ZoColor::White, Frame(2)}};
    p->mClientPD = ZoRect(20, 20, 20, 20);
    Show(p, 40, 20, 80, 80);
    Frame();
    EXPECT_TRUE(LitBox().Empty());  // index 0xFFFFFFFF: only the (empty) background

    p->SetIndex(1);
    Frame();
    ZoLitBox whole = LitBox();
    // The picture spans 40 to 120 across; the limits leave 6 pixels for soft edges.
    EXPECT_LE(whole.left, 46);
    EXPECT_GE(whole.right, 114);
    EXPECT_GT(mGL.ReadPixel2D(80, 60).b, 150);

    p->mDrawInner = true;
    p->Redraw();
    Frame();
    const ZoLitBox inner = LitBox();
    // The padding of 20 narrows the span to 60 to 100, with 2 pixels of tolerance.
    EXPECT_GE(inner.left, 58);
    EXPECT_LE(inner.right, 102);

    p->mAlpha = 0.0f;
    p->RecalcRecur();
    p->Redraw();
    Frame();
    EXPECT_TRUE(LitBox().Empty());
}

}  // namespace
