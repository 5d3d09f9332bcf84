#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "Event/Event.h"
#include "GameDetectorUI.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "TempDataRoot.h"
#include "TranslationConfig.h"
#include "UserDefaults.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"

namespace {

using namespace VeyGame;

constexpr std::int32_t kKo = 2;
constexpr std::int32_t kChirpy = 1;

class GameDetectorTest : public PhoneScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        // The platform SDK's stand-in starts from this test's data root.
        JqPlatform::GetInstance()->Reset();
        UserDefaults::ResetStandardUserDefaults();
        PhoneScene::SetUp();
        PopupGUI::self->CreateMessageBox();
        GameNetHandler::GetInstance()->SetPlayer(new Player());
    }
    void TearDown() override {
        GameNetHandler::Release();
        CvPlatformUtil::Release();
        ZoCSSocketService::Release();
        // The session's closed socket is deleted by the next pump.
        ZoSocketManager::Update(0.0f);
        PhoneScene::TearDown();
    }
    TempDataRoot mRoot;
    // Logged in with platform and the stored record (platform, openId); the bridge marks the
    // waking platform before it posts the event.
    static void LoggedIn(std::int32_t platform, std::int32_t storedPlatform, const std::string& storedId) {
        CvPlatformUtil::GetIns()->mAuthData.platform = platform;
        LoginRet record;
        record.flag = eFlag_Succ;
        record.platform = storedPlatform;
        record.open_id = storedId;
        // Stored as a back-end stores a log-in.
        JqPlatform::GetInstance()->SetCurrentPlatform(storedPlatform);
        JqAuthRecord::SaveLoginRecord(record);
    }
    static std::int32_t StoredPlatform() {
        LoginRet record;
        return CvPlatformUtil::GetIns()->GetPlatformRecord(record);
    }
    void WakeUp(std::int32_t platform, const std::string& openId) {
        WakeupRet record;
        record.platform = platform;
        record.open_id = openId;
        CvPlatformUtil::GetIns()->mWokenPlatform = platform;
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_AppWokenUp, &record);
        mDetector.OnEvent(&event);
    }
    static const std::vector<MessageInfo>& Queue() { return PopupGUI::self->GetQueue(); }
    static std::string Text(std::int32_t id) { return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }
    // Answers the open question by its button.
    static void Answer(int result) {
        ASSERT_FALSE(Queue().empty());
        MessageSlot* callback = Queue().front().buttonCallback;
        ASSERT_NE(nullptr, callback);
        callback->Invoke(result, nullptr);
    }

    GameDetectorUI mDetector;
};

TEST_F(GameDetectorTest, ComesFromItsPrototypeName) {
    EXPECT_STREQ("GameDetectorUI", mDetector.GetRTTI()->GetName());
    std::unique_ptr<Talum::Component> copy(mDetector.Clone());
    EXPECT_NE(nullptr, dynamic_cast<GameDetectorUI*>(copy.get()));
}

TEST_F(GameDetectorTest, NotLoggedInShowsNothing) {
    LoggedIn(0, kKo, "me");
    WakeUp(kKo, "other");
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(kKo, CvPlatformUtil::GetIns()->mWokenPlatform) << "left for the log-in";
}

TEST_F(GameDetectorTest, TheSameAccountShowsNothingAndClearsThePendingWord) {
    LoggedIn(kKo, kKo, "me");
    WakeUp(kKo, "me");
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(0, CvPlatformUtil::GetIns()->mWokenPlatform);
    // An empty open id on either side cannot be compared: nothing either.
    WakeUp(kKo, "");
    EXPECT_TRUE(Queue().empty());
}

TEST_F(GameDetectorTest, TheQuestionFitsTheWakingAccount) {
    struct Row {
        std::int32_t current, waking;
        std::string wakingId;
        std::int32_t question;
    };
    const Row rows[] = {
        {kKo, kChirpy, "other", 220202},      // another platform: the chat service woke the game
        {kChirpy, kKo, "other", 220201},      // another platform: the IM service
        {kKo, kKo, "other", 220203},          // another account, logged in through the IM service
        {kChirpy, kChirpy, "other", 220204},  // another account, logged in through the chat service
    };
    for (const Row& row : rows) {
        LoggedIn(row.current, row.current, "me");
        WakeUp(row.waking, row.wakingId);
        ASSERT_EQ(1u, Queue().size()) << row.question;
        const MessageInfo& box = Queue().front();
        EXPECT_EQ(0u, box.type);
        EXPECT_EQ(std::vector<std::string>{Text(row.question)}, box.texts);
        EXPECT_FALSE(Text(row.question).empty());
        // The first button signs out (for the waking account), the second keeps the game as it is.
        EXPECT_EQ(kMessageButtonYes, box.kind1);
        EXPECT_EQ(kMessageButtonLater, box.kind2);
        EXPECT_EQ("Yes", PopupGUI::GetButtonTypeStr(box.kind1));
        EXPECT_EQ("Later", PopupGUI::GetButtonTypeStr(box.kind2));
        EXPECT_EQ(row.waking, CvPlatformUtil::GetIns()->mWokenPlatform) << "put back while asking";
        PopupGUI::self->Exit();
    }
}

TEST_F(GameDetectorTest, DecliningKeepsTheGameLoggedIn) {
    LoggedIn(kKo, kKo, "me");
    WakeUp(kChirpy, "other");
    Answer(1);
    EXPECT_EQ(0, CvPlatformUtil::GetIns()->mWokenPlatform);
    EXPECT_EQ(kKo, StoredPlatform()) << "still logged in with the SDK";
    EXPECT_EQ(kKo, CvPlatformUtil::GetIns()->GetLoginPlatform());
    EXPECT_NE(nullptr, GameNetHandler::GetInstance()->GetPlayer());
    EXPECT_FALSE(ZoCSSocketService::Exists());
}

TEST_F(GameDetectorTest, ConfirmingLogsOutOfThePlatformAndTheGame) {
    LoggedIn(kKo, kKo, "me");
    PopupGUI::self->ShowNetworkLoad("", 77, true);
    // A request waiting for the account log-in: closing the session forgets it without callbacks.
    std::uint64_t heartbeat = 0;
    const unsigned waiting = static_cast<unsigned>(ZoCSSocketService::GetInstance()->SendCrsMsg(
        1, reinterpret_cast<unsigned char*>(&heartbeat), sizeof heartbeat, nullptr, nullptr));
    WakeUp(kChirpy, "other");
    Answer(0);
    EXPECT_EQ(0, StoredPlatform()) << "logged out of the SDK";
    EXPECT_EQ(0, CvPlatformUtil::GetIns()->GetLoginPlatform());
    EXPECT_EQ(kChirpy, CvPlatformUtil::GetIns()->mWokenPlatform) << "the log-in takes the waking account";
    ASSERT_TRUE(ZoCSSocketService::Exists());
    ASSERT_NE(nullptr, ZoCSSocketService::GetInstance()->FindRequest(waiting));
    EXPECT_EQ(RequestCallBack::kDone, ZoCSSocketService::GetInstance()->FindRequest(waiting)->state);
    EXPECT_EQ(0, ZoCSSocketService::GetInstance()->GetAuthState());
    EXPECT_EQ(0, PopupGUI::self->GetPendingCount()) << "no loading indicator left";
    EXPECT_EQ(1, GameNetHandler::GetInstance()->mLogoutCalls);
    EXPECT_EQ(nullptr, GameNetHandler::GetInstance()->GetPlayer());
}

TEST_F(GameDetectorTest, AWakeUpWithoutItsRecordIsIgnored) {
    LoggedIn(kKo, kKo, "me");
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_AppWokenUp, nullptr);
    mDetector.OnEvent(&event);
    EXPECT_TRUE(Queue().empty());
}

}  // namespace
