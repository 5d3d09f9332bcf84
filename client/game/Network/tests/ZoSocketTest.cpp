#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "LoopbackPeer.h"
#include "MainQueue.h"
#include "TestSession.h"
#include "ZoBufferStream.h"
#include "ZoIOSSocket.h"
#include "ZoNetWorkUtils.h"
#include "ZoSocketManager.h"

namespace {

TEST(ZoBufferStream, GrowsByBlocksAndFreesConsumedOnes) {
    ZoBufferStream stream;
    EXPECT_EQ(1u, stream.GetBlockCount());
    EXPECT_EQ(4096u, stream.GetCapacity());

    std::vector<unsigned char> bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    stream.WriteBytes(bytes.data(), 0, 5000);
    EXPECT_EQ(2u, stream.GetBlockCount());
    EXPECT_EQ(5000u, stream.GetSize());
    EXPECT_EQ(8192u, stream.GetCapacity());
    EXPECT_EQ(5000u, stream.GetPosition());

    stream.setPosition(5001);  // beyond the size: ignored
    EXPECT_EQ(5000u, stream.GetPosition());
    stream.setPosition(0);
    std::vector<unsigned char> out(4100);
    EXPECT_EQ(4100u, stream.ReadBytes(out.data(), 0, 4100));
    EXPECT_TRUE(std::equal(out.begin(), out.end(), bytes.begin()));
    stream.UselessClean();
    EXPECT_EQ(1u, stream.GetBlockCount());
    EXPECT_EQ(4u, stream.GetPosition());
    EXPECT_EQ(904u, stream.GetSize());
    EXPECT_EQ(4096u, stream.GetCapacity());
    EXPECT_EQ(900u, stream.GetRemaining());

    // The rest reads back intact, and a read never passes the size.
    EXPECT_EQ(900u, stream.ReadBytes(out.data(), 0, 4000));
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 900, bytes.begin() + 4100));

    stream.Clear();
    EXPECT_EQ(1u, stream.GetBlockCount());
    EXPECT_EQ(0u, stream.GetSize());
    EXPECT_EQ(4096u, stream.GetCapacity());
}

TEST(ZoNetWorkUtils, NetworkTypeFollowsReachability) {
    struct Row {
        DeviceSettings::Reachability reach;
        int type;
    };
    for (const Row& row : {Row{DeviceSettings::kReachableViaWiFi, 0}, Row{DeviceSettings::kReachableViaWWAN, 1},
                           Row{DeviceSettings::kNotReachable, -1}}) {
        DeviceSettings::Get()->setReachability(row.reach);
        EXPECT_EQ(row.type, ZoNetWorkUtils::GetCurrentNetworkType());
        EXPECT_EQ(row.type != -1, ZoNetWorkUtils::IsNetworkAvailable());
    }
    DeviceSettings::Get()->reset();
}

// Records what a socket reports.
struct SocketOwner : ZoSocketCallBack {
    int connects = 0;
    std::string host;
    int port = 0;
    std::vector<unsigned char> read;
    std::vector<ZoSocketError> errors;

    void OnSocketDidConnectToHost(ZoBaseSocket*, const char* h, int p) override {
        ++connects;
        host = h;
        port = p;
    }
    void OnSocketDidReadData(ZoBaseSocket*, unsigned char* data, int len) override {
        read.insert(read.end(), data, data + len);
    }
    void OnSocketError(ZoBaseSocket*, ZoSocketError kind) override { errors.push_back(kind); }
};

class SocketTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (ZoBaseSocket* socket : mSockets) {
            socket->CloseSocket();
            ZoSocketManager::DeleteSocket(socket);
        }
        ZoSocketManager::Update(0.0f);
        MainQueue::Get()->reset();
    }
    ZoBaseSocket* Make(SocketOwner* owner) {
        ZoBaseSocket* socket = ZoSocketManager::CreateSocket(owner);
        mSockets.push_back(socket);
        return socket;
    }
    std::vector<ZoBaseSocket*> mSockets;
};

TEST_F(SocketTest, BytesSentBeforeTheConnectionArriveOnceAndRepliesComeBack) {
    LoopbackPeer peer;
    SocketOwner owner;
    ZoBaseSocket* socket = Make(&owner);
    socket->Connect("127.0.0.1", peer.Port(), 5);
    unsigned char early[] = {'h', 'e', 'l', 'l', 'o'};
    socket->SendData(early, 5);  // before any pump: not connected yet
    ASSERT_TRUE(PumpUntil([&] { return peer.mReceived.size() >= 5 && owner.connects == 1; }, &peer));
    EXPECT_EQ("127.0.0.1", owner.host);
    EXPECT_EQ(peer.Port(), owner.port);
    EXPECT_EQ(1, socket->IsConnected());

    unsigned char late[] = {'!'};
    socket->SendData(late, 1);
    ASSERT_TRUE(PumpUntil([&] { return peer.mReceived.size() >= 6; }, &peer));
    PumpUntil([] { return false; }, &peer, 20);  // nothing more may follow
    EXPECT_EQ("hello!", std::string(peer.mReceived.begin(), peer.mReceived.end()));
    // Writes after the connection are not kept for another attempt.
    EXPECT_EQ(5u, static_cast<ZoIOSSocket*>(socket)->GetOutgoing().GetSize());

    peer.Send("reply", 5);
    ASSERT_TRUE(PumpUntil([&] { return owner.read.size() >= 5; }, &peer));
    EXPECT_EQ("reply", std::string(owner.read.begin(), owner.read.end()));
    EXPECT_TRUE(owner.errors.empty());
}

TEST_F(SocketTest, FailuresReachTheOwnerByKind) {
    // Refused connect and a peer that hangs up are kind 1.
    {
        SocketOwner owner;
        Make(&owner)->Connect("127.0.0.1", LoopbackPeer::UnusedPort(), 5);
        ASSERT_TRUE(PumpUntil([&] { return !owner.errors.empty(); }));
        EXPECT_EQ(std::vector<ZoSocketError>{ZoSocketErrorFailed}, owner.errors);
        EXPECT_EQ(0, owner.connects);
    }
    {
        LoopbackPeer peer;
        SocketOwner owner;
        Make(&owner)->Connect("127.0.0.1", peer.Port(), 5);
        ASSERT_TRUE(PumpUntil([&] { return owner.connects == 1 && peer.HasClient(); }, &peer));
        peer.HangUp();
        ASSERT_TRUE(PumpUntil([&] { return !owner.errors.empty(); }));
        EXPECT_EQ(std::vector<ZoSocketError>{ZoSocketErrorFailed}, owner.errors);
    }
    // A connect that never completes runs out at the host's time-out, on the monotonic clock: kind 0.
    {
        LoopbackPeer full(0, false);
        full.FillBacklog();
        MainQueue::Get()->setManualClock(true);
        SocketOwner owner;
        Make(&owner)->Connect("127.0.0.1", full.Port(), 5);
        PumpUntil([] { return false; }, nullptr, 5);
        MainQueue::Get()->advance(4999999);
        PumpUntil([] { return false; }, nullptr, 5);
        EXPECT_TRUE(owner.errors.empty());
        EXPECT_EQ(0, owner.connects);
        MainQueue::Get()->advance(1);
        ASSERT_TRUE(PumpUntil([&] { return !owner.errors.empty(); }, nullptr, 5));
        EXPECT_EQ(std::vector<ZoSocketError>{ZoSocketErrorTimeOut}, owner.errors);
    }
}

// An owner that lets the socket try its next host on a failure.
struct RotatingOwner : SocketOwner {
    void OnSocketError(ZoBaseSocket* socket, ZoSocketError kind) override {
        SocketOwner::OnSocketError(socket, kind);
        socket->Error(kind);
    }
};

TEST_F(SocketTest, TheNextHostGetsTheBytesWrittenBeforeAnyConnection) {
    LoopbackPeer peer;
    RotatingOwner owner;
    ZoBaseSocket* socket = Make(&owner);
    socket->Connect({ZoHostInfo("127.0.0.1", LoopbackPeer::UnusedPort(), 5), ZoHostInfo("127.0.0.1", peer.Port(), 5)});
    unsigned char early[] = {'e', 'a', 'r', 'l', 'y'};
    socket->SendData(early, 5);
    ASSERT_TRUE(PumpUntil([&] { return peer.mReceived.size() >= 5; }, &peer));
    PumpUntil([] { return false; }, &peer, 20);
    EXPECT_EQ("early", std::string(peer.mReceived.begin(), peer.mReceived.end()));
    EXPECT_EQ(std::vector<ZoSocketError>{ZoSocketErrorFailed}, owner.errors);
    EXPECT_EQ(1, owner.connects);
    EXPECT_EQ(peer.Port(), owner.port);
}

// Two sessions pumped in registration order; the first hands its socket back in its Update.
struct ClosingSession : TestSession {
    bool closeInUpdate = false;
    void Update(float dt) override {
        TestSession::Update(dt);
        if (closeInUpdate) Close(false);
    }
};
struct WatchingSession : TestSession {
    ZoBaseSocket* watched = nullptr;
    bool stillLive = false;
    bool queuedForDeletion = false;
    void Update(float dt) override {
        TestSession::Update(dt);
        if (!watched) return;
        const auto& live = ZoSocketManager::m_socketsVec;
        const auto& doomed = ZoSocketManager::m_toDeleteSocketsVec;
        stillLive = std::find(live.begin(), live.end(), watched) != live.end();
        queuedForDeletion = std::find(doomed.begin(), doomed.end(), watched) != doomed.end();
    }
};

TEST(ZoSocketManager, SocketsAreDeletedOnlyInTheDeletionStep) {
    LoopbackPeer peer;
    ClosingSession closing;
    WatchingSession watching;
    closing.SetHostInfoVec({ZoHostInfo("127.0.0.1", peer.Port(), 5)});
    closing.Connect();
    ZoBaseSocket* socket = closing.GetSocket();
    ASSERT_NE(nullptr, socket);
    EXPECT_EQ(1u, ZoSocketManager::m_toAddSocketsVec.size());
    ZoSocketManager::Update(0.0f);  // taken in
    ASSERT_EQ(socket, closing.GetSocket());

    closing.closeInUpdate = true;
    watching.watched = socket;
    ZoSocketManager::Update(0.0f);
    // During the later session's Update the socket was handed back but still alive.
    EXPECT_TRUE(watching.stillLive);
    EXPECT_TRUE(watching.queuedForDeletion);
    EXPECT_EQ(nullptr, closing.GetSocket());
    EXPECT_TRUE(ZoSocketManager::m_socketsVec.empty());
    EXPECT_TRUE(ZoSocketManager::m_toDeleteSocketsVec.empty());

    // A socket handed back before it was taken in is deleted from the new list as well.
    closing.closeInUpdate = false;
    closing.Connect();
    closing.Close(false);
    ZoSocketManager::Update(0.0f);
    EXPECT_TRUE(ZoSocketManager::m_toAddSocketsVec.empty());
    EXPECT_TRUE(ZoSocketManager::m_socketsVec.empty());
}

}  // namespace
