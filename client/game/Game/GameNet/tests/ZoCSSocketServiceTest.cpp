// The game-server session against the fake game server on loopback.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AttackConfig.h"
#include "CSCompress.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "FakeGameServer.h"
#include "MainQueue.h"
#include "ProtocolTestSupport.h"
#include "SettingConfig.h"
#include "VeyGameConfig.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"
#include "ZoSystemInfo.h"
#include "ubxFile.h"

using VeyGame::CvPlatformUtil;

namespace {

using Steps = std::vector<FakeGameServer::Step>;

// Pumps the sockets and sessions until done() or a bounded number of rounds; each round waits a
// millisecond, for loopback I/O only.
bool PumpUntil(const std::function<bool()>& done, int rounds = 3000) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        ZoSocketManager::Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Pumps a few rounds in which nothing is expected to happen.
void PumpIdle(int rounds = 30) {
    PumpUntil([] { return false; }, rounds);
}

// What the session told the test.
struct Heard : public ZoVormdSocketServiceCallBack {
    std::vector<unsigned> replies;                        // sequence ids
    std::vector<std::pair<int, unsigned>> failures;       // (error, sequence id)
    std::vector<int> errors;                              // error listeners
    std::vector<std::pair<unsigned, unsigned>> notices;   // (command, first body word)
    std::vector<std::pair<int, std::string>> authFailed;  // log-in callback
    int authSuccess = 0;
    std::vector<int> connects;                  // the traffic logger's connect slot
    std::vector<std::uint8_t> compressedInner;  // the package inside the last 161

    void OnReply(unsigned char*, unsigned, unsigned seq) { replies.push_back(seq); }
    void OnFail(int err, unsigned seq) { failures.emplace_back(err, seq); }
    void OnError(int code, const char*) { errors.push_back(code); }
    void OnConnect(int value) { connects.push_back(value); }
    void OnNotice(unsigned cmd, unsigned char* body, unsigned) {
        const auto* record = reinterpret_cast<const PkgCS::CSPKGBody*>(body);
        unsigned word = 0;
        if (cmd == 2) word = record->CSKickOffNtf;
        if (cmd == PkgCS::kCmdAttributeNtf) word = record->CSAttributeNtf.value1;
        if (cmd == PkgCS::kCmdDailySignInDataNtf) word = record->CSDailySignInDataNtf.value1;
        notices.emplace_back(cmd, word);
        if (cmd == 161) {
            compressedInner.assign(PkgCS::kCompressedPackageLimit, 0);
            std::size_t used = 0;
            if (PkgCS::decompressPackage(record->CSCompressedNtf, reinterpret_cast<char*>(compressedInner.data()),
                                         compressedInner.size(), &used) != 0) {
                used = 0;
            }
            compressedInner.resize(used);
        }
    }

    void OnAuthSuccess() override { ++authSuccess; }
    void OnAuthFailed(int code, const char* text) override { authFailed.emplace_back(code, text ? text : ""); }
    int DoUpdateSig() override { return 0; }

    ZoSlotBase3<unsigned char*, unsigned, unsigned>* Ok() {
        return new ZoMemberSlot3<Heard, unsigned char*, unsigned, unsigned>(this, &Heard::OnReply);
    }
    ZoSlotBase2<int, unsigned>* Fail() { return new ZoMemberSlot2<Heard, int, unsigned>(this, &Heard::OnFail); }
};

// A server answer that echoes the request's command with its sequence.
Steps Echo(const PkgCS::CSPKG& request) {
    return Steps{{FakePackages::Package(request.head.command, request.head.sequence, "")}};
}

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mServer.Started());
        mServer.SetReply(1, Echo);
        mSession = std::make_unique<ZoCSSocketService>();
        mSession->SetHostInfoVec({ZoHostInfo("127.0.0.1", mServer.Port(), 20)});
        mSession->mOpenId = "player-1";
        mSession->AddErrorNotification(new ZoMemberSlot2<Heard, int, const char*>(&mHeard, &Heard::OnError));
        for (unsigned cmd : {2u, 161u, PkgCS::kCmdAttributeNtf, PkgCS::kCmdDailySignInDataNtf}) {
            mSession->AddNotification(
                cmd, new ZoMemberSlot3<Heard, unsigned, unsigned char*, unsigned>(&mHeard, &Heard::OnNotice));
        }
        CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
        bridge->mAuthData.platform = 2;
        bridge->SetToken(VeyGame::kTokenAccess, "access-3", 1700000000, false);
        bridge->SetToken(VeyGame::kTokenPay, "pay-4", -5, false);
    }
    void TearDown() override {
        mSession.reset();
        ZoSocketManager::Update(0.0f);
        CvPlatformUtil::Release();
    }

    int Heartbeat() {
        std::uint64_t body = 0;
        return mSession->SendCrsMsg(1, reinterpret_cast<unsigned char*>(&body), sizeof body, mHeard.Ok(),
                                    mHeard.Fail());
    }
    // Sends an empty request record of a command that the server does not answer.
    int Silent(unsigned cmd) {
        auto body = std::make_unique<PkgCS::CSPKGBody>();
        body->construct(cmd);
        return mSession->SendCrsMsg(cmd, reinterpret_cast<unsigned char*>(body.get()), sizeof *body, mHeard.Ok(),
                                    mHeard.Fail());
    }
    bool LogIn() {
        Heartbeat();
        return PumpUntil([&] { return mSession->GetAuthState() == 2 && !mHeard.replies.empty(); });
    }
    std::unique_ptr<PkgCS::CSPKG> Decode(const FakeGameServer::Received& r) {
        auto pkg = std::make_unique<PkgCS::CSPKG>();
        pkg->construct();
        unsigned long used = 0;
        EXPECT_EQ(0, pkg->unpack(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size(), &used, 0));
        return pkg;
    }

    FakeGameServer mServer;
    Heard mHeard;
    std::unique_ptr<ZoCSSocketService> mSession;
};

}  // namespace

// Two requests before authentication: one connection, one log-in, then both in sequence order.
TEST_F(GameSessionTest, EarlyRequestsWaitForOneLogin) {
    FakeGameServer::Login login;
    login.seqBase = 1000;
    login.replyOpenId = "account-7";
    mServer.QueueLogin(login);
    const int first = Heartbeat();
    const int second = Heartbeat();
    EXPECT_EQ(1, mSession->GetAuthState());
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 2; }));

    EXPECT_EQ(1, mServer.Connections());
    EXPECT_EQ((std::vector<std::uint32_t>{100, 1, 1}), mServer.ReceivedCommands());
    const auto received = mServer.ReceivedPackages();
    // The first request started the log-in, which took the next sequence id.
    EXPECT_EQ(1, first);
    EXPECT_EQ(2u, received[0].head.sequence);
    EXPECT_EQ(3, second);
    EXPECT_EQ(1u, received[1].head.sequence);
    EXPECT_EQ(3u, received[2].head.sequence);
    EXPECT_EQ((std::vector<unsigned>{1, 3}), mHeard.replies);
    EXPECT_EQ(2, mSession->GetAuthState());

    // The log-in as sent: the open id in the head, the IM service's tokens in slots 3 and 4.
    auto req = Decode(received[0]);
    EXPECT_STREQ("player-1", req->head.openId);
    const PkgCS::OpenAuth& auth = req->body.CSAccountLoginReq.openAuth;
    EXPECT_EQ(8, auth.token3.tokenLength);
    EXPECT_EQ(0, std::memcmp(auth.token3.tokenData, "access-3", 8));
    EXPECT_EQ(1700000000u, auth.token3.expireTime);
    EXPECT_EQ(5, auth.token4.tokenLength);
    EXPECT_EQ(0xFFFFFFFFFFFFFFFBull, auth.token4.expireTime);  // widened with its sign
    EXPECT_EQ(0, auth.token1.tokenLength);
    EXPECT_EQ(0, auth.token2.tokenLength);

    // The accepted reply: the account's open id, the sequence base and the renewed tokens.
    EXPECT_EQ("account-7", mSession->mOpenId);
    EXPECT_EQ("account-7", CvPlatformUtil::GetIns()->mAuthData.openId);
    EXPECT_EQ("access-3", CvPlatformUtil::GetIns()->mAuthData.tokens[VeyGame::kTokenAccess].text);
    EXPECT_EQ(1001, Heartbeat());
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 3; }));
    EXPECT_STREQ("account-7", mServer.ReceivedPackages().back().head.openId);
    EXPECT_EQ(0, mSession->mLoginFailCount);
}

// Which refusals are counted, and which end the platform log-in.
TEST_F(GameSessionTest, RefusalCount) {
    struct Row {
        std::int32_t result;
        bool withCallBack;
        int countAfter;
        bool loggedOut;  // the platform log-in ended
        const char* callbackText;
    };
    const Row rows[] = {
        {-1, true, 1, false, ""},   {-1, true, 2, false, ""},
        {-1, true, 3, false, ""},   {-1, true, 4, false, ""},
        {-1, true, 5, false, ""},   {-1, true, 6, false, ""},
        {-1, true, 7, false, ""},   {-1, true, 8, false, ""},
        {-1, true, 9, false, ""},   {-1, true, 0, true, ""},                  // the tenth in a row
        {-1, true, 1, false, ""},   {-14, true, 1, false, "127.0.0.1:4000"},  // redirect: not counted
        {-10, true, 0, true, ""},                                             // at once
        {-13, true, 0, true, ""},   {-6, false, 0, true, ""},  // no callback: the error listeners hear it
        {-14, false, 1, false, ""},                            // a redirect nobody follows is a refusal
    };
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    std::size_t heardBefore = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "result " << r.result << " then count " << r.countAfter);
        FakeGameServer::Login login;
        login.result = r.result;
        login.redirectAddr = r.result == -14 ? "127.0.0.1:4000" : "";
        login.errMsg = r.result == -13 ? "closed for repairs" : "";
        mServer.QueueLogin(login);
        mSession->mCallBack = r.withCallBack ? &mHeard : nullptr;
        bridge->mAuthData.platform = 2;
        const std::size_t errorsBefore = mHeard.errors.size();
        // The log-in flow's explicit log-in: connect (once) and send the account log-in.
        mSession->Login();
        ASSERT_TRUE(PumpUntil([&] { return mHeard.authFailed.size() + mHeard.errors.size() > heardBefore; }));
        heardBefore = mHeard.authFailed.size() + mHeard.errors.size();
        EXPECT_EQ(r.countAfter, mSession->mLoginFailCount);
        EXPECT_EQ(r.loggedOut ? 0 : 2, bridge->mAuthData.platform);
        if (r.withCallBack) {
            EXPECT_EQ(r.result, mHeard.authFailed.back().first);
            EXPECT_EQ(r.callbackText, mHeard.authFailed.back().second);
        } else {
            ASSERT_EQ(errorsBefore + 1, mHeard.errors.size());
            EXPECT_EQ(r.result, mHeard.errors.back());
        }
        // A refusal leaves the session where it was: connected, not authenticated.
        EXPECT_NE(2, mSession->GetAuthState());
        EXPECT_EQ(2, mSession->GetConnectState());
    }
    EXPECT_EQ("closed for repairs", mSession->mErrMsg);
    EXPECT_EQ(1, mServer.Connections());
}

// Only the log-in's answer may name the account: later heads with other open ids change nothing.
TEST_F(GameSessionTest, LaterOpenIdsAreIgnored) {
    FakeGameServer::Login login;
    login.replyOpenId = "account-7";
    mServer.QueueLogin(login);
    mServer.SetReply(1, [](const PkgCS::CSPKG& request) {
        return Steps{{FakePackages::Package(1, request.head.sequence, "intruder")}};
    });
    ASSERT_TRUE(LogIn());
    EXPECT_EQ("account-7", mSession->mOpenId);
    mServer.Send(FakePackages::KickOff(7, "someone-else"));
    Heartbeat();
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 2 && mHeard.notices.size() == 1; }));
    EXPECT_EQ("account-7", mSession->mOpenId);
    Heartbeat();
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 3; }));
    EXPECT_STREQ("account-7", mServer.ReceivedPackages().back().head.openId);
}

// The server's duplicate notice fails a battle start but keeps it pending; a battle report is gone.
TEST_F(GameSessionTest, DuplicateNoticeForBattleStartAndReport) {
    ASSERT_TRUE(LogIn());
    const unsigned start = static_cast<unsigned>(Silent(600));
    const unsigned report = static_cast<unsigned>(Silent(421));
    const unsigned other = static_cast<unsigned>(Heartbeat());
    // The heartbeat is answered; the battle requests are not.
    ASSERT_TRUE(PumpUntil([&] { return mServer.ReceivedCommands().size() == 5 && mHeard.replies.size() == 2; }));
    mServer.Send(FakePackages::Join({FakePackages::DuplicateNotice(start), FakePackages::DuplicateNotice(report),
                                     FakePackages::DuplicateNotice(other), FakePackages::DuplicateNotice(999)}));
    ASSERT_TRUE(PumpUntil([&] { return mHeard.failures.size() == 2; }));
    PumpIdle();
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10007, start}, {10007, report}}), mHeard.failures);
    ASSERT_NE(nullptr, mSession->FindRequest(start));
    EXPECT_EQ(RequestCallBack::kSent, mSession->FindRequest(start)->state);
    EXPECT_EQ(nullptr, mSession->FindRequest(report));
    // The start may still be answered.
    mServer.Send(FakePackages::Package(601, start, ""));
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 3; }));
    EXPECT_EQ(start, mHeard.replies.back());
}

// Notifications with sequence 0: a compressed package (161) and the kick-off (2) reach their
// listeners; the session itself neither unpacks the one nor closes on the other.
TEST_F(GameSessionTest, CompressedPackageAndKickOffGoToListeners) {
    ASSERT_TRUE(LogIn());
    const FakePackages::Bytes inner =
        FakePackages::Package(253, 0, "", [](PkgCS::CSPKGBody& body) { body.CSAttributeNtf.value1 = 77; });
    mServer.Send(FakePackages::Compressed(inner));
    FakeGameServer::Step kick{FakePackages::KickOff(3)};
    kick.singleBytes = true;
    mServer.Send(kick);
    ASSERT_TRUE(PumpUntil([&] { return mHeard.notices.size() == 2; }));
    EXPECT_EQ(161u, mHeard.notices[0].first);
    EXPECT_EQ(inner, mHeard.compressedInner);
    EXPECT_EQ((std::pair<unsigned, unsigned>{2, 3}), mHeard.notices[1]);
    EXPECT_EQ(2, mSession->GetAuthState());
    EXPECT_EQ(1u, mSession->mDataFlowMap[161].recTimes);
    EXPECT_EQ(1u, mSession->mDataFlowMap[2].recTimes);
}

// A push sent twice: the repeat of a package seen within the window is dropped, with one line for
// however many repeats, so the sign-in push opens nothing again and an attribute push cannot take
// a balance back; other pushes, a push after the window and one after a request still apply.
TEST_F(GameSessionTest, APushSentTwiceIsAppliedOnce) {
    using Notice = std::pair<unsigned, unsigned>;
    const auto signIn = [](unsigned day) {
        return FakePackages::Package(PkgCS::kCmdDailySignInDataNtf, 0, "",
                                     [day](PkgCS::CSPKGBody& body) { body.CSDailySignInDataNtf.value1 = day; });
    };
    const auto diamonds = [](unsigned value) {
        return FakePackages::Package(PkgCS::kCmdAttributeNtf, 0, "",
                                     [value](PkgCS::CSPKGBody& body) { body.CSAttributeNtf.value1 = value; });
    };
    struct Sent {
        FakePackages::Bytes bytes;
        std::int64_t afterMicros;    // clock advance before it is sent
        unsigned requestBefore = 0;  // a request the client sends first (0: none)
    };
    struct Row {
        const char* name;
        std::vector<Sent> sent;
        std::vector<Notice> applied;
        std::size_t droppedLines;  // "arrived again" lines
    };
    const unsigned attr = PkgCS::kCmdAttributeNtf;
    const unsigned sign = PkgCS::kCmdDailySignInDataNtf;
    const std::vector<Row> rows = {
        {"sign-in push again 1.5 s late", {{signIn(3), 0}, {signIn(3), 1500000}}, {{sign, 3}}, 1},
        {"diamonds 100, 160, then 100 again",
         {{diamonds(100), 0}, {diamonds(160), 200000}, {diamonds(100), 1300000}},
         {{attr, 100}, {attr, 160}},
         1},
        {"the same push four times",
         {{signIn(7), 0}, {signIn(7), 0}, {signIn(7), 100000}, {signIn(7), 0}},
         {{sign, 7}},
         1},
        {"a different push between the two",
         {{signIn(4), 0}, {diamonds(170), 0}, {signIn(4), 1500000}},
         {{sign, 4}, {attr, 170}},
         1},
        {"the same push after the window", {{signIn(5), 0}, {signIn(5), 6000000}}, {{sign, 5}, {sign, 5}}, 0},
        {"a heartbeat between the two", {{signIn(6), 0}, {signIn(6), 500000, PkgCS::kCmdHeartBeat}}, {{sign, 6}}, 1},
        {"asked for again by a request",
         {{diamonds(180), 0}, {diamonds(180), 500000, PkgCS::kCmdBattleStartReq}},
         {{attr, 180}, {attr, 180}},
         0},
    };
    // Packages of either command the session has handled, applied or not.
    const auto handled = [&] {
        return mSession->mDataFlowMap[static_cast<int>(attr)].recTimes +
               mSession->mDataFlowMap[static_cast<int>(sign)].recTimes;
    };
    ASSERT_TRUE(LogIn());
    MainQueue::Get()->setManualClock(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHeard.notices.clear();
        ::testing::internal::CaptureStderr();
        for (const Sent& sent : row.sent) {
            MainQueue::Get()->advance(sent.afterMicros);
            if (sent.requestBefore == PkgCS::kCmdHeartBeat) Heartbeat();
            if (sent.requestBefore != 0 && sent.requestBefore != PkgCS::kCmdHeartBeat) Silent(sent.requestBefore);
            const unsigned before = handled();
            mServer.Send(sent.bytes);
            // Each package is handled before the next goes out.
            ASSERT_TRUE(PumpUntil([&] { return handled() > before; }));
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(row.applied, mHeard.notices);
        std::size_t lines = 0;
        for (std::size_t at = log.find("arrived again"); at != std::string::npos;
             at = log.find("arrived again", at + 1))
            ++lines;
        EXPECT_EQ(row.droppedLines, lines) << log;
        MainQueue::Get()->advance(10000000);  // the next row starts with nothing remembered
    }
    MainQueue::Get()->setManualClock(false);
}

// The server hangs up: what was sent fails with 10002 and the next request logs in again.
TEST_F(GameSessionTest, HangUpFailsPendingAndNextRequestReconnects) {
    mSession->mConnectCallBack = new ZoMemberSlot1<Heard, int>(&mHeard, &Heard::OnConnect);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(std::vector<int>{1}, mHeard.connects);
    mServer.ClearReply(1);
    const unsigned lost = static_cast<unsigned>(Heartbeat());
    ASSERT_TRUE(PumpUntil([&] { return mServer.ReceivedCommands().size() == 3; }));
    mServer.HangUp();
    ASSERT_TRUE(PumpUntil([&] { return !mHeard.failures.empty(); }));
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10002, lost}}), mHeard.failures);
    EXPECT_EQ(std::vector<int>{10002}, mHeard.errors);
    EXPECT_EQ(0, mSession->GetConnectState());

    mServer.SetReply(1, Echo);
    Heartbeat();
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 2; }));
    EXPECT_EQ(2, mServer.Connections());
    EXPECT_EQ((std::vector<int>{1, 1}), mHeard.connects);
    EXPECT_EQ((std::vector<std::uint32_t>{100, 1, 1, 100, 1}), mServer.ReceivedCommands());
}

// A stream that can never make a package fails what is pending with 10004 and closes.
TEST_F(GameSessionTest, BrokenStreamsEndInMessageError) {
    const FakePackages::Bytes broken[] = {
        FakePackages::LengthWord(0),
        FakePackages::LengthWord(10),       // shorter than any head
        FakePackages::LengthWord(0x60001),  // past the bound
        FakePackages::Garbage(100),
    };
    for (const auto& bytes : broken) {
        mHeard = Heard();
        ASSERT_TRUE(LogIn());
        mServer.ClearReply(1);
        const unsigned pending = static_cast<unsigned>(Heartbeat());
        mServer.Send(bytes);
        ASSERT_TRUE(PumpUntil([&] { return !mHeard.failures.empty(); }));
        EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10004, pending}}), mHeard.failures);
        EXPECT_EQ(0, mSession->GetConnectState());
        EXPECT_EQ(0u, mSession->GetRecvSize());
        mServer.SetReply(1, Echo);
    }
}

// Replies joined in one write, or a byte at a time, are each handled once.
TEST_F(GameSessionTest, JoinedAndSplitReplies) {
    ASSERT_TRUE(LogIn());
    mServer.ClearReply(1);
    const unsigned a = static_cast<unsigned>(Heartbeat());
    const unsigned b = static_cast<unsigned>(Heartbeat());
    const unsigned c = static_cast<unsigned>(Heartbeat());
    ASSERT_TRUE(PumpUntil([&] { return mServer.ReceivedCommands().size() == 5; }));
    mServer.Send(FakePackages::Join({FakePackages::Package(1, b, ""), FakePackages::Package(1, a, "")}));
    FakeGameServer::Step bytewise{FakePackages::Package(1, c, "")};
    bytewise.singleBytes = true;
    bytewise.gapMs = 1;
    mServer.Send(bytewise);
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 4; }));
    PumpIdle();
    EXPECT_EQ((std::vector<unsigned>{1, b, a, c}), mHeard.replies);
}

// A package whose length is right but whose head or body does not unpack is dropped; the
// connection stays and the next package is handled.
TEST_F(GameSessionTest, UndecodablePackagesAreDropped) {
    ASSERT_TRUE(LogIn());
    mServer.ClearReply(1);
    const unsigned seq = static_cast<unsigned>(Heartbeat());
    ASSERT_TRUE(PumpUntil([&] { return mServer.ReceivedCommands().size() == 3; }));
    // A heartbeat's eight body bytes under kCmdAccountLoginRes: too short for a log-in reply.
    FakePackages::Bytes shortBody = FakePackages::Package(1, seq, "");
    shortBody[11] = 101;
    // An open id whose length runs past the package.
    FakePackages::Bytes badHead = FakePackages::Package(1, seq, "abc");
    badHead[15] = 0x7F;
    mServer.Send(FakePackages::Join({shortBody, badHead, FakePackages::Package(1, seq, "")}));
    ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 2; }));
    PumpIdle();
    EXPECT_EQ((std::vector<unsigned>{1, seq}), mHeard.replies);
    EXPECT_TRUE(mHeard.failures.empty());
    EXPECT_EQ(2, mSession->GetConnectState());
    EXPECT_EQ(2, mSession->GetAuthState());
}

// The log-in request itself times out while connected: everything pending fails with 10002.
TEST_F(GameSessionTest, LoginTimeOutWhileConnected) {
    FakeGameServer::Login silent;
    silent.answer = false;
    mServer.QueueLogin(silent);
    MainQueue::Get()->setManualClock(true);
    const unsigned cached = static_cast<unsigned>(Heartbeat());
    ASSERT_TRUE(PumpUntil([&] { return mServer.ReceivedCommands().size() == 1; }));
    ASSERT_EQ(2, mSession->GetConnectState());
    MainQueue::Get()->advance(20010000);
    PumpIdle(3);
    MainQueue::Get()->reset();
    // The cached request never timed out; it fails with the log-in.
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10002, cached}}), mHeard.failures);
    EXPECT_EQ(std::vector<int>{10002}, mHeard.errors);
    EXPECT_EQ(0, mSession->GetConnectState());
}

// A log-in left behind on a dropped connection times out 20 s after it went out; by then a later
// log-in may be waiting on a new connection, or may have been accepted. That stale time-out must
// leave the new connection alone.
TEST_F(GameSessionTest, AStaleLoginTimeOutLeavesTheNewConnection) {
    for (const bool acceptedFirst : {false, true}) {
        SCOPED_TRACE(acceptedFirst ? "the new log-in was accepted" : "the new log-in still waits");
        mHeard = Heard();
        mSession->Close(true);
        MainQueue::Get()->setManualClock(true);
        FakeGameServer::Login silent;
        silent.answer = false;
        mServer.QueueLogin(silent);
        FakeGameServer::Login held;
        held.hold = !acceptedFirst;
        mServer.QueueLogin(held);
        const int connections = mServer.Connections();
        auto logins = [this] {
            const auto commands = mServer.ReceivedCommands();
            return std::count(commands.begin(), commands.end(), 100u);
        };
        const auto loginsBefore = logins();

        mSession->Login();
        ASSERT_TRUE(PumpUntil([&] { return logins() == loginsBefore + 1; }));
        // The log-in flow drops the connection (another host, a failed fetch) and logs in again.
        mSession->Close(false);
        MainQueue::Get()->advance(5000000);
        mSession->Login();
        if (acceptedFirst) {
            ASSERT_TRUE(PumpUntil([&] { return mSession->GetAuthState() == 2; }));
        }
        ASSERT_TRUE(PumpUntil([&] { return logins() == loginsBefore + 2; }));
        EXPECT_EQ(connections + 2, mServer.Connections());

        // The first log-in's 20 s run out.
        MainQueue::Get()->advance(15010000);
        PumpIdle(5);
        mServer.Release();
        ASSERT_TRUE(PumpUntil([&] { return mSession->GetAuthState() == 2; }));
        EXPECT_TRUE(mHeard.errors.empty());
        EXPECT_EQ(2, mSession->GetConnectState());
        Heartbeat();
        ASSERT_TRUE(PumpUntil([&] { return mHeard.replies.size() == 1; }));
        EXPECT_TRUE(mHeard.failures.empty());
        // The new log-in's own clock still runs: nothing more fails at its 20 s either.
        MainQueue::Get()->advance(20010000);
        PumpIdle(3);
        EXPECT_TRUE(mHeard.errors.empty());
        EXPECT_EQ(2, mSession->GetConnectState());
        MainQueue::Get()->reset();
    }
}

// The session frames a package exactly as the hand-written heartbeat.
TEST(GameSessionFraming, HeartbeatMatchesGoldenBytes) {
    ZoCSSocketService session;
    session.mOpenId = "abc";
    std::uint64_t body = 0;
    std::vector<unsigned char> out(256);
    int outLen = static_cast<int>(out.size());
    ASSERT_EQ(0, session.PackMsg(1, 7, reinterpret_cast<unsigned char*>(&body), sizeof body, out.data(), outLen));
    out.resize(static_cast<std::size_t>(outLen));
    const PkgCSTest::Bytes golden = PkgCSTest::goldenVector("heartbeat.hex");
    EXPECT_EQ(golden, PkgCSTest::Bytes(out.begin(), out.end()));

    // Too little room, or a body larger than any record: -2.
    int small = 10;
    EXPECT_EQ(-2, session.PackMsg(1, 7, reinterpret_cast<unsigned char*>(&body), sizeof body, out.data(), small));
    int room = 256;
    EXPECT_EQ(-2, session.PackMsg(1, 7, out.data(), 0x70000, out.data(), room));

    unsigned length = 0;
    auto* data = const_cast<unsigned char*>(golden.data());
    EXPECT_EQ(1, session.CanSplitPacket(data, 37, length));
    EXPECT_EQ(37u, length);
    EXPECT_EQ(0, session.CanSplitPacket(data, 36, length));
    EXPECT_EQ(0, session.CanSplitPacket(data, 3, length));
}

// The accepted log-in's switches: the settings option, the bridge's values and the PvE attack table.
TEST(GameSessionLogin, AcceptedReplyAppliesSwitchesAndAttackTable) {
    char home[] = "/tmp/veygame-gamenet-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(home));
    ubxSetUserDirectory(home);
    ubxCreateDirectories((std::string(home) + "/Documents").c_str());
    VeyGame::ConfigCenter::Create();
    VeyGame::ConfigCenter::self->Initialize();
    VeyGame::ConfigCenter::self->LoadConfig(0x8);
    ASSERT_NE(nullptr, VeyGame::ConfigCenter::self->GetVeyGameConfig());

    ZoCSSocketService session;
    auto body = std::make_unique<PkgCS::CSPKGBody>();
    body->construct(101);
    PkgCS::CSAccountLoginRes& res = body->CSAccountLoginRes;
    res.platformValue = 3;
    res.shareEnabled = 0;
    res.settingSwitch = 1;
    res.openAuth.token1.tokenLength = 2;
    std::memcpy(res.openAuth.token1.tokenData, "r1", 2);
    res.openAuth.token1.expireTime = 55;
    res.pveAttackData.attackCount = 3;  // the first 58 values count, whatever the count says
    for (int i = 0; i < 58; ++i) res.pveAttackData.attacks[i] = static_cast<std::uint32_t>(100 + i);
    res.pveAttackData.attacks[20] = 900;
    session.mLoginFailCount = 4;
    session.HandleLoginAreaSuccess(reinterpret_cast<unsigned char*>(body.get()), 0, 1);

    EXPECT_EQ(0, session.mLoginFailCount);
    EXPECT_EQ(2, session.GetAuthState());
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    EXPECT_EQ(3, bridge->mAccountValue);
    EXPECT_FALSE(bridge->mShareEnabled);
    EXPECT_EQ("r1", bridge->mAuthData.tokens[VeyGame::kTokenSlot1].text);
    EXPECT_EQ(55, bridge->mAuthData.tokens[VeyGame::kTokenSlot1].time);
    EXPECT_EQ(1, VeyGame::ConfigCenter::self->GetSettingConfig()->mServerSetSwitch);

    const VeyGame::AttackConfig& attack = VeyGame::ConfigCenter::self->GetVeyGameConfig()->GetAttackConfig();
    EXPECT_EQ(100, attack.GetAttacksByCnt(0));
    EXPECT_EQ(150, attack.GetAttacksByCnt(50));
    EXPECT_EQ(900, attack.maxAttack);
    EXPECT_EQ(900, attack.GetAttacksByCnt(70));
    const int types[][2] = {{5, 151},  {6, 151},  {7, 151},  {9, 152}, {12, 153}, {10, 154},
                            {11, 155}, {16, 156}, {13, 157}, {8, 0},   {1, 0}};
    for (const auto& t : types) EXPECT_EQ(t[1], attack.GetAttacksByType(VeyGame::PrimaryKey(t[0]))) << t[0];

    // The traffic log of a session that sent and received nothing.
    session.SaveNetDataLog();
    std::ifstream in(std::string(home) + "/Documents/netdatalog.sav");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("\n\ntotalData ,\t totalsend = 0,\t totalrec = 0 \n\ntotalImgData ,\t totalRec = 0,\t totalSend = 0 \n\n",
              text.str());

    delete VeyGame::ConfigCenter::self;
    VeyGame::ConfigCenter::self = nullptr;
    CvPlatformUtil::Release();
}

// Which token slots the log-in carries, by the platform of the current log-in.
TEST(GameSessionLogin, TokenSlotsByPlatform) {
    struct Row {
        std::int32_t platform;
        const char* slot1;
        const char* slot2;
        // Expected in the request's token1 to token4.
        const char* sent[4];
    };
    const Row rows[] = {
        {1, "chat-1", "chat-2", {"", "chat-2", "", ""}},  // the chat service's renewed token
        {1, "chat-1", "", {"chat-1", "", "", ""}},        // else its first
        {2, "", "", {"", "", "access", "pay"}},           // the IM service: access and pay tokens
        {5, "", "", {"", "", "access", ""}},              // guest: the access token alone
        {0, "", "", {"", "", "access", "pay"}},
    };
    static const std::string kResVersion = "1.4.2";
    ZoCSSocketService::sResVersionSource = []() -> const std::string& { return kResVersion; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.platform);
        CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
        bridge->mAuthData.platform = r.platform;
        bridge->SetToken(VeyGame::kTokenSlot1, r.slot1, 11, false);
        bridge->SetToken(VeyGame::kTokenSlot2, r.slot2, 22, false);
        bridge->SetToken(VeyGame::kTokenAccess, "access", 33, false);
        bridge->SetToken(VeyGame::kTokenPay, "pay", 44, false);

        // Without a connection the log-in is kept as framed, which is all this looks at.
        ZoCSSocketService session;
        session.SendLoginArea();
        const RequestCallBack* record = session.FindRequest(1);
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(100u, record->cmdID);
        auto pkg = std::make_unique<PkgCS::CSPKG>();
        pkg->construct();
        unsigned long used = 0;
        ASSERT_EQ(0, pkg->unpack(reinterpret_cast<const char*>(record->data.data()),
                                 static_cast<unsigned long>(record->dataLen), &used, 0));
        const PkgCS::CSAccountLoginReq& req = pkg->body.CSAccountLoginReq;
        const PkgCS::OpenToken* slots[] = {&req.openAuth.token1, &req.openAuth.token2, &req.openAuth.token3,
                                           &req.openAuth.token4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.sent[i], std::string(reinterpret_cast<const char*>(slots[i]->tokenData),
                                             static_cast<std::size_t>(slots[i]->tokenLength)))
                << "token" << i + 1;
            EXPECT_EQ(r.sent[i][0] ? 11u * (i + 1) : 0u, slots[i]->expireTime) << "token" << i + 1;
        }
        EXPECT_STREQ("1.4.2", req.clientInfo.resVersion);
        EXPECT_STREQ("", req.clientInfo.macAddress);
        EXPECT_EQ(0u, req.clientInfo.clientFlags);
        EXPECT_EQ(0u, req.clientInfo.density);
        // The device facts go out as the device information reports them.
        // (No bundle identifier here, so the identifier is not kept and only its form is checked.)
        char soft[64], net[64];
        ZoSystemInfo::GetTermSoftVer(soft, sizeof soft);
        ZoSystemInfo::GetNetworkType(net, sizeof net);
        EXPECT_STREQ(soft, req.clientInfo.termSoftVer);
        EXPECT_STREQ(net, req.clientInfo.networkType);
        EXPECT_EQ(36u, std::strlen(req.clientInfo.uuid));
        EXPECT_EQ(ZoSystemInfo::GetScreenWidth(), req.clientInfo.screenWidth);
        EXPECT_EQ(ZoSystemInfo::GetMemory(), req.clientInfo.memory);
        CvPlatformUtil::Release();
    }
    ZoCSSocketService::sResVersionSource = nullptr;
}
