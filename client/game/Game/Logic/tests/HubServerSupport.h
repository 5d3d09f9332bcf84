#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "GameNetHandler.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"

namespace HubTest {

// A constructed record on the heap (some records are too large for the stack).
template <typename Record>
std::unique_ptr<Record> Make() {
    auto record = std::make_unique<Record>();
    record->construct();
    return record;
}

// The record goes through the session's listeners, as a notification from the network would.
template <typename Record>
void Post(unsigned command, Record& record) {
    ZoCSSocketService::GetInstance()->PostNotification(command, reinterpret_cast<unsigned char*>(&record),
                                                       sizeof record);
}

// Calls the hub's log-in start when the session's account log-in is accepted, as the log-in flow does.
struct LoginFlow : public ZoVormdSocketServiceCallBack {
    void OnAuthSuccess() override { VeyGame::GameNetHandler::GetInstance()->LoginSuccess(); }
    void OnAuthFailed(int, const char*) override {}
    int DoUpdateSig() override { return 0; }
};

// Pumps the sockets until done holds, for at most about three seconds; whether it held.
inline bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        ZoSocketManager::Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace HubTest
