#include <gtest/gtest.h>

#include "ControlAdaptor.h"
#include "GameUITestSupport.h"
#include "MessageBoxGUIImpl.h"
#include "VeyWindow.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::ControlAdaptor;
using VeyGame::VeyWindow;

// A control placed in design pixels (offsets only).
template <class T = ZoGUIPanel>
T* Add(ZoGUIControl* parent, const std::string& name, float x, float y, float w, float h) {
    T* c = new T();
    c->mName = name;
    c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    parent->AddChild(c, true);
    return c;
}

ZoVector2 Abs(const ZoGUIControl* c) { return c->GetRenderRealPTAbs(); }
ZoVector2 Size(const ZoGUIControl* c) { return c->mRenderSZ.ToReal(c->mAcceptSZLS); }

// Builds a page as a layout would and runs its fitting.
VeyWindow* Fit(VeyWindow* window) {
    ZoGUIDesktop::sInstance->AddChild(window, true);
    ZoGUIEventArgs args(window, 0, 0);
    window->OnLoadChildren(args);
    return window;
}

VeyWindow* NewPage() {
    VeyWindow* window = new VeyWindow();
    window->mName = "Page";
    window->mAcceptPTLS = window->mAcceptSZLS = true;
    window->mRenderSZ = ZoGUIUnitVec2(1, 0, 1, 0);
    return window;
}

class PhoneFitTest : public PhoneScene {};
class TallFitTest : public TallPhoneScene {
protected:
    // The drawing clears the colour the clear uses: set it each time.
    static void White() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(PhoneFitTest, OnTheDesignScreenNothingMovesAndThereAreNoMargins) {
    VeyWindow* page = NewPage();
    ZoGUIPanel* panel = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUIPanel* child = Add(panel, "Child", 100, 200, 50, 30);
    ZoGUIPanel* aside = Add(page, "Aside", 7, 9, 11, 13);
    page->mVisible = true;
    Fit(page);
    EXPECT_FALSE(page->mVisible);
    EXPECT_TRUE(page->IsAdapted());
    EXPECT_EQ(0, page->GetTopMargin());
    EXPECT_EQ(0, page->GetBottomMargin());
    EXPECT_EQ(ZoVector2(100, 200), Abs(child));
    EXPECT_EQ(ZoVector2(50, 30), Size(child));
    // Children not named for fitting stay as designed.
    EXPECT_EQ(ZoGUIUnitVec2(0, 7, 0, 9), aside->mRenderPT);
}

TEST_F(TallFitTest, TheDesignAreaSitsInTheMiddleWithMarginsAboveAndBelow) {
    VeyWindow* page = NewPage();
    ZoGUIPanel* panel = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUIPanel* child = Add(panel, "Child", 100, 200, 50, 30);
    ZoGUIPicture* snow = Add<ZoGUIPicture>(child, "pic_snow1", 0, 0, 5, 5);
    Fit(page);
    // (1136 - 960) / 2 = 88 spare: 61 above, 52 below.
    EXPECT_EQ(61, page->GetTopMargin());
    EXPECT_EQ(52, page->GetBottomMargin());
    EXPECT_EQ(ZoVector2(0, 88), Abs(panel));
    EXPECT_EQ(ZoVector2(640, 960), Size(panel));
    EXPECT_EQ(ZoVector2(100, 288), Abs(child));
    EXPECT_EQ(ZoVector2(50, 30), Size(child));
    EXPECT_FALSE(snow->mVisible);
}

TEST_F(TallFitTest, AnExtendedPanelStretchesOverTheMarginsAndPlacesChildrenByName) {
    VeyWindow* page = NewPage();
    ZoGUIPanel* panel = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUIPanel* extend = Add(panel, "Extend_Adaptor", 0, 100, 640, 400);
    ZoGUIPanel* top = Add(extend, "Top_Abs", 10, 20, 30, 30);
    ZoGUIPanel* middle = Add(extend, "Middle_Abs", 10, 200, 30, 30);
    ZoGUIPanel* bottom = Add(extend, "Bottom_Abs", 10, 360, 30, 30);
    ZoGUIPanel* grow = Add(extend, "Middle_Extend", 50, 100, 30, 100);
    ZoGUIPanel* rel = Add(extend, "All_Rel", 90, 200, 30, 40);
    ZoGUIPanel* flat = Add(extend, "Middle_Extend", 130, 50, 30, 0);
    ZoGUIPanel* inFlat = Add(flat, "All_Rel", 0, 7, 10, 10);
    Fit(page);

    // 88 + 100 = 188 before; stretched by 61 above and 52 below: 400 + 113 = 513 high.
    EXPECT_EQ(188.0f - 61, Abs(extend).y);
    EXPECT_EQ(513.0f, Size(extend).y);
    EXPECT_EQ(127.0f + 20, Abs(top).y);
    EXPECT_EQ(127.0f + 200 + 57, Abs(middle).y);   // half of the 113 extra, rounded
    EXPECT_EQ(127.0f + 360 + 113, Abs(bottom).y);  // keeps its distance to the bottom
    EXPECT_EQ(127.0f + 100, Abs(grow).y);
    EXPECT_EQ(100.0f + 113, Size(grow).y);                    // grows by the extra height
    EXPECT_EQ(127.0f + int(200.0f / 400 * 513), Abs(rel).y);  // keeps its relative place
    EXPECT_EQ(10.0f, Abs(top).x - Abs(extend).x);
    // In a panel of no height an "All_Rel" child keeps its offset.
    EXPECT_EQ(7.0f, Abs(inFlat).y - Abs(flat).y);
}

TEST_F(PhoneFitTest, TheBackgroundNamedByTheUserTextIsDrawnInTheMiddle) {
    VeyWindow* page = NewPage();
    page->mUserText = "Sprite/Frame/Gems.xml";
    Fit(page);
    ASSERT_NE(nullptr, page->GetBackgroundFrame());
    page->Show(false);
    Frames(2);  // a texture that was not ready asks for a second recording
    int lit = 0;
    for (int y = 440; y < 520; y += 2) {
        for (int x = 280; x < 360; x += 2) {
            const ZoTestPixel p = mGL.ReadPixel2D(x, y);
            lit += int(p.r) + p.g + p.b > 60;
        }
    }
    EXPECT_GT(lit, 20);
    SaveViewForPeople("page_background");
    EXPECT_TRUE(mGL.ReadPixel2D(100, 100).Near(ZoTestPixel{0, 0, 0, 255}, 8));

    page->mDrawFrame = false;  // the layout's "DrawFrame" switch
    page->Redraw();
    Frames(2);
    EXPECT_TRUE(mGL.ReadPixel2D(336, 496).Near(ZoTestPixel{0, 0, 0, 255}, 8));

    VeyWindow* missing = NewPage();
    missing->mUserText = "Sprite/Frame/None.xml";
    Fit(missing);
    EXPECT_EQ(nullptr, missing->GetBackgroundFrame());
}

TEST_F(PhoneFitTest, AlignedCornersByAlignment) {
    struct Row {
        uint8_t horz, vert;
        ZoVector2 corner;
    };
    const Row rows[] = {{0, 0, ZoVector2(10, 20)},
                        {1, 1, ZoVector2(10, 20)},
                        {2, 2, ZoVector2(10 + 40, 20 + 90)},
                        {3, 3, ZoVector2(10 + 80, 20 + 180)}};
    for (const Row& row : rows) {
        ZoGUIPanel c;
        c.mAlignHorz = row.horz;
        c.mAlignVert = row.vert;
        EXPECT_EQ(row.corner, ControlAdaptor::GetAlginPT(&c, ZoRect(10, 20, 110, 220), ZoVector2(20, 20)))
            << int(row.horz);
    }
}

TEST_F(PhoneFitTest, NoMarginLeavesAnExtendedPanelAsFitted) {
    VeyWindow* page = NewPage();
    ZoGUIPanel* panel = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUIPanel* extend = Add(panel, "Extend_Adaptor", 0, 100, 640, 400);
    Fit(page);
    EXPECT_EQ(100.0f, Abs(extend).y);
    EXPECT_EQ(400.0f, Size(extend).y);
}

TEST_F(TallFitTest, TheMessageBoxLayoutAndItsBinaryTwinAreFittedAlike) {
    for (bool binary : {false, true}) {
        ZoConfig::mBinaryLoad = binary;
        ZoGUIWindow* window = VeyGame::MessageBoxGUIImpl::CreateInstance();
        ZoConfig::mBinaryLoad = false;
        VeyGame::MessageBoxGUIImpl* box = ZoDynamicCast<VeyGame::MessageBoxGUIImpl>(window);
        ASSERT_NE(nullptr, box) << binary;
        EXPECT_EQ(61, box->GetTopMargin());
        // The 520 x 400 box sits in the middle of the design area, 88 pixels lower.
        EXPECT_EQ(ZoVector2(60, 280 + 88), Abs(box->GetDerivedPanel()));
        EXPECT_EQ(ZoVector2(520, 400), Size(box->GetDerivedPanel()));
        EXPECT_EQ(3u, box->GetGiftBoxes().size());
        ZoGUIDesktop::sInstance->DelChild(box, true);
    }
}

TEST_F(TallFitTest, LabelsAndKeysFollowTheFittedArea) {
    VeyWindow* page = NewPage();
    ZoGUIPanel* panel = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUILabel* label = Add<ZoGUILabel>(panel, "Text", 20, 40, 200, 30);
    label->mTextFontUnit = ZoGUIUnit(0.05f, 0);
    label->mTextBackDraw.mHorzGrap = 3;
    label->mAnimData[ZoGUIControl::kAnimShow].mFrame = {0, 6};
    label->mAnimData[ZoGUIControl::kAnimShow].mTrans = {ZoGUIUnitVec2(0, 20, 0, 10), ZoGUIUnitVec2(0, 20, 0, 40)};
    Fit(page);
    // The font measures against the screen height: scaled to keep its size in the design area.
    EXPECT_FLOAT_EQ(0.05f * 960 / 1136, label->mTextFontUnit.k);
    EXPECT_EQ(3, label->mTextBackDraw.mHorzGrap);
    EXPECT_FLOAT_EQ(1.0f, label->mFireAnimScale);
    // A key at design (20, 40) lands 88 lower on the screen, relative to the panel's corner.
    const ZoGUIUnitVec2& key = label->mAnimData[ZoGUIControl::kAnimShow].mTrans[1];
    EXPECT_FLOAT_EQ(20.0f / 640, key.x.k);
    EXPECT_FLOAT_EQ(40.0f / 640, key.y.k);
}

// A slide as the page kit writes it: keys are fractions of the design width, from 60 below the
// control's place up into it. Fitted on a taller screen, it must end exactly where the control stands.
TEST_F(TallFitTest, AKitSlideEndsWhereTheControlStands) {
    ZoConfig::mGUIAdapter = 1;  // as the shipped configuration fits
    VeyWindow* page = NewPage();
    ZoGUIPanel* area = Add(page, "AdaptorPanel", 0, 0, 640, 960);
    ZoGUIPanel* card = Add(area, "Card", 70, 260, 500, 420);
    ZoGUIActorKeyData& show = card->mAnimData[ZoGUIControl::kAnimShow];
    show.mFrame = {0, 6};
    show.mTrans = {ZoGUIUnitVec2(70.0f / 640, 0, 320.0f / 640, 0), ZoGUIUnitVec2(70.0f / 640, 0, 260.0f / 640, 0)};
    show.mAlpha = {0.0f, 1.0f};
    Fit(page);
    const ZoVector2 placed = Abs(card);
    EXPECT_EQ(ZoVector2(70, 260 + 88), placed);  // the design area sits 88 below the top
    card->SetShowAnimPlay();
    card->mAnimKeyCtrl->Update(0.0f);
    EXPECT_EQ(ZoVector2(placed.x, placed.y + 60), Abs(card));
    for (int i = 0; i < 20; ++i) card->mAnimKeyCtrl->Update(0.033f);
    EXPECT_EQ(placed, Abs(card));
}

TEST_F(TallFitTest, ActorFramesAreScaledOnceHoweverOftenTheyAreFitted) {
    ZoConfig::mOriDesktop = ZoVector2(320, 480);  // the desktop is twice the design: frames halve
    const uint32_t file = Zo2DSActorFileMgr::sInstance->GetFileID("Sprite/Actor/", "Gems.xml", true);
    ASSERT_NE(0xFFFFFFFFu, file);
    ZoGUIActorRef actor(file, 0, ZoGUIEvent_Show, true);
    ASSERT_NE(nullptr, actor.GetActor());
    ASSERT_FALSE(actor.GetActor()->mLayers.empty());
    Zo2DSFrameRef* frame = actor.GetActor()->mLayers[0]->mKeyFrames.at(0);
    const ZoVector3 scale = frame->WorldScale;
    ZoGUIPanel owner;
    ControlAdaptor::AdapotActorRef(&owner, &actor, ZoVector2(0, 0));
    EXPECT_FLOAT_EQ(scale.x * 0.5f, frame->WorldScale.x);
    ControlAdaptor::AdapotActorRef(&owner, &actor, ZoVector2(0, 0));
    ControlAdaptor::AdapotFrameRef(&owner, frame, ZoVector2(0, 0));
    EXPECT_FLOAT_EQ(scale.x * 0.5f, frame->WorldScale.x);
    EXPECT_EQ("__ActorAfterAdapot__", actor.GetActor()->mName);
}

TEST_F(TallFitTest, TheMaskCoversTheScreenOutsideTheDesignAreaOnlyWhenAsked) {
    // Whole screen: no bars.
    Frame();
    ControlAdaptor::RenderMaskLayer();
    glClearColor(1, 1, 1, 1);
    White();
    ControlAdaptor::RenderMaskLayer();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    EXPECT_TRUE(mGL.ReadPixel2D(320, 40).Near(ZoTestPixel{255, 255, 255, 255}, 8));

    ControlAdaptor::InitializeMaskLayer(false);
    White();
    ControlAdaptor::RenderMaskLayer();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    EXPECT_TRUE(mGL.ReadPixel2D(320, 40).Near(ZoTestPixel{0, 0, 0, 255}, 8));    // above the area
    EXPECT_TRUE(mGL.ReadPixel2D(320, 1100).Near(ZoTestPixel{0, 0, 0, 255}, 8));  // below it
    EXPECT_TRUE(mGL.ReadPixel2D(320, 500).Near(ZoTestPixel{255, 255, 255, 255}, 8));
    SaveViewForPeople("mask_tall");

    ControlAdaptor::SetMaskLayerUsed(false);
    White();
    ControlAdaptor::RenderMaskLayer();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    EXPECT_TRUE(mGL.ReadPixel2D(320, 40).Near(ZoTestPixel{255, 255, 255, 255}, 8));
}

}  // namespace
