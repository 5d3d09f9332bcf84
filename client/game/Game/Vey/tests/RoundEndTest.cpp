// The round's end: the keep-life offer and its purchases through the request hub to the fake game
// server on loopback, and the closing bonus phase.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BoardItemEntityCreator.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "FakeGameServer.h"
#include "FakePackages.h"
#include "GameGenerator.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "RecordingRoundPage.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "ScriptedRound.h"
#include "SignedInPlayer.h"
#include "TimerManager.h"
#include "TranslationConfig.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameAngle.h"
#include "VeyGameConfig.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"

namespace VeyGame {
namespace {

using Status = VeyGameAI::GameStatus;
using Steps = std::vector<FakeGameServer::Step>;

// A page registry that holds the round's page for the test.
class RoundPages : public PanelCenter {
public:
    // Stores the pointer without taking ownership. The destructor empties the map before the base
    // class destructor runs, so the base class finds no entry for the page, which is a member of
    // the fixture and not a heap object.
    void Put(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
    ~RoundPages() override { mPanels.clear(); }
};

// Members are public because ExpectNoOffer, a free function, drives the round through a reference
// to the fixture. The round, the recording page and the fake server meet here: tests step the
// round, then compare what the page was asked to show with what the server received.
class RoundEndTest : public VeyBoardTest {
public:
    // The order matters: the kernel values are in place before ScriptedRound is built, and the
    // server must be running before its port can go into the host list.
    void SetUp() override {
        VeyBoardTest::SetUp();
        ConfigCenter::self->LoadConfig(0x1);
        LogInPlayer();
        VeyGame::SignedInPlayer()->SetAchValue(4, 5);
        // Each pair holds the two arguments of one SetKernel call, so {8, 3000} becomes
        // SetKernel(8, 3000).
        const int kernels[][2] = {{8, 3000}, {9, 1000}, {10, 1500}, {11, 2000}, {12, 6000}, {13, 5000}, {15, 2000},
                                  {16, 3},   {19, 6},   {21, 0},    {22, 10},   {23, 2},    {24, 7},    {36, 5}};
        for (const auto& k : kernels) ScriptedRound::SetKernel(k[0], k[1]);
        PopupGUI::Create();
        pages = new RoundPages();
        PanelCenter::self = pages;
        pages->Put(VeyGame::PanelType_VeyGameUI, &page);
        server = std::make_unique<FakeGameServer>();
        // A failure here leaves SetUp before round exists. Googletest then skips the test body but
        // still runs TearDown, which therefore has to cope with an empty round and a null
        // VeyGameAngle::self.
        ASSERT_TRUE(server->Started());
        ZoCSSocketService::GetInstance()->SetHostInfoVec({ZoHostInfo("127.0.0.1", server->Port(), 20)});
        ZoCSSocketService::GetInstance()->mOpenId = "PLAYER0001";
        CvPlatformUtil::GetIns()->SetToken(kTokenAccess, "access-1", 1700000000, false);
        round = std::make_unique<ScriptedRound>();
        // Borrowed from the round and dangling once round is reset.
        ai = round->ai;
    }
    // Takes things down from the user to the used: the round first, then the services it worked
    // with, then the socket service with one more socket update, and the server after its clients.
    // The global pointers are set to null so that the next test does not meet a deleted object.
    void TearDown() override {
        round.reset();
        if (VeyGameAngle::self != nullptr) VeyGameAngle::self->Destroy();
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        ZoCSSocketService::Release();
        ZoSocketManager::Update(0.0f);
        server.reset();
        CvPlatformUtil::Release();
        delete PopupGUI::self;
        PopupGUI::self = nullptr;
        delete pages;
        PanelCenter::self = nullptr;
        VeyBoardTest::TearDown();
    }
    UserGameVO& V() { return *ai->roundValues; }

    // A round whose clock runs out at rest: the time-over display answers with 30.
    void PlayToTheEnd() {
        // Three steps bring the round to Playing, and the board settles before the clock is cut to
        // 0.01 s, so no running move is mixed into the time-over sequence. A failed ASSERT leaves
        // just this helper and not the calling test, which is why most callers check ai->status
        // again afterwards.
        round->Start();
        round->Steps(3);
        ASSERT_EQ(Status::Playing, ai->status);
        ASSERT_TRUE(round->Settle());
        V().remainTime = 0.01f;
        ASSERT_TRUE(round->StepUntil(
            [&] {
                // Relies on the numeric order of GameStatus: WaitKeepLife or a later value ends
                // the wait. TimeOver is excluded by name, so the wait lasts until that display has
                // been answered.
                return static_cast<int>(ai->status) >= static_cast<int>(Status::WaitKeepLife) &&
                       ai->status != Status::TimeOver;
            },
            60));
    }
    // Pumps the sockets and steps the round until pred holds (loopback I/O only).
    bool Pump(const std::function<bool()>& pred, int rounds = 3000) {
        // The condition is tested before each pass and once more after the last, so one that
        // already holds costs no step. With the 1 ms sleep, the default 3000 passes give a reply
        // at least three seconds to arrive.
        for (int i = 0; i < rounds; ++i) {
            if (pred()) return true;
            // Sockets come before the step, so whatever the update delivers is already there for
            // the round's step in the same pass.
            ZoSocketManager::Update(0.0f);
            round->Step();
            // Loopback traffic needs real time. Without the sleep the passes could run out before
            // the server has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    // The last request of a command the server received, unpacked.
    std::unique_ptr<PkgCS::CSPKG> Last(std::uint32_t command) const {
        auto package = std::make_unique<PkgCS::CSPKG>();
        package->construct();
        const auto received = server->ReceivedPackages();
        // Searches from the newest package backwards. This matters for a retry, where the same
        // command arrives twice and the flag of the second request is wanted.
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->head.command != command) continue;
            unsigned long used = 0;
            EXPECT_EQ(0, package->unpack(reinterpret_cast<const char*>(it->bytes.data()),
                                         static_cast<unsigned long>(it->bytes.size()), &used, 0));
            return package;
        }
        // Records the failure but still returns a constructed package, so callers can read its
        // fields without a null check.
        ADD_FAILURE() << "no request " << command;
        return package;
    }
    // Keeps the commands from 600 to 699 in the order of arrival. Received commands 604, 606 and
    // 703 give {604, 606}, so tests can compare the exact list of keep-life requests without
    // traffic from elsewhere.
    std::vector<std::uint32_t> Commands() const {
        std::vector<std::uint32_t> out;
        for (std::uint32_t c : server->ReceivedCommands()) {
            if (c >= 600 && c < 700) out.push_back(c);
        }
        return out;
    }
    // Compares the whole recorded string, arguments included: "ShowAddTimeTips 5 10" matches price
    // 5 and 10 seconds, and no other offer.
    bool PageCalled(const std::string& call) const {
        return std::find(page.mCalls.begin(), page.mCalls.end(), call) != page.mCalls.end();
    }
    // Nothing on the board for the bonus phase: no special, no attachment.
    void PlainBoard() {
        for (int r = 0; r < ai->board->rows; ++r) {
            for (int c = 0; c < ai->board->cols; ++c) {
                BoardItem* item = ai->board->GetItem(r, c);
                item->special = BoardItem::Plain;
                item->attach = BoardItem::None;
            }
        }
    }
    // A time offer of 10 s for 5 diamonds, purchase serial 3, on battle 77.
    void OfferTime() {
        // The minimum score of 0 keeps the score from blocking the offer. A test that wants it
        // blocked must raise offerMinScore after this call, which would otherwise overwrite it.
        V().battleId = 77;
        V().timeOffered = 10;
        V().timePrice = 5;
        V().timeOfferId = 3;
        V().offerMinScore = 0;
    }
    void AnswerBuyTime(int result) {
        // The handler outlives this call, so it captures result by value. Its reply repeats the
        // sequence number and the body of the request, and names a different next offer (index 4,
        // price 9), so a test can tell that the client took over the new values.
        server->SetReply(606, [result](const PkgCS::CSPKG& request) {
            const PkgCS::CSBuyTimeInBattleReq asked = request.body.CSBuyTimeInBattleReq;
            return Steps{{FakePackages::Package(607, request.head.sequence, "", [&](PkgCS::CSPKGBody& body) {
                // The field is unsigned, so a negative code travels wrapped: -5 is sent as
                // 4294967291. The failure tests expect to find -5 again in lastPurchaseError.
                body.CSBuyTimeInBattleRes.result = static_cast<std::uint32_t>(result);
                body.CSBuyTimeInBattleRes.request = asked;
                body.CSBuyTimeInBattleRes.buyTimeIndex = 4;
                body.CSBuyTimeInBattleRes.buyTimePrice = 9;
                body.CSBuyTimeInBattleRes.buyTimeSeconds = 10;
            })}};
        });
    }
    void AnswerFaceChange(int result) {
        // Works like AnswerBuyTime for the pair 608 and 609, but this reply names no next offer.
        server->SetReply(608, [result](const PkgCS::CSPKG& request) {
            const PkgCS::CSChangeFaceInBattleReq asked = request.body.CSChangeFaceInBattleReq;
            return Steps{{FakePackages::Package(609, request.head.sequence, "", [&](PkgCS::CSPKGBody& body) {
                body.CSChangeFaceInBattleRes.result = static_cast<std::uint32_t>(result);
                body.CSChangeFaceInBattleRes.request = asked;
            })}};
        });
    }

    // Made anew for every round, so requests are counted per round.
    std::unique_ptr<FakeGameServer> server;
    // Registered in pages by address. Being a member of the fixture, it outlives the registry that
    // TearDown deletes.
    RecordingRoundPage page;
    // Owned by the fixture and also reachable as PanelCenter::self; TearDown deletes it once and
    // clears the global.
    RoundPages* pages = nullptr;
    std::unique_ptr<ScriptedRound> round;
    VeyGameAI* ai = nullptr;
};

// With set applied after the start, time over leads straight to the bonus phase: no offer shown,
// no keep-life request sent.
void ExpectNoOffer(RoundEndTest& t, const std::function<void()>& set) {
    // The values are set after Start and three steps but before the clock runs out, so they are in
    // force when the round decides about an offer.
    t.round->Start();
    t.round->Steps(3);
    set();
    ASSERT_TRUE(t.round->Settle());
    t.V().remainTime = 0.01f;
    // Either status will do, because a board with nothing to fire goes to Over without passing
    // through LastBlik.
    ASSERT_TRUE(
        t.round->StepUntil([&] { return t.ai->status == Status::LastBlik || t.ai->status == Status::Over; }, 60));
    EXPECT_FALSE(t.PageCalled("ShowAddTimeTips 5 10"));
    // The condition never holds, so all 20 passes run. They give a wrongly sent request time to
    // reach the server before the list is expected to be empty.
    t.Pump([] { return false; }, 20);
    EXPECT_TRUE(t.Commands().empty());
}

TEST_F(RoundEndTest, AScoreBelowTheOfferScoreGetsNoOffer) {
    ExpectNoOffer(*this, [this] {
        OfferTime();
        V().offerMinScore = 100000;
    });
}

TEST_F(RoundEndTest, ARoundWithoutOffersGetsNone) {
    ExpectNoOffer(*this, [] {});
}

TEST_F(RoundEndTest, ASixKindRoundIsNeverOffered) {
    // Both the time offer and the free face change are made available, so the six kinds in play
    // are what has to hold them back.
    ExpectNoOffer(*this, [this] {
        OfferTime();
        V().smileFree = 1;
        ai->generator->kindsInPlay = 6;
    });
}

TEST_F(RoundEndTest, BoughtTimeAddsTenAndAHalfSecondsAndPlayGoesOn) {
    OfferTime();
    // 8 diamonds cover the price of 5, so accepting goes on to the purchase and not to the shop
    // guide.
    VeyGame::SignedInPlayer()->SetDiamond(8);
    AnswerBuyTime(0);
    PlayToTheEnd();
    ASSERT_EQ(Status::WaitKeepLife, ai->status);
    EXPECT_TRUE(PageCalled("ShowAddTimeTips 5 10"));
    round->Post(kEvtKeepLifeAccepted);
    // Set within the Post call itself, before any socket work; the reply clears it again.
    EXPECT_TRUE(ai->purchasePending);
    ASSERT_TRUE(Pump([&] { return ai->status == Status::Playing; }));
    // The exact list checks the order, 604 before 606, and also that neither was sent twice.
    EXPECT_EQ((std::vector<std::uint32_t>{604, 606}), Commands());
    const auto sent = Last(606);
    const auto& buy = sent->body.CSBuyTimeInBattleReq;
    // Battle 77 and serial 3 come from OfferTime, so the request must name the offer that was
    // shown.
    EXPECT_EQ(77u, buy.battleId);
    EXPECT_EQ(3u, buy.buyIndex);
    EXPECT_FALSE(ai->purchasePending);
    EXPECT_FALSE(ai->clock.stopped);
    // The 10 seconds of the offer plus half a second. The tolerance leaves room for the round step
    // that Pump may run between the reply and the next look at the status.
    EXPECT_NEAR(10.5f, V().remainTime, 0.05f);
    EXPECT_TRUE(PageCalled("HideKeepLifeTips"));
    // The next offer is the one the reply named.
    EXPECT_EQ(4, V().timeOfferId);
    EXPECT_EQ(9, V().timePrice);
}

TEST_F(RoundEndTest, WithoutDiamondsTheShopGuideShowsAndClosingItDeclines) {
    OfferTime();
    // One diamond short of the price of 5, so accepting opens the shop guide and starts no
    // purchase.
    VeyGame::SignedInPlayer()->SetDiamond(4);
    PlayToTheEnd();
    ASSERT_EQ(Status::WaitKeepLife, ai->status);
    round->Post(kEvtKeepLifeAccepted);
    EXPECT_TRUE(PageCalled("ShowShopGuide"));
    EXPECT_FALSE(ai->purchasePending);
    round->Post(kEvtKeepLifeDeclined);
    EXPECT_TRUE(ai->status == Status::LastBlik || ai->status == Status::Over);
    // The result of Pump is ignored on purpose: the next line gives the verdict. It expects 604 on
    // its own, so accepting reached the server but no 606 followed.
    Pump([&] { return Commands().size() >= 1; }, 300);
    EXPECT_EQ((std::vector<std::uint32_t>{604}), Commands());
}

TEST_F(RoundEndTest, AFreeFaceChangeTurnsTheCommonestKindIntoSmilesThenTheBonusPhaseRuns) {
    V().battleId = 77;
    V().smileFree = 1;
    V().smilePrice = 6;
    // A minimum score this high holds back a time offer, yet the free face change is still offered
    // below.
    V().offerMinScore = 100000;
    AnswerFaceChange(0);
    PlayToTheEnd();
    ASSERT_EQ(Status::WaitKeepLife, ai->status);
    EXPECT_TRUE(PageCalled("ShowChangeFaceTips 1 6"));
    // Read before accepting, since the face change alters the board that this ranking comes from.
    const int commonest = ai->entityCreator->GetSortedItemIndex(0);
    round->Post(kEvtKeepLifeAccepted);
    // The bonus phase waits a second after the face change.
    TimerManager::self->InitTimerMax(13, 1.0f);
    ASSERT_TRUE(Pump([&] { return ai->bonusAfterFaceChange; }));
    // No try-recharge for a free face change, and no diamonds needed.
    EXPECT_EQ((std::vector<std::uint32_t>{608}), Commands());
    EXPECT_EQ(commonest, ai->faceChangeItemIndex);
    EXPECT_EQ(1, V().smileBought);
    EXPECT_TRUE(PageCalled("PlayLifeKeepedAni"));
    int smiles = 0;
    for (int r = 0; r < ai->board->rows; ++r) {
        for (int c = 0; c < ai->board->cols; ++c) {
            const BoardItem* item = ai->board->GetItem(r, c);
            // Covers unlocked items of the chosen kind. Anything but Plain passes, so an item with
            // another special is accepted too, and the smiles are counted separately to prove that
            // at least one was made.
            if (item->kind == commonest && item->lock == BoardItem::Free) {
                EXPECT_NE(BoardItem::Plain, item->special) << r << "," << c;
            }
            if (item->special == BoardItem::Smile) ++smiles;
        }
    }
    EXPECT_GT(smiles, 0);
    // The first limit leaves room for the one-second wait set above, the second for the whole
    // bonus phase.
    ASSERT_TRUE(round->StepUntil([&] { return ai->status == Status::LastBlik; }, 400));
    ASSERT_TRUE(round->StepUntil([&] { return ai->status == Status::Over; }, 3000));
}

// code is the result the server sends and text the translation id expected in the box. time
// selects the time purchase (606) when true and the face change (608) when false. The same code
// can lead to different texts: -5 gives 530085 for time and 530081 for a face change.
struct FailureCase {
    int code;
    bool time;
    int text;
};
// Googletest finds this overload by its argument type and prints a failing case as, for example,
// "code -5 late, text 530081" instead of raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << "code " << c.code << (c.time ? " in time" : " late") << ", text " << c.text;
}

// Adds the parameter interface alone, because RoundEndTest already brings in the googletest base
// class and a second copy would make it ambiguous.
class RoundEndFailureTest : public RoundEndTest, public ::testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(Codes, RoundEndFailureTest,
                         ::testing::Values(FailureCase{-3, true, 530083}, FailureCase{-4, true, 530084},
                                           FailureCase{-5, true, 530085}, FailureCase{-6, true, 530086},
                                           FailureCase{-7, true, 530081}, FailureCase{-5, false, 530081},
                                           FailureCase{-3, false, 530083}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is dropped: -3 becomes "Code3InTime" or "Code3Late". The
                             // suffix keeps names unique for the codes that occur twice.
                             return "Code" + std::to_string(-info.param.code) + (info.param.time ? "InTime" : "Late");
                         });

TEST_P(RoundEndFailureTest, TheFailureShowsItsTextAndTheFirstButtonRetries) {
    const FailureCase c = GetParam();
    {
        OfferTime();
        // The time offer stays set in the late cases too. With both available, the face change has
        // to be the one that is made, as the expected command 608 shows.
        if (!c.time) {
            V().smileOffered = 1;
            V().smilePrice = 2;
        }
        // Enough for either price, so the client sends the purchase and the failure comes from the
        // server.
        VeyGame::SignedInPlayer()->SetDiamond(50);
        AnswerBuyTime(c.code);
        AnswerFaceChange(c.code);
        PlayToTheEnd();
        ASSERT_EQ(Status::WaitKeepLife, ai->status);
        round->Post(kEvtKeepLifeAccepted);
        ASSERT_TRUE(Pump([&] { return !PopupGUI::self->GetQueue().empty(); }));
        EXPECT_EQ(c.code, ai->lastPurchaseError);
        // A reference into the queue, so it is read before the button click below, which may
        // remove the entry.
        const MessageInfo& box = PopupGUI::self->GetQueue().front();
        EXPECT_EQ(ConfigCenter::self->GetTranslationConfig()->GetTranslation(c.text), box.texts.at(0));
        // A translation missing from the table could look the same on both sides of the comparison
        // above; this rules out an empty text.
        EXPECT_FALSE(box.texts.at(0).empty());
        EXPECT_EQ(1, box.kind1);
        EXPECT_EQ(3, box.kind2);
        const std::uint32_t request = c.time ? 606 : 608;
        // Retry: the same request again, marked as a retry.
        PopupGUI::self->OnConfirmClicked(0);
        EXPECT_TRUE(ai->purchasePending);

        // Waits for exactly two requests of the tested kind and for a new box. The handler still
        // answers with the same code, so the retry fails as well and leaves a box for the second
        // button.
        ASSERT_TRUE(Pump([&] {
            const std::vector<std::uint32_t> sent = Commands();
            return std::count(sent.begin(), sent.end(), request) == 2 && !PopupGUI::self->GetQueue().empty();
        }));
        // Only the command that was really sent is looked up, since Last records a failure for one
        // that never arrived.
        const std::uint32_t flag =
            c.time ? Last(606)->body.CSBuyTimeInBattleReq.flag : Last(608)->body.CSChangeFaceInBattleReq.flag;
        EXPECT_EQ(1u, flag);
        // The second button gives up: the bonus phase follows.
        PopupGUI::self->OnConfirmClicked(1);
        EXPECT_TRUE(ai->status == Status::LastBlik || ai->status == Status::Over);
    }
}

TEST_F(RoundEndTest, ARefusalForMissingDiamondsLeadsToTheShopGuide) {
    OfferTime();
    // 50 diamonds pass the client's own check against the price of 5, so the refusal comes from
    // the server's -2.
    VeyGame::SignedInPlayer()->SetDiamond(50);
    AnswerBuyTime(-2);
    PlayToTheEnd();
    round->Post(kEvtKeepLifeAccepted);
    ASSERT_TRUE(Pump([&] { return !PopupGUI::self->GetQueue().empty(); }));
    EXPECT_EQ(ConfigCenter::self->GetTranslationConfig()->GetTranslation(530082),
              PopupGUI::self->GetQueue().front().texts.at(0));
    // For this code the first button opens the shop guide and does not retry. The round stays in
    // WaitKeepLife, so the player can still accept or decline.
    PopupGUI::self->OnConfirmClicked(0);
    EXPECT_TRUE(PageCalled("ShowShopGuide"));
    EXPECT_FALSE(ai->purchasePending);
    EXPECT_EQ(Status::WaitKeepLife, ai->status);
}

TEST_F(RoundEndTest, APurchaseLostWithTheConnectionFailsAsANetworkFailure) {
    OfferTime();
    VeyGame::SignedInPlayer()->SetDiamond(50);
    // Without a reply for 606 the purchase is still pending when the connection drops.
    server->ClearReply(606);
    PlayToTheEnd();
    round->Post(kEvtKeepLifeAccepted);
    // Waits until 604 and 606 have both arrived, so the hang-up hits a purchase the server has
    // received and not one still to be sent.
    ASSERT_TRUE(Pump([&] { return Commands().size() == 2; }));
    server->HangUp();
    ASSERT_TRUE(Pump([&] { return !PopupGUI::self->GetQueue().empty(); }));
    // No server reply carries this -1: the client sets it when the connection is lost. It shares
    // text 530081 with some of the server's codes.
    EXPECT_EQ(-1, ai->lastPurchaseError);
    EXPECT_FALSE(ai->purchasePending);
    EXPECT_EQ(ConfigCenter::self->GetTranslationConfig()->GetTranslation(530081),
              PopupGUI::self->GetQueue().front().texts.at(0));
    // Giving up ends the round's keep-life wait.
    PopupGUI::self->OnConfirmClicked(1);
    EXPECT_TRUE(ai->status == Status::LastBlik || ai->status == Status::Over);
}

TEST_F(RoundEndTest, ADeliveredPaymentAsksTheServerForTheDiamonds) {
    round->Start();
    round->Steps(3);
    // A pay result of 3 comes first and a delivery with 0 second. Exactly one 703 is expected in
    // the end, so the two events together lead to a single request.
    int failed = 3;
    round->Post(kEvtPayResult, &failed);
    int delivered = 0;
    round->Post(kEvtDiamondDelivered, &delivered);
    // The emptiness test must come first, since back() on an empty vector is undefined.
    // ReceivedCommands is used because Commands drops anything outside 600 to 699.
    ASSERT_TRUE(Pump([&] { return !server->ReceivedCommands().empty() && server->ReceivedCommands().back() == 703; }));
    const auto commands = server->ReceivedCommands();
    EXPECT_EQ(1, std::count(commands.begin(), commands.end(), 703u));
}

TEST_F(RoundEndTest, ABoardWithNothingToFireGoesFromTimeOverToOver) {
    round->Start();
    round->Steps(3);
    ASSERT_TRUE(round->Settle());
    // Called after Settle, so no falling or refilling item can bring a special back after the
    // board has been stripped.
    PlainBoard();
    V().remainTime = 0.01f;
    ASSERT_TRUE(round->StepUntil([&] { return ai->status == Status::Over; }, 60));
    const auto& heard = round->presenter->heard;
    EXPECT_EQ(heard.end(), std::find(heard.begin(), heard.end(), kEvtTimedRoundLastBlik));
    // Over lasts three seconds, then the round is out and Ready again.
    round->Steps(85);
    // Still Over after 85 steps and Ready within 10 more, which fits three seconds at about 30
    // steps each.
    EXPECT_EQ(Status::Over, ai->status);
    ASSERT_TRUE(round->StepUntil([&] { return ai->status == Status::Ready; }, 10));
}

TEST_F(RoundEndTest, TheBonusStepsRunInOrderAndRepeatUntilNothingIsLeft) {
    round->Start();
    round->Steps(3);
    ASSERT_TRUE(round->Settle());
    PlainBoard();
    // A smile and two bombs far apart; the missile prop was bought and not used.
    ai->board->GetItem(0, 0)->special = BoardItem::Smile;
    ai->board->GetItem(6, 0)->special = BoardItem::Bomb;
    ai->board->GetItem(6, 6)->special = BoardItem::Bomb;
    // Prop slot 1 is the missile (prop 2) once the prop table has its rows.
    ConfigCenter::self->GetVeyGameConfig()->shopItems.resize(6);
    PlayerData::self->BuyProp(2, PropBuy::kFromStock);
    V().remainTime = 0.01f;
    std::vector<LastBlikState> steps;
    ASSERT_TRUE(round->StepUntil(
        [&] {
            // Logs a state when it differs from the last one, so Smiles, Smiles, Bombs is kept as
            // Smiles, Bombs, while a state that comes back later in the cycle is logged again.
            // Testing empty() first protects back().
            if (ai->status == Status::LastBlik && (steps.empty() || steps.back() != ai->lastBlikState))
                steps.push_back(ai->lastBlikState);
            return ai->status == Status::Over;
        },
        3000));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(Smiles, steps.front());
    // Bombs come before the prop, and the missile of the prop was launched.
    const auto bombs = std::find(steps.begin(), steps.end(), Bombs);
    const auto props = std::find(steps.begin(), steps.end(), Props);
    EXPECT_NE(steps.end(), bombs);
    EXPECT_NE(steps.end(), props);
    // The bonus steps may repeat, so the first occurrence of each state is compared.
    EXPECT_LT(bombs - steps.begin(), props - steps.begin());
    const auto& heard = round->presenter->heard;
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), kEvtTimedRoundLastBlik));
    // Looks at the board after Over: neither the two bombs placed above nor any made during the
    // phase may be left.
    for (int r = 0; r < ai->board->rows; ++r) {
        for (int c = 0; c < ai->board->cols; ++c) EXPECT_FALSE(ai->board->GetItem(r, c)->IsBomb()) << r << "," << c;
    }
}

}  // namespace
}  // namespace VeyGame
