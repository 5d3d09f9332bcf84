#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "DBHelper.h"
#include "DeviceSettings.h"
#include "JqAuthRecord.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "NoticeTestSupport.h"
#include "OpenApiCommon.h"
#include "TempDataRoot.h"
#include "UIScreen.h"
#include "UIViewController.h"
#include "UIWindow.h"
#include "UrlOpener.h"
#include "UserDefaults.h"

// The game's observer in these tests: counts what reaches the game.
class GameObserver : public JqPlatformObserver {
public:
    void OnLoginNotify(LoginRet&) override { ++logins; }
    void OnShareNotify(ShareRet& ret) override { shares.push_back(ret.flag); }
    void OnWakeupNotify(WakeupRet&) override {}
    void OnRelationNotify(RelationRet&) override {}
    void OnLocationNotify(RelationRet&) override {}
    void OnLocationGotNotify(LocationRet&) override {}
    void OnFeedbackNotify(int, std::string) override {}
    std::string OnCrashExtMessageNotify() override { return std::string(); }
    int logins = 0;
    std::vector<int32_t> shares;
};

// A data root of its own, the notice tests' copy of the sample bundle, a 320 x 568 app window with a root
// controller, a manual main-queue clock, the facade with the game's observer, and the activity
// centre at zms.example.
class NoticesTestBase : public ::testing::Test {
protected:
    static constexpr const char* kCpKey = "cpkey-0123456789";
    static constexpr const char* kZms = "http://zms.example/zms/center.php";
    static constexpr int64_t kNow = 1800000000;

    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        // The SDK's log file lives in the Caches folder.
        ASSERT_EQ(0, std::system(("mkdir -p '" + mRoot.Path() + "/Library/Caches'").c_str()));
        // The notice tests' copy of the sample bundle: the SDK finds its bundle once per process.
        ASSERT_TRUE(AppConfiguration::Get()->setBundlePath(UseNoticeTestBundle()));
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        UrlOpener::Get()->reset();
        AnalyticsInterface::ResetForTests();
        ui::Orientation::reset();
        DeviceSettings::Get()->reset();
        DeviceSettings::Get()->setSystemVersion("8.0");
        DeviceSettings::Get()->setScreen(640, 1136, 2.0f);
        AppConfiguration* config = AppConfiguration::Get();
        for (const char* key : {"Nexo_URL", "Nexo_PUSH_URL", "NeedNotice", "Nexo_PUSH_SWITCH"}) {
            config->setValue(key, Json::Value());
        }
        config->setValue("CpAppKey", kCpKey);
        config->setValue("ZMS_URL", kZms);
        JqPlatform::GetInstance()->Reset();
        JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("cpx100");
        OpenApiCommon::SetClockForTests([] { return kNow; });
        JqPlatform::GetInstance()->JqSetObserver(&mGame);
        mWindow = std::make_unique<ui::Window>(ui::Rect{0, 0, 320, 568});
        mRootController = std::make_shared<ui::ViewController>();
        mWindow->setRootViewController(mRootController);
        mWindow->makeKeyAndVisible();
        ui::Window::SetAppWindow(mWindow.get());
    }

    void TearDown() override {
        Pump(10.0);
        ui::Window::SetAppWindow(nullptr);
        mWindow.reset();
        JqPlatform::GetInstance()->Reset();
        OpenApiCommon::SetClockForTests(nullptr);
        ui::Orientation::reset();
        DeviceSettings::Get()->reset();
        MainQueue::Get()->reset();
        DBHelper::ResetShared();
        UserDefaults::ResetStandardUserDefaults();
        for (uint64_t id : mObservers) NamedNotificationCenter::defaultCenter()->removeObserver(id);
    }

    // Stores a chat-app log-in of openId with the access token and makes it the current one.
    void StoreChatLogin(const std::string& openId, const std::string& token) {
        LoginRet record;
        record.flag = eFlag_Succ;
        record.platform = ePlatform_CpApp;
        record.open_id = openId;
        TokenRet access;
        access.type = eToken_CpAccess;
        access.value = token;
        access.expiration = kNow + 7200;
        TokenRet refresh = access;
        refresh.type = eToken_CpRefresh;
        refresh.value = "refresh-" + token;
        record.token = {refresh, access};
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
    }

    // Runs the main queue for seconds of its clock, in frames.
    static void Pump(double seconds) {
        MainQueue* queue = MainQueue::Get();
        queue->Pump();
        for (double t = 0.0; t < seconds; t += 1.0 / 30.0) {
            queue->advance(33334);
            queue->Pump();
        }
    }

    // The ad events reported since the test began, as "kind:adid".
    static std::vector<std::string> AdEvents() {
        std::vector<std::string> events;
        for (const AnalyticsEvent& event : AnalyticsInterface::keptEvents()) {
            if (event.name.compare(0, 8, "Nexo_AD_") != 0) continue;
            auto id = event.params.find("adid");
            events.push_back(event.name.substr(8) + ":" + (id == event.params.end() ? "" : id->second));
        }
        return events;
    }

    // Keeps the names of the notifications posted under names, in order.
    void Listen(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            mObservers.push_back(NamedNotificationCenter::defaultCenter()->addObserver(
                name, [this](const NamedNotification& note) { mPosted.push_back(note.name); }));
        }
    }

    TempDataRoot mRoot;
    GameObserver mGame;
    std::unique_ptr<ui::Window> mWindow;
    std::shared_ptr<ui::ViewController> mRootController;
    std::vector<uint64_t> mObservers;
    std::vector<std::string> mPosted;
};
