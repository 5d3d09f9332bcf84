#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "ConfigManager.h"
#include "CvAppidConvert.h"
#include "CwDataReport.h"
#include "CwOpenSDKErrorUtil.h"
#include "ImOpenTestKit.h"
#include "TempDataRoot.h"

using ImOpenTestKit::Answer;
using ImOpenTestKit::PumpUntil;

namespace {

struct Recorder : CwStatisticsSink {
    std::vector<std::string> calls;
    void configure(uint32_t period, int32_t strategy, const std::string& channel) override {
        calls.push_back("configure " + std::to_string(period) + " " + std::to_string(strategy) + " " + channel);
    }
    void startWithAppkey(const std::string& appKey) override { calls.push_back("start " + appKey); }
    void setStatEnable(bool on) override { calls.push_back(on ? "enable" : "disable"); }
    void trackCustomEvent(const std::string& id, const std::vector<std::string>& args) override {
        calls.push_back("event " + id + " " + args.at(0));
    }
    void reportKo(const std::string& openId) override { calls.push_back("account " + openId); }
};

class PolicyReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mServer.Started());
        setenv("VEYGAME_KO_POLICY_HOST", ("http://127.0.0.1:" + std::to_string(mServer.Port())).c_str(), 1);
        setenv("VEYGAME_KO_REPORT_HOST", ("http://127.0.0.1:" + std::to_string(mServer.Port())).c_str(), 1);
        ConfigManager::ResetForTests();
        CwDataReport::SetStatisticsForTests(&mStats);
    }
    void TearDown() override {
        ImOpenTestKit::Settle();
        ConfigManager::ResetForTests();
        CwDataReport::SetStatisticsForTests(nullptr);
        unsetenv("VEYGAME_KO_POLICY_HOST");
        unsetenv("VEYGAME_KO_REPORT_HOST");
    }
    size_t RequestCount(const char* path = "") {
        size_t count = 0;
        for (const std::string& raw : mServer.Requests())
            count += raw.compare(0, 4 + strlen(path), std::string("GET ") + path) == 0;
        return count;
    }

    TempDataRoot mRoot;
    HttpTestServer mServer;
    Recorder mStats;
};

}  // namespace

TEST(CvAppidConvert, BothFormsAndTheTable) {
    setenv("VEYGAME_KO_APPID_TABLE", VEYGAME_RESOURCES_DIR "/CwAppIdTable.txt", 1);
    CCvAppidConvert::ReloadTableForTests();
    struct Row {
        const char* in;
        bool ok;
        const char* decimal;
        const char* rvo;
    } rows[] = {
        {"Ko0000007B", true, "123", "Ko0000007B"},
        {"123", true, "123", "Ko0000007B"},
        {"Ko0000007b", true, "123", "Ko0000007B"},
        {"12345678901", false, "", ""},
        {"Kx0000007B", false, "", ""},
        {"ko0000007B", false, "", ""},
        {"Ko0000007G", false, "", ""},
        {"9999999999", false, "", ""},
        {"900001", true, "900001", "Ko000186A1"},
        {"Ko000186a1", true, "900001", "Ko000186A1"},
        {"100001", true, "100001", "Ko000186A1"},
        {"Ko000DBBA1", true, "900001", "Ko000DBBA1"},
    };
    for (const Row& row : rows) {
        CvAppidConvert convert;
        EXPECT_EQ(row.ok, convert.InitWithAppId(row.in)) << row.in;
        EXPECT_EQ(row.decimal, convert.GetConnectionAppId()) << row.in;
        EXPECT_EQ(row.rvo, convert.GetRvoAppId()) << row.in;
    }
    unsetenv("VEYGAME_KO_APPID_TABLE");
    CCvAppidConvert::ReloadTableForTests();
}

TEST_F(PolicyReportTest, PolicyDefaultsAnswersAndTheFile) {
    ConfigManager* manager = ConfigManager::GetInstance();
    EXPECT_TRUE(manager->isDataReportEnable());
    EXPECT_EQ(24.0, manager->config()["ConfigTimeFrequency"].asDouble());
    EXPECT_EQ("newlumeosdk", manager->config()["CommonSSOLumeoSchema"].asString());

    // An answer without a known key changes nothing and is asked for again when due.
    mServer.Route(ConfigManager::kPolicyPath, Answer("{\"ret\":0,\"other\":1}"));
    manager->setAppid("123");
    manager->requestConfig();
    ASSERT_TRUE(PumpUntil([&]() { return mStats.calls.size() == 1; }));
    EXPECT_EQ("enable", mStats.calls[0]);
    EXPECT_EQ(0.0, manager->config()["ConfigTimeStamp"].asDouble());
    std::ifstream none(manager->path());
    EXPECT_FALSE(none.good());
    const std::string raw = mServer.Requests().at(0);
    EXPECT_EQ(
        0u, raw.find("GET /koconnectopen/openapi/policy_conf?client_id=123&format=json&oauth_consumer_key=123&sdkp=i"));

    // A refused answer ("ret" not 0) is not applied; a good one is stamped, saved and switches statistics.
    mServer.Route(ConfigManager::kPolicyPath, Answer("{\"ret\":1,\"Common_ta_enable\":0}"));
    manager->updateConfig();
    ImOpenTestKit::Settle();
    EXPECT_TRUE(manager->isDataReportEnable());
    EXPECT_EQ(1u, mStats.calls.size());
    mServer.Route(ConfigManager::kPolicyPath,
                  Answer("{\"ret\":0,\"Common_ta_enable\":0,\"Common_frequency\":2,\"Common_SSO_LumeoSchema\":5}"));
    manager->updateConfig();
    ASSERT_TRUE(PumpUntil([&]() { return mStats.calls.size() == 2; }));
    EXPECT_EQ("disable", mStats.calls[1]);
    EXPECT_GT(manager->config()["ConfigTimeStamp"].asDouble(), 0.0);
    EXPECT_EQ("newlumeosdk", manager->config()["CommonSSOLumeoSchema"].asString());  // not a string: not copied
    const size_t sent = RequestCount();
    manager->updateConfig();  // not due for two hours
    EXPECT_EQ(sent, RequestCount());

    ConfigManager::ResetForTests();
    EXPECT_FALSE(ConfigManager::GetInstance()->isDataReportEnable());
    EXPECT_EQ(2.0, ConfigManager::GetInstance()->config()["ConfigTimeFrequency"].asDouble());
}

TEST_F(PolicyReportTest, ReportsAndStatisticsHooks) {
    mServer.Route("/report/report", Answer("ok"));
    EXPECT_TRUE(CwDataReport::reportData(true, "10786", "123", ""));
    EXPECT_TRUE(CwDataReport::reportData(false, "10786", "123", ""));
    EXPECT_TRUE(CwDataReport::reportDataWithTime(false, "10784", "123", 17.9, "2.0"));
    EXPECT_FALSE(CwDataReport::reportBonuliData("", "123", ""));
    ASSERT_TRUE(PumpUntil([&]() { return RequestCount() == 2; }));
    ImOpenTestKit::Settle();
    // The two transfers run side by side: either may arrive first.
    std::vector<std::string> lines;
    for (const std::string& raw : mServer.Requests()) lines.push_back(raw.substr(0, raw.find("\r\n")));
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(
        (std::vector<std::string>{"GET /report/report?elt=17&nValue=10784&qver=2.0&strValue=123&tag=0 HTTP/1.1",
                                  "GET /report/report?nValue=10786&qver=ios.SDK.1.5&strValue=123&tag=0 HTTP/1.1"}),
        lines);

    CwDataReport::ybsStart("123");
    CwDataReport::ybsReportApi("get_user_info");
    CwDataReport::ybsSetAccount("OPENID");
    EXPECT_EQ((std::vector<std::string>{"configure 1440 5 KoConnect", "start Kos123", "event requireApi get_user_info",
                                        "account OPENID"}),
              mStats.calls);

    // Reports off: nothing reaches the statistics SDK, but action reports still go out.
    Json::Value config = ConfigManager::GetInstance()->config();
    config["DataReportEnable"] = false;
    config["ConfigTimeStamp"] = 4.0e9;  // far ahead: no refresh
    ConfigManager::GetInstance()->setConfig(config);
    mStats.calls.clear();
    CwDataReport::ybsStart("123");
    CwDataReport::ybsReportApi("get_user_info");
    CwDataReport::ybsSetAccount("OPENID");
    EXPECT_TRUE(mStats.calls.empty());
    EXPECT_TRUE(CwDataReport::reportData(false, "10788", "123", ""));
    EXPECT_TRUE(PumpUntil([&]() { return RequestCount("/report/") == 3; }));

    unsetenv("VEYGAME_KO_REPORT_HOST");
    EXPECT_FALSE(CwDataReport::reportData(false, "10788", "123", ""));  // no host: nothing sent
}

TEST(CwOpenSDKErrorUtil, CodeTables) {
    struct Row {
        int32_t service;
        int32_t code;
        const char* text;
    } rows[] = {{100030, 3, "请重新登录"},   {100014, 3, "请重新登录"},   {100031, 4, "应用没有操作权限"},
                {100032, 8, "传入参数有误"}, {100000, 8, "传入参数有误"}, {0, 0, "操作成功"},
                {5, 8, "传入参数有误"}};
    for (const Row& row : rows) {
        const Json::Value error = CwOpenSDKErrorUtil::openSDKErrorWithCommonServerCode(row.service, Json::Value());
        EXPECT_EQ(row.code, error["ret"].asInt()) << row.service;
        EXPECT_EQ(row.text, error["msg"].asString()) << row.service;
        EXPECT_FALSE(error.isMember("CwOpenSDKErrorExtraInfoKey"));
    }
    CorvaneError other;
    other.domain = "posix";
    other.code = -1001;
    other.userInfo["why"] = "x";
    Json::Value error = CwOpenSDKErrorUtil::openSDKErrorFromOSError(other);
    EXPECT_EQ(1, error["ret"].asInt());
    EXPECT_EQ("未知错误", error["msg"].asString());
    EXPECT_EQ("x", error["CwOpenSDKErrorExtraInfoKey"]["why"].asString());
    other.domain = CorvaneError::kURLDomain;
    EXPECT_EQ(9, CwOpenSDKErrorUtil::openSDKErrorFromOSError(other)["ret"].asInt());
    const int32_t systemCodes[][2] = {{-3003, 11}, {-1021, 11}, {-1203, 10}, {-1009, 5}, {-1004, 5},
                                      {-1016, 7},  {-1011, 12}, {-1000, 6},  {-1001, 9}, {-999, 1}};
    for (const auto& row : systemCodes) EXPECT_EQ(row[1], CwOpenSDKErrorUtil::filterURLErrorCode(row[0])) << row[0];
    EXPECT_EQ(1, CwOpenSDKErrorUtil::openSDKErrorWithCode(99, Json::Value())["ret"].asInt());
    EXPECT_EQ("", CwOpenSDKErrorUtil::openSDKErrorMsgForErrorCode(99));

    auto response = CwOpenSDKErrorUtil::apiResponseFromErrorCode(65536);
    EXPECT_EQ(65536, response->detailRetCode);
    EXPECT_EQ(0, response->retCode);
    EXPECT_EQ(1, CwOpenSDKErrorUtil::apiResponse(Json::Value(Json::objectValue))->detailRetCode);
    EXPECT_FALSE(CwOpenSDKErrorUtil::apiResponse(Json::Value("x")));
    APIResponse answer;
    answer.retCode = 1;
    answer.jsonResponse["ret"] = 100030;
    CwOpenSDKErrorUtil::apiResponseConvert(&answer);
    EXPECT_EQ(3, answer.detailRetCode);
    EXPECT_EQ("请重新登录", answer.errorMsg);
    EXPECT_EQ(1, answer.retCode);
}
