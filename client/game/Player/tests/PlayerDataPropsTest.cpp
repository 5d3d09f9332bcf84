#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "GameNetHandlerUtil.h"
#include "TimedTablesFixture.h"

namespace VeyGame {
namespace {

constexpr PropBuy::PropBuyMethod kGold = PropBuy::kPaidWithGold;
constexpr PropBuy::PropBuyMethod kStock = PropBuy::kFromStock;

// Props 1 to 7 as the item panel knows them: full price 10 x id, discounted 5 x id, and the
// levels that unlock them.
class PlayerDataPropsTest : public TimedTablesFixture {
protected:
    void SetUp() override {
        TimedTablesFixture::SetUp();
        VeyGameConfig& tables = LoadTables();
        const int unlockLevels[] = {0, 0, 5, 10, 20, 0, 0};
        for (int id = 1; id <= 7; ++id) {
            VeyGameConfig::ShopItemData row{};
            row.rowId = 100 + id;
            row.propId = id;
            row.prices[0] = 10 * id;
            row.prices[1] = 5 * id;
            row.unlockValues[0] = unlockLevels[id - 1];
            tables.shopItems.push_back(row);
        }
    }

    std::vector<PropBuy>& bought() { return data().userGameVO.boughtProps; }
};

TEST_F(PlayerDataPropsTest, FindUnusedPropMapsSlotsToProps) {
    struct Row {
        bool pvp;
        int slot;
        int propId;
    };
    // Seven shop rows: slots 0 to 6 are in the table, 7 and -1 are beyond it.
    const Row rows[] = {
        {false, 0, 1}, {false, 4, 5}, {false, 6, 7}, {false, 7, 6}, {false, -1, 6}, {true, 0, 6},
        {true, 1, 7},  {true, 2, 1},  {true, 6, 5},  {true, 7, 8},  {true, -1, 8},
    };
    for (const Row& row : rows) {
        LogIn(row.pvp, 0);
        bought() = {{row.propId, kGold}};
        EXPECT_TRUE(data().FindUnusedProp(row.slot)) << "pvp " << row.pvp << " slot " << row.slot;
        bought() = {{row.propId + 100, kGold}, {row.propId - 100, kStock}};
        EXPECT_FALSE(data().FindUnusedProp(row.slot)) << "pvp " << row.pvp << " slot " << row.slot;
    }

    // Nobody logged in: every slot stands for prop id 0.
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    bought() = {{1, kGold}};
    EXPECT_FALSE(data().FindUnusedProp(0));
    bought() = {{0, kGold}};
    EXPECT_TRUE(data().FindUnusedProp(0));
    EXPECT_TRUE(data().FindUnusedProp(5));
}

TEST_F(PlayerDataPropsTest, CostsAreZeroForStockedPropsAndSumOnlyPaidOnes) {
    data().propStock[2] = 1;
    data().propStock[3] = 0;
    EXPECT_EQ(data().GetCost(2, false), 0);
    EXPECT_EQ(data().GetCost(3, false), 30);
    EXPECT_EQ(data().GetCost(3, true), 15);
    EXPECT_EQ(data().GetCost(9, false), 0);

    bought() = {{2, kGold}, {3, kGold}, {4, kStock}, {5, static_cast<PropBuy::PropBuyMethod>(2)}};
    EXPECT_EQ(data().GetTotalCost(false), 30);
    EXPECT_EQ(data().GetTotalCost(true), 15);
}

TEST_F(PlayerDataPropsTest, RestorePropsKeepsWhatIsStillUsable) {
    LogIn(false, 1000);
    data().propStock[4] = 2;
    data().propStock[3] = 0;
    data().backupProps = {
        {1, kGold},                                   // unlocked: kept
        {3, kStock},                                  // stock spent, unlocked at 5: comes back paid
        {4, kStock},                                  // in stock: stays free though locked at 10
        {5, kGold},                                   // locked until 20
        {2, kStock},                                  // never stocked, unlocked: comes back paid
        {6, kGold},                                   // no slot outside PvP
        {9, kGold},                                   // not in the shop
        {1, static_cast<PropBuy::PropBuyMethod>(2)},  // an unknown method
    };

    data().RestoreProps(5);

    const std::vector<PropBuy> expected = {{4, kStock}, {3, kGold}, {2, kGold}, {1, kGold}};
    EXPECT_EQ(bought(), expected);
    // The spent free props turned paid in the backup itself, which is now highest id first.
    ASSERT_EQ(data().backupProps.size(), 8u);
    EXPECT_EQ(data().backupProps[0].propId, 9);
    EXPECT_EQ(data().backupProps[4], (PropBuy{3, kGold}));
    EXPECT_EQ(data().backupProps[5], (PropBuy{2, kGold}));
    EXPECT_EQ(data().GetTotalCost(false), 60);
}

TEST_F(PlayerDataPropsTest, RestorePropsDropsPaidPropsHighestIdFirstUntilAffordable) {
    struct Row {
        std::uint32_t gold;
        std::vector<PropBuy> kept;
    };
    // Restored whole, the list is the old one and costs 5 x (5 + 2 + 1) = 40 discounted. Without 5
    // it is no longer the old list: 10 x (2 + 1) = 30 at full price. Without 2: 10. Gold equal to
    // a cost is enough.
    const Row rows[] = {
        {20, {{3, kStock}, {1, kGold}}},
        {30, {{3, kStock}, {2, kGold}, {1, kGold}}},
        {40, {{5, kGold}, {3, kStock}, {2, kGold}, {1, kGold}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        LogIn(false, row.gold);
        data().propStock[3] = 1;
        data().backupProps = {{1, kGold}, {2, kGold}, {5, kGold}, {3, kStock}};
        data().RestoreProps(20);
        EXPECT_EQ(bought(), row.kept);
    }
}

TEST_F(PlayerDataPropsTest, RestorePropsNeverDropsFreeProps) {
    LogIn(false, 0);
    data().propStock[5] = 1;
    data().propStock[4] = 1;
    data().backupProps = {{4, kStock}, {5, kStock}, {1, kGold}};

    data().RestoreProps(0);

    const std::vector<PropBuy> expected = {{5, kStock}, {4, kStock}};
    EXPECT_EQ(bought(), expected);
}

TEST_F(PlayerDataPropsTest, RestorePropsWithNobodyLoggedInRestoresNothing) {
    GameNetHandlerUtil::GetEmptyGold() = 0;
    data().propStock[1] = 1;
    data().backupProps = {{1, kStock}, {2, kGold}};
    data().RestoreProps(99);
    EXPECT_TRUE(bought().empty());
    EXPECT_EQ(data().backupProps.size(), 2u);
}

TEST_F(PlayerDataPropsTest, RestorePropsInPvpKeepsThePvpProps) {
    LogIn(true, 1000);
    data().backupProps = {{6, kGold}, {7, kGold}, {2, kGold}};
    data().RestoreProps(0);
    const std::vector<PropBuy> expected = {{7, kGold}, {6, kGold}, {2, kGold}};
    EXPECT_EQ(bought(), expected);
}

TEST_F(PlayerDataPropsTest, CheckPropsWithTooLittleGoldDropsAllPaidPropsAtOnce) {
    struct Row {
        std::uint32_t gold;
        std::vector<PropBuy> kept;
    };
    // 50 + 10 = 60 at full price: gold below it drops every paid prop, although prop 1 alone
    // would fit; gold exactly equal to it keeps them.
    const Row rows[] = {
        {15, {{3, kStock}}},
        {59, {{3, kStock}}},
        {60, {{5, kGold}, {1, kGold}, {3, kStock}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        LogIn(false, row.gold);
        data().propStock[3] = 1;
        bought() = {{5, kGold}, {1, kGold}, {3, kStock}};
        data().CheckProps(20);
        EXPECT_EQ(bought(), row.kept);
    }
}

TEST_F(PlayerDataPropsTest, CheckPropsDropsPropsWithoutSlotStockOrLevel) {
    LogIn(false, 1000);
    data().propStock[2] = 1;
    data().propStock[3] = 0;
    const auto other = static_cast<PropBuy::PropBuyMethod>(2);
    bought() = {{1, kGold}, {4, kGold}, {9, kGold}, {6, kStock}, {3, kStock}, {2, kStock}, {5, other}, {1, other}};

    data().CheckProps(5);

    // 4 is locked at 5, 9 has no shop row, 6 no slot outside PvP, 3 no stock, 5 is locked.
    const std::vector<PropBuy> expected = {{1, kGold}, {2, kStock}, {1, other}};
    EXPECT_EQ(bought(), expected);
}

TEST_F(PlayerDataPropsTest, CheckPropsComparesGoldUnsigned) {
    LogIn(false, 0xFFFFFFFFu);
    bought() = {{5, kGold}};
    data().CheckProps(20);
    EXPECT_EQ(bought().size(), 1u);
}

}  // namespace
}  // namespace VeyGame
