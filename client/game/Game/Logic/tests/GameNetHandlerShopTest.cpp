// The hub's diamond-shop and score-shop requests and the store's configuration notifications.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeGameServer.h"
#include "HubFixture.h"
#include "LogicTestSupport.h"
#include "RequestSerial.h"
#include "VeyGameConfig.h"

namespace HubTest {
namespace {

// Milliseconds that the tests move by hand. It is a global because SetClock takes a plain
// function, which can carry no state of its own. SetUp resets it, so no test inherits another's
// time.
std::int64_t sWallClock = 0;
std::int64_t WallClock() { return sWallClock; }

class HubShop : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        sWallClock = 1700000000123LL;
        // Installed before the log-in, so that every serial in the test comes from the hand-moved
        // clock.
        VeyGame::RequestSerial::SetClock(&WallClock);
        LogInQuietly("PLAYER0001");
    }
    void TearDown() override {
        // Takes the clock out before the base tears down, so later tests do not go on reading this
        // frozen time.
        VeyGame::RequestSerial::SetClock(nullptr);
        HubFixture::TearDown();
    }
    // Hands over the record's own bytes as they lie in memory, unpacked, with its full size. It
    // therefore suits only the plain package structures.
    template <typename Record>
    static void Post(unsigned command, Record& record) {
        Session().PostNotification(command, reinterpret_cast<unsigned char*>(&record), sizeof record);
    }
    static bool Loading(unsigned command) {
        const auto& ids = VeyGame::PopupGUI::self->GetRequestIds();
        return std::find(ids.begin(), ids.end(), command) != ids.end();
    }
    // Returned by reference so a test can plant a serial as well as read one. It needs a signed-in
    // player. Zero means no purchase is waiting to be sent again.
    static std::uint32_t& Serial() { return Hub().GetPlayer()->GetShoppingMallSystem()->mPurchaseSerial; }
    // The serial of every store purchase the session holds for command, in order.
    static std::vector<std::uint64_t> Serials(unsigned command) {
        std::vector<std::uint64_t> out;
        for (const Sent& sent : SentRequests(command)) {
            const PkgCS::CSPKGBody& body = sent.Body();
            out.push_back(command == 1221   ? body.CSStoreScoreBuyReq.serial
                          : command == 1223 ? body.CSStoreDiamondBuyReq.serial
                                            : body.CSStoreLotteryReq.serial);
        }
        return out;
    }
};

TEST_F(HubShop, APurchaseSerialSurvivesOnlyATimeOut) {
    // Answered purchases each take a fresh serial; a time-out keeps it for the purchase sent again;
    // any other failure drops it.
    const std::uint32_t first = Hub().ReqStoreScoreBuy(5);
    EXPECT_TRUE(Loading(1221));
    PkgCS::CSStoreScoreBuyRes bought;
    bought.construct();
    bought.value1 = 7;
    bought.value2 = 9;
    // An accepted answer clears the serial, so the next purchase cannot be taken for a repeat of
    // this one.
    Hub().Shop().ReqStoreScoreBuySuccess(bought, first);
    EXPECT_EQ(0u, Serial());
    EXPECT_FALSE(Loading(1221));

    sWallClock += 40;
    const std::uint32_t second = Hub().ReqStoreScoreBuy(5);
    // 10001 is the time-out. The server may have booked the purchase without its answer arriving,
    // so the serial must outlive the failure; a new one would make the retry look like a second
    // purchase.
    Hub().HandleCommonFailure(10001, second);
    EXPECT_NE(0u, Serial());
    sWallClock += 40;
    // The clock has moved on to +80, yet this request goes out with the serial taken at +40.
    const std::uint32_t resent = Hub().ReqStoreScoreBuy(5);
    // 10002 stands for the other failures: the serial is dropped and the next purchase reads the
    // clock again.
    Hub().HandleCommonFailure(10002, resent);
    EXPECT_EQ(0u, Serial());
    sWallClock += 40;
    Hub().ReqStoreScoreBuy(5);

    // The clock's low 32 bits (one more when an earlier test took the same millisecond).
    const std::uint64_t base = Serials(1221).at(0);
    // The low 32 bits of the time are 3487918203. The subtraction is unsigned, so a base below
    // that wraps to a huge number and fails the check too.
    EXPECT_LE(base - static_cast<std::uint32_t>(1700000000123LL), 1u);
    // The purchases were made at +0, +40, +80 and +120. The third repeats the second's serial and
    // the fourth is fresh.
    EXPECT_EQ((std::vector<std::uint64_t>{base, base + 40, base + 40, base + 120}), Serials(1221));
    EXPECT_EQ((std::vector<std::int32_t>{747, 748, 748}), PageIds());
    EXPECT_EQ(2u, Boxes().size());  // the common failure message, twice
}

TEST_F(HubShop, TheFirstPurchasesOfTwoRunsDiffer) {
    // The game centre's world time starts again each run; the serial's clock does not.
    Hub().ReqStoreLottery(1);
    const std::uint64_t firstRun = Serials(1225).at(0);
    // Plays the end of one run and the start of the next. The first serial had to be read before
    // this, because Serials looks at the requests the session holds.
    ReleaseHubAndSession();
    Hub().Init();
    // One hour in milliseconds.
    sWallClock += 3600 * 1000;
    LogInQuietly("PLAYER0001");
    Hub().ReqStoreLottery(1);
    const std::uint64_t secondRun = Serials(1225).at(0);
    EXPECT_NE(firstRun, secondRun);
    // The field on the wire has 64 bits, but the serial uses only the lower 32.
    EXPECT_EQ(0u, secondRun >> 32);
}

TEST_F(HubShop, StoreRepliesTellThePages) {
    struct Row {
        unsigned command;
        std::int32_t result;
        std::int32_t event;
        std::vector<int> values;
    };
    // The lottery and the diamond purchase report every refusal here as -103, whatever the result
    // was, while the score purchase passes the server's -8 on. The values of a success come from
    // the reply.
    const Row rows[] = {{1225, 0, 745, {}},   {1225, 4, 746, {-103}},  {1221, 0, 747, {7, 9}}, {1221, -8, 748, {-8}},
                        {1223, 0, 749, {30}}, {1223, -2, 750, {-103}}, {1227, 0, 743, {}},     {1227, 1, 744, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command * 100 + row.result);
        // Any serial other than zero would do; it stands for a purchase under way, so the check
        // below can tell cleared from kept.
        Serial() = 55;
        switch (row.command) {
            case 1225: {
                PkgCS::CSStoreLotteryRes reply;
                reply.construct();
                reply.result = row.result;
                Hub().Shop().ReqStoreLotterySuccess(reply, 1);
                if (row.result == 0) {
                    ASSERT_EQ(1u, mPages.size());
                    // The lottery page gets the reply itself rather than copied values, so the
                    // pointer is good only during the event.
                    EXPECT_EQ(static_cast<void*>(&reply), mPages[0].data);
                }
                break;
            }
            case 1221: {
                PkgCS::CSStoreScoreBuyRes reply;
                reply.construct();
                reply.result = row.result;
                reply.value1 = 7;
                reply.value2 = 9;
                Hub().Shop().ReqStoreScoreBuySuccess(reply, 1);
                break;
            }
            case 1223: {
                PkgCS::CSStoreDiamondBuyRes reply;
                reply.construct();
                reply.result = row.result;
                reply.value1 = 30;
                Hub().Shop().ReqStoreDiamonBuySuccess(reply, 1);
                break;
            }
            default: {
                PkgCS::CSStoreListRes reply;
                reply.construct();
                reply.result = row.result;
                Hub().Shop().ReqStoreListSuccess(reply, 1);
                break;
            }
        }
        ASSERT_EQ(1u, mPages.size());
        EXPECT_EQ(row.event, mPages[0].id);
        EXPECT_EQ(row.values, mPages[0].ints);
        // A refusal is an answer too and clears the serial. The shop list, 1227, is no purchase
        // and must leave it at 55.
        EXPECT_EQ(row.command == 1227 ? 55u : 0u, Serial());
        mPages.clear();
    }
}

TEST_F(HubShop, PurchasesNeedAPlayer) {
    Hub().SetPlayer(nullptr);
    EXPECT_EQ(0u, Hub().ReqStoreLottery(1));
    EXPECT_EQ(0u, Hub().ReqStoreScoreBuy(1));
    EXPECT_EQ(0u, Hub().ReqStoreDiamonBuy(1));
    // The player is checked before the wait is shown. In the other order a refused purchase would
    // leave a wait that no reply ever ends.
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetRequestIds().empty());
    EXPECT_TRUE(SentRequests(1225).empty() && SentRequests(1221).empty() && SentRequests(1223).empty());
}

TEST_F(HubShop, DiamondPacksByResult) {
    VeyGame::ConfigCenter::self->LoadConfig(0x8);
    VeyGame::VeyGameConfig& config = *VeyGame::ConfigCenter::self->GetVeyGameConfig();
    // One pack is priced by hearts in the first list and one by gold in the second, so the rows
    // can reach both lists by key.
    config.diamondList1 = {VeyGame::ShopDiamondData{11, 5, 0, 20, 1}};
    config.diamondList2 = {VeyGame::ShopDiamondData{21, 0, 500, 10, 2}};

    PkgCS::ShopDiamondData pack{11, 5, 0, 20};
    Hub().BuyShopReq(pack, 1234);
    const auto sent = SentRequests(621);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(11u, sent[0].Body().CSDiamondPurchaseReq.entry.key);
    EXPECT_EQ(1234u, sent[0].Body().CSDiamondPurchaseReq.discountEnd);
    EXPECT_TRUE(Loading(621));

    struct Row {
        std::int32_t result;
        PkgCS::ShopDiamondData echoed;
        const char* box;  // nullptr: none
        std::int32_t pageEvent;
        std::int32_t componentEvent;
    };
    // Result 0 picks its event by what was bought: hearts give 311, gold 310. Both -4 and -1
    // report a changed offer, but they act differently on the lists, as the checks after the loop
    // show.
    const Row rows[] = {
        {0, {11, 5, 300, 20}, "Purchase done", 0, 311},  // hearts win over gold
        {0, {21, 0, 500, 10}, "Purchase done", 0, 310},
        {-3, {11, 5, 0, 20}, nullptr, 287, 0},
        {-2, {11, 5, 0, 20}, "Purchase refused", 0, 0},
        {-4, {11, 5, 0, 20}, "The offer changed", 289, 0},
        {-1, {21, 0, 500, 10}, "The offer changed", 289, 0},
        {-1, {99, 0, 1, 1}, "The offer changed", 289, 0},  // a key in neither list changes nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        PkgCS::CSDiamondPurchaseRes reply;
        reply.construct();
        reply.result = row.result;
        reply.request.entry = row.echoed;
        // The server's current version of pack 11, with 6 hearts for 20 raised to 25. Every row
        // carries it, but only -4 puts it into the list.
        reply.entry = PkgCS::ShopDiamondData{11, 6, 0, 25};
        Hub().Shop().BuyShopReqSuccess(reply, sent[0].requestId);
        ExpectOnlyBox(row.box);
        // An event to the entity manager reaches the pages' entities as well.
        const std::int32_t heard = row.pageEvent != 0 ? row.pageEvent : row.componentEvent;
        EXPECT_EQ(heard == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{heard}, PageIds());
        EXPECT_EQ(row.componentEvent == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{row.componentEvent},
                  ComponentIds());
    }
    EXPECT_FALSE(Loading(621));
    // Result -4 replaced pack 11 in place and -1 removed pack 21. Key 99 matched nothing, so the
    // first list still has its single entry.
    ASSERT_EQ(1u, config.diamondList1.size());
    EXPECT_EQ(6, config.diamondList1[0].heartCount);
    EXPECT_EQ(25, config.diamondList1[0].diamondPrice);
    EXPECT_TRUE(config.diamondList2.empty());

    Hub().Shop().BuyShopReqFailure(10002, 9);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Purchase failed", Boxes()[0].texts[0]);
}

TEST_F(HubShop, StoreConfigurationReachesTheMallSystem) {
    auto goods = LogicTest::Make<PkgCS::CSGoodsListConfigNtf>();
    goods->goodsCount = 1;
    goods->goods[0].goodsId = 42;
    Post(1229, *goods);
    ASSERT_EQ(1u, Hub().GetPlayer()->GetShoppingMallSystem()->GetGoods().size());
    auto costs = LogicTest::Make<PkgCS::CSStoreLotteryCostConfigNtf>();
    // Only the count is set; the two entries stay as constructed, which is enough to see that both
    // are taken over.
    costs->costCount = 2;
    Post(1255, *costs);
    EXPECT_EQ(2u, Hub().GetPlayer()->GetShoppingMallSystem()->GetLotteryCostConfig().size());
    Hub().SetPlayer(nullptr);
    Post(1229, *goods);  // nothing to change, nothing to break
}

TEST_F(HubShop, APurchaseOverTheNetworkCarriesItsSerialAndTheGoodsFollow) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence{});
    // One purchase triggers two packages. The answer repeats the request's sequence so the session
    // can match it, while the goods notice answers no request and carries 0.
    server.SetReply(1221, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(1222, request.head.sequence, request.head.openId,
                                   [](PkgCS::CSPKGBody& body) { body.CSStoreScoreBuyRes.value1 = 3; })},
            {FakePackages::Package(1229, 0, request.head.openId, [](PkgCS::CSPKGBody& body) {
                body.CSGoodsListConfigNtf.goodsCount = 1;
                body.CSGoodsListConfigNtf.goods[0].goodsId = 5;
            })}};
    });
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = "PLAYER0001";
    Session().Login();
    // Flag 1 is set once the player information has arrived. Buying earlier would be refused for
    // want of a player.
    ASSERT_TRUE(PumpUntil([&] { return Hub().GetBaseInfoFlag(1); }));
    mPages.clear();

    Hub().ReqStoreScoreBuy(5);
    // Copied by value, since Serial() refers to the live field and the answer sets that to zero.
    const std::uint32_t taken = Serial();
    EXPECT_NE(0u, taken);
    // Late log-in notices may tell the pages too; the purchase's answer is the one posted as 747.
    const auto bought = [&] {
        // Searches again on every call, because pumping can add events and an iterator kept from
        // before could be invalid.
        return std::find_if(mPages.begin(), mPages.end(), [](const auto& page) { return page.id == 747; });
    };
    // Waits for both packages, as the goods notice may be handled in a later round than the
    // answer.
    ASSERT_TRUE(PumpUntil(
        [&] { return bought() != mPages.end() && !Hub().GetPlayer()->GetShoppingMallSystem()->GetGoods().empty(); }));
    // The server filled only the first value, so the second arrives as 0.
    EXPECT_EQ((std::vector<int>{3, 0}), bought()->ints);
    EXPECT_EQ(0u, Serial());
    std::vector<std::uint64_t> serials;
    for (const auto& package : server.ReceivedOf(1221)) serials.push_back(package->body.CSStoreScoreBuyReq.serial);
    // Comparing the full list also proves that the purchase reached the server exactly once.
    EXPECT_EQ(std::vector<std::uint64_t>{taken}, serials);
    // The flow is a local object, so the session must let go of it before the test returns. It is
    // detached ahead of Close so that closing cannot call it either.
    Session().mCallBack = nullptr;
    Session().Close(true);
}

}  // namespace
}  // namespace HubTest
