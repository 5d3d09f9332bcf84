#pragma once

// The fixture of the tests that serve the shipped sample player: a server polled by the test and a
// bare loopback client logged in to it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "ProtocolTestSupport.h"
#include "SampleData.h"

namespace FakeServerTest {

using Packages = std::vector<std::unique_ptr<PkgCS::CSPKG>>;

// A client logged in to a server (polled by the test) that serves the shipped sample.
class SampleServer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(mSample.Load(SampleData::DefaultFolder(), &error)) << error;
        mSample.headBase = "http://127.0.0.1:9";
        // The pets' pushes are read by their own test; the others count the log-in's pushes without them.
        mSamplePets = mSample.pets;
        mSample.pets.clear();
        // So are the pet monster map's.
        mSampleBossMap = mSample.bossMap;
        mSample.bossMap = SampleBossMap();
    }
    // Serves the sample, logs in and returns what followed the log-in reply.
    Packages LogIn(std::size_t pushes) {
        mServer.UseSampleData(mSample);
        mClient = std::make_unique<RawClient>(mServer.Port());
        EXPECT_TRUE(mClient->Ok());
        Packages got = Exchange(PkgCSTest::goldenVector("account_login_req_package.hex"), 1 + pushes);
        EXPECT_FALSE(got.empty());
        if (!got.empty()) {
            EXPECT_EQ(101u, got[0]->head.command);
            EXPECT_EQ(mSample.shareEnabled, got[0]->body.CSAccountLoginRes.shareEnabled);
            got.erase(got.begin());
        }
        return got;
    }
    // Writes bytes and reads until count more whole packages arrived (or a bounded wait ended).
    Packages Exchange(const Bytes& bytes, std::size_t count) {
        mClient->Write(bytes);
        for (int i = 0; i < 2000 && DecodeAll(mClient->mIn).size() < mSeen + count; ++i) mClient->ReadSome(&mServer);
        Packages all = DecodeAll(mClient->mIn);
        Packages fresh;
        for (std::size_t i = mSeen; i < all.size(); ++i) fresh.push_back(std::move(all[i]));
        mSeen = all.size();
        return fresh;
    }
    static Bytes Request(std::uint32_t cmd, const FakePackages::BodyFill& fill = {}) {
        static std::uint32_t sequence = 100;
        return FakePackages::Package(cmd, ++sequence, "p1", fill);
    }
    static std::vector<std::uint32_t> Commands(const Packages& packages) {
        std::vector<std::uint32_t> out;
        for (const auto& p : packages) out.push_back(p->head.command);
        return out;
    }

    std::vector<SamplePet> mSamplePets;
    SampleBossMap mSampleBossMap;
    SampleData mSample;
    FakeGameServer mServer{false};
    std::unique_ptr<RawClient> mClient;
    std::size_t mSeen = 0;
};

}  // namespace FakeServerTest
