#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "GameNetHandler.h"
#include "ZoCSSocketService.h"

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

// The flow points of the share reports (command 719) the session holds, in order.
inline std::vector<std::int32_t> SentShareFlowPoints() {
    std::vector<std::int32_t> points;
    for (const Sent& sent : SentRequests(719)) points.push_back(sent.Body().CSClientShareFlowNtf.flowPoint);
    return points;
}

// The hub and the session go, so that the next test starts with fresh ones.
inline void ReleaseHubAndSession() {
    VeyGame::GameNetHandler::Release();
    ZoCSSocketService::Release();
}

}  // namespace HubTest
