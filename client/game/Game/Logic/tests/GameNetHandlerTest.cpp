// The request hub's core: failure rules, kick-off, session errors, compressed packages and the
// log-in wait.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSCompress.h"
#include "CSPKG.h"
#include "HubFixture.h"
#include "WorldData.h"

namespace HubTest {
namespace {

class HubCore : public HubFixture {};

// A packed package of a command with sequence 0 and a filled body.
template <typename Fill>
std::vector<unsigned char> Packed(unsigned cmd, Fill fill) {
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    pkg->head.command = cmd;
    pkg->head.protocolVersion = static_cast<std::uint16_t>(PkgCS::kProtocolVersion);
    pkg->body.construct(cmd);
    fill(pkg->body);
    std::vector<unsigned char> out(PkgCS::CSPKG::kMaxPackedSize);
    unsigned long used = 0;
    EXPECT_EQ(0, pkg->pack(reinterpret_cast<char*>(out.data()), out.size(), &used, 0));
    out.resize(used);
    return out;
}

// Notification 161 holding the bytes given, compressed.
std::unique_ptr<PkgCS::CSCompressedNtf> Compressed(const std::vector<unsigned char>& inner) {
    auto ntf = std::make_unique<PkgCS::CSCompressedNtf>();
    EXPECT_EQ(0, PkgCS::compressPackage(reinterpret_cast<const char*>(inner.data()), inner.size(), *ntf));
    return ntf;
}

// Notification 161 as the session decodes it, posted to its listeners.
void PostCompressed(const PkgCS::CSCompressedNtf& ntf) {
    auto body = std::make_unique<PkgCS::CSPKGBody>();
    EXPECT_EQ(0, body->construct(PkgCS::kCmdCompressedNtf));
    body->CSCompressedNtf = ntf;
    ZoCSSocketService::GetInstance()->PostNotification(
        PkgCS::kCmdCompressedNtf, reinterpret_cast<unsigned char*>(body.get()), static_cast<unsigned>(sizeof ntf));
}

TEST_F(HubCore, TheLoginWaitExpiresOnlyPastThirtySeconds) {
    LogIn("PLAYER0001");
    ClearBoxes();
    Advance(30.0);
    Hub().Update(0.0f);
    EXPECT_TRUE(Hub().IsLoginWaitArmed());
    EXPECT_TRUE(Boxes().empty());

    Advance(0.001);
    Hub().Update(0.0f);
    EXPECT_FALSE(Hub().IsLoginWaitArmed());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(0u, Boxes()[0].type);
    EXPECT_EQ(std::vector<std::string>{Text(530002)}, Boxes()[0].texts);
    EXPECT_EQ(0, Boxes()[0].kind1);
    ASSERT_NE(nullptr, Boxes()[0].buttonCallback);

    // Its button returns to the log-in page: the session closes and the player is gone.
    Press();
    EXPECT_EQ(nullptr, Hub().GetPlayer());
    EXPECT_EQ(0, Session().GetConnectState());
    // Once expired, the wait says nothing more.
    Advance(60.0);
    Hub().Update(0.0f);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HubCore, CommonFailureShowsTheMessageThenCallsTheRequestsOwnHandler) {
    struct Row {
        int error;
        bool kicksBack;
    };
    for (const Row& row : {Row{10001, false}, Row{10005, true}, Row{-3, false}}) {
        SCOPED_TRACE(row.error);
        // Each row's log-in comes a second after the last.
        Advance(1.0);
        LogIn("PLAYER0001");
        // The log-in's own rank request is answered.
        AnsweredAll(300);
        ClearBoxes();
        mPages.clear();
        const std::uint32_t rank = Hub().ReqRank(7, -1);
        ASSERT_TRUE(Hub().HasFailSlot(rank));
        Hub().HandleCommonFailure(row.error, rank);

        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::vector<std::string>{Text(100041)}, Boxes()[0].texts);
        EXPECT_EQ(row.kicksBack, Boxes()[0].buttonCallback != nullptr);
        // The session forgot the request, and the rank's own failure handler ran once.
        EXPECT_EQ(RequestCallBack::kDone, Session().FindRequest(rank)->state);
        EXPECT_FALSE(Hub().HasFailSlot(rank));
        EXPECT_EQ((std::vector<std::int32_t>{161, 150, 133}), PageIds());
        if (row.kicksBack) {
            // A failed authentication closed the session before the message; its button logs out.
            EXPECT_EQ(0, Session().GetAuthState());
            Press();
            EXPECT_EQ(nullptr, Hub().GetPlayer());
        }
        ClearBoxes();
    }
}

TEST_F(HubCore, KeyFailureSkipsTheMessageForADuplicateButStillCallsTheSlot) {
    int calls = 0;
    struct Counter {
        int* calls;
        void On(int, unsigned) { ++*calls; }
    } counter{&calls};
    auto slot = [&counter] { return new ZoMemberSlot2<Counter, int, unsigned>(&counter, &Counter::On); };

    Hub().InsertFailMap(41, slot());
    Hub().HandleKeyFailure(10001, 41);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(1, Boxes()[0].kind1);
    EXPECT_EQ(reinterpret_cast<void*>(41), Boxes()[0].userData);
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(Hub().HasFailSlot(41));  // kept for another try
    ClearBoxes();

    Hub().HandleKeyFailure(10007, 41);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(2, calls);
    EXPECT_FALSE(Hub().HasFailSlot(41));
}

TEST_F(HubCore, KickOffReasons) {
    struct Row {
        std::uint32_t reason;
        bool logsOut;
        int text;  // 0: no box
        bool updateMark;
        bool body = true;
    };
    const Row rows[] = {{0, false, 100018, false},
                        {1, true, 100020, false},
                        {2, true, 100018, false},
                        {3, true, 100079, false},
                        {4, true, 100079, false},
                        {5, false, 530009, true},
                        {6, true, 100018, false},
                        {7, false, 100018, false},
                        // A notification without a body is no reason: nothing happens.
                        {1, false, 0, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        VeyGame::WorldData::Create();
        VeyGame::WorldData::self->mUpdateCheckPending = false;
        LogIn("PLAYER0001");
        ClearBoxes();
        const int stateBefore = Session().GetConnectState();
        // As the session hands it on: the body it decoded, to the hub's registered reader.
        auto body = std::make_unique<PkgCS::CSPKGBody>();
        ASSERT_EQ(0, body->construct(PkgCS::kCmdKickOffNtf));
        body->CSKickOffNtf = row.reason;
        Session().PostNotification(PkgCS::kCmdKickOffNtf,
                                   row.body ? reinterpret_cast<unsigned char*>(body.get()) : nullptr,
                                   row.body ? static_cast<unsigned>(sizeof(PkgCS::CSKickOffNtf)) : 0u);

        EXPECT_EQ(row.logsOut, Hub().GetPlayer() == nullptr);
        EXPECT_EQ(row.updateMark, VeyGame::WorldData::self->mUpdateCheckPending);
        if (row.text == 0) {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(stateBefore, Session().GetConnectState());
            continue;
        }
        EXPECT_EQ(0, Session().GetConnectState());
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::vector<std::string>{Text(row.text)}, Boxes()[0].texts);
        EXPECT_EQ(nullptr, Boxes()[0].buttonCallback);
        ClearBoxes();
    }
    delete VeyGame::WorldData::self;
    VeyGame::WorldData::self = nullptr;
}

TEST_F(HubCore, SessionErrors) {
    struct Row {
        int error;
        const char* kept;
        std::string text;  // empty: no message
    };
    const Row rows[] = {{1, "", ""},
                        {10002, "", ""},
                        {-13, "", Text(530015)},
                        {-13, "Server closed for maintenance", "Server closed for maintenance"},
                        {0, "", Text(100079)},
                        {-2, "kept", Text(100079)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        Session().mErrMsg = row.kept;
        // The hub listens to the session's errors.
        Session().PostErrorNotification(row.error, "ignored");
        if (row.text.empty()) {
            EXPECT_TRUE(Boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::vector<std::string>{row.text}, Boxes()[0].texts);
        EXPECT_NE(nullptr, Boxes()[0].buttonCallback);
        ClearBoxes();
    }
}

TEST_F(HubCore, CompressedNotificationsAreUnpackedOnceAndBadOnesDropped) {
    LogIn("PLAYER0001");
    ClearBoxes();
    // A kick-off inside a compressed package reaches its handler as if it came alone.
    auto kick = Compressed(Packed(2, [](PkgCS::CSPKGBody& body) { body.CSKickOffNtf = 7; }));
    PostCompressed(*kick);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100018)}, Boxes()[0].texts);
    ClearBoxes();

    // Corrupt blocks and a compressed package inside a compressed one do nothing.
    auto corrupt = std::make_unique<PkgCS::CSCompressedNtf>(*kick);
    std::memset(corrupt->compressedData, 0xFF, static_cast<std::size_t>(corrupt->compressedLength));
    PostCompressed(*corrupt);
    auto empty = std::make_unique<PkgCS::CSCompressedNtf>();
    empty->construct();
    PostCompressed(*empty);
    auto nested = Compressed(Packed(161, [&](PkgCS::CSPKGBody& body) { body.CSCompressedNtf = *kick; }));
    PostCompressed(*nested);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(nullptr, Hub().GetPlayer());
}

TEST_F(HubCore, ARequestTooLargeToCompressIsNeverSentEmpty) {
    // Sixty-four log-in settings with long, varied texts pack to far more than 40960 bytes.
    auto big = std::make_unique<PkgCS::CSPKGBody>();
    big->construct(900);
    PkgCS::CSLoginCfgDataNtf& cfg = big->CSLoginCfgDataNtf;
    cfg.configCount = 64;
    std::uint32_t seed = 12345;
    for (auto& entry : cfg.configs) {
        for (std::size_t i = 0; i + 1 < sizeof entry.textValue; ++i) {
            seed = seed * 1103515245u + 12345u;
            entry.textValue[i] = static_cast<char>('!' + (seed >> 16) % 90);
        }
        entry.textValue[sizeof entry.textValue - 1] = '\0';
    }
    auto out = std::make_unique<PkgCS::CSCompressedNtf>();
    EXPECT_FALSE(Hub().CompressReq(900, reinterpret_cast<unsigned char*>(big.get()), sizeof *big, *out));
    EXPECT_EQ(0, out->compressedLength);

    // Sent anyway, it fails with 10004 at the session's next update, not inside the call.
    int failures = 0;
    int lastError = 0;
    struct Listener {
        int* failures;
        int* lastError;
        void OnFail(int error, unsigned) {
            ++*failures;
            *lastError = error;
        }
    } listener{&failures, &lastError};
    const int id = Session().SendCrsMsg(161, reinterpret_cast<unsigned char*>(out.get()), sizeof *out, nullptr,
                                        new ZoMemberSlot2<Listener, int, unsigned>(&listener, &Listener::OnFail));
    EXPECT_EQ(0, failures);
    EXPECT_TRUE(SentRequests(161).empty());
    Session().Update(0.0f);
    EXPECT_EQ(1, failures);
    EXPECT_EQ(10004, lastError);
    EXPECT_GT(id, 0);

    // A small request compresses and unpacks to the same package.
    PkgCS::CSRankGetReq rank;
    rank.construct();
    rank.infoMask = 7;
    ASSERT_TRUE(Hub().CompressReq(300, reinterpret_cast<unsigned char*>(&rank), sizeof rank, *out));
    std::vector<char> inner(PkgCS::kCompressedPackageLimit);
    std::size_t used = 0;
    ASSERT_EQ(0, PkgCS::decompressPackage(*out, inner.data(), inner.size(), &used));
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    unsigned long read = 0;
    ASSERT_EQ(0, pkg->unpack(inner.data(), used, &read, 0));
    EXPECT_EQ(300u, pkg->head.command);
    EXPECT_EQ(0u, pkg->head.sequence);
    EXPECT_EQ(7u, pkg->body.CSRankGetReq.infoMask);
}

TEST_F(HubCore, ConnectServerSuccess) {
    const std::pair<int, bool> rows[] = {{10000, true}, {10001, false}, {10004, false}, {10007, false},
                                         {10008, true}, {-1, true},     {-13, true},    {0, true}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.second, VeyGame::GameNetHandler::IsConnectServerSuccess(row.first)) << row.first;
    }
}

TEST_F(HubCore, ReleasingTheHubLeavesNoSlotInTheSession) {
    LogIn("PLAYER0001");
    // The log-in's heartbeat is answered; the new one is pending.
    AnsweredAll(1);
    const std::uint32_t beat = Hub().ReqHeartBeat();
    VeyGame::GameNetHandler::Release();
    // Neither the pending request nor a notification reaches the dead hub.
    EXPECT_EQ(RequestCallBack::kDone, Session().FindRequest(beat)->state);
    PkgCS::CSKickOffNtf reason = 1;
    Session().PostNotification(2, Bytes(reason), sizeof reason);
    Session().PostErrorNotification(-1, "");
    EXPECT_TRUE(Boxes().empty());
}

// The lines of a log that tell of a dropped request.
std::size_t DroppedLines(const std::string& log) {
    std::size_t count = 0;
    for (std::size_t at = log.find("dropped"); at != std::string::npos; at = log.find("dropped", at + 1)) ++count;
    return count;
}

TEST_F(HubCore, TheSameRequestWhileOutstandingIsDroppedWithALogLineAndGoesAgainOnceOver) {
    ::testing::internal::CaptureStderr();
    const std::uint32_t first = Hub().ReqStageGetStageList(0);
    const std::uint32_t again = Hub().ReqStageGetStageList(0);
    const std::uint32_t other = Hub().ReqStageGetStageList(1);
    EXPECT_EQ(1u, DroppedLines(::testing::internal::GetCapturedStderr()));
    EXPECT_NE(0u, first);
    EXPECT_EQ(0u, again) << "nothing went out for the repeat";
    EXPECT_NE(0u, other) << "a different request passes";
    ASSERT_EQ(2u, SentRequests(681).size());
    EXPECT_EQ(1u, SentRequests(681)[1].Body().CSStageGetStageListReq.value);

    // Answered through the session, the same request may go again; so may one that failed.
    PkgCS::CSStageGetStageListRes reply;
    reply.construct();
    Session().HandleRequestResponse(first, Bytes(reply), sizeof reply);
    EXPECT_NE(0u, Hub().ReqStageGetStageList(0)) << "after the reply";
    Hub().HandleCommonFailure(kZoErrTimeOut, other);
    ClearBoxes();
    EXPECT_NE(0u, Hub().ReqStageGetStageList(1)) << "after the time-out";
    EXPECT_EQ(4u, SentRequests(681).size());

    // A report that waits for no answer is never outstanding: each share is told.
    Hub().ReportShareEvent(1, true);
    Hub().ReportShareEvent(1, true);
    EXPECT_EQ(2u, SentRequests(719).size());
}

TEST_F(HubCore, TheWaitMarkOfADroppedRequestIsTakenBack) {
    Hub().ReqStageSimpleInfo(1, 5);
    ASSERT_EQ(1, VeyGame::PopupGUI::self->GetPendingCount());
    EXPECT_EQ(0u, Hub().ReqStageSimpleInfo(1, 5));
    EXPECT_EQ(1, VeyGame::PopupGUI::self->GetPendingCount()) << "only the outstanding request's mark";
    const std::vector<Sent> sent = SentRequests(1216);
    ASSERT_EQ(1u, sent.size());
    PkgCS::CSStageGetSimpleInfoRes reply;
    reply.construct();
    Session().HandleRequestResponse(sent[0].requestId, Bytes(reply), sizeof reply);
    EXPECT_EQ(0, VeyGame::PopupGUI::self->GetPendingCount()) << "its answer closes the mark";
}

TEST_F(HubCore, NoCommandGoesOutMoreThanFiveTimesWithinASecond) {
    ASSERT_EQ(5, VeyGame::GameNetHandler::kMostSendsPerSecond);
    // Five different lists, a tenth of a second apart.
    for (int key = 0; key < 5; ++key) {
        EXPECT_NE(0u, Hub().ReqStageGetStageList(key)) << key;
        Advance(0.1);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(0u, Hub().ReqStageGetStageList(5)) << "the sixth within a second";
    EXPECT_EQ(1u, DroppedLines(::testing::internal::GetCapturedStderr()));
    EXPECT_NE(0u, Hub().ReqStageGetStageRank(1, 2)) << "another command goes";
    // A second after the first, one more may go.
    Advance(0.5);
    EXPECT_NE(0u, Hub().ReqStageGetStageList(6));
    EXPECT_EQ(0u, Hub().ReqStageGetStageList(7));
    EXPECT_EQ(6u, SentRequests(681).size());
}

}  // namespace
}  // namespace HubTest
