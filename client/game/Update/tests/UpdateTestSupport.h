#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ResourceUpdateService.h"
#include "ZoSocketManager.h"

// What the service told the log-in flow, with the thread each call came on.
struct HeardUpdate : public ResourceUpdateServiceCallback {
    std::vector<UpdateInfo> infos;
    std::vector<int> infoFailures;
    int successes = 0;
    std::vector<int> failures;
    std::vector<std::thread::id> threads;

    void ResourceUpdateSuccess() override {
        ++successes;
        threads.push_back(std::this_thread::get_id());
    }
    void ResourceUpdateFailure(ResourceUpdateError error) override {
        failures.push_back(error);
        threads.push_back(std::this_thread::get_id());
    }
    void RequestUpdateInfoSuccess(const UpdateInfo& info) override {
        infos.push_back(info);
        threads.push_back(std::this_thread::get_id());
    }
    void RequestUpdateInfoFailure(RequestUpdateInfoError error) override {
        infoFailures.push_back(error);
        threads.push_back(std::this_thread::get_id());
    }
    std::size_t Calls() const { return threads.size(); }
};

// Runs the frame's pumps (sockets, sessions, the update service) until done() or a bounded
// number of rounds; each round waits a millisecond, for loopback I/O only.
inline bool PumpUntil(const std::function<bool()>& done, int rounds = 5000) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        ZoSocketManager::Update(0.0f);
        ResourceUpdateService::GetInstance()->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
