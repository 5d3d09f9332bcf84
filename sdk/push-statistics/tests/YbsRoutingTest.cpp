#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DeviceSettings.h"
#include "FakeStatPeer.h"
#include "StatisticsFixture.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsStore.h"

namespace {

class YbsRoutingTest : public StatisticsFixture {
protected:
    void SetUp() override {
        StatisticsFixture::SetUp();
        ASSERT_TRUE(mPeer.Started());
        Configure();
    }
    void Configure() {
        YbsConfig::getInstance()->setStatCipherKey(kKey);
        YbsConfig::getInstance()->setStatReportURL(mPeer.ReportUrl());
    }
    // The custom events' ids, in the order the peer received them.
    std::vector<std::string> SentIds() {
        std::vector<std::string> ids;
        for (const Json::Value& event : mPeer.Events()) {
            if (event["et"] == 1000) ids.push_back(event["ei"].asString());
        }
        return ids;
    }
    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const Json::Value& event : StoredEvents()) {
            if (event["et"] == 1000) ids.push_back(event["ei"].asString());
        }
        return ids;
    }
    static void Custom(const std::string& id, bool isRealTime = false) {
        Ybs::trackCustomKeyValueEvent(id, {{"k", "v"}}, "", isRealTime);
    }
    FakeStatPeer mPeer{kKey};
};

TEST_F(YbsRoutingTest, TheStrategyTable) {
    enum Outcome { kSent, kStored, kDropped };
    const auto wifi = DeviceSettings::kReachableViaWiFi;
    const auto wwan = DeviceSettings::kReachableViaWWAN;
    const auto none = DeviceSettings::kNotReachable;
    struct {
        int32_t strategy;
        DeviceSettings::Reachability reach;
        bool smart;
        bool realTime;
        bool serverFails;
        Outcome outcome;
    } rows[] = {
        {1, wifi, false, false, false, kSent},    {2, wifi, false, false, false, kStored},
        {3, wifi, true, false, false, kSent},     {3, wwan, true, false, false, kStored},
        {4, wifi, false, false, false, kSent},    {4, wwan, false, false, false, kStored},
        {5, wifi, false, false, false, kStored},  {6, wifi, false, false, false, kStored},
        {7, wifi, false, false, false, kSent},    {7, wwan, true, false, false, kDropped},
        {7, wifi, false, false, true, kDropped},  {1, none, true, false, false, kStored},
        {7, none, true, true, false, kStored},    {0, wifi, false, false, false, kDropped},
        {8, wifi, false, false, false, kDropped}, {0, wifi, false, true, false, kSent},
        {8, wifi, true, false, false, kSent},     {1, wifi, false, false, true, kStored},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        const auto& row = rows[i];
        Ybs::ResetForTests();
        YbsStore::getInstance()->execute("delete from events", {}, nullptr);
        Configure();
        YbsConfig::getInstance()->setReportStrategy(row.strategy);
        YbsConfig::getInstance()->setSmartReporting(row.smart);
        DeviceSettings::Get()->setReachability(row.reach);
        Json::Value reply(Json::objectValue);
        reply["ret"] = row.serverFails ? 1 : 0;
        ASSERT_TRUE(mPeer.Script("rc4", 200, reply));
        Ybs::startWithAppkey("A");
        const std::string id = "probe" + std::to_string(i);
        Custom(id, row.realTime);
        Settle();
        const std::vector<std::string> sent = SentIds();
        const bool wasSent = !sent.empty() && sent.back() == id;
        const std::vector<std::string> stored = StoredIds();
        const bool wasStored = !stored.empty() && stored.back() == id;
        // A failed upload reaches the peer too: it counts as sent only when it was delivered.
        EXPECT_EQ(wasStored                       ? kStored
                  : (wasSent && !row.serverFails) ? kSent
                                                  : kDropped,
                  row.outcome)
            << "row " << i << ": strategy " << row.strategy << ", reach " << row.reach << ", smart " << row.smart;
    }
}

TEST_F(YbsRoutingTest, TheBatchStrategySendsAtItsCount) {
    YbsConfig::getInstance()->setReportStrategy(YbsStrategyBatch);
    YbsConfig::getInstance()->setSmartReporting(false);
    Ybs::startWithAppkey("A");  // the session event is the first stored
    for (int i = 0; i < 28; ++i) Custom("e" + std::to_string(i));
    Settle();
    EXPECT_TRUE(mPeer.Events().empty()) << "29 stored events wait";
    EXPECT_EQ(YbsStore::getInstance()->storedEventCount(), 29u);
    Custom("e28");
    Settle();
    EXPECT_EQ(mPeer.Events().size(), 30u);
    EXPECT_EQ(YbsStore::getInstance()->storedEventCount(), 0u);
}

TEST_F(YbsRoutingTest, ThePeriodStrategySendsOncePerPeriod) {
    YbsConfig::getInstance()->setReportStrategy(YbsStrategyPeriod);
    YbsConfig::getInstance()->setSmartReporting(false);
    Ybs::startWithAppkey("A");  // a fresh install: the first event only sets the time
    Settle();
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults->integerForKey("Ybs_SDK_DATA_SENT_TS"), kStart);
    Advance(1440 * 60 - 1);
    Ybs::trackError("one second early");
    Settle();
    EXPECT_TRUE(mPeer.Events().empty());
    Advance(1);
    Ybs::trackError("on time");
    Settle();
    EXPECT_EQ(Types(mPeer.Events()), (std::vector<int>{2, 2, 3, 3})) << "midnight started a second session";
    EXPECT_EQ(defaults->integerForKey("Ybs_SDK_DATA_SENT_TS"), kStart + 1440 * 60);
}

TEST_F(YbsRoutingTest, ASessionRoutesAtMostItsCap) {
    YbsConfig::getInstance()->setMaxSessionStatReportCount(2);
    YbsConfig::getInstance()->setReportStrategy(YbsStrategyCacheOnly);
    YbsConfig::getInstance()->setSmartReporting(false);
    Ybs::startWithAppkey("A");
    Custom("a");
    Custom("b");
    Ybs::stopSession();
    Ybs::startNewSession();
    Custom("c");
    Custom("d");
    Settle();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Types(StoredEvents()), (std::vector<int>{2, 1000, 2, 1000}));
}

// The first upload fails and is stored while the second is still on its way: the third must not be
// stored ahead of the second.
TEST_F(YbsRoutingTest, AnInstantEventStaysBehindOneStillOnItsWay) {
    Ybs::startWithAppkey("A");
    Settle();
    ASSERT_TRUE(StoredEvents().empty());
    Json::Value refused(Json::objectValue);
    refused["ret"] = 1;
    ASSERT_TRUE(mPeer.Script("rc4", 200, refused, 1.0));
    Custom("first", true);
    Custom("second", true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (StoredIds().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(StoredIds(), std::vector<std::string>{"first"});
    Custom("third", true);
    Settle();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(YbsRoutingTest, AnInstantEventGoesOutBehindTheWaitingOnes) {
    YbsConfig::getInstance()->setReportStrategy(YbsStrategyCacheOnly);
    YbsConfig::getInstance()->setSmartReporting(false);
    Ybs::startWithAppkey("A");
    Advance(1);
    Custom("first");
    Advance(1);
    Custom("second");
    Settle();
    EXPECT_TRUE(mPeer.Events().empty());
    Advance(1);
    Custom("now", true);
    Settle();
    EXPECT_EQ(SentIds(), (std::vector<std::string>{"first", "second", "now"}));
    EXPECT_EQ(mPeer.Requests().size(), 1u) << "one upload, in order of time";
    EXPECT_TRUE(StoredEvents().empty());

    Ybs::commitCachedStats(-1);  // nothing waits: nothing is sent
    Settle();
    EXPECT_EQ(mPeer.Requests().size(), 1u);
}

}  // namespace
