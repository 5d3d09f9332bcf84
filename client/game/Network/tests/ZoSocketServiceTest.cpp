/*
 * Tests the request table, framing, time-outs and error codes of the socket session. Most cases
 * need no peer: they send requests, call OnAuthSuccess in place of a log-in, push bytes in with
 * Feed and let ZoSocketManager::Update run the per-frame work on a manual clock. Failures reach
 * both the request's own slot and the global one, and the tests compare the two through
 * session.log. The last test runs the same path over a real loopback connection.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "LoopbackPeer.h"
#include "MainQueue.h"
#include "TestSession.h"
#include "ZoIOSSocket.h"
#include "ZoSocketManager.h"

namespace {

using testframe::Frame;

// Makes one buffer of several frames, as when a single read returns more than one packet.
std::vector<unsigned char> Join(std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Sessions without a peer: the socket is made but never connects, which is all the request table
// needs. The clock is manual.
class SessionTest : public ::testing::Test {
protected:
    // With the manual clock, time moves only through Advance, so limits can be tested to the
    // hundredth of a second without waiting.
    void SetUp() override { MainQueue::Get()->setManualClock(true); }
    void TearDown() override {
        // The session is closed and the manager run once more while the manual clock still holds;
        // the shared queue and the device settings are reset afterwards, so the next test starts
        // from their defaults.
        session.Close(true);
        ZoSocketManager::Update(0.0f);
        MainQueue::Get()->reset();
        DeviceSettings::Get()->reset();
    }
    // Authenticated with requests 1..n sent.
    void SendAuthenticated(int n) {
        // Sent before the log-in, so the requests are first cached and then go out together at
        // OnAuthSuccess. With n = 0 this only authenticates.
        for (int i = 0; i < n; ++i) session.Send(7, "q");
        session.OnAuthSuccess();
    }
    // Converts to whole microseconds. The added 0.5 rounds to the nearest one, as plain truncation
    // could lose a microsecond to floating point.
    void Advance(double seconds) { MainQueue::Get()->advance(static_cast<int64_t>(seconds * 1e6 + 0.5)); }

    TestSession session;
};

TEST_F(SessionTest, SequenceIdsStartAtOneAndOnlyRise) {
    EXPECT_EQ(1, session.Send(7, "a"));
    session.SetRequestID(500);
    EXPECT_EQ(501, session.Send(7, "b"));
    // Setting a lower id than the current one is ignored: the next id is 502, not 11. Reusing ids
    // could match a reply to the wrong request.
    session.SetRequestID(10);
    EXPECT_EQ(502, session.Send(7, "c"));
}

TEST_F(SessionTest, RequestsFailAfterTwentySecondsOnceAndLateRepliesAreIgnored) {
    SendAuthenticated(2);
    Advance(1.0);
    session.Send(7, "later");
    // Requests 1 and 2 went out at 0 s and request 3 at 1 s. At 20.0 s the first two are exactly
    // at the limit, which is still allowed; at 20.01 s they fail while the third is only 19.01 s
    // old.
    Advance(19.0);
    ZoSocketManager::Update(0.0f);
    EXPECT_TRUE(session.log.failures.empty());  // 20.0 s is not yet too long

    Advance(0.01);
    ZoSocketManager::Update(0.0f);
    const std::vector<std::pair<int, unsigned>> failed = {{10001, 1}, {10001, 2}};
    EXPECT_EQ(failed, session.log.failures);
    // Both ids arrive in one global call, not in one call each.
    ASSERT_EQ(1u, session.log.globals.size());
    EXPECT_EQ(10001, session.log.globals[0].first);
    EXPECT_EQ((std::vector<unsigned>{1, 2}), session.log.globals[0].second);

    // Request 1 has already failed, so its reply must reach nobody. The two further updates check
    // that the failure is not reported again either.
    session.Feed(Frame(8, 1, "late"));
    ZoSocketManager::Update(0.0f);
    ZoSocketManager::Update(0.0f);
    EXPECT_TRUE(session.log.replies.empty());
    EXPECT_EQ(2u, session.log.failures.size());
    EXPECT_EQ(nullptr, session.FindRequest(1));
    EXPECT_NE(nullptr, session.FindRequest(3));
}

TEST_F(SessionTest, CachedRequestsNeverTimeOut) {
    session.Send(7, "waits");
    // 1 means that authentication is under way; until it succeeds the request stays cached, and
    // even an hour does not count against it.
    EXPECT_EQ(1, session.GetAuthState());
    Advance(3600.0);
    ZoSocketManager::Update(0.0f);
    EXPECT_TRUE(session.log.failures.empty());
    // Its clock starts when it goes out.
    session.OnAuthSuccess();
    // Exactly 20 s after going out is within the limit, and the 0.5 s below takes it past. Time
    // spent in the cache is not added.
    Advance(20.0);
    ZoSocketManager::Update(0.0f);
    EXPECT_TRUE(session.log.failures.empty());
    Advance(0.5);
    ZoSocketManager::Update(0.0f);
    EXPECT_EQ(1u, session.log.failures.size());
}

TEST_F(SessionTest, PackagesJoinedAndSplitAcrossReads) {
    SendAuthenticated(3);
    // Two replies in one read, in order.
    session.Feed(Join({Frame(8, 2, "two"), Frame(8, 1, "one")}));
    // One reply over three reads: handled once, after the last.
    const std::vector<unsigned char> third = Frame(8, 3, "three");
    // The frame is 17 bytes. The first cut, at 2, falls inside the length word, so not even the
    // length is known; the second, at 9, leaves a known length but an incomplete packet. Both must
    // wait.
    session.Feed({third.begin(), third.begin() + 2});
    session.Feed({third.begin() + 2, third.begin() + 9});
    EXPECT_EQ(2u, session.log.replies.size());
    session.Feed({third.begin() + 9, third.end()});
    // Replies come in the order of arrival, not of sending, and each is matched by its sequence
    // id.
    const std::vector<std::pair<unsigned, std::string>> replies = {{2, "two"}, {1, "one"}, {3, "three"}};
    EXPECT_EQ(replies, session.log.replies);
    EXPECT_EQ(0u, session.GetRecvSize());
}

TEST_F(SessionTest, AReplyUnderAnotherCommandFailsItsRequestAndIsNeverRead) {
    struct Row {
        const char* name;
        unsigned replyCmd;
        bool answered;
    };
    const Row rows[] = {
        {"the reply command", 8, true},
        {"the request's own command", 7, false},
        {"a command nobody knows", 9999, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSession fresh;
        // Request 7 now expects its reply under command 8. Even the request's own command is
        // refused, with 10004, and the body never reaches the reply slot.
        fresh.replyOffset = 1;
        fresh.Send(7, "q");
        fresh.OnAuthSuccess();
        fresh.Feed(Frame(row.replyCmd, 1, "body"));
        // A second answer, right or wrong, changes nothing once the first has decided.
        fresh.Feed(Frame(8, 1, "again"));
        if (row.answered) {
            EXPECT_EQ((std::vector<std::pair<unsigned, std::string>>{{1, "body"}}), fresh.log.replies);
            EXPECT_TRUE(fresh.log.failures.empty());
        } else {
            EXPECT_TRUE(fresh.log.replies.empty());
            EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10004, 1}}), fresh.log.failures);
            ASSERT_EQ(1u, fresh.log.globals.size());
            EXPECT_EQ(10004, fresh.log.globals[0].first);
            EXPECT_EQ(std::vector<unsigned>{1}, fresh.log.globals[0].second);
        }
        ZoSocketManager::Update(0.0f);
        EXPECT_EQ(nullptr, fresh.FindRequest(1));
        // Closed by hand because the fixture's TearDown knows only its own session.
        fresh.Close(true);
    }
}

TEST_F(SessionTest, AFloodOfPacketsIsHandledABoundedNumberPerFrame) {
    SendAuthenticated(0);
    constexpr unsigned kFlood = 250;
    std::vector<unsigned char> flood;
    for (unsigned i = 0; i < kFlood; ++i) {
        const std::vector<unsigned char> one = Frame(9, 0, "push");
        flood.insert(flood.end(), one.begin(), one.end());
    }
    session.Feed(flood);
    // The first entry is what Feed handled itself, the later ones what each Update handled. The
    // limit of 10 entries ends the loop if packets stop being handled.
    std::vector<std::size_t> perFrame{session.log.notices.size()};
    while (session.log.notices.size() < kFlood && perFrame.size() < 10) {
        const std::size_t before = session.log.notices.size();
        ZoSocketManager::Update(0.0f);
        perFrame.push_back(session.log.notices.size() - before);
    }
    EXPECT_EQ(kFlood, session.log.notices.size());
    for (std::size_t handled : perFrame) EXPECT_LE(handled, std::size_t(ZoSocketService::kMaxPacketsPerFrame));
    EXPECT_EQ(0u, session.GetRecvSize());
    EXPECT_TRUE(session.WantsData());

    // More waiting than the read pause: the socket reads no further until it drains; past the
    // backlog bound the stream is refused.
    std::vector<unsigned char> big;
    const std::vector<unsigned char> one = Frame(9, 0, std::string(4096, 'p'));
    // Even after a full frame's worth of packets is taken off, more than kReadPauseBytes must
    // remain, or the session would still ask for data. Each packet here is 4108 bytes: 4096 of
    // body and 12 of head.
    while (big.size() <= ZoSocketService::kReadPauseBytes + ZoSocketService::kMaxPacketsPerFrame * one.size()) {
        big.insert(big.end(), one.begin(), one.end());
    }
    session.Feed(big);
    EXPECT_FALSE(session.WantsData());
    std::vector<unsigned char> flooding;
    while (flooding.size() <= ZoSocketService::kMaxBacklogBytes)
        flooding.insert(flooding.end(), one.begin(), one.end());
    session.Feed(flooding);
    // Past the backlog bound the waiting bytes are dropped and the connection is closed, not
    // merely paused.
    EXPECT_EQ(0u, session.GetRecvSize());
    EXPECT_EQ(0, session.GetConnectState());
}

TEST_F(SessionTest, AHandlerThatClosesTheSessionStopsTheRead) {
    SendAuthenticated(2);
    session.onPacket = [this](unsigned seq) {
        if (seq == 1) session.Close(false);
    };
    session.Feed(Join({Frame(8, 1, "one"), Frame(8, 2, "two")}));
    // The hook closes the session before the first packet is dispatched, yet that packet's reply
    // still arrives. The second one lies in the same read and must be dropped, because the session
    // was closed in between.
    ASSERT_EQ(1u, session.log.replies.size());
    EXPECT_EQ(1u, session.log.replies[0].first);
    EXPECT_EQ(0, session.GetConnectState());
}

TEST_F(SessionTest, ACorruptStreamFailsEverythingWith10004AndDropsItsBytes) {
    struct Row {
        const char* name;
        std::vector<unsigned char> bytes;
        std::size_t failed;
    };
    // Valid 12-byte frames whose length word is then overwritten, so the length alone makes each
    // stream corrupt.
    std::vector<unsigned char> huge = Frame(8, 0, "");
    testframe::PutU32(huge, 0, 0x60001);
    std::vector<unsigned char> zero = Frame(8, 0, "");
    testframe::PutU32(zero, 0, 0);
    std::vector<unsigned char> shortHead = Frame(8, 0, "");
    testframe::PutU32(shortHead, 0, 5);
    // Three requests are pending in each row, two cached before the log-in and one sent after it.
    // In the last row the good packet answers request 1 before the bad length is met, so only two
    // are left to fail.
    const std::vector<Row> rows = {
        {"length word 0", zero, 3},
        {"below the smallest head", shortHead, 3},
        {"above the bound", huge, 3},
        {"after a good package", Join({Frame(8, 1, "ok"), zero}), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSession fresh;
        fresh.Send(7, "q");
        fresh.Send(7, "q");
        fresh.OnAuthSuccess();
        fresh.Send(7, "q");
        fresh.Feed(row.bytes);
        EXPECT_EQ(0, fresh.GetConnectState());
        EXPECT_EQ(nullptr, fresh.GetSocket());
        EXPECT_EQ(0u, fresh.GetRecvSize());
        // The receive buffer must give back its memory as well as its content.
        EXPECT_LE(fresh.GetRecvStream().GetCapacity(), 4096u);
        ASSERT_FALSE(fresh.log.failures.empty());
        for (const auto& failure : fresh.log.failures) EXPECT_EQ(10004, failure.first);
        EXPECT_EQ(row.failed, fresh.log.failures.size());
        ZoSocketManager::Update(0.0f);
    }
}

TEST_F(SessionTest, WaitingBytesStayBoundedAndEachIsCopiedOutOnce) {
    SendAuthenticated(1);
    // A 300 KB reply in 4 KB reads.
    const std::vector<unsigned char> big = Frame(8, 1, std::string(300 * 1024, 'x'));
    const std::uint64_t before = session.GetRecvStream().GetBytesRead();
    for (std::size_t at = 0; at < big.size(); at += 4096) {
        const std::size_t end = std::min(big.size(), at + 4096);
        session.Feed({big.begin() + static_cast<std::ptrdiff_t>(at), big.begin() + static_cast<std::ptrdiff_t>(end)});
    }
    ASSERT_EQ(1u, session.log.replies.size());
    EXPECT_EQ(300u * 1024, session.log.replies[0].second.size());
    const std::uint64_t copied = session.GetRecvStream().GetBytesRead() - before;
    // The package once, plus a look at its head per read.
    EXPECT_LE(copied, big.size() + 80 * ZoSocketService::kSplitHeadBytes);
    EXPECT_LE(session.GetRecvStream().GetCapacity(), 8192u);
}

TEST_F(SessionTest, RequestsThatCannotBeFramedFailWith10004AtTheNextUpdate) {
    struct Row {
        const char* name;
        bool failPack;
        std::size_t bodySize;
    };
    // The second body has 32757 bytes, which makes a frame of 32769, one over the limit. The case
    // after the loop uses 32756, which fits exactly.
    for (const Row& row : {Row{"pack error", true, 4}, Row{"over 32768 bytes", false, 32768 - testframe::kHead + 1}}) {
        SCOPED_TRACE(row.name);
        TestSession fresh;
        fresh.OnAuthSuccess();
        fresh.failPack = row.failPack;
        const int seq = fresh.Send(7, std::string(row.bodySize, 'b'));
        // The caller still gets a normal id. The failure waits for the next Update, so the fail
        // slot never runs before the caller knows which id it belongs to.
        EXPECT_EQ(1, seq);
        EXPECT_TRUE(fresh.log.failures.empty());  // not inside SendCrsMsg
        // A request that never left must not show up in the traffic figures.
        EXPECT_TRUE(fresh.mDataFlowMap.empty());
        EXPECT_EQ(0u, fresh.mSendBytes[0] + fresh.mSendBytes[1]);
        ZoSocketManager::Update(0.0f);
        EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10004, 1}}), fresh.log.failures);
        ASSERT_EQ(1u, fresh.log.globals.size());
        EXPECT_EQ(10004, fresh.log.globals[0].first);
        // A second update must find nothing left to report.
        ZoSocketManager::Update(0.0f);
        EXPECT_EQ(1u, fresh.log.failures.size());
        EXPECT_EQ(0u, fresh.GetRequestCount());
    }
    // The largest request that fits goes out.
    TestSession fresh;
    fresh.OnAuthSuccess();
    fresh.Send(7, std::string(32768 - testframe::kHead, 'b'));
    EXPECT_EQ(32768u, fresh.mDataFlowMap[7].totalSend);
}

TEST_F(SessionTest, SocketErrorsBecomeSessionErrors) {
    struct Row {
        const char* name;
        bool authenticate;
        ZoSocketError kind;
        DeviceSettings::Reachability reach;
        int code;  // 0: no request fails
    };
    // The same socket error gives 10002 on Wi-Fi and 10003 without a network, so the reachability
    // at the time of the error matters too.
    const std::vector<Row> rows = {
        {"not authenticating", false, ZoSocketErrorFailed, DeviceSettings::kReachableViaWiFi, 0},
        {"connect time-out", true, ZoSocketErrorTimeOut, DeviceSettings::kReachableViaWiFi, 10001},
        {"lost connection", true, ZoSocketErrorFailed, DeviceSettings::kReachableViaWiFi, 10002},
        {"stopped", true, ZoSocketErrorStopped, DeviceSettings::kReachableViaWiFi, 10006},
        {"no network", true, ZoSocketErrorFailed, DeviceSettings::kNotReachable, 10003},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSession fresh;
        fresh.Send(7, "q");  // cached, authenticating
        if (row.authenticate)
            fresh.OnAuthSuccess();
        else
            fresh.Close(false);  // a connection that drops while not authenticating
        // Connected again but with no log-in started, so request 1 is merely cached. An error in
        // this state must leave it waiting for a later connection, as no request has been sent
        // that could be lost.
        if (!row.authenticate) fresh.Connect();
        DeviceSettings::Get()->setReachability(row.reach);
        fresh.OnSocketError(fresh.GetSocket(), row.kind);
        // Reset at once, so that one row's network state does not reach the next.
        DeviceSettings::Get()->reset();
        EXPECT_EQ(nullptr, fresh.GetSocket());
        if (row.code == 0) {
            EXPECT_TRUE(fresh.log.failures.empty());
            ASSERT_NE(nullptr, fresh.FindRequest(1));
            EXPECT_EQ(RequestCallBack::kCached, fresh.FindRequest(1)->state);
        } else {
            EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{row.code, 1}}), fresh.log.failures);
        }
        ZoSocketManager::Update(0.0f);
    }
}

TEST_F(SessionTest, TheSameHostsWithAnotherTimeOutKeepTheConnection) {
    session.SetHostInfoVec({ZoHostInfo("127.0.0.1", 4000, 20)});
    session.Connect();
    ZoBaseSocket* socket = session.GetSocket();
    session.SetHostInfoVec({ZoHostInfo("127.0.0.1", 4000, 5)});
    // Only address and port decide whether the hosts are the same, so the new time-out of 5 keeps
    // the socket. The changed port below drops it.
    EXPECT_EQ(socket, session.GetSocket());
    session.SetHostInfoVec({ZoHostInfo("127.0.0.1", 4001, 5)});
    EXPECT_EQ(nullptr, session.GetSocket());
    EXPECT_EQ(4001, session.GetHostInfoVec()[0].port);
}

// End to end over loopback: early requests connect and authenticate once and go out in order.
TEST(SessionLoopback, EarlyRequestsAreSentInOrderAfterTheLogIn) {
    LoopbackPeer peer;
    // Declared after the peer and therefore destroyed before it, so the port stays open for the
    // whole life of the session.
    TestSession session({ZoHostInfo("127.0.0.1", peer.Port(), 5)});
    EXPECT_EQ(1, session.Send(7, "first"));
    EXPECT_EQ(2, session.Send(7, "second"));
    // The first request starts the log-in and the second joins the wait, so DoAuth runs once for
    // both.
    EXPECT_EQ(1, session.log.doAuth);
    EXPECT_EQ(1, session.GetAuthState());
    EXPECT_EQ(3, session.Send(testframe::kLoginCmd, "login"));  // exempt: out at once

    const std::vector<unsigned char> login = Frame(testframe::kLoginCmd, 3, "login");
    ASSERT_TRUE(PumpUntil([&] { return peer.mReceived.size() >= login.size(); }, &peer));
    // The log-in has id 3 but is the first thing on the wire; requests 1 and 2 are still held
    // back.
    EXPECT_EQ(login, peer.mReceived);
    EXPECT_EQ(2, session.GetConnectState());
    EXPECT_EQ(0, session.GetNetType());
    // Answers id 3, which leaves only 1 and 2 pending for the rest of the test.
    peer.Send(Frame(101, 3, "welcome").data(), Frame(101, 3, "welcome").size());
    ASSERT_TRUE(PumpUntil([&] { return session.log.replies.size() == 1; }, &peer));
    session.OnAuthSuccess();

    const std::vector<unsigned char> all = Join({login, Frame(7, 1, "first"), Frame(7, 2, "second")});
    ASSERT_TRUE(PumpUntil([&] { return peer.mReceived.size() >= all.size(); }, &peer));
    EXPECT_EQ(all, peer.mReceived);
    EXPECT_EQ(1, peer.Accepted());
    EXPECT_EQ(1, session.log.doAuth);
    EXPECT_EQ(2u, session.mDataFlowMap[7].sendTimes);
    // Bytes count by network type once connected; the log-in went out before.
    EXPECT_EQ(static_cast<unsigned>(all.size() - login.size()), session.mSendBytes[0]);
    // 19 bytes received: 12 of head and 7 of "welcome". The 35 sent are the frames of "first" (17)
    // and "second" (18).
    EXPECT_EQ(static_cast<unsigned>(Frame(101, 3, "welcome").size()), session.mRecvBytes[0]);

    // The peer hangs up while authenticated: everything pending fails with 10002.
    peer.HangUp();
    // Pumped without the peer, which must not take a new client now. Request 3 was answered
    // before, so just two failures are due.
    ASSERT_TRUE(PumpUntil([&] { return session.log.failures.size() == 2; }));
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10002, 1}, {10002, 2}}), session.log.failures);
    EXPECT_EQ(0, session.GetAuthState());
    session.Close(true);
    ZoSocketManager::Update(0.0f);
}

}  // namespace
