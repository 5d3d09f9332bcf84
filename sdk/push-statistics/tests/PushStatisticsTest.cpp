#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "PnqPush.h"

namespace {

class PushStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PnqPush::ResetForTests();
        DeviceSettings::Get()->reset();
    }
};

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
