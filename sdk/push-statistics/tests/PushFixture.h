#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OqsValue.h"
#include "PushPeer.h"
#include "TempDataRoot.h"

// Both push clients fresh for each test: their own data root, the time zone UTC, a clock that
// only the test moves, Wi-Fi, the active state, and both copies talking to one loopback peer.
class PushFixture : public ::testing::Test {
protected:
    // 2026-03-10 10:00:00 UTC.
    static constexpr int64_t kStart = 1773136800;
    static constexpr const char* kKey = "ABCDEF123456";
    static const std::vector<uint8_t> kToken;  // hex "0a0b0c0d"

    void SetUp() override;
    void TearDown() override;

    static void SetNow(int64_t seconds) { sNow = seconds; }
    // Waits for both stores' queues.
    static void Settle();
    // Pumps the main queue until the peer has n requests and no exchange is left.
    ::testing::AssertionResult Exchanged(size_t n);
    std::vector<PushPeer::Request> Commands(uint8_t command);

    TempDataRoot mRoot;
    std::unique_ptr<PushPeer> mPeer;

private:
    static std::atomic<int64_t> sNow;
};
