/*
 * Exercises the player data's list of bought props and its reset. BuyProp and UseProp change
 * userGameVO.boughtProps, BackupProps copies that list into backupProps, and IsBuyOldProps
 * compares the two. Each test works on a fresh PlayerData reached through the static self pointer,
 * so nothing carries over from one test to the next.
 */
#include <vector>

#include <gtest/gtest.h>

#include "PlayerData.h"

namespace VeyGame {
namespace {

constexpr PropBuy::PropBuyMethod kGold = PropBuy::kPaidWithGold;
constexpr PropBuy::PropBuyMethod kStock = PropBuy::kFromStock;

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerData::Create(); }
    void TearDown() override {
        // The pointer is static and outlives the fixture, so it is cleared after the delete;
        // otherwise it would keep pointing at freed memory until the next Create.
        delete PlayerData::self;
        PlayerData::self = nullptr;
    }

    PlayerData& data() { return *PlayerData::self; }
};

TEST_F(PlayerDataTest, ResetKeepsTheSameObjectsAndRestoresStartValues) {
    // Both addresses are taken before the reset, because a holder of either pointer must find the
    // same object afterwards: Reset has to clear in place, not replace.
    PlayerData* before = PlayerData::self;
    UserGameVO* vo = &data().userGameVO;

    vo->battleId = 77;
    vo->randomPropID = 5;
    vo->score = 900;
    vo->opData.maxOps = 30;
    const char op[4] = {1, 2, 3, 4};
    vo->opData.ops.Append(op, 4);
    vo->myPets.petIds = {3};
    data().BuyProp(2, kGold);
    data().BackupProps();
    data().unlockedPropSlots = 4;
    data().skinIndex = 1;
    data().propStock[2] = 3;

    data().Reset();

    EXPECT_EQ(PlayerData::self, before);
    EXPECT_EQ(&data().userGameVO, vo);
    EXPECT_EQ(vo->battleId, -1);
    EXPECT_EQ(vo->randomPropID, -1);
    EXPECT_EQ(vo->score, 0);
    EXPECT_EQ(vo->opData.maxOps, 0);
    EXPECT_EQ(vo->opData.ops.GetLength(), 0);
    EXPECT_TRUE(vo->myPets.petIds.empty());
    EXPECT_TRUE(vo->boughtProps.empty());
    EXPECT_TRUE(data().backupProps.empty());
    EXPECT_EQ(data().unlockedPropSlots, 0);
    EXPECT_EQ(data().skinIndex, 0);
    EXPECT_TRUE(data().propStock.empty());

    // Still usable after the reset.
    data().BuyProp(4, kStock);
    EXPECT_EQ(vo->boughtProps.size(), 1u);
}

TEST_F(PlayerDataTest, UsePropRemovesTheFirstEntryOfTheProp) {
    data().BuyProp(3, kGold);
    data().BuyProp(5, kGold);
    data().BuyProp(3, kStock);

    // The list is 3 gold, 5 gold, 3 stock. Only index 0 goes, so the later stock entry of prop 3
    // survives and the remaining order is unchanged.
    data().UseProp(3);
    ASSERT_EQ(data().userGameVO.boughtProps.size(), 2u);
    EXPECT_EQ(data().userGameVO.boughtProps[0], (PropBuy{5, kGold}));
    EXPECT_EQ(data().userGameVO.boughtProps[1], (PropBuy{3, kStock}));

    // Prop 9 was not bought, so using it leaves the list as it is.
    data().UseProp(9);
    EXPECT_EQ(data().userGameVO.boughtProps.size(), 2u);
}

TEST_F(PlayerDataTest, IsBuyOldProps) {
    struct Row {
        const char* name;
        std::vector<PropBuy> bought;
        std::vector<PropBuy> backup;
        bool old;
    };
    // Entries match on id and method together and order does not count. Two empty lists are not an
    // old purchase, so equality alone is not enough.
    const Row rows[] = {
        {"both empty", {}, {}, false},
        {"nothing bought", {}, {{1, kGold}}, false},
        {"no backup", {{1, kGold}}, {}, false},
        {"same list", {{1, kGold}, {4, kStock}}, {{1, kGold}, {4, kStock}}, true},
        {"other order", {{4, kStock}, {1, kGold}}, {{1, kGold}, {4, kStock}}, true},
        {"method changed", {{1, kGold}, {4, kGold}}, {{1, kGold}, {4, kStock}}, false},
        {"one more", {{1, kGold}, {4, kStock}, {5, kGold}}, {{1, kGold}, {4, kStock}}, false},
        {"one less", {{1, kGold}}, {{1, kGold}, {4, kStock}}, false},
    };
    for (const Row& row : rows) {
        data().userGameVO.boughtProps = row.bought;
        data().backupProps = row.backup;
        EXPECT_EQ(data().IsBuyOldProps(), row.old) << row.name;
    }
}

TEST_F(PlayerDataTest, BackupPropsCopiesTheBoughtList) {
    data().BuyProp(2, kGold);
    data().BuyProp(6, kStock);
    data().BackupProps();
    EXPECT_TRUE(data().IsBuyOldProps());
    // Using a prop after the backup shortens only the bought list: one entry now stands against
    // two, so the lists no longer match.
    data().UseProp(2);
    EXPECT_EQ(data().backupProps.size(), 2u);
    EXPECT_FALSE(data().IsBuyOldProps());
}

}  // namespace
}  // namespace VeyGame
