#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "PayTool.h"
#include "VqGlobalInfoManager.h"

using namespace Corvane::Tally::IAP;

namespace {

class GlobalInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfiguration* bundle = AppConfiguration::Get();
        bundle->setValue("VqTallyProductionHost", "pay.example");
        bundle->setValue("VqTallyHongKongHost", "hk.pay.example");
        bundle->setValue("VqTallySandboxHost", "sandbox.pay.example");
        bundle->setValue("VqTallyDevHost", "dev.pay.example:8080");
        bundle->setValue("VqTallyScheme", Json::Value());
        VqGlobalInfoManager::releaseInstance();
        PayTool::releaseInstance();
        mInfo = VqGlobalInfoManager::singleton();
    }
    void TearDown() override {
        VqGlobalInfoManager::releaseInstance();
        PayTool::releaseInstance();
    }
    VqGlobalInfoManager* mInfo = nullptr;
};

class RecordingLog : public ILogDelegate {
public:
    void logwithMessage(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(GlobalInfoTest, UrlTableFollowsEnvironmentRegionAndSwitch) {
    mInfo->setOfferID("1450000");
    EXPECT_EQ("", mInfo->OrderAndDistUrl());  // no environment yet
    mInfo->local = std::string("hongkong");
    mInfo->setCurrentSetting("release");
    EXPECT_EQ("https://hk.pay.example/v1/r/1450000/iap_proc", mInfo->OrderAndDistUrl());
    EXPECT_EQ("https://hk.pay.example/v1/800/1450000/mobile_standalong_proc", mInfo->ReportRecordUrl());

    // After reset the region is gone: a rebuild picks the production host.
    mInfo->reset();
    EXPECT_FALSE(mInfo->local.has_value());
    mInfo->setCurrentSetting("test");
    mInfo->setCurrentSetting("release");
    EXPECT_EQ("https://pay.example/v1/r/1450000/mobile_get_key", mInfo->ChangeKeyUrl());

    // With a plain scheme configured, "safe" upgrades the order URL alone, and never in "dev".
    AppConfiguration::Get()->setValue("VqTallyScheme", "http");
    mInfo->setHttpsSwitch(true);
    EXPECT_EQ("https://pay.example/v1/r/1450000/iap_proc", mInfo->OrderAndDistUrl());
    EXPECT_EQ("http://pay.example/v1/r/1450000/iap_proc", mInfo->GetUsernameUrl());
    EXPECT_EQ("http://pay.example/v1/r/1450000/iap_reprovide", mInfo->CheckUrl());
    EXPECT_EQ("http://pay.example/v1/r/1450000/mobile_mp_info", mInfo->RequestMpUrl());
    EXPECT_EQ("http://pay.example/v1/r/1450000/mobile_get_config", mInfo->GetConfigUrl());
    mInfo->setCurrentSetting("dev");
    EXPECT_EQ("http://dev.pay.example:8080/v1/r/1450000/iap_proc", mInfo->OrderAndDistUrl());
    EXPECT_EQ("http://dev.pay.example:8080/v1/r/1450000/mobile_standalong_proc", mInfo->ReportRecordUrl());

    // An unknown environment keeps the table; an unset host builds empty URLs, so nothing is sent.
    mInfo->setCurrentSetting("staging");
    EXPECT_EQ("http://dev.pay.example:8080/v1/r/1450000/iap_proc", mInfo->OrderAndDistUrl());
    AppConfiguration::Get()->setValue("VqTallySandboxHost", Json::Value());
    mInfo->setCurrentSetting("test");
    EXPECT_EQ("", mInfo->OrderAndDistUrl());
    EXPECT_EQ("", mInfo->ChangeKeyUrl());
}

TEST_F(GlobalInfoTest, ExtraPairsTakeTheAllowedTextsEncoded) {
    EXPECT_EQ("", mInfo->getExtraInfoString());
    mInfo->dictExtra["app_extra"] = "a b";
    mInfo->dictExtra["other"] = "x";
    mInfo->dictExtra["app_reserve_1"] = 7;
    mInfo->dictExtra["app_reserve_2"] = "k=v&z|1";
    mInfo->dictExtra["app_reserve_3"] = "";
    EXPECT_EQ("&app_extra=a%20b&app_reserve_2=k%3Dv%26z%7C1", mInfo->getExtraInfoString());
    EXPECT_TRUE(VqGlobalInfoManager::isKeyAllowed("app_define_info"));
    EXPECT_FALSE(VqGlobalInfoManager::isKeyAllowed(""));
}

TEST_F(GlobalInfoTest, PagePathsAndHosts) {
    mInfo->setOfferID("1450000");
    mInfo->setCurrentSetting("dev");
    EXPECT_EQ("sandbox.pay.example", PayTool::singleton()->getH5Host());
    mInfo->setCurrentSetting("release");
    EXPECT_EQ("pay.example", PayTool::singleton()->getH5Host());

    mInfo->OpenId = "o1";
    mInfo->OpenKey = "k&1";
    mInfo->SessionType = "kp_actoken";
    PayTool* tool = PayTool::singleton();
    for (const char* directory : {"mall", "/mall/"}) {
        const std::string path = tool->getH5ListPagePath(directory, "钻石", true, "{\"a\":1}", "[]", false);
        EXPECT_EQ(0u, path.find("/mall/mp.html?reqFrom=sdk&page=list&offerId=1450000&openId=o1&openKey=k%261&"))
            << path;
        EXPECT_NE(std::string::npos, path.find("&saveType=1&pf=&pfKey=&zoneId=1&gameCoinName=%E9%92%BB%E7%9F%B3&"));
        EXPECT_NE(std::string::npos, path.find("&mpJson=%7B%22a%22%3A1%7D&recommendList=%5B%5D&firstCharge=0&ts="));
    }
    EXPECT_EQ(0u, tool->getH5ListPagePath("mall", "", false, "", "", true).find("/mall/mp_hor.html?"));
    const std::string result = tool->getH5ResultPagePath("res/", "g", false, "", "", "p1", "60", false);
    EXPECT_NE(std::string::npos, result.find("&firstCharge=0&saveNumber=60&productid=p1&ts="));
    EXPECT_EQ("", tool->getH5ListPagePath("", "g", false, "", "", false));
    EXPECT_EQ("", tool->getH5ChannelPagePath("g", false, "p1", "i", "v", false));
    mInfo->otherPath = std::string("chan");
    mInfo->quantity = 3;
    const std::string channel = tool->getH5ChannelPagePath("g", false, "p1", "i", "v", false);
    EXPECT_EQ(0u, channel.find("/chan/pay.html?reqFrom=sdk&offerId=1450000&")) << channel;
    EXPECT_NE(std::string::npos, channel.find("&productid=p1&payItem=i&varItem=v&ts="));
    EXPECT_NE(std::string::npos, channel.find("&saveNumber=3&serviceType=&serviceCode="));
}

TEST_F(GlobalInfoTest, LogReachesTheDelegateOnly) {
    PayTool::singleton()->AppleLog("nobody listens");  // no effect, no crash
    RecordingLog log;
    PayTool::singleton()->LogDelegate = &log;
    PayTool::singleton()->AppleLog("one");
    mInfo->IsPrintLog = true;
    PayTool::singleton()->AppleLog("two");
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), log.lines);
}
