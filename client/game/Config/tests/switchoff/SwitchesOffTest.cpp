// Built with the developer switches off, as in Release builds.
#include <gtest/gtest.h>

#include "DeveloperSwitch.h"
#include "SettingConfig.h"
#include "TempHome.h"

namespace VeyGame {
namespace {

TEST(SwitchesOffTest, MarkersAreIgnored) {
    TempHome home;
    home.WriteDocument("EnableGMCmd", "");
    home.WriteDocument("EnablePVPF2F", "7\n");
    EXPECT_FALSE(DeveloperSwitchesBuilt());
    EXPECT_FALSE(IsDeveloperMarkerOn("EnableGMCmd"));
    EXPECT_EQ("", DeveloperMarkerPath("EnableGMCmd"));

    SettingConfig setting;
    setting.LoadSetting();
    setting.CheckGMCmd();
    setting.CheckPvpFaceToFace();
    EXPECT_EQ(0, setting.mGMCmd);
    EXPECT_EQ(0, setting.mFaceToFace);
    EXPECT_EQ(12u, home.ReadDocument("Setting.sav").size());
}

}  // namespace
}  // namespace VeyGame
