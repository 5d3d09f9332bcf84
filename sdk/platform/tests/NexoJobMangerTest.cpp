#include <gtest/gtest.h>

#include "JqAuthRecord.h"
#include "LoginPeerTest.h"
#include "NamedNotificationCenter.h"
#include "TestTokens.h"

namespace {

// A job that counts its runs.
class CountingJob : public NexoJob {
public:
    CountingJob(const std::string& id, int32_t terminal, int* runs) : NexoJob(id, terminal), mRuns(runs) {}
    void doMyJob() override { ++*mRuns; }

private:
    int* mRuns;
};

TokenRet Token(int32_t type, int64_t expiration) { return MakeToken(type, "tok-" + std::to_string(type), expiration); }

// The job manager on the main queue's manual clock, with the SDK's clock moved alongside.
class NexoJobMangerTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        MainQueue::Get()->setManualClock(true);
        NexoJobManger::sharedInstance()->registerJobManger();
    }
    // Moves both clocks and runs what became due.
    void Advance(int64_t seconds) {
        mNow += seconds;
        MainQueue::Get()->advance(seconds * 1000000);
        MainQueue::Get()->Pump();
    }
    void Store(int32_t platform, std::vector<TokenRet> tokens) {
        LoginRet record;
        record.platform = platform;
        record.open_id = platform == ePlatform_GuestUser ? "G000001" : "cp-user";
        record.token = std::move(tokens);
        JqPlatform::GetInstance()->SetCurrentPlatform(platform);
        if (platform == ePlatform_GuestUser) JqAuthRecord::saveGuestID(record.open_id);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
    }
    size_t Sent(const std::string& path) {
        PumpUntilQuiet();
        return Bodies(path).size();
    }
};

}  // namespace

TEST_F(NexoJobMangerTest, ASecondJobOfAnIdReArmsTheQueuedOne) {
    NexoJobManger* manager = NexoJobManger::sharedInstance();
    manager->addJob(std::make_unique<NexoTokenJobs>());
    const int32_t first = manager->job("NexoTokenJobId")->lastUpdateTime();
    mNow += 42;
    manager->addJob(std::make_unique<NexoTokenJobs>());
    EXPECT_EQ(manager->jobIds(), std::vector<std::string>{"NexoTokenJobId"});
    EXPECT_EQ(manager->job("NexoTokenJobId")->lastUpdateTime(), first + 42);
    EXPECT_TRUE(manager->timerRunning());
    // The queued job notes the return to the foreground; the dropped one is gone without trace.
    mNow += 8;
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillEnterForeground);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->integerForKey("checktime"), mNow);
}

TEST_F(NexoJobMangerTest, AJobIsDueAtTheFirstFiringAfterItsInterval) {
    int slow = 0;
    int eager = 0;
    NexoJobManger* manager = NexoJobManger::sharedInstance();
    manager->addJob(std::make_unique<CountingJob>("slow", 300, &slow));
    manager->addJob(std::make_unique<CountingJob>("eager", 0, &eager));
    MainQueue::Get()->Pump();  // the first firing comes at once, in the creation second
    EXPECT_EQ(slow + eager, 0);
    Advance(300);  // T+300: 300 seconds are not more than the interval
    EXPECT_EQ(slow, 0);
    EXPECT_EQ(eager, 1);
    Advance(300);  // T+600
    EXPECT_EQ(slow, 1);
    Advance(300);  // still due: nothing re-armed it
    EXPECT_EQ(slow, 2);
    manager->addJob(std::make_unique<CountingJob>("slow", 300, &slow));
    MainQueue::Get()->Pump();
    Advance(300);
    EXPECT_EQ(slow, 2);
    EXPECT_EQ(manager->jobIds(), (std::vector<std::string>{"slow", "eager"}));
}

TEST_F(NexoJobMangerTest, TheTimerStopsInTheBackgroundAndFiresOnReturn) {
    int runs = 0;
    NexoJobManger* manager = NexoJobManger::sharedInstance();
    manager->addJob(std::make_unique<CountingJob>("every", 0, &runs));
    mNow += 1;
    MainQueue::Get()->Pump();
    EXPECT_EQ(runs, 1);
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidEnterBackground);
    EXPECT_FALSE(manager->timerRunning());
    Advance(900);
    EXPECT_EQ(runs, 1);
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillEnterForeground);
    MainQueue::Get()->Pump();
    EXPECT_EQ(runs, 2);
    manager->removeJob("every");
    EXPECT_FALSE(manager->timerRunning());
}

TEST_F(NexoJobMangerTest, AnExpiredChatTokenWaitsAMinuteAfterTheForeground) {
    Store(ePlatform_CpApp, {Token(eToken_CpAccess, mNow - 1), Token(eToken_CpRefresh, mNow + 86400)});
    NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoTokenJobs>());
    mNow += 301;
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidEnterBackground);
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillEnterForeground);
    MainQueue::Get()->Pump();  // due, but within 61 seconds of the return
    EXPECT_EQ(Sent("/auth/cpexpired_login/"), 0u);
    Advance(300);
    EXPECT_EQ(Sent("/auth/cpexpired_login/"), 1u);
}

TEST_F(NexoJobMangerTest, OnlyTheChatAccessTokenIsLookedAt) {
    Store(ePlatform_CpApp, {Token(eToken_CpAccess, mNow + 86400), Token(eToken_CpRefresh, mNow - 1)});
    NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoTokenJobs>());
    mNow += 301;
    Advance(300);
    EXPECT_EQ(Sent("/auth/cpexpired_login/"), 0u);
}

TEST_F(NexoJobMangerTest, AGuestLogsInAgainAtADueFiring) {
    Store(ePlatform_GuestUser, {Token(eToken_GuestAccess, mNow + 30 * 86400)});
    NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoTokenJobs>());
    MainQueue::Get()->Pump();
    EXPECT_EQ(Sent("/auth/guest_login/"), 0u);
    mNow += 1;
    Advance(300);
    EXPECT_EQ(Sent("/auth/guest_login/"), 1u);
}
