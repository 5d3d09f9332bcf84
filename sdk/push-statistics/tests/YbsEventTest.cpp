#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "AppConfiguration.h"
#include "DeviceIdentifier.h"
#include "DeviceSettings.h"
#include "StatisticsFixture.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsEvent.h"
#include "YbsHelper.h"
#include "YbsStore.h"

namespace {

class YbsEventTest : public StatisticsFixture {
protected:
    static Json::Value Render(const YbsEvent& event) { return Parse(event.toJsonString(false)); }
};

TEST_F(YbsEventTest, EveryTypeCarriesTheCommonKeysAndItsOwn) {
    YbsConfig::getInstance()->setAppkey("K1|K2");
    auto stat = std::make_shared<YbsAppMonitorStat>();
    stat->setInterface("/pay");
    YbsPageView page;
    page.page = "home";
    YbsCustomEvent custom;
    custom.eventID = "buy";
    YbsMonitorStatEvent monitor;
    monitor.stat = stat;
    YbsGameUserEvent gameUser;
    gameUser.uid = "7";
    YbsTestSpeedEvent speed;
    speed.sp = "[]";
    YbsErrorEvent error;
    error.error = "bad";
    YbsSessionEnv session;
    struct {
        const YbsEvent* event;
        int type;
        std::vector<const char*> own;
        std::vector<const char*> absent;
    } rows[] = {
        {&page, 1, {"pi", "du"}, {"rf"}},
        {&error, 3, {"er", "ea", "errkv"}, {}},
        {&custom, 1000, {"ei"}, {"ar", "kv", "du"}},
        {&monitor, 1002, {"na", "rq", "rp", "tm", "rc", "sp", "rt", "cn"}, {"op"}},
        {&gameUser, 1003, {"gid"}, {"wod", "lev"}},
        {&speed, 1004, {"sp"}, {"op", "cn"}},
    };
    const std::string deviceId = YbsHelper::getInstance()->getEnv().deviceid;
    for (const auto& row : rows) {
        const Json::Value json = Render(*row.event);
        EXPECT_EQ(json["et"], row.type);
        for (const char* key : {"ts", "si", "idx", "sv", "ut", "ch", "av", "mc", "ui", "mid", "et", "ky"})
            EXPECT_TRUE(json.isMember(key)) << row.type << " lacks " << key;
        for (const char* key : row.own) EXPECT_TRUE(json.isMember(key)) << row.type << " lacks " << key;
        for (const char* key : row.absent) EXPECT_FALSE(json.isMember(key)) << row.type << " has " << key;
        EXPECT_EQ(json["mid"], "none");
        EXPECT_EQ(json["ky"], "K1|K2");
        EXPECT_EQ(json["ui"], deviceId);
        EXPECT_EQ(json["mc"], "02:00:00:00:00:00");
        EXPECT_EQ(json["av"], "2.1.0");
    }

    const Json::Value env = Render(session);
    EXPECT_EQ(env["et"], 2);
    for (const char* key : {"sv", "ch", "av"}) EXPECT_FALSE(env.isMember(key)) << "session event has " << key;
    for (const char* key : {"pl", "tz", "ov", "av", "os", "sv", "lg", "sr", "md", "mf", "wf", "ch", "cn"})
        EXPECT_TRUE(env["ev"].isMember(key)) << "ev lacks " << key;
    EXPECT_FALSE(env["ev"].isMember("op")) << "no carrier";
    EXPECT_EQ(Parse(env["ev"]["wf"].asString())["ss"], "Not Found");
    EXPECT_EQ(env["ev"]["os"], 2);
    EXPECT_EQ(env["cfg"]["1"], Json::Value(Json::objectValue));
    EXPECT_FALSE(env.isMember("jb"));

    YbsPageView own;
    own.page = "p";
    own.appkey = "MINE";
    EXPECT_EQ(Render(own)["ky"], "MINE");
}

TEST_F(YbsEventTest, FieldRulesOfTheTypes) {
    YbsCustomEvent stored;
    EXPECT_EQ(Parse(stored.toJsonString(false))["idx"], 1) << "a store render before any advancing render";
    EXPECT_EQ(Parse(stored.toJsonString())["idx"], 2);

    YbsPageView page;
    page.page = "a";
    page.refer = "a";
    page.hasRefer = true;
    EXPECT_EQ(Render(page)["rf"], "-");

    YbsErrorEvent error;
    for (int i = 0; i < 150; ++i) error.error += "line" + std::to_string(i) + "\n";
    const std::string kept = Render(error)["er"].asString();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 99);
    EXPECT_EQ(kept.substr(kept.rfind('\n') + 1), "line99");

    YbsConfig::getInstance()->setAccount("acc");
    EXPECT_EQ(Parse(Render(error)["errkv"].asString())["ko"], "acc");
    YbsConfig::getInstance()->setKo("ko1");
    EXPECT_EQ(Parse(Render(error)["errkv"].asString())["ko"], "ko1") << "the IM account wins";

    auto stat = std::make_shared<YbsAppMonitorStat>();
    YbsMonitorStatEvent unnamed;
    unnamed.stat = stat;
    EXPECT_FALSE(Render(unnamed).isMember("na"));
    stat->setInterface("/x");
    stat->setConsumedMilliseconds(0x100000005ull);
    YbsMonitorStatEvent monitor;
    monitor.stat = stat;
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWWAN);
    const Json::Value json = Render(monitor);
    EXPECT_EQ(json["sp"], 1) << "sampling 0 is sent as 1";
    EXPECT_EQ(json["tm"], 5) << "written as a signed 32-bit value";
    EXPECT_EQ(json["cn"], "CellNetwork");

    YbsConfig::getInstance()->setPushDeviceToken("token-1");
    YbsConfig::getInstance()->setAppkey("KosKEYA77|IcpKEYB88");
    YbsAccountEvent account;
    const std::string log = account.toLogString();
    EXPECT_EQ(log.find("token-1"), std::string::npos);
    EXPECT_EQ(log.find("acc"), std::string::npos);
    EXPECT_EQ(log.find("KEYA77"), std::string::npos);
    EXPECT_EQ(Parse(log)["ky"], "[MASKED]");
    EXPECT_EQ(Render(account)["mid"], "token-1");
    EXPECT_EQ(Render(account)["ky"], "KosKEYA77|IcpKEYB88") << "the record sent keeps its keys";
}

TEST_F(YbsEventTest, TheUserTypeFollowsTheDayAndTheAppVersion) {
    const std::string uid = YbsHelper::getInstance()->getEnv().deviceid;
    ASSERT_FALSE(uid.empty());
    struct {
        const char* name;
        int64_t tagTime;
        const char* appVer;
        int expected;
        bool rewritten;
    } rows[] = {
        {"first seen yesterday", kStart - 86400, "2.1.0", 1, true},
        {"yesterday and updated since", kStart - 86400, "2.0.0", 3, true},
        {"the same day of another year", kStart - 365 * 86400, "2.1.0", 0, false},
        {"earlier today", kStart - 3600, "2.1.0", 0, false},
    };
    for (const auto& row : rows) {
        Ybs::ResetForTests();
        YbsStore* store = YbsStore::getInstance();
        store->execute("delete from user", {}, nullptr);
        store->execute("insert into user values(?, 0, ?, ?)", {uid, std::string(row.appVer), row.tagTime}, nullptr);
        auto user = YbsHelper::getInstance()->getUser();
        ASSERT_TRUE(user) << row.name;
        EXPECT_EQ(user->userType, row.expected) << row.name;
        Settle();
        YbsStore::Rows rows;
        store->execute("select user_type, app_ver, ts from user", {}, &rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], std::to_string(row.expected)) << row.name;
        EXPECT_EQ(rows[0][1], "2.1.0") << row.name;
        EXPECT_EQ(rows[0][2], std::to_string(row.rewritten ? kStart : row.tagTime)) << row.name;
    }
    Ybs::ResetForTests();
    YbsStore::getInstance()->execute("delete from user", {}, nullptr);
    YbsCustomEvent fresh;
    EXPECT_EQ(Render(fresh)["ut"], 0) << "a fresh install";
}

TEST_F(YbsEventTest, DeviceFactsAndTheCompanyDomain) {
    const std::string id = DeviceIdentifier::value();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(DeviceIdentifier::value(), id) << "made once";
    struct stat info;
    ASSERT_EQ(stat((mRoot.Path() + "/Library/Identifiers/device").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    DeviceSettings::Get()->setCarrierCode("46001");
    YbsHelper::ResetForTests();
    YbsSessionEnv session;
    EXPECT_EQ(Render(session)["ev"]["op"], "46001");

    struct {
        const char* bundle;
        const char* domain;
    } rows[] = {{"a.b.c", "a.b"}, {"a.b.b", "a"}, {"single", ""}, {"org.veygame.game", "org.veygame"}};
    for (const auto& row : rows) EXPECT_EQ(YbsPasteboard::CompanyDomainOf(row.bundle), row.domain) << row.bundle;

    AppConfiguration::Get()->setValue("CFBundleIdentifier", "org.veygame.game");
    YbsHelper::getInstance()->saveMid("m-1");
    EXPECT_EQ(YbsHelper::getInstance()->getMid(), "m-1");
    AppConfiguration::Get()->setValue("CFBundleIdentifier", Json::Value());
}

}  // namespace
