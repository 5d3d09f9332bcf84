// The pop-ups around a timed round's result: the medals-unlocked pop-up over the score page (246),
// the level-up pop-up on leaving it, and the weekly medal pop-up after the result and in the lobby
// with its share panel.
#include <algorithm>
#include <string>
#include <vector>

#include "AchievementUnlockImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GetMedalImpl.h"
#include "KestrelWindow.h"
#include "LevelUpImpl.h"
#include "MainWindowComp.h"
#include "PageTouch.h"
#include "PhotoCreator.h"
#include "ShareConfig.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "VeyGameConfig.h"
#include "WeekRankImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUITouchProc.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The share message of the weekly medal; the command that reports a share to the server.
constexpr int kMedalShare = 5;
constexpr std::uint32_t kShareReport = 719;
// The sound the result and lobby scenes play for the share panel (GameEvent_ShareShutterSound).
constexpr std::int32_t kShareSound = 21;

// Looks the page up on every call instead of keeping it, so a test sees the panel that exists now.
// The result can be null, and the helpers below test for that before they read a member.
AchievementUnlockImpl* UnlockedPage() {
    return ZoDynamicCast<AchievementUnlockImpl>(PanelCenter::self->GetPanel(PanelType_AchievementUnlock, false));
}
LevelUpImpl* LevelUpPage() { return ZoDynamicCast<LevelUpImpl>(PanelCenter::self->GetPanel(PanelType_LevelUp, false)); }
GetMedalImpl* MedalPage() {
    return ZoDynamicCast<GetMedalImpl>(PanelCenter::self->GetPanel(PanelType_GetMedal, false));
}
// A reference into the shared configuration, not a copy: targets and names that a test writes
// through it are the ones the pop-up then reads.
VeyGameConfig& Achievements() { return *ConfigCenter::self->GetVeyGameConfig(); }

using PageTest::ShownOn;
// The binder comes back by value and is bound for each call, so a test can read one control in
// place without holding control pointers across a hide, a show or a frame.
VeyUI_LevelUPBinder ShownBy(LevelUpImpl* page) { return ShownOn<VeyUI_LevelUPBinder>(page); }
VeyUI_WeeklyMedalBinder ShownBy(GetMedalImpl* page) { return ShownOn<VeyUI_WeeklyMedalBinder>(page); }
Vey_MedalshowBinder ShownBy(AchievementUnlockImpl* page) { return ShownOn<Vey_MedalshowBinder>(page); }
// Whether each binds: a test asserts it before it reads the page through ShownBy, so that a missing
// control stops it by its name.
::testing::AssertionResult ShownBinds(LevelUpImpl* page) { return PageTest::Binds<VeyUI_LevelUPBinder>(page); }
::testing::AssertionResult ShownBinds(GetMedalImpl* page) { return PageTest::Binds<VeyUI_WeeklyMedalBinder>(page); }

// Adds to the result scene what the pop-up tests share: the log-in platform put back after each
// test, a row count for the medal list, and a way into the lobby with a weekly medal waiting.
class MedalPopups : public ResultScene {
protected:
    void SetUp() override {
        ResultScene::SetUp();
        keptPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
    }
    // The platform sits in a singleton that outlives the test. It is put back while the base scene
    // is still up, the reverse of the order in SetUp; otherwise a test that chose platform 2 or 5
    // could pass that choice on to the next one.
    void TearDown() override {
        CvPlatformUtil::GetIns()->mAuthData.platform = keptPlatform;
        ResultScene::TearDown();
    }
    // The rows of the unlocked pop-up's list.
    static unsigned long UnlockedRows() {
        // A missing page or list counts as 0 rows, so a caller's check for one row fails with a
        // message instead of reading through null. The count does not look at whether the page is
        // visible.
        ZoGUIListBoxCol* list = UnlockedPage() != nullptr ? ShownBy(UnlockedPage()).list_medalshow : nullptr;
        return list != nullptr ? list->GetItemCount() : 0;
    }
    // Signs in with the weekly medal of grade waiting (and switch 8 as given) and enters the lobby,
    // whose start-up chain opens the medal pop-up.
    ::testing::AssertionResult LobbyWithMedal(std::int32_t grade, bool switch8, std::int32_t platform = 1) {
        // Grade and switch go into the sample before SignIn, so the log-in already finds them.
        // Setting them afterwards would be too late for the lobby's start-up chain.
        Sample().medal = grade;
        Sample().loginSwitch8 = switch8 ? 1 : 0;
        // Each step returns its own failure, so the ASSERT_TRUE around this helper reports the
        // first step that went wrong.
        if (auto in = SignIn(); !in) return in;
        // Written after the sign-in and before the lobby opens the page, which picks its share
        // button by platform: 1 gives btn_CpShare, 2 gives btn_KoShare.
        CvPlatformUtil::GetIns()->mAuthData.platform = platform;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        if (auto settled = Settle(); !settled) return settled;
        if (MedalPage() == nullptr || !MedalPage()->mVisible) return ::testing::AssertionFailure() << "no medal pop-up";
        return ::testing::AssertionSuccess();
    }

    // A finger on the share panel's backdrop, at the screen's corner beside the panel.
    static void TapBackdrop() {
        // Down and up of the same finger at the same point, (20, 20), make a tap and not a drag.
        // No frame is run here, so the caller settles before it looks at the panel.
        ZoGUITouchProc::sInstance->OnTouchDown(1, 20, 20, 20, 20);
        ZoGUITouchProc::sInstance->OnTouchRise(1, 20, 20, 20, 20);
    }

    std::int32_t keptPlatform = 0;
};

// The sample round reaches the second grade of achievement 7 ("Gem breaker", 10;50;200;...): the
// log-in brought its record at the first grade, the report's answer the raised one.
TEST_F(MedalPopups, ARoundThatReachesAGradeShowsItsMedalOverTheScorePageUntilTheResultIsLeft) {
    // A value of 60 lies past the second target, 50, and short of the third, 200, so the grade to
    // go with it is 2.
    Sample().roundAchievement = 7;
    Sample().roundValue = 60;
    Sample().roundGrade = 2;
    ASSERT_TRUE(EnterResult(1000));
    ASSERT_TRUE(LeaveTheMap());
    ASSERT_TRUE(Settle());
    AchievementUnlockImpl* page = UnlockedPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(7, GameNetHandler::GetInstance()->mBestAchievementIndex);
    EXPECT_EQ(1u, UnlockedRows());
    EXPECT_EQ("Gem breaker", Label("lab_medalname"));
    EXPECT_EQ("Broke 50 gems", Label("lab_medalnow"));
    auto* icon = ZoDynamicCast<ZoGUIPictureCondition>(Find(PanelType_AchievementUnlock, "picc_icon"));
    ASSERT_NE(nullptr, icon);
    // Five frames belong to each achievement. With the grade counted from 1, achievement 7 at
    // grade 2 gives 35 + 2 - 32 = 5, and its grade 1 would give frame 4.
    EXPECT_EQ(5u * 7 + 2 - 32, icon->mIndex) << "the medal of grade 2";
    EXPECT_TRUE(PageTest::ShowsListedIcon(icon, 5)) << "the silver medal, drawn at its size";
    Snapshot("medals_unlocked");

    // The score page has to finish counting before its confirm is pressed; the medal pop-up stays
    // over it until then.
    ASSERT_TRUE(CountedUp());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Confirm"));
    EXPECT_FALSE(page->mVisible) << "leaving the result hides it";
}

// Writes the pending achievement straight into the hub and sends the page message 246, so that
// texts and frames can be checked for several achievements without a round for each.
TEST_F(MedalPopups, TheRowShowsTheHubsPendingAchievementAtItsGradeAndTwoShowingsLeaveOneRow) {
    ASSERT_TRUE(EnterResult(1000));
    ASSERT_TRUE(Settle());
    VeyGameConfig& config = Achievements();
    // The writes below reach index 15, so the list must hold at least 16 entries; the assertion
    // stops the test before it writes past the end.
    ASSERT_GT(config.achievements.size(), 15u);
    // Achievements 15 and 12 get the same target, 25000, to tell their two number forms apart: the
    // first shows it in thousands as 25, the second in full as 25,000.
    config.achievements[15].targets[2] = 25000;
    config.achievements[12].targets[2] = 25000;
    // Percent signs and tags would come out changed if the name were used as a format string or
    // read as markup; the last case expects every character back.
    config.achievements[9].nameText = "%s%n <b>Star</b>";
    struct Case {
        int id;
        // Here the grade is counted from 0, hence 31 in the frame sums where a grade counted from
        // 1 takes 32. Achievement 7 at 0 gives 35 - 31 = 4, and achievement 9 at 4 gives 45 + 4 -
        // 31 = 18.
        int k;
        unsigned long frame;
        const char* name;
        const char* line;
    } cases[] = {
        {7, 0, 5 * 7 - 31, "Gem breaker", "Broke 10 gems"},          // the first grade: target number 3
        {15, 2, 5 * 15 + 2 - 31, "Coin hoarder", "Earned 25 gold"},  // in thousands
        {12, 2, 5 * 12 + 2 - 31, "Explorer", "Passed 25,000 stages"},
        {9, 4, 5 * 9 + 4 - 31, "%s%n <b>Star</b>", "Super mode 100 times"},  // a name as typed
    };
    GameNetHandler* hub = GameNetHandler::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        hub->mBestAchievementIndex = c.id;
        hub->mBestAchievementValue = c.k;
        ToEntities(246);
        Frames(1);
        // The page is not hidden between the two messages, nor between the cases. A page that
        // added a row without clearing the old one would show 2 rows already in the first case.
        ToEntities(246);  // shown again: still one row
        ASSERT_TRUE(Settle());
        EXPECT_EQ(1u, UnlockedRows());
        EXPECT_EQ(c.name, Label("lab_medalname"));
        EXPECT_EQ(c.line, Label("lab_medalnow"));
        auto* icon = ZoDynamicCast<ZoGUIPictureCondition>(Find(PanelType_AchievementUnlock, "picc_icon"));
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ(c.frame, icon->mIndex);
    }
}

// Level 2 needs 200 experience: 195 and a round's few points make level 3, whose score bonus (level
// table entry 4) is 5 percent.
TEST_F(MedalPopups, LeavingAResultAfterALevelUpShowsTheNewLevelAndItsConfirmGoesOn) {
    Sample().level = 2;
    // Five points short of the 200 that level 2 needs, so even a small gain carries the player
    // into level 3.
    Sample().levelExp = 195;
    ASSERT_TRUE(EnterResult(1000));
    ASSERT_TRUE(LeaveTheMap());
    // The level-up is checked after the count-up has run out; the message prints level, experience
    // and gain, to show which of them fell short.
    ASSERT_TRUE(CountedUp());
    EXPECT_TRUE(Accounts()->mLevelUpDue) << Accounts()->mLevel << " " << Accounts()->mLevelExp << " "
                                         << Accounts()->mExpGained;
    ASSERT_TRUE(Settle());
    // Cleared just before the confirm, so the count below covers only what leaving the result page
    // sent: one GameEvent_LevelUpShown, neither missing nor doubled.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    LevelUpImpl* page = LevelUpPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ("3", Label("lab_LevelNum"));
    EXPECT_EQ("5%", Label("lab_Bonusadd"));
    const std::vector<std::int32_t> shown = EventIds();
    EXPECT_EQ(1, std::count(shown.begin(), shown.end(), GameEvent_LevelUpShown));
    Snapshot("level_up");

    // Cleared again so that the first event in the list belongs to this press. The list is
    // asserted non-empty before front() is read, which is undefined on an empty vector.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_LevelUp, "btn_Confirm"));
    const std::vector<std::int32_t> pressed = EventIds();
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(GameEvent_UiClickSound, pressed.front()) << "the button sound comes first";
    EXPECT_FALSE(page->mVisible);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW)) << "no rank-up or medal due: back to the lobby";
}

// Drives the page directly instead of through a level-up. Entering the result is enough for the
// page to exist, and it is still hidden at that point.
TEST_F(MedalPopups, TheLevelUpTextsAndEveryShowingRestartsItsPicture) {
    ASSERT_TRUE(EnterResult(1000));
    LevelUpImpl* page = LevelUpPage();
    ASSERT_NE(nullptr, page);
    struct Case {
        int level;
        int bonus;
        const char* levelText;
        const char* bonusText;
    } cases[] = {{12, 5, "12", "5%"}, {1, 0, "1", "0%"}, {4, -3, "4", "-3%"}};
    for (const Case& c : cases) {
        // The bonus is printed with its sign and a percent mark, whatever its value: 5 gives "5%",
        // 0 gives "0%" instead of an empty text, and -3 gives "-3%".
        page->SetLevelNum(c.level, c.bonus);
        ASSERT_TRUE(ShownBinds(page));
        EXPECT_EQ(c.levelText, ShownBy(page).lab_LevelNum->GetTextA());
        EXPECT_EQ(c.bonusText, ShownBy(page).lab_Bonusadd->GetTextA());
    }
    // SetLevelNum only fills the labels and Show is a separate step, so a caller can prepare the
    // texts before the page appears.
    EXPECT_FALSE(page->mVisible) << "setting the texts does not show it";
    EXPECT_TRUE(PageTest::ShowsIcon(ShownBy(page).pic_Levelup, 9)) << "the star at rest is drawn at its size";
    ClearEvents();
    for (int showing = 0; showing < 2; ++showing) {
        // Hidden first, so that each Show starts from a hidden page. Two passes must give two
        // shown events and a playing animation both times; an animation started only once would
        // fail in the second pass.
        page->Hide(false);
        page->Show(true);
        Frames(2);
        EXPECT_TRUE(ShownBy(page).pic_Levelup->mVisible);
        ASSERT_NE(nullptr, ShownBy(page).pic_Levelup->mAnimKeyCtrl);
        EXPECT_TRUE(ShownBy(page).pic_Levelup->mAnimKeyCtrl->mPlay) << "its show animation plays again";
    }
    const std::vector<std::int32_t> shown = EventIds();
    EXPECT_EQ(2, std::count(shown.begin(), shown.end(), GameEvent_LevelUpShown));
}

TEST_F(MedalPopups, AfterARoundTheMedalShowsTheResultTextsAndOnlyTheContinueButton) {
    ASSERT_TRUE(EnterResult(1000));
    GetMedalImpl* page = MedalPage();
    ASSERT_NE(nullptr, page);
    // Grades count from 0 and serve both as the frame of pic_medal and as the offset into
    // consecutive text ids, so grade 2 reads kTextResultMedal + 2.
    for (int grade = 0; grade < 3; ++grade) {
        SCOPED_TRACE(grade);
        page->Hide(false);
        page->Show(true);
        page->SetMedalInfo(grade);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(ShownBinds(page));
        EXPECT_EQ(static_cast<unsigned long>(grade), ShownBy(page).pic_medal->mIndex);
        EXPECT_TRUE(PageTest::ShowsListedIcon(ShownBy(page).pic_medal, grade)) << "the medal drawn at its size";
        EXPECT_EQ(Text(kTextResultMedal + grade), Label("lab_Description"));
        EXPECT_TRUE(Shown("pic_EnterTop"));
        EXPECT_TRUE(PageTest::ShowsIcon(ShownBy(page).pic_EnterTop, 0)) << "the red ribbon, drawn at its size";
        EXPECT_FALSE(Shown("pic_Congr"));
        EXPECT_TRUE(Shown("btn_ConfirmConti"));
        EXPECT_FALSE(Shown("btn_Confirmalone"));
        EXPECT_FALSE(Shown("pan_Share")) << "no sharing after a round";
    }
    // Grade 3 has no text of its own. The label must be emptied, for otherwise it would keep the
    // text of grade 2 or show whichever text follows the third one.
    page->SetMedalInfo(3);
    EXPECT_EQ("", ShownBy(page).lab_Description->GetTextA()) << "a grade past the third empties the text";
}

// In the lobby the pending grade picks the lobby's text; sharing is offered for the gold medal only
// while switch 8 is on. The confirm hands back to the lobby, which opens the closed week's ranking.
struct LobbyMedalCase {
    // Grade and switch are the input, share is the expected outcome: it is true only for grade 0
    // with the switch on.
    std::int32_t grade;
    bool switch8;
    bool share;
};
// GoogleTest finds this by the argument's type and uses it to print the case in a failure, so it
// has to stay in the namespace of LobbyMedalCase.
void PrintTo(const LobbyMedalCase& c, std::ostream* out) {
    *out << "grade " << c.grade << (c.switch8 ? ", switch on" : ", switch off") << (c.share ? ", shared" : "");
}

// MedalPopups already is a GoogleTest fixture, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second Test base.
class LobbyMedal : public MedalPopups, public ::testing::WithParamInterface<LobbyMedalCase> {};

TEST_P(LobbyMedal, TheGradeAndSwitchEightChooseTheButtonsAndTheConfirmOpensTheWeeksRanking) {
    const LobbyMedalCase c = GetParam();
    ASSERT_TRUE(LobbyWithMedal(c.grade, c.switch8));
    GetMedalImpl* page = MedalPage();
    EXPECT_EQ(GetMedalImpl::kOpenerLobby, page->mOpener);
    // The page is kept on top only while the lobby shows it. After the confirm the flag must be
    // down again, or the hidden page would still claim the top place.
    EXPECT_TRUE(page->mAlwaysTop);
    EXPECT_EQ(Text(kTextLobbyMedal + c.grade), Label("lab_Description"));
    ASSERT_TRUE(ShownBinds(page));
    EXPECT_EQ(static_cast<unsigned long>(c.grade), ShownBy(page).pic_medal->mIndex);
    EXPECT_TRUE(Shown("pic_Congr"));
    EXPECT_FALSE(Shown("pic_EnterTop"));
    EXPECT_FALSE(Shown("btn_ConfirmConti"));
    // The share panel and the lone confirm button exclude each other, which is why the press
    // further down picks its button by the same flag.
    EXPECT_EQ(c.share, Shown("pan_Share"));
    EXPECT_EQ(!c.share, Shown("btn_Confirmalone"));
    if (c.share) {
        EXPECT_TRUE(Shown("btn_CpShare")) << "the chat log-in's share button";
        EXPECT_FALSE(Shown("btn_KoShare"));
        Snapshot("weekly_medal_lobby");
    }
    ASSERT_TRUE(Press(PanelType_GetMedal, c.share ? "btn_Confirm" : "btn_Confirmalone"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_FALSE(page->mAlwaysTop);
    // The ranking is looked up only after the confirm has settled, because the lobby opens it in
    // answer to the medal page closing.
    auto* rank = ZoDynamicCast<WeekRankImpl>(PanelCenter::self->GetPanel(PanelType_WeekRank, false));
    ASSERT_NE(nullptr, rank);
    EXPECT_TRUE(rank->mVisible);
}

// Grade 0 runs with the switch on and off to show what the switch does. Grades 1 and 2 run with it
// on, so there the grade alone withholds sharing.
INSTANTIATE_TEST_SUITE_P(GradesAndSwitch, LobbyMedal,
                         ::testing::Values(LobbyMedalCase{0, true, true}, LobbyMedalCase{0, false, false},
                                           LobbyMedalCase{1, true, false}, LobbyMedalCase{2, true, false}),
                         [](const ::testing::TestParamInfo<LobbyMedalCase>& info) {
                             // Both values go into the name because grade 0 occurs twice and
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores.
                             return "Grade" + std::to_string(info.param.grade) +
                                    (info.param.switch8 ? "SwitchOn" : "SwitchOff");
                         });

TEST_F(MedalPopups, TheChatSharePanelSendsAPhotoAndTheFeedTakesOneShareAShowing) {
    ASSERT_TRUE(LobbyWithMedal(0, true, 1));
    GetMedalImpl* page = MedalPage();
    // Set before the share panel opens, so that the panel's name label is filled from it.
    VeyGame::SignedInPlayer()->GetMyRankInfo().name = "%s%n <b>Me</b>";
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_CpShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_Shareto"));
    EXPECT_TRUE(Shown("pan_pop"));
    EXPECT_TRUE(Shown("pan_mark"));
    EXPECT_TRUE(Shown("btn_CpFriendShare"));
    EXPECT_TRUE(Shown("btn_CpZoneShare"));
    EXPECT_FALSE(Shown("btn_KoFriendShare"));
    EXPECT_FALSE(Shown("btn_LumeoShare"));
    EXPECT_EQ("%s%n <b>Me</b>", Label("lab_playername")) << "the name as typed";
    EXPECT_EQ(1, std::count(Sounds().begin(), Sounds().end(), kShareSound));
    Snapshot("weekly_medal_share");
    // Called directly, since the open panel covers the button. The sound count must stay at 1,
    // which shows that a repeated call returns without opening the panel again.
    page->ShowShareToPanel();  // open already: nothing more
    Frames(2);
    EXPECT_EQ(1, std::count(Sounds().begin(), Sounds().end(), kShareSound));

    // The friends feed: the photo and the share go out; a success disables the feed button.
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_CpZoneShare"));
    EXPECT_TRUE(page->mFeedSharing);
    EXPECT_GT(PhotoCreator::sInstance->GetPhoto().GetLength(), 0);
    // The report leaves some frames after the press, so the test waits up to 10 frames for it
    // instead of looking at once.
    ASSERT_TRUE(FramesUntil([this] { return !Sent(kShareReport).empty(); }, 10));
    // The test plays the platform's part and reports success. The page then lowers its feed flag,
    // disables btn_CpZoneShare and goes back from pan_Shareto to pan_Share.
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
    EXPECT_FALSE(page->mFeedSharing);
    ASSERT_TRUE(ShownBinds(page));
    EXPECT_FALSE(ShownBy(page).btn_CpZoneShare->mEnable);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_Shareto"));
    EXPECT_TRUE(Shown("pan_Share"));
    // Its backdrop stays until tapped.
    TapBackdrop();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_pop"));

    // A failed share clears the flag and lets the platform buttons be pressed again.
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_CpShare"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_CpFriendShare"));
    // The button is disabled and the flag raised by hand, so that the checks after the failure
    // message can only pass if its handler enables the one and lowers the other.
    SetControlActive(ShownBy(page).btn_CpShare, false);
    page->mFeedSharing = true;
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
    EXPECT_FALSE(page->mFeedSharing);
    EXPECT_TRUE(ShownBy(page).btn_CpShare->mEnable);
    EXPECT_TRUE(Shown("pan_Shareto")) << "the panel stays open after a failure";

    // A tap on the backdrop beside the panel closes it.
    TapBackdrop();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_Shareto"));
    EXPECT_FALSE(Shown("pan_pop"));
}

TEST_F(MedalPopups, TheImSharePanelKeepsTheSocialSpaceToOneShowOffAndAGuestGetsAMessage) {
    ASSERT_TRUE(LobbyWithMedal(0, true, 2));
    GetMedalImpl* page = MedalPage();
    EXPECT_TRUE(Shown("btn_KoShare"));
    EXPECT_FALSE(Shown("btn_CpShare"));
    // Set before the panel opens, because opening it decides whether btn_LumeoShare can be
    // pressed; with 1 the button is shown but disabled.
    VeyGame::SignedInPlayer()->mLumeoShareState = 1;
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_KoShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_KoFriendShare"));
    EXPECT_TRUE(Shown("btn_LumeoShare"));
    EXPECT_FALSE(Shown("btn_CpZoneShare"));
    ASSERT_TRUE(ShownBinds(page));
    EXPECT_FALSE(ShownBy(page).btn_LumeoShare->mEnable) << "today's show-off went out";
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_KoFriendShare"));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(kShareReport).empty(); }, 10));
    // Without the IM app the platform says so.
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    // The platform's boxes are all answered by now, so the panel can take the press, and the first
    // box seen later is the guest's message.
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_Shareto"));

    // The platform changes while the page is open. The buttons are still those chosen for 2, so
    // btn_KoShare can be pressed, and the press goes by the platform of that moment.
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_KoShare"));
    ASSERT_FALSE(EventIds().empty());
    EXPECT_EQ(GameEvent_UiClickSound, EventIds().front());
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 10));
    EXPECT_EQ(Text(530310), Boxes().front().texts.front());
    EXPECT_FALSE(Shown("pan_Shareto")) << "a guest gets no share panel";
    ASSERT_TRUE(AnswerBox(0));
}

// Without share message 5 the share buttons capture nothing and share nothing.
TEST_F(MedalPopups, WithoutItsShareMessageTheMedalSharesNothing) {
    // The panel is opened while the share table is still loaded, and only then is the table taken
    // away, so the buttons must look the message up when they are pressed.
    ASSERT_TRUE(LobbyWithMedal(0, true, 1));
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_CpShare"));
    ASSERT_TRUE(Settle());
    ShareConfig* shares = ConfigCenter::self->GetShareConfig();
    shares->LoadCfg("GenedBin/client/NoSuchShareTable.bin");
    ASSERT_EQ(nullptr, shares->GetMsg(kMedalShare));
    // The photo creator is shared and may still hold a picture, so the test compares the length
    // before and after instead of expecting 0.
    const int photoBefore = PhotoCreator::sInstance->GetPhoto().GetLength();
    for (const char* button : {"btn_CpFriendShare", "btn_CpZoneShare"}) {
        ASSERT_TRUE(Press(PanelType_GetMedal, button));
    }
    // A report would need some frames to go out, so a few are run before its absence is checked.
    Frames(3);
    EXPECT_EQ(photoBefore, PhotoCreator::sInstance->GetPhoto().GetLength());
    EXPECT_TRUE(Sent(kShareReport).empty());
    EXPECT_FALSE(MedalPage()->mFeedSharing);
    EXPECT_EQ("", GetMedalImpl::GetRealMedalGotDesc());
    // The configuration is shared with later tests, so the real table is loaded again at the end.
    shares->LoadCfg("GenedBin/client/ShareDataConfig.bin");
}

}  // namespace
