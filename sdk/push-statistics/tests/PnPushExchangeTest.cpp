#include <gtest/gtest.h>

#include "ApplicationState.h"
#include "MainQueue.h"
#include "PnConfig.h"
#include "PnHelper.h"
#include "PnOxnsExchange.h"
#include "PnPush.h"
#include "PnSetting.h"
#include "PnStore.h"
#include "PushFixture.h"
#include "TextCoding.h"

namespace {

struct Calls {
    int success = 0;
    int error = 0;
    PnPush::Callback Success() {
        return [this]() { ++success; };
    }
    PnPush::Callback Error() {
        return [this]() { ++error; };
    }
};

const PushPeerValue& At(const PushPeerRecord& record, int tag) {
    static const PushPeerValue kMissing{PushPeerValue::kList, -999, 0.0, "<missing>", {}, {}, {}};
    auto found = record.find(tag);
    return found == record.end() ? kMissing : found->second;
}

}  // namespace

class PnPushExchangeTest : public PushFixture {
protected:
    void SetUp() override {
        PushFixture::SetUp();
        PnPush::startApp(2290000005u, kKey);
    }
};

TEST_F(PnPushExchangeTest, TheOwnDecoderReadsTheHandWrittenExamples) {
    PushPeerRecord record;
    const auto bytes = [](const std::string& hex) {
        std::vector<uint8_t> out;
        for (size_t i = 0; i < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
        return out;
    };
    ASSERT_TRUE(DecodePushPeerRecord(bytes("0602616216002C5A0B6001"), &record));
    EXPECT_EQ("ab", At(record, 0).text);
    EXPECT_EQ(PushPeerValue::kRecord, At(record, 5).kind);
    EXPECT_EQ(1, At(record, 6).integer);
    ASSERT_TRUE(DecodePushPeerRecord(bytes("03000000008000000116037669702001"), &record));
    EXPECT_EQ(2147483649LL, At(record, 0).integer);
    EXPECT_EQ("vip", At(record, 1).text);
    ASSERT_TRUE(DecodePushPeerRecord(bytes("7800010001160178F01405"), &record));
    EXPECT_EQ("x", At(record, 7).items.at(1).text);
    EXPECT_EQ(5, At(record, 20).integer);
    EXPECT_FALSE(DecodePushPeerRecord(bytes("0603"), &record));
}

TEST_F(PnPushExchangeTest, AnAcceptedRegistrationStoresTheRecordAndCallsBack) {
    PnPush::setAccount("player-1");
    PnSetting::getInstance()->setChannel("VeyGameAppstore");
    Calls calls;
    EXPECT_EQ("0a0b0c0d", PnPush::registerDevice(kToken, calls.Success(), calls.Error()));
    ASSERT_TRUE(Exchanged(1));
    EXPECT_EQ(1, calls.success);
    EXPECT_EQ(0, calls.error);
    auto stored = PnSqlite::getInstance()->loadRegisterModel();
    ASSERT_TRUE(stored);
    EXPECT_EQ("player-1", stored->Account);
    EXPECT_EQ(1, stored->IsRegistered.load());
    EXPECT_EQ("2026-03-10 10:00:00", stored->UpdateTime);

    const PushPeer::Request request = mPeer->requests().at(0);
    EXPECT_TRUE(request.wellFormed);
    EXPECT_EQ(4, request.command);
    ASSERT_TRUE(request.decoded);
    const PushPeerRecord& r = request.record;
    EXPECT_EQ(2290000005LL, At(r, 0).integer);
    EXPECT_EQ(TextCoding::Md5Hex(std::string("0a0b0c0d") + kKey), At(r, 1).text);
    EXPECT_EQ("player-1", At(r, 4).text);
    EXPECT_EQ(1, At(r, 7).integer);
    EXPECT_EQ("0a0b0c0d", At(r, 9).text);
    EXPECT_EQ(1, At(r, 11).integer);
    EXPECT_EQ(2, At(r, 13).integer);
    EXPECT_EQ("2.1.0", At(r, 14).text);
    EXPECT_EQ("{\"ch\":\"VeyGameAppstore\"}", At(r, 15).text);
    const PushPeerValue& facts = At(r, 12);
    EXPECT_EQ("not found", At(facts.fields, 0).text);
    EXPECT_EQ("not found", At(facts.fields, 1).text);
    EXPECT_EQ("02:00:00:00:00:00", At(facts.fields, 2).text);
    EXPECT_EQ(PushPeerValue::kRecord, At(r, 8).kind);
}

TEST_F(PnPushExchangeTest, RegisterRepliesThatAreNotAcceptedCallTheErrorCallback) {
    const struct {
        const char* what;
        PushPeer::Step step;
        bool withSuccess;
        int success, error;
        bool stored;
    } cases[] = {
        {"accepted, only an error callback", {PushPeer::kAnswer, 0, {}}, false, 0, 1, false},
        {"code 3", {PushPeer::kAnswer, 3, {}}, true, 0, 1, false},
        {"in pieces", {PushPeer::kInPieces, 0, {0x0C}}, true, 1, 0, true},
        {"length field below 17", {PushPeer::kShortLength, 0, {}}, true, 0, 1, false},
        {"length field above what comes", {PushPeer::kLongLength, 0, {}}, true, 0, 1, false},
        {"more bytes than the length field", {PushPeer::kExtraBytes, 0, {}}, true, 0, 1, false},
        {"hang-up", {PushPeer::kHangUp, 0, {}}, true, 0, 1, false},
        {"garbage", {PushPeer::kGarbage, 0, {}}, true, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PnSqlite::getInstance()->deleteDB();
        const size_t before = mPeer->requests().size();
        mPeer->script({c.step});
        Calls calls;
        PnPush::registerDevice(kToken, c.withSuccess ? calls.Success() : nullptr, calls.Error());
        ASSERT_TRUE(Exchanged(before + 1));
        EXPECT_EQ(c.success, calls.success);
        EXPECT_EQ(c.error, calls.error);
        EXPECT_EQ(c.stored, PnSqlite::getInstance()->loadRegisterModel() != nullptr);
    }
}

TEST_F(PnPushExchangeTest, ASilentServerTimesOut) {
    mPeer->script({{PushPeer::kSilent, 0, {}}});
    Calls calls;
    PnPush::setTag("vip", calls.Success(), calls.Error());
    ASSERT_TRUE(PumpMainQueueUntil([&]() { return mPeer->requests().size() == 1; }));
    MainQueue::Get()->advance(4900000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(0, calls.error);
    MainQueue::Get()->advance(200000);
    ASSERT_TRUE(PumpMainQueueUntil([&]() { return PnOxnsExchange::LiveCount() == 0; }));
    EXPECT_EQ(1, calls.error);
    EXPECT_EQ(0, calls.success);
}

TEST_F(PnPushExchangeTest, TwoStepExchangesSendTheOpeningRequestFirst) {
    // An opening reply whose record cannot be decoded still leads to the second request.
    mPeer->script({{PushPeer::kAnswer, 0, {0x09, 0x7F, 0xFF}}});
    Calls tag;
    PnPush::delTag("vip", tag.Success(), tag.Error());
    ASSERT_TRUE(Exchanged(2));
    EXPECT_EQ(1, tag.success);
    ApplicationState::setApplicationState(ApplicationState::kBackground);
    PnPush::handleReceiveNotification({{"pn", NotificationInfo{{"bid", 77}, {"ts", "1700000000"}}}});
    ASSERT_TRUE(Exchanged(4));
    ApplicationState::setApplicationState(ApplicationState::kActive);
    int completions = 0;
    PnPush::handleReceiveNotification({{"pn", NotificationInfo{{"bid", 78}}}}, [&]() { ++completions; });
    ASSERT_TRUE(Exchanged(6));
    EXPECT_EQ(1, completions);

    const std::vector<PushPeer::Request> requests = mPeer->requests();
    std::vector<int> commands;
    for (const auto& r : requests) commands.push_back(r.command);
    EXPECT_EQ((std::vector<int>{6, 15, 6, 16, 6, 16}), commands);
    EXPECT_EQ(PushPeerValue::kRecord, At(requests[0].record, 5).kind);
    EXPECT_EQ(1, At(requests[0].record, 6).integer);
    EXPECT_EQ(2290000005LL, At(requests[1].record, 0).integer);
    EXPECT_EQ("vip", At(requests[1].record, 1).text);
    EXPECT_EQ(2, At(requests[1].record, 2).integer);
    const auto report = [&](size_t i) { return At(requests[i].record, 1).items.at(0).fields; };
    EXPECT_EQ(77, At(report(3), 2).integer);
    EXPECT_EQ(1700000000LL, At(report(3), 3).integer);
    EXPECT_EQ(1, At(report(3), 4).integer);  // opened from the background
    EXPECT_EQ(2, At(report(5), 4).integer);  // arrived in the foreground
}

TEST_F(PnPushExchangeTest, ATokenChangeUnregistersTheOldTokenInBothRequests) {
    PnStore::getInstance()->saveToken("00ff");
    PnPush::registerDevice(kToken);
    ASSERT_TRUE(Exchanged(3));
    const std::vector<PushPeer::Request> opening = Commands(6);
    const std::vector<PushPeer::Request> unregister = Commands(5);
    ASSERT_EQ(1u, opening.size());
    ASSERT_EQ(1u, unregister.size());
    EXPECT_EQ("00ff", At(opening[0].record, 0).text);
    const auto& appInfo = At(At(unregister[0].record, 0).fields, 0).fields;
    EXPECT_EQ(TextCoding::Md5Hex(std::string("00ff") + kKey), At(appInfo, 1).text);
    EXPECT_EQ(1, At(At(unregister[0].record, 0).fields, 1).integer);
    EXPECT_EQ("0a0b0c0d", PnStore::getInstance()->getLocalToken().value_or(""));
    // The same token again starts nothing.
    PnPush::getDeviceToken(kToken);
    EXPECT_TRUE(Exchanged(3));
}

TEST_F(PnPushExchangeTest, FailuresBeforeAnyRequestCallTheErrorCallback) {
    Calls large;
    PnPush::setTag(std::string(70000, 't'), large.Success(), large.Error());
    ASSERT_TRUE(Exchanged(1));  // the opening request only
    EXPECT_EQ(1, large.error);

    PnConfig::getInstance()->setServerHost("");
    Calls noHost;
    PnPush::setTag("vip", noHost.Success(), noHost.Error());
    ASSERT_TRUE(Exchanged(1));
    EXPECT_EQ(1, noHost.error);
}
