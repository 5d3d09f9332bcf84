/*
 * Freezes a control's fire animation on a chosen frame and checks what is then drawn. The fixture
 * puts an icon panel in a window, Attach gives it an ordinary actor reference, and
 * ReplaceAnmiWithFrame turns that entry of mFireAnimList into a frozen one. The single form holds
 * one layer's frame, while the many-layer form gathers a frame per layer in one lasting reference.
 * Draw must run before the tests read which frame and layers are shown.
 */
#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "NewGUIActorRef.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIPanel.h"

namespace {

using VeyGame::NewGUIActorRef;
using VeyGame::NewMulGUIActorRef;

// The sample actor file (Guid 3001): actor 0 has two layers, actor 1 three.
constexpr uint32_t kActorGuid = 3001;
constexpr uint32_t kTwoLayers = 0;
constexpr uint32_t kThreeLayers = 1;

class FixedFrameActorTest : public PhoneScene {
protected:
    // If the sample file is not found, the assertion ends SetUp before the window exists, and the
    // test body does not run.
    void SetUp() override {
        PhoneScene::SetUp();
        mActorFile = Zo2DSActorFileMgr::sInstance->FindGuid(kActorGuid);
        ASSERT_NE(Zo2DSActorRef::kNone, mActorFile);
        mWindow = new ZoGUIWindow();
        ZoGUIDesktop::sInstance->AddChild(mWindow);
        mWindow->mRenderSZ = ZoGUIUnitVec2(0, 640, 0, 960);
        mIcon = new ZoGUIPanel();
        mIcon->mRenderSZ = ZoGUIUnitVec2(0, 100, 0, 100);
        // Starts true so that a later false proves the replacement switched it off.
        mIcon->mDrawFrame = true;
        mWindow->AddChild(mIcon);
    }
    // Gives the icon the entry that ReplaceAnmiWithFrame looks for; with an empty list that call
    // changes nothing.
    ZoGUIActorRef* Attach(uint32_t actor) {
        ZoGUIActorRef* anim = new ZoGUIActorRef(mActorFile, actor, ZoGUIEvent_Show, true);
        mIcon->AddFireAnim(anim);
        return anim;
    }
    // Null for an empty list. Tests cast the result to learn which kind of reference now stands
    // there.
    ZoGUIActorRef* First() const { return mIcon->mFireAnimList.empty() ? nullptr : mIcon->mFireAnimList.front(); }
    // Draws the icon's fire animation once, as the control does each frame.
    void Draw(ZoGUIActorRef* anim) {
        anim->Synch();
        anim->SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    }

    uint32_t mActorFile = Zo2DSActorRef::kNone;
    ZoGUIWindow* mWindow = nullptr;
    ZoGUIPanel* mIcon = nullptr;
};

TEST_F(FixedFrameActorTest, WithoutAFireAnimationNothingChanges) {
    NewGUIActorRef::ReplaceAnmiWithFrame(mIcon, 0, 1, 1.0f);
    NewMulGUIActorRef::ReplaceAnmiWithFrame(mIcon, 0, 1, 1.0f);
    EXPECT_TRUE(mIcon->mFireAnimList.empty());
    EXPECT_TRUE(mIcon->mDrawFrame);
}

TEST_F(FixedFrameActorTest, TheSingleFormReplacesTheAnimationAndStopsTheControlsFrame) {
    Attach(kTwoLayers);
    // The arguments are layer 0, frame 2 and scale 0.5. The file and actor numbers are not passed;
    // they carry over from the reference being replaced.
    NewGUIActorRef::ReplaceAnmiWithFrame(mIcon, 0, 2, 0.5f);
    ASSERT_EQ(1u, mIcon->mFireAnimList.size());
    NewGUIActorRef* frozen = ZoDynamicCast<NewGUIActorRef>(First());
    ASSERT_NE(nullptr, frozen);
    EXPECT_EQ(mActorFile, frozen->mActorFile);
    EXPECT_EQ(kTwoLayers, frozen->mActorID);
    EXPECT_TRUE(frozen->mPlay);
    EXPECT_TRUE(frozen->mFixed);
    EXPECT_EQ(0.5f, frozen->LocalScale.x);
    EXPECT_TRUE(frozen->mLocalChanged);
    EXPECT_FALSE(mIcon->mDrawFrame);
    // The clock runs, but the layer shows the chosen frame at every draw.
    frozen->Update(0.5f);
    Draw(frozen);
    ASSERT_NE(nullptr, frozen->GetFrameRef(0));
    EXPECT_EQ(2u, frozen->GetFrameRef(0)->mFrameID);
    // Two layers: both stay visible.
    ASSERT_EQ(2u, frozen->mLayerShow.size());
    EXPECT_TRUE(frozen->mLayerShow[0] && frozen->mLayerShow[1]);
    // Held on its last frame, a stopped reference still reports playing.
    frozen->mPlay = false;
    // Either flag is enough for WasPlay: with mPlay off it is false until mHold is set.
    EXPECT_FALSE(frozen->WasPlay());
    frozen->mHold = true;
    EXPECT_TRUE(frozen->WasPlay());
}

TEST_F(FixedFrameActorTest, WithThreeLayersTheThirdIsNotDrawn) {
    Attach(kThreeLayers);
    // Layer 1 is the one frozen, yet layer 2 is the one hidden: the single form keeps the first
    // two layers whichever was chosen.
    NewGUIActorRef::ReplaceAnmiWithFrame(mIcon, 1, 0, 1.0f);
    NewGUIActorRef* frozen = ZoDynamicCast<NewGUIActorRef>(First());
    ASSERT_NE(nullptr, frozen);
    ASSERT_NE(nullptr, frozen->GetActor());
    ASSERT_EQ(3u, frozen->GetActor()->mLayers.size());
    Draw(frozen);
    // Guards the indexing below, which would otherwise run past a shorter list.
    ASSERT_EQ(3u, frozen->mLayerShow.size());
    EXPECT_TRUE(frozen->mLayerShow[0]);
    EXPECT_TRUE(frozen->mLayerShow[1]);
    EXPECT_FALSE(frozen->mLayerShow[2]);
    EXPECT_EQ(0u, frozen->GetFrameRef(1)->mFrameID);
}

TEST_F(FixedFrameActorTest, TheManyLayerFormKeepsItsReferenceAndAddsOrReplacesLayers) {
    Attach(kThreeLayers);
    NewMulGUIActorRef::ReplaceAnmiWithFrame(mIcon, 0, 2, 1.0f);
    NewMulGUIActorRef* frozen = ZoDynamicCast<NewMulGUIActorRef>(First());
    ASSERT_NE(nullptr, frozen);
    // The first call made the reference; the later ones find and edit it. mFrames goes from {0: 2}
    // to {0: 2, 2: 0}, and then layer 0 is overwritten, giving {0: 1, 2: 0}.
    NewMulGUIActorRef::ReplaceAnmiWithFrame(mIcon, 2, 0, 2.0f);
    NewMulGUIActorRef::ReplaceAnmiWithFrame(mIcon, 0, 1, 2.0f);
    ASSERT_EQ(1u, mIcon->mFireAnimList.size());
    EXPECT_EQ(frozen, First()) << "the same reference object";
    EXPECT_EQ((std::map<int32_t, int32_t>{{0, 1}, {2, 0}}), frozen->mFrames);
    // The scale belongs to the whole reference and not to a layer, so the last call's 2.0 replaces
    // the first call's 1.0.
    EXPECT_EQ(2.0f, frozen->LocalScale.x);
    EXPECT_FALSE(mIcon->mDrawFrame);
    frozen->Update(0.4f);
    Draw(frozen);
    EXPECT_EQ(1u, frozen->GetFrameRef(0)->mFrameID);
    EXPECT_EQ(0u, frozen->GetFrameRef(2)->mFrameID);
    // Fewer than 44 layers: all of them stay visible.
    EXPECT_TRUE(frozen->mLayerShow[2]);
}

}  // namespace
