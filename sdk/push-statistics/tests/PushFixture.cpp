#include "PushFixture.h"

#include <cstdlib>
#include <ctime>

#include "AppConfiguration.h"
#include "ApplicationState.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "NotificationCenter.h"
#include "PnConfig.h"
#include "PnOxnsExchange.h"
#include "PnPushClient.h"
#include "PnSetting.h"
#include "PnStore.h"
#include "UserDefaults.h"
#include "YbsClock.h"

std::atomic<int64_t> PushFixture::sNow{PushFixture::kStart};
const std::vector<uint8_t> PushFixture::kToken = {0x0a, 0x0b, 0x0c, 0x0d};

void PushFixture::SetUp() {
    ASSERT_TRUE(mRoot.Made());
    setenv("TZ", "UTC", 1);
    tzset();
    sNow = kStart;
    YbsClock::SetForTests([]() { return sNow.load(); });
    UserDefaults::ResetStandardUserDefaults();
    DeviceSettings::Get()->reset();
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    AppConfiguration::Get()->setValue("CFBundleIdentifier", "com.veygame.push");
    AppConfiguration::Get()->setValue("CFBundleDisplayName", "VeyGame");
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", "2.1.0");
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    ApplicationState::setApplicationState(ApplicationState::kActive);
    NotificationCenter::Get()->cancelAll();
    PnSetting::getInstance()->setChannel("");
    PnSetting::getInstance()->setGameServer("");
    mPeer.reset(new PushPeer());
    ASSERT_TRUE(mPeer->listening());
    for (OqsCopy copy : {OqsCopy::kApp, OqsCopy::kPlatform}) {
        PnSqlite::For(copy)->resetForTests();
        PnPushClient::For(copy).resetForTests();
        PnConfig* config = PnConfig::For(copy);
        config->setServerHost("127.0.0.1");
        config->setDefaultHost("127.0.0.1");
        config->setServerPort(mPeer->port());
        config->setExchangeTimeoutSeconds(5);
    }
}

void PushFixture::TearDown() {
    PumpMainQueueUntil([]() { return PnOxnsExchange::LiveCount() == 0; });
    Settle();
    mPeer.reset();
    for (OqsCopy copy : {OqsCopy::kApp, OqsCopy::kPlatform}) {
        PnSqlite::For(copy)->resetForTests();
        PnPushClient::For(copy).resetForTests();
    }
    MainQueue::Get()->reset();
    YbsClock::SetForTests(nullptr);
    for (const char* key : {"CFBundleIdentifier", "CFBundleDisplayName", "CFBundleShortVersionString"})
        AppConfiguration::Get()->setValue(key, Json::Value());
    UserDefaults::ResetStandardUserDefaults();
}

void PushFixture::Settle() {
    PnSqlite::For(OqsCopy::kApp)->queue().sync([]() {});
    PnSqlite::For(OqsCopy::kPlatform)->queue().sync([]() {});
}

::testing::AssertionResult PushFixture::Exchanged(size_t n) {
    const bool done =
        PumpMainQueueUntil([&]() { return mPeer->requests().size() >= n && PnOxnsExchange::LiveCount() == 0; });
    Settle();
    if (done && mPeer->requests().size() == n) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "requests: " << mPeer->requests().size() << ", exchanges left "
                                         << PnOxnsExchange::LiveCount();
}

std::vector<PushPeer::Request> PushFixture::Commands(uint8_t command) {
    std::vector<PushPeer::Request> found;
    for (const PushPeer::Request& request : mPeer->requests()) {
        if (request.command == command) found.push_back(request);
    }
    return found;
}
