#include <string>

#include <gtest/gtest.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "CrashReporter.h"
#include "CpInterface.h"
#include "GuestInterface.h"
#include "JqInterfaceImpl.h"
#include "KoInterface.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"
#include "Ybs.h"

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
        JqPlatform::GetInstance()->Reset();
        UserDefaults::ResetStandardUserDefaults();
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
    auto records = Ybs::records();
    ASSERT_EQ(records.size(), 3u);  // the start, then the account and the custom event once
    EXPECT_EQ(records[1].kind, Ybs::Record::kKoAccount);
    EXPECT_EQ(records[1].name, "OPEN1");
    EXPECT_EQ(records[2].name, "jqLogin");
    EXPECT_EQ(records[2].props.at("loginType"), "None");
    EXPECT_EQ(records[2].props.at("nexoVersion"), "2.3.4i");

    // A log-out clears the reported open id, so the same account reports again.
    UserDefaults::standardUserDefaults()->removeObjectForKey("currentReportOpenId");
    JqInterfaceImpl::UploadDeviceInfo("OPEN1");
    EXPECT_EQ(Ybs::records().size(), 5u);
}

}  // namespace
