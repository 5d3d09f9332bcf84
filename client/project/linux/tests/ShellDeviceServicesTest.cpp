/*
 * Drives a launched shell through its device-facing services and checks what comes back: location
 * answers, the loading cover, local and remote notifications, opened URLs and the weak-model
 * check. Location results collect in one file-wide list, so a test empties it before asking. The
 * notification test changes process-wide singletons and puts them back before it ends, since later
 * tests in the same run share them.
 */
#include <set>
#include <vector>

#include "AlertView.h"
#include "AppConfiguration.h"
#include "DeviceServices.h"
#include "NotificationCenter.h"
#include "PnConfig.h"
#include "PnOxnsExchange.h"
#include "PnPush.h"
#include "PnSetting.h"
#include "PushPeer.h"
#include "ShellTestSupport.h"
#include "ZoSystemInfo.h"

namespace {

// What the location callbacks were given: -1 for success, else the failure code.
std::vector<int> gAnswers;

// The tag shifts the recorded value by tens and the sign tells the outcome: with tag 2, success
// records -1 - 20 = -21 and failure code 1 records 1 + 20 = 21. Tag 0 leaves the bare values.
void AskLocation(int tag) {
    DeviceGetLocation([tag]() { gAnswers.push_back(-1 - tag * 10); },
                      [tag](int32_t code) { gAnswers.push_back(code + tag * 10); });
}

}  // namespace

TEST_F(LaunchedShell, LocationAnswersTheLatestCallbacksOnce) {
    DeviceLocationService* manager = mDelegate->locationService();
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(5.0, manager->distanceFilter());
    EXPECT_FALSE(manager->isUpdating());

    gAnswers.clear();
    // Longitude comes first in the setting, then latitude.
    manager->SetSetting("116.5,39.9");
    AskLocation(1);
    AskLocation(2);  // replaces the first pair before any fix
    EXPECT_TRUE(manager->isUpdating());
    mDelegate->PumpEvents();
    // Both pumps run before the check, so a second answer from either would show as an extra
    // entry.
    mDelegate->PumpEvents();
    // Only the second pair answers; the first would have recorded -11.
    EXPECT_EQ((std::vector<int>{-21}), gAnswers);
    EXPECT_FALSE(manager->isUpdating());
    EXPECT_DOUBLE_EQ(116.5, GetLongitude());
    EXPECT_DOUBLE_EQ(39.9, GetLatitude());

    struct Row {
        const char* setting;
        int expected;
    };
    // Off and denied answer 0, any other error 1 (an error with code 0 among them).
    const Row rows[] = {{"off", 0}, {"denied", 0}, {"error:0", 1}, {"error:2", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting);
        gAnswers.clear();
        manager->SetSetting(row.setting);
        AskLocation(0);
        mDelegate->PumpEvents();
        mDelegate->PumpEvents();
        EXPECT_EQ((std::vector<int>{row.expected}), gAnswers);
    }
    // A failure keeps the last fix.
    EXPECT_DOUBLE_EQ(116.5, GetLongitude());
}

TEST_F(LaunchedShell, LoadingCoverFadesAndBlocksTouchesUntilHidden) {
    EXPECT_EQ(0, mDelegate->GetLoadingStatus());
    mDelegate->FadeInLoading();
    LoadingViewController* loading = mDelegate->loadingView();
    ASSERT_NE(nullptr, loading);
    EXPECT_EQ(LoadingViewController::kFadingIn, mDelegate->GetLoadingStatus());
    EXPECT_FALSE(mDelegate->isInteractive());
    // A full fade takes 18 updates, so nine give 9/18 = 0.5; the tolerance allows for float
    // rounding.
    for (int i = 0; i < 9; ++i) loading->UpdateLoadingView();
    EXPECT_NEAR(0.5f, loading->backgroundAlpha(), 0.001f);

    // Touches do not reach the game while the cover is up.
    Sample().mTouches.clear();
    mDelegate->InjectTouches(0);
    EXPECT_TRUE(Sample().mTouches.empty());

    // Hiding in the middle of the fade removes the cover at once.
    mDelegate->HideLoading();
    EXPECT_EQ(0, mDelegate->GetLoadingStatus());
    EXPECT_FALSE(loading->viewsShown());
    EXPECT_TRUE(mDelegate->isInteractive());
    // The same scripted touches go in again and exactly one arrives, so those sent under the cover
    // were dropped, not held back.
    mDelegate->InjectTouches(0);
    ASSERT_EQ(1u, Sample().mTouches.size());
    EXPECT_EQ(3u, Sample().mTouches[0].id);

    // The pointer from the first fade is used again here, so the test relies on one cover object
    // living on through HideLoading.
    mDelegate->FadeInLoading();
    for (int i = 0; i < 18; ++i) loading->UpdateLoadingView();
    EXPECT_EQ(LoadingViewController::kShown, loading->GetStatus());
    EXPECT_EQ(1.0f, loading->backgroundAlpha());
    mDelegate->FadeOutLoading();
    for (int i = 0; i < 18; ++i) loading->UpdateLoadingView();
    EXPECT_EQ(LoadingViewController::kFadedOut, loading->GetStatus());
    EXPECT_EQ(0.0f, loading->backgroundAlpha());
    // The animation goes only with the cover itself.
    EXPECT_TRUE(loading->animating());
    mDelegate->HideLoading();
    EXPECT_FALSE(loading->animating());
}

TEST_F(LaunchedShell, NotificationsAndUrls) {
    AppConfiguration::Get()->setValue("CFBundleDisplayName", "VeyGame");
    LocalNotification clock{"Hearts are full", {{"clockID", "myid"}}};
    LocalNotification other{"Other", {{"clockID", "theirs"}}};
    NotificationCenter::Get()->schedule(clock);
    NotificationCenter::Get()->schedule(other);
    mDelegate->setApplicationIconBadgeNumber(3);
    // Alerts left by earlier code may still be showing, so the check is relative to this count.
    const size_t alerts = AlertView::visibleAlerts().size();
    mDelegate->didReceiveLocalNotification(clock);
    EXPECT_EQ(0, mDelegate->applicationIconBadgeNumber());
    ASSERT_EQ(alerts + 1, AlertView::visibleAlerts().size());
    AlertView* shown = AlertView::visibleAlerts().back();
    EXPECT_EQ("VeyGame", shown->title());
    EXPECT_EQ("Hearts are full", shown->message());
    EXPECT_EQ((std::vector<std::string>{"关闭"}), shown->buttonTitles());
    EXPECT_TRUE(shown->pressButton(0));
    // Receiving the notification unschedules the one whose clockID is "myid"; the other stays.
    ASSERT_EQ(1u, NotificationCenter::Get()->scheduled().size());
    EXPECT_EQ("Other", NotificationCenter::Get()->scheduled()[0].alertBody);
    NotificationCenter::Get()->cancelAll();

    // With the push client started, a remote notification and the token reach the push server.
    PushPeer peer;
    ASSERT_TRUE(peer.listening());
    // Host and port must be set before startApp, so that the client talks to the local peer.
    PnConfig::getInstance()->setServerHost("127.0.0.1");
    PnConfig::getInstance()->setServerPort(peer.port());
    PnPush::startApp(2290000001u, "ABCDEF123456");
    mDelegate->didReceiveRemoteNotification({{"pn", NotificationInfo{{"bid", 9}, {"ts", 10}}}});
    // Token bytes become lowercase hex, two digits each: 0x01 gives "01", not "1".
    mDelegate->didRegisterForRemoteNotifications({0xAB, 0x01});
    EXPECT_EQ("ab01", mDelegate->deviceTokenPn());
    EXPECT_STREQ("ab01", ZoSystemInfo::GetDeviceTokenPn()) << "handed to the game";
    EXPECT_EQ("VeyGameAppstore", PnSetting::getInstance()->getChannel());
    ASSERT_TRUE(PumpMainQueueUntil([&]() { return peer.requests().size() == 3; })) << peer.requests().size();
    // A multiset ignores the order of arrival but still counts repeats, so a command sent twice
    // would fail.
    std::multiset<int> commands;
    for (const PushPeer::Request& request : peer.requests()) commands.insert(request.command);
    EXPECT_EQ((std::multiset<int>{4, 6, 16}), commands);
    // Exchanges are given time to finish before their config is reset and the peer goes out of
    // scope.
    PumpMainQueueUntil([]() { return PnOxnsExchange::LiveCount() == 0; });
    PnConfig::getInstance()->resetForTests();
    // A null value takes the place of the display name set at the top.
    AppConfiguration::Get()->setValue("CFBundleDisplayName", Json::Value());

    EXPECT_FALSE(mDelegate->handleOpenURL("other-app://login"));
    // The launch registered for remote notifications, as the device was not unregistered.
    EXPECT_TRUE(PumpMainQueueUntil([]() { return NotificationCenter::Get()->remoteRegistrations() >= 1; }));
}

// A name outside the device naming pattern, such as "linux", counts as not weak.
TEST(DeviceServices, WeakModels) {
    EXPECT_TRUE(IsWeakModel("iPod4,1"));
    EXPECT_TRUE(IsWeakModel("iPad1,1"));
    EXPECT_FALSE(IsWeakModel("iPhone3,1"));
    EXPECT_FALSE(IsWeakModel("linux"));
}
