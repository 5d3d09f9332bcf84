// The sample player's ledger on the server: what the diamond shop (621), the score shop (1221) and
// the score packages (1223) take and grant, what the payment server delivered (credited at the
// diamond balance check, 703), what a timed round's report (421), a bonus stage's report (1271) and
// a won challenge's reward (467) pay, and what a live match's stake takes and pays back (430, 432),
// pushed (253) before the answer, and what a refused purchase or stake leaves as it was.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "PvpMatchStatus.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::Packages;
using FakeServerTest::SampleServer;

class LedgerServer : public SampleServer {
protected:
    static constexpr std::size_t kLoginPushes = 13;

    void SetUp() override {
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
        // As served by hand: every offer priced by the server's own list.
        mSample.ServeByHand();
        // Without its sign-in day, whose reward the log-in pays (the price test's): the balances are
        // the sample's opening ones.
        mSample.signInDay = 0;
        LogIn(kLoginPushes);
        mLedger = FakeReplies::LedgerOf(mServer);
        ASSERT_NE(nullptr, mLedger);
    }
    Packages BuyOffer(std::uint32_t key, std::uint32_t hearts, std::uint32_t gold, std::uint32_t price,
                      std::size_t count) {
        return Exchange(Request(621,
                                [=](PkgCS::CSPKGBody& body) {
                                    body.CSDiamondPurchaseReq.entry.key = key;
                                    body.CSDiamondPurchaseReq.entry.hearts = hearts;
                                    body.CSDiamondPurchaseReq.entry.gold = gold;
                                    body.CSDiamondPurchaseReq.entry.price = price;
                                }),
                        count);
    }
    Packages ApplyForMatch(std::uint32_t kind, std::size_t count) {
        return Exchange(Request(430, [=](PkgCS::CSPKGBody& body) { body.CSPvpMatchApplyReq.matchKind = kind; }), count);
    }
    Packages Beat(std::uint32_t status, std::uint32_t score, std::size_t count) {
        return Exchange(Request(432,
                                [=](PkgCS::CSPKGBody& body) {
                                    body.CSPvpMatchStatusGetHeartBeatReq.status.status = status;
                                    body.CSPvpMatchStatusGetHeartBeatReq.status.score = score;
                                }),
                        count);
    }
    static std::uint32_t Pushed(const PkgCS::CSPKG& push, std::uint32_t keyword) {
        const PkgCS::attribute& list = push.body.CSAttributeNtf.attribute;
        for (std::int32_t i = 0; i < list.attrCount; ++i) {
            const PkgCS::attrdata& a = list.attrs[i];
            if (a.keyword != keyword) continue;
            switch (keyword) {
                case 0:
                    return a.value.heartdata.heartCount;
                case 1:
                    return a.value.moneydata.values[0];
                case 8:
                    return a.value.diamonddata.values[0];
                default:
                    return a.value.storescoredata.values[0];
            }
        }
        ADD_FAILURE() << "no attribute " << keyword << " pushed";
        return 0;
    }

    std::shared_ptr<FakeReplies::Ledger> mLedger;
};

TEST_F(LedgerServer, AGoldOfferIsBoughtAtItsPriceAndTheNewBalancesArePushed) {
    // The sample holds 5000 gold and 120 diamonds; offer 21 is 5000 gold for 10 diamonds.
    const Packages got = BuyOffer(21, 0, 5000, 10, 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 622}), Commands(got));
    EXPECT_EQ(0, got[1]->body.CSDiamondPurchaseRes.result);
    EXPECT_EQ(10000u, Pushed(*got[0], 1));
    EXPECT_EQ(110u, Pushed(*got[0], 8));
    EXPECT_EQ(10000u, mLedger->gold);
    EXPECT_EQ(110u, mLedger->diamonds);
    // Bought again, it stays at its price: an offer does not creep.
    const Packages again = BuyOffer(21, 0, 5000, 10, 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 622}), Commands(again));
    EXPECT_EQ(15000u, mLedger->gold);
    EXPECT_EQ(100u, mLedger->diamonds);
}

TEST_F(LedgerServer, ALogInAgainServesTheLedgersBalancesNotTheSamplesOpeningOnes) {
    ASSERT_EQ((std::vector<std::uint32_t>{253, 622}), Commands(BuyOffer(21, 0, 5000, 10, 2)));
    ASSERT_EQ(
        3u,
        Commands(Exchange(Request(421, [](PkgCS::CSPKGBody& body) { body.CSBattleReportReq.erasedCoinCount = 2; }), 3))
            .size());
    // The same server, a new connection and log-in: its base information carries what he holds now.
    mClient = std::make_unique<FakeServerTest::RawClient>(mServer.Port());
    mSeen = 0;
    const Packages pushes = Exchange(PkgCSTest::goldenVector("account_login_req_package.hex"), 1 + kLoginPushes);
    const PkgCS::CSPKG* base = nullptr;
    for (const auto& p : pushes) {
        if (p->head.command != 253) continue;
        const PkgCS::attribute& list = p->body.CSAttributeNtf.attribute;
        for (std::int32_t i = 0; i < list.attrCount && base == nullptr; ++i) {
            if (list.attrs[i].keyword == 1) base = p.get();
        }
    }
    ASSERT_NE(nullptr, base) << "the base information";
    EXPECT_EQ(10002u, Pushed(*base, 1)) << "gold bought and earned";
    EXPECT_EQ(110u, Pushed(*base, 8)) << "diamonds paid";
    EXPECT_EQ(mSample.hearts, Pushed(*base, 0));
    EXPECT_EQ(mSample.storeScore, Pushed(*base, 27));
}

TEST_F(LedgerServer, HeartsAreGrantedByTheirOffer) {
    const Packages got = BuyOffer(11, 5, 0, 10, 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 622}), Commands(got));
    EXPECT_EQ(mSample.hearts + 5, Pushed(*got[0], 0));
    EXPECT_EQ(mSample.hearts + 5, mLedger->hearts);
}

TEST_F(LedgerServer, ARefusedPurchaseLeavesTheLedgerAsItWas) {
    const std::string before = mLedger->Line();
    struct Case {
        const char* what;
        std::uint32_t key, hearts, gold, price;
        std::int32_t result;
    };
    const Case cases[] = {
        {"an offer the server does not hold", 99, 0, 100, 1, -1},
        {"an offer named at another price", 21, 0, 5000, 9, -4},
        {"an offer the diamonds do not pay", 22, 0, 30000, 50, -3},
    };
    // Two of the 50-diamond offers leave 20 diamonds, which pay no third.
    ASSERT_EQ(0, BuyOffer(22, 0, 30000, 50, 2).at(1)->body.CSDiamondPurchaseRes.result);
    ASSERT_EQ(0, BuyOffer(22, 0, 30000, 50, 2).at(1)->body.CSDiamondPurchaseRes.result);
    const std::string paid = mLedger->Line();
    EXPECT_NE(before, paid);
    for (const Case& c : cases) {
        const Packages got = BuyOffer(c.key, c.hearts, c.gold, c.price, 1);
        ASSERT_EQ(std::vector<std::uint32_t>{622}, Commands(got)) << c.what;
        EXPECT_EQ(c.result, got[0]->body.CSDiamondPurchaseRes.result) << c.what;
        EXPECT_EQ(paid, mLedger->Line()) << c.what;
    }
    // The changed offer comes back as the server holds it.
    const Packages changed = BuyOffer(21, 0, 5000, 9, 1);
    EXPECT_EQ(5000u, changed.at(0)->body.CSDiamondPurchaseRes.entry.gold);
    EXPECT_EQ(10u, changed.at(0)->body.CSDiamondPurchaseRes.entry.price);
}

TEST_F(LedgerServer, ADeliveredDiamondPackageIsCreditedOnceAtTheBalanceCheck) {
    const std::string file = ::testing::TempDir() + "ledger-deliveries-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::remove(file.c_str());
    mLedger->deliveries = file;
    const auto append = [&](const std::string& text) { std::ofstream(file, std::ios::app) << text; };
    const auto delivery = [&](const std::string& openId, const std::string& product, const std::string& bill) {
        return R"({"openId": ")" + openId + R"(", "productId": ")" + product + R"(", "billno": ")" + bill + "\"}";
    };
    const auto balanceCheck = [&](std::size_t count) {
        return Exchange(Request(703, [](PkgCS::CSPKGBody& body) { body.CSGetAttrByKeywordReq = 8; }), count);
    };
    const auto answered = [](const Packages& got) {
        return got.back()->body.CSGetAttrByKeywordRes.attr.value.diamonddata.values[0];
    };
    // Nothing delivered yet (the payment server has not written its file): the balance as it was.
    Packages got = balanceCheck(1);
    ASSERT_EQ(std::vector<std::uint32_t>{704}, Commands(got));
    EXPECT_EQ(120u, answered(got));

    // Package vg.diamonds.300 grants 330 diamonds; another player's delivery, a product the server
    // does not sell, a bill credited before and a line still being written add nothing.
    append(delivery(mSample.openId, "vg.diamonds.300", "B1") + "\n" + delivery("SOMEONE", "vg.diamonds.60", "B2") +
           "\n" + delivery(mSample.openId, "vg.gold.5", "B3") + "\nnot a delivery\n" +
           delivery(mSample.openId, "vg.diamonds.300", "B1") + "\n" +
           delivery(mSample.openId, "vg.diamonds.60", "B4").substr(0, 20));
    got = balanceCheck(2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 704}), Commands(got));
    EXPECT_EQ(450u, Pushed(*got[0], 8));
    EXPECT_EQ(450u, answered(got));
    EXPECT_EQ(450u, mLedger->diamonds);
    // The line written to its end is credited at the next check.
    append(delivery(mSample.openId, "vg.diamonds.60", "B4").substr(20) + "\n");
    got = balanceCheck(2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 704}), Commands(got));
    EXPECT_EQ(510u, mLedger->diamonds);
    // A purchase the payment server refused is not delivered: the next check changes nothing.
    const std::string before = mLedger->Line();
    got = balanceCheck(1);
    ASSERT_EQ(std::vector<std::uint32_t>{704}, Commands(got));
    EXPECT_EQ(510u, answered(got));
    EXPECT_EQ(before, mLedger->Line());
    std::remove(file.c_str());
}

TEST_F(LedgerServer, AScorePackageTakesItsDiamondsAndGrantsItsScore) {
    // Package 1: 120 shop score for 10 diamonds; the sample holds 30 score.
    const Packages got =
        Exchange(Request(1223, [](PkgCS::CSPKGBody& body) { body.CSStoreDiamondBuyReq.goodsId = 1; }), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 1224}), Commands(got));
    EXPECT_EQ(0, got[1]->body.CSStoreDiamondBuyRes.result);
    EXPECT_EQ(150u, Pushed(*got[0], 27));
    EXPECT_EQ(150u, mLedger->storeScore);
    EXPECT_EQ(110u, mLedger->diamonds);
}

TEST_F(LedgerServer, ABonusStagePaysTheMoneyItsReportAnswersOnce) {
    struct Case {
        const char* what;
        std::uint64_t bonusStage;
        bool paid;
    } const cases[] = {
        {"a bonus stage's report", 42, true},
        {"the same report sent again", 42, false},
        {"the next bonus stage", 43, true},
    };
    std::uint32_t gold = mLedger->gold;
    for (const Case& c : cases) {
        const Packages got = Exchange(
            Request(1271, [&](PkgCS::CSPKGBody& body) { body.CSBonusStageReportReq.bonusStageId = c.bonusStage; }),
            c.paid ? 2 : 1);
        ASSERT_FALSE(got.empty()) << c.what;
        EXPECT_EQ(0u, got.back()->body.CSBonusStageReportRes.result) << c.what;
        const std::uint32_t money = got.back()->body.CSBonusStageReportRes.value1;
        EXPECT_EQ(860u, money) << c.what;
        if (c.paid) {
            gold += money;
            ASSERT_EQ((std::vector<std::uint32_t>{253, 1272}), Commands(got)) << c.what;
            EXPECT_EQ(gold, Pushed(*got[0], 1)) << c.what;
        } else {
            EXPECT_EQ(std::vector<std::uint32_t>{1272}, Commands(got)) << c.what;
        }
        EXPECT_EQ(gold, mLedger->gold) << c.what;
    }
}

TEST_F(LedgerServer, AWonChallengesRewardPaysItsStakesMoneyAndDiamondsOnce) {
    // The sample's finished challenges sent to FRIEND0006 (won) and FRIEND0007 (lost) stake reward
    // detail 1: 1000 money and 100 diamonds.
    const auto collect = [&](const char* rival, std::size_t count) {
        return Exchange(Request(467,
                                [rival](PkgCS::CSPKGBody& body) {
                                    FakePackages::CopyText(body.CSPvpChallengeGetRewardReq.openId, rival);
                                }),
                        count);
    };
    struct Case {
        const char* what;
        const char* rival;
        bool paid;
    } const cases[] = {
        {"a won challenge", "FRIEND0006", true},
        {"the same reward collected again", "FRIEND0006", false},
        {"a lost challenge", "FRIEND0007", false},
        {"a rival with no finished challenge", "FRIEND0001", false},
    };
    for (const Case& c : cases) {
        const std::string before = mLedger->Line();
        const Packages got = collect(c.rival, c.paid ? 2 : 1);
        ASSERT_FALSE(got.empty()) << c.what;
        EXPECT_EQ(0, got.back()->body.CSPvpChallengeGetRewardRes.result) << c.what;
        if (c.paid) {
            ASSERT_EQ((std::vector<std::uint32_t>{253, 468}), Commands(got)) << c.what;
            EXPECT_EQ(6000u, Pushed(*got[0], 1)) << c.what;
            EXPECT_EQ(220u, Pushed(*got[0], 8)) << c.what;
            EXPECT_EQ(6000u, mLedger->gold) << c.what;
            EXPECT_EQ(220u, mLedger->diamonds) << c.what;
        } else {
            EXPECT_EQ(std::vector<std::uint32_t>{468}, Commands(got)) << c.what;
            EXPECT_EQ(before, mLedger->Line()) << c.what;
        }
    }
}

TEST_F(LedgerServer, ATimedRoundsReportPaysTheGoldOfItsCoinBase) {
    // The report carries the round's coin base (erasedCoinCount), which the server pays at its money
    // percentage of 100; a round without one changes nothing and pushes nothing.
    struct Case {
        const char* what;
        std::uint32_t coinBase;
    } const cases[] = {
        {"a round with a coin base of 2", 2},
        {"the next round, 74", 74},
        {"a round without coins", 0},
    };
    std::uint32_t gold = mLedger->gold;
    const std::uint32_t diamonds = mLedger->diamonds;
    for (const Case& c : cases) {
        const std::size_t count = c.coinBase != 0 ? 3 : 2;
        const Packages got = Exchange(Request(421,
                                              [&](PkgCS::CSPKGBody& body) {
                                                  body.CSBattleReportReq.score = 1000;
                                                  body.CSBattleReportReq.erasedCoinCount = c.coinBase;
                                              }),
                                      count);
        ASSERT_EQ(count, got.size()) << c.what;
        EXPECT_EQ(422u, got.back()->head.command) << c.what;
        EXPECT_EQ(0u, got.back()->body.CSBattleReportRes.result) << c.what;
        gold += c.coinBase;
        const std::vector<std::uint32_t> commands = Commands(got);
        const auto push = std::find(commands.begin(), commands.end(), 253u);
        if (c.coinBase != 0) {
            ASSERT_NE(commands.end(), push) << c.what;
            EXPECT_LT(push - commands.begin(), static_cast<long>(commands.size()) - 1) << "before the answer";
            EXPECT_EQ(gold, Pushed(*got[static_cast<std::size_t>(push - commands.begin())], 1)) << c.what;
        } else {
            EXPECT_EQ(commands.end(), push) << c.what;
        }
        EXPECT_EQ(gold, mLedger->gold) << c.what;
        EXPECT_EQ(diamonds, mLedger->diamonds) << c.what;
    }
}

TEST_F(LedgerServer, AWorldMatchTakesItsStakeOnTheApplicationAndPaysTheWinner) {
    // Kind 1 is a gold match: a stake of 1000 gold, a fee of 100; kind 2 a diamond match: 20
    // diamonds, a fee of 2. The rival scores 120000; the sample holds 5000 gold and 120 diamonds.
    struct Case {
        const char* what;
        std::uint32_t kind;
        std::uint32_t score;
        std::uint32_t goldAfter, diamondsAfter;
    } const cases[] = {
        {"a lost stake stays with the server", 1, 100000, 4000, 120},
        {"a won stake pays twice the stake less the fee", 1, 130000, 4000 + 1900, 120},
        {"a drawn match gives the stake back", 1, 120000, 5000, 120},
        {"a lost diamond stake", 2, 100000, 5000, 100},
        {"a won diamond stake", 2, 130000, 5000, 100 + 38},
    };
    ASSERT_EQ(5000u, mLedger->gold);
    for (const Case& c : cases) {
        mLedger->gold = 5000;
        mLedger->diamonds = 120;
        const Packages applied = ApplyForMatch(c.kind, 2);
        ASSERT_EQ((std::vector<std::uint32_t>{253, 431}), Commands(applied)) << c.what;
        EXPECT_EQ(0, applied[1]->body.CSPvpMatchApplyRes.result) << c.what;
        const std::uint32_t goldStaked = c.kind == 1 ? 4000 : 5000;
        const std::uint32_t diamondsStaked = c.kind == 1 ? 120 : 100;
        EXPECT_EQ(goldStaked, Pushed(*applied[0], 1)) << c.what;
        EXPECT_EQ(diamondsStaked, Pushed(*applied[0], 8)) << c.what;
        EXPECT_EQ(goldStaked, mLedger->gold) << c.what;
        EXPECT_EQ(diamondsStaked, mLedger->diamonds) << c.what;
        EXPECT_EQ((std::vector<std::uint32_t>{433}), Commands(Beat(PkgCS::PVPMATCH_REPORT_SCORE, c.score, 1)))
            << c.what;
        const Packages result = Beat(PkgCS::PVPMATCH_GET_REWARD, c.score, 2);
        ASSERT_EQ((std::vector<std::uint32_t>{253, 433}), Commands(result)) << c.what;
        EXPECT_EQ(c.goldAfter, Pushed(*result[0], 1)) << c.what;
        EXPECT_EQ(c.diamondsAfter, Pushed(*result[0], 8)) << c.what;
        // The result is paid once, however often it is asked for.
        EXPECT_EQ((std::vector<std::uint32_t>{433}), Commands(Beat(PkgCS::PVPMATCH_GET_REWARD, c.score, 1))) << c.what;
        EXPECT_EQ(c.goldAfter, mLedger->gold) << c.what;
        EXPECT_EQ(c.diamondsAfter, mLedger->diamonds) << c.what;
    }
}

TEST_F(LedgerServer, AStakeTheLedgerCannotPayIsRefusedAndAMatchWithATicketTakesNothing) {
    mLedger->gold = 999;
    const std::string before = mLedger->Line();
    const Packages refused = ApplyForMatch(1, 1);
    ASSERT_EQ(std::vector<std::uint32_t>{431}, Commands(refused)) << "no push";
    EXPECT_NE(0, refused[0]->body.CSPvpMatchApplyRes.result);
    EXPECT_EQ(before, mLedger->Line());
    // Kind 4 stakes 100 diamonds, but the sample holds a ticket for it.
    mLedger->diamonds = 0;
    const Packages ticket = ApplyForMatch(4, 1);
    ASSERT_EQ(std::vector<std::uint32_t>{431}, Commands(ticket)) << "no push";
    EXPECT_EQ(0, ticket[0]->body.CSPvpMatchApplyRes.result);
    EXPECT_EQ(0u, mLedger->diamonds);
}

}  // namespace
