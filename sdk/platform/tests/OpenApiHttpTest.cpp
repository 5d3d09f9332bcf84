#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <json/writer.h>

#include "AppConfiguration.h"
#include "FakePlatformPeer.h"
#include "HttpTestServer.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "RecordingObserver.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"

namespace {

constexpr int64_t kTime = 1700000000;

// What reached a tag's handlers.
struct Outcome {
    std::string path;  // "success", "other" or "failure"
    long status = 0;
    std::vector<uint8_t> body;
};

class OpenApiHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        JqPlatform::GetInstance()->Reset();
        mNow = kTime;
        OpenApiCommon::SetClockForTests([this] { return mNow; });
        AppConfiguration* config = AppConfiguration::Get();
        config->setValue("Nexo_URL", "http://127.0.0.1:9/nexo");
        config->setValue("CpAppKey", "cpkey-0123456789");
        config->setValue("KoAppKey", "kokey-0123456789");
        JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("cpx100");
        JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->setAppID("1007");
        OpenApiHttp::sharedInstance()->setTimeoutSeconds(0.5);
        OpenApiHttp::sharedInstance()->setTagHandlers(kTag, Recording());
    }
    void TearDown() override {
        OpenApiHttp::sharedInstance()->removeTagHandlers(kTag);
        OpenApiHttp::sharedInstance()->setTimeoutSeconds(OpenApiHttp::kDefaultTimeoutSeconds);
        OpenApiCommon::SetClockForTests(nullptr);
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
    }

    OpenApiHttp::TagHandlers Recording() {
        OpenApiHttp::TagHandlers handlers;
        handlers.onSuccess = [this](const std::vector<uint8_t>& body) { mOutcomes.push_back({"success", 200, body}); };
        handlers.onOtherStatus = [this](long status) { mOutcomes.push_back({"other", status, {}}); };
        handlers.onTransportFailure = [this] { mOutcomes.push_back({"failure", 0, {}}); };
        return handlers;
    }

    // Pumps the main queue until an outcome arrived (a few seconds at most on loopback).
    void PumpUntilAnswered() {
        for (int i = 0; i < 400 && mOutcomes.empty(); ++i) {
            MainQueue::Get()->Pump();
            if (mOutcomes.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void Send(int32_t platform, const Json::Value& body, const std::string& ext = std::string()) {
        OpenApiHttp* http = OpenApiHttp::sharedInstance();
        http->sendQueryWithRequest(http->getHttpRequestWith("/auth/cpfirst_login/", kTag, platform, ext), body);
        PumpUntilAnswered();
    }

    static constexpr int32_t kTag = 6099;  // a tag of no command: the test joins its own handlers
    TempDataRoot mRoot;
    int64_t mNow = kTime;
    std::vector<Outcome> mOutcomes;
};

TEST_F(OpenApiHttpTest, SignedUrlsTakeTheQueryFormOfTheirBaseAndOneSignaturePerSecond) {
    const std::string sig = OpenApiCommon::md5HexDigest("cpkey-0123456789" + std::to_string(kTime));
    const std::string tail = "appid=cpx100&version=2.3.4i&timestamp=" + std::to_string(kTime) + "&sig=" + sig +
                             "&encode=1&algorithm=v1&user-agent=ios_sdk";
    EXPECT_EQ(OpenApiCommon::getCommonUrlStringByUrl("http://h/a", 1, ""), "http://h/a?" + tail);
    EXPECT_EQ(OpenApiCommon::getCommonUrlStringByUrl("http://h/a?x=1", 1, ""), "http://h/a?x=1&" + tail);
    EXPECT_EQ(OpenApiCommon::createUrlByAction("/p", 1), OpenApiCommon::createUrlByAction("/p", 1));
    const std::string first = OpenApiCommon::createUrlByAction("/p", 1);
    ++mNow;
    EXPECT_NE(OpenApiCommon::createUrlByAction("/p", 1), first);
    EXPECT_EQ(OpenApiCommon::md5HexDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // A value that holds query syntax stays one value.
    JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("a&b=c");
    EXPECT_NE(OpenApiCommon::createUrlByAction("/p", 1).find("appid=a%26b%3Dc&"), std::string::npos);

    EXPECT_EQ(OpenApiCommon::createUrlByAction("/p", 0), "");
    JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("");
    EXPECT_EQ(OpenApiCommon::createUrlByAction("/p", 1), "");
}

TEST_F(OpenApiHttpTest, AnUnformedUrlEndsInTheTransportFailurePath) {
    Send(ePlatform_None, Json::Value(Json::objectValue));
    ASSERT_EQ(mOutcomes.size(), 1u);
    EXPECT_EQ(mOutcomes[0].path, "failure");
    mOutcomes.clear();
    JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID("");
    Send(ePlatform_CpApp, Json::Value(Json::objectValue));
    ASSERT_EQ(mOutcomes.size(), 1u);
    EXPECT_EQ(mOutcomes[0].path, "failure");
}

TEST_F(OpenApiHttpTest, ThePeerReceivesSignedHeadersAnEncodedExtensionAndTheEncipheredBody) {
    FakePlatformPeer peer({"cpx100=cpkey-0123456789"});
    ASSERT_TRUE(peer.Started());
    AppConfiguration::Get()->setValue("Nexo_URL", peer.Url());
    mNow = int64_t(std::time(nullptr));
    Json::Value body(Json::objectValue);
    body["code"] = "C0DE";
    OpenApiHttp::sharedInstance()->setCommonRequestInfoOnDict(&body, ePlatform_CpApp);
    Send(ePlatform_CpApp, body, "gift=1&ret=9");
    ASSERT_EQ(mOutcomes.size(), 1u);
    EXPECT_EQ(mOutcomes[0].path, "success");

    const Json::Value requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Json::Value& request = requests[0];
    EXPECT_EQ(request["path"].asString(), "/auth/cpfirst_login/");
    EXPECT_TRUE(request["sigOk"].asBool());
    EXPECT_EQ(request["query"]["nexoExtInfo"].asString(), "gift=1&ret=9");
    EXPECT_FALSE(request["query"].isMember("ret")) << "the extension added a parameter";
    EXPECT_EQ(request["headers"]["accept-encrypt"].asString(), "nexotea");
    EXPECT_EQ(request["headers"]["content-encrypt"].asString(), "nexotea");
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const size_t jsonLength = Json::writeString(writer, body).size();
    EXPECT_EQ(request["bodyLength"].asUInt(), (jsonLength + 10 + 7) / 8 * 8);
    EXPECT_EQ(request["body"], body);
    EXPECT_EQ(request["body"]["appid"].asString(), "cpx100");
    EXPECT_EQ(request["body"]["platform"].asString(), "desktop_m");
    EXPECT_EQ(request["body"]["os"].asString(), "iap");
}

TEST_F(OpenApiHttpTest, EachAnswerReachesItsTagsPath) {
    FakePlatformPeer peer({"cpx100=cpkey-0123456789"});
    ASSERT_TRUE(peer.Started());
    mNow = int64_t(std::time(nullptr));
    Json::Value reply(Json::objectValue);
    reply["ret"] = 0;
    reply["msg"] = "success";
    struct Row {
        const char* mode;
        long status;
        bool refused;
        const char* path;
    };
    const Row rows[] = {
        {"json", 200, false, "success"},  {"json", 500, false, "other"},           {"hang", 200, false, "failure"},
        {"json", 200, true, "failure"},   {"undecipherable", 200, false, "other"}, {"plain", 200, false, "success"},
        {"close", 200, false, "failure"}, {"garbage", 200, false, "failure"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode + std::string(row.refused ? " refused" : ""));
        mOutcomes.clear();
        const std::string base =
            row.refused ? "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) : peer.Url();
        AppConfiguration::Get()->setValue("Nexo_URL", base);
        ASSERT_TRUE(peer.Script("/auth/cpfirst_login/", row.mode, row.status, reply));
        Send(ePlatform_CpApp, Json::Value(Json::objectValue));
        ASSERT_EQ(mOutcomes.size(), 1u);
        EXPECT_EQ(mOutcomes[0].path, row.path);
        if (mOutcomes[0].path == std::string("success")) {
            Json::Value parsed;
            ASSERT_TRUE(OpenApiHttp::ParseJsonObject(mOutcomes[0].body, &parsed));
            EXPECT_EQ(parsed, reply);
        }
        if (mOutcomes[0].path == std::string("other") && row.status != 200) {
            EXPECT_EQ(mOutcomes[0].status, row.status);
        }
    }
}

TEST_F(OpenApiHttpTest, AFailedLogInStepKeepsThePlatformForMinusTwoOnly) {
    RecordingObserver answers;
    JqPlatform::GetInstance()->JqSetObserver(&answers);
    const struct {
        int32_t flag;
        int32_t platformAfter;
    } rows[] = {{eFlag_NoValidLogin, ePlatform_CpApp}, {eFlag_Cp_LoginFailed, ePlatform_None}};
    for (const auto& row : rows) {
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
        OpenApiHttp::sharedInstance()->faileNotifyWithPlatform(ePlatform_CpApp, row.flag);
        EXPECT_EQ(JqPlatform::GetInstance()->GetCurrentPlatform(), row.platformAfter) << row.flag;
        ASSERT_FALSE(answers.logins.empty());
        EXPECT_EQ(answers.logins.back().flag, row.flag);
        EXPECT_EQ(answers.logins.back().platform, ePlatform_CpApp);
        EXPECT_EQ(answers.logins.back().desc, "Nexo数据失败");
        EXPECT_TRUE(answers.logins.back().open_id.empty());
    }
}

}  // namespace

TEST(OpenApiHttpJson, DeepOrBrokenBodiesAreNoObject) {
    const std::string cases[] = {"{\"a\":" + std::string(1001, '[') + std::string(1001, ']') + "}",
                                 std::string(100000, '{'), "{\"a\":", ""};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        Json::Value object(1);
        EXPECT_FALSE(OpenApiHttp::ParseJsonObject(std::vector<uint8_t>(text.begin(), text.end()), &object));
        EXPECT_EQ(1, object.asInt());  // untouched
    }
}
