#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "CpInterface.h"
#include "CrashReporter.h"
#include "GuestInterface.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "Keychain.h"
#include "KoInterface.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "OpenApiCommon.h"
#include "PlistJson.h"
#include "RecordingObserver.h"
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
    // The stored events without the session events.
    static std::vector<Json::Value> Reports() {
        std::vector<Json::Value> out;
        for (const Json::Value& event : StoredStatistics()) {
            if (event["et"] != 2) out.push_back(event);
        }
        return out;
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
    // No statistics server is set, so what the client was told waits in its store: the account and
    // the custom event once (the session events of every client that started come first).
    auto events = Reports();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["et"], 1001);
    EXPECT_EQ(events[0]["ko"], "OPEN1");
    EXPECT_EQ(events[1]["ei"], "jqLogin");
    EXPECT_EQ(events[1]["kv"]["loginType"], "None");
    EXPECT_EQ(events[1]["kv"]["nexoVersion"], "2.3.4i");

    // A log-out clears the reported open id, so the same account reports again.
    UserDefaults::standardUserDefaults()->removeObjectForKey("currentReportOpenId");
    JqInterfaceImpl::UploadDeviceInfo("OPEN1");
    EXPECT_EQ(Reports().size(), 4u);
}

}  // namespace

namespace {

class UrlLoginTest : public JqInterfaceImplTest {
protected:
    void StoreChat(const std::string& openId, int64_t expiresIn) {
        LoginRet ret;
        ret.flag = eFlag_Succ;
        ret.platform = ePlatform_CpApp;
        ret.open_id = openId;
        const int64_t now = int64_t(std::time(nullptr));
        ret.token = {{eToken_CpAccess, "OLDA", now + expiresIn}, {eToken_CpRefresh, "OLDR", now + expiresIn}};
        ret.pf = "oldpf";
        ret.pf_key = "oldkey";
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(ret));
    }
    static bool KeptUrlLogin(Json::Value* kept) {
        Keychain::Attributes attributes;
        std::vector<uint8_t> data;
        if (!Keychain::Get()->item("kUrlLoginInfo", &attributes, &data)) return false;
        return ParsePlist(std::string(data.begin(), data.end()), kept);
    }
};

TEST_F(UrlLoginTest, ALinksLogInIsAdoptedOnlyFromTheImOrChatApp) {
    const std::string chat = JqInterfaceImpl::CpAppSender();
    const std::string withToken =
        "cpx100://oauth?code=C&atoken=NEWA&openid=O1&expired=7200&refreshToken=NEWR&pf=P&pfkey=K";
    const std::string otherAccount = "cpx100://oauth?code=C&atoken=NEWA&openid=O2&expired=7200&refreshToken=NEWR";
    const std::string noToken = "cpx100://oauth?code=C&openid=O1";
    struct Row {
        const char* name;
        const char* stored;  // open id of the stored chat log-in; "" for none
        int64_t storedExpiresIn;
        const std::string* url;
        std::string sender;
        int32_t flag;
        const char* accessAfter;  // the stored access token afterwards
        int64_t linkDaysOld = 0;  // the link's tokens were issued this long ago
    };
    const Row rows[] = {
        {"nothing stored, chat app", "", 0, &withToken, chat, eFlag_UrlLogin_Adopted, "NEWA"},
        {"nothing stored, other app", "", 0, &withToken, "com.other.app", eFlag_UrlLogin_OtherAccount, ""},
        {"nothing stored, unknown sender", "", 0, &withToken, "", eFlag_UrlLogin_OtherAccount, ""},
        {"nothing stored, no atoken", "", 0, &noToken, chat, eFlag_UrlLogin_Invalid, ""},
        {"same account, chat app", "O1", 86400, &withToken, chat, eFlag_UrlLogin_SameAccount, "NEWA"},
        {"same account, other app", "O1", 86400, &withToken, "com.other.app", eFlag_UrlLogin_OtherAccount, "OLDA"},
        {"other account, stored valid", "O1", 86400, &otherAccount, chat, eFlag_UrlLogin_OtherAccount, "OLDA"},
        {"no atoken, stored valid", "O1", 86400, &noToken, chat, 0, "OLDA"},
        {"other account, stored expired", "O1", -86400, &otherAccount, chat, eFlag_UrlLogin_OtherAccount, "OLDA"},
        {"no atoken, stored expired", "O1", -86400, &noToken, chat, eFlag_UrlLogin_Invalid, "OLDA"},
        {"same account, link expired", "O1", 86400, &withToken, chat, 0, "OLDA", 60},
        {"other account, link expired, stored valid", "O1", 86400, &otherAccount, chat, eFlag_UrlLogin_OtherAccount,
         "OLDA", 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CpDBHelper::shareInstance()->deleteWith(Json::Value());
        Keychain::Get()->deleteItem("kUrlLoginInfo");
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
        if (*row.stored != '\0') StoreChat(row.stored, row.storedExpiresIn);
        JqInterfaceImpl* chatBackEnd = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
        const int64_t issued = int64_t(std::time(nullptr)) - row.linkDaysOld * 86400;
        OpenApiCommon::SetClockForTests([issued] { return issued; });
        EXPECT_EQ(chatBackEnd->parseUrl(*row.url, row.sender), row.flag);
        OpenApiCommon::SetClockForTests(nullptr);

        LoginRet stored;
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
        JqAuthRecord::LoadLoginRecord(stored);
        std::string access;
        for (const TokenRet& token : stored.token) {
            if (token.type == eToken_CpAccess) access = token.value;
        }
        EXPECT_EQ(access, row.accessAfter);
        if (row.flag == eFlag_UrlLogin_SameAccount) {
            // Refreshed in place: the list keeps its order, and pf and pf key come with the link.
            ASSERT_EQ(stored.token.size(), 2u);
            EXPECT_EQ(stored.token[1].value, "NEWR");
            EXPECT_EQ(stored.pf, "P");
            EXPECT_EQ(stored.pf_key, "K");
        }
        Json::Value kept;
        ASSERT_TRUE(KeptUrlLogin(&kept)) << "every link of a log-in platform is kept";
        EXPECT_EQ(kept["openId"].asString(), *row.url == noToken ? "" : (*row.url == withToken ? "O1" : "O2"));
        if (*row.url == noToken) {
            EXPECT_EQ(kept["flag"].asInt(), -1);
        }
    }

    // A link of no log-in platform yields 0 and leaves the kept log-in alone.
    Keychain::Get()->deleteItem("kUrlLoginInfo");
    EXPECT_EQ(JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->parseUrl("http://x/?atoken=A&openid=O", chat), 0);
    Json::Value kept;
    EXPECT_FALSE(KeptUrlLogin(&kept));
}

TEST_F(UrlLoginTest, GuestSharesAreRefusedOnceAndTokenSettersKeepTheirKinds) {
    RecordingObserver observer;
    JqPlatform::GetInstance()->JqSetObserver(&observer);
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_GuestUser);
    JqInterfaceImpl* chat = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    const uint8_t image[] = {1, 2, 3};
    EXPECT_FALSE(chat->sendPhotoContent(0, "tag", image, 3, "", ""));
    ASSERT_EQ(observer.shares.size(), 1u);
    EXPECT_EQ(observer.shares[0].flag, eFlag_Guest_ShareUnavailable);
    EXPECT_EQ(observer.shares[0].platform, ePlatform_GuestUser);
    EXPECT_EQ(observer.shares[0].desc, "在Guest模式下不可用");
    JqPlatform::GetInstance()->JqSetObserver(nullptr);

    StoreChat("O1", 86400);
    JqInterfaceImpl* base = JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser);
    base->setToken("", eToken_CpAccess, "X", 5);  // refused for every platform
    base->setToken("", eToken_KoPay, "X", 5);     // not a chat kind
    base->setToken("", eToken_CpRefresh, "R2", -5);
    LoginRet stored;
    JqAuthRecord::LoadLoginRecord(stored);
    ASSERT_EQ(stored.token.size(), 2u);
    EXPECT_EQ(stored.token[0].value, "OLDA");
    EXPECT_EQ(stored.token[1].value, "R2");
    EXPECT_EQ(stored.token[1].expiration, -5) << "the timestamp is widened with its sign";
    ASSERT_TRUE(OpenApiCommon::getAppIdByPlatform(ePlatform_CpApp).empty());
    EXPECT_TRUE(base->feedBack("game", "text")) << "true: without the platform's app id nothing goes out";
}

TEST_F(UrlLoginTest, ALaunchLinkWakesTheGameOrWaitsForItsObserver) {
    struct WakeupObserver : RecordingObserver {
        void OnWakeupNotify(WakeupRet& ret) override { wakeups.push_back(ret); }
        std::vector<WakeupRet> wakeups;
    };
    WakeupObserver observer;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    JqInterfaceImpl* base = JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser);
    struct Row {
        const char* url;
        bool observed;
        const char* openId;  // "" when the wake-up is dropped
        int32_t platform;
    };
    const Row rows[] = {
        {"Ko1007://share?user_openid=U1&openid=U2&gift=3", true, "U1", ePlatform_KoApp},
        {"cpx100://share?user_openid=&openid=U2", true, "U2", ePlatform_CpApp},
        {"other://share?openid=U3", false, "U3", ePlatform_None},
        {"Ko1007://share?gift=3", true, "", ePlatform_KoApp},
        {"Ko1007://share?gift=3", false, "", ePlatform_KoApp},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        observer.wakeups.clear();
        defaults->removeObjectForKey("KoShareCode");
        defaults->removeObjectForKey("WakeupShareData");
        JqPlatform::GetInstance()->JqSetObserver(row.observed ? &observer : nullptr);
        EXPECT_TRUE(base->doHandleOpenURL(row.url, "com.other.app"));
        const bool delivered = *row.openId != '\0';
        EXPECT_EQ(observer.wakeups.size(), delivered && row.observed ? 1u : 0u);
        EXPECT_EQ(defaults->stringForKey("KoShareCode"), delivered && !row.observed ? row.openId : "");
        if (!observer.wakeups.empty()) {
            EXPECT_EQ(observer.wakeups[0].open_id, row.openId);
            EXPECT_EQ(observer.wakeups[0].platform, row.platform);
            EXPECT_FALSE(observer.wakeups[0].extInfo.empty());
        }
        if (delivered && !row.observed) {
            const WakeupRet waiting = JqCommonMethods::getWakeUpRetFromDict(defaults->objectForKey("WakeupShareData"));
            EXPECT_EQ(waiting.open_id, row.openId);
        }
    }
    JqPlatform::GetInstance()->JqSetObserver(nullptr);
}

}  // namespace
