/*
 * Feeds hand-built server notifications to a fresh mall and reads back what it kept. Goods and
 * diamond options arrive in parts, where part 0 starts the list again and a later part adds to it.
 * The announced count may exceed the room in the message, so several cases send a count that is
 * too high and expect the list to stop at its bound. Lookups by index, id and date are checked on
 * the lists built this way.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ShoppingMallSystem.h"

namespace {

using VeyGame::ShoppingMallSystem;

// Fills all 20 slots whatever count says, so a test can announce 25 or 3 goods and see from the
// list size how many were taken. The ids run on from firstId.
std::unique_ptr<PkgCS::CSGoodsListConfigNtf> Goods(std::uint8_t part, std::uint16_t version, std::uint16_t count,
                                                   std::uint32_t firstId) {
    auto ntf = std::make_unique<PkgCS::CSGoodsListConfigNtf>();
    ntf->construct();
    ntf->pageIndex = part;
    ntf->totalCount = version;
    ntf->goodsCount = count;
    for (std::uint32_t i = 0; i < 20; ++i) {
        ntf->goods[i].goodsId = firstId + i;
    }
    return ntf;
}

TEST(ShoppingMallSystemTest, GoodsPartsAppendUpToTwentyAndAFirstPartReplaces) {
    ShoppingMallSystem mall;
    mall.RefreshShoppingMallGoodsList(Goods(0, 7, 25, 100).get());
    EXPECT_EQ(20u, mall.GetGoods().size());
    EXPECT_EQ(7u, mall.GetGoodsListVersion());
    // Ids 200 to 202 land behind the 20 goods of the first part, so index 19 still holds 100 + 19
    // = 119.
    mall.RefreshShoppingMallGoodsList(Goods(1, 8, 3, 200).get());
    EXPECT_EQ(23u, mall.GetGoods().size());
    EXPECT_EQ(7u, mall.GetGoodsListVersion());  // only a first part carries the version
    ASSERT_NE(nullptr, mall.GetGoodsInfoByID(202));
    EXPECT_EQ(119u, mall.GetGoodsInfoByIndex(19)->goodsId);
    mall.RefreshShoppingMallGoodsList(Goods(0, 9, 2, 300).get());
    EXPECT_EQ(2u, mall.GetGoods().size());
    EXPECT_EQ(9u, mall.GetGoodsListVersion());
    EXPECT_EQ(nullptr, mall.GetGoodsInfoByID(202));

    struct Row {
        int index;
        bool found;
    };
    for (const Row& row : {Row{-1, false}, Row{0, true}, Row{1, true}, Row{2, false}}) {
        EXPECT_EQ(row.found, mall.GetGoodsInfoByIndex(row.index) != nullptr) << row.index;
    }
    // A null notification leaves the list as it was.
    mall.RefreshShoppingMallGoodsList(nullptr);
    EXPECT_EQ(2u, mall.GetGoods().size());
}

TEST(ShoppingMallSystemTest, DiamondOptionsAndLotteryCostsKeepTheirBounds) {
    ShoppingMallSystem mall;
    auto diamonds = std::make_unique<PkgCS::CSScoreDiamondBuyConfigNtf>();
    diamonds->construct();
    // 30 announced rows give 20; part 1 adds 4 for 24, and part 0 then leaves just its own 4.
    diamonds->rowCount = 30;
    mall.RefreshDiamondBuyConfig(diamonds.get());
    diamonds->pageIndex = 1;
    diamonds->rowCount = 4;
    mall.RefreshDiamondBuyConfig(diamonds.get());
    EXPECT_EQ(24u, mall.GetDiamondBuyConfig().size());
    diamonds->pageIndex = 0;
    mall.RefreshDiamondBuyConfig(diamonds.get());
    EXPECT_EQ(4u, mall.GetDiamondBuyConfig().size());

    PkgCS::CSStoreLotteryCostConfigNtf costs;
    costs.construct();
    costs.costCount = 7;
    mall.RefreshLotteryCostConfig(&costs);
    // Sent twice with 7 announced, the list still holds 5, not 10.
    mall.RefreshLotteryCostConfig(&costs);
    EXPECT_EQ(5u, mall.GetLotteryCostConfig().size());
}

TEST(ShoppingMallSystemTest, GiftPackagesAreFoundStrictlyInsideTheirDates) {
    ShoppingMallSystem mall;
    auto ntf = std::make_unique<PkgCS::CSStoreGiftPkgConfigNtf>();
    ntf->construct();
    ntf->packageCount = 2;
    ntf->packages[0].packageId = 4;
    ntf->packages[0].value64a = 100;
    ntf->packages[0].value64b = 200;
    ntf->packages[1].packageId = 5;
    mall.RefreshGiftPkgConfig(ntf.get());

    struct Row {
        int id;
        std::uint64_t time;
        bool found;
    };
    // Both ends are excluded: with dates 100 and 200, time 150 is found but 100 and 200 are not.
    // Time 0 skips the date check, yet an unknown id stays unfound.
    const Row rows[] = {{4, 100, false}, {4, 150, true}, {4, 200, false}, {4, 0, true},
                        {4, 99, false},  {9, 0, false},  {9, 150, false}};
    for (const Row& row : rows) {
        const PkgCS::StoreGiftPkgConfig* pkg = mall.GetGiftPkgInfoByPkgID(row.id, row.time);
        EXPECT_EQ(row.found, pkg != nullptr) << row.id << " at " << row.time;
        if (pkg != nullptr) {
            EXPECT_EQ(std::uint32_t(row.id), pkg->packageId);
        }
    }
    ntf->packageCount = 25;
    mall.RefreshGiftPkgConfig(ntf.get());
    EXPECT_EQ(20u, mall.GetGiftPkgConfig().size());
}

}  // namespace
