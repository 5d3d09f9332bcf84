#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformObserver.h"
#include "GameEvent.h"
#include "LoginTestSupport.h"
#include "ServerConfig.h"
#include "VeyTutorial.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIRichText.h"

int RecordingSlot::sAlive = 0;

namespace {

using VeyGame::CvPlatformUtil;
using VeyGame::LoginUIComp;
using VeyGame::WorldData;

class LoginFlowTest : public LoginScene {
protected:
    static bool ButtonsEnabled(VeyGame::LoginGUIImpl* page) {
        VeyGame::VeyUI_LogInBinder shown;
        return shown.Bind(page) && shown.btn_Lumeo->mEnable && shown.btn_Guest->mEnable;
    }
    static std::string WaitingText(VeyGame::LoginGUIImpl* page) {
        VeyGame::VeyUI_LogInBinder shown;
        if (!shown.Bind(page)) return "";
        const auto& elems = shown.RichT_waiting->mRichElemList;
        return elems.size() > 1 ? std::string(elems[1].mText.begin(), elems[1].mText.end()) : "";
    }
    static ZoCSSocketService* Session() { return ZoCSSocketService::GetInstance(); }
};

TEST_F(LoginFlowTest, WithoutLogoAndUpdateCheckTheLogInGoesOnAtOnce) {
    Start();
    EXPECT_EQ(2, mComp->mLoginStep);
    EXPECT_TRUE(mComp->mLogoDone);
    EXPECT_EQ(mComp, mPage->GetOwner());
    EXPECT_TRUE(mPage->mVisible);
    EXPECT_EQ(std::vector<int32_t>{VeyGame::GameEvent_PlayMusic}, mHeard) << "the log-in music starts";
    // No stored record: the platform buttons are offered.
    EXPECT_TRUE(mShown.pan_platforms->mVisible);
    EXPECT_TRUE(ButtonsEnabled(mPage));
}

TEST_F(LoginFlowTest, LogoAndUpdateAnswerMayComeInEitherOrder) {
    for (bool logoFirst : {true, false}) {
        SCOPED_TRACE(logoFirst ? "logo first" : "answer first");
        LoginUIComp::ResetFirstEnter();
        LoginUIComp comp;
        WorldData::self->mLogoPending = true;
        WorldData::self->mUpdateCheckPending = true;
        WorldData::self->mUpdateState = 0;
        comp.OnFinalize();
        EXPECT_EQ(1, WorldData::self->mUpdateState) << "the sample tables name an update server";
        EXPECT_FALSE(WorldData::self->mLogoPending);
        EXPECT_FALSE(WorldData::self->mUpdateCheckPending);
        UpdateInfo none;
        if (logoFirst) {
            comp.ExitLogo();
            EXPECT_EQ(0, comp.mLoginStep) << "waits for the update answer";
            comp.RequestUpdateInfoSuccess(none);
        } else {
            comp.RequestUpdateInfoSuccess(none);
            EXPECT_EQ(0, comp.mLoginStep) << "waits for the logo";
            comp.ExitLogo();
        }
        EXPECT_EQ(2, comp.mLoginStep);
        EXPECT_EQ(3, WorldData::self->mUpdateState);
        comp.OnDestroy();
    }
}

TEST_F(LoginFlowTest, AnUpdateServerRefusalStopsTheFlowOtherFailuresSkipTheUpdate) {
    struct Row {
        RequestUpdateInfoError error;
        int32_t step;
        std::vector<std::string> boxes;
    };
    const Row rows[] = {
        {kRequestUpdateInfo104, 1, {Text(100097)}}, {kRequestUpdateInfoFailed, 2, {}}, {kRequestUpdateInfo105, 2, {}}};
    for (const Row& row : rows) {
        LoginUIComp comp;
        WorldData::self->mUpdateState = 1;
        comp.mLogoDone = true;
        comp.RequestUpdateInfoFailure(row.error);
        EXPECT_EQ(row.step, comp.mLoginStep);
        EXPECT_EQ(row.boxes, TakeBoxes());
    }
}

TEST_F(LoginFlowTest, StoredRecordsOnTheFirstPass) {
    struct Row {
        int32_t platform;
        int32_t flag;
        bool buttons;     // the platform buttons are offered
        bool loggedIn;    // a log-in from the record (event 369)
        bool refreshing;  // the chat token is refreshed
    };
    const Row rows[] = {
        {5, 0, true, false, false},  // a guest never logs in by itself
        {1, 0, false, true, false},
        {1, 2005, false, true, false},
        {1, 2007, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flag);
        LoginUIComp::ResetFirstEnter();
        CvPlatformUtil::Release();
        mPosted.clear();
        StoreRecord(row.platform, row.flag);
        mPage->ShowQPlatforms(false);
        mComp->TryAutoLogin();
        EXPECT_EQ(row.buttons, mShown.pan_platforms->mVisible);
        EXPECT_EQ(row.loggedIn, !mPosted.empty() && mPosted.back() == VeyGame::GameEvent_PlatformLoginSucceeded);
        EXPECT_EQ(row.refreshing, (CvPlatformUtil::GetIns()->GetObserver()->mAwaitedPlatform == 1));
        JqPlatform::GetInstance()->JqLogout();
    }
}

TEST_F(LoginFlowTest, TheImButtonLogsAStoredChatRecordOutFirst) {
    StoreRecord(1, 0);
    LoginRet record;
    ASSERT_EQ(1, CvPlatformUtil::GetIns()->GetPlatformRecord(record));
    mComp->TryLoginPlatform(2);
    EXPECT_EQ(0, CvPlatformUtil::GetIns()->GetPlatformRecord(record));
    ASSERT_EQ(1u, Session()->GetHostInfoVec().size());
    EXPECT_EQ(8001, Session()->GetHostInfoVec()[0].port) << "the IM service's game server";
    EXPECT_EQ(20, Session()->GetHostInfoVec()[0].timeOut);
}

TEST_F(LoginFlowTest, WithoutAServerEntryTheLogInDoesNotStart) {
    VeyGame::ServerConfig* servers = VeyGame::ConfigCenter::self->GetServerConfig();
    servers->LoadCfg("GenedBin/client/none.bin", "GenedBin/client/none.bin");
    mComp->OnLoginPlatform(5);
    EXPECT_EQ(std::vector<std::string>{Text(530016)}, TakeBoxes()) << "players see the plain refusal";
    EXPECT_TRUE(Session()->GetHostInfoVec().empty());
}

TEST_F(LoginFlowTest, SessionErrorsShowTheNetworkMessageThenTheWebSiteChoice) {
    Start();
    for (int i = 1; i <= 4; ++i) {
        mComp->OnAuthFailed(10002, nullptr);
        const auto& queue = Popup()->GetQueue();
        ASSERT_EQ(1u, queue.size());
        EXPECT_EQ(Text(i <= 3 ? 530002 : 530003), queue[0].texts[0]);
        EXPECT_EQ(i <= 3 ? 0 : 13, queue[0].kind1);
        EXPECT_EQ(i <= 3 ? -1 : 3, queue[0].kind2);
        TakeBoxes();
    }
    EXPECT_EQ(4, mComp->mNetFailCount);
    EXPECT_EQ(4, mComp->mLoginFailCount);
}

TEST_F(LoginFlowTest, RefusalTexts) {
    struct Row {
        int code;
        std::string serverText;
        std::string shown;
    };
    // 130 bytes of two-byte characters: the box keeps whole characters within 127 bytes.
    std::string longText;
    for (int i = 0; i < 65; ++i) longText += "\xC3\xA9";
    const Row rows[] = {
        {-1, "", Text(530004)},
        {-12, "", Text(530014)},
        {-13, "", Text(530015)},
        {-13, "Closed today", "Closed today"},
        {-13, longText, longText.substr(0, 126)},
        // A server text that arrives cut inside its last character.
        {-13, longText.substr(0, 125), longText.substr(0, 124)},
        {-13, "Closed \xE6\x97", "Closed "},
        {0, "", Text(530016)},
        {-2, "", Text(530016)},
        {-99, "", Text(530016)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        Session()->mErrMsg = row.serverText;
        mComp->OnAuthFailed(row.code, row.serverText.c_str());
        EXPECT_EQ(std::vector<std::string>{row.shown}, TakeBoxes());
    }
}

TEST_F(LoginFlowTest, VersionRefusalsRunTheUpdateCheckAgainInsteadOfWaiting) {
    Start();
    for (int code : {-7, -8, -9}) {
        SCOPED_TRACE(code);
        mPage->ShowQPlatforms(false);
        WorldData::self->mUpdateState = 3;
        mComp->OnAuthFailed(code);
        EXPECT_TRUE(WorldData::self->mUpdateCheckPending);
        EXPECT_FALSE(mComp->mWaiting);
        EXPECT_FALSE(mShown.pan_platforms->mVisible);
        mComp->OnLoginError(0, nullptr);
        EXPECT_EQ(1, WorldData::self->mUpdateState) << "the check starts again";
        EXPECT_FALSE(WorldData::self->mUpdateCheckPending);
        TakeBoxes();
    }
}

TEST_F(LoginFlowTest, AFiveSecondWaitCountsSixDownToOneThenFreesTheButtons) {
    Start();
    // The sample waiting times are 5, 10, 30, 60 seconds: the first failure waits 5.
    mComp->OnAuthFailed(-1);
    TakeBoxes();
    ASSERT_TRUE(mComp->mWaiting);
    EXPECT_EQ(5, mComp->mWaitTime);
    EXPECT_TRUE(mShown.RichT_waiting->mVisible);
    EXPECT_FALSE(ButtonsEnabled(mPage));
    std::vector<std::string> shown;
    for (int second = 0; second <= 5; ++second) {
        mComp->OnUpdate(1.0f / 30.0f);
        shown.push_back(WaitingText(mPage));
        if (second < 5) Advance(1000);
    }
    EXPECT_EQ((std::vector<std::string>{"6", "5", "4", "3", "2", "1"}), shown);
    Advance(999);  // 5.999 s after the failure: still waiting
    mComp->OnUpdate(1.0f / 30.0f);
    EXPECT_TRUE(mComp->mWaiting);
    Advance(1);
    mComp->OnUpdate(1.0f / 30.0f);
    EXPECT_FALSE(mComp->mWaiting);
    EXPECT_FALSE(mShown.RichT_waiting->mVisible);
    EXPECT_TRUE(ButtonsEnabled(mPage));
}

TEST_F(LoginFlowTest, BaseInformationCountsOnlyWhenAllFivePartsAreThereDuringThePlatformStep) {
    Start();
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    for (int part = 1; part <= 3; ++part) hub->SetGetInfoMapValue(part, 1);
    Talum::Event progress(Talum::kEventTypeEntity, VeyGame::GameEvent_LoginProgress);
    mComp->OnEvent(&progress);
    EXPECT_EQ(2, mComp->mLoginStep) << "notice and activity missing";
    hub->SetGetInfoMapValue(5, 1);
    mComp->mLoginStep = 1;
    Talum::Event notices(Talum::kEventTypeEntity, VeyGame::GameEvent_NoticesAnswered);
    mComp->OnEvent(&notices);
    EXPECT_TRUE(hub->GetBaseInfoFlag(4));
    EXPECT_EQ(1, mComp->mLoginStep) << "not during the update step";
    mComp->mLoginStep = 2;
    mComp->OnEvent(&progress);
    EXPECT_EQ(3, mComp->mLoginStep);
    EXPECT_TRUE(mShown.pan_Press->mVisible);
    EXPECT_FALSE(hub->IsLoginWaitArmed());
}

TEST_F(LoginFlowTest, ANewPlayerGoesToTheFirstTutorialAnOldOneToTheLobby) {
    VeyGame::VeyTutorial::Create();
    Start();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    mComp->EnterFinished();
    EXPECT_EQ(4, mComp->mLoginStep);
    EXPECT_FALSE(WorldData::self->mMainEntered);
    EXPECT_FALSE(mPage->mVisible) << "the tutorial takes the screen";
    VeyGame::GameNetHandler::GetInstance()->GetPlayer()->UpdateNewPlayerSepecial(1u << 10);
    mComp->EnterFinished();
    EXPECT_TRUE(WorldData::self->mMainEntered);
    delete VeyGame::VeyTutorial::self;
    VeyGame::VeyTutorial::self = nullptr;
}

TEST_F(LoginFlowTest, RedirectsFollowOnlyKnownHostsAFewTimesInARow) {
    Start();
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    struct Row {
        std::string text;
        std::string host;
        int port;
    };
    // The guest entry of the sample tables is 127.0.0.1:8003.
    const Row rows[] = {
        {"127.0.0.1:9100", "127.0.0.1", 9100}, {"127.0.0.1", "127.0.0.1", 8003}, {"127.0.0.1:", "127.0.0.1", 8003}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        mComp->OnAuthFailed(-14, row.text.c_str());
        ASSERT_EQ(1u, Session()->GetHostInfoVec().size());
        EXPECT_EQ(row.host, std::string(Session()->GetHostInfoVec()[0].host));
        EXPECT_EQ(row.port, Session()->GetHostInfoVec()[0].port);
        EXPECT_EQ(mComp, Session()->mCallBack);
        EXPECT_TRUE(TakeBoxes().empty());
    }
    // A fourth redirect in a row is a refusal, and so is one to a host the game does not know.
    mComp->OnAuthFailed(-14, "127.0.0.1:9101");
    EXPECT_EQ(std::vector<std::string>{Text(530016)}, TakeBoxes());
    mComp->mRedirectCount = 0;
    mComp->OnAuthFailed(-14, "elsewhere.example:9100");
    EXPECT_EQ(std::vector<std::string>{Text(530016)}, TakeBoxes());
    EXPECT_EQ(8003, Session()->GetHostInfoVec()[0].port) << "unchanged";
}

// Each platform flag shows its own message, and the sample's text of it says what that flag means, so
// that a neighbouring flag's text cannot stand in for it.
TEST_F(LoginFlowTest, PlatformFailuresNameTheirFlag) {
    struct Row {
        int32_t flag;
        int32_t text;      // 0: no box
        const char* says;  // what the shown text must say
    };
    const Row rows[] = {
        {0, 200001, "cancelled"},
        {1000, 200011, "messenger did not grant the log-in"},    // no access token
        {1001, 200012, "messenger log-in was cancelled"},        // cancelled
        {1002, 200013, "messenger log-in failed"},               // failed
        {1003, 200014, "check your network"},                    // no network
        {1004, 200015, "messenger is not installed"},            // not installed
        {1005, 200016, "This messenger version cannot log in"},  // the call is not supported
        {2000, 200021, "chat app is not installed"},             // not installed
        {2001, 200025, "This chat app version cannot log in"},   // the call is not supported
        {2002, 200022, "cancelled"},                             // cancelled
        {2003, 200022, "refused"},                               // denied
        {2004, 200024, "chat app log-in failed"},                // failed
        {-1, 530016, ""},
        {4002, 530016, ""},
        {4003, 0, ""},
        {1234, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flag);
        mPage->ShowQPlatforms(false);
        LoginRet ret;
        ret.flag = row.flag;
        Talum::Event failed(Talum::kEventTypeEntity, VeyGame::GameEvent_PlatformLoginFailed, &ret);
        mComp->OnEvent(&failed);
        const std::vector<std::string> boxes = TakeBoxes();
        if (row.text == 0) {
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(std::vector<std::string>{Text(row.text)}, boxes);
            EXPECT_NE(std::string::npos, Text(row.text).find(row.says)) << Text(row.text);
        }
        EXPECT_TRUE(mShown.pan_platforms->mVisible);
    }
}

TEST_F(LoginFlowTest, GetStringPrintsTheAskedDecimals) {
    EXPECT_EQ("3.14", VeyGame::GetString(3.14159f, 2));
    EXPECT_EQ("3", VeyGame::GetString(3.14159f, 0));
}

}  // namespace
