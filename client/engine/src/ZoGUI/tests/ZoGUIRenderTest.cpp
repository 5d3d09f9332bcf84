#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <tinyxml.h>
#include <unistd.h>

#include "TextureManager.h"
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderStep.h"
#include "ZoCamera.h"
#include "ZoGLTest.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUILib.h"
#include "ZoGUISwitch.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUITestSupport.h"
#include "ZoRender.h"
#include "ubxFile.h"

namespace {

// The desktop drawn headless into a 160 x 120 view, with the sample sprite set.
class ZoGUIRenderTest : public ZoGUICaptionScene {
protected:
    bool Black(int32_t x, int32_t y) const { return mGL.ReadPixel2D(x, y).Near(ZoTestPixel{0, 0, 0, 255}, 8); }
};

// Counts its recordings.
class CountingPanel : public ZoGUIPanel {
public:
    void OnEventRenderBack(ZoGUIEventArgs&) override { ++mRecorded; }
    int mRecorded = 0;
};

TEST_F(ZoGUIRenderTest, ColourFillsAreRecordedOnceAndReplayedUntilRedraw) {
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(w, true);
    CountingPanel* red = new CountingPanel();
    Place(red, 20, 30, 40, 20);
    red->mDrawColor = true;
    red->mColor = ZoColor(1, 0, 0, 1);
    w->AddChild(red);

    Frame();
    EXPECT_EQ(1, red->mRecorded);
    const Zo2DSRenderPool::RenderElem* recorded = red->GetBackPool().GetElements().front();
    EXPECT_TRUE(mGL.ReadPixel2D(30, 35).Near(ZoTestPixel{255, 0, 0, 255}, 8)) << mGL.ReadPixel2D(30, 35);
    EXPECT_TRUE(Black(19, 35));
    EXPECT_TRUE(Black(60, 35));

    Frame();  // replayed: nothing recorded again, the same pixels
    EXPECT_EQ(1, red->mRecorded);
    EXPECT_EQ(recorded, red->GetBackPool().GetElements().front());
    EXPECT_TRUE(mGL.ReadPixel2D(30, 35).Near(ZoTestPixel{255, 0, 0, 255}, 8));

    red->mColor = ZoColor(0, 0, 1, 1);  // a field written directly shows only after Redraw
    Frame();
    EXPECT_TRUE(mGL.ReadPixel2D(30, 35).Near(ZoTestPixel{255, 0, 0, 255}, 8));
    red->RecalcRecur();
    Frame();
    EXPECT_EQ(2, red->mRecorded);
    EXPECT_TRUE(mGL.ReadPixel2D(30, 35).Near(ZoTestPixel{0, 0, 255, 255}, 8));
    SaveViewForPeople("gui_colour");
}

TEST_F(ZoGUIRenderTest, FramesFillTheRectangleOrSitCentredWithAlignOne) {
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(w, true);
    ZoGUIPanel* centred = MakePanel("centred", 10, 10, 100, 41);
    centred->SetBackFrame(ZoGUIFrameRef(mFrames, 0));
    centred->mDrawAlign = 1;
    w->AddChild(centred);
    Frame();
    Frame();  // a texture that was not ready asks for a second recording
    ASSERT_NE(nullptr, ZoGUIFrameRef(mFrames, 0).GetFrame());
    // The 32 x 32 gem sits (100 - 32) / 2 = 34 right and (41 - 32) / 2 = 4 down of the corner.
    EXPECT_FALSE(Black(10 + 34 + 16, 10 + 4 + 16));
    EXPECT_TRUE(Black(10 + 34 - 3, 10 + 4 + 16));
    EXPECT_TRUE(Black(10 + 34 + 35, 10 + 4 + 16));
    SaveViewForPeople("gui_frame_align1");

    // Align 0 stretches the gem over the whole rectangle.
    centred->mDrawAlign = 0;
    centred->Redraw();
    Frame();
    Frame();
    EXPECT_FALSE(Black(10 + 50, 10 + 20));
    EXPECT_FALSE(Black(10 + 20, 10 + 20));
    EXPECT_FALSE(Black(10 + 80, 10 + 20));
}

TEST_F(ZoGUIRenderTest, AFrameCentredOnItsOriginIsPlacedByItsBoundingBox) {
    // The gem moved to stand centred on the frame's origin, as actor key frames are drawn.
    Zo2DSFrame* gem = ZoGUIFrameRef(mFrames, 0).GetFrame();
    ASSERT_NE(nullptr, gem);
    gem->mImageRefs.at(0)->LocalTrans = ZoVector3(-16, -16, 0);
    gem->mImageRefs.at(0)->mLocalChanged = true;
    gem->mBounding = gem->CalBounding();
    ASSERT_EQ(ZoRect(-16, -16, 16, 16), gem->GetBounding());
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(w, true);
    ZoGUIPanel* cell = MakePanel("cell", 20, 30, 64, 48);
    cell->SetBackFrame(ZoGUIFrameRef(mFrames, 0));
    w->AddChild(cell);
    struct Case {
        uint8_t align;
        ZoLitBox box;
    };
    // Stretched over the whole cell; centred at natural size; natural size at the corner.
    for (const Case& c : {Case{0, {20, 30, 84, 78}}, Case{1, {36, 38, 68, 70}}, Case{2, {20, 30, 52, 62}}}) {
        cell->mDrawAlign = c.align;
        cell->Redraw();
        Frame();
        Frame();
        const ZoLitBox lit = LitBox();
        EXPECT_NEAR(c.box.left, lit.left, 3) << int(c.align);
        EXPECT_NEAR(c.box.top, lit.top, 3) << int(c.align);
        EXPECT_NEAR(c.box.right, lit.right, 3) << int(c.align);
        EXPECT_NEAR(c.box.bottom, lit.bottom, 3) << int(c.align);
    }
    SaveViewForPeople("gui_frame_centred_origin");
}

TEST_F(ZoGUIRenderTest, ASwitchsFillReachesTheMiddleOfItsKnob) {
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(w, true);
    // A 100 x 20 switch at (20, 40), its knob (which draws nothing) 20 wide: the gem stretched over the
    // switch is its fill, cut at the knob's centre.
    ZoGUISwitch* s = new ZoGUISwitch();
    Place(s, 20, 40, 100, 20);
    Place(s->mMidBtn, 0, 0, 20, 20);
    s->mTurnonFrame = ZoGUIFrameRef(mFrames, 0);
    w->AddChild(s, true);
    s->PerformLayout();
    for (const bool on : {true, false}) {
        s->SetTurnon(on, false);
        s->Redraw();
        Frame();
        Frame();
        // On, the knob lies at 80 to 100 of the switch; off, at 0 to 20.
        EXPECT_NEAR(on ? 20 + 90 : 20 + 10, LitBox().right, 3) << (on ? "on" : "off");
    }
    SaveViewForPeople("gui_switch_fill");
}

TEST_F(ZoGUIRenderTest, ChildrenBelowTheScreenOrOutsideTheirClipAreCulled) {
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 300);  // reaches below the screen
    ZoGUIDesktop::sInstance->AddChild(w, true);
    CountingPanel* below = new CountingPanel();
    Place(below, 10, 130, 20, 20);
    CountingPanel* right = new CountingPanel();
    Place(right, 150, 10, 40, 20);
    right->mAcceptClip = false;
    right->mDrawColor = true;
    CountingPanel* clipped = new CountingPanel();
    Place(clipped, 200, 10, 20, 20);  // wholly outside the window it is clipped to
    CountingPanel* hidden = new CountingPanel();
    Place(hidden, 10, 10, 20, 20);
    hidden->mVisible = false;
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(below), static_cast<ZoGUIControl*>(right),
                            static_cast<ZoGUIControl*>(clipped), static_cast<ZoGUIControl*>(hidden)}) {
        w->AddChild(c);
    }
    hidden->mDrawColor = true;
    Frame();
    EXPECT_EQ(0, below->mRecorded);
    EXPECT_EQ(1, right->mRecorded);  // off to the side only: still drawn
    EXPECT_EQ(0, clipped->mRecorded);
    EXPECT_EQ(0, hidden->mRecorded);
    EXPECT_FALSE(Black(155, 15));

    // Only a control that was drawn holds render pools; the others read as empty.
    EXPECT_NE(nullptr, right->mBackPool);
    EXPECT_EQ(1u, right->GetBackPool().GetElements().size());
    for (const CountingPanel* c : {below, clipped, hidden}) {
        EXPECT_EQ(nullptr, c->mBackPool);
        EXPECT_EQ(nullptr, c->mForePool);
        EXPECT_EQ(nullptr, c->mTailPool);
        EXPECT_TRUE(c->GetBackPool().GetElements().empty());
        EXPECT_FALSE(c->GetTailPool().WasInvalid());
        EXPECT_FALSE(c->CoversView());
    }

    // Shown at last, it records into pools made then and appears.
    EXPECT_TRUE(Black(20, 20));
    hidden->mVisible = true;
    Frame();
    EXPECT_EQ(1, hidden->mRecorded);
    EXPECT_EQ(1u, hidden->GetBackPool().GetElements().size());
    EXPECT_FALSE(Black(20, 20));
    Frame();  // replayed from the pools
    EXPECT_EQ(1, hidden->mRecorded);
    EXPECT_FALSE(Black(20, 20));
}

TEST_F(ZoGUIRenderTest, ClonesOfDrawnAndOfNeverDrawnControlsDrawAlike) {
    for (const bool drawn : {true, false}) {
        ZoGUIWindow* w = new ZoGUIWindow();
        Place(w, 0, 0, 160, 120);
        ZoGUIDesktop::sInstance->AddChild(w, true);
        ZoGUIPanel* source = MakePanel("source", 10, 10, 40, 30);
        source->mDrawColor = true;  // white: a child's colour is modulated by its parent's
        ZoGUIPanel* kid = MakePanel("kid", 5, 5, 10, 10);
        kid->mDrawColor = true;
        kid->mColor = ZoColor(0, 0, 1, 1);
        source->AddChild(kid);
        source->mVisible = drawn;
        w->AddChild(source);
        Frame();
        ASSERT_EQ(drawn, source->mBackPool != nullptr) << drawn;
        const std::vector<Zo2DSRenderPool::RenderElem*> recorded = source->GetBackPool().GetElements();

        ZoGUIControl* clone = source->Clone(nullptr);
        ASSERT_NE(nullptr, clone);
        ASSERT_EQ(1u, clone->mChildren.size());
        EXPECT_EQ(nullptr, clone->mBackPool) << drawn;
        EXPECT_EQ(nullptr, clone->mChildren.front()->mBackPool) << drawn;
        clone->mVisible = true;
        Place(clone, 90, 60, 40, 30);
        w->AddChild(clone);
        Frame();
        EXPECT_TRUE(mGL.ReadPixel2D(120, 80).Near(ZoTestPixel{255, 255, 255, 255}, 8)) << drawn;
        EXPECT_TRUE(mGL.ReadPixel2D(99, 69).Near(ZoTestPixel{0, 0, 255, 255}, 8)) << drawn;
        EXPECT_EQ(1u, clone->GetBackPool().GetElements().size()) << drawn;
        // The source's recording is its own, untouched by the clone's.
        EXPECT_EQ(recorded, source->GetBackPool().GetElements()) << drawn;
        EXPECT_EQ(drawn, !Black(30, 30)) << drawn;
        ZoGUIDesktop::sInstance->DelChild(w, true);
    }
}

TEST_F(ZoGUIRenderTest, ARotatedControlDrawsThroughThePerspectiveAndRestoresTheProjection) {
    ZoGUIWindow* w = new ZoGUIWindow();
    Place(w, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(w, true);
    ZoGUIPanel* turned = MakePanel("turned", 40, 30, 60, 40);
    turned->mDrawColor = true;
    turned->mPivot = ZoVector2(0.5f, 0.5f);
    turned->mAngle = ZoVector3(0, 0, 45);
    w->AddChild(turned);
    ZoGUIPanel* after = MakePanel("after", 120, 90, 20, 20);
    after->mDrawColor = true;
    w->AddChild(after, true);
    Frame();
    ZoMatrix4x4 ortho;
    ortho.Ortho2D(160, 120, 0, 1000);
    EXPECT_EQ(ortho, ZoRender::sInstance->GetCamera()->mProjMatrix);
    EXPECT_TRUE(Zo2DSRenderStep::sInstance->GetZTest());
    EXPECT_FALSE(Black(70, 50));    // the centre of the turned control
    EXPECT_FALSE(Black(130, 100));  // its sibling, drawn orthographically afterwards
    SaveViewForPeople("gui_rotated");
}

}  // namespace

namespace {

// The templates from their XML lists or from the binary template file.
void ZoGUILib_AllTempLoadFor(bool binary) {
    ZoConfig::mBinaryLoad = binary;
    ZoGUILib::AllTempLoad();
    // The sample page's two panel templates; the sample set holds others beside them.
    ASSERT_NE(nullptr, ZoGUIPanel::sGetTemplate("SampleCard"));
    ASSERT_NE(nullptr, ZoGUIPanel::sGetTemplate("SampleBadge"));
}

std::string TreeXml(ZoGUIControl* c) {
    TiXmlElement root("Window");
    c->SaveXmlProperty(&root);
    c->SaveXmlChildren(&root);
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

TEST_F(ZoGUIRenderTest, TheSampleLayoutsLoadAlikeFromXmlAndFromTheirTwins) {
    const std::string templatePath = ZoConfig::mGUITemplatePath;
    ZoConfig::mGUITemplatePath = "./";
    ZoGUILib::RegisterClasses();  // the page holds every control class
    ZoGUILib_AllTempLoadFor(false);
    ZoGUIWindow* xml = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SamplePage.zoLayout");
    ASSERT_NE(nullptr, xml);
    EXPECT_EQ("SamplePage", xml->mName);
    ZoGUIControl* card = xml->RecChildByName("Card");
    ASSERT_NE(nullptr, card);
    EXPECT_NE(nullptr, card->RecChildByName("CardGem"));  // from the template
    ZoGUIControl* page = xml->RecChildByName("Page");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1u, page->mFireAnimList.size());
    EXPECT_TRUE(page->mFireAnimList.front()->WasPlay());  // loaded visible: its show animation runs
    page->SetShowAnimPlay();
    for (int i = 0; i < 3; ++i) Frame();
    SaveViewForPeople("gui_sample_page");
    EXPECT_FALSE(Black(40, 12));  // the header

    ZoConfig::mBinaryLoad = true;
    ZoGUILib_AllTempLoadFor(true);
    ZoGUIWindow* bin = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SamplePage.zoLayout");
    ASSERT_NE(nullptr, bin);
    xml->Refresh();
    EXPECT_EQ(TreeXml(xml->RecChildByName("Header")), TreeXml(bin->RecChildByName("Header")));
    EXPECT_EQ(TreeXml(xml->RecChildByName("Card")), TreeXml(bin->RecChildByName("Card")));

    ZoGUIWindow* modal = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SampleModal.zoLayout");
    ASSERT_NE(nullptr, modal);
    EXPECT_EQ(modal, ZoGUIDesktop::sInstance->GetModalTop());
    ZoConfig::mBinaryLoad = false;
    ZoConfig::mGUITemplatePath = templatePath;
    ZoGUILib::DelTempList();
}

// Counts the frames in which the walk draws it.
class DrawCountingPanel : public ZoGUIPanel {
public:
    void Render() override {
        ++mDrawn;
        ZoGUIPanel::Render();
    }
    int mDrawn = 0;
};

TEST_F(ZoGUIRenderTest, WhatAnOpaqueControlOverTheWholeViewCoversIsNotDrawn) {
    // Under: a window with a red panel. Over it: a window whose green face is the candidate cover,
    // and a blue panel drawn after the face. Only a face that is opaque, unturned, still and over the whole
    // view leaves the window under it undrawn; the picture is the same either way.
    struct Case {
        const char* what;
        float x, w;
        float alpha;
        float angle;
        bool animating;
        bool covered;
    };
    const Case cases[] = {
        {"opaque over the view", 0, 160, 1.0f, 0.0f, false, true},
        {"wider than the view", -10, 180, 1.0f, 0.0f, false, true},
        {"one column short", 1, 159, 1.0f, 0.0f, false, false},
        {"translucent", 0, 160, 0.5f, 0.0f, false, false},
        {"turned", 0, 160, 1.0f, 5.0f, false, false},
        {"animating", 0, 160, 1.0f, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        DrawCountingPanel* under = new DrawCountingPanel();
        Place(under, 0, 0, 160, 120);
        ZoGUIDesktop::sInstance->AddChild(under, true);
        DrawCountingPanel* red = new DrawCountingPanel();
        Place(red, 20, 30, 40, 20);
        red->mDrawColor = true;
        red->mColor = ZoColor(1, 0, 0, 1);
        under->AddChild(red);

        ZoGUIPanel* over = new ZoGUIPanel();
        Place(over, 0, 0, 160, 120);
        ZoGUIDesktop::sInstance->AddChild(over, false);
        DrawCountingPanel* face = new DrawCountingPanel();
        Place(face, c.x, 0, c.w, 120);
        face->mDrawColor = true;
        face->mColor = ZoColor(0, 1, 0, 1);
        face->mAlpha = c.alpha;
        face->mAngle = ZoVector3(0, 0, c.angle);
        face->mAnimKeyCtrl->mLoop = c.animating;
        face->mAnimKeyCtrl->mPlay = c.animating;
        over->AddChild(face);
        DrawCountingPanel* blue = new DrawCountingPanel();
        Place(blue, 100, 60, 30, 30);
        blue->mDrawColor = true;
        blue->mColor = ZoColor(0, 0, 1, 1);
        over->AddChild(blue, false);

        ZoGUIDesktop::sInstance->mSkipCovered = false;
        Frame();
        Frame();
        std::vector<ZoTestPixel> drawnAll;
        for (int32_t y = 0; y < 120; y += 3) {
            for (int32_t x = 0; x < 160; x += 3) drawnAll.push_back(mGL.ReadPixel2D(x, y));
        }
        const int redBefore = red->mDrawn;
        const int underBefore = under->mDrawn;
        const int faceBefore = face->mDrawn;
        const int blueBefore = blue->mDrawn;
        ZoGUIDesktop::sInstance->mSkipCovered = true;
        Frame();
        Frame();
        EXPECT_EQ(c.covered ? 0 : 2, red->mDrawn - redBefore) << c.what;
        EXPECT_EQ(c.covered ? 0 : 2, under->mDrawn - underBefore) << c.what;
        EXPECT_EQ(2, face->mDrawn - faceBefore) << c.what;
        EXPECT_EQ(2, blue->mDrawn - blueBefore) << c.what;
        size_t i = 0;
        int differ = 0;
        for (int32_t y = 0; y < 120; y += 3) {
            for (int32_t x = 0; x < 160; x += 3) differ += mGL.ReadPixel2D(x, y).Near(drawnAll[i++], 2) ? 0 : 1;
        }
        EXPECT_EQ(0, differ) << c.what;
        EXPECT_TRUE(mGL.ReadPixel2D(110, 70).Near(ZoTestPixel{0, 0, 255, 255}, 8)) << c.what;

        // The cover uncovered: what was under it is drawn again.
        over->mVisible = false;
        Frame();
        EXPECT_TRUE(mGL.ReadPixel2D(30, 35).Near(ZoTestPixel{255, 0, 0, 255}, 8)) << c.what;
        ZoGUIDesktop::sInstance->DelChild(over, true);
        ZoGUIDesktop::sInstance->DelChild(under, true);
    }
}

// A hidden window marked to show next is drawn only while such windows are drawn (behind a
// loading cover); once drawn shown it is a window as any other, and hidden again it is not drawn.
TEST_F(ZoGUIRenderTest, AHiddenWindowMarkedToShowNextIsDrawnOnlyWhileAskedAndUntilItShows) {
    DrawCountingPanel* page = new DrawCountingPanel();
    Place(page, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(page, true);
    DrawCountingPanel* child = new DrawCountingPanel();
    Place(child, 10, 10, 20, 20);
    page->AddChild(child);
    page->mVisible = false;
    page->mShowsNext = true;
    Frame();
    EXPECT_EQ(0, page->mDrawn) << "not asked";
    ZoGUIControl::sDrawShownNext = true;
    Frame();
    EXPECT_EQ(1, page->mDrawn) << "hidden, marked, asked";
    EXPECT_EQ(1, child->mDrawn) << "with its shown children";
    page->mVisible = true;
    Frame();
    EXPECT_EQ(2, page->mDrawn);
    EXPECT_FALSE(page->mShowsNext) << "drawn shown";
    page->mVisible = false;
    Frame();
    EXPECT_EQ(2, page->mDrawn) << "hidden again, no longer marked";
    ZoGUIControl::sDrawShownNext = false;
    ZoGUIDesktop::sInstance->DelChild(page, true);
}

}  // namespace
