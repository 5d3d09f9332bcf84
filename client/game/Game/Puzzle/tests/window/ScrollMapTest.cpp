// The scroll map in the whole game, entered from the lobby with the sample player: the sample
// world's three small maps (10, 12 and 15 stages) with the player on stage 6, friends standing on
// stages 3 and 5 and at map 1's lock; stages, avatars, hearts, locks and clouds, the centring, the
// hand-overs, and the pass animation driven by animation stops and the clock.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "IconId.h"
#include "LevelModeTestSupport.h"
#include "LevelScrollMapBinder.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "ScrollMapHelper.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::ScrollMapHelper;
using VeyGame::SmallMapUI;
using VeyGame::StageUI;

bool ScrollMapVisible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
bool ScrollMapActive(const ZoGUIControl* control) { return control != nullptr && control->mEnable; }
int Index(const ZoGUIPictureCondition* picture) { return picture != nullptr ? int(picture->mIndex) : -1; }
std::string TextOf(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "<none>"; }

class ScrollMap : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
    }
    // The sample player's passed stages 1 to top (3 stars each beyond the first five) and the
    // small maps reached; before signing in.
    void Progress(std::uint32_t top, std::uint32_t maps) {
        auto& world = Sample().levelWorld;
        for (std::uint32_t id = std::uint32_t(world.stages.size()) + 1; id <= top; ++id)
            world.stages.push_back({id, 3, 5000});
        world.reachedMaps = maps;
    }
    VeyGame::PuzzleScrollMapImpl* Page() const { return mComp->mScrollMap; }
    // The scroll map's controls as its description names them.
    VeyGame::LevelScrollMapBinder Ui() const {
        VeyGame::LevelScrollMapBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Page()));
        return shown;
    }
    ScrollMapHelper& Helper() const { return Page()->GetScrollMapHelper(); }
    // The small map's or the stage's record. A missing one fails the test naming it, and an empty
    // record (no controls: the checks read them as hidden) comes back in place of a null.
    SmallMapUI* Small(int id) const {
        auto& maps = Page()->GetSmallMapUIs();
        auto found = maps.find(id);
        if (found != maps.end()) return &found->second;
        ADD_FAILURE() << "no small map " << id << " on the scroll map";
        static SmallMapUI standIn;
        standIn = SmallMapUI{};
        return &standIn;
    }
    StageUI* Stage(int id) const {
        for (auto& map : Page()->GetSmallMapUIs()) {
            auto found = map.second.m_StageUIs.find(id);
            if (found != map.second.m_StageUIs.end()) return &found->second;
        }
        ADD_FAILURE() << "no stage " << id << " on the scroll map";
        static StageUI standIn;
        standIn = StageUI{};
        return &standIn;
    }
    ZoGUIPanel* Road(int map, int id) const {
        SmallMapUI* small = Small(map);
        auto found = small->m_RoadPanels.find(id);
        return found != small->m_RoadPanels.end() ? found->second : nullptr;
    }
    // Moves the map as a drag would and lets the helper follow.
    void ScrollTo(long value) {
        Helper().m_pScrollPanel->SetVScrollValue(value);
        Frames(1);
    }
    VeyGame::LocalPlayerInfo* Entry(const char* openId) {
        return VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(openId);
    }
    // Re-enters the scroll map as the result page's world type would, without a new stack entry.
    void Return(int worldType) { mComp->EnterPuzzleScrollMap(worldType, false); }
    // Frames until a key animation of a few frames has ended.
    void AnimationEnds() { Frames(10); }
    // Frames until the pass animation reaches step (a few animation frames at most).
    ::testing::AssertionResult StepTo(int step) {
        for (int i = 0; i < 20; ++i) {
            if (Page()->mPassAniStep == step) return ::testing::AssertionSuccess();
            Frames(1);
        }
        return ::testing::AssertionFailure() << "the pass animation stands at step " << Page()->mPassAniStep;
    }
    // Rolls the window stack back to the scroll map.
    void BackToTheMap() {
        for (int i = 0; i < 5 && mComp->mCurWndType != PuzzleWindowComp::kWndScrollMap; ++i) mComp->RollBack();
        ASSERT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    }
    // Frames of 33 ms for ms milliseconds (rounded up), the timers' clock included.
    void Wait(int ms) { Frames((ms + 32) / 33); }
    // A finger on the control, as a player taps it; fails when something else takes the touch.
    ::testing::AssertionResult Touch(ZoGUIControl* control) {
        auto touchable = PageTest::Touchable(control, control != nullptr ? control->mName : "");
        if (!touchable) return touchable;
        PageTest::Tap(control);
        Frames(1);
        return touchable;
    }
};

TEST_F(ScrollMap, TheSampleWorldShowsPassedCurrentAndLockedStagesWithFriendsCentredOnThePlayer) {
    ASSERT_TRUE(EnterLevelMode());
    EXPECT_FALSE(Sent(PkgCS::kCmdStageGetSmallMapRankReq).empty()) << "the friends on the map were asked for";
    // Stage 5 lies 1320 pixels into map 1, which starts at 4500: centred on a 960-pixel screen.
    EXPECT_FLOAT_EQ(5340.0f, Helper().m_ScrollValue);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.activityId);
    EXPECT_EQ(1, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.mapId) << "the map in view is current";
    EXPECT_EQ(1, mComp->mShownSmallMap) << "and the bottom bar follows it";

    const struct {
        int stage;
        bool locked;
        int stars;
        const char* number;  // the label showing the number
    } kStages[] = {{1, false, 3, "passnum"},    {4, false, 3, "passnum"},   {5, false, 1, "passnum"},
                   {6, false, 0, "selfnownum"}, {7, true, 0, "notpassnum"}, {10, true, 0, "notpassnum"}};
    for (const auto& row : kStages) {
        SCOPED_TRACE(row.stage);
        StageUI* stage = Stage(row.stage);
        ASSERT_NE(nullptr, stage);
        EXPECT_EQ(!row.locked, ScrollMapActive(stage->m_btn_puzzleft));
        const std::string which = row.number;
        ZoGUILabel* label = which == "passnum"      ? stage->m_label_passnum
                            : which == "selfnownum" ? stage->m_label_selfnownum
                                                    : stage->m_label_notpassnum;
        EXPECT_TRUE(ScrollMapVisible(label));
        EXPECT_EQ(std::to_string(row.stage), TextOf(label));
        EXPECT_EQ(which == "passnum" && row.stars > 0, ScrollMapVisible(stage->m_picc_passstar));
        if (which == "passnum") {
            EXPECT_EQ(row.stars, Index(stage->m_picc_passstar));
        }
        EXPECT_EQ(row.locked ? 1 : which == "selfnownum" ? 2 : 0, Index(stage->m_picc_starBG));
    }
    // The player stands on stage 6 with the shine; no heart on the own avatar.
    StageUI* current = Stage(6);
    EXPECT_TRUE(ScrollMapVisible(current->m_lab_AniMyShine));
    EXPECT_TRUE(PageTest::ShowsIcon(current->m_lab_AniMyShine, VeyGame::kIconStageShine))
        << "a drawn glow round the face";
    EXPECT_TRUE(ScrollMapVisible(current->m_pan_pMapAvatar));
    EXPECT_EQ(0, Index(current->m_picc_AvatarBG));
    EXPECT_FALSE(ScrollMapVisible(current->m_PicCon_giveheart));
    EXPECT_FALSE(ScrollMapActive(current->m_btn_giveheart));
    // Friends on stages 3 and 5 with a heart to send; none on 4; the locked stages show nobody.
    for (int id : {3, 5}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ScrollMapVisible(Stage(id)->m_pan_pMapAvatar));
        EXPECT_EQ(1, Index(Stage(id)->m_picc_AvatarBG));
        EXPECT_EQ(0, Index(Stage(id)->m_PicCon_giveheart));
        EXPECT_TRUE(ScrollMapActive(Stage(id)->m_btn_giveheart));
    }
    EXPECT_FALSE(ScrollMapVisible(Stage(4)->m_pan_pMapAvatar));
    EXPECT_FALSE(ScrollMapVisible(Stage(7)->m_pan_pMapAvatar));
    // Roads lead up to the current stage only.
    EXPECT_TRUE(ScrollMapVisible(Road(1, 5)));
    EXPECT_FALSE(ScrollMapVisible(Road(1, 6)));
    // The stage buttons press with the map sprites' faces: the current stage's own one.
    Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
    const std::uint32_t map = files->GetFileID("UI/Sprite/Menu/", "adventure_map.zoSprite", true);
    ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, map);
    const auto face = [&](const char* frame) {
        return ZoGUIFrameRef(map, std::uint32_t(files->GetFile(map)->GetAssetID(frame)));
    };
    for (int id : {5, 6, 7}) ASSERT_NE(nullptr, Stage(id)->m_btn_puzzleft) << id;
    EXPECT_EQ(face("Frame_114"), Stage(6)->m_btn_puzzleft->GetDownFrame());
    EXPECT_EQ(face("Frame_5"), Stage(5)->m_btn_puzzleft->GetDownFrame());
    EXPECT_EQ(face("Frame_5"), Stage(7)->m_btn_puzzleft->GetDownFrame());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("scroll-map"));
    EXPECT_EQ(nullptr, Small(1)->m_pLockPanel) << "the lock lies above the loaded range";

    // Up towards map 1's lock: the lock and the cloud come in and are filled; what was filled
    // before is not touched again.
    ZoGUIPanel* stage8 = Stage(8)->m_pStagePanel;
    ASSERT_NE(nullptr, Stage(8)->m_label_notpassnum);
    Stage(8)->m_label_notpassnum->SetTextA("kept");
    ScrollTo(4600);
    ASSERT_EQ(stage8, Stage(8)->m_pStagePanel) << "stage 8 stays attached";
    EXPECT_EQ("kept", TextOf(Stage(8)->m_label_notpassnum));
    SmallMapUI* map1 = Small(1);
    ASSERT_NE(nullptr, map1->m_pLockPanel);
    EXPECT_EQ(ScrollMapHelper::kMarkRefreshed, map1->m_pLockPanel->mUserValue);
    EXPECT_TRUE(ScrollMapVisible(map1->m_pLockPanel));
    EXPECT_FALSE(ScrollMapActive(map1->m_btn_puzzleft)) << "locked until the player stands there";
    ASSERT_NE(nullptr, map1->m_btn_puzzleft);
    EXPECT_EQ(face("Frame_4"), map1->m_btn_puzzleft->GetDownFrame());
    EXPECT_TRUE(ScrollMapVisible(map1->m_pan_pMapAvatar)) << "a friend waits at the lock";
    EXPECT_EQ(0, Index(map1->m_PicCon_giveheart));
    EXPECT_TRUE(ScrollMapVisible(map1->m_lab_lock));
    EXPECT_FALSE(ScrollMapVisible(map1->m_pic_AllPassTips));
    // The lock is drawn, a padlock on its round face, not a flat block.
    EXPECT_FALSE(map1->m_pLockPanel->mDrawColor);
    const std::uint32_t pieces = files->GetFileID("UI/Sprite/Menu/", "small_map.zoSprite", true);
    ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, pieces);
    const ZoGUIPicture* padlock = VeyGame::FindControl<ZoGUIPicture>(map1->m_pLockPanel, "pic_lock");
    ASSERT_NE(nullptr, padlock);
    ASSERT_EQ(1u, padlock->mBackFrames.size());
    EXPECT_EQ(ZoGUIFrameRef(pieces, std::uint32_t(files->GetFile(pieces)->GetAssetID("Padlock"))),
              padlock->mBackFrames[0].mFrame);
    EXPECT_EQ(padlock->GetOwnRealRTAbs().Width(), padlock->mBackFrames[0].mFrame.GetFrameBounding().Width())
        << "drawn at the size it is shown";
    ASSERT_NE(nullptr, map1->m_pCloudPanel);
    EXPECT_TRUE(ScrollMapVisible(map1->m_pCloudPanel)) << "the cloud covers the map beyond the lock";
    EXPECT_TRUE(Snapshot("scroll-map-lock"));
}

TEST_F(ScrollMap, ALockBeyondThePlayersMapShowsNoAvatarButItsFriendsHeartState) {
    Sample().levelWorld.friendStages.push_back({"FRIEND0002", 22, ""});  // at map 2's lock
    ASSERT_TRUE(EnterLevelMode());
    ScrollTo(2400 + 160 - 300);  // map 2's lock on screen
    SmallMapUI* map2 = Small(2);
    ASSERT_NE(nullptr, map2);
    ASSERT_NE(nullptr, map2->m_pLockPanel);
    Post(611);
    EXPECT_TRUE(ScrollMapVisible(map2->m_pLockPanel));
    EXPECT_FALSE(ScrollMapVisible(map2->m_pan_pMapAvatar)) << "beyond the player's map";
    EXPECT_EQ(0, Index(map2->m_PicCon_giveheart));
    EXPECT_TRUE(ScrollMapVisible(map2->m_pCloudPanel)) << "map 3 lies under its cloud";
    // The cloud bank is drawn: its body stretched to it and puffs of the small maps' clouds at their size
    // along its edges, where a flat white block stood.
    ZoGUIPanel* bank = map2->m_pCloudPanel;
    EXPECT_FALSE(bank->mDrawColor);
    EXPECT_TRUE(
        PageTest::ShowsFace(VeyGame::FindControl<ZoGUIPicture>(bank, "pic_bank"), "small_map.zoSprite", "CloudBank"));
    const ZoGUIFrameRef cloud = PageTest::NamedMenuFrame("small_map.zoSprite", "Cloud");
    for (const char* edge : {"pic_puffLow", "pic_puffHigh"}) {
        for (int k = 1; k <= 11; ++k) {
            const ZoGUIPicture* puff = VeyGame::FindControl<ZoGUIPicture>(bank, edge + std::to_string(k));
            ASSERT_NE(nullptr, puff) << edge << k;
            EXPECT_TRUE(PageTest::ShowsFace(puff, "small_map.zoSprite", "Cloud"));
            EXPECT_EQ(puff->GetOwnRealRTAbs().Width(), cloud.GetFrameBounding().Width()) << "drawn at its size";
            EXPECT_EQ(puff->GetOwnRealRTAbs().Height(), cloud.GetFrameBounding().Height()) << "drawn at its size";
        }
    }
    Frames(10);
    EXPECT_TRUE(Snapshot("scroll-map-cloud"));
}

TEST_F(ScrollMap, HeartStatesFollowTheFriendsSwitchAndCoolDown) {
    ASSERT_TRUE(EnterLevelMode());
    const std::uint64_t now = VeyGame::SignedInPlayer()->GetServerMoniTime();
    Entry("FRIEND0001")->sendticketcd = now + 3725;
    VeyGame::SignedInPlayer()->SetHeartControl("FRIEND0002", false);
    Post(611);  // the friends' ranks arrived: the map refreshes everything
    EXPECT_EQ(1, Index(Stage(3)->m_PicCon_giveheart)) << "cooling down";
    EXPECT_EQ(5, Index(Stage(5)->m_PicCon_giveheart)) << "refuses hearts";
    Frames(1);
    EXPECT_EQ(1, Index(Stage(3)->m_PicCon_giveheart)) << "the frame refresh turns only ready ones to 0";

    // A tap in the cool-down only shows the countdown for three seconds.
    ClearEvents();
    ASSERT_TRUE(Touch(Stage(3)->m_btn_giveheart));
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty());
    EXPECT_NEAR(double(VeyGame::SignedInPlayer()->GetServerMoniTime() + 3), double(Entry("FRIEND0001")->displayStamp),
                1.0);
    EXPECT_TRUE(Heard(298));
    // The refusing friend's button sends nothing either.
    ASSERT_TRUE(Touch(Stage(5)->m_btn_giveheart));
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty());

    // Once the cool-down is over the icon turns ready by itself, and a tap sends the heart.
    Entry("FRIEND0001")->sendticketcd = now;
    Frames(1);
    EXPECT_EQ(0, Index(Stage(3)->m_PicCon_giveheart));
    const size_t beats = Sent(PkgCS::kCmdHeartBeat).size();
    ASSERT_TRUE(Touch(Stage(3)->m_btn_giveheart));
    ASSERT_EQ(1u, Sent(PkgCS::kCmdTicketSendReq).size());
    EXPECT_STREQ("FRIEND0001", Sent(PkgCS::kCmdTicketSendReq)[0]->body.CSTicketSendReq.receiver.openId);
    EXPECT_STREQ("Ada", Sent(PkgCS::kCmdTicketSendReq)[0]->body.CSTicketSendReq.receiver.extraId);
    EXPECT_GT(Sent(PkgCS::kCmdHeartBeat).size(), beats) << "a heartbeat goes first";
    EXPECT_TRUE(Entry("FRIEND0001")->sending);
    EXPECT_FALSE(ScrollMapActive(Stage(3)->m_btn_giveheart)) << "no second heart while the first is on its way";

    // A failed send (158) frees the button; a success (157) shows the cool-down.
    Post(158, std::string("FRIEND0001"));
    EXPECT_TRUE(ScrollMapActive(Stage(3)->m_btn_giveheart));
    VeyGame::SetControlActive(Stage(3)->m_btn_giveheart, false);
    Entry("FRIEND0001")->sendticketcd = VeyGame::SignedInPlayer()->GetServerMoniTime() + 600;
    Post(157, std::string("FRIEND0001"), std::int32_t(0));
    EXPECT_EQ(1, Index(Stage(3)->m_PicCon_giveheart));
    EXPECT_TRUE(ScrollMapActive(Stage(3)->m_btn_giveheart));
}

// The friend waiting at map 1's lock (FRIEND0003) takes hearts through the lock's own button: its
// icon follows his cool-down, the frame refresh and the heart results as a stage's friend's does.
TEST_F(ScrollMap, TheFriendAtTheLockTakesHeartsThroughTheLocksButton) {
    ASSERT_TRUE(EnterLevelMode());
    ScrollTo(4600);
    SmallMapUI* map1 = Small(1);
    ASSERT_NE(nullptr, map1);
    ASSERT_NE(nullptr, map1->m_pLockPanel);
    const std::uint64_t now = VeyGame::SignedInPlayer()->GetServerMoniTime();
    Entry("FRIEND0003")->sendticketcd = now + 600;
    Post(611);
    EXPECT_EQ(1, Index(map1->m_PicCon_giveheart)) << "cooling down";
    Frames(1);
    EXPECT_EQ(1, Index(map1->m_PicCon_giveheart)) << "the frame refresh leaves a cooling heart";
    Entry("FRIEND0003")->sendticketcd = now;
    Frames(1);
    EXPECT_EQ(0, Index(map1->m_PicCon_giveheart)) << "once the cool-down is over the lock's heart turns ready";

    ClearEvents();
    ASSERT_TRUE(Touch(map1->m_btn_giveheart));
    ASSERT_EQ(1u, Sent(PkgCS::kCmdTicketSendReq).size());
    EXPECT_STREQ("FRIEND0003", Sent(PkgCS::kCmdTicketSendReq)[0]->body.CSTicketSendReq.receiver.openId);
    EXPECT_TRUE(Heard(298));
    EXPECT_FALSE(ScrollMapActive(map1->m_btn_giveheart)) << "no second heart while the first is on its way";
    // A failure for another friend leaves the lock's button; one for the lock's friend frees it.
    Post(158, std::string("FRIEND0001"));
    EXPECT_FALSE(ScrollMapActive(map1->m_btn_giveheart));
    Post(158, std::string("FRIEND0003"));
    EXPECT_TRUE(ScrollMapActive(map1->m_btn_giveheart));

    // A result with a status other than 0 changes nothing; status 0 shows the new cool-down.
    VeyGame::SetControlActive(map1->m_btn_giveheart, false);
    Entry("FRIEND0003")->sendticketcd = VeyGame::SignedInPlayer()->GetServerMoniTime() + 600;
    Post(157, std::string("FRIEND0003"), std::int32_t(1));
    EXPECT_EQ(0, Index(map1->m_PicCon_giveheart));
    EXPECT_FALSE(ScrollMapActive(map1->m_btn_giveheart));
    Post(157, std::string("FRIEND0003"), std::int32_t(0));
    EXPECT_EQ(1, Index(map1->m_PicCon_giveheart));
    EXPECT_TRUE(ScrollMapActive(map1->m_btn_giveheart));
}

// On map 2 the passed map's lock and cloud are gone and map 2's cloud covers what lies beyond; map
// 2's lock, with no friend waiting there, shows locked and nobody on it.
TEST_F(ScrollMap, PastTheFirstMapItsLockAndCloudAreGoneAndTheNextLockWaitsEmpty) {
    Progress(10, 2);
    ASSERT_TRUE(EnterLevelMode());
    ScrollTo(4600);
    SmallMapUI* map1 = Small(1);
    ASSERT_NE(nullptr, map1);
    ASSERT_NE(nullptr, map1->m_pLockPanel);
    ASSERT_NE(nullptr, map1->m_pCloudPanel);
    EXPECT_FALSE(ScrollMapVisible(map1->m_pLockPanel)) << "map 1 is passed";
    EXPECT_FALSE(ScrollMapVisible(map1->m_pCloudPanel)) << "no cloud over the player's own map";
    ScrollTo(2400 + 160 - 300);
    SmallMapUI* map2 = Small(2);
    ASSERT_NE(nullptr, map2);
    ASSERT_NE(nullptr, map2->m_pLockPanel);
    ASSERT_NE(nullptr, map2->m_pCloudPanel);
    EXPECT_TRUE(ScrollMapVisible(map2->m_pCloudPanel)) << "map 3 lies under its cloud";
    EXPECT_TRUE(ScrollMapVisible(map2->m_pLockPanel));
    EXPECT_FALSE(ScrollMapActive(map2->m_btn_puzzleft));
    EXPECT_FALSE(ScrollMapVisible(map2->m_pan_pMapAvatar)) << "nobody waits at map 2's lock";
    EXPECT_TRUE(ScrollMapVisible(map2->m_lab_lock));
    EXPECT_EQ(1, Index(map2->m_picc_AvatarBG));
    // Where map 1's sky meets the ground at map 2's foot (the sky fades out of it).
    ScrollTo(long(Helper().m_MapTops.at(1)) - 480);
    Frames(60);
    // Map 1's last road, shown now that its lock is gone, runs on up to stage 11, not into the sky.
    ZoGUIPanel* road = Road(1, 10);
    ASSERT_TRUE(ScrollMapVisible(road));
    ASSERT_NE(nullptr, Stage(11));
    const ZoGUIControl* stage = Stage(11)->m_pStagePanel;
    ASSERT_NE(nullptr, stage);
    const ZoVector2 end = road->GetRenderRealPTAbs();
    const ZoVector2 at = stage->GetRenderRealPTAbs();
    const ZoVector2 size = stage->mRenderSZ.ToReal(stage->mAcceptSZLS);
    EXPECT_TRUE(end.y > at.y && end.y < at.y + size.y) << "its top end under stage 11, at " << end.y;
    EXPECT_TRUE(end.x > at.x && end.x < at.x + size.x) << "its top end under stage 11, at " << end.x;
    EXPECT_TRUE(Snapshot("scroll-map-seam"));
}

TEST_F(ScrollMap, ThePlayersOwnEntryCarriesHeartState2Or3ByTheReceivingSwitch) {
    // The small-map ranking names the player too: he stands on stage 6, where his avatar is.
    Sample().levelWorld.friendStages.push_back({Sample().openId, 5, ""});
    ASSERT_TRUE(EnterLevelMode());
    StageUI* own = Stage(6);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(2, Index(own->m_PicCon_giveheart)) << "receiving hearts";
    EXPECT_FALSE(ScrollMapVisible(own->m_PicCon_giveheart)) << "the own avatar shows no heart";
    EXPECT_FALSE(ScrollMapActive(own->m_btn_giveheart));
    EXPECT_EQ(0, Index(own->m_picc_AvatarBG));

    // The receiving switch answered (705, then 157 for the own open id): 3 while off, 2 again on.
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    hub->ReqControlHeartOp(false);
    Frames(3);
    ASSERT_FALSE(VeyGame::SignedInPlayer()->GetHeartControl(Sample().openId));
    EXPECT_EQ(3, Index(own->m_PicCon_giveheart));
    EXPECT_FALSE(ScrollMapActive(own->m_btn_giveheart)) << "the own button stays off";
    Frames(1);
    EXPECT_EQ(3, Index(own->m_PicCon_giveheart)) << "the frame refresh leaves the own icon";
    Post(611);
    EXPECT_EQ(3, Index(own->m_PicCon_giveheart)) << "and so does a full refresh";
    hub->ReqControlHeartOp(true);
    Frames(3);
    EXPECT_EQ(2, Index(own->m_PicCon_giveheart));
}

TEST_F(ScrollMap, AStageOpensItsCardThroughTheWindowStack) {
    ASSERT_TRUE(EnterLevelMode());
    ClearEvents();
    ASSERT_TRUE(Touch(Stage(3)->m_btn_puzzleft));
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    EXPECT_TRUE(mComp->mDetail->mVisible) << "the card shows";
    EXPECT_TRUE(Heard(298));
    mComp->RollBack();
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    // A locked stage takes no tap.
    EXPECT_FALSE(ScrollMapActive(Stage(7)->m_btn_puzzleft));

    // Back from a stage the entry type opens a card: 5 the stage played, 7 the one after it but
    // never past the player's next stage (6).
    auto& model = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    const struct {
        int worldType;
        int played;
        int card;
    } kCards[] = {{5, 4, 4}, {7, 3, 4}, {7, 5, 6}, {7, 6, 6}};
    for (const auto& row : kCards) {
        SCOPED_TRACE(::testing::Message() << "type " << row.worldType << " after stage " << row.played);
        model.mCurStageID = VeyGame::StageIDStruct{0, row.played};
        Return(row.worldType);
        // Type 5 goes on from the card to its items page.
        EXPECT_EQ(row.worldType == 5 ? PuzzleWindowComp::kWndProp : PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
        EXPECT_EQ(row.card, model.mCurStageID.stageId);
        BackToTheMap();
    }

    // Entry type 1 centres the stage played when it lies on the map in view, else the map stays
    // where the player left it.
    const struct {
        int played;
        float scroll;
    } kCentred[] = {{3, 5460.0f}, {9, 4860.0f}, {14, 5000.0f}};
    for (const auto& row : kCentred) {
        SCOPED_TRACE(row.played);
        ScrollTo(5000);
        model.mCurMapID = VeyGame::MapIDStruct{0, 1};
        model.mCurStageID = VeyGame::StageIDStruct{0, row.played};
        Return(1);
        Frames(30);
        EXPECT_FLOAT_EQ(row.scroll, Helper().m_ScrollValue);
        EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    }

    // The back button leaves level mode's windows with the close sound.
    ClearEvents();
    ASSERT_TRUE(Touch(Ui().btn_NormalMode));
    EXPECT_TRUE(Heard(297));
    EXPECT_TRUE(mComp->mWndStack.empty());
}

TEST_F(ScrollMap, APassedStageMovesTheAvatarOnAndOpensTheNextCard) {
    ASSERT_TRUE(EnterLevelMode());
    auto& model = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    model.mCurStageID = VeyGame::StageIDStruct{0, 5};
    ClearEvents();
    Return(8);
    // The passed stage is still the current one; the road to stage 6 is drawn in.
    EXPECT_EQ(1, Page()->mPassAniStep);
    EXPECT_TRUE(ScrollMapVisible(Ui().pic_Passuntouch)) << "the map is locked while the avatar moves";
    EXPECT_TRUE(ScrollMapVisible(Stage(5)->m_label_selfnownum));
    EXPECT_FALSE(ScrollMapActive(Stage(6)->m_btn_puzzleft));
    EXPECT_TRUE(ScrollMapVisible(Road(1, 5)));
    ASSERT_TRUE(StepTo(2)) << "the own avatar leaves stage 5";
    EXPECT_TRUE(Heard(613));
    ASSERT_TRUE(StepTo(3));
    EXPECT_TRUE(ScrollMapVisible(Stage(5)->m_label_passnum)) << "stage 5 is drawn as passed";
    EXPECT_EQ(1, Index(Stage(5)->m_picc_AvatarBG)) << "the friend on stage 5 takes the place";

    // A refresh meanwhile changes nothing; a lock scrolled in meanwhile waits for the next one.
    Post(611);
    EXPECT_TRUE(ScrollMapVisible(Stage(5)->m_label_passnum));
    EXPECT_FALSE(ScrollMapActive(Stage(6)->m_btn_puzzleft));
    ScrollTo(4840);
    ASSERT_NE(nullptr, Small(1)->m_pLockPanel);
    EXPECT_EQ(ScrollMapHelper::kMarkAttached, Small(1)->m_pLockPanel->mUserValue);

    Wait(800);
    EXPECT_EQ(3, Page()->mPassAniStep) << "1.0 s before the next stage lights up";
    Wait(200);
    EXPECT_EQ(4, Page()->mPassAniStep);
    EXPECT_TRUE(ScrollMapActive(Stage(6)->m_btn_puzzleft));
    EXPECT_TRUE(ScrollMapVisible(Stage(6)->m_label_selfnownum));
    Wait(300);
    EXPECT_EQ(4, Page()->mPassAniStep) << "0.5 s before the avatar appears";
    ASSERT_TRUE(StepTo(5));
    EXPECT_TRUE(Heard(614));
    EXPECT_TRUE(ScrollMapVisible(Stage(6)->m_pan_pMapAvatar));
    EXPECT_EQ(0, Index(Stage(6)->m_picc_AvatarBG));
    ASSERT_TRUE(StepTo(-1));
    EXPECT_FALSE(ScrollMapVisible(Ui().pic_Passuntouch));
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType) << "the next stage's card";
    EXPECT_EQ(6, model.mCurStageID.stageId);
    EXPECT_TRUE(mComp->mDetail->mVisible) << "the next stage's card shows";
    // The next refresh fills what came in during the animation.
    Post(611);
    ASSERT_NE(nullptr, Small(1)->m_pLockPanel);
    EXPECT_EQ(ScrollMapHelper::kMarkRefreshed, Small(1)->m_pLockPanel->mUserValue);

    // After a replay of an earlier stage the pass ends on the card of the stage after it.
    mComp->RollBack();
    ASSERT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    model.mCurStageID = VeyGame::StageIDStruct{0, 3};
    Return(8);
    for (int i = 0; i < 120 && Page()->mPassAniStep != -1; ++i) Frames(1);
    ASSERT_EQ(-1, Page()->mPassAniStep);
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
    EXPECT_EQ(4, model.mCurStageID.stageId);
}

TEST_F(ScrollMap, TheMapsLastStageLeadsStraightToTheUnlockPage) {
    Progress(10, 1);
    ASSERT_TRUE(EnterLevelMode());
    // The player stands at the lock: his avatar there on the current lock's face, no road drawn
    // from the last stage to the lock.
    ScrollTo(4600);
    SmallMapUI* map1 = Small(1);
    ASSERT_NE(nullptr, map1->m_pLockPanel);
    EXPECT_TRUE(ScrollMapVisible(map1->m_pan_pMapAvatar));
    EXPECT_EQ(0, Index(map1->m_picc_AvatarBG)) << "the own avatar's face";
    EXPECT_TRUE(ScrollMapVisible(Road(1, 9)));
    EXPECT_FALSE(ScrollMapVisible(Road(1, 10)));
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID = VeyGame::StageIDStruct{0, 10};
    Return(8);
    EXPECT_EQ(PuzzleWindowComp::kWndMapUnlock, mComp->mCurWndType);
    EXPECT_FALSE(ScrollMapVisible(Ui().pic_Passuntouch));

    // Entry type 7 after the map's last stage leads to the unlock page too; after an earlier
    // stage, to the next stage's card, the map's last one included.
    auto& model = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    const struct {
        int played;
        VeyGame::WndType window;
        int stage;
    } kNext[] = {{10, PuzzleWindowComp::kWndMapUnlock, 10},
                 {9, PuzzleWindowComp::kWndDetail, 10},
                 {4, PuzzleWindowComp::kWndDetail, 5}};
    for (const auto& row : kNext) {
        SCOPED_TRACE(row.played);
        BackToTheMap();
        model.mCurStageID = VeyGame::StageIDStruct{0, row.played};
        Return(7);
        EXPECT_EQ(row.window, mComp->mCurWndType);
        EXPECT_EQ(row.stage, model.mCurStageID.stageId);
    }
}

TEST_F(ScrollMap, TheWorldsLastStageEndsInTheAllPassedPanelWithTheMapLocked) {
    Progress(37, 3);
    ASSERT_TRUE(EnterLevelMode());
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.mapId);
    SmallMapUI* map3 = Small(3);
    ASSERT_NE(nullptr, map3->m_pLockPanel);
    EXPECT_TRUE(ScrollMapVisible(map3->m_pic_AllPassTips)) << "the all-passed tip stands at the player's lock";
    // A click on the tip opens the all-passed panel; a tap on the panel puts it away.
    ZoGUIControl* allPassed = VeyGame::FindControl<ZoGUIControl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleCommonDown, false), "pan_AllPass");
    ASSERT_NE(nullptr, allPassed);
    // The view that stands on the last lock keeps the tip on the screen, below the head bar, where
    // a tap reaches it.
    Frames(2);
    const ZoRect tip = map3->m_pic_AllPassTips->GetOwnRealRTAbs();
    EXPECT_GE(tip.top, 84) << "below the head bar";
    EXPECT_LE(tip.bottom, 960);
    ASSERT_TRUE(Touch(map3->m_pic_AllPassTips));
    EXPECT_TRUE(allPassed->mVisible);
    ASSERT_TRUE(Touch(allPassed));
    EXPECT_FALSE(allPassed->mVisible);
    // Entry type 7 after the world's last stage shows the panel in place of a card or the unlock.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID = VeyGame::StageIDStruct{0, 37};
    Return(7);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    EXPECT_TRUE(allPassed->mVisible);
    EXPECT_FALSE(ScrollMapVisible(Small(3)->m_pLockPanel));
    // The friends' progress the map asked for may still be on its way: the tap waits for the answer.
    Wait(500);
    ASSERT_TRUE(Touch(allPassed));

    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID = VeyGame::StageIDStruct{0, 37};
    Return(3);
    EXPECT_EQ(1, Page()->mPassAniStep);
    AnimationEnds();  // the road to the lock drawn in
    EXPECT_TRUE(ScrollMapVisible(Stage(37)->m_label_passnum));
    Wait(1100);
    EXPECT_FALSE(ScrollMapVisible(Small(3)->m_pLockPanel));
    EXPECT_TRUE(Shown("pan_AllPass"));
    EXPECT_TRUE(ScrollMapVisible(Ui().pic_Passuntouch)) << "the map stays locked until it is shown again";
}

TEST_F(ScrollMap, AnUnlockLiftsTheCloudDrawsRoad10AndMovesTheAvatarToStage11) {
    Progress(10, 2);
    ASSERT_TRUE(EnterLevelMode());
    Return(4);
    SmallMapUI* map1 = Small(1);
    ASSERT_NE(nullptr, map1->m_pCloudPanel);
    EXPECT_EQ(0, Page()->mPassAniStep) << "the cloud goes first";
    EXPECT_TRUE(ScrollMapVisible(Stage(10)->m_pan_pMapAvatar));
    EXPECT_FALSE(ScrollMapActive(Stage(11)->m_btn_puzzleft)) << "stage 11 opens when the avatar has moved on";
    AnimationEnds();
    EXPECT_FALSE(ScrollMapVisible(map1->m_pCloudPanel));
    EXPECT_EQ(0, VeyGame::ScrollMapHelper::GetItemInfo(map1->m_pCloudPanel)->swapState) << "swapped back";
    EXPECT_EQ(1, Page()->mPassAniStep);
    EXPECT_TRUE(ScrollMapVisible(Road(1, 10)));
    AnimationEnds();
    AnimationEnds();
    Wait(1100);
    Wait(600);
    AnimationEnds();
    EXPECT_EQ(-1, Page()->mPassAniStep);
    EXPECT_EQ(0, Page()->mWorldType) << "an unlock turns into an ordinary show";
    EXPECT_TRUE(ScrollMapVisible(Road(1, 10)));
    EXPECT_TRUE(ScrollMapVisible(Stage(11)->m_pan_pMapAvatar));
    EXPECT_EQ(0, Index(Stage(11)->m_picc_AvatarBG));
    EXPECT_TRUE(ScrollMapVisible(Stage(10)->m_label_passnum));
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

TEST_F(ScrollMap, ActivitiesAreHandedToTheActivityMap) {
    ASSERT_TRUE(EnterLevelMode());
    // World type 6 without the activity's stage summaries: both bars and the map go, 1216 asks.
    Return(6);
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PuzzleCommonHead));
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PuzzleCommonDown));
    EXPECT_FALSE(Page()->mVisible);
    Frames(1);
    auto asked = Sent(PkgCS::kCmdStageGetSimpleInfoReq);
    ASSERT_FALSE(asked.empty());
    for (int i = 0; i < 20 && mComp->mCurWndType != PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
    EXPECT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType) << "the summaries open the activity map";

    // Back after an activity stage with world type 3: the normal map scrolls to the player and
    // the activity map takes over.
    mComp->RollBack();
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{6, 1};
    Return(3);
    EXPECT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    EXPECT_TRUE(mComp->mMonsterMap->mVisible);
    EXPECT_EQ(3, mComp->mMonsterMap->mWorldType) << "shown for the return from a passed stage";
    EXPECT_FLOAT_EQ(5340.0f, Helper().m_ScrollValue);

    // Every other entry type with an activity stage current goes on to the activity map under its
    // own type; type 6, its summaries here now, opens it under type 0 and asks for nothing.
    const struct {
        int worldType;
        int shownType;
    } kHandOvers[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {7, 7}, {6, 0}};
    for (const auto& row : kHandOvers) {
        SCOPED_TRACE(row.worldType);
        BackToTheMap();
        VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{6, 1};
        const std::size_t asked = Sent(PkgCS::kCmdStageGetSimpleInfoReq).size();
        mComp->mMonsterMap->mWorldType = -1;
        Return(row.worldType);
        // The activity map takes it under that type (and for some goes on to a card or its unlock).
        EXPECT_NE(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
        EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.activityId);
        EXPECT_EQ(row.shownType, mComp->mMonsterMap->mWorldType);
        Frames(1);
        EXPECT_EQ(asked, Sent(PkgCS::kCmdStageGetSimpleInfoReq).size());
    }
}

// With activity 6 over, the bottom bar shows no activity button, and a return from one of its
// stages hands over to an activity map that is closed: the closed notice shows and the map's
// activity is cleared.
TEST_F(ScrollMap, AnActivityOverShowsNoButtonAndAHandOverToItEndsOnTheClosedNotice) {
    Sample().levelWorld.activity.end = 1700000000;
    ASSERT_TRUE(EnterLevelMode());
    EXPECT_FALSE(Shown("btn_Activity"));
    auto& model = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    model.mCurMapID = VeyGame::MapIDStruct{6, 1};
    Return(3);
    EXPECT_NE(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    // The frames after it may take level mode's controller away: nothing below reads it.
    Frames(2);
    EXPECT_EQ(0, model.mCurMapID.activityId);
    const std::vector<PageTest::Box> boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(Text(VeyGame::kTextActivityClosed), boxes[0].texts.at(0));
}

}  // namespace
}  // namespace LevelModeTest
