// The score shop opened from the bottom bar of the level map's activity map, through the page harness: the store list
// first, the shop over the level-mode controller on its window stack, its purchases, and the way
// back to the map by its back button and by the not-enough message's way to the activity.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoSocketService.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::ShoppingMallUIImpl;

constexpr unsigned kMapShopList = 1227;
constexpr unsigned kMapShopBuy = 1221;

class ScoreShopFromLevelMap : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        Sample().storeScore = 1000;
        ASSERT_TRUE(EnterLevelMode());
        // The bottom bar shows its shop button on activity maps.
        ASSERT_TRUE(Press("btn_Activity"));
        for (int i = 0; i < 20 && mComp->mCurWndType != PuzzleWindowComp::kWndActivityMap; ++i) Frames(1);
        ASSERT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
        ASSERT_TRUE(Settle());
    }
    static ShoppingMallUIImpl* Shop() { return Page<ShoppingMallUIImpl>(VeyGame::PanelType_ShoppingMall); }
    // The bottom bar's shop button: the store list, then the shop when its answer (743) comes.
    void OpenShop() {
        ASSERT_TRUE(Press("btn_Shop"));
        for (int i = 0; i < 200 && !PageShown(VeyGame::PanelType_ShoppingMall); ++i) Frames(1);
        ASSERT_TRUE(PageShown(VeyGame::PanelType_ShoppingMall));
        ASSERT_TRUE(Settle());
        Frames(ShoppingMallUIImpl::kScoreSteps);
    }
};

TEST_F(ScoreShopFromLevelMap, TheBottomBarOpensTheShopOverTheLevelModeControllerAndItsBackRollsBack) {
    OpenShop();
    EXPECT_EQ(1u, Sent(kMapShopList).size());
    ShoppingMallUIImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    VeyGame::ScoreShopBinder shown;
    ASSERT_TRUE(shown.Bind(shop));
    EXPECT_EQ(mComp, shop->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, shop->mMainWindowComp);
    EXPECT_EQ(PuzzleWindowComp::kWndShoppingMall, mComp->mCurWndType);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetShoppingMallSystem()->GetHadEnterShoppingMall());
    EXPECT_EQ("1,000", shown.lab_shopscore->GetTextA());
    EXPECT_EQ(101, shop->mSlotGoods[0][0]);
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PuzzleCommonDown)) << "the bottom bar hides";
    ASSERT_TRUE(Snapshot("score-shop-level-map"));

    // A purchase goes to the server and its answer reaches the page through the level controller.
    PageTest::Tap(shown.pan_product_btn_buy[0][1]);
    Frames(4);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1u, Sent(kMapShopBuy).size());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(std::vector<std::string>{Text(530338)}, Boxes().front().texts);
    ASSERT_TRUE(AnswerBox(0));
    Frames(ShoppingMallUIImpl::kScoreSteps);
    EXPECT_EQ("900", shown.lab_shopscore->GetTextA());

    ASSERT_TRUE(Press("btn_back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shop->mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    // Entered once, the shop opens at once the next time.
    ASSERT_TRUE(Press("btn_Shop"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(shop->mVisible);
    EXPECT_EQ(1u, Sent(kMapShopList).size());
}

TEST_F(ScoreShopFromLevelMap, AStoreListThatNeverComesTimesOutOnTheBottomBarAndItsMessageGoesWithTheBar) {
    Server().ClearReply(kMapShopList);
    ASSERT_TRUE(Press("btn_Shop"));
    Frames(2);
    ASSERT_EQ(1u, Sent(kMapShopList).size());
    // Past the session's time-out the bar shows the list's message.
    for (int i = 0; i < 25; ++i) Advance(1000);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1, TimeOutBoxes());
    // The bar goes (as a scene switch takes it): the message goes with it.
    ZoGUIControl* bar = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleCommonDown, false);
    ASSERT_NE(nullptr, bar);
    bar->Hide(true);
    Frames(1);
    EXPECT_EQ(0, TimeOutBoxes());
}

TEST_F(ScoreShopFromLevelMap, TheNotEnoughMessagesWayToTheActivityRollsTheMapBack) {
    OpenShop();
    VeyGame::SignedInPlayer()->SetStoreScore(0);
    Frames(ShoppingMallUIImpl::kScoreSteps);
    VeyGame::ScoreShopBinder shown;
    ASSERT_TRUE(shown.Bind(Shop()));
    PageTest::Tap(shown.pan_product_btn_buy[0][0]);
    Frames(2);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(530377)}, Boxes().front().texts);
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_TRUE(Sent(kMapShopBuy).empty());
    EXPECT_FALSE(Shop()->mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
