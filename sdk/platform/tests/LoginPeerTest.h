#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "FakePlatformPeer.h"
#include "JqAuthRecord.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "NexoJobManger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "RecordingObserver.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"
#include "Ybs.h"

// The platform server peer with the chat, IM and guest apps it knows, the SDK pointed at it, a
// clock frozen at the start of the test, and the game's observer installed.
class LoginPeerTest : public ::testing::Test {
protected:
    static constexpr const char* kCpKey = "cpkey-0123456789";
    static constexpr const char* kKoKey = "kokey-0123456789";
    static constexpr double kAnswerTimeoutSeconds = 10.0;
    // Shorter than the peer's hang (5 s), for a test of a request it does not answer.
    static constexpr double kHangTimeoutSeconds = 0.5;

    LoginPeerTest()
        : mPeer({std::string("cpx100=") + kCpKey, std::string("1007=") + kKoKey, std::string("G_1007=") + kKoKey}) {}

    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        ASSERT_TRUE(mPeer.Started());
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        JqPlatform::GetInstance()->Reset();
        JqInterfaceImpl::ResetForTests();
        AnalyticsInterface::ResetForTests();
        Ybs::ResetForTests();
        NexoJobManger::sharedInstance()->clearJobs();
        mNow = int64_t(std::time(nullptr));
        OpenApiCommon::SetClockForTests([this] { return mNow; });
        AppConfiguration* config = AppConfiguration::Get();
        // The push and notice switches are off and the push server unset unless a test sets them.
        for (const char* key : {"Nexo_PUSH_URL", "NeedNotice", "NoticeTime", "Nexo_PUSH_SWITCH", "Nexo_PnPUSH_URL"}) {
            config->setValue(key, Json::Value());
        }
        config->setValue("Nexo_URL", mPeer.Url());
        config->setValue("CpAppKey", kCpKey);
        config->setValue("KoAppKey", kKoKey);
        JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("cpx100");
        JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->setAppID("1007");
        JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser)->setAppID("G_1007");
        JqInterfaceImpl::ResetForTests();
        // Long enough for a loaded machine, where the peer may take seconds to answer; a test of a
        // peer that does not answer sets a short one of its own.
        OpenApiHttp::sharedInstance()->setTimeoutSeconds(kAnswerTimeoutSeconds);
        JqPlatform::GetInstance()->JqSetObserver(&mObserver);
    }

    void TearDown() override {
        OpenApiHttp::sharedInstance()->setTimeoutSeconds(OpenApiHttp::kDefaultTimeoutSeconds);
        OpenApiCommon::SetClockForTests(nullptr);
        JqPlatform::GetInstance()->Reset();
        NexoJobManger::sharedInstance()->clearJobs();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
    }

    // A stored log-in of platform with tokens valid for a day, each valued "tok" and its kind.
    void Store(int32_t platform, const std::string& openId, const std::vector<int32_t>& types) {
        LoginRet ret;
        ret.flag = eFlag_Succ;
        ret.platform = platform;
        ret.open_id = openId;
        for (int32_t type : types) ret.token.push_back({type, "tok" + std::to_string(type), mNow + 86400});
        JqPlatform::GetInstance()->SetCurrentPlatform(platform);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(ret));
    }

    // The bodies of the requests the peer received on path, in order.
    std::vector<Json::Value> Bodies(const std::string& path) {
        std::vector<Json::Value> bodies;
        for (const Json::Value& request : mPeer.Requests()) {
            if (request["path"].asString() == path) bodies.push_back(request["body"]);
        }
        return bodies;
    }

    // Pumps the main queue until done answers true. Requests are signed on their transfer's worker and
    // answered by a script peer, so a loaded machine can take seconds: the bound is 30 s.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            MainQueue::Get()->Pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    // Pumps until the observer heard count log-in answers.
    bool PumpUntilLogins(size_t count) {
        return PumpUntil([this, count] { return mObserver.logins.size() >= count; });
    }
    // Pumps until every request the SDK started has been answered and handled.
    void PumpUntilQuiet() {
        PumpUntil([] { return HttpConnection::InFlight() == 0; });
        MainQueue::Get()->Pump();
        MainQueue::Get()->Pump();
    }

    TempDataRoot mRoot;
    FakePlatformPeer mPeer;
    RecordingObserver mObserver;
    int64_t mNow = 0;
};
