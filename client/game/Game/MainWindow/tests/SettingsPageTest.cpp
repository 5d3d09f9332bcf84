// The settings page opened from the lobby's settings button against the fake server: the lobby's
// buttons, the close popping the lobby's stack once, the heart option sent on close (705), the
// stored volumes applied (130) and the effect sample (299), log-out, the developer console (151)
// shown only with the console flag, and the update and offer-wall addresses.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AboutUIImpl.h"
#include "ConfigCenter.h"
#include "DeveloperSwitch.h"
#include "FakePackages.h"
#include "FakeUpdateServer.h"
#include "Game.h"
#include "GameEvent.h"
#include "JqGameWebViewController.h"
#include "LoadedTextures.h"
#include "LobbyTestSupport.h"
#include "LoginGUIImpl.h"
#include "LoginUIComp.h"
#include "MessageInfo.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "RUSocketService.h"
#include "ReplySets.h"
#include "ResourceUpdateService.h"
#include "SettingConfig.h"
#include "TextId.h"
#include "UrlOpener.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "WorldData.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoCSSocketService.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwitch.h"
#include "ZoSFXManagerNew.h"

namespace {

using namespace VeyGame;
using SettingsUI = VeyGameSettingUIImpl;

// Opens the settings page the way a player does and reads its state back. The helpers reuse an
// existing lobby, so one test can open and close the page several times in a single session.
class SettingsPageTest : public LobbyTest::LobbyScene {
protected:
    // A reference to the live configuration: what a test writes here changes the shared object
    // itself, not a copy.
    static SettingConfig& Stored() { return *ConfigCenter::self->GetSettingConfig(); }

    // The lobby's settings button; the page opens once the lobby's panel has hidden.
    SettingsUI* OpenFromLobby() {
        // Signs in only when there is no lobby yet. Tests that must prepare something between the
        // log-in and the opening call SignIn and EnterLobby themselves, and later calls then skip
        // this step.
        if (mLobby == nullptr) {
            SignIn();
            EnterLobby();
        }
        // The results are kept and checked with EXPECT because ASSERT cannot be used in a function
        // that returns a value. Each failed step is reported, and the caller gets null.
        const ::testing::AssertionResult settled = Settle();
        EXPECT_TRUE(settled);
        // The settings button stands on the lobby's item page.
        Lobby().SetCurrPage(1, false);
        Frames(1);
        const ::testing::AssertionResult pressed = Press("btn_setting");
        EXPECT_TRUE(pressed);
        const ::testing::AssertionResult opened = Settle();
        EXPECT_TRUE(opened);
        // Any failed step gives null, so callers assert the page before they bind its controls.
        if (!settled || !pressed || !opened) return nullptr;
        return Page<SettingsUI>(PanelType_Setting);
    }
    // The log-in configuration's offer-wall switch (15) and address (16).
    void OfferWall(bool on, const std::string& address) {
        Server().Send(FakePackages::Package(900, 0, "", [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
            // Has to match the number of entries filled in below.
            ntf.configCount = 2;
            ntf.configs[0].configType = 15;
            ntf.configs[0].intValue = on ? 1 : 0;
            ntf.configs[1].configType = 16;
            FakePackages::CopyText(ntf.configs[1].textValue, address);
        }));
        // Lets the client take in the package; the tests send it before they open the page.
        Frames(3);
    }
    // Writes the developer marker and reads it as the start-up does.
    static void MarkDeveloper() {
        const std::string path = DeveloperMarkerPath(SettingConfig::kGMCmdMarker);
        ASSERT_FALSE(path.empty());
        // Nothing is written to the file: an empty marker is enough for the check below to set the
        // flag.
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(nullptr, file);
        std::fclose(file);
        Stored().CheckGMCmd();
        // Confirms that the marker was found, so a later failure on the console buttons is not due
        // to a missing flag.
        ASSERT_EQ(1, Stored().mGMCmd);
    }
    // The visibility flags in a fixed order: Q_A, Change, About, FeedBack, IntegralWall. The
    // binder must be bound before, since each control is dereferenced.
    static std::vector<bool> LobbyButtons(const VeyUI_SettingBinder& shown) {
        return {shown.btn_Q_A->mVisible, shown.btn_Change->mVisible, shown.btn_About->mVisible,
                shown.btn_FeedBack->mVisible, shown.btn_IntegralWall->mVisible};
    }
    // What a switch shows, read where the player reads it: its knob at the right end (on, the "on"
    // track beside it) or at the left end (off); -1 while it rests at neither.
    static int ShownState(const ZoGUISwitch& on) {
        // Exact comparison is meant: a knob that is still sliding is at neither end and gives -1,
        // so callers settle first. If both ends were the same position, say 0 and 0, the first
        // test is false and the result is 0, so a switch without travel never reads as on.
        const float x = on.KnobPosition().x;
        if (x == on.RightEnd() && x != on.LeftEnd()) return 1;
        if (x == on.LeftEnd()) return 0;
        return -1;
    }
    // The first status word of a 705 request, whose lowest bit is the heart refusal. The request
    // must be of that kind, because the body is read without a check.
    static std::uint32_t HeartWord(const PkgCS::CSPKG& request) {
        return request.body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0];
    }
};

TEST_F(SettingsPageTest, TheLobbyShowsItsButtonsAndADoubleCloseReturnsOnce) {
    SignIn();
    EnterLobby();
    // Sent before the page opens, so that the offer-wall button, the last of the five flags below,
    // is expected to show.
    OfferWall(true, "https://127.0.0.1/offers");
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_TRUE(page->mVisible);
    // The page refers to the very lobby it was opened from.
    EXPECT_EQ(mLobby, page->mMainWindowComp);
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true}), LobbyButtons(shown));
    EXPECT_FALSE(shown.btn_GM->mVisible) << "no console without the console flag";
    EXPECT_FALSE(shown.btn_NewGuide->mVisible);
    EXPECT_FALSE(shown.pan_Music->mVisible);
    EXPECT_FALSE(shown.pan_Sound->mVisible);
    EXPECT_TRUE(shown.lab_NewestTips->mVisible) << "no update announced";
    EXPECT_FALSE(shown.btn_Update->mVisible);
    EXPECT_TRUE(Snapshot("settings"));
    // The settings status lies on top of the lobby's, and closing must remove just that one.
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusSetting}), Stack(*mLobby));

    // The second tap comes while the panel fades: it is dropped.
    ClearEvents();
    // Only one frame lies between the two presses, so both reach the button before the panel has
    // hidden. The stack and the single close sound below show that the second had no effect.
    ASSERT_TRUE(Press("btn_Closed"));
    Frames(1);
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby)) << "popped once";
    EXPECT_EQ(1u, HeardOf({GameEvent_UiCloseSound}).size());
    EXPECT_FALSE(page->mVisible);
    EXPECT_TRUE(PageShown(PanelType_MainWindow));
}

TEST_F(SettingsPageTest, TheAboutPageShowsTheSamplesBestScoreAndItsXLeadsBackToTheSettings) {
    SettingsUI* settings = OpenFromLobby();
    ASSERT_NE(nullptr, settings);
    ASSERT_TRUE(Press("btn_About"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_About));
    // The number is shown with a thousands separator.
    EXPECT_EQ("Best score: 65,500", Label("lab_highscore"));
    EXPECT_EQ("Our web page", Label("btn_link"));
    ClearEvents();
    // The panel is named so that the press goes to the about page's button, not to one on the
    // settings page behind it.
    ASSERT_TRUE(Press(PanelType_About, "btn_close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_About));
    // The same settings page object is showing again.
    EXPECT_TRUE(settings->mVisible);
    EXPECT_EQ(1u, HeardOf({GameEvent_UiCloseSound}).size());
}

TEST_F(SettingsPageTest, TheHeartOptionIsSentOnCloseOnlyWhenItChanged) {
    // Each case gives the box answer, whether the switch is then tapped on again, and whether a
    // 705 must follow on close. Answer 0 confirms turning off, answer 1 keeps hearts on.
    const struct {
        const char* name;
        std::vector<int> answers;  // one box answer per switch-off; none: the switch is tapped on again
        bool tapBackOn;
        bool sent;
    } kCases[] = {
        {"off, confirmed", {0}, false, true},
        {"off, then the second button", {1}, false, false},
        {"off, confirmed, then on again", {0}, true, false},
    };
    // One session serves all the cases, so each must leave the heart option on for the next.
    SignIn();
    EnterLobby();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SettingsUI* page = OpenFromLobby();
        ASSERT_NE(nullptr, page);
        VeyUI_SettingBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        ASSERT_TRUE(shown.Swi_Heart->mTurnon) << "the sample player accepts hearts";
        // The value at opening is kept on the page. The third case ends with the same value as it
        // began, which is why it sends nothing.
        ASSERT_TRUE(page->mHeartOnAtOpen);
        // Taken anew in each case, so requests from the case before do not count.
        const std::size_t before = SentCount(705);
        ClearEvents();
        ASSERT_TRUE(Press("Swi_Heart"));
        Frames(2);
        EXPECT_EQ(1u, HeardOf({GameEvent_OwnHeartSound}).size());
        const auto boxes = Boxes();
        ASSERT_EQ(1u, boxes.size());
        // The box has its own type, texts and button kinds, not those of a general message.
        EXPECT_EQ(VeyGame::kMessageTypePopUpHeart, boxes[0].type);
        EXPECT_EQ(
            (std::vector<std::string>{Text(VeyGame::kTextTurnOffQuestion), "", Text(VeyGame::kTextTurnOnAgainTip)}),
            boxes[0].texts);
        EXPECT_EQ(VeyGame::kMessageButtonTurnOff, boxes[0].kind1);
        EXPECT_EQ(VeyGame::kMessageButtonLater, boxes[0].kind2);
        // The switch has been pressed, but the option itself changes only with the answer.
        EXPECT_TRUE(page->mHeartOn) << "unchanged until answered";
        // c refers to an element of kCases, so comparing addresses picks out the first case; the
        // picture and the captions are checked once.
        if (&c == &kCases[0]) {
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Snapshot("settings-heart-off"));
            // What the player reads: the heart switch's own question and answers.
            EXPECT_EQ("Turn this off?", Label("lab_PopQu"));
            EXPECT_EQ("You can turn it on again here at any time.", Label("lab_PopQuTips"));
            EXPECT_EQ("Turn off", Label("btn_ConfirmQu"));
            EXPECT_EQ("Later", Label("btn_CancelQu"));
        }
        ASSERT_TRUE(AnswerBox(c.answers[0]));
        ASSERT_TRUE(Settle());
        // Answer 0 gives false and answer 1 gives true: the switch is off only after a confirmed
        // question, and the page's option agrees with it.
        EXPECT_EQ(c.answers[0] != 0, shown.Swi_Heart->mTurnon);
        EXPECT_EQ(c.answers[0] != 0, page->mHeartOn);
        if (c.tapBackOn) {
            ASSERT_TRUE(Press("Swi_Heart"));
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Boxes().empty()) << "turning it on asks nothing";
            EXPECT_TRUE(page->mHeartOn);
        }
        ASSERT_TRUE(Press("btn_Closed"));
        ASSERT_TRUE(Settle());
        // Only the first case adds one request; the other two must leave the count as it was.
        ASSERT_EQ(before + (c.sent ? 1 : 0), SentCount(705));
        if (c.sent) {
            // Turning hearts off sets the lowest bit to 1, the opposite sense of the switch.
            EXPECT_EQ(1u, HeartWord(*Sent(PkgCS::kCmdSetAttrByKeywordReq).back()) & 1u) << "the refusal bit";
            // The server echoes the word: the player now refuses; the next case starts from on.
            GameNetHandler::GetInstance()->ReqControlHeartOp(true);
            Frames(3);
        }
    }
}

TEST_F(SettingsPageTest, TheHeartSwitchShowsThePlayersHeartOptionAndTurnsWhenPressed) {
    // The sample player accepts hearts; turning the switch off (confirmed) and closing sends the
    // refusal, which the server keeps: the next opening starts from off, and a press turns it on.
    const struct {
        // The order of the two cases matters: the first leaves the option off on the server, and
        // the second starts from that.
        bool stored;
        bool confirm;  // turning off asks first
    } kCases[] = {{true, true}, {false, false}};
    SignIn();
    EnterLobby();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored ? "stored on" : "stored off");
        // Fetched again in each case, and checked before the page opens, so the switch is compared
        // with what the player holds at that moment.
        Player* player = GameNetHandler::GetInstance()->GetPlayer();
        ASSERT_NE(nullptr, player);
        ASSERT_EQ(c.stored, player->GetHeartControl(player->GetOpenId()));
        SettingsUI* page = OpenFromLobby();
        ASSERT_NE(nullptr, page);
        VeyUI_SettingBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        EXPECT_EQ(c.stored, shown.Swi_Heart->mTurnon);
        // The flag and the drawn knob are checked separately, as a switch could hold the right
        // value and still show the wrong end.
        EXPECT_EQ(c.stored ? 1 : 0, ShownState(*shown.Swi_Heart));
        if (!c.stored) {
            EXPECT_TRUE(Snapshot("settings-heart-switch-off"));
        }
        ASSERT_TRUE(Press("Swi_Heart"));
        // Only turning off brings up the question, so only the first case has a box to answer.
        if (c.confirm) {
            ASSERT_TRUE(AnswerBox(0));
        }
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Boxes().empty());
        // Stored on ends off, stored off ends on.
        EXPECT_EQ(!c.stored, shown.Swi_Heart->mTurnon);
        EXPECT_EQ(c.stored ? 0 : 1, ShownState(*shown.Swi_Heart)) << "the knob slid to the other end";
        ASSERT_TRUE(Press("btn_Closed"));
        ASSERT_TRUE(Settle());
        Frames(3);  // the server's echo of the option
    }
}

TEST_F(SettingsPageTest, StoredVolumesFillTheSlidersAndReachTheAudioAtOnce) {
    SignIn();
    EnterLobby();
    // Both values lie above the slider's top of 100 and are set before the page opens, so that
    // opening has to bring them down: 150 and 120 both become 100.
    Stored().mSfxVolume = 150;
    Stored().mMusicVolume = 120;
    ClearEvents();
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_EQ(100u, shown.pan_MusicAN_Sl_Sound->mSliderValue);
    EXPECT_EQ(100u, shown.pan_SoundAN_Sl_Sound->mSliderValue);
    EXPECT_EQ(100, Stored().mSfxVolume) << "the slider's value is stored";
    EXPECT_EQ(100, Stored().mMusicVolume);
    // One change event for each of the two volumes, raised by the opening alone.
    EXPECT_EQ(2u, HeardOf({GameEvent_SoundSettingsChanged}).size());
    EXPECT_TRUE(Snapshot("settings-volumes"));

    // The effect slider (in pan_MusicAN) moved to 30, the music slider (in pan_SoundAN) to 60.
    ClearEvents();
    // The two values differ so that mixed-up sliders would show: the names of the panels are
    // crossed with what their sliders control.
    shown.pan_MusicAN_Sl_Sound->SetSliderValue(30);
    shown.pan_SoundAN_Sl_Sound->SetSliderValue(60);
    Frames(1);
    EXPECT_EQ(30, Stored().mSfxVolume);
    EXPECT_EQ(60, Stored().mMusicVolume);
    EXPECT_EQ(2u, HeardOf({GameEvent_SoundSettingsChanged}).size());
    ASSERT_NE(nullptr, ZoAudioManager::sInstance);
    // Reads the managers themselves, which shows that the change event was acted on and not just
    // raised.
    EXPECT_EQ(30u, ZoAudioManager::sInstance->mSFXManager->mVolume) << "the lobby's audio took the effect volume";
    EXPECT_EQ(60u, ZoAudioManager::sInstance->mBGMManager->GetVolumn(-1));
    // Setting a slider's value from code plays no sample; only releasing the knob does.
    EXPECT_TRUE(HeardOf({GameEvent_EffectSampleSound}).empty());

    // Releasing the effect slider's knob plays the sample once; the music knob plays nothing.
    PageTest::Tap(shown.pan_SoundAN_Sl_Sound->mChildren.front());
    Frames(1);
    EXPECT_TRUE(HeardOf({GameEvent_EffectSampleSound}).empty());
    // Two releases with no frame run between them here still leave one sample event.
    PageTest::Tap(shown.pan_MusicAN_Sl_Sound->mChildren.front());
    PageTest::Tap(shown.pan_MusicAN_Sl_Sound->mChildren.front());
    Frames(1);
    EXPECT_EQ(1u, HeardOf({GameEvent_EffectSampleSound}).size());

    // The file holds the volumes once the page is closed.
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    // A new object that starts without the values in memory, so 30 and 60 can only come from the
    // file. Its folder has to be set before LoadSetting.
    SettingConfig reread;
    reread.mFolder = Stored().mFolder;
    reread.LoadSetting();
    EXPECT_EQ(30, reread.mSfxVolume);
    EXPECT_EQ(60, reread.mMusicVolume);
}

TEST_F(SettingsPageTest, LogOutClosesTheConnectionAndLoadsTheLogInWorldAtOnce) {
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    ClearEvents();
    ASSERT_TRUE(Press("btn_Quit"));
    // This and the checks down to the session state come before any further frame, so the press
    // itself must have done all of it.
    EXPECT_TRUE(Boxes().empty()) << "no question first";
    // The bound controls are read here, while the settings page still exists and before the frames
    // below bring the log-in world.
    EXPECT_FALSE(shown.btn_Quit->mEnable) << "one log-out";
    EXPECT_EQ(1u, HeardOf({GameEvent_UiConfirmSound}).size());
    EXPECT_EQ(nullptr, GameNetHandler::GetInstance()->GetPlayer());
    EXPECT_EQ(0, ZoCSSocketService::GetInstance()->GetAuthState()) << "the session is closed";
    Frames(5);
    EXPECT_EQ(LOAD_LOGIN, Game::self->GetWorldLoader()->GetCurrentType());
    EXPECT_TRUE(Snapshot("settings-logged-out"));
}

// The log-in page's sky is drawn from two textures side by side: no frame after a log-out shows it
// with one of them still to be decoded.
TEST_F(SettingsPageTest, EveryFrameAfterALogOutShowsTheLogInSkyWhole) {
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press("btn_Quit"));
    int shownFrames = 0;
    // Runs until 30 frames have shown the sky, or 300 frames in all. Frames from before the log-in
    // world, or without the sky, are passed over and not counted.
    for (int i = 0; i < 300 && shownFrames < 30; ++i) {
        Frames(1);
        if (Game::self->GetWorldLoader()->GetCurrentType() != LOAD_LOGIN || !Shown("pic_Sky")) continue;
        ++shownFrames;
        // Read after every frame, since a texture that arrives one frame late is just what the
        // test looks for.
        const std::set<std::string> loaded = PageTest::LoadedTextureNames();
        for (const char* part : {"UI/Texture/Menu/game_out_bg", "UI/Texture/Menu/game_out_bg_edge"}) {
            // Stops at the first frame that lacks a part, so the message names that frame.
            ASSERT_EQ(1u, loaded.count(part)) << "frame " << i << " shows the sky without " << part;
        }
    }
    // Without this the test would pass if the sky never showed, because the checks in the loop
    // would not have run.
    EXPECT_EQ(30, shownFrames) << "the log-in page showed";
}

TEST_F(SettingsPageTest, AfterALogOutTheLogInPageOffersCaptionedWaysBackIn) {
    // Set up before the log-out, so that it is in place when the log-in page is used.
    ASSERT_TRUE(UsePlatformPeer());
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    ASSERT_TRUE(Press("btn_Quit"));
    // Waits for the log-in world to be current and also no longer screened, up to 300 frames; a
    // page behind the loading screen could not be judged or pressed.
    for (int i = 0; i < 300 && (Game::self->GetWorldLoader()->GetCurrentType() != LOAD_LOGIN ||
                                Game::self->GetWorldLoader()->IsScreened());
         ++i)
        Frames(1);
    ASSERT_TRUE(Settle());
    Frames(30);
    EXPECT_TRUE(Snapshot("login-after-logout"));
    for (const char* name : {"btn_Lumeo", "btn_Guest"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Shown(name));
        // Checked for both buttons, so neither way in is left as a bare picture.
        EXPECT_FALSE(Label(name).empty()) << "a caption";
    }
    ASSERT_TRUE(Press("btn_Guest"));
    ASSERT_TRUE(AnswerBox(0)) << "the guest notice";
    // The platform SDK's guest log-in on loopback, then the game server's.
    for (int round = 0; round < 20 && !Shown("pan_Press"); ++round) {
        PlatformRequests("/auth/guest_register/");
        Frames(10);
    }
    EXPECT_TRUE(Shown("pan_Press")) << "the guest log-in reached the start panel";
}

TEST_F(SettingsPageTest, TheConsoleSendsItsCommandAndShowsTheVerdict) {
    // The flag has to be set before the page opens, since the two developer buttons are expected
    // to show from the start.
    MarkDeveloper();
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_TRUE(shown.btn_GM->mVisible);
    EXPECT_TRUE(shown.btn_NewGuide->mVisible);
    // The flag shows the button only; the console panel itself waits for the press.
    EXPECT_FALSE(shown.pan_GM->mVisible);
    ASSERT_TRUE(Press("btn_GM"));
    EXPECT_TRUE(shown.pan_GM->mVisible);
    shown.EditBox_cmd->SetTextA("addgold 100");
    Frames(2);
    EXPECT_TRUE(Snapshot("settings-console"));

    // The result code the server answers with and the text it must lead to: 0 is success, 1 is
    // failure.
    const struct {
        std::uint32_t result;
        const char* shown;
    } kCases[] = {{0, "GM success"}, {1, "GM fail"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.shown);
        // Replaces the reply for 151 in each round. c is captured by value because the reply runs
        // in later frames and stays set after the loop, when the loop's reference is gone.
        Server().SetReply(151, [c](FakeReplies::Request request) {
            return FakeReplies::Steps{
                FakeReplies::Answer(request, 152, [c](PkgCS::CSPKGBody& body) { body.value152 = c.result; })};
        });
        // Entered again in each round, so the test does not depend on whether a commit leaves the
        // text in the box.
        shown.EditBox_cmd->SetTextA("addgold 100");
        ASSERT_TRUE(Press("btn_GMCommit"));
        Frames(4);
        const auto sent = Sent(PkgCS::kCmdGMCmdReq);
        ASSERT_FALSE(sent.empty());
        // The last request is the one of this round; the list also holds the earlier ones.
        EXPECT_STREQ("addgold 100", sent.back()->body.CSGMCmdReq.command);
        const auto boxes = Boxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(std::vector<std::string>{c.shown}, boxes[0].texts);
        // The verdict has to be answered away, or the next round would find two boxes.
        ASSERT_TRUE(AnswerBox(0));
    }
    ASSERT_TRUE(Press("btn_GMCancel"));
    EXPECT_FALSE(shown.pan_GM->mVisible);

    // The tutorial reset clears the new-player word on the server.
    const std::size_t before = SentCount(705);
    ASSERT_TRUE(Press("btn_NewGuide"));
    // Checked without running a frame: the press sends the request itself, unlike the heart
    // option, which waits for the close.
    ASSERT_EQ(before + 1, SentCount(705));
    EXPECT_EQ(0u, HeartWord(*Sent(PkgCS::kCmdSetAttrByKeywordReq).back()));
}

TEST_F(SettingsPageTest, TheConsoleStaysHiddenWithTheMarkerButNoConsoleFlag) {
    // A build without the developer switches reads the marker as absent and leaves the flag clear.
    const std::string path = DeveloperMarkerPath(SettingConfig::kGMCmdMarker);
    ASSERT_FALSE(path.empty());
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, file);
    std::fclose(file);
    // Cleared by hand after the marker is written, and the marker is not read again here, so the
    // page finds a marker on disk but no flag.
    Stored().mGMCmd = 0;
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_FALSE(shown.btn_GM->mVisible);
    EXPECT_FALSE(shown.btn_NewGuide->mVisible);
    // A hidden button cannot be pressed, so a failed press is the wanted result.
    EXPECT_FALSE(Press("btn_GM"));
    EXPECT_FALSE(shown.pan_GM->mVisible);
    EXPECT_TRUE(Snapshot("settings-console-flag-clear"));
}

TEST_F(SettingsPageTest, OnlyWebAddressesOfTheUpdateAndTheOfferWallAreOpened) {
    // Only the scheme decides, and its case does not matter: "HTTP:" opens just as "https:" does,
    // while "file:" and "javascript:" are refused.
    const struct {
        const char* address;
        bool opened;
    } kCases[] = {{"https://127.0.0.1/app/new", true},
                  {"HTTP://127.0.0.1/app", true},
                  {"file:///etc/passwd", false},
                  {"javascript:alert(1)", false}};
    SignIn();
    EnterLobby();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.address);
        // Empties the list of opened addresses, so each case sees only its own.
        UrlOpener::Get()->reset();
        // Set directly, without an update server; a non-empty value is what makes the page offer
        // an update.
        WorldData::self->mNewestVersion = c.address;
        OfferWall(true, c.address);
        SettingsUI* page = OpenFromLobby();
        ASSERT_NE(nullptr, page);
        VeyUI_SettingBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        // 0 means that a newer version is known, which goes with the visible update button and the
        // hidden tip.
        EXPECT_EQ(0, page->IsLastestVersion());
        EXPECT_TRUE(shown.btn_Update->mVisible);
        EXPECT_FALSE(shown.lab_NewestTips->mVisible);
        ASSERT_TRUE(Press("btn_Update"));
        // A refused address must leave the list empty, not add a blank entry.
        EXPECT_EQ(c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{},
                  UrlOpener::Get()->openedURLs());
        // rfind with position 0 looks at the start of the string only, so this is true for the one
        // "file:" case.
        if (std::string(c.address).rfind("file:", 0) == 0) {
            EXPECT_TRUE(Snapshot("settings-file-address-refused"));
        }
        ASSERT_TRUE(Press("btn_IntegralWall"));
        Frames(2);
        JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
        // The offer wall opens in the game's own browser and not through UrlOpener, so a refusal
        // shows as no active browser.
        EXPECT_EQ(c.opened, browser != nullptr);
        if (browser != nullptr) {
            EXPECT_EQ(c.address, browser->homeUrl);
            // Closed before the next case, where a browser left open would look like a refused
            // address being shown.
            browser->dismiss();
            Frames(2);
        }
        ASSERT_TRUE(Press("btn_Closed"));
        ASSERT_TRUE(Settle());
    }
}

TEST_F(SettingsPageTest, APressOnTheResourceVersionShowsABuildNumberAbove430Only) {
    // The build number is static and so outlives this test; its value is kept here and put back at
    // the end.
    const std::int32_t kept = ZoConfig::mVezazuBuildVersion;
    // The two sides of the limit: 430 shows nothing, 431 is the first number shown.
    const struct {
        std::int32_t build;
        bool shown;
    } kCases[] = {{430, false}, {431, true}};
    SignIn();
    EnterLobby();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.build);
        ZoConfig::mVezazuBuildVersion = c.build;
        SettingsUI* page = OpenFromLobby();
        ASSERT_NE(nullptr, page);
        VeyUI_SettingBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        // Hidden before the press, so a label seen afterwards was shown by this press.
        shown.lab_VezazuVer->Hide(false);
        EXPECT_EQ(Game::self->GetUpdateVersion(), shown.lab_CurVerNum->GetTextA());
        ASSERT_TRUE(Press("lab_CurVerNum"));
        EXPECT_EQ(c.shown, shown.lab_VezazuVer->mVisible);
        if (c.shown) {
            // The label holds the bare number, here "431".
            EXPECT_EQ(std::to_string(c.build), shown.lab_VezazuVer->GetTextA());
            Frames(1);
            EXPECT_TRUE(Snapshot("settings-build-number"));
        }
        ASSERT_TRUE(Press("btn_Closed"));
        ASSERT_TRUE(Settle());
    }
    ZoConfig::mVezazuBuildVersion = kept;
}

// The update server announces a new application at the log-in flow's update check; the settings
// page then offers it and its button opens the announced address.
TEST_F(SettingsPageTest, AnApplicationTheUpdateServerAnnouncesIsOfferedAndOpened) {
    FakeUpdateServer updates;
    ASSERT_TRUE(updates.Started());
    const std::string address = "https://127.0.0.1/app/VeyGame-2.0";
    // The version puts 2 into the top 16 bits of a 64-bit value, 0x0002000000000000. The ull is
    // needed because shifting a 32-bit int by 48 is undefined.
    const FakeUpdateServer::Reply reply = FakeUpdateServer::NewApplication(2ull << 48, address);
    // Each answer carries the sequence number of its query, so it can be matched to it. The reply
    // is captured by value, so the responder keeps its own copy.
    updates.SetResponder([reply](const FakeUpdateServer::Query& query) {
        return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(query.bytes), reply);
    });
    SignIn();
    EnterLobby();
    UrlOpener::Get()->reset();
    // Lives on this function's stack and serves as the update service's callback, so the service
    // must let go of it before the function ends.
    LoginUIComp flow;
    ResourceUpdateService* update = ResourceUpdateService::GetInstance();
    update->InitVersion("1.0.0.0");
    // The port comes from the running fake server, so the check for its start has to come first.
    update->Init(ZoHostInfo("127.0.0.1", updates.Port(), 5), "1.0.0.0");
    update->mCallback = &flow;
    update->RequestUpdateInfo();
    // The answer arrives over a socket during the frames; the wait ends once the address is
    // stored, or after 300 frames.
    for (int i = 0; i < 300 && WorldData::self->mNewestVersion.empty(); ++i) Frames(1);
    // Cleared before anything else is shut down, so that neither the reset nor a late answer can
    // call into flow.
    update->mCallback = nullptr;
    update->Reset();
    RUSocketService::Release();
    ASSERT_EQ(address, WorldData::self->mNewestVersion);

    // Opened only after the address is known, as the page has to offer the update from its first
    // frame.
    SettingsUI* page = OpenFromLobby();
    ASSERT_NE(nullptr, page);
    VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_TRUE(shown.btn_Update->mVisible);
    EXPECT_FALSE(shown.lab_NewestTips->mVisible);
    EXPECT_TRUE(Snapshot("settings-new-application"));
    ASSERT_TRUE(Press("btn_Update"));
    // Exactly one address was opened, and it is the one the server announced, unchanged.
    EXPECT_EQ(std::vector<std::string>{address}, UrlOpener::Get()->openedURLs());
}

}  // namespace
