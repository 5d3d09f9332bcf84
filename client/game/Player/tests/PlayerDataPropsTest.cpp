#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "GameNetHandlerUtil.h"
#include "TimedTablesFixture.h"

namespace VeyGame {
namespace {

constexpr PropBuy::PropBuyMethod kPropsGold = PropBuy::kPaidWithGold;
constexpr PropBuy::PropBuyMethod kPropsStock = PropBuy::kFromStock;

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
        bought() = {{row.propId, kPropsGold}};
        EXPECT_TRUE(data().FindUnusedProp(row.slot)) << "pvp " << row.pvp << " slot " << row.slot;
        bought() = {{row.propId + 100, kPropsGold}, {row.propId - 100, kPropsStock}};
        EXPECT_FALSE(data().FindUnusedProp(row.slot)) << "pvp " << row.pvp << " slot " << row.slot;
    }

    // Nobody logged in: every slot stands for prop id 0.
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    bought() = {{1, kPropsGold}};
    EXPECT_FALSE(data().FindUnusedProp(0));
    bought() = {{0, kPropsGold}};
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

    bought() = {{2, kPropsGold}, {3, kPropsGold}, {4, kPropsStock}, {5, static_cast<PropBuy::PropBuyMethod>(2)}};
    EXPECT_EQ(data().GetTotalCost(false), 30);
    EXPECT_EQ(data().GetTotalCost(true), 15);
}

TEST_F(PlayerDataPropsTest, RestorePropsKeepsWhatIsStillUsable) {
    LogIn(false, 1000);
    data().propStock[4] = 2;
    data().propStock[3] = 0;
    data().backupProps = {
        {1, kPropsGold},                              // unlocked: kept
        {3, kPropsStock},                             // stock spent, unlocked at 5: comes back paid
        {4, kPropsStock},                             // in stock: stays free though locked at 10
        {5, kPropsGold},                              // locked until 20
        {2, kPropsStock},                             // never stocked, unlocked: comes back paid
        {6, kPropsGold},                              // no slot outside PvP
        {9, kPropsGold},                              // not in the shop
        {1, static_cast<PropBuy::PropBuyMethod>(2)},  // an unknown method
    };

    data().RestoreProps(5);

    const std::vector<PropBuy> expected = {{4, kPropsStock}, {3, kPropsGold}, {2, kPropsGold}, {1, kPropsGold}};
    EXPECT_EQ(bought(), expected);
    // The spent free props turned paid in the backup itself, which is now highest id first.
    ASSERT_EQ(data().backupProps.size(), 8u);
    EXPECT_EQ(data().backupProps[0].propId, 9);
    EXPECT_EQ(data().backupProps[4], (PropBuy{3, kPropsGold}));
    EXPECT_EQ(data().backupProps[5], (PropBuy{2, kPropsGold}));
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
        {20, {{3, kPropsStock}, {1, kPropsGold}}},
        {30, {{3, kPropsStock}, {2, kPropsGold}, {1, kPropsGold}}},
        {40, {{5, kPropsGold}, {3, kPropsStock}, {2, kPropsGold}, {1, kPropsGold}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        LogIn(false, row.gold);
        data().propStock[3] = 1;
        data().backupProps = {{1, kPropsGold}, {2, kPropsGold}, {5, kPropsGold}, {3, kPropsStock}};
        data().RestoreProps(20);
        EXPECT_EQ(bought(), row.kept);
    }
}

TEST_F(PlayerDataPropsTest, RestorePropsNeverDropsFreeProps) {
    LogIn(false, 0);
    data().propStock[5] = 1;
    data().propStock[4] = 1;
    data().backupProps = {{4, kPropsStock}, {5, kPropsStock}, {1, kPropsGold}};

    data().RestoreProps(0);

    const std::vector<PropBuy> expected = {{5, kPropsStock}, {4, kPropsStock}};
    EXPECT_EQ(bought(), expected);
}

TEST_F(PlayerDataPropsTest, RestorePropsWithNobodyLoggedInRestoresNothing) {
    GameNetHandlerUtil::GetEmptyGold() = 0;
    data().propStock[1] = 1;
    data().backupProps = {{1, kPropsStock}, {2, kPropsGold}};
    data().RestoreProps(99);
    EXPECT_TRUE(bought().empty());
    EXPECT_EQ(data().backupProps.size(), 2u);
}

TEST_F(PlayerDataPropsTest, RestorePropsInPvpKeepsThePvpProps) {
    LogIn(true, 1000);
    data().backupProps = {{6, kPropsGold}, {7, kPropsGold}, {2, kPropsGold}};
    data().RestoreProps(0);
    const std::vector<PropBuy> expected = {{7, kPropsGold}, {6, kPropsGold}, {2, kPropsGold}};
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
        {15, {{3, kPropsStock}}},
        {59, {{3, kPropsStock}}},
        {60, {{5, kPropsGold}, {1, kPropsGold}, {3, kPropsStock}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        LogIn(false, row.gold);
        data().propStock[3] = 1;
        bought() = {{5, kPropsGold}, {1, kPropsGold}, {3, kPropsStock}};
        data().CheckProps(20);
        EXPECT_EQ(bought(), row.kept);
    }
}

TEST_F(PlayerDataPropsTest, CheckPropsDropsPropsWithoutSlotStockOrLevel) {
    LogIn(false, 1000);
    data().propStock[2] = 1;
    data().propStock[3] = 0;
    const auto other = static_cast<PropBuy::PropBuyMethod>(2);
    bought() = {{1, kPropsGold},  {4, kPropsGold},  {9, kPropsGold}, {6, kPropsStock},
                {3, kPropsStock}, {2, kPropsStock}, {5, other},      {1, other}};

    data().CheckProps(5);

    // 4 is locked at 5, 9 has no shop row, 6 no slot outside PvP, 3 no stock, 5 is locked.
    const std::vector<PropBuy> expected = {{1, kPropsGold}, {2, kPropsStock}, {1, other}};
    EXPECT_EQ(bought(), expected);
}

TEST_F(PlayerDataPropsTest, CheckPropsComparesGoldUnsigned) {
    LogIn(false, 0xFFFFFFFFu);
    bought() = {{5, kPropsGold}};
    data().CheckProps(20);
    EXPECT_EQ(bought().size(), 1u);
}

}  // namespace
}  // namespace VeyGame
