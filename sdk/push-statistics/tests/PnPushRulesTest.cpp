#include <cstdio>
#include <set>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "AlertView.h"
#include "ApplicationState.h"
#include "DeviceSettings.h"
#include "Keychain.h"
#include "KeyedArchive.h"
#include "KeyedArchiver.h"
#include "NotificationCenter.h"
#include "PnConfig.h"
#include "PnPush.h"
#include "PnStore.h"
#include "PnqConfig.h"
#include "PnqPush.h"
#include "PnqStore.h"
#include "PushFixture.h"
#include "UserDefaults.h"
#include "YbsLock.h"
#include "YbsStore.h"

class PnPushRulesTest : public PushFixture {
protected:
    static constexpr uint32_t kAccessId = 2290000005u;

    // A registration accepted at the given time for the account.
    void Registered(int64_t at, const std::string& account) {
        SetNow(at);
        PnSqlite::getInstance()->storeRegisterModel(account, 1);
        Settle();
    }
    size_t Registrations() { return Commands(4).size(); }
};

TEST_F(PnPushRulesTest, TheDecisionSendsByAgeAccountAndAccessId) {
    const struct {
        const char* what;
        int64_t age;                // seconds since the accepted registration
        const char* recordAccount;  // null: no record
        const char* account;        // null: no configured account
        const char* lastAccessId;   // null: absent
        bool sent;
    } cases[] = {
        {"fresh, same account", 14 * 3600 + 59 * 60, "p", "p", "2290000005", false},
        {"15 whole hours", 15 * 3600, "p", "p", "2290000005", true},
        {"update time in the future", -3600, "p", "p", "2290000005", false},
        {"no account configured", 60, "other", nullptr, "2290000005", false},
        {"another account", 60, "other", "p", "2290000005", true},
        {"first run", 60, "p", "p", nullptr, false},
        {"access id changed", 60, "p", "p", "2290000006", true},
        {"no record", 0, nullptr, "p", "2290000005", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PnSqlite::getInstance()->deleteDB();
        UserDefaults::standardUserDefaults()->removeObjectForKey("LastAccessID");
        if (c.lastAccessId) PnConfig::saveKeyValue("LastAccessID", c.lastAccessId);
        if (c.recordAccount) Registered(kStart, c.recordAccount);
        SetNow(kStart + c.age);
        PnPush::startApp(kAccessId, kKey);
        PnConfig::getInstance()->setAccount(c.account ? std::optional<std::string>(c.account) : std::nullopt);
        const size_t before = Registrations();
        EXPECT_EQ("0a0b0c0d", PnPush::registerDevice(kToken));
        ASSERT_TRUE(Exchanged(mPeer->requests().size() + (c.sent ? 1 : 0)));
        EXPECT_EQ(before + (c.sent ? 1 : 0), Registrations());
        EXPECT_EQ("2290000005", UserDefaults::standardUserDefaults()->stringForKey("LastAccessID"));
    }
}

TEST_F(PnPushRulesTest, AFailedRegistrationForcedByANewAccessIdIsSentAgain) {
    Registered(kStart, "p");
    PnConfig::saveKeyValue("LastAccessID", "2290000001");
    PnPush::startApp(kAccessId, kKey);
    PnPush::setAccount("p");
    mPeer->script({{PushPeer::kAnswer, 5, {}}});
    PnPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(1));
    PnPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(2));
    EXPECT_EQ(2u, Registrations());
    auto record = PnSqlite::getInstance()->loadRegisterModel();
    ASSERT_TRUE(record);
    EXPECT_EQ(1, record->IsRegistered.load());
    PnPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(2));  // now fresh and registered
}

TEST_F(PnPushRulesTest, NotStartedOrOfflineAnswersTheStoredToken) {
    PnPush::startApp(kAccessId, kKey);
    PnStore::getInstance()->saveToken("00ff");
    for (bool started : {false, true}) {
        SCOPED_TRACE(started);
        if (!started)
            PnConfig::getInstance()->setAppId(0);
        else
            PnConfig::getInstance()->setAppId(kAccessId);
        DeviceSettings::Get()->setReachability(started ? DeviceSettings::kNotReachable
                                                       : DeviceSettings::kReachableViaWiFi);
        EXPECT_EQ("00ff", PnPush::registerDevice(kToken));
        EXPECT_FALSE(UserDefaults::standardUserDefaults()->hasKey("LastAccessID"));
        EXPECT_EQ("00ff", PnStore::getInstance()->getLocalToken().value_or(""));
    }
    // Offline: unregistering still stores the status and clears the flag; no callback runs.
    Registered(kStart, "p");
    int calls = 0;
    PnPush::unRegisterDevice([&] { ++calls; }, [&] { ++calls; });
    Settle();
    EXPECT_TRUE(PnPush::isUnRegisterStatus());
    EXPECT_EQ(0, PnSqlite::getInstance()->loadRegisterModel()->IsRegistered.load());
    int completions = 0;
    PnPush::handleReceiveNotification({{"pn", NotificationInfo{{"bid", 1}}}}, [&] { ++completions; });
    EXPECT_TRUE(Exchanged(0));
    EXPECT_EQ(0, calls);
    EXPECT_EQ(0, completions);
}

TEST_F(PnPushRulesTest, PlatformAppIdsMapToAccessIds) {
    const struct {
        uint32_t appId;
        uint32_t accessId;  // 0: not valid
    } cases[] = {{199999, 2290199999u},     {200000, 0}, {99000000, 2299000000u}, {1, 2290000001u},
                 {1150099999, 2294799999u}, {0, 0},      {100600000, 2294800000u}};
    for (const auto& c : cases) {
        PnConfig::getInstance()->setAppId(0);
        PnPush::startAppForNexo(c.appId, kKey);
        EXPECT_EQ(c.accessId, PnPush::getAccessID()) << c.appId;
    }
}

TEST_F(PnPushRulesTest, ThePlatformCopyRegistersApartAndFollowsItsHost) {
    PnStore::getInstance();
    PnPush::startApp(kAccessId, kKey);
    PnqPush::startAppForNexo(1001, "QKEY", "127.0.0.1");
    PnqPush::registerDevice(
        kToken, [] {}, [] {});
    PnPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(2));
    std::set<int64_t> accessIds;
    for (const auto& request : Commands(4)) accessIds.insert(request.record.at(0).integer);
    EXPECT_EQ((std::set<int64_t>{2290001001LL, kAccessId}), accessIds);
    // The platform copy's register request carries neither device facts nor reserved text.
    for (const auto& request : Commands(4)) {
        if (request.record.at(0).integer == 2290001001LL) {
            EXPECT_EQ(0u, request.record.count(8));
            EXPECT_EQ(0u, request.record.count(15));
        }
    }
    struct stat info;
    EXPECT_EQ(0, stat(YbsStore::DocumentsPath(".corvane_analysis.db").c_str(), &info));
    EXPECT_EQ(0, stat(YbsStore::DocumentsPath(".corvane_analysis_nexo.db").c_str(), &info));
    EXPECT_EQ("0a0b0c0d", PnqStore::getInstance()->getLocalToken().value_or(""));
    EXPECT_EQ("0a0b0c0d", PnStore::getInstance()->getLocalToken().value_or(""));
    EXPECT_EQ("127.0.0.1", UserDefaults::standardUserDefaults()->stringForKey("PnLastReportIP"));
    EXPECT_EQ("2290001001", UserDefaults::standardUserDefaults()->stringForKey("PnLastAccessID"));

    // Fresh and registered: nothing is sent, until the host differs from the last decision's.
    PnqPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(2));
    PnqPush::startAppForNexo(1001, "QKEY", "");  // no host: the stored one stays
    EXPECT_EQ("127.0.0.1", PnqPush::reportHost());
    PnConfig::saveKeyValue("PnLastReportIP", "push.old.test");
    mPeer->script({{PushPeer::kAnswer, 2, {}}});
    PnqPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(3));
    // That one failed: the next decision sends again though the host is now the stored one.
    PnqPush::registerDevice(
        kToken, [] {}, [] {});
    ASSERT_TRUE(Exchanged(4));
}

TEST_F(PnPushRulesTest, TheStoreKeepsItsRowsInOrder) {
    PnSqlite* sqlite = PnSqlite::getInstance();
    EXPECT_EQ(2, sqlite->loadUnRegisterStatus());
    bool ranOnQueue = false;
    sqlite->storeUnRegisterStatus(1, [&] { ranOnQueue = sqlite->queue().isWorkerThread(); });
    sqlite->storeRegisterModel(std::nullopt, 1);
    sqlite->storeRegisterModel(std::string("second"), 0);
    Settle();
    EXPECT_TRUE(ranOnQueue);
    EXPECT_EQ(1, sqlite->loadUnRegisterStatus());
    auto record = sqlite->loadRegisterModel();
    ASSERT_TRUE(record);
    EXPECT_EQ("second", record->Account);
    EXPECT_EQ(0, record->IsRegistered.load());

    sqlite->storeRegisterModel(std::nullopt, 1);
    Settle();
    EXPECT_EQ("", sqlite->loadRegisterModel()->Account);

    // A failed step drops the kept statement; the next write prepares it again.
    YbsStore::ExecuteOn(sqlite->getDB(), "drop table register_tag_model", {}, nullptr);
    sqlite->storeRegisterModel(std::string("lost"), 1);
    Settle();
    YbsStore::ExecuteOn(sqlite->getDB(),
                        "create table register_tag_model(type INTEGER,account TEXT,is_registered INTEGER,"
                        "update_time TEXT,PRIMARY KEY(type))",
                        {}, nullptr);
    sqlite->storeRegisterModel(std::string("kept"), 1);
    Settle();
    ASSERT_TRUE(sqlite->loadRegisterModel());
    EXPECT_EQ("kept", sqlite->loadRegisterModel()->Account);
}

TEST_F(PnPushRulesTest, AnOlderVisibleDatabaseIsMovedToTheHiddenName) {
    const std::string hidden = YbsStore::DocumentsPath(".corvane_analysis_nexo.db");
    const std::string visible = YbsStore::DocumentsPath("corvane_analysis_nexo.db");
    PnqSqlite::getInstance()->getDB();  // makes the Documents folder
    for (bool bothPresent : {false, true}) {
        SCOPED_TRACE(bothPresent);
        PnqSqlite::getInstance()->resetForTests();
        std::remove(hidden.c_str());
        if (bothPresent) {
            FILE* stale = std::fopen(hidden.c_str(), "w");
            std::fputs("not a database", stale);
            std::fclose(stale);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(visible.c_str(), &db));
        sqlite3_exec(db,
                     "create table register_tag_model(type INTEGER,account TEXT,is_registered INTEGER,update_time "
                     "TEXT,PRIMARY KEY(type)); insert into register_tag_model values(2,'old',1,'2026-03-10 09:00:00')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        auto record = PnqSqlite::getInstance()->loadRegisterModel();
        ASSERT_TRUE(record);
        EXPECT_EQ("old", record->Account);
        struct stat info;
        EXPECT_NE(0, stat(visible.c_str(), &info));
    }
}

TEST_F(PnPushRulesTest, LocalNotifications) {
    PnPush::localNotification(kStart + 60, "Hearts", -1, "Play", {{"clockID", "myid"}});
    PnPush::localNotification(kStart + 90, "Gifts", 0, "Open", {{"clockID", "other"}});
    const std::vector<LocalNotification>& scheduled = NotificationCenter::Get()->scheduled();
    ASSERT_EQ(2u, scheduled.size());
    EXPECT_FALSE(scheduled[0].hasBadge);
    EXPECT_TRUE(scheduled[1].hasBadge);
    EXPECT_EQ(0, scheduled[1].applicationIconBadgeNumber);
    EXPECT_EQ(kStart + 60, scheduled[0].fireDate);
    EXPECT_EQ("default", scheduled[0].soundName);
    EXPECT_EQ("Play", scheduled[0].alertAction);

    const LocalNotification first = scheduled[0];
    const size_t alerts = AlertView::visibleAlerts().size();
    ApplicationState::setApplicationState(ApplicationState::kBackground);
    EXPECT_FALSE(PnPush::localNotificationAtFrontEnd(first, "clockID", "myid"));
    ApplicationState::setApplicationState(ApplicationState::kActive);
    EXPECT_FALSE(PnPush::localNotificationAtFrontEnd(first, "clockID", "other"));
    EXPECT_TRUE(PnPush::localNotificationAtFrontEnd(first, "clockID", "myid"));
    ASSERT_EQ(alerts + 1, AlertView::visibleAlerts().size());
    AlertView* alert = AlertView::visibleAlerts().back();
    EXPECT_EQ("VeyGame", alert->title());
    EXPECT_EQ("Hearts", alert->message());
    EXPECT_TRUE(alert->pressButton(0));

    PnPush::delLocalNotification("clockID", "other");
    ASSERT_EQ(1u, NotificationCenter::Get()->scheduled().size());
    EXPECT_EQ("Hearts", NotificationCenter::Get()->scheduled()[0].alertBody);
    PnPush::clearLocalNotifications();
    EXPECT_TRUE(NotificationCenter::Get()->scheduled().empty());
}

TEST_F(PnPushRulesTest, TheNotificationsBroadcastId) {
    EXPECT_EQ("0", PnPush::getBid({}).text());
    EXPECT_EQ("0", PnPush::getBid({{"aps", "x"}}).text());
    EXPECT_EQ("0", PnPush::getBid({{"pn", NotificationInfo{{"ts", 1}}}}).text());
    EXPECT_EQ(42, PnPush::getBid({{"pn", NotificationInfo{{"bid", 42}}}}).integerValue());
}

TEST_F(PnPushRulesTest, TokenItemsAreKeyedArchivesUnderEachCopysNames) {
    PnPush::startApp(kAccessId, kKey);
    PnStore::getInstance()->saveToken("first");
    PnStore::getInstance()->saveToken("0a0b");  // replaces the item
    PnqStore::getInstance()->saveToken("0c0d");
    const struct {
        const char* service;
        const char* entry;
        const char* token;
    } items[] = {{"com.veygame", "pntoken", "0a0b"}, {"com.ko.Pnq.sdk.token", "Pnqtoken", "0c0d"}};
    for (const auto& item : items) {
        Keychain::GenericPassword query;
        query.service = item.service;
        query.account = item.service;
        std::vector<uint8_t> data;
        ASSERT_TRUE(Keychain::Get()->genericPassword(&query, &data)) << item.service;
        PlistValue root;
        ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(data, &root)) << item.service;
        const Json::Value entry = root.toJson();
        EXPECT_EQ(item.token, entry[item.entry].asString()) << item.service;
    }
    EXPECT_EQ("0a0b", PnStore::getInstance()->getLocalToken().value_or(""));
    // Before the app copy is started it has no token item to read.
    PnConfig::getInstance()->resetForTests();
    EXPECT_FALSE(PnStore::getInstance()->getLocalToken());
    // A simulator reports the fixed token.
    DeviceSettings::Get()->setMachine("x86_64");
    EXPECT_EQ(64u, PnqStore::getInstance()->getLocalToken().value_or("").size());
}

TEST_F(PnPushRulesTest, TheLaunchingNotificationIsReportedAsClicked) {
    PnqPush::startAppForNexo(1001, "QKEY", "127.0.0.1");
    int successes = 0;
    PnqPush::handleLaunching(
        {}, [&] { ++successes; }, nullptr);
    PnqPush::handleLaunching(
        {{kLaunchOptionsRemoteNotificationKey, NotificationInfo{{"aps", "x"}}}}, [&] { ++successes; }, nullptr);
    ASSERT_TRUE(Exchanged(0));
    PnqPush::handleLaunching(
        {{kLaunchOptionsRemoteNotificationKey, NotificationInfo{{"pn", NotificationInfo{{"bid", 3}}}}}},
        [&] { ++successes; }, nullptr);
    ASSERT_TRUE(Exchanged(2));
    EXPECT_EQ(1, successes);
    EXPECT_EQ(1, Commands(16).at(0).record.at(1).items.at(0).fields.at(4).integer);
    // Asking for remote notifications stops once the device is stored as unregistered.
    const uint32_t asked = NotificationCenter::Get()->remoteRegistrations();
    PnqPush::registerPush();
    PnqPush::unRegisterDevice(nullptr, nullptr);
    Settle();
    PnqPush::registerPush();
    EXPECT_EQ(asked + 1, NotificationCenter::Get()->remoteRegistrations());
}
