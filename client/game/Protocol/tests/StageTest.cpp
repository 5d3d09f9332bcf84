// Level-mode stage records: fields added in front of older ones, lists capped at their elements'
// versions, shared counts, the item-shop defaults and the list bounds.
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

// Requests whose activity id (version 55) stands before the older fields and whose weekly-contest id
// (version 110) comes last: the bytes at each cut-off, and the same record back from them.
TEST(StageRecords, RequestsByCutOff) {
    CSStageGetStageRankReq rank;
    rank.construct();
    rank.actId = 3;
    rank.stageId = 12;
    rank.count = 8;

    CSStageItemBuyReq buy;
    buy.construct();
    buy.actId = 3;
    buy.propId = 5;
    buy.itemCount = 2;
    buy.buyStamp = 0x0102030405060708ull;
    buy.weekContestId = 9;

    CSStageItemUseReq use;
    use.construct();
    use.actId = 3;
    use.propId = 5;
    use.useTime = 77;
    use.weekContestId = 9;

    CSStageDiamondBuyStepReq step;
    step.construct();
    step.actId = 3;
    step.value2 = 4;
    step.buyStamp = 77;
    step.weekContestId = 9;

    CSStageGetSimpleInfoReq info;
    info.construct();
    info.actId = 3;
    info.firstStageId = 1;
    info.lastStageId = 60;

    struct Case {
        const char* what;
        unsigned int cut;
        std::function<Bytes(unsigned int)> packed;
        Bytes expected;
    };
    auto packs = [](const auto& record) { return [&record](unsigned int cut) { return pack(record, cut); }; };
    const Case cases[] = {
        {"rank request", 54, packs(rank), cat({u16(12), u16(8)})},
        {"rank request", 55, packs(rank), cat({u32(3), u16(12), u16(8)})},
        {"rank request", 0, packs(rank), cat({u32(3), u16(12), u16(8)})},
        {"item purchase", 45, packs(buy), cat({u32(5), u64(0x0102030405060708ull)})},
        {"item purchase", 50, packs(buy), cat({u32(5), u32(2), u64(0x0102030405060708ull)})},
        {"item purchase", 55, packs(buy), cat({u32(3), u32(5), u32(2), u64(0x0102030405060708ull)})},
        {"item purchase", 109, packs(buy), cat({u32(3), u32(5), u32(2), u64(0x0102030405060708ull)})},
        {"item purchase", 110, packs(buy), cat({u32(3), u32(5), u32(2), u64(0x0102030405060708ull), u32(9)})},
        {"item purchase", 0, packs(buy), cat({u32(3), u32(5), u32(2), u64(0x0102030405060708ull), u32(9)})},
        {"item use", 54, packs(use), cat({u32(5), u64(77)})},
        {"item use", 0, packs(use), cat({u32(3), u32(5), u64(77), u32(9)})},
        {"extra steps", 55, packs(step), cat({u32(3), u64(77)})},
        {"extra steps", 56, packs(step), cat({u32(3), u32(4), u64(77)})},
        {"extra steps", 0, packs(step), cat({u32(3), u32(4), u64(77), u32(9)})},
        {"descriptions", 54, packs(info), cat({u16(1), u16(60)})},
        {"descriptions", 0, packs(info), cat({u16(3), u16(1), u16(60)})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.packed(c.cut)) << c.what << " at cut-off " << c.cut;
    }

    // Reading mirrors writing: below 110 the contest id is left at 0 and its bytes are not consumed.
    const Bytes full = pack(buy, 0);
    CSStageItemBuyReq back;
    back.construct();
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(back, full, 55, &used));
    EXPECT_EQ(full.size() - 4, used);
    EXPECT_EQ(0u, back.weekContestId);
    EXPECT_EQ(0x0102030405060708ull, back.buyStamp);
}

TEST(StageRecords, RankReplyRowsAndBound) {
    auto res = make<CSStageGetStageRankRes>();
    res->actId = 3;
    res->stageId = 12;
    res->ranksCount = 2;
    std::strcpy(res->ranks[0].openId, "me");
    res->ranks[0].score = 500;
    res->ranks[1].rank = 1;
    const Bytes row0 = cat({str("me"), u32(500), u32(0)});
    const Bytes row1 = cat({str(""), u32(0), u32(1)});
    EXPECT_EQ(cat({u32(3), u32(0), u16(12), u16(2), row0, row1}), pack(*res, 0));
    EXPECT_EQ(cat({u32(0), u16(12), u16(2), row0, row1}), pack(*res, 58));

    res->ranksCount = 16;
    int ret;
    pack(*res, 0, &ret);
    EXPECT_EQ(0, ret);
    res->ranksCount = 17;
    pack(*res, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(StageRecords, ExtraStepConfigurationsByCutOff) {
    auto ntf = make<CSBuyLastStepCfgNtf>();
    ntf->configsCount = 1;
    BuyLastStepConfig& c = ntf->configs[0];
    c.value1 = 1;
    c.entryCount = 2;
    c.list1[0] = 10;
    c.list1[1] = 11;
    c.list2[0] = 20;
    c.list2[1] = 21;
    c.list3[0] = 30;
    c.list3[1] = 31;
    const Bytes two = cat({u32(1), u32(1), u32(2), u32(10), u32(11), u32(20), u32(21)});
    const Bytes three = cat({two, u32(30), u32(31)});
    EXPECT_EQ(three, pack(*ntf, 0));
    EXPECT_EQ(three, pack(*ntf, 123)) << "above 99 the configurations are packed at 99";
    EXPECT_EQ(two, pack(*ntf, 98));

    auto back = make<CSBuyLastStepCfgNtf>();
    back->configs[0].list3[0] = 5;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(*back, three, 98, &used));
    EXPECT_EQ(two.size(), used);
    EXPECT_EQ(2u, back->configs[0].entryCount);
    EXPECT_EQ(21u, back->configs[0].list2[1]);
    EXPECT_EQ(0u, back->configs[0].list3[0]) << "the third list is left empty";

    c.entryCount = 0;
    EXPECT_EQ(cat({u32(1), u32(1), u32(0)}), pack(*ntf, 0)) << "nothing follows a count of 0";
}

TEST(StageRecords, DescriptionsByCutOff) {
    auto ntf = make<CSStageGetSimpleInfoNtf>();
    ntf->actId = 2;
    ntf->stagesCount = 1;
    StageSimpleInfo& s = ntf->stages[0];
    s.stageId = 7;
    s.value1 = 1;
    s.score = {10, 20, 30};
    s.conditions.conditionsCount = 1;
    s.conditions.conditions[0] = {1, 40, 0};
    s.value2 = 5;
    s.value3 = 6;
    const Bytes head = cat({u16(7), u8(1), u32(10), u32(20), u32(30), u16(1), u16(1), u32(40), u32(0), u32(5)});
    EXPECT_EQ(cat({u16(2), u16(0), u16(0), u16(1), head, u8(6)}), pack(*ntf, 0));
    EXPECT_EQ(cat({u16(2), u16(0), u16(0), u16(1), head}), pack(*ntf, 80));
    EXPECT_EQ(cat({u16(0), u16(0), u16(1), head}), pack(*ntf, 55));
}

TEST(StageRecords, GiftBagDetailsShareOneCount) {
    auto ntf = make<CSStageSmallMapActGiftBagDetailCfgNtf>();
    ntf->detailsCount = 1;
    SmallMapActGiftBagDetailCfg& d = ntf->details[0];
    d.smallMapId = 4;
    d.rewardCount = 2;
    d.rewardIds[0] = 100;
    d.rewardIds[1] = 101;
    d.rewardAmounts[0] = 1;
    d.rewardAmounts[1] = 2;
    const Bytes wire =
        cat({u16(0), u16(0), u16(1), u32(4), u32(0), u32(0), u32(2), u32(100), u32(101), u32(1), u32(2)});
    EXPECT_EQ(wire, pack(*ntf, 0));
    auto back = make<CSStageSmallMapActGiftBagDetailCfgNtf>();
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(2u, back->details[0].rewardAmounts[1]);

    d.rewardCount = 5;
    int ret;
    pack(*ntf, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(StageRecords, ItemShopDefaultsToAllOnes) {
    auto ntf = make<CSStageItemShopNtf>();
    for (const StageItemShop& item : ntf->items) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(0xFFFFFFFFu, item.values1[k]);
            ASSERT_EQ(0xFFFFFFFFu, item.values2[k]);
        }
        ASSERT_EQ(0u, item.itemId);
    }
    ntf->itemsCount = 1;
    const Bytes ones = u32(0xFFFFFFFF);
    EXPECT_EQ(cat({u16(1), u32(0), u32(0), u32(0), ones, ones, ones, ones, ones, ones}), pack(*ntf, 0));
}

TEST(StageRecords, ListBounds) {
    struct Case {
        const char* what;
        Bytes wire;
        int (*run)(const Bytes&);
        int expected;
    };
    const Bytes boss = cat({u32(1), u32(2), str("boss"), u32(3)});
    const Case cases[] = {
        // The count is refused before any boss is read: no boss bytes follow it.
        {"513 bosses", u16(513), &unpackFresh<CSStageBossCfgNtf>, kXpkErrCountTooLarge},
        {"one boss", cat({u16(1), boss}), &unpackFresh<CSStageBossCfgNtf>, 0},
        {"a boss name of 33 bytes", cat({u16(1), u32(1), u32(2), u32(33), Bytes(33, 'b')}),
         &unpackFresh<CSStageBossCfgNtf>, kXpkErrStringTooLong},
        {"21 finished stages", cat({u16(0), u16(0), u16(21)}), &unpackFresh<CSStageFinishedNtf>, kXpkErrCountTooLarge},
        {"33 changed stages", cat({u16(0), u16(0), u16(33)}), &unpackFresh<CSStageChangedNtf>, kXpkErrCountTooLarge},
        {"65 small maps", u16(65), &unpackFresh<CSStageBigMapCfgNtf>, kXpkErrCountTooLarge},
        {"17 small-map values", cat({u16(1), u32(1), u32(2), u32(3), u32(17)}), &unpackFresh<CSStageBigMapCfgNtf>,
         kXpkErrCountTooLarge},
        {"65 gift bags", u32(65), &unpackFresh<CSStageSmallMapGiftBagNtf>, kXpkErrCountTooLarge},
        {"65 gift-bag details", cat({u16(0), u16(0), u16(65)}), &unpackFresh<CSStageSmallMapGiftBagDetailCfgNtf>,
         kXpkErrCountTooLarge},
        {"21 descriptions", cat({u16(0), u16(0), u16(0), u16(21)}), &unpackFresh<CSStageGetSimpleInfoNtf>,
         kXpkErrCountTooLarge},
        {"21 level items", u16(21), &unpackFresh<CSStageItemDataNtf>, kXpkErrCountTooLarge},
        {"33 extra-step configurations", u32(33), &unpackFresh<CSBuyLastStepCfgNtf>, kXpkErrCountTooLarge},
        {"6 extra-step entries", cat({u32(1), u32(0), u32(6)}), &unpackFresh<CSBuyLastStepCfgNtf>,
         kXpkErrCountTooLarge},
        {"a rank open id of 65 bytes", cat({u32(0), u32(0), u16(1), u16(1), u32(65), Bytes(65, 'o')}),
         &unpackFresh<CSStageGetStageRankRes>, kXpkErrStringTooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.run(c.wire)) << c.what;
    }
}

TEST(StageRecords, FinishedStagesRoundTrip) {
    auto ntf = make<CSStageFinishedNtf>();
    ntf->stagesCount = 20;
    for (std::uint16_t i = 0; i < 20; ++i) {
        ntf->stages[i] = {static_cast<std::uint16_t>(i + 1), 1000u * i, 3, 11, 12};
    }
    int ret;
    const Bytes wire = pack(*ntf, 0, &ret);
    ASSERT_EQ(0, ret);
    EXPECT_EQ(6u + 20 * 26, wire.size()) << "a stage state is 26 bytes";
    auto back = make<CSStageFinishedNtf>();
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(wire, pack(*back, 0));
    EXPECT_EQ(20, back->stages[19].stageId);
    EXPECT_EQ(19000u, back->stages[19].score);
}
