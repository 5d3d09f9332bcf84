#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpClientHelper.h"
#include "PaymentFixture.h"
#include "VqConfigManager.h"
#include "VqGlobalInfoManager.h"

using namespace Corvane::Tally::IAP;

namespace {

class EventReportTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        VqConfigManager::releaseInstance();
        UseSession();
        VqConfigManager::sharedInstance()->loadByOfferId(kOfferId, "OPENID1");
    }
    void TearDown() override {
        VqConfigManager::releaseInstance();
        PaymentFixture::TearDown();
    }

    // The numbered fields of a record, "3=..." and so on, split at "|".
    static std::vector<std::string> Fields(const std::string& record) {
        std::vector<std::string> fields;
        const std::string body = record.substr(record.find("record0=") + 8);
        size_t start = 0;
        for (size_t at = body.find('|');; at = body.find('|', start)) {
            fields.push_back(body.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        return fields;
    }
};

}  // namespace

TEST_F(EventReportTest, RecordsCarryTheirFieldsAndConsecutiveCounters) {
    VqGlobalInfoManager::singleton()->productID = std::string("com.veygame.gem60");
    const std::string first = HttpClientHelper::eventRecord("sdk.iap.start", std::nullopt, std::nullopt);
    EXPECT_EQ(0u, first.find("num = 1&record0=3=OPENID1|7=0|8=(null)|20=0|13=0|21=sdk.iap.start|24=1450000001|"
                             "26=desktop_m_qq-2001-iap|31=iphone_v1.3.7a|42=linux-8.0|38="))
        << first;
    EXPECT_NE(std::string::npos, first.find("|37=hy_gameid|43=st_dummy|44=com.veygame.gem60|45=(null)|46=0"));
    const std::string second =
        HttpClientHelper::eventRecord("sdk.iap.payfailure", std::string("a&b|c=d"), std::string("line\nbreak"));
    const std::vector<std::string> fields = Fields(second);
    ASSERT_EQ(16u, fields.size()) << second;
    EXPECT_EQ("8=line%0Abreak", fields[2]);
    EXPECT_EQ("20=a%26b%7Cc%3Dd", fields[3]);
    EXPECT_EQ("13=1", fields[4]);
}

TEST_F(EventReportTest, ReportsGoToTheEnvironmentsLogAddress) {
    struct Case {
        const char* environment;
        const char* local;
        const char* path;
    };
    const Case cases[] = {
        {"test", nullptr, "/v1/r/1450000001/log_data"},
        {"release", "hongkong", "/v1/800/1450000001/log_data"},
        {"release", nullptr, "/v1/800/1450000001/log_data"},
        {"dev", nullptr, "/v1/r/1450000001/log_data"},
    };
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    for (const Case& c : cases) {
        info->local = c.local ? std::optional<std::string>(c.local) : std::nullopt;
        info->setCurrentSetting(c.environment);
        HttpClientHelper::reportOneRequest("sdk.iap.repay", std::nullopt, std::nullopt);
    }
    // An unknown environment has no address: nothing goes out.
    info->setCurrentSetting("staging");
    HttpClientHelper::reportOneRequest("sdk.iap.repay", std::nullopt, std::nullopt);
    ASSERT_TRUE(PumpUntil([&] { return mPeer->Requests().size() == 4; }));
    PumpUntilIdle();
    const Json::Value requests = mPeer->Requests();
    ASSERT_EQ(4u, requests.size());
    // The reports run side by side: the counter tells which is which.
    for (const Json::Value& request : requests) {
        const std::string raw = request["raw"].asString();
        const size_t at = raw.find("|13=");
        ASSERT_NE(std::string::npos, at);
        const int counter = std::stoi(raw.substr(at + 4));
        ASSERT_TRUE(counter >= 0 && counter < 4);
        EXPECT_EQ(cases[counter].path, request["path"].asString());
        EXPECT_EQ(Json::nullValue, request["cipher"].type());
    }
    EXPECT_FALSE(HttpClientHelper::startRequest(std::make_shared<RequestInfo>()));
}

TEST_F(EventReportTest, DeviceInformationUploadCarriesItsContext) {
    auto info = std::make_shared<RequestInfo>();
    info->RequestKey = "report_record";
    info->Url = VqGlobalInfoManager::singleton()->ReportRecordUrl();
    info->context["scene"] = "login";
    info->context["level"] = 12;
    ASSERT_TRUE(HttpClientHelper::startRequest(info));
    ASSERT_TRUE(PumpUntil([&] { return mPeer->Requests().size() == 1; }));
    const Json::Value request = mPeer->Requests()[0];
    EXPECT_EQ("/v1/r/1450000001/mobile_standalong_proc", request["path"].asString());
    EXPECT_EQ("action,openid,format,key_len,key_time", Names(request["plain"]));
    EXPECT_EQ("report_record", request["key"].asString());
    const std::string names = Names(request["enc"]);
    EXPECT_EQ(0u, names.find("openid,openkey,pf,pfkey,session_id,session_type,iossdkversion,offer_id,"));
    EXPECT_EQ("login", Field(request["enc"], "scene"));
    EXPECT_EQ("<none>", Field(request["enc"], "level"));
    EXPECT_EQ("1.3.7a", Field(request["enc"], "iossdkversion"));
}
