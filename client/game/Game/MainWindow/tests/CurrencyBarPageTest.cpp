// The gold and diamond bar (page type 21) on the signed-in sample player, driven through the page
// harness: its rolling numbers and its "+" buttons, which only turn an open buy shop.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "CommonHeartImpl.h"
#include "GameEvent.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class CurrencyBarPageTest : public PageHarness {
protected:
    CommonHeartImpl* Bar() { return ZoDynamicCast<CommonHeartImpl>(Open(PanelType_CommonHeart)); }
    // What the bar shows, read through its own binder.
    static VeyGame::Common_HeartCoinBinder Ui(CommonHeartImpl* bar) {
        VeyGame::Common_HeartCoinBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, bar));
        return shown;
    }
    // The gold label over the next n frames.
    std::vector<std::string> GoldFrames(CommonHeartImpl* bar, int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            shown.push_back(Ui(bar).label_coin->GetTextA());
        }
        return shown;
    }
};

TEST_F(CurrencyBarPageTest, AmountsRollToThePlayersValues) {
    Sample().gold = 1234;
    Sample().diamonds = 500;
    ASSERT_TRUE(SignIn());
    CommonHeartImpl* bar = Bar();
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Common_HeartCoinBinder>(bar));
    const std::vector<std::string> up = GoldFrames(bar, 20);
    EXPECT_EQ("62", up[0]) << "1234 / 20 + 1 a step";
    EXPECT_EQ("124", up[1]);
    EXPECT_EQ("1178", up[18]);
    EXPECT_EQ("1234", up[19]) << "the 20th frame lands on the amount";
    EXPECT_EQ("500", Ui(bar).label_crystal->GetTextA()) << "the shown bar's diamonds jump to the amount";
    Frames(1);
    EXPECT_TRUE(Snapshot("currency-bar"));

    // 500 gold down to 480: the coin's show animation replays, the label steps by -2.
    Player* player = SignedInPlayer();
    player->SetGold(500);
    Frames(25);
    ASSERT_EQ("500", Ui(bar).label_coin->GetTextA());
    Ui(bar).pic_AniCoin->Hide(false);
    player->SetGold(480);
    const std::vector<std::string> down = GoldFrames(bar, 10);
    EXPECT_TRUE(Ui(bar).pic_AniCoin->mVisible);
    EXPECT_EQ("498", down[0]);
    EXPECT_EQ("496", down[1]);
    EXPECT_EQ("480", down[9]);
    // One more gold: on the next frame.
    player->SetGold(481);
    EXPECT_EQ("481", GoldFrames(bar, 1)[0]);
}

TEST_F(CurrencyBarPageTest, PlusButtonsTurnOnlyAnOpenShop) {
    ASSERT_TRUE(SignIn());
    CommonHeartImpl* bar = Bar();
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(Settle());
    auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true));
    ASSERT_NE(nullptr, shop);
    ClearEvents();
    ASSERT_TRUE(Press("btn_adddiamond"));
    EXPECT_FALSE(shop->mVisible) << "a hidden shop is not opened";
    EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
    EXPECT_EQ(std::vector<std::int32_t>{GameEvent_UiClickSound}, EventIds());

    shop->OnOpenBuyHeart();
    ASSERT_TRUE(Settle());
    bar->Show();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Common_HeartCoinBinder>(bar));
    PageTest::Tap(Ui(bar).btn_adddiamond);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
    PageTest::Tap(Ui(bar).btn_addcoin);
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
    EXPECT_TRUE(bar->mVisible);
}

}  // namespace
