/*
 * Checks the shop side of the configuration: props and their prices, diamond lists, store
 * products, achievements, messages and rewards. Lookups with an unknown id or index answer with a
 * neutral value such as 0, -1 or an empty text, so many cases test one step past each end. Several
 * answers also depend on who is logged in: prop slots need a player and change with PVP, and store
 * products follow the server list and the server time. The order of log-in and update therefore
 * matters in those cases.
 */
#include <set>

#include "ConfigText.h"
#include "GameNetHandlerUtil.h"
#include "Random.h"
#include "VeyConfigTestSupport.h"

namespace VeyGame {
namespace {

class VeyGameShopTest : public VeyConfigTest {};

TEST_F(VeyGameShopTest, PropTextsLimitsPricesAndUnlocks) {
    VeyGameConfig& config = Load("edge");
    EXPECT_EQ("Hammer", config.GetPropName(3));
    EXPECT_EQ("Breaks one piece", config.GetPropShortInfo(3));
    EXPECT_EQ("", config.GetPropName(9));
    EXPECT_EQ(3, config.GetPropMaxNum(3));
    EXPECT_EQ(0, config.GetPropMaxNum(9));
    ASSERT_EQ(2u, config.props.size());
    EXPECT_TRUE(config.props[0].flag);
    EXPECT_FALSE(config.props[1].flag);  // stored 2: only 1 sets the flag

    // Prop 3 has two shop rows: the first answers.
    EXPECT_EQ(100, config.GetPropPrice(3, 0));
    EXPECT_EQ(80, config.GetPropPrice(3, 1));
    // Column 8 is the last price column; 9 and -1 are refused below and give 0, the same answer as
    // an unknown prop.
    EXPECT_EQ(9, config.GetPropPrice(3, 8));
    EXPECT_EQ(7, config.GetPropUnlockValue(3, 1));
    const struct {
        int prop;
        int column;
    } outside[] = {{3, -1}, {3, 9}, {9, 0}};
    for (const auto& c : outside) {
        EXPECT_EQ(0, config.GetPropPrice(c.prop, c.column)) << c.prop << "," << c.column;
    }
    EXPECT_EQ(0, config.GetPropUnlockValue(3, 2));
    EXPECT_EQ(0, config.GetPropUnlockValue(3, -1));
    // This goes the other way, from a level to the prop it unlocks, and -1 means that the level
    // unlocks none.
    EXPECT_EQ(3, config.GetUnlockPropIDOfLevel(4));
    EXPECT_EQ(6, config.GetUnlockPropIDOfLevel(1));
    EXPECT_EQ(-1, config.GetUnlockPropIDOfLevel(2));
}

TEST_F(VeyGameShopTest, PropSlotsDependOnThePlayerAndPvp) {
    VeyGameConfig& config = Load("edge");
    for (int type : {3, 6, 9}) {
        EXPECT_EQ(-1, config.GetPropIndex(type)) << "nobody logged in, type " << type;
    }
    Player& player = LogIn();
    EXPECT_EQ(2, config.GetPropIndex(3));
    EXPECT_EQ(-1, config.GetPropIndex(6));
    EXPECT_EQ(-1, config.GetPropIndex(9));
    player.SetPVP(true);
    // PVP uses another slot order: prop 3 moves from 2 to 4 and prop 6, which had no slot, gets 0.
    // An index must be asked for again after the mode changes.
    EXPECT_EQ(4, config.GetPropIndex(3));
    EXPECT_EQ(0, config.GetPropIndex(6));
    EXPECT_EQ(-1, config.GetPropIndex(9));
}

TEST_F(VeyGameShopTest, EmptyGoldIsZeroEachTimeItIsRead) {
    // The call returns a reference that is set to zero on every read, so the 55 written here is
    // gone by the next call.
    GameNetHandlerUtil::GetEmptyGold() = 55;
    EXPECT_EQ(0u, GameNetHandlerUtil::GetEmptyGold());
}

TEST_F(VeyGameShopTest, RandomAndStageRandomProps) {
    VeyGameConfig& config = Load("sample");
    EXPECT_EQ(1, config.GetRandomPropID(0));
    EXPECT_EQ(0, config.GetRandomPropID(-1));
    EXPECT_EQ(0, config.GetRandomPropID(static_cast<int>(config.randomProps.size())));
    // The index lookup is the reverse of GetRandomPropID: it takes a prop id and gives its
    // position, or -1 if it is not listed.
    EXPECT_EQ(2, config.GetRandomPropIndex(5));
    EXPECT_EQ(-1, config.GetRandomPropIndex(9));
    EXPECT_EQ(2, config.GetRandomPropUnlockLevel());
    EXPECT_EQ(600, config.GetRandomPropPrice());
    EXPECT_EQ(300, config.GetRandomPropCutPrice());
    // Both prices come from the table first; a value set later takes their place.
    config.SetRandomPropPrice(700);
    config.SetRandomPropCutPrice(350);
    EXPECT_EQ(700, config.GetRandomPropPrice());
    EXPECT_EQ(350, config.GetRandomPropCutPrice());

    VeyGameConfig& edge = Load("edge");
    EXPECT_EQ("", edge.GetRandomPropTypeName(1));  // no random props in this root
    EXPECT_EQ(5, edge.GetStageRandomItemValue(2));
    EXPECT_EQ(-1, edge.GetStageRandomItemValue(7));
    EXPECT_EQ(500, edge.GetStageRandomItemCost(2));
    EXPECT_EQ(70, edge.GetStageRandomItemCost(0));  // no row 0: the first row's first cost
    EXPECT_EQ(-1, edge.GetStageRandomItemCost(5));
    EXPECT_EQ("Bomb kind", edge.GetStageRandomPropTypeName(1));
    EXPECT_EQ("Clears a row", edge.GetStageRandomPropDes(1));
    EXPECT_EQ("", edge.GetStageRandomPropDes(7));
    edge.stageRandomProps.clear();
    // The fallback to the first row needs a first row, so an empty table gives -1 even for 0.
    EXPECT_EQ(-1, edge.GetStageRandomItemCost(0));
}

TEST_F(VeyGameShopTest, DiamondListsByKind) {
    VeyGameConfig& config = Load("edge");
    EXPECT_EQ(2, config.GetShopDiamondLength(1));
    EXPECT_EQ(2, config.GetShopDiamondLength(2));
    EXPECT_EQ(2, config.GetShopDiamondLength(3));
    EXPECT_EQ(0, config.GetShopDiamondLength(4));  // kind 4 is in no list
    EXPECT_EQ(10, config.GetShopDiamondData(1, 1).heartCount);
    // The arguments are position and then list number, so this is the second entry of list 2.
    EXPECT_EQ(900, config.GetShopDiamondData(1, 2).goldCount);

    ShopDiamondData& empty = config.GetShopDiamondData(0, 3);  // list 3 is only counted
    EXPECT_EQ(0, empty.shopId);
    empty.diamondPrice = 77;
    EXPECT_EQ(0, config.GetShopDiamondData(2, 1).diamondPrice);  // handed out zeroed again
    EXPECT_EQ(0, config.GetShopDiamondData(-1, 1).shopId);

    // Key 7 is in both lists: only list 1 changes, its kind kept.
    ShopDiamondData changed{7, 6, 60, 11, 9};
    // The search stops at the first list that has the key. List 1 takes the 6 hearts, and the 9
    // given as kind in the new data is not copied.
    config.SetShopDiamondInfo(7, changed);
    EXPECT_EQ(6, config.GetShopDiamondData(0, 1).heartCount);
    EXPECT_EQ(1, config.GetShopDiamondData(0, 1).kind);
    EXPECT_EQ(500, config.GetShopDiamondData(0, 2).goldCount);
    config.SetShopDiamondInfo(9, changed);  // only list 2 has 9
    EXPECT_EQ(60, config.GetShopDiamondData(1, 2).goldCount);
    EXPECT_EQ(2, config.GetShopDiamondData(1, 2).kind);
    // The id is copied from the new data too, so the entry found under 9 is now stored under 7,
    // and list 2 holds that key twice.
    EXPECT_EQ(7, config.GetShopDiamondData(1, 2).shopId);
    config.SetShopDiamondInfo(42, changed);  // no entry: nothing

    config.EraseShopDiamondInfo(7);
    EXPECT_EQ(1, config.GetShopDiamondLength(1));
    EXPECT_EQ(8, config.GetShopDiamondData(0, 1).shopId);
    EXPECT_EQ(2, config.GetShopDiamondLength(2));
    // The first call removed the entry of list 1 only. With none left there, this one goes on to
    // list 2 and takes out just one of its two entries with key 7.
    config.EraseShopDiamondInfo(7);
    EXPECT_EQ(1, config.GetShopDiamondLength(2));
}

// Product ids of the shown products in order.
std::vector<std::string> Shown(const VeyGameConfig& config) {
    std::vector<std::string> ids;
    for (int i = 0; i < config.GetIapProductCount(); ++i) {
        IapProductData product{};
        // The tag is optional, so null is passed. Each index below the count has to succeed, or
        // the count and the getter disagree.
        EXPECT_TRUE(config.GetIapProductInfo(i, product, nullptr));
        ids.push_back(FixedText(product.productId));
    }
    return ids;
}

// Limits one product, named by its table index, to the server times from start to end. Both ends
// count as inside, and two zeros set no limit.
PkgCS::ProductContrl Window(std::uint32_t index, std::uint64_t start, std::uint64_t end) {
    PkgCS::ProductContrl window{};
    window.value1 = index;
    window.longValue1 = start;
    window.longValue2 = end;
    return window;
}

TEST_F(VeyGameShopTest, StoreProductsFollowTheServerList) {
    VeyGameConfig& config = Load("edge");
    const std::vector<std::string> all = {"p.zero", "p.one", "p.two"};
    EXPECT_EQ(all, Shown(config));  // before log-in every product shows
    config.SetServerProductList({2, 0, 7}, {5}, {});
    EXPECT_EQ(all, Shown(config));  // still nobody logged in

    LogIn(150);
    // The list is handed over again because the first one came before anybody was logged in.
    // Products now appear in server order, and index 7 is skipped since the table has only three.
    config.SetServerProductList({2, 0, 7}, {5}, {});
    EXPECT_EQ((std::vector<std::string>{"p.two", "p.zero"}), Shown(config));
    int tag = -1;
    IapProductData product{};
    EXPECT_TRUE(config.GetIapProductInfo(1, product, &tag));
    EXPECT_EQ(0, tag);  // the tag list is shorter
    EXPECT_TRUE(config.GetIapProductInfo(0, product, &tag));
    // Tags go by position in the server list, not by product index: 5 is the first tag and belongs
    // to p.two, the first product sent.
    EXPECT_EQ(5, tag);
    EXPECT_FALSE(config.GetIapProductInfo(2, product, &tag));
    EXPECT_FALSE(config.GetIapProductInfo(-1, product, &tag));

    // An empty list from the server hides every product once a player is logged in. It does not
    // mean that there is no list, and the full table stays in place.
    config.SetServerProductList({}, {}, {});
    EXPECT_TRUE(Shown(config).empty());
    EXPECT_EQ(3u, config.GetIapProductList().size());

    const struct {
        std::int64_t now;
        bool shown;
    } times[] = {{99, false}, {100, true}, {200, true}, {201, false}};
    for (const auto& t : times) {
        // Each round logs in a new player with its own server time and then hands over the list
        // again, so nothing is carried over from the round before.
        LogIn(static_cast<std::uint64_t>(t.now));
        config.SetServerProductList({1, 2}, {3, 4}, {Window(1, 100, 200), Window(2, 0, 0)});
        const std::vector<std::string> expected =
            t.shown ? std::vector<std::string>{"p.one", "p.two"} : std::vector<std::string>{"p.two"};
        EXPECT_EQ(expected, Shown(config)) << t.now;
    }
}

TEST_F(VeyGameShopTest, DynamicPricesAndMoneyRates) {
    VeyGameConfig& config = Load("edge");
    DynamicPrice price;
    ASSERT_TRUE(config.GetIapDynamicPrice("p.one", price));
    EXPECT_EQ("", price.priceText);
    config.SetDynamicPrice("p.one", "4.99");
    // A price for a product that is not in the table is dropped and makes no entry, so asking for
    // it below still fails.
    config.SetDynamicPrice("p.none", "1.00");
    ASSERT_TRUE(config.GetIapDynamicPrice("p.one", price));
    EXPECT_EQ("4.99", price.priceText);
    EXPECT_FALSE(config.GetIapDynamicPrice("p.none", price));
    EXPECT_EQ(0, config.GetKoVIPMoneyRate());
}

TEST_F(VeyGameShopTest, AchievementsAreCopiedNotShared) {
    VeyGameConfig& config = Load("edge");
    VeyGameConfig::AchievementData first = config.GetAchievementConfig(0);
    EXPECT_EQ("Play $s$ rounds", first.descText1);
    EXPECT_EQ("two", first.descText2);
    EXPECT_EQ("three", first.descText3);
    EXPECT_EQ(10, first.targets[9]);
    first.targets[0] = 999;
    first.nameText = "changed";
    // The first target is still 1 here, so callers may change the record they received without
    // touching the table.
    EXPECT_EQ(1, config.GetAchievementConfig(0).targets[0]);
    EXPECT_EQ("Short", config.GetAchievementConfig(0).nameText);
    // The text fills all 64 bytes, so reading has to stop at the end of the field and not look for
    // a closing zero beyond it.
    EXPECT_EQ(64u, config.GetAchievementConfig(1).nameText.size());  // a full field without its zero
    EXPECT_EQ(1, config.GetAchievementConfig(1).switchB);
    for (int outside : {-1, 2}) {
        const VeyGameConfig::AchievementData none = config.GetAchievementConfig(outside);
        EXPECT_EQ(0, none.achievementId);
        EXPECT_EQ(0, none.targets[0]);
        EXPECT_EQ("", none.nameText);
    }
}

TEST_F(VeyGameShopTest, MessagesAndRandomMessageIds) {
    VeyGameConfig& config = Load("edge");
    EXPECT_EQ("third", config.GetSendMessage(2));
    EXPECT_EQ("", config.GetSendMessage(3));
    EXPECT_EQ("", config.GetSendMessage(-1));
    // A fixed seed makes the run repeatable. With three ids, 300 draws leave practically no chance
    // that one is missed, so a gap in the set points to a wrong range.
    Srand(12345);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int id = config.GetRandSendId();
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 3);
        seen.insert(id);
    }
    EXPECT_EQ(3u, seen.size());
    // Without messages the answer is 0 as well, so a returned id does not prove that a message
    // exists.
    EXPECT_EQ(0, VeyGameConfig().GetRandSendId());
}

TEST_F(VeyGameShopTest, PveRewardsChangeTheFirstRowOfAnId) {
    VeyGameConfig& config = Load("edge");
    PkgCS::PveRewardConfig award{};
    award.value1 = 4;
    award.value2 = 10;
    award.value3 = 20;
    award.value4 = 30;
    award.value5 = 40;
    // value1 selects the row and the other four become its rewards. The name is not part of the
    // message and stays.
    config.SetPveConfig(award);
    ASSERT_EQ(2u, config.pveRewards.size());
    EXPECT_EQ(10, config.pveRewards[0].reward1);
    EXPECT_EQ(40, config.pveRewards[0].reward4);
    EXPECT_EQ("first", config.pveRewards[0].pveName);
    // The second row keeps its 2, so the search ends at the first match.
    EXPECT_EQ(2, config.pveRewards[1].reward1);
    award.value1 = 99;
    config.SetPveConfig(award);  // unknown id: nothing
    EXPECT_EQ(2, config.pveRewards[1].reward1);
}

}  // namespace
}  // namespace VeyGame
