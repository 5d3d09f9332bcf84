/*
 * Drives the start-up logo, the about page, the application-update prompt and the in-game effect
 * page inside a phone scene, with taps and counted frames standing for the player. Each group has
 * a fixture that takes its page from the panel registry and binds a second binder to it, so the
 * checks read the same controls the player would see. What a page reports is observed from
 * outside: call counters on the log-in component, events caught by probes, the popup queue and the
 * opened addresses. The fixtures share process-wide singletons, so the base set-up has to run
 * first and the tear-down has to give them back.
 */
#include <cstdlib>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "AboutUIImpl.h"
#include "AndroidAppDownImpl.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameBaseConfig.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "IconId.h"
#include "InGameEffectImp.h"
#include "LoginPages.h"
#include "LoginUIComp.h"
#include "LogoUIImpl.h"
#include "MainWindowComp.h"
#include "PuzzleWindowComp.h"
#include "SystemUtil.h"
#include "TalumTestSupport.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "UrlOpener.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "Vey_AboutBinder.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ubxFile.h"

namespace {

using namespace VeyGame;

// Base of the page fixtures below. The scene's own set-up comes first because ConfigCenter::self
// is used straight after it, and the scene's tear-down comes last, once the singletons the tests
// touched are gone.
class CommonPagesTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        ConfigCenter::self->LoadConfig(0x2);
        // The log-in scene's logo and update prompt come from the registry as the app registers them.
        VeyGame::RegisterLoginPages();
    }
    void TearDown() override {
        // Wait for the font job before its folder is removed below, so that it is not still
        // working there.
        SystemUtil::WaitSystemFontJob();
        if (!mHome.empty()) {
            // The user directory is a process-wide setting; it is reset before the folder it may
            // name disappears.
            ubxSetUserDirectory(nullptr);
            std::system(("rm -rf '" + mHome + "'").c_str());
        }
        GameNetHandler::Release();
        CvPlatformUtil::Release();
        delete Talum::EntityManager::self;
        // The pointer is cleared along with the delete, so the next test does not find a manager
        // that no longer exists.
        Talum::EntityManager::self = nullptr;
        PhoneScene::TearDown();
    }
    // Gives null when the registry has no such page or the page is of another class, which is why
    // the fixtures assert on the result before using it.
    template <class T>
    static T* Page(PanelType type) {
        return ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, true));
    }
    // A finger down and up on the centre of control, or on a point.
    static void Tap(int32_t x, int32_t y) {
        // Both touches are sent without a frame between them, so a tap takes no page time and the
        // frame counts in the tests stay exact.
        ZoGUITouchProc::sInstance->OnTouchDown(1, x, y, x, y);
        ZoGUITouchProc::sInstance->OnTouchRise(1, x, y, x, y);
    }
    static void Tap(const ZoGUIControl* control) {
        // A fatal assertion leaves only this helper; the calling test records the failure and
        // carries on.
        ASSERT_NE(nullptr, control);
        PageTest::Tap(control);
    }
    static std::string Text(int32_t id) { return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }
    // The system font's ready flag: a font file already in the caches folder is ready at once; a
    // home whose caches folder cannot be had is never ready.
    void SetFontReady(bool ready) {
        // The folder is made on the first call and kept for the rest of the test, so a test can go
        // from not ready to ready.
        if (mHome.empty()) {
            // mkdtemp writes the final name over the X letters, so the pattern has to be a
            // writable array and not a literal.
            char pattern[] = "/tmp/veygame-pages-XXXXXX";
            ASSERT_NE(nullptr, mkdtemp(pattern));
            mHome = pattern;
            ASSERT_EQ(0, std::system(("mkdir -p '" + mHome + "/Library/Caches'").c_str()));
            std::ofstream(mHome + "/Library/Caches/Logo.ttf") << "font";
        }
        // A single folder name of 300 letters is longer than the usual limit of 255, so the caches
        // folder below it cannot be created.
        ubxSetUserDirectory(ready ? mHome.c_str() : (mHome + "/" + std::string(300, 'h')).c_str());
        std::string path;
        EXPECT_EQ(ready, SystemUtil::CreateSystemFont("Logo.ttf", path));
        ASSERT_EQ(ready, SystemUtil::IsSystemFontReady());
    }

    // Empty until SetFontReady makes the folder; the tear-down removes a folder only when this is
    // set.
    std::string mHome;
};

// ---- Start-up logo ----

class LogoTest : public CommonPagesTest {
protected:
    void SetUp() override {
        CommonPagesTest::SetUp();
        mLogo = Page<LogoUIImpl>(PanelType_Logo);
        ASSERT_NE(nullptr, mLogo);
        // What the page shows, read through its own binder.
        ASSERT_TRUE(mShownLogo.Bind(mLogo));
        mEntity.reset(new Talum::Entity(7, "DFLogin", nullptr));
        // Kept as a plain pointer beside the entity it is added to, so the tests may read its
        // counters only while mEntity lives.
        mComp = new LoginUIComp();
        mEntity->AddComponent(mComp);
        // Notes each event the entity receives as its number and its data read as an int, or -1
        // without data. Only events whose data points to an int suit this probe.
        mEntity->AddComponent(new TalumTest::EventProbe([this](Talum::Event* event) {
            mHeard.push_back({event->mID, event->mData ? *static_cast<int*>(event->mData) : -1});
        }));
        mLogo->SetLoginComp(mComp);
    }
    void TearDown() override {
        // The entity goes while the scene, and the page that was given its component, still stand.
        mEntity.reset();
        CommonPagesTest::TearDown();
    }
    // Starts the logo and runs its first two frames: the picture shows and the sound is asked for.
    void Start() {
        mLogo->StartOrvoLogo();
        Frames(2);
        ASSERT_EQ(LogoUIImpl::kStepShowing, mLogo->GetStep());
    }

    LogoUIImpl* mLogo = nullptr;
    VeyGame::Vey_LogoBinder mShownLogo;
    LoginUIComp* mComp = nullptr;
    std::unique_ptr<Talum::Entity> mEntity;
    std::vector<std::pair<int32_t, int>> mHeard;
};

TEST_F(LogoTest, StartsHiddenAndOnTop) {
    EXPECT_FALSE(mLogo->mVisible);
    EXPECT_TRUE(mLogo->mAlwaysTop);
    EXPECT_FALSE(mShownLogo.pic_Orvologo->mVisible);
    // The studio's badge, drawn at the size it is shown.
    ASSERT_EQ(1u, mShownLogo.pic_Orvologo->mBackFrames.size());
    // The reference into the frame list is taken only after the size check above, since an empty
    // list would make the index invalid.
    const ZoGUIFrameRef& badge = mShownLogo.pic_Orvologo->mBackFrames[0].mFrame;
    EXPECT_EQ(static_cast<std::uint32_t>(VeyGame::kIconStudioLogo), badge.mFrameID);
    EXPECT_EQ(mShownLogo.pic_Orvologo->GetOwnRealRTAbs().Width(), badge.GetFrameBounding().Width());
    EXPECT_EQ(2.0f, mLogo->GetElapsed());
}

// The counts assume 30 frames a second. After 89 frames 89 / 30 = 2.97 s have passed and the logo
// still shows; two more make 91 / 30 = 3.03 s and it starts to leave. The next 15 frames let the
// hide animation finish, and only then is the log-in component told.
TEST_F(LogoTest, WithTheFontReadyItLeavesJustAfterThreeSecondsAndTellsTheLogInOnce) {
    SetFontReady(true);
    Start();
    // This flag is static and shared by all pages, so the test also checks below that it is set
    // again once the logo has gone.
    EXPECT_FALSE(ControlAdaptor::sMaskLayerUsed) << "the logo covers the whole screen";
    EXPECT_TRUE(mLogo->mVisible);
    EXPECT_TRUE(mShownLogo.pan_OrvoLogo->mVisible);
    EXPECT_TRUE(mShownLogo.pic_Orvologo->mVisible);
    ASSERT_EQ(1u, mHeard.size());
    EXPECT_EQ(123, mHeard[0].first);
    EXPECT_EQ(1, mHeard[0].second);
    Frames(89);  // 2.97 s counted
    EXPECT_EQ(LogoUIImpl::kStepShowing, mLogo->GetStep());
    Frames(2);
    EXPECT_EQ(LogoUIImpl::kStepLeaving, mLogo->GetStep());
    EXPECT_EQ(0, mComp->mExitLogoCalls) << "told when the hide animation ends";
    Frames(15);
    EXPECT_FALSE(mLogo->mVisible);
    EXPECT_EQ(1, mComp->mExitLogoCalls);
    EXPECT_TRUE(ControlAdaptor::sMaskLayerUsed);
    // The page has let go of the component after telling it, so the extra show and hide below have
    // nobody left to tell.
    EXPECT_EQ(nullptr, mLogo->GetLoginComp());
    // Hidden again: nobody is told twice, and no second sound.
    mLogo->Show(false);
    mLogo->Hide(false);
    EXPECT_EQ(1, mComp->mExitLogoCalls);
    EXPECT_EQ(1u, mHeard.size());
}

TEST_F(LogoTest, WithoutTheFontItWaitsForIt) {
    SetFontReady(false);
    Start();
    // 150 frames are 5 s, well past the three-second mark, so the missing font alone is what holds
    // the logo.
    Frames(150);
    EXPECT_EQ(LogoUIImpl::kStepShowing, mLogo->GetStep());
    EXPECT_TRUE(mLogo->mVisible);
    // A tap does not skip it either while the font is missing.
    Tap(mShownLogo.pan_OrvoLogo);
    Frames(15);
    EXPECT_TRUE(mLogo->mVisible);
    SetFontReady(true);
    // One frame is enough here, because the time had run out long before and the font was the last
    // condition.
    Frame();
    EXPECT_EQ(LogoUIImpl::kStepLeaving, mLogo->GetStep());
    Frames(15);
    EXPECT_EQ(1, mComp->mExitLogoCalls);
}

// Two taps on the same spot, one on each side of the first second. The first comes at 15 / 30 =
// 0.5 s and must do nothing; the second comes after 15 + 15 + 5 = 35 frames, at 1.17 s, and closes
// the page.
TEST_F(LogoTest, ATapOnTheLogoSkipsItOnlyAfterTheFirstSecond) {
    SetFontReady(true);
    Start();
    Frames(15);  // 0.5 s
    Tap(mShownLogo.pan_OrvoLogo);
    // These frames give a wrongly started hide animation time to end, so that the check below
    // would notice it.
    Frames(15);
    EXPECT_TRUE(mLogo->mVisible);
    EXPECT_EQ(0, mComp->mExitLogoCalls);
    Frames(5);  // 1.17 s
    Tap(mShownLogo.pan_OrvoLogo);
    Frames(12);
    EXPECT_FALSE(mLogo->mVisible) << "closed at once, long before 3 s";
    // A tap hides the page directly and does not pass through the leaving step, so the step stays
    // as it was even though the log-in has been told.
    EXPECT_EQ(LogoUIImpl::kStepShowing, mLogo->GetStep()) << "the hide event ends the logo";
    EXPECT_EQ(1, mComp->mExitLogoCalls);
}

TEST_F(LogoTest, ATapOutsideTheLogoNeverClosesIt) {
    SetFontReady(true);
    Start();
    // 45 frames are 1.5 s, when a tap on the logo would already be accepted, so only the position
    // of this tap can make it fail.
    Frames(45);
    Tap(10, 10);
    Frames(12);
    EXPECT_TRUE(mLogo->mVisible);
    EXPECT_EQ(0, mComp->mExitLogoCalls);
}

// ---- About ----

class AboutTest : public CommonPagesTest {
protected:
    void SetUp() override {
        CommonPagesTest::SetUp();
        mAbout = Page<AboutUIImpl>(PanelType_About);
        ASSERT_NE(nullptr, mAbout);
        // What the page shows, read through the page's own binder.
        ASSERT_TRUE(mShown.Bind(mAbout));
        // Marker texts tell a label the page left alone from one it emptied: "score" means
        // untouched, while an empty text means the page cleared it.
        mShown.lab_playername->SetTextA("name");
        mShown.lab_highscore->SetTextA("score");
    }
    // Puts a fresh player in place of the current one. Value 4 decides whether a score is shown
    // and value 3 is the score itself, so SignIn(0, 500) must leave the label empty although a
    // best score of 500 is stored.
    Player* SignIn(std::int32_t hasScore, std::int32_t best) {
        Player* player = new Player();
        player->SetAchValue(4, hasScore);
        player->SetAchValue(3, best);
        player->SetAccountId("acc-42");
        GameNetHandler::GetInstance()->SetPlayer(player);
        return player;
    }
    AboutUIImpl* mAbout = nullptr;
    Vey_AboutBinder mShown;
};

TEST_F(AboutTest, BeforeLogInTheLabelsStayAsTheyWere) {
    mAbout->LoadBaseInfo();
    EXPECT_EQ("name", mShown.lab_playername->GetTextA());
    EXPECT_EQ("score", mShown.lab_highscore->GetTextA());
}

TEST_F(AboutTest, TheBestScoreIsGroupedAndHiddenWithoutAScore) {
    SignIn(0, 500);
    mAbout->LoadBaseInfo();
    EXPECT_EQ("", mShown.lab_highscore->GetTextA());
    SignIn(1, 1234567);
    mAbout->LoadBaseInfo();
    EXPECT_EQ(Text(100085) + "1,234,567", mShown.lab_highscore->GetTextA());
    // With an empty translation the comparison above would hold even if the page left the prefix
    // out, so the text itself is checked too.
    ASSERT_FALSE(Text(100085).empty());
}

TEST_F(AboutTest, AnAccountLogInShowsTheAccountIdAnyOtherTheRankName) {
    Player* player = SignIn(1, 10);
    player->SetUin("own00001");
    LocalPlayerInfo own;
    own.openId = "own00001";
    own.name = "Rank Name";
    // The rank name is looked up among the friends, so the player is added as a friend under the
    // same id that SetUin gave it.
    player->AddFriend(own);
    // The platform is changed between two loads of the same player, so the two different names can
    // come only from the kind of log-in.
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    mAbout->LoadBaseInfo();
    EXPECT_EQ(Text(530309) + "acc-42", mShown.lab_playername->GetTextA());
    CvPlatformUtil::GetIns()->mAuthData.platform = 1;
    mAbout->LoadBaseInfo();
    EXPECT_EQ("Rank Name", mShown.lab_playername->GetTextA());
}

// First only the level map is attached and the tap on the background pops its stack. Then the
// lobby is attached as well, and the second tap must go to the lobby and leave the stack at its
// single settings entry.
TEST_F(AboutTest, TheBackgroundGoesBackToTheLobbyFirstElseTheLevelMap) {
    MainWindowComp lobby;
    PuzzleWindowComp levelMap;
    mAbout->Show(false);
    Frame();
    // The level map steps back from the about page to the settings page below it.
    levelMap.mWndStack = {PuzzleWindowComp::kWndSetting, PuzzleWindowComp::kWndAbout};
    levelMap.mCurWndType = PuzzleWindowComp::kWndAbout;
    mAbout->mPuzzleWindowComp = &levelMap;
    Tap(10, 10);
    EXPECT_EQ(std::vector<WndType>{PuzzleWindowComp::kWndSetting}, levelMap.mWndStack);
    // The lobby goes back to its settings page, without its show animation.
    auto* settings = Page<VeyGameSettingUIImpl>(PanelType_Setting);
    ASSERT_NE(nullptr, settings);
    VeyUI_SettingBinder settingsShown;
    ASSERT_TRUE(settingsShown.Bind(settings));
    lobby.mSettingUI = settings;
    mAbout->mMainWindowComp = &lobby;
    Tap(10, 10);
    EXPECT_TRUE(settings->mVisible);
    const ZoGUIControl* card = settingsShown.pan_Setting;
    // A card without a key controller and a card whose controller is not playing both count as
    // shown without animation.
    EXPECT_FALSE(card->mAnimKeyCtrl != nullptr && card->mAnimKeyCtrl->mPlay);
    lobby.mSettingUI = nullptr;
    EXPECT_EQ(std::vector<WndType>{PuzzleWindowComp::kWndSetting}, levelMap.mWndStack);
    // Both components are locals of this test while the page lives on in the registry, so the
    // page's pointers to them are cleared before they go out of scope.
    mAbout->mMainWindowComp = nullptr;
    mAbout->mPuzzleWindowComp = nullptr;
    // The level map goes: no page it took keeps naming it.
    levelMap.OnDestroy();
}

TEST_F(AboutTest, TheBackgroundClosesWithTheCloseSoundAndTheLinkOpensTheWebPage) {
    std::vector<int32_t> heard;
    // The close sound travels as an event to an entity, so a manager has to exist before the probe
    // entity is added; the tear-down deletes it.
    Talum::EntityManager::Create();
    TalumTest::EventProbe::AddProbedEntity(1, [&heard](Talum::Event* event) { heard.push_back(event->mID); });
    // The opener is shared by the whole process; after the reset, the one address counted below
    // must come from this test's tap.
    UrlOpener::Get()->reset();
    mAbout->Show(false);
    Frame();
    Tap(mShown.pan_AboutCard);  // the card: a child of the page
    EXPECT_TRUE(heard.empty());
    Tap(mShown.btn_link);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(1u, UrlOpener::Get()->openedURLs().size());
    EXPECT_EQ(ConfigCenter::self->GetGameBaseConfig()->GetText(1), UrlOpener::Get()->openedURLs()[0]);
    Tap(10, 10);  // the background
    EXPECT_EQ(std::vector<int32_t>{GameEvent_UiCloseSound}, heard);
}

// ---- Application-update prompt ----

class UpdatePromptTest : public CommonPagesTest {
protected:
    void SetUp() override {
        CommonPagesTest::SetUp();
        // The save-update button queues a message, so the message box has to exist before that
        // button is tapped.
        Popup()->CreateMessageBox();
        mPage = Page<AndroidAppDownImpl>(PanelType_AppUpdate);
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        mPage->mLoginComp = &mComp;
    }
    static PopupGUI* Popup() { return PopupGUI::self; }
    // The forced flag is set before Show because the page chooses its button panel from it on
    // opening. The 8 frames let the page settle before a test taps a button.
    void Open(bool forced) {
        mPage->mForced = forced ? 1 : 0;
        mPage->Show(true);
        Frames(8);
    }
    AndroidAppDownImpl* mPage = nullptr;
    // What the page shows, read through its own binder.
    VeyGame::Vey_PopUpBoxAndroidBinder mShown;
    LoginUIComp mComp;
};

TEST_F(UpdatePromptTest, TheProgressStartsAtZero) {
    EXPECT_EQ(0.0f, mShown.ProgressBar_task->mProgress);
    EXPECT_EQ("0%", mShown.ProgressBar_task->GetTextA());
}

TEST_F(UpdatePromptTest, TheVariantFollowsTheForcedFlag) {
    Open(true);
    EXPECT_TRUE(mShown.pan_button2->mVisible);
    EXPECT_FALSE(mShown.pan_button1->mVisible);
    EXPECT_FALSE(mShown.pan_button3->mVisible);
    mPage->Hide(false);
    Open(false);
    EXPECT_FALSE(mShown.pan_button2->mVisible);
    EXPECT_TRUE(mShown.pan_button1->mVisible);
    EXPECT_FALSE(mShown.pan_button3->mVisible);
}

// The call counter runs on through the whole test: saving the update leaves it at 0, declining
// makes it 1 with result 1, and the forced update makes it 2 with result 0. It must still be 2
// after the last tap, when no component is attached.
TEST_F(UpdatePromptTest, EachButtonAnswersAsItSays) {
    Open(false);
    Tap(mShown.pan_button1_btn_saveUpdate);
    EXPECT_EQ(0, mComp.mUpdateAppCalls);
    ASSERT_EQ(1u, Popup()->GetQueue().size());
    EXPECT_EQ(std::vector<std::string>{Text(kTextSaveUpdate)}, Popup()->GetQueue()[0].texts);
    EXPECT_EQ(9, Popup()->GetQueue()[0].kind1);
    EXPECT_EQ(8, Popup()->GetQueue()[0].kind2);
    EXPECT_TRUE(mPage->mVisible) << "the page stays";
    // The queued message is dealt with first, so that the next tap is meant for the page and not
    // for a box above it.
    Popup()->Exit();

    Tap(mShown.btn_noUpdate);
    EXPECT_EQ(1, mComp.mUpdateAppCalls);
    EXPECT_EQ(1, mComp.mLastUpdateAppResult);
    Frames(8);
    EXPECT_FALSE(mPage->mVisible);

    Open(true);
    Tap(mShown.pan_button2_btn_nowUpdate);
    EXPECT_EQ(2, mComp.mUpdateAppCalls);
    EXPECT_EQ(0, mComp.mLastUpdateAppResult);
    Frames(8);
    EXPECT_FALSE(mPage->mVisible);

    // Without a log-in component the page still closes.
    mPage->mLoginComp = nullptr;
    Open(false);
    Tap(mShown.pan_button1_btn_nowUpdate);
    Frames(8);
    EXPECT_FALSE(mPage->mVisible);
    EXPECT_EQ(2, mComp.mUpdateAppCalls);
}

// ---- In-game effect ----

class EffectPageTest : public CommonPagesTest {
protected:
    void SetUp() override {
        CommonPagesTest::SetUp();
        mPage = Page<InGameEffectImp>(PanelType_InGameEffect);
        ASSERT_NE(nullptr, mPage);
        // What the page shows, read through its own binder.
        ASSERT_TRUE(mShown.Bind(mPage));
    }
    // The combo panel is listed although no kind in the tests should show it, so a count of 1 also
    // proves that it stayed hidden.
    std::vector<ZoGUIPanel*> Praises() const {
        return {mShown.pan_Ani_Combo, mShown.pan_Ani_Cool, mShown.pan_Ani_Perfect, mShown.pan_Ani_Good};
    }
    int VisiblePraises() const {
        int n = 0;
        for (ZoGUIPanel* p : Praises()) {
            n += p->mVisible ? 1 : 0;
        }
        return n;
    }
    InGameEffectImp* mPage = nullptr;
    VeyGame::Vey_UIEffect_InGameBinder mShown;
};

TEST_F(EffectPageTest, StartsWithoutTheSuperModeOrAPraise) {
    EXPECT_FALSE(mShown.pan_effect_supermode->mVisible);
    EXPECT_FALSE(mShown.pic_supermodeBG->mVisible);
    EXPECT_EQ(0, VisiblePraises());
}

TEST_F(EffectPageTest, EachKindPlaysItsPraiseAndOtherKindsOnlyHide) {
    struct Row {
        int kind;
        // A pointer to a binder member lets the table name a control without a bound page;
        // mShown.*row.panel picks the real one.
        ZoGUIPanel* VeyGame::Vey_UIEffect_InGameBinder::*panel;
    };
    const Row rows[] = {{1, &VeyGame::Vey_UIEffect_InGameBinder::pan_Ani_Cool},
                        {2, &VeyGame::Vey_UIEffect_InGameBinder::pan_Ani_Perfect},
                        {3, &VeyGame::Vey_UIEffect_InGameBinder::pan_Ani_Good}};
    // The page is not reset between rows, so each call has to hide the praise of the row before
    // it, or the count would be 2.
    for (const Row& row : rows) {
        mPage->PlayComboAnim("Great", row.kind);
        EXPECT_TRUE(mPage->mVisible) << row.kind;
        Frames(6);
        EXPECT_TRUE((mShown.*row.panel)->mVisible) << row.kind;
        EXPECT_EQ(1, VisiblePraises()) << "the second call hid the first: " << row.kind;
    }
    EXPECT_EQ("", mShown.lab_Good->GetTextA()) << "the praise runs without the caller's text";
    // 0 and 4 lie just outside the kinds 1 to 3. The praise left from kind 3 must go, while the
    // page itself stays visible.
    for (int kind : {0, 4}) {
        mPage->PlayComboAnim("x", kind);
        Frames(6);
        EXPECT_EQ(0, VisiblePraises()) << kind;
        EXPECT_TRUE(mPage->mVisible);
    }
}

}  // namespace
