#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "CrashReporter.h"
#include "NamedNotificationCenter.h"
#include "StatisticsFixture.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsHelper.h"
#include "YbsStore.h"

namespace {

class YbsFacadeTest : public StatisticsFixture {};

// Without a server every event ends up stored, which makes the store the record of what was reported.
TEST_F(YbsFacadeTest, KeysJoinAndANewerSdkSwitchesStatisticsOff) {
    Ybs::startWithAppkey("");
    EXPECT_FALSE(Ybs::started());
    EXPECT_TRUE(Ybs::startWithAppkey("A1", "1.4.2"));
    Ybs::startWithAppkey("B2");
    EXPECT_EQ(YbsConfig::getInstance()->appkey(), "A1|B2");

    Ybs::reportKo("12345");
    Ybs::trackCustomKeyValueEvent("jqLogin", {{"loginType", "Ko"}});
    Ybs::trackCustomKeyValueEvent("", {});
    YbsAppMonitorStat unnamed;
    Ybs::reportAppMonitorStat(&unnamed);
    Ybs::reportAppMonitorStat(nullptr);
    YbsAppMonitorStat stat;
    stat.setInterface("/auth/cpexpired_login/");
    stat.setConsumedMilliseconds(250);
    stat.setReturnCode(-2);
    Ybs::reportAppMonitorStat(&stat);
    Settle();

    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(Types(events), (std::vector<int>{2, 1001, 1000, 1002}));
    EXPECT_EQ(events[1]["ko"], "12345");
    EXPECT_EQ(events[2]["ky"], "A1|B2");
    EXPECT_EQ(events[2]["kv"]["loginType"], "Ko");
    EXPECT_EQ(events[3]["na"], "/auth/cpexpired_login/");
    EXPECT_EQ(events[3]["tm"], 250);
    EXPECT_EQ(events[3]["rc"], -2);

    struct {
        const char* expected;
        bool starts;
    } versions[] = {{"1.3", true}, {"1.4.2", true}, {"1.4.10", false}};
    for (const auto& row : versions) {
        YbsConfig::getInstance()->setStatEnable(true);
        EXPECT_EQ(Ybs::startWithAppkey("C3", row.expected), row.starts) << row.expected;
        EXPECT_EQ(YbsConfig::getInstance()->statEnable(), row.starts) << row.expected;
    }
    Ybs::reportKo("67890");
    Settle();
    EXPECT_EQ(StoredEvents().size(), 4u) << "statistics are off";
}

// A launch opens the store on a worker while its main thread makes the GL context, and starts the
// client afterwards; a start racing the opening takes the same store.
TEST_F(YbsFacadeTest, TheStoreOpenedOnAnotherThreadIsTheOneTheStartUses) {
    struct stat info;
    const std::string path = YbsStore::DatabasePath();
    // The fixture's reset may have made the file: from none.
    YbsStore::getInstance()->deleteDB();
    Ybs::openStore("");
    YbsConfig::getInstance()->setStatEnable(false);
    Ybs::openStore(kKey);
    YbsConfig::getInstance()->setStatEnable(true);
    EXPECT_NE(0, stat(path.c_str(), &info)) << "no key or statistics off: no database made";

    std::thread opener([]() { Ybs::openStore(kKey); });
    opener.join();
    ASSERT_EQ(0, stat(path.c_str(), &info));
    Ybs::startWithAppkey(kKey);
    Settle();
    EXPECT_EQ(Types(StoredEvents()), (std::vector<int>{2}));

    // Again from a fresh store, the start not waiting for the opening.
    Ybs::ResetForTests();
    YbsStore::getInstance()->deleteDB();
    std::thread racer([]() { Ybs::openStore(kKey); });
    Ybs::startWithAppkey(kKey);
    racer.join();
    Ybs::trackError("after both");
    Settle();
    EXPECT_EQ(Types(StoredEvents()), (std::vector<int>{2, 3}));
}

TEST_F(YbsFacadeTest, SessionsRenewAfterTheIdleTimeOrAtMidnight) {
    Ybs::startWithAppkey("A");
    const uint32_t first = Ybs::currentSessionId();
    ASSERT_NE(first, 0u);

    Advance(29);
    Ybs::startNewSession();
    EXPECT_EQ(Ybs::currentSessionId(), first) << "29 idle seconds stay in the session";
    Advance(30);
    Ybs::trackError("no time-out test here");
    EXPECT_EQ(Ybs::currentSessionId(), first) << "an event report does not test the idle time";
    Advance(30);
    Ybs::startNewSession();
    const uint32_t second = Ybs::currentSessionId();
    EXPECT_NE(second, first) << "30 idle seconds start a new session";

    Ybs::startNewSession();
    EXPECT_EQ(Ybs::currentSessionId(), second);
    Ybs::stopSession();
    Ybs::startNewSession();
    const uint32_t third = Ybs::currentSessionId();
    EXPECT_NE(third, second) << "a stopped session is renewed at the next check";

    SetNow(kStart + 14 * 3600);  // local midnight
    Ybs::trackError("after midnight");
    EXPECT_NE(Ybs::currentSessionId(), third);
    Settle();
    EXPECT_EQ(Types(StoredEvents()), (std::vector<int>{2, 3, 2, 2, 2, 3}));
}

TEST_F(YbsFacadeTest, PageAndCustomTimers) {
    Ybs::startWithAppkey("A");
    Ybs::trackPageViewBegin("home");
    Ybs::trackPageViewBegin("home");  // the duplicate keeps the first start
    Advance(5);
    Ybs::trackPageViewEnd("home");
    Ybs::trackPageViewEnd("never-begun");
    Ybs::trackPageViewBegin("shop");
    Ybs::trackPageViewEnd("shop");  // the same second
    Ybs::trackPageViewBegin("shop");
    Ybs::trackPageViewEnd("shop");

    Ybs::trackCustomEventBegin("buy", {"a", "b"});
    Advance(3);
    Ybs::trackCustomEventEnd("buy", {"ab"});  // the timing keys have no separators
    Ybs::trackCustomKeyValueEventBegin("level", {{"k", "v"}});
    Advance(2);
    Ybs::trackCustomKeyValueEventEnd("level", {{"k", "v"}});
    Settle();

    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(Types(events), (std::vector<int>{2, 1, 1, 1, 1000, 1000}));
    EXPECT_EQ(events[1]["pi"], "home");
    EXPECT_EQ(events[1]["du"], 5);
    EXPECT_FALSE(events[1].isMember("rf")) << "the first page has no referrer";
    EXPECT_EQ(events[2]["du"], 1) << "a page of one second";
    EXPECT_EQ(events[2]["rf"], "home");
    EXPECT_EQ(events[3]["rf"], "-") << "the page itself as referrer";
    EXPECT_EQ(events[4]["ar"][0], "ab");
    EXPECT_EQ(events[4]["du"], 3);
    EXPECT_EQ(events[5]["kv"]["k"], "v");
    EXPECT_EQ(events[5]["du"], 2);
    EXPECT_EQ(Ybs::getCustomeEventKey("buy", {"a", "b"}), "buy[ab");
    EXPECT_EQ(Ybs::getCustomeKeyValueEventKey("x", {{"k1", "v1"}, {"k2", "v2"}}), "x{k1v1k2v2");
}

TEST_F(YbsFacadeTest, EventsBeforeTheStartWaitInAListOf128) {
    Ybs::trackCustomKeyValueEvent("early", {{"k", "v"}});
    Ybs::trackError("early");
    for (int i = 0; i < 129; ++i) {
        const std::string page = "p" + std::to_string(i);
        Ybs::trackDirectPageViewBegin(page, "");
        Ybs::trackDirectPageViewEnd(page, "", false);
    }
    Settle();
    EXPECT_TRUE(StoredEvents().empty());

    Ybs::startWithAppkey("A");  // the session of the first page view goes on: nothing new is reported
    Settle();
    EXPECT_TRUE(StoredEvents().empty()) << "the list drains with the next event";
    Ybs::trackError("first after the start");
    Settle();
    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(events.size(), 129u) << "the first page view's session, 127 page views, then the new event";
    EXPECT_EQ(events[0]["et"], 2);
    EXPECT_EQ(events[1]["pi"], "p0");
    EXPECT_EQ(events[127]["pi"], "p126");
    EXPECT_EQ(events[128]["et"], 3);
}

TEST_F(YbsFacadeTest, TheAdditionEventGoesWithEveryAccountButOnlyOnceOtherwise) {
    Ybs::startWithAppkey("A");
    Ybs::trackCustomEvent("e", {});  // uses up the once-per-process try while no account is set
    Ybs::reportKo("111");
    Ybs::reportKo("222");
    Ybs::trackCustomEvent("e", {});
    Ybs::reportAccount("acc", 3, "ext");
    Ybs::trackGameUser("u1", "w", "");
    Ybs::trackGameUser("", "w", "l");
    Settle();
    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(Types(events), (std::vector<int>{2, 1000, 1001, 1001, 1000, 1001, 1003}));
    EXPECT_TRUE(events[2].isMember("ko"));
    EXPECT_EQ(events[3]["ko"], "222") << "the account as it stands when the event is rendered";
    EXPECT_EQ(events[5]["acc"]["a"], "acc");
    EXPECT_EQ(events[5]["acc"]["t"], 3);
    EXPECT_EQ(events[6]["gid"], "u1");
    EXPECT_FALSE(events[6].isMember("lev"));
}

TEST_F(YbsFacadeTest, APendingCrashReportBecomesAnErrorEventAndIsPurged) {
    struct {
        const char* report;
        bool parsed;
    } rows[] = {{"Process: VeyGame\nFree memory: 120 MB\nFree disk: 2 GB\n\nThread 0 crashed\n", true},
                {"garbage without headers", false}};
    for (const auto& row : rows) {
        Ybs::ResetForTests();
        YbsStore::getInstance()->execute("delete from events", {}, nullptr);
        const std::string path = CrashReporter::PendingReportPath();
        mkdir((mRoot.Path() + "/Library").c_str(), 0700);
        mkdir((mRoot.Path() + "/Library/Caches").c_str(), 0700);
        mkdir((mRoot.Path() + "/Library/Caches/CrashReports").c_str(), 0700);
        std::ofstream(path) << row.report;
        int calls = 0;
        std::string json;
        YbsConfig::getInstance()->setCrashCallback([&](const std::string* text) {
            ++calls;
            json = text ? *text : "(nil)";
        });
        Ybs::startWithAppkey("A");
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(CrashReporter::sharedInstance()->hasPendingCrashReport()) << "purged either way";
        EXPECT_TRUE(CrashReporter::sharedInstance()->isEnabled());
        std::vector<Json::Value> events = StoredEvents();
        if (row.parsed) {
            ASSERT_EQ(events.size(), 2u);
            // The crash is handled on the client's queue, alongside the start's session.
            const Json::Value& crash = events[0]["et"] == 3 ? events[0] : events[1];
            EXPECT_EQ(crash["ea"], 1);
            const Json::Value kv = Parse(crash["errkv"].asString());
            EXPECT_EQ(kv["pcn"], "VeyGame");
            EXPECT_EQ(kv["fram"], "120 MB");
            EXPECT_EQ(Parse(json)["ea"], 1);
        } else {
            EXPECT_EQ(Types(events), (std::vector<int>{2}));
            EXPECT_EQ(json, "(nil)");
        }
    }
}

TEST_F(YbsFacadeTest, LifeCycleNoticesCheckTheSessionAndTimeTheCurrentPage) {
    Ybs::startWithAppkey("A");
    Ybs::trackPageViewBegin("map");
    Advance(4);
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    center->postNotification(NamedNotificationCenter::kWillResignActive);
    center->postNotification(NamedNotificationCenter::kDidEnterBackground);
    Advance(60);
    center->postNotification(NamedNotificationCenter::kWillEnterForeground);
    center->postNotification(NamedNotificationCenter::kDidBecomeActive);
    Advance(2);
    Ybs::trackPageViewEnd("map");
    Settle();
    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(Types(events), (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(events[1]["du"], 4) << "the page is timed up to the resignation";
    EXPECT_EQ(events[3]["du"], 2) << "and again from the return";
    center->postNotification(NamedNotificationCenter::kWillTerminate);
    EXPECT_EQ(Ybs::getYbsUDID(), YbsHelper::getInstance()->getEnv().deviceid) << "the store opens again";
}

}  // namespace
