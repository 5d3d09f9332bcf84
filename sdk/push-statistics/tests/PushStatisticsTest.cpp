#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "PnqPush.h"
#include "Ybs.h"
#include "YbsConfig.h"

namespace {

class PushStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ybs::ResetForTests();
        PnqPush::ResetForTests();
        DeviceSettings::Get()->reset();
    }
};

TEST_F(PushStatisticsTest, KeysJoinAndANewerSdkSwitchesStatisticsOff) {
    Ybs::startWithAppkey("");
    EXPECT_FALSE(Ybs::started());
    EXPECT_TRUE(Ybs::startWithAppkey("A1", "1.4.2"));
    Ybs::startWithAppkey("B2");
    EXPECT_EQ(YbsConfig::getInstance()->appKey(), "A1|B2");

    Ybs::reportKo("12345");
    Ybs::trackCustomKeyValueEvent("jqLogin", {{"loginType", "Ko"}});
    Ybs::trackCustomKeyValueEvent("", {});
    YbsAppMonitorStat unnamed;
    Ybs::reportAppMonitorStat(&unnamed);
    Ybs::reportAppMonitorStat(nullptr);
    YbsAppMonitorStat stat;
    stat.setInterface("/auth/cpexpired_login/");
    stat.setConsumedMilliseconds(250);
    stat.setReturnCode(-2);
    Ybs::reportAppMonitorStat(&stat);

    const auto records = Ybs::records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2].kind, Ybs::Record::kKoAccount);
    EXPECT_EQ(records[2].appKey, "A1");
    EXPECT_EQ(records[3].props.at("loginType"), "Ko");
    EXPECT_EQ(records[4].name, "/auth/cpexpired_login/");
    EXPECT_EQ(records[4].consumedMilliseconds, 250);
    EXPECT_EQ(records[4].returnCode, -2);

    EXPECT_FALSE(Ybs::startWithAppkey("C3", "1.10"));
    EXPECT_FALSE(YbsConfig::getInstance()->statisticsEnabled());
    Ybs::reportKo("67890");
    EXPECT_EQ(Ybs::records().size(), 5u);
}

TEST_F(PushStatisticsTest, PushCopyStartsOnlyInsideItsRangesAndWhenReachable) {
    PnqPush::setAccessIdRanges({{100, 199, 2100000000u}});
    EXPECT_EQ(PnqPush::registerDevice({0xAB, 0x01}), "ab01");
    EXPECT_TRUE(PnqPush::records().empty());
    PnqPush::startAppForNexo(200, "key");
    EXPECT_FALSE(PnqPush::started());
    PnqPush::startAppForNexo(105, "key", "push.example.test");
    ASSERT_TRUE(PnqPush::started());
    EXPECT_EQ(PnqPush::records()[0].accessId, 2100000005u);
    EXPECT_EQ(PnqPush::reportHost(), "push.example.test");

    DeviceSettings::Get()->setReachability(DeviceSettings::kNotReachable);
    PnqPush::setTag("t");
    EXPECT_EQ(PnqPush::records().size(), 1u);
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    int completions = 0;
    PnqPush::setApplicationActive(false);
    PnqPush::handleReceiveNotification({{"other", "1"}}, nullptr, nullptr, [&] { ++completions; });
    PnqPush::handleReceiveNotification({{PnqPush::kServicePartKey, "m1"}}, nullptr, nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PnqPush::records().back().text, "clicked");
}

}  // namespace
