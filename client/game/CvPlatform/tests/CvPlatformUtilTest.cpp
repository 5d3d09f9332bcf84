/*
 * Plays the SDK's part against the platform bridge: the tests hand log-in, share and wake-up
 * answers to the bridge's observer, run Update, and compare the game events that come out with the
 * bridge's own state. The fixture makes an entity whose component writes platform events into a
 * vector the test can read. Answers wait in the observer until a poll, so a log-in test first
 * awaits a platform, then answers, then calls Update once per expected event. Bridge, SDK object,
 * main queue and user defaults are shared by the whole process, which is why they are cleared
 * around each test.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformObserver.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "HubTestSupport.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "KoApiObject.h"
#include "MainQueue.h"
#include "ShareAppsStandIn.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"
#include "VqTallyInterface.h"

namespace {

using VeyGame::CvPlatformObserver;
using VeyGame::CvPlatformUtil;

// What one game event carried.
struct Heard {
    int32_t id = 0;
    // Stays 0 for events whose record has no flag read from it, such as 371 and 372.
    int32_t flag = 0;  // of the log-in or share record
    int32_t platform = 0;
    std::string desc;
};

// An entity component that records the platform events it hears.
class EventEar : public Talum::Component {
public:
    // The vector belongs to the fixture; a clone writes into the same one, so events stay in one
    // list whichever copy hears them.
    explicit EventEar(std::vector<Heard>* heard) : mHeard(heard) {}
    Talum::Component* Clone() const override { return new EventEar(mHeard); }
    uint32_t GetFamily() const override { return 9; }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != Talum::kEventTypeEntity) return;
        Heard heard;
        heard.id = event->mID;
        // The values are copied out during the call, so the tests never hold on to event data. 369
        // is a log-in that succeeded and 370 one that failed; both carry the log-in record.
        if ((event->mID == 369 || event->mID == 370) && event->mData) {
            const LoginRet& ret = *static_cast<const LoginRet*>(event->mData);
            heard.flag = ret.flag;
            heard.platform = ret.platform;
            heard.desc = ret.desc;
        } else if (event->mID == 373 && event->mData) {
            // Only the failed share (373) has its flag read; a successful one (372) is recorded by
            // its id alone.
            heard.flag = static_cast<const ShareRet*>(event->mData)->flag;
        } else if (event->mID == 371 && event->mData) {
            heard.platform = static_cast<const WakeupRet*>(event->mData)->platform;
        }
        mHeard->push_back(heard);
    }
    std::vector<Heard>* mHeard;
};

// The open id is built from the platform, so platform 2 gives "open-2", which tests can check
// without passing an id in.
LoginRet Answer(int32_t platform, int32_t flag, std::vector<TokenRet> tokens) {
    LoginRet ret;
    ret.flag = flag;
    ret.platform = platform;
    ret.open_id = "open-" + std::to_string(platform);
    ret.token = std::move(tokens);
    return ret;
}

// Fits in 32 bits, so the casts to int32_t below keep the exact value.
constexpr int64_t kExpiry = 1900000000;
constexpr float kFrame = 1.0f / 30.0f;

class CvPlatformUtilTest : public ::testing::Test {
protected:
    // InitPlatform comes last: the SDK object has been reset by then, and the recording component
    // is already in place for the first event.
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        JqPlatform::GetInstance()->Reset();
        Talum::EntityManager::Create();
        Talum::Entity* lobby = new Talum::Entity(1, "Lobby", nullptr);
        lobby->AddComponent(new EventEar(&mHeard));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(lobby));
        Bridge()->InitPlatform();
    }
    // The bridge goes first, while the entity manager and the SDK object still exist. Clearing
    // self afterwards keeps later code from reaching the deleted manager.
    void TearDown() override {
        CvPlatformUtil::Release();
        delete Talum::EntityManager::self;
        Talum::EntityManager::self = nullptr;
        HubTest::ReleaseHubAndSession();
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
    }
    static CvPlatformUtil* Bridge() { return CvPlatformUtil::GetIns(); }
    static CvPlatformObserver* Sdk() { return Bridge()->GetObserver(); }
    // The bridge waits for kind without asking the SDK (whose own answer would come too).
    static void Await(int32_t kind) { Sdk()->WaitLoginBack(kind); }
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (const Heard& heard : mHeard) ids.push_back(heard.id);
        return ids;
    }

    TempDataRoot mRoot;
    // The recording component holds this vector's address, so it has to outlive the entity manager
    // that TearDown deletes.
    std::vector<Heard> mHeard;
};

TEST_F(CvPlatformUtilTest, StartUpInstallsTheObserverAndReleaseTakesItBack) {
    EXPECT_TRUE(Bridge()->mShareEnabled);
    EXPECT_EQ(Sdk(), JqPlatform::GetInstance()->GetObserver());
    // Compared before and after instead of with null, since an earlier test in the same process
    // may already have made the payment SDK's instance.
    const bool paymentMade = Corvane::Tally::IAP::VqTallyInterface::InstanceIfMade() != nullptr;
    CvPlatformUtil::Release();
    EXPECT_EQ(nullptr, JqPlatform::GetInstance()->GetObserver());
    // Taking the observer back does not start the payment SDK.
    EXPECT_EQ(paymentMade, Corvane::Tally::IAP::VqTallyInterface::InstanceIfMade() != nullptr);
}

TEST_F(CvPlatformUtilTest, TwoAnswersBeforeOnePollArriveOnePerPollInArrivalOrder) {
    Await(2);
    LoginRet login = Answer(2, eFlag_Succ, {{eToken_KoAccess, "access", kExpiry}});
    Sdk()->OnLoginNotify(login);
    WakeupRet wakeup;
    wakeup.platform = 1;
    wakeup.media_tag_name = "MSG_INVITE";
    Sdk()->OnWakeupNotify(wakeup);
    EXPECT_TRUE(mHeard.empty()) << "nothing inside the SDK's calls";
    EXPECT_EQ(0, Bridge()->GetLoginPlatform());

    Bridge()->Update(kFrame);
    EXPECT_EQ(std::vector<int32_t>{369}, Ids());
    EXPECT_EQ(2, Bridge()->GetLoginPlatform());
    EXPECT_EQ("open-2", Bridge()->mAuthData.openId);
    // The wake-up arrived before this poll, yet its platform is not noted until the poll that
    // delivers it.
    EXPECT_EQ(0, Bridge()->mWokenPlatform);
    Bridge()->Update(kFrame);
    EXPECT_EQ((std::vector<int32_t>{369, 371}), Ids());
    EXPECT_EQ(1, mHeard[1].platform);
    EXPECT_EQ(1, Bridge()->mWokenPlatform);
    // With the queue empty, a further poll posts nothing.
    Bridge()->Update(kFrame);
    EXPECT_EQ(2u, mHeard.size());
}

// Each row sends one token and checks its slot, its stored time and the event. The stored time is
// the expiry less an amount that depends on platform and token: the first row expects 1900000000 -
// 7689600 = 1892310400. Chat code and guest tokens keep the expiry itself. The refreshed flag
// counts as success, while the cancelled row must store nothing.
TEST_F(CvPlatformUtilTest, SuccessFlagsAndTokenTimesPerPlatform) {
    struct Row {
        int32_t platform;
        int32_t flag;
        TokenRet token;
        VeyGame::TTokenType slot;
        int32_t time;
        int32_t event;
    };
    const int32_t t = int32_t(kExpiry);
    const Row rows[] = {
        {2, eFlag_Succ, {eToken_KoAccess, "a", kExpiry}, VeyGame::kTokenAccess, t - 7689600, 369},
        {2, eFlag_Succ, {eToken_KoPay, "p", kExpiry}, VeyGame::kTokenPay, t - 172800, 369},
        {1, eFlag_Succ, {eToken_CpAccess, "c", kExpiry}, VeyGame::kTokenAccess, t - 6600, 369},
        {1, eFlag_Cp_Refreshed, {eToken_CpRefresh, "r", kExpiry}, VeyGame::kTokenSlot2, t - 2505600, 369},
        {1, eFlag_Succ, {eToken_CpCode, "k", kExpiry}, VeyGame::kTokenSlot1, t, 369},
        {5, eFlag_Succ, {eToken_GuestAccess, "g", kExpiry}, VeyGame::kTokenAccess, t, 369},
        {2, eFlag_Ko_Cancelled, {eToken_KoAccess, "x", kExpiry}, VeyGame::kTokenAccess, 0, 370},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.token.value);
        // Four rows besides the cancelled one fill the access slot; without clearing it, a token
        // left from the row before would spoil the cancelled row's check for an empty slot.
        Bridge()->DelTokens();
        mHeard.clear();
        Await(row.platform);
        LoginRet answer = Answer(row.platform, row.flag, {row.token});
        Sdk()->OnLoginNotify(answer);
        Bridge()->Update(kFrame);
        ASSERT_EQ(1u, mHeard.size());
        EXPECT_EQ(row.event, mHeard[0].id);
        EXPECT_EQ(row.flag, mHeard[0].flag);
        EXPECT_EQ(row.event == 369 ? row.token.value : "", Bridge()->mAuthData.tokens[row.slot].text);
        EXPECT_EQ(row.time, Bridge()->mAuthData.tokens[row.slot].time);
    }
}

TEST_F(CvPlatformUtilTest, TheWatchdogFailsASilentLogInAfterFiveSecondsOfGameTime) {
    struct Row {
        int32_t awaited;
        int32_t flag;
    };
    // The flag of the made-up answer follows the awaited platform, so the chat and IM services
    // each need a row.
    for (const Row& row : {Row{1, eFlag_Cp_Cancelled}, Row{2, eFlag_Ko_Cancelled}}) {
        mHeard.clear();
        Await(row.awaited);
        Bridge()->GameResume();
        // These two frames add up to 4.9 seconds, just short of the limit; the next 0.2 makes 5.1.
        Bridge()->Update(2.0f);
        Bridge()->Update(2.9f);
        EXPECT_TRUE(mHeard.empty());
        Bridge()->Update(0.2f);  // runs out: the made-up answer waits for the next poll
        EXPECT_TRUE(mHeard.empty());
        // An exact zero, not the -0.1 that plain subtraction would leave, so the watchdog reads as
        // disarmed.
        EXPECT_EQ(0.0f, Bridge()->GetWatchdog());
        Bridge()->Update(kFrame);
        ASSERT_EQ(1u, mHeard.size());
        EXPECT_EQ(370, mHeard[0].id);
        EXPECT_EQ(row.flag, mHeard[0].flag);
        // The made-up answer names no platform, although its flag is the awaited platform's own.
        EXPECT_EQ(0, mHeard[0].platform);
        EXPECT_EQ("CvPlatform Protect: No Callback from Sdk!", mHeard[0].desc);

        // The SDK's late answer is dropped.
        LoginRet late = Answer(row.awaited, eFlag_Succ, {});
        Sdk()->OnLoginNotify(late);
        Bridge()->Update(kFrame);
        EXPECT_EQ(1u, mHeard.size());
        EXPECT_EQ(0, Bridge()->GetLoginPlatform());
    }
    // Nothing awaited: the watchdog runs out and changes nothing.
    mHeard.clear();
    Bridge()->GameResume();
    // 200 frames of 1/30 second are about 6.7 seconds, well past the limit.
    for (int i = 0; i < 200; ++i) Bridge()->Update(kFrame);
    EXPECT_TRUE(mHeard.empty());
    EXPECT_EQ(0u, Sdk()->PendingCount());
    // Starting a log-in disarms it.
    Bridge()->GameResume();
    Bridge()->LoginPlatform(3);
    EXPECT_EQ(0.0f, Bridge()->GetWatchdog());
}

TEST_F(CvPlatformUtilTest, AnswersFromAnotherThreadAreSeenOnlyAtThePoll) {
    // Called before the thread starts, so the log-in is already expected when the answer comes.
    // SetUp has made the bridge too, so the thread does not race to create it.
    Await(5);
    constexpr int kShares = 200;
    std::thread sdkThread([] {
        LoginRet login = Answer(5, eFlag_Succ, {{eToken_GuestAccess, "g", kExpiry}});
        Sdk()->OnLoginNotify(login);
        for (int i = 0; i < kShares; ++i) {
            ShareRet share;
            share.flag = i % 2 == 0 ? eFlag_Succ : eFlag_Error;
            Sdk()->OnShareNotify(share);
        }
    });
    // The main thread polls while the SDK's thread answers.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // One result per poll means at least 201 polls for the log-in and 200 shares. The vector is
    // filled inside Update on this thread, so reading its size here needs no lock.
    while (mHeard.size() < size_t(kShares + 1) && std::chrono::steady_clock::now() < end) {
        Bridge()->Update(kFrame);
        std::this_thread::yield();
    }
    // Joined before the assertion, because a failing ASSERT leaves the function and destroying a
    // thread that is still joinable ends the process.
    sdkThread.join();
    ASSERT_EQ(size_t(kShares + 1), mHeard.size());
    EXPECT_EQ(369, mHeard[0].id);
    // Index 0 is the log-in, so share i sits at i + 1: share 0 gives 372 at index 1, share 1 gives
    // 373 at index 2.
    for (int i = 0; i < kShares; ++i) EXPECT_EQ(i % 2 == 0 ? 372 : 373, mHeard[size_t(i + 1)].id) << i;
    EXPECT_EQ(5, Bridge()->GetLoginPlatform());
}

TEST_F(CvPlatformUtilTest, ShareBookkeepingHappensAtThePoll) {
    Bridge()->mSharePurpose = 2;
    ShareRet failed;
    failed.flag = eFlag_Error;
    Sdk()->OnShareNotify(failed);
    EXPECT_EQ(2, Bridge()->mSharePurpose);
    Bridge()->Update(kFrame);
    EXPECT_EQ(std::vector<int32_t>{373}, Ids());
    EXPECT_TRUE(HubTest::SentShareFlowPoints().empty());
    EXPECT_EQ(2, Bridge()->mSharePurpose) << "kept for the next successful share";

    // Left with its default flag, which counts as success: the poll below delivers it as 372.
    ShareRet done;
    Sdk()->OnShareNotify(done);
    EXPECT_TRUE(HubTest::SentShareFlowPoints().empty()) << "not inside the SDK's call";
    Bridge()->Update(kFrame);
    EXPECT_EQ((std::vector<std::int32_t>{10}), HubTest::SentShareFlowPoints());  // kind 28
    EXPECT_EQ(0, Bridge()->mSharePurpose);
    EXPECT_EQ((std::vector<int32_t>{373, 372}), Ids());
}

TEST_F(CvPlatformUtilTest, SendsAndTheStoredRecord) {
    ShareAppsStandIn apps;
    Bridge()->mAuthData.platform = 5;
    Bridge()->InviteFriendWith("t", "d", "http://u/", "TAG", nullptr, 0);
    ASSERT_EQ(1u, apps.im().sentCount()) << "a guest of the game's own still invites through the IM app";
    auto link = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
    ASSERT_TRUE(link);
    EXPECT_EQ(uint64_t(KoScene_Chat), link->cflag);
    EXPECT_EQ("http://u/", link->url);
    EXPECT_FALSE(Bridge()->SupportPhotoMsg());

    Bridge()->mShareEnabled = false;
    const uint8_t image[] = {7};
    EXPECT_EQ(0, Bridge()->SendPhoto2Chirpy(0, "TAG", image, 1));
    EXPECT_EQ(0, Bridge()->SendMsg2Chirpy("t", "d", "TAG", image, 1, ""));
    EXPECT_EQ(1, Bridge()->SendPhoto2Ko(1, "ignored", image, 1)) << "sent whatever the switch";
    // The invitation and this photo; the two chat sends added nothing.
    ASSERT_EQ(2u, apps.im().sentCount());
    EXPECT_TRUE(std::dynamic_pointer_cast<KoApiImageObject>(apps.im().lastMessage()));
    ShareAppsStandIn::settle();
    EXPECT_TRUE(apps.chat().lastMessage.isNone()) << "nothing for the chat app while sharing is off";

    // A stored record with an expired mark fails; a good one logs in with record token slots.
    LoginRet record = Answer(5, eFlag_Guest_AccessExpired, {});
    EXPECT_FALSE(Bridge()->LoginFromRecord(record));
    record = Answer(5, eFlag_Succ, {{eToken_GuestAccess, "g", kExpiry}, {eToken_CpAccess, "c", kExpiry}});
    EXPECT_TRUE(Bridge()->LoginFromRecord(record));
    // Both events were heard without an Update: a stored record is answered directly, not through
    // the observer's queue.
    EXPECT_EQ((std::vector<int32_t>{370, 369}), Ids());
    // In a stored record the guest token falls into the unread slot, while the same type in a live
    // answer fills the access slot.
    EXPECT_EQ("g", Bridge()->mAuthData.tokens[VeyGame::kTokenOther].text);
    EXPECT_EQ("c", Bridge()->mAuthData.tokens[VeyGame::kTokenAccess].text);
    // The same chat token loses 6600 seconds when the platform is 1, so the adjustment depends on
    // the platform as well as the token type.
    EXPECT_EQ(int32_t(kExpiry), Bridge()->mAuthData.tokens[VeyGame::kTokenAccess].time) << "guest: unchanged";

    // A guest log-in as the SDK's guest back-end ends it: the record stored, then the answer heard by
    // the bridge's observer; read back; log-out forgets.
    MainQueue::Get()->reset();  // the shares' answers
    Await(5);
    LoginRet guest = Answer(5, eFlag_Succ, {{eToken_GuestAccess, "g", kExpiry}});
    JqPlatform::GetInstance()->SetCurrentPlatform(5);
    ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(guest));
    Sdk()->OnLoginNotify(guest);
    Bridge()->Update(kFrame);
    EXPECT_EQ(369, mHeard.back().id);
    LoginRet stored;
    EXPECT_EQ(5, Bridge()->GetPlatformRecord(stored));
    EXPECT_EQ(Bridge()->mAuthData.openId, stored.open_id);
    Bridge()->LogoutPlatform();
    EXPECT_EQ(0, Bridge()->GetLoginPlatform());
    EXPECT_TRUE(Bridge()->mAuthData.tokens[VeyGame::kTokenAccess].text.empty());
    // Log-out clears the SDK's stored record as well as the bridge's own copy of the log-in.
    EXPECT_EQ(0, Bridge()->GetPlatformRecord(stored));
}

}  // namespace
