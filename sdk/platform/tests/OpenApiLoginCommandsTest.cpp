#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/writer.h>

#include "HttpTestServer.h"
#include "JqAuthRecord.h"
#include "Keychain.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "Ybs.h"
#include "YbsStore.h"

namespace {

std::vector<uint8_t> ReplyBytes(const Json::Value& reply) {
    Json::StreamWriterBuilder writer;
    const std::string text = Json::writeString(writer, reply);
    return std::vector<uint8_t>(text.begin(), text.end());
}

const TokenRet* LoginToken(const LoginRet& ret, int32_t type) {
    for (const TokenRet& token : ret.token) {
        if (token.type == type) return &token;
    }
    return nullptr;
}

class OpenApiLoginCommandsTest : public LoginPeerTest {};

TEST_F(OpenApiLoginCommandsTest, ChatRepliesReachTheObserverOnceWithTheirFlag) {
    Json::Value noExpiry(Json::objectValue);
    noExpiry["msg"] = "success";
    noExpiry["openid"] = "cpOPEN";
    noExpiry["accessToken"] = "A1";
    noExpiry["refreshToken"] = "R1";
    Json::Value refused(Json::objectValue);
    refused["msg"] = "denied";
    struct Row {
        const char* name;
        bool refresh;      // the plain refresh (6003) in place of the first log-in (6002)
        const char* mode;  // peer mode; "" for its own log-in answer
        long status;
        const Json::Value* reply;
        bool closedPort;
        int32_t flag;
        const char* desc;
        int64_t accessAfterNow;  // the access token's expiry from now, for answers with tokens
        int32_t platformAfter;
    };
    const Row rows[] = {
        {"first log-in", false, "", 200, nullptr, false, eFlag_Succ, "Cp授权成功", 5400, ePlatform_CpApp},
        {"no expired", false, "json", 200, &noExpiry, false, eFlag_Succ, "Cp授权成功", -1800, ePlatform_CpApp},
        {"refresh", true, "json", 200, &noExpiry, false, eFlag_Cp_Refreshed, "Cp刷新成功", -1800, ePlatform_CpApp},
        {"msg not success", false, "json", 200, &refused, false, eFlag_Cp_LoginFailed, "Nexo数据失败", 0,
         ePlatform_None},
        {"status 500", false, "json", 500, nullptr, false, eFlag_NoValidLogin, "Nexo数据失败", 0, ePlatform_CpApp},
        {"no connection", false, "", 200, nullptr, true, eFlag_Cp_LoginFailed, "Nexo数据失败", 0, ePlatform_None},
        {"refresh status 500", true, "json", 500, nullptr, false, eFlag_Cp_RefreshFailed, "Nexo数据失败", 0,
         ePlatform_None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.logins.clear();
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
        const char* path = row.refresh ? "/auth/cpexpired_login/" : "/auth/cpfirst_login/";
        if (*row.mode != '\0') {
            ASSERT_TRUE(mPeer.Script(path, row.mode, row.status, row.reply ? *row.reply : Json::Value()));
        }
        AppConfiguration::Get()->setValue(
            "Nexo_URL",
            row.closedPort ? "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) : mPeer.Url());
        if (row.refresh) {
            OpenApiHttp::sharedInstance()->sendQueryCpExpiredLoginInfo();
        } else {
            OpenApiHttp::sharedInstance()->sendQueryCpFirstLoginInfoWithCpCode("CODE1");
        }
        ASSERT_TRUE(PumpUntilLogins(1));
        PumpUntilQuiet();
        ASSERT_EQ(mObserver.logins.size(), 1u);
        const LoginRet& ret = mObserver.logins[0];
        EXPECT_EQ(ret.flag, row.flag);
        EXPECT_EQ(ret.desc, row.desc);
        EXPECT_EQ(ret.platform, ePlatform_CpApp);
        EXPECT_EQ(JqPlatform::GetInstance()->GetCurrentPlatform(), row.platformAfter);
        if (ret.flag == eFlag_Succ || ret.flag == eFlag_Cp_Refreshed) {
            const TokenRet* access = LoginToken(ret, eToken_CpAccess);
            const TokenRet* refresh = LoginToken(ret, eToken_CpRefresh);
            ASSERT_TRUE(access && refresh);
            EXPECT_EQ(access->expiration, mNow + row.accessAfterNow);
            EXPECT_EQ(refresh->expiration, mNow + 2505600);
            EXPECT_FALSE(ret.open_id.empty());
        }
    }
    const Json::Value requests = mPeer.Requests();
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0u]["body"]["code"].asString(), "CODE1");
    EXPECT_TRUE(requests[0u]["body"].isMember("deviceInfo"));
    EXPECT_EQ(requests[0u]["body"]["appid"].asString(), "cpx100");
}

TEST_F(OpenApiLoginCommandsTest, PayTokenValidityMovesThePayTokenByTheServersSeconds) {
    Store(ePlatform_KoApp, "koOPEN", {eToken_KoAccess, eToken_KoPay});
    const int64_t start = mNow + 86400;
    struct Step {
        int64_t server;
        int64_t storedAfter;
        int64_t payAfter;  // relative to the first expiry
    };
    const Step steps[] = {
        {7200, 7200, 7800},  // nothing stored yet: moved by 7200 + 600
        {7200, 7200, 8400},  // 7200 is not 7200 + 600, so it acts again, by 600
        {0, 7200, 8400},     // 0 acts only on a stored 600
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.server);
        OpenApiHttp::sharedInstance()->setPaytokenExpiredTime(step.server);
        EXPECT_EQ(UserDefaults::standardUserDefaults()->integerForKey("paytokenExpiredTime"), step.storedAfter);
        LoginRet ret;
        JqAuthRecord::LoadLoginRecord(ret);
        ASSERT_NE(LoginToken(ret, eToken_KoPay), nullptr);
        EXPECT_EQ(LoginToken(ret, eToken_KoPay)->expiration, start + step.payAfter);
        EXPECT_EQ(LoginToken(ret, eToken_KoAccess)->expiration, start) << "only the pay token moves";
    }

    // A stored 600 and no validity from the server: two days.
    UserDefaults::standardUserDefaults()->setInteger("paytokenExpiredTime", 600);
    OpenApiHttp::sharedInstance()->setPaytokenExpiredTime(0);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->integerForKey("paytokenExpiredTime"), 172800);
    LoginRet ret;
    JqAuthRecord::LoadLoginRecord(ret);
    EXPECT_EQ(LoginToken(ret, eToken_KoPay)->expiration, start + 8400 + 172800);
}

TEST_F(OpenApiLoginCommandsTest, ATimedRefreshThatCannotConnectIsRetriedOnceAfterThreeSeconds) {
    Ybs::ResetForTests();
    Ybs::startWithAppkey("stat");
    Store(ePlatform_CpApp, "cpOPEN", {eToken_CpAccess, eToken_CpRefresh});
    AppConfiguration::Get()->setValue("Nexo_URL", "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()));
    MainQueue::Get()->setManualClock(true);
    OpenApiHttp::sharedInstance()->updateCpTokenWithRefresh(6015);
    PumpUntilQuiet();
    EXPECT_TRUE(mObserver.logins.empty()) << "the first failure is not reported";

    // The retry goes to the peer, which fails it again.
    AppConfiguration::Get()->setValue("Nexo_URL", mPeer.Url());
    ASSERT_TRUE(mPeer.Script("/auth/cpexpired_login/", "close", 200, Json::Value()));
    MainQueue::Get()->advance(2999000);
    PumpUntilQuiet();
    EXPECT_TRUE(mPeer.Requests().empty()) << "retried before three seconds";
    mNow += 3;
    MainQueue::Get()->advance(1000);
    ASSERT_TRUE(PumpUntilLogins(1));
    PumpUntilQuiet();
    const Json::Value requests = mPeer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0u]["body"]["refreshToken"].asString(), "tok5");
    EXPECT_EQ(requests[0u]["body"]["accessToken"].asString(), "tok3");
    ASSERT_EQ(mObserver.logins.size(), 1u);
    EXPECT_EQ(mObserver.logins[0].flag, eFlag_NoValidLogin);
    EXPECT_EQ(mObserver.logins[0].platform, ePlatform_CpApp);
    EXPECT_EQ(JqPlatform::GetInstance()->GetCurrentPlatform(), ePlatform_CpApp) << "-2 keeps the stored log-in";

    // No statistics server is set, so the monitor figure waits in the statistics client's store.
    Ybs::WaitUntilIdleForTests();
    YbsStore::Rows rows;
    YbsStore::getInstance()->execute("select content from events order by event_id", {}, &rows);
    std::vector<Json::Value> stats;
    for (const auto& row : rows) {
        Json::Value event;
        std::string errors;
        std::istringstream in(row[0]);
        if (Json::parseFromStream(Json::CharReaderBuilder(), in, &event, &errors) && event.isMember("na")) {
            stats.push_back(event);
        }
    }
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["na"], "jqSecondRefreshTime");
    EXPECT_EQ(stats[0]["rc"], 1);
    EXPECT_EQ(stats[0]["tm"], 0) << "whole seconds since the retry started";
    Ybs::ResetForTests();
}

TEST_F(OpenApiLoginCommandsTest, TheServersSwitchesReplaceTheSevenZeroesAndMayTurnOnLogUpload) {
    Store(ePlatform_KoApp, "koOPEN", {eToken_KoAccess, eToken_KoPay});
    PermissionDBHeper* table = PermissionDBHeper::shareInstance();
    Json::Value on(Json::objectValue);
    for (const char* name : {"JqLoginKo", "JqLoginCp", "JqSendToKo", "JqSendToChirpix"}) on[name] = 1;
    ASSERT_TRUE(table->updateWith(on));

    Json::Value reply(Json::objectValue);
    reply["msg"] = "success";
    reply["pf"] = "ko_m_9528";
    reply["pfKey"] = "PFKEY-secret";
    reply["funcs"]["JqLoginKo"] = 1;
    reply["funcs"]["JqSendToKo"] = 1;
    reply["otherFuncs"]["JqSendToKo"] = 0;  // the later dictionary wins
    OpenApiHttp::sharedInstance()->setKoInfoWith(ReplyBytes(reply));
    ASSERT_EQ(mObserver.logins.size(), 1u);
    EXPECT_EQ(mObserver.logins[0].desc, "Ko授权成功");
    EXPECT_TRUE(JqAuthRecord::CheckPermission("JqLoginKo"));
    EXPECT_FALSE(JqAuthRecord::CheckPermission("JqSendToKo"));
    EXPECT_FALSE(JqAuthRecord::CheckPermission("JqLoginCp")) << "reset to 0 before the server's";
    EXPECT_FALSE(JqAuthRecord::CheckPermission("JqSendToChirpix"));
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->boolForKey("JqLocalLogReport")) << "no otherFuncs switch";

    // The pf key stays out of the plain defaults.
    EXPECT_EQ(UserDefaults::standardUserDefaults()->stringForKey("Jq_PF"), "ko_m_9528");
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->hasKey("Jq_PfKey"));
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    ASSERT_TRUE(Keychain::Get()->item("Jq_PfKey", &attributes, &data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "PFKEY-secret");
    LoginRet stored;
    JqAuthRecord::LoadLoginRecord(stored);
    EXPECT_EQ(stored.pf_key, "PFKEY-secret");

    reply["otherFuncs"]["JqLocalLogReport"] = true;
    OpenApiHttp::sharedInstance()->setKoInfoWith(ReplyBytes(reply));
    EXPECT_TRUE(UserDefaults::standardUserDefaults()->boolForKey("JqLocalLogReport"));

    // An unparsable reply is a failed IM log-in.
    OpenApiHttp::sharedInstance()->setKoInfoWith({'{', 'x'});
    ASSERT_EQ(mObserver.logins.size(), 3u);
    EXPECT_EQ(mObserver.logins[2].flag, eFlag_Ko_LoginFailed);
}

TEST_F(OpenApiLoginCommandsTest, TokenChecksGoToTheirPlatformsPathAndAGuestSendsNothing) {
    struct Row {
        int32_t platform;
        std::vector<int32_t> tokens;
        const char* path;  // null: nothing sent
        const char* accessToken;
        const char* checkKey;
    };
    const Row rows[] = {
        {ePlatform_GuestUser, {eToken_GuestAccess}, nullptr, "", ""},
        {ePlatform_CpApp, {eToken_CpAccess, eToken_CpRefresh}, "/auth/cpexpired_login/", "tok3", "isCheckToken"},
        {ePlatform_KoApp, {eToken_KoAccess, eToken_KoPay}, "/auth/getlogin_info/", "tok2", "isCheckPayToken"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.platform);
        mObserver.logins.clear();
        Store(row.platform, "OPEN" + std::to_string(row.platform), row.tokens);
        const size_t before = mPeer.Requests().size();
        OpenApiHttp::sharedInstance()->checkNexoToken();
        if (row.path == nullptr) {
            PumpUntilQuiet();
            EXPECT_EQ(mPeer.Requests().size(), before);
            EXPECT_TRUE(mObserver.logins.empty());
            continue;
        }
        ASSERT_TRUE(PumpUntilLogins(1));
        const Json::Value requests = mPeer.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const Json::Value& request = requests[Json::ArrayIndex(before)];
        EXPECT_EQ(request["path"].asString(), row.path);
        EXPECT_EQ(request["body"]["accessToken"].asString(), row.accessToken);
        EXPECT_EQ(request["body"][row.checkKey].asString(), "1");
        EXPECT_EQ(request["body"]["userid"].asString(), "OPEN" + std::to_string(row.platform));
        EXPECT_EQ(mObserver.logins[0].flag, eFlag_Succ);
        EXPECT_EQ(mObserver.logins[0].open_id, "OPEN" + std::to_string(row.platform));
    }
}

}  // namespace
