// The HUD page's tutorial overlay on the sample layout: the cover, the dialog, the highlights and
// the tests of a point against a highlight's hole.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "GameTestSupport.h"
#include "IconId.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PuzzleGameUIImpl.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::PuzzleGameUIImpl;

// Checks how the HUD page shows and hides the parts of its tutorial overlay, and which points it
// counts as inside a highlight's hole. SetUp takes the page from PanelCenter and binds a
// VeyUI_PuzzleBinder to it, so a test calls the page's methods and reads the result from the bound
// controls. One test takes the cover, shadow, panel, dialog and touch animation through their
// shown and hidden states, the other walks points around the edges of the first hole. The expected
// pixel numbers belong to the sample layout and change with it.
class NewGuideOverlayTest : public GameTest::GameRun {
protected:
    // Each assertion guards the pointer that the next step follows. GoogleTest skips the test body
    // after a fatal failure here, so the tests use mPage and mCover without checking them again.
    void SetUp() override {
        GameRun::SetUp();
        mPage = ZoDynamicCast<PuzzleGameUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, true));
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        ASSERT_NE(nullptr, mShown.pan_NewGuide.self);
        mCover = mShown.pan_NewGuide.pan_GuideCover1.self;
        ASSERT_NE(nullptr, mCover);
    }

    // The sample's first highlight leaves the hole (10, 872) to (110, 956) open: the first tool slot.
    PuzzleGameUIImpl* mPage = nullptr;
    // The page's controls as its description names them, to read what it shows.
    VeyGame::VeyUI_PuzzleBinder mShown;
    ZoGUIControl* mCover = nullptr;
};

TEST_F(NewGuideOverlayTest, CoverShadowPanelAndDialog) {
    PuzzleGameUIImpl& p = *mPage;
    // The shadow is put in front first, so that finding the cover at the front of mChildren proves
    // that ShowTouchCover moved it there.
    mShown.pan_NewGuide.pic_BlackBG->BringToFront();
    p.ShowTouchCover(true);
    EXPECT_TRUE(mShown.pan_NewGuide.pic_Passuntouch->mVisible);
    EXPECT_EQ(mShown.pan_NewGuide.pic_Passuntouch, mShown.pan_NewGuide.self->mChildren.front())
        << "the cover lies on top";
    p.ShowTouchCover(false);
    EXPECT_FALSE(mShown.pan_NewGuide.pic_Passuntouch->mVisible);

    p.ShowAllUIShadow(false);
    EXPECT_FALSE(mShown.pan_NewGuide.pic_BlackBG->mVisible);
    p.ShowAllUIShadow(true);
    EXPECT_TRUE(mShown.pan_NewGuide.pic_BlackBG->mVisible);

    p.HideNewGuidePanel();
    EXPECT_FALSE(mShown.pan_NewGuide.self->mVisible);
    p.ShowNewGuidePanel();
    EXPECT_TRUE(mShown.pan_NewGuide.self->mVisible);

    p.ShowNewGuideDialog(2, 320.0f, 200.0f, "Swipe down");
    EXPECT_TRUE(mShown.pan_NewGuide.pan_NewGuideText->mVisible);
    EXPECT_EQ("Swipe down", mShown.pan_NewGuide.lab_NewGuide->GetTextA());
    // The speaker beside the words, the tutorial's pet, at the 80 pixels it is drawn.
    const ZoGUIPictureCondition* speaker = mShown.pan_NewGuide.picc_NewGuideicon;
    // The dialog's first argument, 2, is the index of the speaker's picture. The next assertion
    // keeps that index within the list before it is used.
    ASSERT_EQ(2u, speaker->mIndex);
    ASSERT_LT(speaker->mIndex, speaker->mRenderDataList.size());
    const ZoGUIFrameRef& drawn = speaker->mRenderDataList[speaker->mIndex].mFrame;
    EXPECT_EQ(static_cast<std::uint32_t>(VeyGame::kIconGuideSpeaker), drawn.mFrameID);
    // The frame is as large as the control, so the picture is drawn without being stretched.
    EXPECT_EQ(speaker->GetOwnRealRTAbs().Width(), drawn.GetFrameBounding().Width());
    EXPECT_EQ(speaker->GetOwnRealRTAbs().Height(), drawn.GetFrameBounding().Height());
    // The dialog's position is given in layout units and placed through the device adaptor. The
    // expected point takes the same way, so the check holds at other screen scales too.
    const VeyGame::AdaptorPoint at = VeyGame::ConfigCenter::self->GetDeviceAdaptor()->GetAdaptorPos(320, 200);
    const ZoVector2 placed =
        mShown.pan_NewGuide.pan_NewGuideText->mRenderPT.ToReal(mShown.pan_NewGuide.pan_NewGuideText->mAcceptPTLS);
    EXPECT_FLOAT_EQ(at.x, placed.x);
    EXPECT_FLOAT_EQ(at.y, placed.y);
    p.HideNewGuideDialog();
    EXPECT_FALSE(mShown.pan_NewGuide.pan_NewGuideText->mVisible);

    p.ShowNewGuideTouchAnim(100.0f, 100.0f);
    EXPECT_TRUE(p.m_lab_AniGuide[0]->mVisible);
    p.HideNewGuideTouchAnim();
    EXPECT_FALSE(p.m_lab_AniGuide[0]->mVisible);
}

TEST_F(NewGuideOverlayTest, APointCountsInAHighlightOnlyInsideItsHole) {
    PuzzleGameUIImpl& p = *mPage;
    // (60, 900) lies within the hole, as the table below shows, so this 0 comes only from the
    // highlight being hidden.
    EXPECT_EQ(0, p.CheckTouchinHLRect(60, 900, 1)) << "a hidden highlight takes no touch";
    EXPECT_EQ(0.0f, p.GetMaskPanelHLCenter(1).x) << "nor has it a centre";

    p.ShowHollowShadow(1);
    EXPECT_TRUE(mCover->mVisible);
    struct Case {
        int x;
        int y;
        int inside;
    } const kPoints[] = {{60, 900, 1},  {10, 872, 1}, {109, 955, 1}, {9, 900, 0},
                         {110, 900, 0}, {60, 871, 0}, {60, 956, 0},  {300, 500, 0}};
    // The left and top edges belong to the hole, the right and bottom ones do not: x runs from 10
    // to 109 and y from 872 to 955. So (10, 872) and (109, 955) count, while x of 9 or 110 and y
    // of 871 or 956 miss by one pixel.
    for (const Case& c : kPoints) {
        EXPECT_EQ(c.inside, p.CheckTouchinHLRect(c.x, c.y, 1)) << c.x << ", " << c.y;
    }
    const ZoVector2 centre = p.GetMaskPanelHLCenter(1);
    // The middle of the hole's edges: (10 + 110) / 2 = 60 and (872 + 956) / 2 = 914.
    EXPECT_EQ(60.0f, centre.x);
    EXPECT_EQ(914.0f, centre.y);
    // An unknown highlight number gives 0 and a zero centre, the same answers as a hidden
    // highlight, even while highlight 1 is open.
    EXPECT_EQ(0, p.CheckTouchinHLRect(60, 900, 9)) << "no such highlight";
    EXPECT_EQ(0.0f, p.GetMaskPanelHLCenter(9).y);

    p.HideHollowShadow(1);
    EXPECT_FALSE(mCover->mVisible);
}

}  // namespace
