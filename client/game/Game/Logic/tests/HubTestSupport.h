#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageReport.h"
#include "GameNetHandlerWeek.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"

namespace HubTest {

// The account log-in of openId was accepted: the hub opens the player's session.
inline void LogIn(const std::string& openId) {
    ZoCSSocketService::GetInstance()->mOpenId = openId;
    VeyGame::GameNetHandler::GetInstance()->LoginSuccess();
}

// One request the session holds, unpacked as it would go on the wire.
struct Sent {
    unsigned requestId = 0;
    int state = 0;
    std::shared_ptr<PkgCS::CSPKG> package;
    const PkgCS::CSPKGBody& Body() const { return package->body; }
};

// The requests of a command that the session still holds (sent or waiting for a connection), in
// request order.
inline std::vector<Sent> SentRequests(unsigned command) {
    std::vector<Sent> out;
    if (!ZoCSSocketService::Exists()) return out;
    const ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    for (unsigned seq = 1; seq <= session->GetRequestID(); ++seq) {
        const RequestCallBack* record = session->FindRequest(seq);
        if (record == nullptr || record->cmdID != command || record->data.empty()) continue;
        auto package = std::make_shared<PkgCS::CSPKG>();
        package->construct();
        unsigned long used = 0;
        EXPECT_EQ(0, package->unpack(reinterpret_cast<const char*>(record->data.data()),
                                     static_cast<unsigned long>(record->dataLen), &used, 0));
        out.push_back({seq, record->state, package});
    }
    return out;
}

// The session is done with the request, as it is before it hands on a reply or a failure: a test
// that calls the hub's reply or failure handler itself says so first, so that the same request may
// go out again (the hub drops a repeat of a request still outstanding).
inline void Answered(unsigned requestId) { ZoCSSocketService::GetInstance()->RemoveRequest(requestId); }
// The same for every request of command that the session holds.
inline void AnsweredAll(unsigned command) {
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    for (unsigned seq = 1; seq <= session->GetRequestID(); ++seq) {
        const RequestCallBack* record = session->FindRequest(seq);
        if (record != nullptr && record->cmdID == command) session->RemoveRequest(seq);
    }
}

// Whether the session holds a request of command that still waits for its answer.
inline bool Outstanding(unsigned command) { return ZoCSSocketService::GetInstance()->HasWaitingRequest(command); }

// The flow points of the share reports (kCmdClientShareFlowNtf) the session holds, in order.
inline std::vector<std::int32_t> SentShareFlowPoints() {
    std::vector<std::int32_t> points;
    for (const Sent& sent : SentRequests(719)) points.push_back(sent.Body().CSClientShareFlowNtf.flowPoint);
    return points;
}

// Calls the hub's log-in start when the session's account log-in is accepted, as the log-in flow does.
struct LoginFlow : public ZoVormdSocketServiceCallBack {
    void OnAuthSuccess() override { VeyGame::GameNetHandler::GetInstance()->LoginSuccess(); }
    void OnAuthFailed(int, const char*) override {}
    int DoUpdateSig() override { return 0; }
};

// Pumps the sockets until done answers true (at most thirty seconds of wall time, so that a loaded
// machine running many suites at once still gets there); its last answer.
inline bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        ZoSocketManager::Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The hub and the session go, so that the next test starts with fresh ones.
inline void ReleaseHubAndSession() {
    VeyGame::GameNetHandler::Release();
    ZoCSSocketService::Release();
}

}  // namespace HubTest
