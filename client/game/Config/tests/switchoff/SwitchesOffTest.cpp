// Built with the developer switches off, as in Release builds.
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DeveloperSwitch.h"
#include "GameLog.h"
#include "ServerConfig.h"
#include "SettingConfig.h"
#include "TempHome.h"

namespace VeyGame {
namespace {

TEST(SwitchesOffTest, MarkersAreIgnored) {
    TempHome home;
    home.WriteDocument("EnableGMCmd", "");
    // With the switches built on, this content would set mFaceToFace to 7.
    home.WriteDocument("EnablePVPF2F", "7\n");
    EXPECT_FALSE(DeveloperSwitchesBuilt());
    EXPECT_FALSE(IsDeveloperMarkerOn("EnableGMCmd"));
    // No path is given out at all, so there is no file to look for.
    EXPECT_EQ("", DeveloperMarkerPath("EnableGMCmd"));

    SettingConfig setting;
    setting.LoadSetting();
    setting.CheckGMCmd();
    setting.CheckPvpFaceToFace();
    EXPECT_EQ(0, setting.mGMCmd);
    EXPECT_EQ(0, setting.mFaceToFace);
    // The same length as with the switches on: the markers add nothing to the saved settings.
    EXPECT_EQ(12u, home.ReadDocument("Setting.sav").size());
}

TEST(SwitchesOffTest, TheBackupServerMarkerIsIgnored) {
    TempHome home;
    home.WriteDocument(kBackupServerMarker, "Other\n");
    char cwd[4096];
    // The working folder belongs to the whole process, so it is kept here and restored at the end.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir((std::string(CONFIG_FIXTURES_DIR) + "/servers").c_str()), 0);
    // The log exists before the servers load, so a missing server panel below means that none was
    // opened.
    GameLog::Create();
    ServerConfig servers;
    servers.LoadCfg("GenedBin/client/ServerList.bin", "GenedBin/client/ServerConfig.bin");
    EXPECT_EQ(servers.GetItems().size(), 3u);
    EXPECT_EQ(servers.GetChosenIndex(), 2);
    EXPECT_EQ(GameLog::self->GetScreenLog(kServerLogPanel), nullptr);
    delete GameLog::self;
    // Leaves no dangling pointer for later tests.
    GameLog::self = nullptr;
    ASSERT_EQ(chdir(cwd), 0);
}

}  // namespace
}  // namespace VeyGame
