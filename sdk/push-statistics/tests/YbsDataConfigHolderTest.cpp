#include <string>
#include <vector>

#include <unistd.h>

#include "LoopbackListen.h"
#include "PnHelper.h"
#include "StatisticsFixture.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsDataConfigHolder.h"
#include "YbsDispatcher.h"
#include "YbsHelper.h"
#include "YbsStore.h"

namespace {

class YbsDataConfigHolderTest : public StatisticsFixture {
protected:
    // A reply carrying one configuration of that type.
    static Json::Value Reply(int type, const std::string& content, int version, const Json::Value& digest = "d") {
        Json::Value config(Json::objectValue);
        config["c"] = Parse(content);
        config["v"] = version;
        config["m"] = digest;
        Json::Value reply(Json::objectValue);
        reply["ret"] = 0;
        reply["cfg"][std::to_string(type)] = config;
        return reply;
    }
    static YbsDataConfigHolder* Holder() { return YbsDataConfigHolder::getInstance(); }
    // As a new process on the same data root: the stored configurations are applied at the start.
    static void Restart() {
        Ybs::ResetForTests();
        Ybs::startWithAppkey("A");
        Settle();
    }
    static std::vector<Json::Value> SpeedEvents() {
        std::vector<Json::Value> found;
        for (const Json::Value& event : StoredEvents()) {
            if (event["et"] == 1004) found.push_back(event);
        }
        return found;
    }
};

TEST_F(YbsDataConfigHolderTest, NewerVersionsReplaceOlderOnesAndAreStored) {
    Ybs::startWithAppkey("A");
    Holder()->updateOnlineConfig(Reply(2, "{\"color\":\"red\"}", 2));
    Holder()->updateOnlineConfig(Reply(2, "{\"color\":\"blue\"}", 3));
    Holder()->updateOnlineConfig(Reply(2, "{\"color\":\"green\"}", 3));  // not newer: only a warning
    Json::Value withMid = Reply(2, "{\"color\":\"black\"}", 9);
    withMid["mid"] = "m";
    Holder()->updateOnlineConfig(withMid);
    Holder()->updateOnlineConfig(Reply(2, "{\"color\":\"white\"}", 8, 5));  // a digest that is no text
    Json::Value noDigest = Reply(2, "{}", 10);
    noDigest["cfg"]["2"].removeMember("m");
    Holder()->updateOnlineConfig(noDigest);
    Settle();
    EXPECT_EQ(Holder()->getConfig(2)->version, 3u);
    EXPECT_EQ(YbsConfig::getInstance()->getCustomProperty("color", "none"), "blue");
    EXPECT_EQ(YbsConfig::getInstance()->getCustomProperty("size", "none"), "none");
    YbsStore::Rows rows;
    YbsStore::getInstance()->execute("select type, content, md5sum, version from config", {}, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"2", "{\"color\":\"blue\"}", "d", "3"}));

    Restart();
    EXPECT_EQ(YbsConfig::getInstance()->getCustomProperty("color", "none"), "blue") << "applied at every start";
    YbsSessionEnv session;
    EXPECT_EQ(Parse(session.toJsonString(false))["cfg"]["2"]["v"], 3);
}

TEST_F(YbsDataConfigHolderTest, TheSdkConfigurationSteersTheClient) {
    struct {
        const char* content;
        int32_t strategy;
        bool statEnable;
        bool allowed;
    } rows[] = {
        {"{\"rs\":2}", 2, true, true},
        {"{\"rs\":0}", 3, true, true},
        {"{\"rs\":\"2\"}", 3, true, true},
        {"{\"__HIBERNATE__\":\"1.4.2\"}", 3, false, true},
        {"{\"__HIBERNATE__\":\"2.0\"}", 3, false, true},
        {"{\"__HIBERNATE__\":\"1.4.1\"}", 3, true, true},
        {"{\"__Ybs_KILL__\":{\"sv\":\"0.9\",\"av\":\"2.1.0\"}}", 3, true, false},
        {"{\"__Ybs_KILL__\":{\"sv\":\"1.4.2\"}}", 3, true, false},
        {"{\"__Ybs_KILL__\":{\"sv\":\"0.9\",\"md\":\"other\",\"av\":\"2.0\"}}", 3, true, true},
    };
    for (const auto& row : rows) {
        Ybs::ResetForTests();
        YbsStore::getInstance()->execute("delete from config", {}, nullptr);
        Ybs::startWithAppkey("A");
        Holder()->updateOnlineConfig(Reply(1, row.content, 1));
        YbsConfig* config = YbsConfig::getInstance();
        EXPECT_EQ(config->reportStrategy(), row.strategy) << row.content;
        EXPECT_EQ(config->statEnable(), row.statEnable) << row.content;
        EXPECT_EQ(YbsHelper::getInstance()->ybsEnableFlag(), row.allowed) << row.content;
        Settle();
        Restart();
        EXPECT_EQ(YbsConfig::getInstance()->reportStrategy(), row.strategy) << "stored: " << row.content;
        EXPECT_EQ(YbsConfig::getInstance()->statEnable(), row.statEnable) << "stored: " << row.content;
    }
    // A newer configuration without the switches lifts them.
    Holder()->updateOnlineConfig(Reply(1, "{}", 2));
    EXPECT_TRUE(YbsConfig::getInstance()->statEnable());
}

TEST_F(YbsDataConfigHolderTest, StoredContentThatDoesNotParseIsReportedAsAnError) {
    YbsStore::getInstance()->execute("insert into config values(1, 'not json', 'd', 4)", {}, nullptr);
    YbsStore::getInstance()->execute("insert into config values(2, '[1]', 'd', 4)", {}, nullptr);
    Ybs::startWithAppkey("A");
    Ybs::trackError("drains the early reports");
    Settle();
    std::vector<std::string> errors;
    for (const Json::Value& event : StoredEvents()) {
        if (event["et"] == 3) errors.push_back(event["er"].asString().substr(0, 20));
    }
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Decode response conf", "Not NSDictionary for", "drains the early rep"}));
    EXPECT_EQ(Holder()->getConfig(1), nullptr);
}

TEST_F(YbsDataConfigHolderTest, StoredContentNestedTooDeepIsReportedAndNotApplied) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string insert = "insert into config values(1, '" + deep + "', 'd', 4)";
    YbsStore::getInstance()->execute(insert.c_str(), {}, nullptr);
    Ybs::startWithAppkey("A");
    Ybs::trackError("drains the early reports");
    Settle();
    std::vector<std::string> errors;
    for (const Json::Value& event : StoredEvents()) {
        if (event["et"] == 3) errors.push_back(event["er"].asString());
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Decode response config JSON error :nested deeper than 128 levels",
                                                "drains the early reports"}));
    EXPECT_EQ(Holder()->getConfig(1), nullptr);
    EXPECT_TRUE(PnHelper::json2Obj(deep).isNull());
    EXPECT_TRUE(PnHelper::json2Obj("{\"a\":" + std::string(1001, '[') + std::string(1001, ']') + "}").isNull());
}

TEST_F(YbsDataConfigHolderTest, SpeedTestTargetsAndTheirMeasurement) {
    EXPECT_EQ(YbsDispatcher::splitSpeedString("hostA,8080;;hostB"),
              (std::vector<std::string>{"http://hostA:8080", "http://hostB"}));
    EXPECT_TRUE(YbsDispatcher::splitSpeedString(";;").empty());

    int openPort = 0;
    const int listening = ListenOnLoopback(&openPort);
    ASSERT_GE(listening, 0);
    int closedPort = 0;
    const int closing = ListenOnLoopback(&closedPort);
    ASSERT_GE(closing, 0);
    close(closing);
    const std::string targets = "127.0.0.1," + std::to_string(openPort) + ";127.0.0.1," + std::to_string(closedPort);
    const std::string content = "{\"__Ybs_TEST_SPEED__\":\"" + targets + "\"}";

    Ybs::startWithAppkey("A");
    Holder()->updateOnlineConfig(Reply(1, content, 1));
    Settle();
    EXPECT_TRUE(SpeedEvents().empty()) << "off unless a setting allows it";
    ASSERT_TRUE(Holder()->getConfig(1)) << "the configuration is still kept";

    Ybs::ResetForTests();
    YbsConfig::getInstance()->setSpeedTestAllowed(true);
    Ybs::startWithAppkey("A");  // the stored configuration orders the test at every start
    Settle();
    std::vector<Json::Value> events = SpeedEvents();
    ASSERT_EQ(events.size(), 1u);
    const Json::Value results = Parse(events[0]["sp"].asString());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]["st"], 0);
    EXPECT_EQ(results[0]["pt"], openPort);
    EXPECT_EQ(results[0]["rip"], "127.0.0.1");
    EXPECT_EQ(results[1]["st"], -1);
    EXPECT_EQ(events[0]["cn"], "WIFI");

    const YbsTestSpeed unnamed = YbsDispatcher::getInstance()->taSocket("http://no-such-host.invalid");
    EXPECT_EQ(unnamed.pt, 80);
    EXPECT_EQ(unnamed.st, -1);
    close(listening);
}

}  // namespace
