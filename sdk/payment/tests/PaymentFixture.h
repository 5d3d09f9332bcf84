#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FakePaymentPeer.h"
#include "TempDataRoot.h"

// A fresh data root, the SDK's settings pointing at a payment-server peer on loopback (plain
// HTTP), the main queue on a manual clock and every singleton of the SDK new.
class PaymentFixture : public ::testing::Test {
protected:
    static constexpr const char* kBaseKey = "BASEKEY-16-CHARS";
    static constexpr const char* kPayKey = "PAYKEY-16-CHARS!";
    static constexpr const char* kOfferId = "1450000001";

    void SetUp() override;
    void TearDown() override;

    // Registers a session in "test" and gives client and peer the same pay key.
    void UseSession();

    TempDataRoot mRoot;
    std::unique_ptr<FakePaymentPeer> mPeer;
};
