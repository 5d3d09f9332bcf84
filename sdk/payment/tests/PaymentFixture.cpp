/*
 * Gives a payment test a local server peer, fixed bundle values and fresh shared state, and clears
 * that state again afterwards. SetUp starts the peer first because ResetPaymentSdk then takes it.
 * UseSession fills the singletons with one signed-in player and belongs after SetUp, which ends by
 * releasing the SDK's shared objects.
 */
#include "PaymentFixture.h"

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "PayTool.h"
#include "SingalHttpSubject.h"
#include "UrlOpener.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"

using namespace Corvane::Tally::IAP;

void PaymentFixture::SetUp() {
    ASSERT_TRUE(mRoot.Made());
    mPeer.reset(new FakePaymentPeer(kBaseKey));
    ASSERT_TRUE(mPeer->Started());
    ResetPaymentSdk(*mPeer, kBaseKey);
    AppConfiguration* bundle = AppConfiguration::Get();
    bundle->setValue("CFBundleIdentifier", "com.veygame.test");
    bundle->setValue("CFBundleShortVersionString", "1.2 beta");
    bundle->setValue("CFBundleVersion", "120");
    DeviceSettings::Get()->reset();
    UrlOpener::Get()->reset();
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    ReleasePaymentSdk();
}

void PaymentFixture::TearDown() {
    // The peer goes first, so work still queued meets a closed server and runs out here instead of
    // reaching into the next test.
    mPeer.reset();
    PumpUntilIdle();
    MainQueue::Get()->reset();
    ReleasePaymentSdk();
    DeviceSettings::Get()->reset();
}

void PaymentFixture::UseSession() {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    info->OpenId = "OPENID1";
    info->OpenKey = "openkey1";
    info->SessionID = std::string("hy_gameid");
    info->SessionType = "st_dummy";
    info->PfStr = std::string("desktop_m_qq-2001-iap");
    info->PfKeyStr = std::string("pfkey1");
    info->setOfferID(kOfferId);
    info->setCurrentSetting("test");
    VqKeyManager::sharedInstance()->setPayKey(kPayKey);
    VqKeyManager::sharedInstance()->setKeyTime("1700000000");
    Json::Value keys;
    keys["pay"] = kPayKey;
    mPeer->SetKeys(keys);
}
