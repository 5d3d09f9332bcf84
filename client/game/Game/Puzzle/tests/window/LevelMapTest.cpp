// The level map pages in the whole game: activity 6's map (page 158) opened from the scroll map's
// bottom bar, and the normal world's small-map pages (58 to 60) with their switch buttons, lock,
// clouds and the friend waiting at map 1's lock.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "IconId.h"
#include "LevelMap1Binder.h"
#include "LevelMap2Binder.h"
#include "LevelMap3Binder.h"
#include "LevelMapActivity30Binder.h"
#include "LevelMapBinder.h"
#include "LevelModeTestSupport.h"
#include "LevelScrollMapBinder.h"
#include "PageTable.h"
#include "PageTouch.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "SignedInPlayer.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleMonsterMapImpl;
using VeyGame::PuzzleWindowComp;

bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
bool Active(const ZoGUIControl* control) { return control != nullptr && control->mEnable; }

// Whether a control lies in front of another of the same parent (the toolkit draws the front-most
// child last, over the others).
bool InFront(const ZoGUIControl* front, const ZoGUIControl* back) {
    if (front == nullptr || back == nullptr || front->mParent != back->mParent) return false;
    for (const ZoGUIControl* child : front->mParent->mChildren) {
        if (child == front) return true;
        if (child == back) return false;
    }
    return false;
}

// The shown leaf controls (what draws: pictures, labels, buttons) of the pages in front of a page
// that overlap a control of it, by name: what a player sees over the control.
std::vector<std::string> DrawnOver(const ZoGUIControl* page, const ZoGUIControl* control) {
    const auto rect = [](const ZoGUIControl* c) {
        const ZoVector2 at = c->GetRenderRealPTAbs();
        const ZoVector2 size = c->mRenderSZ.ToReal(c->mAcceptSZLS);
        return std::array<float, 4>{at.x, at.y, at.x + size.x, at.y + size.y};
    };
    const auto box = rect(control);
    std::vector<std::string> over;
    std::function<void(const ZoGUIControl*)> walk = [&](const ZoGUIControl* c) {
        if (!c->mVisible) return;
        for (const ZoGUIControl* child : c->mChildren) walk(child);
        const auto r = rect(c);
        if (c->mChildren.empty() && r[0] < box[2] && box[0] < r[2] && r[1] < box[3] && box[1] < r[3])
            over.push_back(c->mName);
    };
    for (const ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
        if (window == page) break;
        walk(window);
    }
    return over;
}

class LevelMap : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
    }
    // The registry's small-map page of map n (type 57 + n), built while map n is current, owned by
    // the window component and shown as the window stack shows a map.
    PuzzleMonsterMapImpl* OpenSmallMap(int n) {
        VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{0, n};
        auto* page = ZoDynamicCast<PuzzleMonsterMapImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType(VeyGame::PanelType_LevelMap + n), true));
        if (page == nullptr) return nullptr;
        page->mPuzzleWindowComp = mComp;
        page->BringToFront();
        page->ControlShow(true, 0);
        return page;
    }
};

TEST_F(LevelMap, TheBarsActivityButtonOpensActivity6sMapWithoutSwitchButtons) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(Press("btn_Activity"));
    for (int i = 0; i < 20 && mComp->mCurWndType != PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
    ASSERT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    EXPECT_FALSE(Sent(PkgCS::kCmdStageGetSimpleInfoReq).empty()) << "the activity's stage summaries came first";
    PuzzleMonsterMapImpl* page = mComp->mMonsterMap;
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mIsActivityMap);
    EXPECT_EQ(nullptr, page->RecChildByName("btn_Mapleft"));
    EXPECT_EQ(nullptr, page->RecChildByName("btn_Mapright"));
    ASSERT_EQ(1u, page->mSmallMaps.size());
    auto& stages = page->mSmallMaps.begin()->second.stages;
    EXPECT_EQ(15u, stages.size()) << "activity 6's stage count";
    EXPECT_EQ(nullptr, page->mSmallMaps.begin()->second.lock.panel) << "no lock on an activity map";
    // Stages 1 and 2 played: 3 is current, 4 on locked.
    EXPECT_TRUE(Visible(stages[1].m_label_passnum));
    EXPECT_EQ(3, int(stages[1].m_picc_passstar->mIndex));
    EXPECT_TRUE(Visible(stages[3].m_label_selfnownum));
    EXPECT_EQ("3", stages[3].m_label_selfnownum->GetTextA());
    EXPECT_TRUE(Visible(stages[3].m_pan_pMapAvatar));
    EXPECT_TRUE(Visible(stages[3].m_lab_AniMyShine));
    EXPECT_TRUE(PageTest::ShowsIcon(stages[3].m_lab_AniMyShine, VeyGame::kIconStageShineSquare))
        << "a drawn glow round the button";
    EXPECT_TRUE(InFront(stages[3].m_lab_AniMyShine, stages[3].m_btn_puzzleft)) << "over the button's rim";
    EXPECT_FALSE(Active(stages[4].m_btn_puzzleft));
    // The numbers and stars are drawn over the stage buttons, not hidden under them.
    for (int id : {1, 3, 4}) {
        SCOPED_TRACE(id);
        const auto& stage = stages[id];
        for (const ZoGUIControl* shown : std::initializer_list<const ZoGUIControl*>{
                 stage.m_label_passnum, stage.m_label_notpassnum, stage.m_label_selfnownum, stage.m_picc_passstar})
            EXPECT_TRUE(InFront(shown, stage.m_btn_puzzleft)) << shown->mName;
    }
    EXPECT_FALSE(Visible(VeyGame::FindControl<ZoGUIPicture>(page, "beijing")));
    EXPECT_TRUE(Snapshot("activity-map"));

    ASSERT_TRUE(PageTest::Touchable(stages[3].m_btn_puzzleft, "stage 3"));
    PageTest::Tap(stages[3].m_btn_puzzleft);
    Frames(1);
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId);
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
}

// The back button stands clear of the bottom strip's activity time and of the head bar: nothing of
// them is drawn over it, a finger reaches it on the shown map, and it leaves the map for the scroll
// map it came from.
TEST_F(LevelMap, TheActivityMapsBackButtonIsTouchableAndLeavesTheMap) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(Press("btn_Activity"));
    for (int i = 0; i < 20 && mComp->mCurWndType != PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
    ASSERT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    PuzzleMonsterMapImpl* page = mComp->mMonsterMap;
    ASSERT_NE(nullptr, page);
    VeyGame::LevelMapActivity30Binder shown;
    ASSERT_TRUE(shown.Bind(page));
    Frames(30);
    EXPECT_EQ(std::vector<std::string>{}, DrawnOver(page, shown.btn_NormalMode));
    ClearEvents();
    ASSERT_TRUE(PageTest::Touchable(shown.btn_NormalMode, "btn_NormalMode"));
    PageTest::Tap(shown.btn_NormalMode);
    for (int i = 0; i < 20 && mComp->mCurWndType == PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
    EXPECT_TRUE(Heard(297));
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    Frames(30);
    EXPECT_FALSE(Visible(page)) << "the activity map is left";
}

TEST_F(LevelMap, TheFirstAndLastSmallMapsHideTheirOuterSwitchButton) {
    ASSERT_TRUE(EnterLevelMode());
    PuzzleMonsterMapImpl* map1 = OpenSmallMap(1);
    ASSERT_NE(nullptr, map1);
    EXPECT_FALSE(map1->mIsActivityMap);
    VeyGame::LevelMap1Binder shown1;
    ASSERT_TRUE(shown1.Bind(map1));
    EXPECT_FALSE(Visible(shown1.btn_Mapleft));
    EXPECT_TRUE(Visible(shown1.btn_Mapright));
    auto& first = map1->mSmallMaps[1];
    EXPECT_EQ(10u, first.stages.size());
    EXPECT_EQ(9u, first.clouds.size());
    EXPECT_FALSE(Visible(first.clouds[0])) << "the player's own map has no cloud";
    EXPECT_TRUE(Visible(first.stages[6].m_label_selfnownum));
    EXPECT_TRUE(Visible(first.stages[3].m_pan_pMapAvatar)) << "Ada stands on stage 3";
    ASSERT_NE(nullptr, first.lock.panel);
    EXPECT_TRUE(Visible(first.lock.pan_pMapAvatar)) << "Chiara waits at the lock";
    EXPECT_FALSE(Active(first.lock.btn_puzzleft));
    // The right button moves on to map 2.
    ClearEvents();
    ASSERT_TRUE(PageTest::Touchable(shown1.btn_Mapright, "btn_Mapright"));
    PageTest::Tap(shown1.btn_Mapright);
    Frames(1);
    EXPECT_EQ(2, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.mapId);
    EXPECT_TRUE(Heard(298));
    map1->Hide(false);

    PuzzleMonsterMapImpl* map3 = OpenSmallMap(3);
    ASSERT_NE(nullptr, map3);
    VeyGame::LevelMap3Binder shown3;
    ASSERT_TRUE(shown3.Bind(map3));
    EXPECT_TRUE(Visible(shown3.btn_Mapleft));
    EXPECT_FALSE(Visible(shown3.btn_Mapright)) << "the last small map";
    auto& last = map3->mSmallMaps[3];
    EXPECT_EQ(15u, last.stages.size());
    EXPECT_EQ(23, last.stages.begin()->first);
    EXPECT_TRUE(Visible(last.clouds[0])) << "a map beyond the player's is under clouds";
    EXPECT_FALSE(Active(last.stages[23].m_btn_puzzleft));
    ASSERT_NE(nullptr, last.lock.road);
    EXPECT_EQ("pic_Road37", last.lock.road->mName);
}

// The top and bottom of a control on the screen.
std::array<float, 2> Span(const ZoGUIControl* c) {
    const float top = c->GetRenderRealPTAbs().y;
    return {top, top + c->mRenderSZ.ToReal(c->mAcceptSZLS).y};
}

// The switch, overview and back buttons of a small map's page, read through its layout's binder.
template <class Binder>
std::vector<const ZoGUIControl*> MapButtons(ZoGUIControl* page) {
    Binder shown;
    EXPECT_TRUE(PageTest::Binds(shown, page));
    return {shown.btn_Mapleft, shown.btn_Mapright, shown.btn_levelMap, shown.btn_NormalMode};
}
std::vector<const ZoGUIControl*> MapButtons(int n, ZoGUIControl* page) {
    switch (n) {
        case 1:
            return MapButtons<VeyGame::LevelMap1Binder>(page);
        case 2:
            return MapButtons<VeyGame::LevelMap2Binder>(page);
        default:
            return MapButtons<VeyGame::LevelMap3Binder>(page);
    }
}

// On each of the three small maps every stage shows its number and stars over its button and the
// lock its padlock over its button, and the stages, the lock and the switch and back buttons lie
// between the head bar (down to y 96) and the bottom strip (from y 836).
TEST_F(LevelMap, TheSmallMapsShowTheirStagesAndButtonsBetweenTheBars) {
    ASSERT_TRUE(EnterLevelMode());
    const auto inView = [](const ZoGUIControl* c) {
        ASSERT_NE(nullptr, c);
        const auto span = Span(c);
        EXPECT_GE(span[0], 96.f) << c->mName;
        EXPECT_LE(span[1], 836.f) << c->mName;
    };
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        PuzzleMonsterMapImpl* map = OpenSmallMap(n);
        ASSERT_NE(nullptr, map);
        Frames(30);
        const auto& small = map->mSmallMaps[n];
        ASSERT_FALSE(small.stages.empty());
        for (const auto& [id, stage] : small.stages) {
            SCOPED_TRACE(id);
            for (const ZoGUIControl* shown : std::initializer_list<const ZoGUIControl*>{
                     stage.m_label_passnum, stage.m_label_notpassnum, stage.m_label_selfnownum, stage.m_picc_passstar})
                EXPECT_TRUE(InFront(shown, stage.m_btn_puzzleft)) << shown->mName;
            inView(stage.m_pStagePanel);
        }
        ASSERT_NE(nullptr, small.lock.panel);
        EXPECT_TRUE(InFront(small.lock.pic_lock, small.lock.btn_puzzleft));
        inView(small.lock.panel);
        for (const ZoGUIControl* button : MapButtons(n, map)) inView(button);
        EXPECT_TRUE(Snapshot("small-map-" + std::to_string(n)));
        map->Hide(false);
    }
}

TEST_F(LevelMap, Page57IsBuiltFromItsOwnLayoutWithTheFrameAndNoStages) {
    ASSERT_TRUE(EnterLevelMode());
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{0, 1};
    auto* page =
        ZoDynamicCast<PuzzleMonsterMapImpl>(VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_LevelMap, true));
    ASSERT_NE(nullptr, page) << "the registry builds page 57";
    static_assert(std::is_base_of<VeyGame::PuzzleMonsterMapDesign, PuzzleMonsterMapImpl>::value,
                  "the level map page derives from its binder");
    ASSERT_NE(nullptr, VeyGame::FindPageRow(VeyGame::PanelType_LevelMap));
    EXPECT_EQ(&VeyGame::MakePage<VeyGame::PuzzleMonsterMapDesign>,
              VeyGame::FindPageRow(VeyGame::PanelType_LevelMap)->make)
        << "the registry builds page 57 through the binder's CreateInstance";
    EXPECT_NE(page, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_FirstLevelMap, true));
    EXPECT_FALSE(page->mIsActivityMap);
    VeyGame::LevelMapBinder shown;
    EXPECT_TRUE(PageTest::Binds(shown, page)) << "its buttons and scroll panel are its own layout's";
    ASSERT_EQ(1u, page->mSmallMaps.size());
    EXPECT_TRUE(page->mSmallMaps.begin()->second.stages.empty()) << "map 1's stages are its own page's";
    EXPECT_EQ(nullptr, VeyGame::FindControl<ZoGUIPanel>(page, "pan_puzzle1"));
}

// The frame of a sprite file under "UI/Sprite/Menu/" by name.
ZoGUIFrameRef MenuFrame(const char* file, const char* frame) {
    Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
    const std::uint32_t index = files->GetFileID("UI/Sprite/Menu/", file, true);
    if (index == Zo2DSAssetFileMgr::kInvalidIndex) return ZoGUIFrameRef::Invalid;
    return ZoGUIFrameRef(index, std::uint32_t(files->GetFile(index)->GetAssetID(frame)));
}

// Whether shown is the frame of that name in a sprite file under "UI/Sprite/Menu/", drawn at the size
// the control has on the page.
::testing::AssertionResult ShowsMenuFrame(const ZoGUIControl* control, const ZoGUIFrameRef& shown, const char* file,
                                          const std::string& frame) {
    if (shown != MenuFrame(file, frame.c_str()))
        return ::testing::AssertionFailure() << control->mName << " does not show " << file << ":" << frame;
    const ZoRect box = control->GetOwnRealRTAbs();
    const ZoRect drawn = shown.GetFrameBounding();
    if (drawn.Width() != box.Width() || drawn.Height() != box.Height())
        return ::testing::AssertionFailure() << control->mName << " is " << box.Width() << " x " << box.Height()
                                             << ", its picture " << drawn.Width() << " x " << drawn.Height();
    return ::testing::AssertionSuccess();
}

// The same for the picture a picture condition's index chooses among the small maps' pieces.
::testing::AssertionResult ShowsPiece(const ZoGUIPictureCondition* control, const std::string& frame) {
    if (control->mIndex >= control->mRenderDataList.size())
        return ::testing::AssertionFailure() << control->mName << " has no picture at index " << control->mIndex;
    return ShowsMenuFrame(control, control->mRenderDataList[control->mIndex].mFrame, "small_map.zoSprite", frame);
}

::testing::AssertionResult ShowsPiece(const ZoGUIPicture* control, const char* file, const std::string& frame) {
    if (control->mBackFrames.size() != 1)
        return ::testing::AssertionFailure()
               << control->mName << " shows " << control->mBackFrames.size() << " pictures";
    return ShowsMenuFrame(control, control->mBackFrames[0].mFrame, file, frame);
}

bool Overlap(const ZoGUIControl* a, const ZoGUIControl* b) {
    const ZoRect p = a->GetOwnRealRTAbs();
    const ZoRect q = b->GetOwnRealRTAbs();
    return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

// Each small map draws what it shows at its size: its meadow behind the whole page, each stage's
// plinth in the look of its state with its earned stars and its avatar's card, the road from each
// stage to the next (or to the lock) with its ends under both plinths and behind the stages, the
// lock's padlock, the all-passed tip, and clouds that stay clear of the lock; a stage's avatar shows the
// default head and the heart to send at their sizes.
TEST_F(LevelMap, TheSmallMapsDrawTheirGroundStagesRoadsAndLockAtTheirSize) {
    ASSERT_TRUE(EnterLevelMode());
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        PuzzleMonsterMapImpl* map = OpenSmallMap(n);
        ASSERT_NE(nullptr, map);
        Frames(30);
        EXPECT_TRUE(ShowsPiece(PageTest::ControlOrFail<ZoGUIPicture>(map, "pic_MapBG"), "small_map_bg.zoSprite",
                               "small_map_bg"));
        auto& small = map->mSmallMaps[n];
        ASSERT_FALSE(small.stages.empty());
        for (const auto& [id, stage] : small.stages) {
            SCOPED_TRACE(id);
            const char* look = !Active(stage.m_btn_puzzleft)       ? "PlinthLocked"
                               : Visible(stage.m_label_selfnownum) ? "PlinthCurrent"
                                                                   : "PlinthOpen";
            EXPECT_TRUE(ShowsPiece(stage.m_picc_starBG, look));
            if (Visible(stage.m_picc_passstar)) {
                EXPECT_TRUE(ShowsPiece(stage.m_picc_passstar, "Stars" + std::to_string(stage.m_picc_passstar->mIndex)));
            }
            if (Visible(stage.m_pan_pMapAvatar)) {
                EXPECT_TRUE(ShowsPiece(stage.m_picc_AvatarBG,
                                       stage.m_picc_AvatarBG->mIndex == 0 ? "AvatarOwn" : "AvatarFriend"));
                EXPECT_TRUE(ShowsPiece(stage.m_pic_Defaule, "small_map.zoSprite", "Face"));
                // The heart to send, where one is shown: golden at the states 0 and 2, red at the others.
                const unsigned heart = stage.m_PicCon_giveheart->mIndex;
                if (heart < stage.m_PicCon_giveheart->mRenderDataList.size()) {
                    EXPECT_TRUE(
                        ShowsPiece(stage.m_PicCon_giveheart, heart == 0 || heart == 2 ? "HeartGolden" : "Heart"));
                }
            }
            const auto next = small.stages.find(id + 1);
            const bool toLock = next == small.stages.end();
            const ZoGUIPicture* road = toLock ? small.lock.road : next->second.road;
            const ZoGUIControl* there =
                toLock ? static_cast<const ZoGUIControl*>(small.lock.picc_starBG) : next->second.m_picc_starBG;
            ASSERT_NE(nullptr, road);
            const ZoRect box = road->GetOwnRealRTAbs();
            EXPECT_TRUE(ShowsPiece(road, "small_map.zoSprite", box.Width() > box.Height() ? "RoadAcross" : "RoadUp"));
            EXPECT_TRUE(Overlap(road, stage.m_picc_starBG) && Overlap(road, there))
                << road->mName << " joins its stage to " << (toLock ? "the lock" : "the next stage");
            EXPECT_TRUE(InFront(stage.m_pStagePanel, road)) << road->mName;
        }
        EXPECT_TRUE(ShowsPiece(small.lock.pic_lock, "small_map.zoSprite", "Padlock"));
        EXPECT_TRUE(ShowsPiece(PageTest::ControlOrFail<ZoGUIPicture>(map, "pic_AllPassTips"), "small_map.zoSprite",
                               "AllPassed"));
        ASSERT_EQ(9u, small.clouds.size());
        for (const ZoGUIPicture* cloud : small.clouds) {
            EXPECT_TRUE(ShowsPiece(cloud, "small_map.zoSprite", "Cloud"));
            EXPECT_FALSE(Overlap(cloud, small.lock.picc_starBG)) << cloud->mName << " over the lock";
        }
        map->Hide(false);
    }
}

// The activity map's stages stand on the small maps' plinths with their earned stars in a row, the
// current stage's avatar on its card and drawn roads joining each stage to the next, all at their sizes.
TEST_F(LevelMap, AnActivityMapsStagesStandOnPlinthsWithTheirStarsAndAvatarAtTheirSize) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(Press("btn_Activity"));
    for (int i = 0; i < 20 && mComp->mCurWndType != PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
    ASSERT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    auto& stages = mComp->mMonsterMap->mSmallMaps.begin()->second.stages;
    // Stages 1 and 2 played (three stars and two), 3 current, 4 on locked.
    EXPECT_TRUE(ShowsPiece(stages[1].m_picc_passstar, "Stars3"));
    EXPECT_TRUE(ShowsPiece(stages[2].m_picc_passstar, "Stars2"));
    EXPECT_TRUE(ShowsPiece(stages[1].m_picc_starBG, "PlinthOpen"));
    EXPECT_TRUE(ShowsPiece(stages[3].m_picc_starBG, "PlinthCurrent"));
    EXPECT_TRUE(ShowsPiece(stages[4].m_picc_starBG, "PlinthLocked"));
    ASSERT_TRUE(Visible(stages[3].m_pan_pMapAvatar));
    EXPECT_TRUE(ShowsPiece(stages[3].m_picc_AvatarBG, "AvatarOwn"));
    EXPECT_TRUE(ShowsPiece(stages[3].m_pic_Defaule, "small_map.zoSprite", "Face"));
    // Its rows lie further apart than the small maps': the road up between them is drawn at its length.
    for (int id = 1; id < 15; ++id) {
        SCOPED_TRACE(id);
        const ZoGUIPicture* road = stages[id + 1].road;
        ASSERT_NE(nullptr, road);
        const ZoRect box = road->GetOwnRealRTAbs();
        EXPECT_TRUE(ShowsPiece(road, "small_map.zoSprite", box.Width() > box.Height() ? "RoadAcross" : "RoadUpLong"));
        EXPECT_TRUE(Overlap(road, stages[id].m_picc_starBG) && Overlap(road, stages[id + 1].m_picc_starBG))
            << road->mName << " joins its stage to the next";
        EXPECT_TRUE(InFront(stages[id].m_pStagePanel, road)) << road->mName;
    }
}

TEST_F(LevelMap, APressedFrameSwapsWithinItsPairAndAnUnknownOneIsCleared) {
    ASSERT_TRUE(EnterLevelMode());
    const struct {
        const char* file;
        const char* normal;
        const char* current;
    } kPairs[] = {{"adventure_map.zoSprite", "Frame_5", "Frame_114"},
                  {"adventure_map.zoSprite", "Frame_4", "Frame_120"},
                  {"adventure_huodong.zoSprite", "RedPress", "PurplePress"}};
    VeyGame::LevelScrollMapBinder shown;
    ASSERT_TRUE(shown.Bind(mComp->mScrollMap));
    ZoGUIButton* button = shown.btn_NormalMode;
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.normal);
        const ZoGUIFrameRef normal = MenuFrame(pair.file, pair.normal);
        const ZoGUIFrameRef current = MenuFrame(pair.file, pair.current);
        ASSERT_NE(ZoGUIFrameRef::Invalid, normal);
        button->SetDownFrame(normal);
        PuzzleMonsterMapImpl::ChangePuzzleBtnBackFrame(button, true);
        EXPECT_EQ(current, button->GetDownFrame());
        PuzzleMonsterMapImpl::ChangePuzzleBtnBackFrame(button, true);
        EXPECT_EQ(current, button->GetDownFrame()) << "already current";
        PuzzleMonsterMapImpl::ChangePuzzleBtnBackFrame(button, false);
        EXPECT_EQ(normal, button->GetDownFrame());
    }
    button->SetDownFrame(ZoGUIFrameRef(MenuFrame("LevelMode.zoSprite", "lm5").mFrameFile, 5));
    PuzzleMonsterMapImpl::ChangePuzzleBtnBackFrame(button, true);
    EXPECT_EQ(ZoGUIFrameRef::Invalid, button->GetDownFrame()) << "a frame of no pair";
}

}  // namespace
}  // namespace LevelModeTest
