// The fake game server against a bare loopback socket: its log-in exchange against hand-written
// bytes, its scripted outcomes and its scripted writes.
#include <chrono>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "CSCompress.h"
#include "FakeGameServer.h"
#include "FakeServerTestSupport.h"
#include "ProtocolTestSupport.h"

using Bytes = FakeGameServer::Bytes;
using FakeServerTest::Decode;
using FakeServerTest::RawClient;

// The log-in package written by hand reaches the server whole, and its answer is the reply written
// by hand, byte for byte: a codec fault shared with the client cannot hide behind the round trip.
TEST(FakeGameServer, LoginExchangeMatchesGoldenBytes) {
    const Bytes request = PkgCSTest::goldenVector("account_login_req_package.hex");
    const Bytes reply = PkgCSTest::goldenVector("account_login_res_package.hex");
    ASSERT_EQ(186u, request.size());
    ASSERT_EQ(123u, reply.size());

    // The package builder writes exactly the hand-written request.
    EXPECT_EQ(request, FakePackages::Package(100, 1, "p1", [](PkgCS::CSPKGBody& body) {
                  PkgCS::LoginClientInfo& info = body.CSAccountLoginReq.clientInfo;
                  std::strcpy(info.resVersion, "7");
                  std::strcpy(info.networkType, "WIFI");
                  info.screenWidth = 1136;
                  info.screenHeight = 640;
                  info.channelId = 73;
                  info.macAddress[0] = '\0';
                  info.memory = 2048;
                  std::strcpy(info.uuid, "u-1");
                  PkgCS::OpenAuth& auth = body.CSAccountLoginReq.openAuth;
                  auth.token3.expireTime = 0x5F5E1000;
                  auth.token3.tokenLength = 2;
                  std::memcpy(auth.token3.tokenData, "t3", 2);
                  auth.token4.tokenLength = 2;
                  std::memcpy(auth.token4.tokenData, "t4", 2);
              }));

    FakeGameServer server(false);
    ASSERT_TRUE(server.Started());
    server.SetSeqBase(1000);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Ok());
    client.Write(request);
    ASSERT_TRUE(client.ReadUntil(reply.size(), &server));
    EXPECT_EQ(reply, client.mIn);

    const auto received = server.ReceivedPackages();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(0, received[0].unpackResult);
    EXPECT_EQ(100u, received[0].head.command);
    EXPECT_EQ(1u, received[0].head.sequence);
    EXPECT_STREQ("p1", received[0].head.openId);
    EXPECT_EQ(request, received[0].bytes);
    auto login = Decode(received[0].bytes);
    EXPECT_STREQ("u-1", login->body.CSAccountLoginReq.clientInfo.uuid);
    EXPECT_EQ(2, login->body.CSAccountLoginReq.openAuth.token4.tokenLength);
}

// Queued outcomes are taken one per log-in, then log-ins are accepted again.
TEST(FakeGameServer, LoginOutcomesInQueueOrder) {
    struct Row {
        std::int32_t result;
        const char* errMsg;
        const char* redirect;
    };
    const Row rows[] = {
        {-13, "closed for repairs", ""}, {-14, "", "127.0.0.1:4000"}, {-10, "", ""}, {-1, "", ""}, {0, "", ""},
    };
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    for (const Row& r : rows) {
        if (r.result == 0) break;
        FakeGameServer::Login login;
        login.result = r.result;
        login.errMsg = r.errMsg;
        login.redirectAddr = r.redirect;
        server.QueueLogin(login);
    }
    const Bytes request = PkgCSTest::goldenVector("account_login_req_package.hex");
    RawClient client(server.Port());
    ASSERT_TRUE(client.Ok());
    std::size_t offset = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.result);
        client.Write(request);
        ASSERT_TRUE(client.ReadUntil(offset + 4));
        const std::size_t length = (std::size_t{client.mIn[offset]} << 24) |
                                   (std::size_t{client.mIn[offset + 1]} << 16) |
                                   (std::size_t{client.mIn[offset + 2]} << 8) | client.mIn[offset + 3];
        ASSERT_TRUE(client.ReadUntil(offset + length));
        auto reply = Decode(Bytes(client.mIn.begin() + static_cast<long>(offset),
                                  client.mIn.begin() + static_cast<long>(offset + length)));
        offset += length;
        EXPECT_EQ(101u, reply->head.command);
        EXPECT_EQ(1u, reply->head.sequence);
        EXPECT_EQ(r.result, reply->body.CSAccountLoginRes.result);
        EXPECT_STREQ(r.errMsg, reply->body.CSAccountLoginRes.errMsg);
        EXPECT_STREQ(r.redirect, reply->body.CSAccountLoginRes.redirectAddr);
        // Only an accepted log-in hands tokens back.
        EXPECT_EQ(r.result == 0 ? 2 : 0, reply->body.CSAccountLoginRes.openAuth.token3.tokenLength);
    }
    EXPECT_EQ(5u, server.ReceivedCommands().size());
}

// Scripted writes arrive in order, whole or in single bytes; a held write waits for Release, and a
// hang-up closes the connection after what was queued before it.
TEST(FakeGameServer, ScriptedWritesArriveInOrder) {
    FakeGameServer server(false);
    ASSERT_TRUE(server.Started());
    const Bytes kick = FakePackages::KickOff(5);
    const Bytes dup = FakePackages::DuplicateNotice(7);
    // Written before the client connects: kept for its connection.
    FakeGameServer::Step bytewise{kick};
    bytewise.singleBytes = true;
    server.Send(bytewise);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Ok());
    server.Send(FakePackages::Join({dup, kick}));
    const Bytes expected = FakePackages::Join({kick, dup, kick});
    ASSERT_TRUE(client.ReadUntil(expected.size(), &server));
    EXPECT_EQ(expected, client.mIn);

    FakeGameServer::Step held{dup};
    held.hold = true;
    server.Send(held);
    server.HangUp();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(client.ReadSome(&server));
    EXPECT_EQ(expected.size(), client.mIn.size());
    EXPECT_EQ(1, server.OpenConnections());
    server.Release();
    EXPECT_TRUE(client.ReadUntilClosed(&server));
    EXPECT_EQ(FakePackages::Join({expected, dup}), client.mIn);
    EXPECT_EQ(0, server.OpenConnections());
    EXPECT_EQ(1, server.Connections());
}

// A length word no package can have closes the client's connection; the next one is served.
TEST(FakeGameServer, ClientStreamFaultClosesTheConnection) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    int faults = 0;
    for (const Bytes& bad :
         {FakePackages::LengthWord(0), FakePackages::LengthWord(0x60001), FakePackages::Garbage(64)}) {
        RawClient client(server.Port());
        ASSERT_TRUE(client.Ok());
        client.Write(bad);
        EXPECT_TRUE(client.ReadUntilClosed());
        EXPECT_EQ(++faults, server.StreamFaults());
    }
    RawClient client(server.Port());
    client.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
    EXPECT_TRUE(client.ReadUntil(123));
    EXPECT_EQ(4, server.Connections());
}

// The reply table takes further commands; a cleared command goes unanswered but is recorded.
TEST(FakeGameServer, ReplyTableIsExtended) {
    FakeGameServer server(false);
    server.SetReply(1, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(1, request.head.sequence, request.head.openId)}};
    });
    server.ClearReply(100);
    RawClient client(server.Port());
    client.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
    const Bytes heartbeat = PkgCSTest::goldenVector("heartbeat.hex");
    client.Write(heartbeat);
    ASSERT_TRUE(client.ReadUntil(heartbeat.size(), &server));
    // The answer is the heartbeat itself: same command, sequence and open id.
    EXPECT_EQ(heartbeat, client.mIn);
    EXPECT_EQ((std::vector<std::uint32_t>{100, 1}), server.ReceivedCommands());

    // A forgotten record starts again with the next package.
    server.ForgetReceived();
    EXPECT_TRUE(server.ReceivedPackages().empty());
    client.mIn.clear();
    client.Write(heartbeat);
    ASSERT_TRUE(client.ReadUntil(heartbeat.size(), &server));
    EXPECT_EQ((std::vector<std::uint32_t>{1}), server.ReceivedCommands());
}

// A held command's reply waits before its first byte, each time; a command without a reply has none to hold.
TEST(FakeGameServer, AHeldReplyWaitsBeforeItsFirstByte) {
    FakeGameServer server(false);
    server.SetReply(1, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(1, request.head.sequence, request.head.openId)}};
    });
    server.ClearReply(100);
    EXPECT_FALSE(server.HoldReply(100, 100));
    ASSERT_TRUE(server.HoldReply(1, 150));
    RawClient client(server.Port());
    client.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
    const Bytes heartbeat = PkgCSTest::goldenVector("heartbeat.hex");
    for (int round = 1; round <= 2; ++round) {
        client.mIn.clear();
        const auto asked = std::chrono::steady_clock::now();
        client.Write(heartbeat);
        ASSERT_TRUE(client.ReadUntil(heartbeat.size(), &server));
        EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(150)) << round;
        EXPECT_EQ(heartbeat, client.mIn);
    }
}

TEST(FakeGameServer, BuildersOfNoticesAndBrokenStreams) {
    const Bytes inner = FakePackages::KickOff(9, "someone");
    const Bytes outer = FakePackages::Compressed(inner);
    auto pkg = Decode(outer);
    EXPECT_EQ(161u, pkg->head.command);
    EXPECT_EQ(0u, pkg->head.sequence);
    std::vector<char> unpacked(PkgCS::kCompressedPackageLimit);
    std::size_t used = 0;
    ASSERT_EQ(0, PkgCS::decompressPackage(pkg->body.CSCompressedNtf, unpacked.data(), unpacked.size(), &used));
    EXPECT_EQ(inner, Bytes(unpacked.begin(), unpacked.begin() + static_cast<long>(used)));

    EXPECT_EQ(42u, Decode(FakePackages::DuplicateNotice(42))->body.value160);
    EXPECT_EQ(160u, Decode(FakePackages::DuplicateNotice(42))->head.command);
    EXPECT_EQ((Bytes{0, 6, 0, 1, 0, 0}), FakePackages::LengthWord(0x60001, 2));
    EXPECT_EQ(0xFF, FakePackages::Garbage(3)[0]);
}

// A package inside command 161 is unpacked with the LZ4 library, recorded as such and answered under
// the sequence of the compressed package. The block is written by hand (literals only), so the
// client's compressor plays no part.
TEST(FakeGameServer, CompressedRequestsAreUnpackedAndAnsweredUnderTheirOwnSequence) {
    FakeGameServer server(false);
    server.SetReply(1, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(1, request.head.sequence, request.head.openId)}};
    });
    const Bytes inner = PkgCSTest::goldenVector("heartbeat.hex");
    ASSERT_GE(inner.size(), 15u);
    Bytes block{0xF0};
    std::size_t rest = inner.size() - 15;
    for (; rest >= 255; rest -= 255) block.push_back(255);
    block.push_back(static_cast<std::uint8_t>(rest));
    block.insert(block.end(), inner.begin(), inner.end());
    const Bytes outer = FakePackages::Package(161, 9, "", [&](PkgCS::CSPKGBody& body) {
        body.CSCompressedNtf.compressedLength = static_cast<std::int32_t>(block.size());
        std::memcpy(body.CSCompressedNtf.compressedData, block.data(), block.size());
    });
    ASSERT_FALSE(outer.empty());

    RawClient client(server.Port());
    client.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
    client.Write(outer);
    for (int i = 0; i < 2000 && server.ReceivedPackages().size() < 3; ++i) client.ReadSome(&server);
    const auto received = server.ReceivedPackages();
    ASSERT_EQ(3u, received.size());
    EXPECT_EQ(161u, received[1].head.command);
    EXPECT_FALSE(received[1].fromCompressed);
    EXPECT_TRUE(received[2].fromCompressed);
    EXPECT_EQ(1u, received[2].head.command);
    EXPECT_EQ(9u, received[2].head.sequence);
    EXPECT_EQ(inner, received[2].bytes);

    // The log-in's answer, then the heartbeat's under sequence 9.
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    for (int i = 0; i < 2000; ++i) {
        client.ReadSome(&server);
        std::size_t at = 0;
        int whole = 0;
        while (at < client.mIn.size()) {
            pkg->construct();
            unsigned long used = 0;
            if (pkg->unpack(reinterpret_cast<const char*>(client.mIn.data() + at), client.mIn.size() - at, &used, 0) !=
                0)
                break;
            at += used;
            ++whole;
        }
        if (whole < 2) continue;
        EXPECT_EQ(1u, pkg->head.command);
        EXPECT_EQ(9u, pkg->head.sequence);
        return;
    }
    FAIL() << "no answer under sequence 9";
}
