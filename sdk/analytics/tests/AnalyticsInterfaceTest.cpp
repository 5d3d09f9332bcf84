#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AnalyticsInterface.h"
#include "AtomicFile.h"
#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "MainQueue.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Pumps the main queue until the uploads have answered.
void Settle() {
    for (int i = 0; i < 2000; ++i) {
        MainQueue::Get()->Pump();
        if (HttpConnection::InFlight() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    MainQueue::Get()->Pump();
}

HttpTestServer::Reply Status(int code) {
    HttpTestServer::Reply reply;
    reply.chunks.push_back("HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return reply;
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsInterface::ResetForTests();
        MainQueue::Get()->reset();
        char folder[] = "/tmp/veygame-analytics-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mFolder = folder;
    }
    void TearDown() override {
        Settle();
        AnalyticsInterface::ResetForTests();
        MainQueue::Get()->reset();
        std::system(("rm -rf '" + mFolder + "'").c_str());
    }
    std::string mFolder;
};

TEST_F(AnalyticsTest, KeyIsCutTo20AndOnlyTheFirstEnableStartsAnalytics) {
    AnalyticsInterface::setAppKey("0123456789012345678901234");
    EXPECT_EQ("01234567890123456789", AnalyticsInterface::getAppKey());
    AnalyticsInterface::setAppKey("");
    EXPECT_EQ("01234567890123456789", AnalyticsInterface::getAppKey());
    EXPECT_TRUE(AnalyticsInterface::enableAnalytics("", ""));
    EXPECT_EQ("10000", AnalyticsInterface::getUserId());
    EXPECT_FALSE(AnalyticsInterface::enableAnalytics("42", ""));
    EXPECT_EQ("10000", AnalyticsInterface::getUserId());
    AnalyticsInterface::setUserId(std::string(200, 'u'));
    EXPECT_EQ(128u, AnalyticsInterface::getUserId().size());
    AnalyticsInterface::setUserId("");
    EXPECT_EQ("10000", AnalyticsInterface::getUserId());
    EXPECT_FALSE(AnalyticsInterface::getSDKVersion().empty());
}

TEST_F(AnalyticsTest, EventsAreKeptTrimmedAndRefusedNamesOrEventsOffKeepNothing) {
    EXPECT_TRUE(AnalyticsInterface::onUserAction("nexo_share", true, 12, 3, {{" k ", " v "}, {" ", "x"}}));
    EXPECT_FALSE(AnalyticsInterface::onDirectUserAction("bad name!", true, 0, 0, {}));
    AnalyticsInterface::setEventsEnabled(false);
    EXPECT_FALSE(AnalyticsInterface::onDirectUserAction("nexo_share", true, 0, 0, {}));
    EXPECT_FALSE(AnalyticsInterface::onUserAction("nexo_share", true, 0, 0, {}));
    AnalyticsInterface::setEventsEnabled(true);
    // No analytics address: a direct event stays kept.
    EXPECT_TRUE(AnalyticsInterface::onLogin(false, 5, 0, {}));
    const std::vector<AnalyticsEvent> kept = AnalyticsInterface::keptEvents();
    ASSERT_EQ(2u, kept.size());
    EXPECT_EQ((AnalyticsInterface::Params{{"k", "v"}}), kept[0].params);
    EXPECT_EQ("login", kept[1].name);
    EXPECT_EQ("10000", kept[1].userId);
}

TEST_F(AnalyticsTest, ADirectEventIsPostedAndDroppedAfterA200) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/ev", Status(200));
    AnalyticsInterface::setAnalyticsAddress(server.Url("/ev"));
    ASSERT_TRUE(AnalyticsInterface::onDirectUserAction("nexo_login", true, 1, 2, {{"a", "b"}}));
    Settle();
    EXPECT_TRUE(AnalyticsInterface::keptEvents().empty());
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0u, requests[0].find("POST /ev "));
}

TEST_F(AnalyticsTest, TheAppLogFileIsAppendedAndDeletedOnlyAfterA200) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/bad", Status(500));
    server.Route("/good", Status(200));
    const std::string path = mFolder + "/nexo.log";
    EXPECT_TRUE(AnalyticsInterface::onAppLogUploadAction("one", false, path));
    EXPECT_TRUE(AnalyticsInterface::onAppLogUploadAction("two", false, path));
    EXPECT_EQ("\none\ntwo", ReadFile(path));

    AnalyticsInterface::setAppLogAddress(server.Url("/bad"));
    AnalyticsInterface::doUploadAppLogRecords();
    Settle();
    EXPECT_EQ("\none\ntwo", ReadFile(path));

    AnalyticsInterface::setAppLogAddress(server.Url("/good"));
    EXPECT_TRUE(AnalyticsInterface::onAppLogUploadAction("three", true, path));
    Settle();
    EXPECT_FALSE(Exists(path));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(2u, requests.size());
}

TEST_F(AnalyticsTest, TheAppLogStaysUnderItsCapWithOneOlderFile) {
    const std::string path = mFolder + "/nexo.log";
    const std::string older = path + ".1";
    const uint64_t cap = AnalyticsInterface::kAppLogCapBytes;
    // Records of a tenth of the cap: the eleventh moves the first ten aside.
    const std::string record(cap / 10 - 1, 'r');
    const struct {
        int records;
        uint64_t size;
        uint64_t olderSize;
    } kSteps[] = {
        {10, 10 * (record.size() + 1), 0},
        {1, record.size() + 1, 10 * (record.size() + 1)},
        // The second move replaces the first older file.
        {10, record.size() + 1, 10 * (record.size() + 1)},
    };
    for (const auto& step : kSteps) {
        for (int i = 0; i < step.records; ++i)
            EXPECT_TRUE(AnalyticsInterface::onAppLogUploadAction(record, false, path));
        EXPECT_EQ(step.size, ReadFile(path).size());
        EXPECT_EQ(step.olderSize, ReadFile(older).size());
        EXPECT_LE(ReadFile(path).size(), cap);
    }
    // A record longer than the cap alone is refused, and both files stay as they are.
    const std::string before = ReadFile(path);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(AnalyticsInterface::onAppLogUploadAction(std::string(cap, 'x'), false, path));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(before, ReadFile(path));
    EXPECT_EQ(10 * (record.size() + 1), ReadFile(older).size());
    EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("refused")) << said;
}

}  // namespace
