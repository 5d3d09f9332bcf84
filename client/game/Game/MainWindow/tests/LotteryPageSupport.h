#pragma once

// The score shop opened from the lobby's shop button on the fake server's sample player, for the
// lottery's and the score packages' page tests: the shop's goods as the tests give them (the
// goods list answered with one page of them), the page and its currency bar at hand.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CIapControl.h"
#include "CvPayUtil.h"
#include "FakePackages.h"
#include "GameNetHandlerShop.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "ReplySets.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallUIImpl.h"

namespace LotteryPage {

// One goods record of the test shop.
struct Goods {
    std::uint32_t id;
    std::uint32_t kind;
    std::uint32_t item;
    const char* name;
};

// A pet (species 103: three stars, attack 30), items of kinds 2 and 3, the fixed pictures 4 and 6
// and a gift pack.
inline const std::vector<Goods>& ShopGoods() {
    static const std::vector<Goods> goods = {
        {11, 1, 103, "Tide Turtle"}, {12, 2, 1, "Extra time"}, {13, 3, 2, "Color bomb"},
        {14, 4, 0, "Gold bag"},      {15, 6, 0, "Diamond"},    {16, 7, 1, "Starter pack"},
    };
    return goods;
}

class LotteryPageFixture : public PageTest::PageHarness {
protected:
    // The diamond page asks the store again in each run.
    void SetUp() override {
        CIapControl::getInstance()->Reset();
        PageHarness::SetUp();
    }
    void TearDown() override {
        VeyGame::CvPayUtil::GetIns()->Clear();
        CIapControl::getInstance()->Reset();
        PageHarness::TearDown();
    }
    static constexpr std::uint32_t kCmdStoreList = 1227;
    static constexpr std::uint32_t kCmdLottery = 1225;
    static constexpr std::uint32_t kCmdScorePackage = 1223;
    static constexpr std::uint32_t kCmdSetAttr = 705;

    // The lobby builds the shop when it is first opened: looking at it builds it.
    static VeyGame::ShoppingMallUIImpl* Mall() {
        return ZoDynamicCast<VeyGame::ShoppingMallUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_ShoppingMall, true));
    }
    // What the shop shows, read through its own binder.
    static VeyGame::ScoreShopBinder ShopShown(VeyGame::ShoppingMallUIImpl* mall) {
        VeyGame::ScoreShopBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, mall));
        return shown;
    }
    static ZoGUIControl* CurrencyBar() {
        return VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleCommonHead, false);
    }

    // Signs in, enters the lobby, and opens the shop from its shop button (the goods list first).
    ::testing::AssertionResult OpenShop() {
        if (auto r = InLobby(); !r) return r;
        return OpenFromLobby();
    }
    // Signed in and in the lobby, the shop's goods list answered with the test goods.
    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        ServeGoods(ShopGoods());
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    ::testing::AssertionResult OpenFromLobby() {
        if (auto r = Press("btn_Shop"); !r) return r;
        // The lobby's panel hides first, then the goods are asked for; their answer opens the shop.
        if (auto r = Settle(); !r) return r;
        Frames(4);
        if (auto r = Settle(); !r) return r;
        if (Mall() == nullptr || !Mall()->mVisible)
            return ::testing::AssertionFailure()
                   << "the shop did not open (" << Sent(kCmdStoreList).size() << " goods lists asked for)";
        return ::testing::AssertionSuccess();
    }

    // The goods list (1227) answered with these goods, one page of them, and the sample's score
    // packages and lottery costs.
    void ServeGoods(std::vector<Goods> goods) {
        const std::vector<FakeGameServer::Step> packages = FakeReplies::ScoreShopPushes(Sample());
        Server().SetReply(kCmdStoreList, [goods, packages](const PkgCS::CSPKG& request) {
            std::vector<FakeGameServer::Step> steps;
            steps.push_back({FakePackages::Package(1229, 0, "", [&](PkgCS::CSPKGBody& body) {
                PkgCS::CSGoodsListConfigNtf& page = body.CSGoodsListConfigNtf;
                page.pageIndex = 0;
                page.totalCount = 1;
                page.goodsCount = static_cast<std::uint16_t>(goods.size());
                for (std::size_t i = 0; i < goods.size(); ++i) {
                    PkgCS::GoodsInfo& row = page.goods[i];
                    row.goodsId = goods[i].id;
                    row.value2 = goods[i].kind;
                    row.value3 = goods[i].item;
                    row.value4 = 1;
                    row.scorePrice = 100;
                    row.pricePercent = 100;
                    FakePackages::CopyText(row.name, goods[i].name);
                }
            })});
            steps.insert(steps.end(), packages.begin(), packages.end());
            steps.push_back({FakePackages::Package(1228, request.head.sequence, request.head.openId,
                                                   [](PkgCS::CSPKGBody& body) { body.CSStoreListRes.result = 0; })});
            return steps;
        });
    }
};

}  // namespace LotteryPage
