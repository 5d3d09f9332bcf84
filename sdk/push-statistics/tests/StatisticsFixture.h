#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "TempDataRoot.h"

// A fresh statistics client for each test: its own data root, the time zone UTC, a clock that
// only the test moves, the app version "2.1.0", Wi-Fi, and no server.
class StatisticsFixture : public ::testing::Test {
protected:
    // 2026-03-10 10:00:00 UTC, a Tuesday.
    static constexpr int64_t kStart = 1773136800;
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

    void SetUp() override;
    void TearDown() override;

    void SetNow(int64_t seconds) { sNow = seconds; }
    void Advance(int64_t seconds) { sNow += seconds; }
    static int64_t Now() { return sNow; }
    // Waits until the statistics queues are idle.
    static void Settle();
    // The stored events' JSON objects, oldest row first; status and send count in "_status" and
    // "_sendCount".
    static std::vector<Json::Value> StoredEvents();
    static Json::Value Parse(const std::string& text);
    // The "et" values of a list of events, in order.
    static std::vector<int> Types(const Json::Value& events);
    static std::vector<int> Types(const std::vector<Json::Value>& events);

    TempDataRoot mRoot;

private:
    static std::atomic<int64_t> sNow;
};
