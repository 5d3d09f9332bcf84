#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "ChirpyStandIn.h"
#include "GameEvent.h"
#include "LoginAudio.h"
#include "LoginTestSupport.h"
#include "SoundConfig.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoGUITouchProc.h"

namespace {

using VeyGame::LoginGUIImpl;

class LoginPageTest : public LoginScene {
protected:
    void TearDown() override {
        mChatApp.reset();
        LoginScene::TearDown();
    }
    static void Tap(const ZoGUIControl* control) { TapControl(control); }
    float LumeoX() const { return mShown.btn_Lumeo->GetRenderRealPTAbs().x; }

    std::unique_ptr<ChirpyStandIn> mChatApp;  // the chat app, while installed
};

TEST_F(LoginPageTest, BindsEveryNamedControlAndStartsQuiet) {
    EXPECT_FALSE(mShown.pan_Login->mVisible);
    EXPECT_FALSE(mShown.pan_Press->mVisible);
    EXPECT_FALSE(mShown.pan_platforms->mVisible);
    EXPECT_FALSE(mShown.RichT_waiting->mVisible);
    EXPECT_FALSE(mShown.pan_OrvoLogo->mVisible);
    EXPECT_TRUE(mShown.PasswordEditBox->mPassword);
    EXPECT_EQ(60, mPage->GetLumeoX());
}

TEST_F(LoginPageTest, TheChatButtonShowsOnlyWithTheChatAppElseTheImButtonSitsInTheMiddle) {
    mPage->ShowQPlatforms(true);
    EXPECT_FALSE(mShown.btn_Chirpy->mVisible);
    const float width = mShown.btn_Lumeo->mRenderSZ.ToReal(mShown.btn_Lumeo->mAcceptSZLS).x;
    EXPECT_FLOAT_EQ(320.0f - width / 2.0f, LumeoX());
    AppConfiguration::Get()->setValue("CpAppID", "cpx100");
    mChatApp = std::make_unique<ChirpyStandIn>();
    mPage->ShowQPlatforms(true);
    EXPECT_TRUE(mShown.btn_Chirpy->mVisible);
    EXPECT_FLOAT_EQ(60.0f, LumeoX());
    // Hidden platforms never offer the chat button.
    mPage->ShowQPlatforms(false);
    EXPECT_FALSE(mShown.btn_Chirpy->mVisible);
    EXPECT_FALSE(mShown.pan_platforms->mVisible);
}

TEST_F(LoginPageTest, TheGuestButtonWarnsShowsTheLoadingPanelAndLogsInAsAGuest) {
    Start();
    mPage->Show(false);
    Frames(10);
    mPosted.clear();
    Tap(mShown.btn_Guest);
    ASSERT_FALSE(Popup()->GetQueue().empty());
    EXPECT_EQ(Text(530312), Popup()->GetQueue()[0].texts[0]);
    EXPECT_EQ(VeyGame::GameEvent_UiClickSound, mPosted.at(0)) << "the click sound first";
    EXPECT_TRUE(mShown.pan_Loading->mVisible);
    EXPECT_FALSE(mShown.btn_Guest->mEnable);
    EXPECT_FALSE(mShown.btn_Lumeo->mEnable);
    ASSERT_EQ(1u, ZoCSSocketService::GetInstance()->GetHostInfoVec().size());
    EXPECT_EQ(8003, ZoCSSocketService::GetInstance()->GetHostInfoVec()[0].port) << "the guest game server";
    // The loading panel stays until the platforms are shown again.
    Frames(5);
    EXPECT_TRUE(mShown.pan_Loading->mVisible);
    mPage->ShowQPlatforms(true);
    EXPECT_FALSE(mShown.pan_Loading->mVisible);
    EXPECT_TRUE(mShown.btn_Guest->mEnable);
}

// Without the messenger app its web log-in page cannot be shown here: the press ends in the failed
// log-in's box, never in greyed buttons.
TEST_F(LoginPageTest, TheImButtonWithoutTheMessengerAppEndsInABoxAndTheButtonsAnswerAgain) {
    // The platform SDK's answers reach the game through the bridge's observer, polled each frame,
    // which posts them to every entity: the scene's component hears them as the scene's entity would.
    VeyGame::CvPlatformUtil::GetIns()->InitPlatform();
    TalumTest::EventProbe::AddProbedEntity(9, [this](Talum::Event* event) {
        if (event->mType == Talum::kEventTypeEntity && event->mID == VeyGame::GameEvent_PlatformLoginFailed)
            mComp->OnEvent(event);
    });
    Start();
    mPage->Show(false);
    Frames(10);
    Tap(mShown.btn_Lumeo);
    EXPECT_FALSE(mShown.btn_Lumeo->mEnable) << "greyed while the log-in runs";
    for (int frame = 0; frame < 10; ++frame) {
        MainQueue::Get()->Pump();
        VeyGame::CvPlatformUtil::GetIns()->Update(1.0f / 60.0f);
        Frames(1);
    }
    ASSERT_FALSE(Popup()->GetQueue().empty());
    EXPECT_EQ(Text(200012), Popup()->GetQueue().back().texts[0]);
    EXPECT_TRUE(mShown.pan_platforms->mVisible);
    EXPECT_TRUE(mShown.btn_Lumeo->mEnable);
    EXPECT_TRUE(mShown.btn_Guest->mEnable);
}

TEST_F(LoginPageTest, TheStartPanelEntersTheGameOnceAndEmptyEditBoxesDoNothing) {
    Start();
    mPage->Show(false);
    Frames(10);
    Tap(mShown.LoginButton);  // hidden developer panel: nothing
    EXPECT_EQ(2, mComp->mLoginStep);
    mComp->EnterWaitLogin();
    Frames(2);
    Tap(mShown.pan_Press);
    EXPECT_EQ(4, mComp->mLoginStep);
    EXPECT_FALSE(mShown.pan_Press->mVisible);
    EXPECT_TRUE(VeyGame::WorldData::self->mMainEntered) << "no player: straight to the lobby";
}

TEST_F(LoginPageTest, ProgressAndPercent) {
    mPage->SetUpdateProgress(0.4f);
    mPage->ShowUpdateProgress(true);
    EXPECT_TRUE(mShown.pan_PBUpdate->mVisible);
    EXPECT_EQ(0.0f, mShown.PB_Update->mProgress);
    EXPECT_EQ(0.02f, mShown.PB_Update->mSpeed);
    EXPECT_EQ("0%", mShown.PB_Update->GetTextA());
    struct Row {
        float progress;
        const char* text;
    };
    for (const Row& row : {Row{0.999f, "99%"}, Row{0.5f, "50%"}, Row{1.0f, "100%"}}) {
        mPage->SetUpdateProgress(row.progress);
        EXPECT_EQ(row.progress, mShown.PB_Update->mProgress);
        EXPECT_EQ(row.text, mShown.PB_Update->GetTextA());
    }
    mPage->ShowUpdateProgress(false);
    EXPECT_FALSE(mShown.pan_PBUpdate->mVisible);
}

TEST_F(LoginPageTest, TheWaitingTimeKeepsItsElementsLook) {
    const auto before = mShown.RichT_waiting->mRichElemList.at(1).mTextDraw;
    mPage->SetWaitingTime(12);
    const auto& elems = mShown.RichT_waiting->mRichElemList;
    EXPECT_EQ(L"12", elems.at(1).mText);
    EXPECT_EQ(L"Please wait ", elems.at(0).mText) << "the other elements stay";
    EXPECT_TRUE(before == elems.at(1).mTextDraw);
}

// ---- The log-in sound ----

// The scene's sound with the effects it asks for recorded.
class HeardAudio : public VeyGame::LoginAudio {
public:
    int SFXControl(int id) override {
        mEffects.push_back(id);
        return 0;
    }
    std::vector<int> mEffects;
};

class LoginSoundTest : public LoginScene {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        LoginScene::SetUp();
        VeyGame::SoundConfig::InitCfg();
        ZoAudio::Init();
        ASSERT_NE(nullptr, ZoAudioManager::sInstance);
        mAudio = new HeardAudio();
        mSoundEntity.reset(new Talum::Entity(9, "DFLogin", nullptr));
        mSoundEntity->AddComponent(mAudio);
    }
    void TearDown() override {
        mSoundEntity.reset();
        ZoAudio::ShutDown();
        LoginScene::TearDown();
    }
    void Post(uint32_t kind, int32_t id, void* data = nullptr) {
        Talum::Event event(kind, id, data);
        mAudio->OnEvent(&event);
    }
    HeardAudio* mAudio = nullptr;
    std::unique_ptr<Talum::Entity> mSoundEntity;
};

TEST_F(LoginSoundTest, EventsPlayTheirSounds) {
    mAudio->OnFinalize();
    EXPECT_EQ(-1, mAudio->mCurrentBGM);
    Post(Talum::kEventTypeEntity, 122);
    EXPECT_NE(-1, mAudio->mCurrentBGM) << "the log-in music";
    int effect = 3;
    Post(Talum::kEventTypeEntity, 123, &effect);
    Post(Talum::kEventTypeEntity, 298);
    Post(2, 298);  // other kinds are not for the sound
    Post(2, 123, &effect);
    EXPECT_EQ((std::vector<int>{3, 7}), mAudio->mEffects);
}

}  // namespace
