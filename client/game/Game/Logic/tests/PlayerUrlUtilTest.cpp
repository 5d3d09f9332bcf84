/*
 * Drives GetPlayerUrl through a table of log-in platform, reachability and picture flags, and
 * compares the size suffix it appends to a base address. Platform and network are process-wide
 * state in CvPlatformUtil and DeviceSettings, so each row sets both before the call and TearDown
 * resets them for the next test.
 */
#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "DeviceSettings.h"
#include "PlayerUrlUtil.h"
#include "TempDataRoot.h"

namespace {

class PlayerUrlUtilTest : public ::testing::Test {
protected:
    void TearDown() override {
        VeyGame::CvPlatformUtil::Release();
        DeviceSettings::Get()->reset();
    }
    TempDataRoot root;
};

TEST_F(PlayerUrlUtilTest, SizeFollowsLogInPlatformNetworkAndHd) {
    struct Row {
        std::int32_t platform;
        DeviceSettings::Reachability network;
        bool hd;
        bool asIs;
        const char* expected;
    };
    const auto wifi = DeviceSettings::kReachableViaWiFi;
    const auto cell = DeviceSettings::kReachableViaWWAN;
    const auto none = DeviceSettings::kNotReachable;
    // Platform 2 shows the order of choice: HD gives 140 even on mobile data, otherwise Wi-Fi
    // gives 100, and no connection counts like mobile data with 40. Platform 5 gets no suffix, and
    // asIs overrides even HD on Wi-Fi.
    const Row rows[] = {
        {2, cell, false, false, "http://h/p/40"}, {2, wifi, false, false, "http://h/p/100"},
        {2, cell, true, false, "http://h/p/140"}, {2, none, false, false, "http://h/p/40"},
        {1, cell, false, false, "http://h/p/64"}, {1, wifi, false, false, "http://h/p/132"},
        {1, wifi, true, false, "http://h/p/0"},   {0, wifi, false, false, "http://h/p/100"},
        {3, none, true, false, "http://h/p/140"}, {5, wifi, true, false, "http://h/p"},
        {5, cell, false, false, "http://h/p"},    {2, wifi, true, true, "http://h/p"},
    };
    for (const Row& row : rows) {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = row.platform;
        DeviceSettings::Get()->setReachability(row.network);
        EXPECT_EQ(row.expected, VeyGame::PlayerUrlUtil::GetPlayerUrl("http://h/p", row.asIs, row.hd))
            << "platform " << row.platform << " network " << row.network << " hd " << row.hd;
        EXPECT_EQ("", VeyGame::PlayerUrlUtil::GetPlayerUrl("", row.asIs, row.hd)) << "no picture, nothing to ask";
    }
}

}  // namespace
