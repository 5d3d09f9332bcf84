#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "DBHelper.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "RecordingObserver.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"

namespace {

using Answers = RecordingObserver;

class JqPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        JqPlatform::GetInstance()->Reset();
        unsetenv("VEYGAME_JQ_INSTALLED");
    }
    void TearDown() override {
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
        unsetenv("VEYGAME_JQ_INSTALLED");
    }
    TempDataRoot mRoot;
    Answers mAnswers;
};

TEST_F(JqPlatformTest, AGuestLogInAnswersLaterAndIsStoredOwnerOnly) {
    JqPlatform* sdk = JqPlatform::GetInstance();
    sdk->JqSetObserver(&mAnswers);
    sdk->JqLogin(ePlatform_GuestUser);
    EXPECT_TRUE(mAnswers.logins.empty()) << "never inside the call";
    MainQueue::Get()->Pump();
    ASSERT_EQ(1u, mAnswers.logins.size());
    const LoginRet answer = mAnswers.logins[0];
    EXPECT_EQ(eFlag_Succ, answer.flag);
    EXPECT_EQ(ePlatform_GuestUser, answer.platform);
    EXPECT_EQ(sdk->JqGetGuestID(), answer.open_id);
    ASSERT_EQ(1u, answer.token.size());
    EXPECT_EQ(eToken_GuestAccess, answer.token[0].type);

    struct stat info;
    ASSERT_EQ(0, stat(DBHelper::DefaultPath().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    LoginRet record;
    EXPECT_EQ(ePlatform_GuestUser, sdk->JqGetLoginRecord(record));
    EXPECT_EQ(answer.open_id, record.open_id);
    EXPECT_EQ(answer.pf_key, sdk->JqGetPfKey());

    // The same guest again; a reset guest is a new one.
    sdk->JqLogin(ePlatform_GuestUser);
    sdk->JqResetGuestID();
    sdk->JqLogin(ePlatform_GuestUser);
    MainQueue::Get()->Pump();
    ASSERT_EQ(3u, mAnswers.logins.size());
    EXPECT_EQ(answer.open_id, mAnswers.logins[1].open_id);
    EXPECT_NE(answer.open_id, mAnswers.logins[2].open_id);

    EXPECT_TRUE(sdk->JqLogout());
    EXPECT_EQ(0, sdk->JqGetLoginRecord(record));
    EXPECT_EQ(eFlag_Error, record.flag);
}

TEST_F(JqPlatformTest, AppsAreSettingsAndAnswersWaitForAnObserver) {
    JqPlatform* sdk = JqPlatform::GetInstance();
    EXPECT_TRUE(sdk->JqIsPlatformInstalled(ePlatform_GuestUser));
    EXPECT_FALSE(sdk->JqIsPlatformInstalled(ePlatform_CpApp));
    sdk->JqLogin(ePlatform_CpApp);
    sdk->JqLogin(ePlatform_KoApp);
    sdk->JqLogin(3);  // no such back-end: no answer
    MainQueue::Get()->Pump();
    sdk->JqSetObserver(&mAnswers);
    ASSERT_EQ(2u, mAnswers.logins.size());
    EXPECT_EQ(eFlag_Cp_NotInstalled, mAnswers.logins[0].flag);
    EXPECT_EQ(eFlag_Ko_NotInstalled, mAnswers.logins[1].flag);

    setenv("VEYGAME_JQ_INSTALLED", "1,2", 1);
    EXPECT_TRUE(sdk->JqIsPlatformInstalled(ePlatform_KoApp));
    // A stored chat-app record whose access token ran out is marked; the refresh renews it.
    LoginRet stale;
    stale.flag = eFlag_Succ;
    stale.platform = ePlatform_CpApp;
    stale.open_id = "cp-open";
    stale.token = {{eToken_CpAccess, "old", int64_t(std::time(nullptr)) - 10},
                   {eToken_CpRefresh, "refresh", int64_t(std::time(nullptr)) + 1000}};
    sdk->SetLoginAnswer(ePlatform_CpApp, stale);
    sdk->JqLogin(ePlatform_CpApp);
    LoginRet record;
    EXPECT_EQ(ePlatform_CpApp, sdk->JqGetLoginRecord(record));
    EXPECT_EQ(eFlag_Cp_AccessExpired, record.flag);
    sdk->JqRefreshCpToken();
    MainQueue::Get()->Pump();
    ASSERT_EQ(4u, mAnswers.logins.size());
    EXPECT_EQ("cp-open", mAnswers.logins[2].open_id);
    EXPECT_EQ(eFlag_Cp_Refreshed, mAnswers.logins[3].flag);
    EXPECT_EQ(ePlatform_CpApp, sdk->JqGetLoginRecord(record));
    EXPECT_EQ(eFlag_Succ, record.flag);

    const uint8_t photo[] = {1, 2, 3};
    EXPECT_TRUE(sdk->JqSendToKoWithPhoto(KoScene_Chat, photo, 3));
    MainQueue::Get()->Pump();
    ASSERT_EQ(1u, sdk->SentMessages().size());
    EXPECT_EQ(JqPlatform::SentMessage::kToKoWithPhoto, sdk->SentMessages()[0].kind);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), sdk->SentMessages()[0].bytes);
    ASSERT_EQ(1u, mAnswers.shares.size());
    EXPECT_EQ(eFlag_Succ, mAnswers.shares[0].flag);
    EXPECT_FALSE(sdk->JqGetChannelId().empty());
    EXPECT_EQ(172800, sdk->JqGetPaytokenValidTime());
}

}  // namespace
