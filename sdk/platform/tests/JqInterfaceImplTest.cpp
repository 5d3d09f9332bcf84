#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "CrashReporter.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsStore.h"

namespace {

class JqInterfaceImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        JqPlatform::GetInstance()->Reset();
        JqInterfaceImpl::ResetForTests();
        Ybs::ResetForTests();
        Ybs::startWithAppkey("stat");
    }
    void TearDown() override {
        Ybs::ResetForTests();
        JqPlatform::GetInstance()->Reset();
        UserDefaults::ResetStandardUserDefaults();
    }
    // The statistics client's stored events, oldest first.
    static std::vector<Json::Value> StoredStatistics() {
        Ybs::WaitUntilIdleForTests();
        YbsStore::Rows rows;
        YbsStore::getInstance()->execute("select content from events order by event_id", {}, &rows);
        std::vector<Json::Value> events;
        for (const auto& row : rows) {
            Json::Value event;
            std::string errors;
            std::istringstream in(row[0]);
            Json::parseFromStream(Json::CharReaderBuilder(), in, &event, &errors);
            events.push_back(event);
        }
        return events;
    }
    TempDataRoot mRoot;
};

TEST_F(JqInterfaceImplTest, BackEndsHoldTheirAppIdsAndTheRegistryFallsBackToTheLastAsked) {
    AppConfiguration* config = AppConfiguration::Get();
    config->setValue("KoAppID", "100703379");
    config->setValue("CpAppID", "cpx25d7b0e1");
    EXPECT_EQ(KoInterface().appID(), "100703379");
    EXPECT_EQ(CpInterface().appID(), "cpx25d7b0e1");
    EXPECT_EQ(GuestInterface().appID(), "G_100703379");
    config->setValue("KoAppID", "");
    EXPECT_EQ(GuestInterface().appID(), "G_cpx25d7b0e1");

    JqInterfaceImpl* cp = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    JqInterfaceImpl* ko = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    JqInterfaceImpl* guest = JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser);
    ASSERT_TRUE(cp && ko && guest);
    EXPECT_NE(cp, ko);
    EXPECT_NE(ko, guest);
    EXPECT_EQ(JqInterfaceImpl::getLoginInstance(ePlatform_CpApp), cp) << "one object per platform";

    EXPECT_EQ(JqInterfaceImpl::getLoginInstance(3), nullptr);
    EXPECT_EQ(JqInterfaceImpl::platformID(), 3);
    JqInterfaceImpl::ResetForTests();
    EXPECT_EQ(JqInterfaceImpl::getLoginInstance(), nullptr) << "no record, nothing asked";
    JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser);
    EXPECT_EQ(JqInterfaceImpl::getLoginInstance(), guest);
}

TEST_F(JqInterfaceImplTest, DeviceInfoIsReportedOncePerOpenId) {
    AnalyticsInterface::ResetForTests();
    JqInterfaceImpl::UploadDeviceInfo("");
    JqInterfaceImpl::UploadDeviceInfo("OPEN1");
    JqInterfaceImpl::UploadDeviceInfo("OPEN1");
    EXPECT_EQ(CrashReporter::sharedInstance()->getUserId(), "OPEN1");
    EXPECT_EQ(AnalyticsInterface::getUserId(), "OPEN1");
    // No statistics server is set, so what the client was told waits in its store.
    auto events = StoredStatistics();
    ASSERT_EQ(events.size(), 3u);  // the session, then the account and the custom event once
    EXPECT_EQ(events[0]["et"], 2);
    EXPECT_EQ(events[1]["et"], 1001);
    EXPECT_EQ(events[1]["ko"], "OPEN1");
    EXPECT_EQ(events[2]["ei"], "jqLogin");
    EXPECT_EQ(events[2]["kv"]["loginType"], "None");
    EXPECT_EQ(events[2]["kv"]["nexoVersion"], "2.3.4i");

    // A log-out clears the reported open id, so the same account reports again.
    UserDefaults::standardUserDefaults()->removeObjectForKey("currentReportOpenId");
    JqInterfaceImpl::UploadDeviceInfo("OPEN1");
    EXPECT_EQ(StoredStatistics().size(), 5u);
}

}  // namespace
