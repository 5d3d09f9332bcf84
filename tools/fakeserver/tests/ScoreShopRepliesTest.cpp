// The score shop's lottery and score-package replies of the sample server: the draws (1225), the
// package purchases (1223), the packages and draw costs the goods list pushes, and the name icons
// pushed when one is made current (705, keyword 31).
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::Packages;
using FakeServerTest::SampleServer;

// Each test changes mSample first and then calls LogIn, because LogIn is what hands the sample to
// the server. The requests after it go over that one logged-in client, and mSeen makes each
// Exchange return only the packages that no earlier call returned.
class ScoreShopServer : public SampleServer {
protected:
    // Without the level world's and the leaders' pushes the log-in is followed by thirteen.
    static constexpr std::size_t kScoreShopLoginPushes = 13;

    // The base SetUp runs first because it loads the sample; clearing these parts before it would
    // be undone by the load. Both must be empty for the count of thirteen to hold. With a count
    // too low, a late push would be taken for the first reply; with one too high, LogIn would wait
    // out its whole bound.
    void SetUp() override {
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
    }

    // The kind picks the prize list in the sample: 1 is answered from lotteryOnce, 10 from
    // lotteryTen.
    Packages Draw(std::uint32_t kind, std::size_t count) {
        return Exchange(Request(1225, [kind](PkgCS::CSPKGBody& body) { body.CSStoreLotteryReq.drawKind = kind; }),
                        count);
    }
    // The count is how many packages to wait for. A purchase that succeeds needs 2, the balances
    // and the answer; a refused one brings the answer alone, hence the default of 1.
    Packages BuyPackage(std::uint32_t id, std::size_t count = 1) {
        return Exchange(Request(1223, [id](PkgCS::CSPKGBody& body) { body.CSStoreDiamondBuyReq.goodsId = id; }), count);
    }
};

TEST_F(ScoreShopServer, DrawsWinTheSamplesPrizesOrAreRefusedWithItsResult) {
    mSample.lotteryOnce = {105};
    mSample.lotteryTen = {101, 102, 103};
    LogIn(kScoreShopLoginPushes);
    Packages once = Draw(1, 1);
    ASSERT_EQ(1u, once.size());
    EXPECT_EQ(1226u, once[0]->head.command);
    EXPECT_EQ(0, once[0]->body.CSStoreLotteryRes.result);
    ASSERT_EQ(1, once[0]->body.CSStoreLotteryRes.prizeCount);
    EXPECT_EQ(105u, once[0]->body.CSStoreLotteryRes.prizeValues1[0]);
    Packages ten = Draw(10, 1);
    ASSERT_EQ(1u, ten.size());
    // The number of prizes follows the sample's list, not the kind: a draw of kind 10 brings three
    // here because lotteryTen holds three.
    ASSERT_EQ(3, ten[0]->body.CSStoreLotteryRes.prizeCount);
    EXPECT_EQ(103u, ten[0]->body.CSStoreLotteryRes.prizeValues1[2]);
}

TEST_F(ScoreShopServer, ARefusedDrawCarriesOnlyItsResult) {
    mSample.lotteryResult = -100;
    LogIn(kScoreShopLoginPushes);
    Packages got = Draw(1, 1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(-100, got[0]->body.CSStoreLotteryRes.result);
    EXPECT_EQ(0, got[0]->body.CSStoreLotteryRes.prizeCount);
}

TEST_F(ScoreShopServer, APackageGrantsItsIconAndAnUnknownOneIsRefused) {
    LogIn(kScoreShopLoginPushes);
    // Guards the index 1 used below. The second package is bought so that a server answering with
    // the first one's icon would fail.
    ASSERT_GE(mSample.scorePackages.size(), 2u);
    // The ledger's new balances come first (LedgerTest), then the answer.
    Packages got = BuyPackage(mSample.scorePackages[1].id, 2);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(253u, got[0]->head.command);
    EXPECT_EQ(1224u, got[1]->head.command);
    EXPECT_EQ(0, got[1]->body.CSStoreDiamondBuyRes.result);
    EXPECT_EQ(mSample.scorePackages[1].icon, got[1]->body.CSStoreDiamondBuyRes.value1);
    // No balances may come before a refusal: a 253 would arrive first and stand in got[0] in place
    // of the answer.
    got = BuyPackage(99);
    ASSERT_EQ(1u, got.size());
    EXPECT_NE(0, got[0]->body.CSStoreDiamondBuyRes.result);
}

TEST_F(ScoreShopServer, ARefusedPackageCarriesTheSamplesResult) {
    mSample.scorePackageResult = -3;
    LogIn(kScoreShopLoginPushes);
    Packages got = BuyPackage(mSample.scorePackages[0].id);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(-3, got[0]->body.CSStoreDiamondBuyRes.result);
    EXPECT_EQ(0u, got[0]->body.CSStoreDiamondBuyRes.value1);
}

TEST_F(ScoreShopServer, TheGoodsListPushesTheTwoPackagesAndTheTwoDrawCosts) {
    LogIn(kScoreShopLoginPushes);
    // The goods pages and gift packs come too: read up to the answer.
    Packages got = Exchange(Request(1227), 1);
    // Exchange returns as soon as one more package is whole, so the list may arrive in pieces.
    // Empty writes read on, for at most ten rounds, until the last package is the answer 1228.
    for (int i = 0; i < 10 && !got.empty() && got.back()->head.command != 1228u; ++i) {
        Packages more = Exchange(FakeServerTest::Bytes{}, 1);
        for (auto& p : more) got.push_back(std::move(p));
    }
    const std::vector<std::uint32_t> commands = Commands(got);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(1228u, commands.back()) << "the answer comes last";
    const auto packages = std::find(commands.begin(), commands.end(), 1230u);
    const auto costs = std::find(commands.begin(), commands.end(), 1255u);
    ASSERT_NE(commands.end(), packages);
    ASSERT_NE(commands.end(), costs);
    // Commands makes one entry for each package in the same order, so a position found in commands
    // is also the package's index in got.
    const PkgCS::CSScoreDiamondBuyConfigNtf& rows =
        got[std::size_t(packages - commands.begin())]->body.CSScoreDiamondBuyConfigNtf;
    ASSERT_EQ(2u, rows.rowCount);
    // One column is checked in each row, diamonds in the first and score in the second, which also
    // shows that the rows keep the sample's order.
    EXPECT_EQ(mSample.scorePackages[0].diamonds, rows.rows[0].value2);
    EXPECT_EQ(mSample.scorePackages[1].score, rows.rows[1].value3);
    const PkgCS::CSStoreLotteryCostConfigNtf& draws =
        got[std::size_t(costs - commands.begin())]->body.CSStoreLotteryCostConfigNtf;
    ASSERT_EQ(2u, draws.costCount);
    EXPECT_EQ(10u, draws.costs[1].value3) << "the ten-draw cost";
}

TEST_F(ScoreShopServer, MakingANameIconCurrentPushesTheIconsWithIt) {
    // The current icon starts as 1, so the 2 read back below can only come from the request.
    mSample.nameIconCurrent = 1;
    mSample.nameIcons = {{1, 3600}, {2, 7200}};
    LogIn(kScoreShopLoginPushes);
    const Packages got = Exchange(Request(705,
                                          [](PkgCS::CSPKGBody& body) {
                                              body.CSSetAttrByKeywordReq.attr.keyword = 31;
                                              body.CSSetAttrByKeywordReq.attr.value.nameicondata.currentIconId = 2;
                                          }),
                                  2);
    // Here the answer comes before the attribute push, the reverse of a package purchase, where
    // 253 precedes 1224.
    ASSERT_EQ((std::vector<std::uint32_t>{706, 253}), Commands(got));
    const PkgCS::attribute& list = got[1]->body.CSAttributeNtf.attribute;
    ASSERT_EQ(1, list.attrCount);
    EXPECT_EQ(31u, list.attrs[0].keyword);
    EXPECT_EQ(2u, list.attrs[0].value.nameicondata.currentIconId);
    // The request names only the current icon, yet the push carries the whole list, with the
    // second icon's 7200 intact.
    ASSERT_EQ(2u, list.attrs[0].value.nameicondata.iconsCount);
    EXPECT_EQ(7200u, list.attrs[0].value.nameicondata.icons[1].iconTime);
}

}  // namespace
