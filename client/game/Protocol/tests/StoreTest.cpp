// Store, score-shop and purchase records.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"
#include "StoreRecords.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Store, GoodsByVersion) {
    GoodsInfo goods;
    goods.construct();
    std::strcpy(goods.name, "tea");
    goods.diamondPrice = 30;
    EXPECT_EQ(28u + 4 + 4, pack(goods, 81).size());
    EXPECT_EQ(28u + 4 + 4 + 4, pack(goods, 0).size());
    GoodsInfo got;
    sampleFill(got, 4);
    ASSERT_EQ(0, unpack(got, pack(goods, 81), 81));
    EXPECT_EQ(0u, got.diamondPrice);
}

TEST(Store, GiftPackageBoundsAndCutOff) {
    auto pkg = std::make_unique<StoreGiftPkgConfig>();
    sampleFill(*pkg, 1);
    int ret = 0;
    const Bytes full = pack(*pkg, 0, &ret);
    ASSERT_EQ(0, ret);
    // The goods follow the package's cut-off: at 81 each loses its diamond price.
    EXPECT_EQ(full.size() - 6 * 4, pack(*pkg, 81).size());
    pkg->goodsCount = 7;
    pack(*pkg, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    pkg->goodsCount = -1;
    pack(*pkg, 0, &ret);
    EXPECT_EQ(kXpkErrNegativeCount, ret);
}

TEST(Store, FixedAndCountedSizes) {
    CSStoreLotteryRes lottery;
    lottery.construct();
    lottery.prizeCount = 3;
    EXPECT_EQ(32u, pack(lottery, 0).size());
    lottery.prizeCount = 11;
    int ret = 0;
    pack(lottery, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    CSDiamondPurchaseReq purchase;
    sampleFill(purchase, 3);
    for (unsigned int cut : {0u, 1u, 123u}) {
        EXPECT_EQ(28u, pack(purchase, cut).size()) << cut;
    }
    CSStoreScoreBuyReq buy;
    buy.construct();
    buy.goodsId = 1;
    buy.serial = 0x1122334455ull;
    EXPECT_EQ(cat({u32(1), u64(0x1122334455ull)}), pack(buy, 0));
}
