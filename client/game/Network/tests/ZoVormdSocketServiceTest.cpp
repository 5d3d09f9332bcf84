#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainQueue.h"
#include "TestSession.h"
#include "ZoSocketManager.h"

namespace {

using testframe::Frame;

// The log-in callback and the listeners, all writing into one journal.
struct Journal : ZoVormdSocketServiceCallBack {
    std::vector<std::string> lines;

    void OnAuthSuccess() override { lines.push_back("login ok"); }
    void OnAuthFailed(int code, const char* text) override {
        lines.push_back("login failed " + std::to_string(code) + (text ? text : ""));
    }
    int DoUpdateSig() override { return 0; }

    void OnError(int code, const char* text) { lines.push_back("error " + std::to_string(code) + (text ? text : "")); }
    void OnNoticeA(unsigned cmd, unsigned char* body, unsigned len) {
        lines.push_back("A " + std::to_string(cmd) + " " + std::string(reinterpret_cast<char*>(body), len));
    }
    void OnNoticeB(unsigned cmd, unsigned char*, unsigned) { lines.push_back("B " + std::to_string(cmd)); }

    ZoVormdSocketService::ErrorSlot* Error() {
        return new ZoMemberSlot2<Journal, int, const char*>(this, &Journal::OnError);
    }
    ZoVormdSocketService::NotifySlot* A() {
        return new ZoMemberSlot3<Journal, unsigned, unsigned char*, unsigned>(this, &Journal::OnNoticeA);
    }
    ZoVormdSocketService::NotifySlot* B() {
        return new ZoMemberSlot3<Journal, unsigned, unsigned char*, unsigned>(this, &Journal::OnNoticeB);
    }
};

class VormdTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.mCallBack = &journal;
        session.AddErrorNotification(journal.Error());
        session.AddErrorNotification(journal.Error());
    }
    void TearDown() override {
        session.Close(true);
        ZoSocketManager::Update(0.0f);
    }

    Journal journal;
    FramedVormdSession session;
};

TEST_F(VormdTest, AnExplicitLogInTellsItsCallbackAndTheListenersHearEveryError) {
    char token[] = "token";
    char ext[] = "ext";
    session.ReqAuth(42, 7, 5, token, ext, 3);
    EXPECT_FALSE(session.IsAutoAuth());
    EXPECT_EQ(1, session.GetAuthState());
    EXPECT_EQ(1, session.log.doAuth);
    session.HandleError(10002);
    EXPECT_EQ((std::vector<std::string>{"login failed 10002", "error 10002", "error 10002"}), journal.lines);

    // Authentication started by a plain request is not the callback's business.
    journal.lines.clear();
    session.Send(7, "q");
    EXPECT_TRUE(session.IsAutoAuth());
    EXPECT_EQ(2, session.log.doAuth);
    session.OnAuthFailed();
    EXPECT_EQ((std::vector<std::string>{"error 10005", "error 10005"}), journal.lines);
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10005, 1}}), session.log.failures);

    journal.lines.clear();
    session.ReqAuth(42, 7, 0, nullptr, nullptr, 0);
    session.OnAuthSuccess();
    EXPECT_EQ(2, session.GetAuthState());
    EXPECT_EQ((std::vector<std::string>{"login ok"}), journal.lines);
}

TEST_F(VormdTest, NotificationsReachTheirCommandsListenersInOrder) {
    session.AddNotification(20, journal.A());
    session.AddNotification(20, journal.B());
    session.AddNotification(21, journal.B());
    session.Feed(Frame(30, 0, "nobody"));  // no listener: nothing
    session.Feed(Frame(20, 0, "hi"));
    EXPECT_EQ((std::vector<std::string>{"A 20 hi", "B 20"}), journal.lines);
}

// A listener that registers another for the same command during the call.
struct Registrar {
    FramedVormdSession* session;
    Journal* journal;
    void OnNotice(unsigned cmd, unsigned char*, unsigned) {
        journal->lines.push_back("registrar");
        session->AddNotification(cmd, journal->B());
    }
};

TEST_F(VormdTest, AListenerAddedDuringADeliveryIsCalledToo) {
    Registrar registrar{&session, &journal};
    session.AddNotification(
        20, new ZoMemberSlot3<Registrar, unsigned, unsigned char*, unsigned>(&registrar, &Registrar::OnNotice));
    session.PostNotification(20, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"registrar", "B 20"}), journal.lines);
}

TEST_F(VormdTest, ARenewedSignatureFailureFailsRequestsButKeepsTheConnection) {
    MainQueue::Get()->setManualClock(true);
    session.Send(7, "sent");
    session.OnAuthSuccess();
    session.Send(7, "sent too");
    session.Close(false);  // drops the authentication: the next request is cached
    session.Send(7, "cached");
    ZoBaseSocket* socket = session.GetSocket();
    ASSERT_NE(nullptr, socket);
    journal.lines.clear();
    session.UpdateSTSigFailed(10005);
    EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{10005, 1}, {10005, 2}, {10005, 3}}), session.log.failures);
    EXPECT_EQ(socket, session.GetSocket());
    EXPECT_TRUE(journal.lines.empty());
    MainQueue::Get()->reset();
}

}  // namespace
