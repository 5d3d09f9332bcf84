/*
 * Checks the log that moves the mobile byte counters of the session and the avatar loader into a
 * file of daily sums for each account, and lists them as fourteen days. The fixture puts the files
 * in a temporary folder and replaces the device clock and the world type with functions that read
 * two variables, so tests move time or enter a battle by assignment. A flush zeroes the counters,
 * which is why traffic is set again before each one.
 */
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "NetDataLog.h"
#include "TempDataRoot.h"
#include "UserImageMgr.h"
#include "ZoCSSocketService.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// Noon UTC on Wednesday 3 January 2024 and on Sunday 7 January 2024.
constexpr std::int64_t kWednesday = 1704283200;
// Four days after the Wednesday, in the same calendar week from Monday to Sunday.
constexpr std::int64_t kSunday = 1704628800;
constexpr std::int64_t kDay = 86400;

// The replaced clock is a plain function and cannot capture a fixture, so the time it returns
// lives at file level and is set again for each test.
std::int64_t sNow = kWednesday;
std::int64_t Clock() { return sNow; }
std::int32_t sWorld = 6;
std::int32_t World() { return sWorld; }

class TrafficFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.Made());
        // Day numbers depend on the time zone; fixing it to UTC makes the expected days the same
        // on any machine.
        setenv("TZ", "UTC", 1);
        tzset();
        sNow = kWednesday;
        sWorld = 6;
        // The clock and the world type are in place before the hub starts and a player logs in, so
        // the code that runs there already sees the test's time and world.
        Player::SetDeviceClock(&Clock);
        NetDataLog::ResetFlushTimer();
        NetDataLog::sWorldTypeSource = &World;
        UserImageMgr::Create();
        hub = GameNetHandler::GetInstance();
        hub->Init();
        HubTest::LogIn("ME000001");
        log = NetDataLog::GetInstance();
        session = ZoCSSocketService::GetInstance();
    }
    void TearDown() override {
        // The hub and the session go first and the replaced functions last, so nothing released
        // here runs with the real clock.
        GameNetHandler::Release();
        ZoCSSocketService::Release();
        delete UserImageMgr::self;
        UserImageMgr::self = nullptr;
        NetDataLog::sWorldTypeSource = nullptr;
        Player::SetDeviceClock(nullptr);
    }
    // Mobile bytes: 100 + 20 from the session, 3 + 4 from the avatars; Wi-Fi bytes do not count.
    void SomeTraffic() {
        // Index 1 holds mobile bytes and index 0 Wi-Fi bytes. A flush should therefore record 127,
        // and a 999 that slipped in would be plain to see.
        session->mSendBytes[1] = 100;
        session->mRecvBytes[1] = 20;
        session->mSendBytes[0] = 999;
        UserImageMgr::self->mCellSendBytes = 3;
        UserImageMgr::self->mCellRecvBytes = 4;
        UserImageMgr::self->mWifiRecvBytes = 999;
    }
    std::string FilePath() const { return log->GetFilePath("ME000001"); }
    std::string ReadFile() const {
        // A missing file reads as an empty string, which the tests use to tell that nothing has
        // been written.
        std::ifstream in(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& text) const {
        std::ofstream out(FilePath(), std::ios::binary);
        out << text;
    }

    TempDataRoot root;
    GameNetHandler* hub = nullptr;
    NetDataLog* log = nullptr;
    ZoCSSocketService* session = nullptr;
};

TEST_F(TrafficFixture, TheFortnightRunsMondayToSunday) {
    struct Case {
        const char* what;
        std::int64_t now;
        bool withFile;
        std::vector<int> days;
        std::size_t today;
    };
    // The entry for today is 6 plus the weekday, with Sunday as 0. Wednesday is 3 and gives entry
    // 9, with the list starting on Monday 25 December; Sunday gives entry 6, so its list starts on
    // 1 January and runs a week past today.
    const Case cases[] = {
        {"Wednesday", kWednesday, false, {25, 26, 27, 28, 29, 30, 31, 1, 2, 3, 4, 5, 6, 7}, 9},
        {"Sunday", kSunday, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 6},
        {"Sunday with a file", kSunday, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 6},
    };
    for (const Case& c : cases) {
        // Without this the 127 bytes logged for Wednesday would turn up as entry 2 of the Sunday
        // list.
        std::remove(FilePath().c_str());
        if (c.withFile) WriteFile("<?xml version=\"1.0\" encoding=\"utf-8\" ?><NetData></NetData>");
        sNow = c.now;
        SomeTraffic();
        std::vector<NetDataInfo> out;
        log->GetNetData(out);
        ASSERT_EQ(out.size(), 14u) << c.what;
        std::vector<int> days;
        for (const NetDataInfo& entry : out) days.push_back(entry.day);
        EXPECT_EQ(days, c.days) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].data, i == c.today ? 127 : 0) << c.what << " entry " << i;
            // Entries lie whole days from now and keep its time of day: on Wednesday entry 0 is
            // nine days back, at noon on 25 December.
            EXPECT_EQ(out[i].time,
                      static_cast<std::int32_t>(
                          c.now + (static_cast<std::int64_t>(i) - static_cast<std::int64_t>(c.today)) * kDay))
                << c.what;
        }
        // Wi-Fi counters are zeroed by the flush too, although their bytes are not recorded.
        EXPECT_EQ(session->mSendBytes[1] + session->mRecvBytes[1] + session->mSendBytes[0], 0u) << c.what;
        EXPECT_EQ(UserImageMgr::self->mCellSendBytes + UserImageMgr::self->mWifiRecvBytes, 0u) << c.what;
    }
    EXPECT_NE(ReadFile().find("<Account Name=\"ME000001\">"), std::string::npos);
}

TEST_F(TrafficFixture, FlushesOfADayAddUpAndStoredDaysAreMatchedByDate) {
    // Stored: another account, an account without a name, yesterday (Tuesday 2 January 2024), a
    // node without data, a node without a time, and the same day of the year one year earlier.
    const std::int64_t yesterday = kWednesday - kDay;
    const std::int64_t monday = kWednesday - 2 * kDay;
    const std::int64_t yearAgo = kWednesday - 365 * kDay;  // 3 January 2023
    // The odd nodes carry distinct amounts, so a wrong match shows which node caused it: 9999 for
    // the nameless account, 777 for the missing time and 4000 for last year.
    WriteFile(
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<NetData>"
        "<Account Name=\"OTHER001\"><Node Time=\"" +
        std::to_string(yesterday) +
        "\" Day=\"2\" Data=\"5\" /></Account>"
        "<Account><Node Time=\"" +
        std::to_string(yesterday) +
        "\" Day=\"2\" Data=\"9999\" /></Account>"
        "<Account Name=\"ME000001\">"
        "<Node Time=\"" +
        std::to_string(yesterday) +
        "\" Day=\"2\" Data=\"50\" />"
        "<Node Time=\"" +
        std::to_string(monday) +
        "\" Day=\"1\" />"
        "<Node Day=\"31\" Data=\"777\" />"
        "<Node Time=\"" +
        std::to_string(yearAgo) +
        "\" Day=\"3\" Data=\"4000\" />"
        "</Account></NetData>");
    SomeTraffic();
    std::vector<NetDataInfo> out;
    log->GetNetData(out);
    SomeTraffic();
    // The list is appended to the caller's vector and not replaced, so the second result starts at
    // entry 14.
    log->GetNetData(out);
    ASSERT_EQ(out.size(), 28u);
    // Entry 9 is Wednesday, so 8 is Tuesday, 7 is Monday and 6 is Sunday 31 December, the day
    // number that the node without a time claims.
    EXPECT_EQ(out[8].data, 50);        // yesterday kept
    EXPECT_EQ(out[7].data, 0);         // Monday without data
    EXPECT_EQ(out[6].data, 0);         // the node without a time counts for no day
    EXPECT_EQ(out[9].data, 127);       // not last year's traffic
    EXPECT_EQ(out[14 + 9].data, 254);  // two flushes on one day
    ASSERT_EQ(log->GetAccounts().count("OTHER001"), 1u);
    // The nameless account is not kept, which leaves OTHER001 and the player's own.
    EXPECT_EQ(log->GetAccounts().size(), 2u);
    const std::string file = ReadFile();
    EXPECT_EQ(file.compare(0, 5, "<?xml"), 0);
    EXPECT_NE(file.find("<Account Name=\"OTHER001\">"), std::string::npos);
}

TEST_F(TrafficFixture, AFlushWaitsForTheEndOfATimedBattle) {
    SomeTraffic();
    sWorld = 4;
    // World type 4 holds the flush back: 130 seconds pass, more than the 120 second period, and
    // the counters still stand.
    for (int i = 0; i < 130; ++i) hub->Update(1.0f);
    EXPECT_EQ(session->mSendBytes[1], 100u);
    EXPECT_EQ(ReadFile(), "");
    sWorld = 6;
    // The overdue flush comes with the first frame after the battle, not after another full
    // period.
    hub->Update(1.0f);
    EXPECT_EQ(session->mSendBytes[1], 0u);
    EXPECT_NE(ReadFile(), "");
    // The next period starts with the frame that flushed.
    SomeTraffic();
    // After 120 frames the time is exactly 120 s, which is not yet beyond the period; the next
    // frame flushes.
    for (int i = 0; i < 120; ++i) hub->Update(1.0f);
    EXPECT_EQ(session->mSendBytes[1], 100u);
    hub->Update(1.0f);
    EXPECT_EQ(session->mSendBytes[1], 0u);
}

TEST_F(TrafficFixture, AConnectionStartsTheCountersAgain) {
    // The logger is already set up by the time the fixture is ready, and a second Init answers
    // false.
    EXPECT_FALSE(log->Init());
    SomeTraffic();
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWWAN);
    ASSERT_NE(session->mConnectCallBack, nullptr);
    // The network type is read when a connection is reported, so the reachability must be set
    // before the callback runs.
    session->mConnectCallBack->Invoke(1);
    EXPECT_EQ(log->GetNetType(), 1);
    // The type is passed on to the avatar loader, with the numbers that index the session's
    // counters: 1 for mobile, 0 for Wi-Fi.
    EXPECT_EQ(UserImageMgr::self->GetNetType(), 1);
    EXPECT_EQ(session->mSendBytes[1], 0u);
    EXPECT_EQ(UserImageMgr::self->mCellRecvBytes, 0u);
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    session->mConnectCallBack->Invoke(1);
    EXPECT_EQ(UserImageMgr::self->GetNetType(), 0);
    // A released logger leaves the session without a callback into it.
    NetDataLog::Release();
    EXPECT_EQ(session->mConnectCallBack, nullptr);
}

TEST_F(TrafficFixture, FileNamesAndNoHome) {
    const std::string folder = root.Path() + "/Library/Caches/NetData/";
    EXPECT_EQ(log->GetSaveFolder(), folder);
    // An account name becomes part of a path. No slash may remain after the folder, or a name with
    // ../ in it would lead to another folder.
    const std::string odd = log->GetFilePath("a/../b");
    ASSERT_EQ(odd.compare(0, folder.size(), folder), 0);
    EXPECT_EQ(odd.find('/', folder.size()), std::string::npos);

    // The folder is worked out anew by a new logger, so the old one is released before the user
    // directory changes.
    NetDataLog::Release();
    ubxSetUserDirectory(("/" + std::string(5000, 'h')).c_str());
    log = NetDataLog::GetInstance();
    log->Init();
    // A home path of 5001 characters is too long to use; folder and file path are then empty
    // instead of cut short.
    EXPECT_EQ(log->GetSaveFolder(), "");
    EXPECT_EQ(log->GetFilePath("ME000001"), "");
    SomeTraffic();
    std::vector<NetDataInfo> out;
    log->GetNetData(out);
    // With nowhere to store anything the list still has its fourteen days, so a caller needs no
    // special case.
    EXPECT_EQ(out.size(), 14u);
    ubxSetUserDirectory(root.Path().c_str());
    // The flush without a home must not have fallen back to the folder used earlier in the test.
    EXPECT_FALSE(std::ifstream(folder + "ME000001.nslog").good());
}

}  // namespace
}  // namespace VeyGame
