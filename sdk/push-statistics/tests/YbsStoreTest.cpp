#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppConfiguration.h"
#include "FakeStatPeer.h"
#include "StatisticsFixture.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsDataConfig.h"
#include "YbsEvent.h"
#include "YbsHelper.h"
#include "YbsStore.h"

namespace {

class YbsStoreTest : public StatisticsFixture {
protected:
    // count waiting rows with the given times (the default: one second apart from kStart).
    static void Fill(int count, int64_t ts = -1) {
        YbsStore* store = YbsStore::getInstance();
        store->execute("BEGIN TRANSACTION", {}, nullptr);
        for (int i = 0; i < count; ++i) {
            const std::string content = "{\"et\":1000,\"n\":" + std::to_string(i) + "}";
            store->execute("insert into events(content, status, send_count, ts) values(?, 1, 0, ?)",
                           {content, ts >= 0 ? ts : kStart + i}, nullptr);
        }
        store->execute("END TRANSACTION", {}, nullptr);
        store->launch();
        Settle();
    }
    static std::vector<int> BatchSizes(FakeStatPeer& peer) {
        std::vector<int> sizes;
        for (const Json::Value& request : peer.Requests()) sizes.push_back(int(request["events"].size()));
        return sizes;
    }
};

TEST_F(YbsStoreTest, LaunchReturnsRowsBeingSentToWaiting) {
    YbsStore* store = YbsStore::getInstance();
    Fill(3);
    store->execute("update events set status=2", {}, nullptr);
    EXPECT_EQ(store->getStoredEventsNum(), 0u);
    store->launch();
    Settle();
    EXPECT_EQ(store->storedEventCount(), 3u);
    for (const Json::Value& event : StoredEvents()) EXPECT_EQ(event["_status"], 1);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->integerForKey("Ybs_SDK_DB_VER"), 1);
}

TEST_F(YbsStoreTest, TheCapErasesEveryRowOfTheOldestTime) {
    YbsStore* store = YbsStore::getInstance();
    Fill(2, kStart - 100);  // two rows share the oldest time
    Fill(1022);
    ASSERT_EQ(store->storedEventCount(), 1024u);
    auto event = std::make_shared<YbsCustomEvent>();
    event->eventID = "new";
    store->storeEvent(event, nullptr);
    Settle();
    std::vector<Json::Value> events = StoredEvents();
    ASSERT_EQ(events.size(), 1023u);
    EXPECT_EQ(events.front()["n"], 0);
    EXPECT_EQ(events.back()["ei"], "new");
}

TEST_F(YbsStoreTest, AnOversizeEventIsNotStoredButItsCallbackRuns) {
    YbsStore* store = YbsStore::getInstance();
    auto big = std::make_shared<YbsCustomEvent>();
    big->eventID = std::string(5000, 'x');
    auto bigError = std::make_shared<YbsErrorEvent>();
    bigError->error = std::string(5000, 'y');
    auto wide = std::make_shared<YbsCustomEvent>();
    for (int i = 0; i < 3000; ++i) wide->eventID += "\xE4\xB8\xAD";  // 9000 bytes, 3000 characters
    int completions = 0;
    store->storeEvent(big, [&]() { ++completions; });
    store->storeEvent(bigError, [&]() { ++completions; });
    store->storeEvent(wide, [&]() { ++completions; });
    Settle();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Types(StoredEvents()), (std::vector<int>{3, 1000})) << "error events are exempt; characters count";
    EXPECT_EQ(store->storedEventCount(), 2u);
    EXPECT_EQ(YbsHelper::TextLength("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), 4u);
}

TEST_F(YbsStoreTest, TheTenthFailedUploadDeletesAnEvent) {
    YbsStore* store = YbsStore::getInstance();
    Fill(1);
    for (int failure = 1; failure <= 10; ++failure) {
        std::vector<YbsStoreEvent> list;
        store->loadCachedEvents(&list);
        ASSERT_EQ(list.size(), 1u);
        store->updateEvents(list, YbsStore::kSending);
        store->updateSendFailedEvents(list);
        Settle();
        std::vector<Json::Value> events = StoredEvents();
        if (failure < 10) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0]["_sendCount"], failure);
            EXPECT_EQ(events[0]["_status"], 1);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
    EXPECT_EQ(store->storedEventCount(), 0u);
}

TEST_F(YbsStoreTest, CachedEventsGoOutInBatchesByTheCountAskedFor) {
    FakeStatPeer peer(kKey);
    ASSERT_TRUE(peer.Started());
    YbsConfig* config = YbsConfig::getInstance();
    config->setStatCipherKey(kKey);
    config->setStatReportURL(peer.ReportUrl());
    YbsStore* store = YbsStore::getInstance();
    struct {
        int waiting;
        int count;
        std::vector<int> batches;
        uint32_t left;
    } rows[] = {{70, -1, {30, 30, 10}, 0}, {30, 30, {30}, 0}, {65, 30, {30, 30}, 5}, {65, 0, {30}, 35}};
    for (const auto& row : rows) {
        Ybs::ResetForTests();
        config->setStatCipherKey(kKey);
        config->setStatReportURL(peer.ReportUrl());
        store->execute("delete from events", {}, nullptr);
        const size_t before = peer.Requests().size();
        Fill(row.waiting);
        store->sendCachedEvents(row.count);
        Settle();
        std::vector<int> sizes = BatchSizes(peer);
        sizes.erase(sizes.begin(), sizes.begin() + long(before));
        EXPECT_EQ(sizes, row.batches) << row.waiting << " waiting, count " << row.count;
        EXPECT_EQ(store->storedEventCount(), row.left);
    }
    // Without a server or its key the events stay, uncounted as failures.
    Fill(1);
    config->setStatCipherKey("");
    store->sendCachedEvents(-1);
    Settle();
    config->setStatCipherKey(kKey);
    config->setStatReportURL("");
    store->sendCachedEvents(-1);
    Settle();
    EXPECT_EQ(StoredEvents().back()["_sendCount"], 0);
    EXPECT_EQ(StoredEvents().back()["_status"], 1);
}

// A disk that fills while events are sent: the delivered events cannot be deleted, and they are
// not sent again (once they were sent again at once after every upload); one line says so, the
// store waits, and once there is room again they are deleted and what came meanwhile goes out.
TEST_F(YbsStoreTest, OnAFullDiskSentEventsAreNotSentAgainUntilTheyCanBeDeleted) {
    FakeStatPeer peer(kKey);
    ASSERT_TRUE(peer.Started());
    YbsConfig* config = YbsConfig::getInstance();
    config->setStatCipherKey(kKey);
    config->setStatReportURL(peer.ReportUrl());
    YbsStore* store = YbsStore::getInstance();
    Fill(3);
    // Full: the store still reads, and every write fails.
    store->execute("PRAGMA query_only = 1", {}, nullptr);
    testing::internal::CaptureStderr();
    const struct {
        int64_t advance;  // seconds before the send
        size_t uploads;   // uploads after it
    } rows[] = {
        {0, 1},  // sent once; its deletion fails
        {0, 1},  // within the back-off: nothing
        {1, 1},
        {YbsStore::kFirstForgetBackoff, 1},  // deleting is tried again and fails; the back-off doubles
        {YbsStore::kFirstForgetBackoff, 1},
        {YbsStore::kMaxForgetBackoff, 1},
    };
    for (const auto& row : rows) {
        Advance(row.advance);
        store->sendCachedEvents(-1);
        Settle();
        EXPECT_EQ(peer.Requests().size(), row.uploads);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (size_t at = log.find("sent events cannot be deleted"); at != std::string::npos;
         at = log.find("sent events cannot be deleted", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << log;
    ASSERT_EQ(BatchSizes(peer), std::vector<int>{3});
    EXPECT_EQ(StoredEvents().size(), 3u);  // nothing lost meanwhile

    // Room again: an event stored now, then a send after the back-off deletes the three and sends
    // only the new one.
    store->execute("PRAGMA query_only = 0", {}, nullptr);
    Fill(1, kStart + 100);
    Advance(YbsStore::kMaxForgetBackoff);
    store->sendCachedEvents(-1);
    Settle();
    EXPECT_EQ(BatchSizes(peer), (std::vector<int>{3, 1}));
    EXPECT_TRUE(StoredEvents().empty());
    EXPECT_EQ(store->storedEventCount(), 0u);
}

TEST_F(YbsStoreTest, UsersAndConfigurations) {
    YbsStore* store = YbsStore::getInstance();
    store->execute("delete from user", {}, nullptr);
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", "2.1'0\"; drop table events; --");
    YbsHelper::ResetForTests();
    auto made = store->loadUser();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->userType, 0);
    auto again = store->loadUser();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->appVer, "2.1'0\"; drop table events; --") << "stored intact";
    EXPECT_EQ(again->tagTime, made->tagTime);
    EXPECT_EQ(Ybs::getYbsUDID(), made->uid);
    Fill(1);
    EXPECT_EQ(StoredEvents().size(), 1u);

    store->execute("insert into user values('second', 0, 'x', 0)", {}, nullptr);
    EXPECT_FALSE(store->loadUser()) << "two user rows";

    auto config = std::make_shared<YbsDataConfig>();
    config->type = 2;
    config->content = "{\"a\":1}";
    config->md5 = "it's";
    config->version = 4;
    store->storeConfig(config);
    config = std::make_shared<YbsDataConfig>(*config);
    config->version = 5;
    store->storeConfig(config);
    Settle();
    std::vector<std::shared_ptr<YbsDataConfig>> loaded;
    store->loadConfig([&](const std::shared_ptr<YbsDataConfig>& c) { loaded.push_back(c); });
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->version, 5u);
    EXPECT_EQ(loaded[0]->md5, "it's");
}

TEST_F(YbsStoreTest, EveryQueuedEventIsStoredAndSeenByTheFilesOtherUsers) {
    YbsStore* store = YbsStore::getInstance();
    // Another user of the file (the push store, the configuration holder) keeps it open.
    sqlite3* other = YbsStore::OpenDatabaseFile();
    ASSERT_NE(other, nullptr);
    for (int i = 0; i < 5; ++i) store->storeEvent(std::make_shared<YbsCustomEvent>(), nullptr);
    Settle();
    YbsStore::Rows rows;
    EXPECT_EQ(YbsStore::ExecuteOn(other, "select count(*) from events", {}, &rows), SQLITE_OK);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "5");
    store->closeDB();
    EXPECT_EQ(StoredEvents().size(), 5u) << "reopened, the store still holds them";
    // A deleted database starts empty, its log gone with it.
    store->deleteDB();
    store->initDB();
    EXPECT_TRUE(StoredEvents().empty());
    sqlite3_close(other);
}

TEST_F(YbsStoreTest, ACorruptDatabaseIsMadeAnewEmpty) {
    YbsStore* store = YbsStore::getInstance();
    Fill(400);
    const std::string path = YbsStore::DatabasePath();
    store->closeDB();
    {
        // Everything after the first page (the schema) becomes garbage.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string garbage(64 * 1024, '\xA5');
        file.write(garbage.data(), std::streamsize(garbage.size()));
    }
    const int code = store->updateDatabase("update events set status=? where status=?", {int64_t(1), int64_t(2)});
    EXPECT_EQ(code, 11);
    EXPECT_TRUE(StoredEvents().empty());
    EXPECT_EQ(store->storedEventCount(), 0u);
    auto event = std::make_shared<YbsCustomEvent>();
    store->storeEvent(event, nullptr);
    Settle();
    EXPECT_EQ(StoredEvents().size(), 1u) << "the new database works";
}

}  // namespace
