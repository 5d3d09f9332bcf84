#include <ctime>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "NSDataURLCoding.h"
#include "NamedNotificationCenter.h"
#include "OpenApiCommon.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"

namespace {

class JqCommonMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        DeviceSettings::Get()->reset();
        OpenApiCommon::SetClockForTests([this] { return mNow; });
    }
    void TearDown() override {
        OpenApiCommon::SetClockForTests(nullptr);
        DeviceSettings::Get()->reset();
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
        UserDefaults::ResetStandardUserDefaults();
    }
    TempDataRoot mRoot;
    int64_t mNow = 1700000000;
};

TEST_F(JqCommonMethodsTest, UrlPairsKeepOnlyCompletePiecesAfterTheFirstQuestionMark) {
    using Pairs = std::map<std::string, std::string>;
    const struct {
        const char* url;
        Pairs pairs;
    } rows[] = {
        {"?a=1&b=2", {}},
        {"", {}},
        {"app://x", {}},
        {"app://x?a=1&b=&=2&c&&d=4=5", {{"a", "1"}, {"d", "4=5"}}},
        {"app://x?a=1&a=2&p=%41#f", {{"a", "2"}, {"p", "%41#f"}}},
        {"app://x?q=1?r=2", {{"q", "1?r=2"}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(JqCommonMethods::getKeyValueDictinonaryFromUrlString(row.url), row.pairs) << row.url;
    }
}

TEST_F(JqCommonMethodsTest, EscapingLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(JqCommonMethods::escapedString("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(JqCommonMethods::escapedString("!*'();:@&=+$,/?%#[] "),
              "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D%20");
    EXPECT_EQ(JqCommonMethods::escapedString("\xE4\xB8\xAD"), "%E4%B8%AD");
    EXPECT_EQ(JqCommonMethods::makeParamtersString({{"k y", "v&1"}, {"z", "2"}}), "k%20y=v%261&z=2");
    std::string decoded;
    EXPECT_TRUE(JqCommonMethods::replacingCFURLPercentEscapes("WiFi%3B%E4%B8%AD", &decoded));
    EXPECT_EQ(decoded, "WiFi;\xE4\xB8\xAD");
    EXPECT_FALSE(JqCommonMethods::replacingCFURLPercentEscapes("%E4%B8", &decoded));
    EXPECT_FALSE(JqCommonMethods::replacingCFURLPercentEscapes("%4", &decoded));
    EXPECT_FALSE(JqCommonMethods::replacingCFURLPercentEscapes("", &decoded));
}

TEST(NSDataURLCodingTest, BytesCodeForUrlsAndBack) {
    const std::string text = "a b~/\xE4";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(NSDataURLCoding::toHexString(bytes), "6120627e2fe4");
    EXPECT_EQ(NSDataURLCoding::stringWithoutURLEncoding(bytes), "a+b%7E%2F%E4");
    EXPECT_EQ(NSDataURLCoding::encodeForURL(bytes), "a%2520b%257E%252F%25E4");
    EXPECT_EQ(NSDataURLCoding::encodeForOauthBaseString(bytes), "a%2520b~%252F%25E4");
    const std::string coded = "a+b%7E%2F%E4";
    EXPECT_EQ(NSDataURLCoding::dataWithoutURLDecoding(std::vector<uint8_t>(coded.begin(), coded.end())), bytes);
}

TEST_F(JqCommonMethodsTest, WakeUpDictionariesRoundTripInPairOrder) {
    WakeupRet ret;
    ret.flag = 3003;
    ret.platform = ePlatform_KoApp;
    ret.open_id = "OPEN";
    ret.media_tag_name = "MSG_INVITE";
    ret.messageExt = "ext";
    ret.lang = "zh";
    for (const char* key : {"zeta", "alpha", "mid"}) ret.extInfo.push_back({key, std::string("v-") + key});
    const Json::Value dict = JqCommonMethods::getDictFromWakeUpRet(ret);
    EXPECT_EQ(dict["vector_num"].asInt(), 3);
    EXPECT_EQ(dict["vec0"].asString().substr(0, 8), "bplist00");
    const WakeupRet back = JqCommonMethods::getWakeUpRetFromDict(dict);
    EXPECT_EQ(back.flag, 3003);
    EXPECT_EQ(back.platform, ePlatform_KoApp);
    EXPECT_EQ(back.open_id, "OPEN");
    EXPECT_EQ(back.media_tag_name, "MSG_INVITE");
    EXPECT_EQ(back.messageExt, "ext");
    EXPECT_EQ(back.lang, "zh");
    EXPECT_EQ(back.desc, "");
    ASSERT_EQ(back.extInfo.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.extInfo[i].key, ret.extInfo[i].key);
        EXPECT_EQ(back.extInfo[i].value, ret.extInfo[i].value);
    }

    Json::Value broken = dict;
    broken["vec1"] = "not an archive";
    EXPECT_EQ(JqCommonMethods::getWakeUpRetFromDict(broken).extInfo.size(), 2u) << "an unreadable entry is skipped";
    broken["vector_num"] = 0;
    EXPECT_TRUE(JqCommonMethods::getWakeUpRetFromDict(broken).extInfo.empty());

    Json::Value query(Json::objectValue);
    query["b"] = "2";
    query["a"] = "1";
    query["empty"] = "";
    query["n"] = 5;
    const std::vector<KVPair> pairs = JqCommonMethods::getVectorFromDict(query);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].key, "a");
}

TEST_F(JqCommonMethodsTest, ABackgroundStayIsReportedOnlyBeyondSixHundredSeconds) {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    const size_t before = center->observerCount(NamedNotificationCenter::kDidEnterBackground);
    JqCommonMethods::registerBackgroundEvent();
    JqCommonMethods::registerBackgroundEvent();
    EXPECT_LE(center->observerCount(NamedNotificationCenter::kDidEnterBackground), before + 1) << "hooked once";
    UserDefaults* defaults = UserDefaults::standardUserDefaults();

    const struct {
        int64_t away;
        bool keptByForeground;
        bool reported;
    } rows[] = {{599, false, false}, {600, true, false}, {601, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.away);
        const int64_t left = mNow;
        center->postNotification(NamedNotificationCenter::kDidEnterBackground);
        EXPECT_EQ(defaults->integerForKey("backgroundTime"), left);
        mNow += row.away;
        center->postNotification(NamedNotificationCenter::kWillEnterForeground);
        EXPECT_EQ(defaults->hasKey("backgroundTime"), row.keptByForeground);
        const Json::Value info = JqCommonMethods::getDeviceInfo();
        EXPECT_EQ(info.isMember("isFromBackground"), row.reported);
        if (row.reported) {
            EXPECT_EQ(info["pausedTime"].asInt64(), row.away);
            EXPECT_EQ(info["backgroundTime"].asInt64(), left);
            EXPECT_EQ(info["currentTime"].asInt64(), mNow);
        }
        EXPECT_EQ(defaults->integerForKey("backgroundTime"), 0);
    }
}

TEST_F(JqCommonMethodsTest, DeviceInformationAndModelNames) {
    DeviceSettings* device = DeviceSettings::Get();
    device->setMachine("iPad2,5");
    device->setDeviceName("Desk");
    device->setSystemVersion("7.1");
    device->setScreen(1536, 2048, 2.0f);
    device->setReachability(DeviceSettings::kReachableViaWiFi);
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", "1.2.0");
    const Json::Value info = JqCommonMethods::getDeviceInfo();
    EXPECT_EQ(info["mid"].asString(), JqCommonMethods::stringWithUUID());
    EXPECT_EQ(info["mid"].asString().size(), 36u);
    EXPECT_EQ(info["appVersion"].asString(), "1.2.0");
    EXPECT_EQ(info["osSystem"].asString(), "ios");
    EXPECT_EQ(info["osVersion"].asString(), "7.1");
    EXPECT_EQ(info["deviceName"].asString(), "Desk");
    EXPECT_EQ(info["deviceResolution"].asString(), "1536*2048");
    EXPECT_EQ(info["deviceApn"].asString(), "WiFi");
    EXPECT_EQ(info["deviceTradeMark"].asString(), "iPad Mini");
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", Json::Value());
    EXPECT_FALSE(JqCommonMethods::getDeviceInfo().isMember("appVersion"));

    const struct {
        const char* machine;
        const char* model;
    } rows[] = {{"iPhone6,2", "iPhone5S"}, {"x86_64", "Simulator"}, {"iPhone7,2", "iPhone7,2"}, {"", ""}};
    for (const auto& row : rows) {
        device->setMachine(row.machine);
        EXPECT_EQ(JqCommonMethods::getCurrentDeviceModel(), row.model) << row.machine;
    }
}

TEST_F(JqCommonMethodsTest, PushAppIdsAndScreenDirection) {
    JqInterfaceImpl* ko = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    JqInterfaceImpl* cp = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    const struct {
        const char* ko;
        const char* cp;
        const char* all;
    } rows[] = {{"1007", "cpx1", "1007|cpx1"}, {"", "cpx1", "cpx1"}, {"1007", "", "1007"}, {"", "", ""}};
    for (const auto& row : rows) {
        ko->setAppID(row.ko);
        cp->setAppID(row.cp);
        EXPECT_EQ(JqCommonMethods::getPushReqAppID(""), row.all);
    }
    ko->setAppID("1007");
    cp->setAppID("cpx1");
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
    EXPECT_EQ(JqCommonMethods::getPushReqAppID("push"), "cpx1");
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
    EXPECT_EQ(JqCommonMethods::getPushReqAppID("push"), "");

    AppConfiguration* config = AppConfiguration::Get();
    const char* kKey = "UISupportedInterfaceOrientations";
    config->setValue(kKey, Json::Value());
    EXPECT_EQ(JqCommonMethods::getScreenDir(), 0);
    Json::Value list(Json::arrayValue);
    list.append("UIInterfaceOrientationPortrait");
    config->setValue(kKey, list);
    EXPECT_EQ(JqCommonMethods::getScreenDir(), 1);
    list.append("UIInterfaceOrientationLandscapeRight");
    config->setValue(kKey, list);
    EXPECT_EQ(JqCommonMethods::getScreenDir(), 0);
    config->setValue(kKey, Json::Value());
}

}  // namespace

namespace {

TEST_F(JqCommonMethodsTest, NoticeAndAdEventsReportTheStoredAccount) {
    AnalyticsInterface::ResetForTests();
    mNow = int64_t(std::time(nullptr));
    LoginRet ret;
    ret.flag = eFlag_Succ;
    ret.platform = ePlatform_KoApp;
    ret.open_id = "koOPEN";
    ret.token = {{eToken_KoAccess, "A", mNow + 86400}, {eToken_KoPay, "P", mNow + 86400}};
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
    ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(ret));

    JqCommonMethods::reportNoticeEvent(1, "M9");
    JqCommonMethods::reportAdEvent(2, "AD7");
    JqCommonMethods::reportNoticeEvent(2, "");  // no id, nothing reported
    JqCommonMethods::reportAdEvent(1, "");
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
    JqCommonMethods::reportAdEvent(1, "AD8");

    std::vector<AnalyticsEvent> events;
    for (const AnalyticsEvent& event : AnalyticsInterface::keptEvents()) {
        if (event.name.compare(0, 5, "Nexo_") == 0) events.push_back(event);
    }
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Nexo_NOTICE_1");
    EXPECT_TRUE(events[0].succeed);
    EXPECT_EQ(events[0].params,
              (std::map<std::string, std::string>{{"messageId", "M9"}, {"accountType", "2"}, {"openid", "koOPEN"}}));
    EXPECT_EQ(events[1].name, "Nexo_AD_2");
    EXPECT_EQ(events[1].params,
              (std::map<std::string, std::string>{{"adid", "AD7"}, {"adType", "2"}, {"openid", "koOPEN"}}));
    EXPECT_EQ(events[2].name, "Nexo_AD_1");
    EXPECT_EQ(events[2].params, (std::map<std::string, std::string>{{"adid", "AD8"}, {"adType", "0"}, {"openid", ""}}))
        << "without a log-in";
}

}  // namespace
