#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "AnnouncementManager.h"
#include "CrashReporter.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterface.h"
#include "Keychain.h"
#include "KoInterface.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "TestTokens.h"
#include "YbsStore.h"
#include "ubxFile.h"

namespace {

constexpr auto PlatformToken = &MakeToken;

// The facade against the platform peer, with the game's observer installed.
class JqPlatformTest : public LoginPeerTest {
protected:
    void Store(int32_t platform, const std::string& openId, std::vector<TokenRet> tokens) {
        LoginRet record;
        record.platform = platform;
        record.open_id = openId;
        record.token = std::move(tokens);
        JqPlatform::GetInstance()->SetCurrentPlatform(platform);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
        UserDefaults::standardUserDefaults()->setInteger("currentPlatformType", platform);
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const Json::Value& request : mPeer.Requests()) paths.push_back(request["path"].asString());
        return paths;
    }
    // The statistics SDK's stored events, as text.
    static std::string StatisticsEvents() {
        Ybs::WaitUntilIdleForTests();
        YbsStore::Rows rows;
        YbsStore::getInstance()->execute("select content from events order by event_id", {}, &rows);
        std::string text;
        for (const auto& row : rows) text += row[0] + "\n";
        return text;
    }
};

}  // namespace

TEST_F(JqPlatformTest, TheFirstInstanceClearsThePerRunKeysOnce) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setString("Jq_PF", "pf");
    defaults->setString("Jq_PlatformId", "ko_m");
    defaults->setString("currentReportOpenId", "o");
    defaults->setBool("JqLocalLogReport", true);
    defaults->setInteger("backgroundTime", 77);
    defaults->setInteger("currentPlatformType", ePlatform_KoApp);
    ASSERT_TRUE(JqAuthRecord::savePfKey("secret-pf-key"));
    exp_call_back_func = nullptr;

    JqPlatform::DiscardForTests();
    JqPlatform* first = JqPlatform::GetInstance();
    for (const char* key : {"Jq_PF", "Jq_PlatformId", "currentReportOpenId"})
        EXPECT_FALSE(defaults->hasKey(key)) << key;
    std::string pfKey;
    EXPECT_FALSE(JqAuthRecord::loadPfKey(&pfKey));
    EXPECT_TRUE(defaults->hasKey("JqLocalLogReport"));
    EXPECT_FALSE(defaults->boolForKey("JqLocalLogReport"));
    EXPECT_EQ(defaults->integerForKey("backgroundTime"), 0);
    EXPECT_EQ(first->GetCurrentPlatform(), ePlatform_KoApp);
    EXPECT_EQ(exp_call_back_func, &JqPlatform::ExtCrashMessage);

    defaults->setString("Jq_PF", "pf-2");
    EXPECT_EQ(JqPlatform::GetInstance(), first);
    EXPECT_EQ(defaults->stringForKey("Jq_PF"), "pf-2") << "no second start-up";
    EXPECT_EQ(first->JqGetPf(), "pf-2");
    first->JqSetObserver(&mObserver);
}

TEST_F(JqPlatformTest, WakeUpDataWaitsForTheObserver) {
    Store(ePlatform_CpApp, "cp-user", {});
    JqPlatform* sdk = JqPlatform::GetInstance();
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    WakeupRet saved;
    saved.platform = ePlatform_KoApp;
    saved.open_id = "from-link";
    defaults->setObject("WakeupShareData", JqCommonMethods::getDictFromWakeUpRet(saved));
    defaults->setString("CpShareCode", "share-code");

    sdk->JqSetObserver(nullptr);
    EXPECT_TRUE(defaults->hasKey("WakeupShareData")) << "a null observer delivers nothing";
    sdk->JqSetObserver(&mObserver);
    ASSERT_EQ(mObserver.wakeups.size(), 1u);
    EXPECT_EQ(mObserver.wakeups[0].open_id, "from-link");
    EXPECT_FALSE(defaults->hasKey("WakeupShareData"));
    EXPECT_EQ(defaults->stringForKey("CpShareCode"), "share-code") << "kept for the next call";

    sdk->JqSetObserver(&mObserver);
    ASSERT_EQ(mObserver.wakeups.size(), 2u);
    EXPECT_EQ(mObserver.wakeups[1].open_id, "share-code");
    EXPECT_EQ(mObserver.wakeups[1].platform, ePlatform_CpApp);
    EXPECT_FALSE(defaults->hasKey("CpShareCode"));

    defaults->setString("CpShareCode", "");
    sdk->JqSetObserver(&mObserver);
    EXPECT_EQ(mObserver.wakeups.size(), 2u);
    EXPECT_FALSE(defaults->hasKey("CpShareCode"));
}

TEST_F(JqPlatformTest, TheStoredLogInDecidesTheLocalLogIn) {
    const int64_t later = mNow + 86400;
    const int64_t past = mNow - 10;
    JqPlatform* sdk = JqPlatform::GetInstance();

    sdk->SetCurrentPlatform(ePlatform_None);
    sdk->JqLoginWithLocalInfo();
    Store(ePlatform_GuestUser, "G1", {PlatformToken(eToken_GuestAccess, "g", past)});
    sdk->JqLoginWithLocalInfo();
    Store(ePlatform_KoApp, "K1", {PlatformToken(eToken_KoAccess, "a", past), PlatformToken(eToken_KoPay, "p", later)});
    sdk->JqLoginWithLocalInfo();
    ASSERT_EQ(mObserver.logins.size(), 3u);
    EXPECT_EQ(mObserver.logins[0].flag, eFlag_NoValidLogin);
    EXPECT_EQ(mObserver.logins[0].desc, "授权失败");
    EXPECT_EQ(mObserver.logins[0].platform, ePlatform_None);
    EXPECT_EQ(mObserver.logins[1].flag, eFlag_Guest_AccessExpired) << "reported as stored, no server check";
    EXPECT_EQ(mObserver.logins[1].open_id, "G1");
    EXPECT_EQ(mObserver.logins[2].flag, eFlag_NoValidLogin);
    EXPECT_EQ(mObserver.logins[2].platform, ePlatform_KoApp);
    EXPECT_TRUE(Paths().empty());

    // An expired chat access token with a valid refresh token is refreshed, a valid one checked.
    Store(ePlatform_CpApp, "C1",
          {PlatformToken(eToken_CpAccess, "a", past), PlatformToken(eToken_CpRefresh, "r", later)});
    sdk->JqLoginWithLocalInfo();
    ASSERT_TRUE(PumpUntilLogins(4));
    Store(ePlatform_CpApp, "C1",
          {PlatformToken(eToken_CpAccess, "a", later), PlatformToken(eToken_CpRefresh, "r", later)});
    sdk->JqLoginWithLocalInfo();
    ASSERT_TRUE(PumpUntilLogins(5));
    // The peer's record of a request may come after the answer was handled: wait for both records.
    const std::string refresh = "/auth/cpexpired_login/";
    ASSERT_TRUE(PumpUntil([this, &refresh] { return Bodies(refresh).size() >= 2; }));
    PumpUntilQuiet();
    const std::vector<Json::Value> bodies = Bodies(refresh);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["refreshToken"].asString(), "r");
    EXPECT_FALSE(bodies[0].isMember("isCheckToken"));
    EXPECT_EQ(bodies[1]["isCheckToken"].asString(), "1");
}

TEST_F(JqPlatformTest, LogInLogOutAndTheFacadesSmallAnswers) {
    JqPlatform* sdk = JqPlatform::GetInstance();
    // A guest needs no other app: registration, then the pf update, then the answer.
    sdk->JqSetPermission(0x12);
    sdk->JqLogin(ePlatform_GuestUser);
    ASSERT_TRUE(PumpUntilLogins(1));
    EXPECT_EQ(mObserver.logins[0].flag, eFlag_Succ);
    EXPECT_EQ(mObserver.logins[0].open_id, sdk->JqGetGuestID());
    LoginRet record;
    EXPECT_EQ(sdk->JqGetLoginRecord(record), ePlatform_GuestUser);
    EXPECT_FALSE(sdk->JqGetPfKey().empty());

    // The IM log-in asks for the permissions of the mask.
    sdk->JqSetPermission(0x00FFFFFF);
    sdk->JqLogin(ePlatform_KoApp);
    auto* ko = static_cast<KoInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_KoApp));
    EXPECT_EQ(ko->corvaneOAuth()->permissions(), std::vector<std::string>{"all"});
    sdk->JqLogin(7);
    EXPECT_EQ(sdk->GetCurrentPlatform(), 7);

    const std::string loginFile = [] {
        char documents[1024];
        ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents);
        return std::string(documents) + "/KestrelSDKAuth.dat";
    }();
    std::fclose(std::fopen(loginFile.c_str(), "wb"));
    const uint32_t hidden = AnnouncementManager::sharedInstance()->hideRequests();
    EXPECT_TRUE(sdk->JqLogout());
    EXPECT_EQ(sdk->GetCurrentPlatform(), ePlatform_None);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->integerForKey("currentPlatformType"), 0);
    EXPECT_EQ(std::fopen(loginFile.c_str(), "rb"), nullptr);
    MainQueue::Get()->Pump();
    EXPECT_EQ(AnnouncementManager::sharedInstance()->hideRequests(), hidden + 1);
    EXPECT_TRUE(sdk->JqLogout());
    MainQueue::Get()->Pump();
    EXPECT_EQ(AnnouncementManager::sharedInstance()->hideRequests(), hidden + 1) << "the second changes nothing";

    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("paytokenExpiredTime", 0);
    EXPECT_EQ(sdk->JqGetPaytokenValidTime(), 172800);
    defaults->setInteger("paytokenExpiredTime", 600);
    EXPECT_EQ(sdk->JqGetPaytokenValidTime(), 600);
    EXPECT_FALSE(sdk->JqSwitchUser(true)) << "no pending link";
    EXPECT_TRUE(sdk->JqSwitchUser(false));
}

TEST_F(JqPlatformTest, LinksAreRoutedByMarkerAndAppIdAndAdoptedOnlyFromTheirApp) {
    AppConfiguration::Get()->setValue("CpAppID", "cpx100");
    AppConfiguration::Get()->setValue("KoAppID", "1007");
    Store(ePlatform_KoApp, "K1",
          {PlatformToken(eToken_KoAccess, "OLDA", mNow + 86400), PlatformToken(eToken_KoPay, "OLDP", mNow + 86400)});
    const std::string link = "ko1007://wake?atoken=NEWA&ptoken=NEWP&openid=K1";
    auto storedAccess = [] {
        LoginRet record;
        JqAuthRecord::LoadLoginRecord(record);
        return record.token.empty() ? std::string() : record.token[0].value;
    };
    JqInterface::HandleOpenURL(link);
    EXPECT_EQ(storedAccess(), "OLDA") << "a link from an unknown sender is never adopted";
    ASSERT_EQ(mObserver.wakeups.size(), 1u) << "routed to the IM back-end by its app id";
    EXPECT_EQ(mObserver.wakeups[0].open_id, "K1");
    PumpUntilQuiet();
    EXPECT_TRUE(Paths().empty()) << "no marker: no pf update";

    // "ko_m" sets the marker and asks for the pf once; then the app ids route.
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    JqInterface::HandleOpenURL("ko1007://x?from=ko_m", "com.other.app");
    EXPECT_EQ(defaults->stringForKey("Jq_PlatformId"), "ko_m");
    JqInterface::HandleOpenURL("ko1007://x?from=ko_m", "com.other.app");
    PumpUntilQuiet();
    EXPECT_EQ(Paths(), std::vector<std::string>{"/auth/getlogin_info/"});
    AppConfiguration::Get()->setValue("CpAppID", Json::Value());
    AppConfiguration::Get()->setValue("KoAppID", Json::Value());
}

TEST_F(JqPlatformTest, ReportsChannelsAndTheCrashHook) {
    JqPlatform* sdk = JqPlatform::GetInstance();
    // The game's switch starts the statistics SDK with the IM app's key.
    AppConfiguration::Get()->setValue("KoAppID", "1007");
    sdk->JqEnableCrashReport(true, true);
    AppConfiguration::Get()->setValue("KoAppID", Json::Value());
    EXPECT_TRUE(Ybs::started());
    EXPECT_EQ(AnalyticsInterface::getAppKey(), "i1007");
    std::vector<KVPair> pairs = {{"a", ""}, {"", "b"}, {"c", "d"}};
    sdk->JqReportEvent("ev_pairs", pairs, false);
    const std::vector<AnalyticsEvent> events = AnalyticsInterface::keptEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "ev_pairs");
    EXPECT_EQ(events.back().params, (std::map<std::string, std::string>{{"c", "d"}})) << "no loginType for analytics";
    const std::string statistics = StatisticsEvents();
    EXPECT_NE(statistics.find("ev_pairs"), std::string::npos);
    EXPECT_NE(statistics.find("loginType"), std::string::npos);
    EXPECT_NE(statistics.find("None"), std::string::npos);

    const size_t before = AnalyticsInterface::keptEvents().size();
    sdk->JqReportEvent("ev_null", nullptr, true);
    EXPECT_EQ(AnalyticsInterface::keptEvents().size(), before);
    EXPECT_EQ(StatisticsEvents().find("ev_null"), std::string::npos);
    sdk->JqReportEvent("ev_body", "text", false);
    EXPECT_EQ(AnalyticsInterface::keptEvents().back().params.at("evtBody"), "text");

    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const struct {
        const char* pf;
        const char* channel;
    } pfs[] = {{"a-b-c-d", "b"}, {"a-b", ""}, {"a--c", ""}, {"", ""}};
    for (const auto& row : pfs) {
        defaults->setString("Jq_PF", row.pf);
        EXPECT_EQ(sdk->JqGetRegisterChannelId(), row.channel) << row.pf;
    }
    sdk->SetRegisterChannelId("10000");
    EXPECT_EQ(sdk->JqGetRegisterChannelId(), "10000");
    const Json::Value channel = AppConfiguration::Get()->objectForInfoDictionaryKey("CHANNEL_Tovra");
    AppConfiguration::Get()->setValue("CHANNEL_Tovra", Json::Value());
    EXPECT_EQ(sdk->JqGetChannelId(), "9528");
    AppConfiguration::Get()->setValue("CHANNEL_Tovra", "c77");
    EXPECT_EQ(sdk->JqGetChannelId(), "c77");
    AppConfiguration::Get()->setValue("CHANNEL_Tovra", channel);
    EXPECT_EQ(sdk->JqGetVersion(), "2.3.4i");

    CrashReporter::sharedInstance()->setAttachLog("");
    sdk->JqSetObserver(nullptr);
    EXPECT_EQ(JqPlatform::ExtCrashMessage(), 1);
    mObserver.crashText = "";
    sdk->JqSetObserver(&mObserver);
    EXPECT_EQ(JqPlatform::ExtCrashMessage(), 1);
    EXPECT_EQ(CrashReporter::sharedInstance()->getAttachLog(), "");
    mObserver.crashText = "stage 6";
    EXPECT_EQ(JqPlatform::ExtCrashMessage(), 1);
    EXPECT_EQ(CrashReporter::sharedInstance()->getAttachLog(), "stage 6");
    Ybs::ResetForTests();
}
