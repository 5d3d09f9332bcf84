// The small-map unlock page in the whole game: the player stands at map 1's lock (stage 10) of the
// sample world, whose map 1 asks 30 stars here; the page opens from the lock on the scroll map,
// shows stars, price and the friends on map 2 (1212), unlocks (701) with the star bar, the lock's
// effects and the scroll map after, or fails.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IconId.h"
#include "LevelModeTestSupport.h"
#include "LevellockBinder.h"
#include "PageTouch.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TickManager.h"
#include "ZoGUIButton.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIListBox.h"
#include "ZoGUIProgressBar.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

class MapUnlock : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
    }
    // Map 1 asks 30 stars; stages 6 to 10 are passed with starsBeyond stars each (the sample's
    // first five hold 12).
    ::testing::AssertionResult AtTheLock(std::uint32_t starsBeyond) {
        auto& world = Sample().levelWorld;
        world.smallMaps[0].unlockStars = 30;
        for (std::uint32_t id = 6; id <= 10; ++id) world.stages.push_back({id, starsBeyond, 4000});
        if (starsBeyond == 3) {
            for (auto& stage : world.stages) stage.stars = 3;
        }
        if (auto entered = EnterLevelMode(); !entered) return entered;
        // Up a little from stage 10 the player's lock is on screen; its button opens the page.
        mComp->mScrollMap->GetScrollMapHelper().m_pScrollPanel->SetVScrollValue(4520);
        Frames(1);
        VeyGame::SmallMapUI& map1 = mComp->mScrollMap->GetSmallMapUIs()[1];
        if (auto touchable = PageTest::Touchable(map1.m_btn_puzzleft, "the lock"); !touchable) return touchable;
        PageTest::Tap(map1.m_btn_puzzleft);
        Frames(3);  // the friends' request and its answer
        if (mComp->mCurWndType != PuzzleWindowComp::kWndMapUnlock)
            return ::testing::AssertionFailure() << "no unlock page";
        return PageTest::Binds<VeyGame::LevellockBinder>(Unlock());
    }
    VeyGame::PuzzleMapUnlockImpl* Unlock() { return mComp->mMapUnlock; }
    // The unlock page's controls as its description names them; the opening asserts that they bind,
    // so that a missing control stops a test by its name.
    VeyGame::LevellockBinder UnlockUi() {
        VeyGame::LevellockBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Unlock()));
        return shown;
    }
    float Bar() { return UnlockUi().PB_lockpro->mProgress; }
    // Frames until the scroll map is in front again (the bar, the effects); fails after many.
    // The scroll map is in front for the map just unlocked: its touch blocked while the cloud goes.
    void ExpectTheUnlockedMapShown() {
        VeyGame::PuzzleScrollMapImpl* scroll = mComp->mScrollMap;
        EXPECT_TRUE(scroll->mVisible);
        EXPECT_EQ(4, scroll->mWorldType) << "shown after an unlock";
        EXPECT_EQ(0, scroll->mPassAniStep) << "the unlocked map's cloud goes first";
    }
    ::testing::AssertionResult BackOnTheScrollMap() {
        for (int i = 0; i < 400; ++i) {
            if (mComp->mCurWndType == PuzzleWindowComp::kWndScrollMap) return ::testing::AssertionSuccess();
            Frames(1);
        }
        return ::testing::AssertionFailure() << "still on window " << mComp->mCurWndType;
    }
};

TEST_F(MapUnlock, TwelveOfThirtyStarsCostEighteenDiamondsAndTheBarFillsInSteps) {
    ASSERT_TRUE(AtTheLock(0));
    auto asked = Sent(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(2, asked[0]->body.CSStageGetSmallMapUnlockedFriendsReq.value1) << "the next map";
    EXPECT_EQ(6, asked[0]->body.CSStageGetSmallMapUnlockedFriendsReq.value2);
    EXPECT_EQ("30", Label("lab_pass"));
    EXPECT_EQ("18", Label("lab_diacostnum"));
    EXPECT_EQ("12/30", Label("PB_lockpro"));
    EXPECT_FLOAT_EQ(0.4f, Bar());
    EXPECT_TRUE(Shown("btn_lockshow"));
    EXPECT_TRUE(Shown("pan_lockbtn"));
    EXPECT_TRUE(Shown("btn_CollectStar"));
    EXPECT_FALSE(Shown("btn_unlockshow"));
    // Eight friends reached map 2: six of them show.
    EXPECT_EQ(6u, UnlockUi().listB_lockpastfriend->GetItemCount());
    EXPECT_EQ(6u, Unlock()->mFriends.size());
    EXPECT_TRUE(Shown("lab_friendtips"));
    EXPECT_FALSE(Shown("lab_nofriend"));
    // Once the page has popped up: the lock, the stars needed and the price are drawn as what they are,
    // a padlock, after a star, after the diamond.
    ASSERT_TRUE(Settle());
    const VeyGame::LevellockBinder ui = UnlockUi();
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_lock, VeyGame::kIconUnlockLock));
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_Anilock, VeyGame::kIconUnlockLockOpen));
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_PassStar, VeyGame::kIconUnlockStars));
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_DiaCost, VeyGame::kIconUnlockPriceDiamonds));
    EXPECT_TRUE(PageTest::ShowsIcon(
        PageTest::ControlOrFail<ZoGUIControl>(UnlockUi().listB_lockpastfriend->GetItem(0ul), "pic_Defaule"),
        VeyGame::kIconDefaultHead72))
        << "a friend's default head at its 72 pixels";
    // Under the bar lies its empty track: another frame of the fill's sprite, at the bar's place and size
    // and drawn behind it.
    ASSERT_EQ(1u, ui.PB_lockpro->mBackFrames.size());
    ASSERT_EQ(1u, ui.pic_BarTrack->mBackFrames.size());
    const ZoGUIControl* shown[] = {ui.PB_lockpro, ui.pic_BarTrack};
    const ZoGUIFrameRef& fill = ui.PB_lockpro->mBackFrames[0].mFrame;
    const ZoGUIFrameRef& track = ui.pic_BarTrack->mBackFrames[0].mFrame;
    EXPECT_EQ(fill.mFrameFile, track.mFrameFile);
    EXPECT_NE(fill.mFrameID, track.mFrameID);
    EXPECT_EQ(ui.PB_lockpro->GetOwnRealRTAbs(), ui.pic_BarTrack->GetOwnRealRTAbs());
    const auto& order = ui.PB_lockpro->mParent->mChildren;
    EXPECT_EQ(ui.PB_lockpro, *std::find_first_of(order.begin(), order.end(), std::begin(shown), std::end(shown)))
        << "the track is drawn first, the fill over it";
    EXPECT_TRUE(Snapshot("map-unlock"));

    ASSERT_TRUE(Press("btn_lockshow"));
    EXPECT_TRUE(Shown("pic_Passuntouch")) << "nothing else is tapped while the unlock is out";
    Frames(2);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageSmallMapUnlockReq).size());
    // The bar steps 0.015 every 0.15 s; the text follows the whole stars.
    std::vector<float> values{Bar()};
    std::vector<std::string> texts{Label("PB_lockpro")};
    while (values.size() < 4) {
        Frames(1);
        if (Bar() != values.back()) {
            values.push_back(Bar());
            texts.push_back(Label("PB_lockpro"));
        }
    }
    EXPECT_NEAR(0.415f, values[0], 1e-5);
    EXPECT_NEAR(0.43f, values[1], 1e-5);
    EXPECT_NEAR(0.445f, values[2], 1e-5);
    EXPECT_EQ((std::vector<std::string>{"12/30", "12/30", "13/30", "13/30"}), texts);
    EXPECT_TRUE(Shown("lab_AniMove")) << "a mark rides on the bar's edge";

    ASSERT_TRUE(BackOnTheScrollMap());
    EXPECT_EQ("30/30", Label("PB_lockpro"));
    EXPECT_TRUE(Heard(616)) << "the lock opened with its sound";
    ExpectTheUnlockedMapShown();
    EXPECT_EQ(0u, Unlock()->mStepTimerId);
}

TEST_F(MapUnlock, ThirtyOfThirtyUnlocksFreeWithoutAFriendShown) {
    Sample().levelWorld.friendStages.clear();
    ASSERT_TRUE(AtTheLock(3));
    EXPECT_EQ("30/30", Label("PB_lockpro"));
    EXPECT_FLOAT_EQ(1.0f, Bar());
    EXPECT_TRUE(Shown("btn_unlockshow"));
    EXPECT_FALSE(Shown("btn_lockshow"));
    EXPECT_FALSE(Shown("pan_lockbtn"));
    EXPECT_FALSE(Shown("btn_CollectStar"));
    EXPECT_TRUE(Shown("lab_nofriend"));
    EXPECT_FALSE(Shown("lab_friendtips"));
    EXPECT_FALSE(Shown("listB_lockpastfriend"));

    ASSERT_TRUE(Press("btn_unlockshow"));
    ASSERT_TRUE(BackOnTheScrollMap());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageSmallMapUnlockReq).size());
    ExpectTheUnlockedMapShown();
}

TEST_F(MapUnlock, ARefusalShowsItsTextAndShortDiamondsOpenTheShop) {
    Sample().levelWorld.unlock = "refuse";
    ASSERT_TRUE(AtTheLock(0));
    ASSERT_TRUE(Press("btn_lockshow"));
    Frames(3);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(VeyGame::kTextUnlockRefused), Boxes().front().texts.at(0));
    EXPECT_FALSE(Shown("pic_Passuntouch"));
    ASSERT_TRUE(AnswerBox(0));

    VeyGame::SignedInPlayer()->SetDiamond(17);
    ASSERT_TRUE(Press("btn_lockshow"));
    Frames(2);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageSmallMapUnlockReq).size()) << "nothing more was sent";
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType);
}

TEST_F(MapUnlock, AnUnansweredUnlockTimesOutAndGoesAgainWithItsStamp) {
    Sample().levelWorld.unlock = "none";
    ASSERT_TRUE(AtTheLock(0));
    ASSERT_TRUE(Press("btn_lockshow"));
    auto refused = [this] {
        for (const auto& box : Boxes())
            if (!box.texts.empty() && box.texts[0] == Text(VeyGame::kTextUnlockRefused)) return true;
        return false;
    };
    for (int i = 0; i < 900 && !refused(); ++i) Frames(1);
    ASSERT_TRUE(refused()) << "the request timed out with the refusal's text";
    EXPECT_FALSE(Shown("pic_Passuntouch"));
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Press("btn_lockshow"));
    Frames(2);
    auto sent = Sent(PkgCS::kCmdStageSmallMapUnlockReq);
    ASSERT_EQ(2u, sent.size());
    EXPECT_NE(0u, sent[0]->body.CSStageSmallMapUnlockReq.smallMapId);
    EXPECT_EQ(sent[0]->body.CSStageSmallMapUnlockReq.smallMapId, sent[1]->body.CSStageSmallMapUnlockReq.smallMapId)
        << "the same unlock, sent again";
}

TEST_F(MapUnlock, LeavingWhileTheUnlockIsOutOrTheBarStepsLeavesNoTimerBehind) {
    ASSERT_TRUE(AtTheLock(0));
    // Back to the map (the phone's back key: the loading view covers the page) before the answer:
    // the map is unlocked all the same, the page stays quiet.
    ASSERT_TRUE(Press("btn_lockshow"));
    mComp->RollBack();
    Frames(5);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    EXPECT_EQ(0u, Unlock()->mStepTimerId);
    EXPECT_FALSE(Unlock()->mVisible);

    // Into the lobby while the bar steps: the page goes with level mode and its timer with it.
    mComp->EnterPuzzleMapUnlock(true);
    Frames(2);
    Unlock()->UnlockSmallMapSuccess();
    const unsigned timer = Unlock()->mStepTimerId;
    ASSERT_NE(0u, timer);
    while (!mComp->mWndStack.empty()) mComp->RollBack();
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleMapUnlock, false))
        << "the page went with level mode";
    Frames(10);  // the step's time comes and goes with nobody to call
    auto& timers = VeyGame::TickManager::self->mTimers;
    EXPECT_TRUE(timers.find(timer) == timers.end() || timers[timer].done);
}

}  // namespace
}  // namespace LevelModeTest
