// The account log-in against the fake game server behind a hostile relay that rewrites its answer:
// what the player sees, and that a refusal is never taken for a log-in.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FakeGameServer.h"
#include "LoginTestSupport.h"
#include "PackageProxy.h"
#include "ZoSocketManager.h"

namespace {

class LoginHostileServer : public LoginScene {
protected:
    // The session's log-in as the log-in page starts it after a platform log-in; then frames until
    // a message box is up or the player is signed in (a wall-clock guard only against a hang).
    void LogInThrough(int port) {
        ZoCSSocketService* session = ZoCSSocketService::GetInstance();
        session->SetHostInfoVec({ZoHostInfo("127.0.0.1", port, 20)});
        session->mOpenId = "PLAYER0001";
        char token[] = "token";
        session->ReqAuth(0, 0, 5, token, nullptr, 0);
        session->mCallBack = mComp;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Popup()->GetQueue().empty() && VeyGame::GameNetHandler::GetInstance()->GetPlayer() == nullptr &&
               std::chrono::steady_clock::now() < deadline) {
            ZoSocketManager::Update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(LoginHostileServer, ARelabelledLogInReplyIsAFailureNeverALogIn) {
    struct Row {
        const char* name;
        unsigned relabel;  // the command the reply is given; 0 leaves it
        int result;
        std::string serverText;
        std::string box;
    };
    const Row rows[] = {
        {"a refusal relabelled as an unknown command", 9999, -6, "", Text(530002)},
        {"a refusal relabelled as the heartbeat", 1, -13, "Closed", Text(530002)},
        {"an acceptance relabelled as the heartbeat", 1, 0, "", Text(530002)},
        {"the refusal as it came", 0, -13, "Closed for the night", "Closed for the night"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeGameServer server;
        ASSERT_TRUE(server.Started());
        FakeGameServer::Login answer;
        answer.result = row.result;
        answer.errMsg = row.serverText;
        server.SetDefaultLogin(answer);
        const unsigned relabel = row.relabel;
        PackageProxy proxy(server.Port(), [relabel](const std::string& package) {
            if (relabel != 0 && PackageProxy::CommandOf(package) == 101) {
                return std::vector<std::string>{PackageProxy::WithCommand(package, relabel)};
            }
            return std::vector<std::string>{package};
        });
        ASSERT_TRUE(proxy.Started());
        LogInThrough(proxy.Port());
        EXPECT_EQ(nullptr, VeyGame::GameNetHandler::GetInstance()->GetPlayer()) << "no log-in";
        EXPECT_EQ(std::vector<std::string>{row.box}, TakeBoxes());
        ZoCSSocketService::GetInstance()->Close(true);
        ZoCSSocketService::GetInstance()->mCallBack = nullptr;
        mComp->mNetFailCount = 0;
    }
}

}  // namespace
