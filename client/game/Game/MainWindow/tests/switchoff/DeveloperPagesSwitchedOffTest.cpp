// The developer pages in a build with the developer switches off, as in Release builds: the
// settings page never shows its console, and the server chooser's buttons do nothing. This program
// links the switch's source compiled off in place of the library's own.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "DeveloperSwitch.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "ServerListWnd.h"
#include "SettingConfig.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "WorldLoader.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;

class DeveloperPagesSwitchedOff : public LobbyTest::LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(DeveloperSwitchesBuilt()) << "this program is built with the switches off";
    }
    static SettingConfig& Stored() { return *ConfigCenter::self->GetSettingConfig(); }
    // The console's marker file, where a build with the switches would read it.
    void WriteConsoleMarker() {
        const std::string path = mDataRoot + "/Documents/" + SettingConfig::kGMCmdMarker;
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(nullptr, file);
        std::fclose(file);
    }
};

TEST_F(DeveloperPagesSwitchedOff, TheSettingsNeverShowTheConsoleEvenWithItsMarkerAndFlag) {
    WriteConsoleMarker();
    Stored().CheckGMCmd();
    EXPECT_EQ(0, Stored().mGMCmd) << "the marker is not read";
    // A console flag that reached the settings some other way does not open the console either.
    Stored().mGMCmd = 1;
    SignIn();
    EnterLobby();
    ASSERT_TRUE(Settle());
    Lobby().SetCurrPage(1, false);
    Frames(1);
    ASSERT_TRUE(Press("btn_setting"));
    ASSERT_TRUE(Settle());
    auto* page = Page<VeyGameSettingUIImpl>(PanelType_Setting);
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_TRUE(page->mVisible);
    EXPECT_FALSE(shown.btn_GM->mVisible);
    EXPECT_FALSE(shown.btn_NewGuide->mVisible);
    EXPECT_FALSE(shown.pan_GM->mVisible);
    EXPECT_FALSE(Press("btn_GM"));
    EXPECT_FALSE(Press("btn_NewGuide"));
    EXPECT_FALSE(shown.pan_GM->mVisible);
    EXPECT_TRUE(Snapshot("settings-switches-off"));
}

TEST_F(DeveloperPagesSwitchedOff, TheServerChoosersButtonsDoNothing) {
    ASSERT_TRUE(EnterWorld(LOAD_SERVERLIST));
    ASSERT_TRUE(Settle());
    auto* page = ZoDynamicCast<ServerListWnd>(PanelCenter::self->GetPanel(PanelType_ServerList, false));
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->mVisible);
    ASSERT_NE(nullptr, page->mServerListComp);
    EXPECT_TRUE(Shown("Cover"));
    VeyGame::ServerListBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    for (ZoGUIButton* button : {shown.Login, shown.OfflineLogin, shown.CEEntrance, shown.OnlineEntrance}) {
        ASSERT_NE(nullptr, button);
        EXPECT_FALSE(button->mEnable) << button->mName;
    }
    EXPECT_FALSE(Press("OnlineEntrance")) << "an inactive button takes no touch";
    EXPECT_TRUE(Snapshot("server_chooser_switches_off"));

    // Clicks that reach the page all the same (as a lost touch would bring) start nothing.
    const std::size_t hosts = ZoCSSocketService::GetInstance()->GetHostInfoVec().size();
    for (ZoGUIButton* button : {shown.OnlineEntrance, shown.Login, shown.OfflineLogin, shown.CEEntrance}) {
        SCOPED_TRACE(button->mName);
        ZoGUIEventArgs click(button, 0, 0);
        page->OnEventMouseClick(click);
        Frames(30);
        // Another world would have taken the page with it.
        ASSERT_EQ(LOAD_SERVERLIST, Loader().GetCurrentType());
        EXPECT_TRUE(Shown("Cover"));
    }
    EXPECT_EQ(hosts, ZoCSSocketService::GetInstance()->GetHostInfoVec().size());
    EXPECT_TRUE(Sent(PkgCS::kCmdAccountLoginReq).empty()) << "no log-in";
}

}  // namespace
