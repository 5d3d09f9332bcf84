// The collect-stars page of level mode: the one- and two-star stages of the fake server's level world,
// four to a row, and the level-start card a picked stage opens through GameEvent_PickStage.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectStarBinder.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconId.h"
#include "LevelModeTestSupport.h"
#include "LevelWorldFill.h"
#include "MaxStarHelperController.h"
#include "MaxStarWindowImpl.h"
#include "PageTouch.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using namespace VeyGame;

class CollectStarTest : public LevelMode {
protected:
    // The sample world's one- and two-star stages, map by map (1 to 10, 11 to 22, 23 to 37): its
    // stages 1, 2, 4 and 16 hold three stars and are not listed.
    static std::vector<int> SampleUnfinished() { return {3, 5, 12, 15, 20, 24, 30}; }
    MaxStarWindowImpl& OpenAll() {
        EXPECT_TRUE(EnterLevelMode());
        mComp->EnterMaxStarWindow(0, 0, true);
        mPage = Page<MaxStarWindowImpl>(PanelType_MaxStarWindow);
        EXPECT_NE(nullptr, mPage);
        EXPECT_TRUE(Settle());
        return *mPage;
    }
    MaxStarHelperController& Helper() const { return *mPage->GetHelper(); }
    static std::vector<int> Numbers(const MaxStarHelperController& helper) {
        std::vector<int> out;
        for (const PkgCS::StageData& stage : helper.GetStages()) out.push_back(stage.stageId);
        return out;
    }
    // The cells of a shown row, in order.
    std::vector<ZoGUIPanel*> Cells(unsigned long row) const {
        std::vector<ZoGUIPanel*> cells;
        ZoGUIListBoxAdvItem* item = Helper().GetList()->GetItem(row);
        for (int i = 1; i <= 4; ++i) cells.push_back(FindControl<ZoGUIPanel>(item, "pan_star" + std::to_string(i)));
        return cells;
    }

    MaxStarWindowImpl* mPage = nullptr;
};

TEST_F(CollectStarTest, AllMapsListTheOneAndTwoStarStagesMapByMap) {
    MaxStarWindowImpl& page = OpenAll();
    ASSERT_TRUE(page.mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndMaxStar, mComp->mCurWndType);
    EXPECT_EQ(SampleUnfinished(), Numbers(Helper()));
    ASSERT_NE(nullptr, Helper().GetList());
    EXPECT_EQ(2u, Helper().GetList()->GetItemCount());
    // Laid out for its stages, the list's client size is its own width by one row's height.
    const ZoGUIListBoxCol* list = Helper().GetList();
    const ZoVector2 client = list->mClientSZ.ToReal(list->mAcceptSZLS);
    EXPECT_NEAR(list->mRenderSZ.ToReal(list->mAcceptSZLS).x, client.x, 1.0f);
    EXPECT_NEAR(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y, client.y, 1.0f);
    const std::vector<ZoGUIPanel*> first = Cells(0);
    ASSERT_NE(nullptr, first[0]);
    EXPECT_EQ("3", PageTest::ControlOrFail<ZoGUILabel>(first[0], "label_passnum")->GetTextA());
    EXPECT_EQ(2u, PageTest::ControlOrFail<ZoGUIPictureCondition>(first[0], "picc_passstar")->mIndex);
    EXPECT_EQ(1u, PageTest::ControlOrFail<ZoGUIPictureCondition>(first[1], "picc_passstar")->mIndex);
    // The stars drawn at the cell's size: two, then one, lit from the left.
    EXPECT_TRUE(PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(first[0], "picc_passstar"),
                                          VeyGame::kIconStarsTwo));
    EXPECT_TRUE(PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(first[1], "picc_passstar"),
                                          VeyGame::kIconStarsOne));
    const std::vector<ZoGUIPanel*> second = Cells(1);
    EXPECT_TRUE(second[2]->mVisible);
    EXPECT_FALSE(second[3]->mVisible) << "seven stages leave the last cell empty";
    Frames(1);
    EXPECT_TRUE(Snapshot("collect-stars"));

    // Negative ids keep the list and the ids it was made for.
    EXPECT_EQ(0, Helper().RefreshMaxStarHelper(-1, -1));
    EXPECT_EQ(0, Helper().RefreshMaxStarHelper(3, -1));
    EXPECT_EQ(7u, Helper().GetStages().size());
    EXPECT_EQ(0, Helper().GetActivityId());
    EXPECT_EQ(0, Helper().GetSmallMapId());
    // One map: its stages only.
    EXPECT_EQ(3, Helper().RefreshMaxStarHelper(0, 2));
    EXPECT_EQ((std::vector<int>{12, 15, 20}), Numbers(Helper()));

    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page.mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

TEST_F(CollectStarTest, ActivityMapsRowsAndTheThirtyStageCap) {
    OpenAll();
    PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    // An activity without a small map lists nothing and shows one row of hidden cells.
    EXPECT_EQ(0, Helper().RefreshMaxStarHelper(5, 0));
    Frames(2);
    ASSERT_EQ(1u, Helper().GetList()->GetItemCount());
    for (ZoGUIPanel* cell : Cells(0)) EXPECT_FALSE(cell->mVisible);

    // Five stages: two rows, one cell in the second.
    LevelWorldFill::ActivityStages(world, 7, {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 1}});
    EXPECT_EQ(5, Helper().RefreshMaxStarHelper(7, 1));
    Frames(2);
    ASSERT_EQ(2u, Helper().GetList()->GetItemCount());
    const std::vector<ZoGUIPanel*> second = Cells(1);
    EXPECT_TRUE(second[0]->mVisible);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(second[std::size_t(i)]->mVisible) << i;

    // At most thirty stages of a map.
    std::map<int, int> many;
    for (int s = 1; s <= 40; ++s) many[s] = 1 + s % 2;
    LevelWorldFill::ActivityStages(world, 8, many);
    EXPECT_EQ(30, Helper().RefreshMaxStarHelper(8, 1));
    EXPECT_EQ(8u, Helper().GetList()->GetItemCount());
}

TEST_F(CollectStarTest, ALabelGivesTheSoundAndACellOpensItsStartCard) {
    OpenAll();
    const std::vector<ZoGUIPanel*> first = Cells(0);
    ZoGUILabel* label = FindControl<ZoGUILabel>(first[1], "label_passnum");
    ClearEvents();
    EXPECT_FALSE(Helper().CheckMouseClick(label));
    EXPECT_TRUE(Heard(GameEvent_UiClickSound));
    EXPECT_FALSE(Heard(GameEvent_PickStage));
    CollectStarBinder shown;
    ASSERT_TRUE(shown.Bind(mPage));
    EXPECT_FALSE(Helper().CheckMouseClick(shown.btn_Confirm)) << "outside the list";

    ClearEvents();
    PageTest::Tap(FindControl<ZoGUIButton>(first[1], "btn_puzzleft"));
    Frames(2);
    EXPECT_TRUE(Heard(GameEvent_PickStage));
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
    EXPECT_TRUE(PageShown(PanelType_PuzzleDetail));
    EXPECT_EQ(5, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
}

}  // namespace
}  // namespace LevelModeTest
