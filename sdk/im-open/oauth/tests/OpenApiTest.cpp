#include <string>
#include <vector>

#include "KeyedArchive.h"
#include "OAuthFixture.h"

namespace {

// The IM app: answers a sign-in request (command 0) on the general pasteboard or, for old
// versions, leaves the request's named pasteboard with the answer or removes it.
class KoAppDouble {
public:
    explicit KoAppDouble(const std::vector<std::string>& schemes) {
        UrlOpener::Get()->registerApp("ko", schemes, [this](const std::string& url, const std::string&) {
            opened.push_back(url);
            return true;
        });
    }
    // Puts the answer where the request said and opens the app's scheme with it.
    void Answer(const Json::Value& answer, bool general, const std::string& path = "/ko/0") {
        if (general) {
            Pasteboard::generalPasteboard()->setData(KeyedArchive::archivedDataWithRootObject(answer),
                                                     OpenApi::GeneralPasteboardType());
        }
        UrlOpener::Get()->openURL("corvane222://lmapp" + path + "?generalpastboard=" + (general ? "1" : "0"), "ko");
        MainQueue::Get()->Pump();
    }
    std::vector<std::string> opened;
};

Json::Value Granted() {
    Json::Value answer(Json::objectValue);
    answer["openid"] = "OPEN";
    answer["access_token"] = "TOKEN";
    answer["pay_token"] = "PAY";
    answer["expires_in"] = "7776000";
    answer["extra"] = "kept";
    return answer;
}

}  // namespace

TEST_F(OAuthTest, TheImAppSignsInThroughTheGeneralPasteboard) {
    KoAppDouble ko({"rvoOpensdkSSoLogin", "rvoopensdkapiV2"});
    MakeClient("Ko000000DE");  // the IM-app form of 222
    ASSERT_EQ("222", oauth->appId());
    oauth->authorize({"get_user_info", "add_share"}, false);
    MainQueue::Get()->Pump();
    ASSERT_EQ(1u, ko.opened.size());
    EXPECT_EQ("rvoOpensdkSSoLogin://SSoLogin/corvane222/com.corvane.corvane222?generalpastboard=1", ko.opened[0]);
    EXPECT_EQ(1, CorvaneOAuth::authorizeState());
    Json::Value request;
    ASSERT_TRUE(KeyedArchive::unarchiveObjectWithData(
        Pasteboard::generalPasteboard()->dataForPasteboardType("com.corvane.corvane222"), &request));
    EXPECT_EQ("get_user_info,add_share", request["scope"].asString());
    EXPECT_EQ("222", request["client_id"].asString());
    EXPECT_EQ("VeyGame", request["app_name"].asString());
    EXPECT_EQ("token", request["response_type"].asString());

    ko.Answer(Granted(), true);
    EXPECT_EQ(std::vector<std::string>{"login"}, session.events);
    EXPECT_EQ("OPEN", oauth->openId());
    EXPECT_EQ("TOKEN", oauth->accessToken());
    EXPECT_EQ("PAY", oauth->payToken());
    EXPECT_DOUBLE_EQ(now + 7776000.0, oauth->expirationDate());
    EXPECT_EQ("kept", oauth->passData()["extra"].asString());
    EXPECT_FALSE(oauth->passData().isMember("openid"));
    EXPECT_EQ(0, CorvaneOAuth::authorizeState());
    // Read once: the answer left the general pasteboard.
    EXPECT_FALSE(Pasteboard::generalPasteboard()->containsPasteboardTypes("com.corvane.corvane222"));
}

TEST_F(OAuthTest, ImAppAnswersSetTheExpiryOrAreRefused) {
    KoAppDouble ko({"rvoOpensdkSSoLogin", "rvoopensdkapiV2"});
    MakeClient();
    const struct {
        const char* name;
        bool asked;
        Json::Value answer;
        const char* heard;  // null: nothing
        double expiry;
    } rows[] = {
        {"expires_in 0", true,
         [] {
             Json::Value a = Granted();
             a["expires_in"] = "0";
             return a;
         }(),
         "login", OpenApi::kDistantFuture},
        {"no expires_in", true,
         [] {
             Json::Value a = Granted();
             a.removeMember("expires_in");
             return a;
         }(),
         "login", 1000000.0 + 2592000.0},
        {"cancelled", true,
         [] {
             Json::Value a(Json::objectValue);
             a["user_cancelled"] = "YES";
             return a;
         }(),
         "cancelled", 0.0},
        {"no open id", true,
         [] {
             Json::Value a = Granted();
             a.removeMember("openid");
             return a;
         }(),
         "failed", -1},
        {"not asked", false, Granted(), nullptr, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        session.events.clear();
        oauth->setOpenId("");
        oauth->setAccessToken("");
        oauth->setExpirationDate(0.0);
        if (row.asked) oauth->authorize({"all"}, false);
        MainQueue::Get()->Pump();
        ko.Answer(row.answer, true);
        EXPECT_EQ(row.heard ? std::vector<std::string>{row.heard} : std::vector<std::string>(), session.events);
        if (row.expiry >= 0) {
            EXPECT_DOUBLE_EQ(row.expiry, oauth->expirationDate());
        }
        if (!row.asked) {
            EXPECT_EQ("", oauth->accessToken());  // an app that opens our scheme plants nothing
        }
    }
}

TEST_F(OAuthTest, OldImAppsUseANamedPasteboardWhoseLossIsACancel) {
    KoAppDouble ko({"rvoOpensdkSSoLogin"});
    DeviceSettings::Get()->setSystemVersion("6.1");
    MakeClient();
    oauth->authorize({"all"}, false);
    MainQueue::Get()->Pump();
    ASSERT_EQ(1u, ko.opened.size());
    const std::string prefix = "rvoOpensdkSSoLogin://SSoLogin/corvane222/";
    ASSERT_EQ(0u, ko.opened[0].find(prefix));
    const std::string name = ko.opened[0].substr(prefix.size(), ko.opened[0].find('?') - prefix.size());
    ASSERT_NE(nullptr, Pasteboard::pasteboardWithName(name, false));
    Pasteboard::removePasteboardWithName(name);
    ko.Answer(Json::Value(), false);
    EXPECT_EQ(std::vector<std::string>{"cancelled"}, session.events);

    // From version 7 on, an IM app without the general pasteboard is passed over for the web page.
    DeviceSettings::Get()->setSystemVersion("7.0");
    ko.opened.clear();
    oauth->authorize({"all"}, false);
    EXPECT_TRUE(ko.opened.empty());
    EXPECT_EQ(2, CorvaneOAuth::authorizeState());
}

TEST_F(OAuthTest, TheHighestImAppLevelWinsAndQueriesKeepOnlyWholePairs) {
    const struct {
        std::vector<std::string> schemes;
        int level;
    } rows[] = {{{}, 0},
                {{"rvoOpensdkSSoLogin"}, 1},
                {{"rvoOpensdkSSoLogin", "rvoopensdkapiV2", "rvorpa"}, 3},
                {{"rvoopensdkapiV3", "pxloginrvo2", "rvorpa"}, 5}};
    for (const auto& row : rows) {
        UrlOpener::Get()->setInstalledSchemes(row.schemes);
        EXPECT_EQ(row.level, CorvaneOAuth::iphoneKoVersion());
    }
    const URLTools::Params parsed =
        OpenApi::dictionaryByParseUrlFromSeparator("x://h/p?a=1&bare&b=2=3&=4&c=%E4%B8%AD&a=5", "?");
    EXPECT_EQ((URLTools::Params{{"a", "5"}, {"c", "中"}}), parsed);
}

TEST_F(OAuthTest, ComingBackWithoutAnAnswerEndsTheSignInAsCancelled) {
    KoAppDouble ko({"rvoOpensdkSSoLogin", "rvoopensdkapiV2"});
    MakeClient();
    oauth->authorize({"all"}, false);
    ASSERT_EQ(1, CorvaneOAuth::authorizeState());
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
    EXPECT_EQ(0, CorvaneOAuth::authorizeState());
    EXPECT_EQ(std::vector<std::string>{"cancelled"}, session.events);
    // A late answer is no longer taken, and coming back again says nothing more.
    session.events.clear();
    ko.Answer(Granted(), true);
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
    EXPECT_TRUE(session.events.empty());
    EXPECT_EQ("", oauth->accessToken());
}
