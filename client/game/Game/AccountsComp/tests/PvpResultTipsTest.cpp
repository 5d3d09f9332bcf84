// The PvP result page's social side through the page harness: both players' phrases, the chat
// panel, the poke question, the report and the shares to the chat and IM stand-in apps.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Entity/Entity.h"
#include "GameEvent.h"
#include "GameEventRecorder.h"
#include "KestrelWindow.h"
#include "KoApiObject.h"
#include "MainWindowComp.h"
#include "MessageInfo.h"
#include "PVPChatManager.h"
#include "PanelCenter.h"
#include "PhotoCreator.h"
#include "PvpResultTestSupport.h"
#include "ReplySets.h"
#include "ShareAppsStandIn.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using PvpResultTest::PvpPage;

// The log-in values are handed to Platform() and decide which share buttons, which poke box and
// which kind of share message a test expects.
constexpr std::int32_t kTipsChatLogin = 1;
constexpr std::int32_t kTipsImLogin = 2;
// A log-in whose IM app takes no photos: the IM share is a link message with the share text.
constexpr std::int32_t kTipsLinkLogin = 3;
constexpr std::int32_t kTipsGuestLogin = 5;
// These command ids go to Sent(), which returns the packages the server got for one command. The
// id also settles which member of the package body a test may read, such as CSPvpMatchChatReq for
// the chat; the share flow packages are just counted.
constexpr std::uint32_t kTipsCmdChat = 439;
constexpr std::uint32_t kTipsCmdReport = 200;
constexpr std::uint32_t kTipsCmdPoke = 469;
constexpr std::uint32_t kTipsCmdShareFlow = 719;

// The sample conversation table's texts by situation: won (mine, the rival's), lost (mine, the
// rival's).
const std::vector<std::int32_t> kTipsWonMine = {540006, 540004};
// Either text of a list is acceptable, so the tests compare through OneOf. The lists overlap:
// 540002 is a rival's winning-screen line and also the player's own losing line, so a match says
// something only together with the label or package it was read from.
const std::vector<std::int32_t> kTipsWonTheirs = {540002, 540001};
const std::vector<std::int32_t> kTipsLostMine = {540002, 540003};
const std::vector<std::int32_t> kTipsLostTheirs = {540005, 540001};

// The fixture adds to the page harness what these tests share: reading the phrases sent, bringing
// up a result by its stage number, and reaching rows of the chat list.
class PvpTips : public PvpPage {
protected:
    void TearDown() override {
        // The phrase store outlives a test; the next one reads its own data root's files.
        PVPChatManager::Release();
        PvpPage::TearDown();
    }
    // Compares with the texts the ids resolve to through Text(), not with literals, so a changed
    // wording in the text table does not break the tests. An empty list matches nothing.
    bool OneOf(const std::string& text, const std::vector<std::int32_t>& ids) {
        return std::any_of(ids.begin(), ids.end(), [&](std::int32_t id) { return Text(id) == text; });
    }
    // The phrases the server got, in order.
    std::vector<std::string> ChatSent() {
        std::vector<std::string> said;
        // The list is rebuilt from all chat packages the server has so far and is not reset
        // between steps. A test that shows several results therefore notes the size first and
        // expects it to grow by one.
        for (const auto& package : Sent(kTipsCmdChat)) {
            const PkgCS::ChatContent& content = package->body.CSPvpMatchChatReq.content;
            // The phrase is taken by its length field, so nothing here relies on a terminating
            // zero in the byte array.
            said.emplace_back(reinterpret_cast<const char*>(content.text), static_cast<std::size_t>(content.length));
        }
        return said;
    }
    // Switches to stage and runs frames until its win or lose screen showed.
    bool ResultShown(int stage) {
        // Stages 4, 5, 11 and 12 wait for the win panel; each other number, such as 6 or 13, waits
        // for the lose panel. The result is false if the panel is not up within 10 frames.
        Page()->ControlModule(stage);
        const bool won = stage == 4 || stage == 5 || stage == 11 || stage == 12;
        return FramesUntil([&] { return Shown(won ? "pan_SelfWinResult" : "pan_SelfLoseResult"); }, 10);
    }
    // A challenge's result with its animation closed by the cover: the button bar shows.
    ::testing::AssertionResult BarShown(int stage) {
        // The steps build on each other: the result screen comes first, then the cover within 120
        // frames, then the press that closes the animation, and last the wait until the page is at
        // rest. Each of the first two waits fails with its own message, so an ASSERT_TRUE on this
        // helper tells where it stopped.
        if (!ResultShown(stage)) return ::testing::AssertionFailure() << "no result screen";
        if (!FramesUntil([this] { return Shown("pic_BlackCov"); }, 120))
            return ::testing::AssertionFailure() << "no result animation";
        if (auto pressed = Press("pic_BlackCov"); !pressed) return pressed;
        return Settle();
    }
    // The chat list's row of index (it must be in view).
    ZoGUIButton* ChatRow(unsigned long index) {
        // Rows count from 0. The result is null when the list gives no row, so callers check it
        // before reading its text.
        ZoGUIListBoxAdvItem* row = PvpUi(Page()).ListC_Chat->GetItem(index);
        return row != nullptr ? VeyGame::FindControl<ZoGUIButton>(row, "lab_ChatText") : nullptr;
    }
};

// The same win screen is shown twice, first for a challenge and then for a live match, and what
// the server got is compared after each.
TEST_F(PvpTips, AWinShowsBothPhrasesAndOnlyALiveMatchSendsThePlayersOne) {
    ASSERT_TRUE(InLobby());
    ZoGUIControl* win = nullptr;

    // A challenge: the rival is not listening, so the phrase is only shown.
    PendingChallenge(1);
    ASSERT_TRUE(ResultShown(4));
    Frames(2);
    // The panel pointer is read once here and used again after the second result, so the test
    // relies on the page keeping one win panel through both.
    win = Page()->mWin.pan;
    EXPECT_TRUE(OneOf(LabelIn(win, "lab_SelfWintips"), kTipsWonMine)) << LabelIn(win, "lab_SelfWintips");
    EXPECT_TRUE(OneOf(LabelIn(win, "lab_OtherWintips"), kTipsWonTheirs));
    EXPECT_TRUE(ShownIn(win, "lab_SelfWintips"));
    EXPECT_FALSE(Page()->mWin.pic_SelfTalkTips->mVisible) << "no speech bubble outside a live match";
    EXPECT_TRUE(ChatSent().empty());
    // The phrase is not kept as the player's match text either, so showing it in a challenge
    // leaves no trace in the match system.
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetMatchSystem()->GetMine().chatText.empty());

    // A live match: the player's own saved winner phrase goes to the rival.
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{};
    LiveMatch();
    // The phrase holds a format specifier and markup on purpose. Had it been used as a format
    // string or parsed as tags, the label or the package would differ from these exact characters.
    PVPChatManager::GetInstance()->SetWinnerText("%s <b>Too easy</b>");
    ASSERT_TRUE(ResultShown(12));
    Frames(2);
    EXPECT_EQ("%s <b>Too easy</b>", LabelIn(win, "lab_SelfWintips")) << "shown as typed";
    EXPECT_TRUE(ShownIn(Page()->mWin.pan_SelfRank, "pic_TalkTips"));
    // The whole list is compared, which shows two things at once: the live match sent the phrase
    // once and the challenge before it sent none.
    EXPECT_EQ(std::vector<std::string>{"%s <b>Too easy</b>"}, ChatSent());
}

// Both cases send the loser's phrase; they differ in whether the player sees it. After a first
// match the encouragement takes its place, and back in a running match the phrase, its bubble and
// the chat button show.
TEST_F(PvpTips, ALossShowsTheEncouragementAfterAFirstMatchAndTheChatWhenBackInARunningOne) {
    ASSERT_TRUE(InLobby());
    // A rival who says nothing back: his tip keeps the conversation's text.
    FakeReplies::MatchRival quiet = FakeReplies::SampleMatchRival(Sample());
    // The phrase is cleared before the rival is installed and the match starts, so no answer of
    // his can overwrite the tip checked below.
    quiet.phrase.clear();
    FakeReplies::InstallMatchRival(Server(), quiet);
    LiveMatch();
    ZoGUIControl* lose = nullptr;
    struct Case {
        const char* name;
        bool backInMatch;
    } cases[] = {{"after a first match", false}, {"back in a running match", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This flag alone separates the two cases; the stage and the match stay the same.
        Page()->mRivalInfoShown = c.backInMatch;
        const std::size_t said = ChatSent().size();
        ASSERT_TRUE(ResultShown(13));
        Frames(2);
        lose = Page()->mLose.pan;
        ASSERT_EQ(said + 1, ChatSent().size()) << "the loser's phrase goes to the rival either way";
        // The expected label text is taken from the package, because either of the two losing
        // lines may have been picked. In the second case the label must carry that very line.
        const std::string phrase = ChatSent().back();
        EXPECT_TRUE(OneOf(phrase, kTipsLostMine)) << phrase;
        EXPECT_TRUE(OneOf(LabelIn(lose, "lab_OtherWintips"), kTipsLostTheirs));
        EXPECT_EQ(c.backInMatch ? phrase : std::string(), LabelIn(lose, "lab_SelfLosetips"));
        EXPECT_EQ(c.backInMatch, ShownIn(lose, "btn_PVPSelfChat"));
        EXPECT_EQ(c.backInMatch, ShownIn(Page()->mLose.pan_SelfRank, "pic_TalkTips"));
        for (ZoGUIControl* encouragement : {static_cast<ZoGUIControl*>(Page()->mLose.lab_BeBetter),
                                            static_cast<ZoGUIControl*>(Page()->mLose.btn_Mypet),
                                            static_cast<ZoGUIControl*>(Page()->mLose.lab_AnigotoUP)}) {
            EXPECT_EQ(!c.backInMatch, encouragement->mVisible) << encouragement->mName;
        }
    }
}

// The panel is used three times: a tap on a predefined row, a typed text, and a look at the
// player's own phrase in the list. A sent phrase closes the loop by reaching the server, the
// result label and an emptied edit box.
TEST_F(PvpTips, TheChatPanelSendsAPredefinedRowOrTypedTextToTheLiveRival) {
    ASSERT_TRUE(InLobby());
    LiveMatch();
    // Without this flag the lose screen shows the encouragement and no chat button to press.
    Page()->mRivalInfoShown = true;
    ASSERT_TRUE(ResultShown(13));
    Frames(2);
    ASSERT_TRUE(Press("btn_PVPSelfChat"));
    Frames(2);
    ASSERT_TRUE(Shown("pan_chat"));
    // The binder is checked before PvpUi() is read, so a control that is not found ends the test
    // here and not at a pointer further down.
    ASSERT_TRUE(PvpBinds(Page()));
    ASSERT_EQ(8u, PvpUi(Page()).ListC_Chat->GetItemCount()) << "one row a predefined message";
    ASSERT_NE(nullptr, ChatRow(2));
    EXPECT_EQ(Text(540101), ChatRow(0)->GetTextA());
    EXPECT_EQ(Text(540103), ChatRow(2)->GetTextA());
    ASSERT_TRUE(Snapshot("pvp_result_chat"));

    const std::size_t said = ChatSent().size();
    // The row is tapped as a control and not pressed by name, since the rows share the name
    // lab_ChatText. Touchable is asserted first, as the tap is aimed at this control directly.
    ASSERT_TRUE(PageTest::Touchable(ChatRow(1), "lab_ChatText"));
    PageTest::Tap(ChatRow(1));
    Frames(1);
    ASSERT_EQ(said + 1, ChatSent().size());
    EXPECT_EQ(Text(540102), ChatSent().back());
    EXPECT_EQ(Text(540102), LabelIn(Page()->mLose.pan, "lab_SelfLosetips"));
    EXPECT_FALSE(PvpUi(Page()).pan_chat->mVisible);
    EXPECT_EQ("", PvpUi(Page()).edit_Text->GetTextA());

    // Typed text: the counter shows what the box still takes.
    ASSERT_TRUE(Press("btn_PVPSelfChat"));
    Frames(2);
    EXPECT_EQ("30", Label("lab_lefttips"));
    PvpUi(Page()).edit_Text->SetTextA("see you soon");
    // The counter follows the text without a frame in between, so it is driven by the text change
    // itself.
    EXPECT_EQ("18", Label("lab_lefttips")) << "30 - 12";
    ASSERT_TRUE(Press("btn_Send"));
    Frames(1);
    EXPECT_EQ("see you soon", ChatSent().back());
    EXPECT_EQ("see you soon", LabelIn(Page()->mLose.pan, "lab_SelfLosetips"));
    // The phrase is written to both result screens, though the lose screen is the one showing.
    EXPECT_EQ("see you soon", LabelIn(Page()->mWin.pan, "lab_SelfWintips"));
    EXPECT_EQ("", PvpUi(Page()).edit_Text->GetTextA());
    EXPECT_EQ("30", Label("lab_lefttips"));

    // The player's own common phrases replace the predefined ones.
    ASSERT_TRUE(PVPChatManager::GetInstance()->SetCommonText(0, "Best of three?"));
    ASSERT_TRUE(Press("btn_PVPSelfChat"));
    Frames(2);
    EXPECT_EQ("Best of three?", ChatRow(0)->GetTextA());
    ASSERT_TRUE(Press(PanelType_PVPScoreAccounts, "btn_Back"));
    EXPECT_FALSE(PvpUi(Page()).pan_chat->mVisible);
}

TEST_F(PvpTips, TheChatButtonOpensNothingOutsideALiveMatch) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(1);
    ASSERT_TRUE(ResultShown(6));
    // A challenge's lose screen shows no chat button; a click reaching it changes nothing.
    ZoGUIEventArgs click(Page()->mLose.btn_Chat, 0, 0);
    // The event goes straight to the page's handler, since a press by name would need a button on
    // the screen. It is the handler itself that must refuse to open the panel or send anything.
    Page()->OnEventButtonClick(click);
    ASSERT_TRUE(PvpBinds(Page()));
    EXPECT_FALSE(PvpUi(Page()).pan_chat->mVisible);
    EXPECT_TRUE(ChatSent().empty());
}

// The question's text is the same for both log-ins and its box type differs. Both boxes are closed
// first without a poke, then a third one is answered with yes.
TEST_F(PvpTips, ThePokeQuestionFollowsTheLogInAndItsAnswerPokesTheRival) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(0);
    struct Case {
        std::int32_t platform;
        std::uint32_t box;
    } cases[] = {{kTipsChatLogin, VeyGame::kMessageTypeCpPVPQu}, {kTipsImLogin, VeyGame::kMessageTypeKoPVPQu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        Platform(c.platform);
        Page()->ShowPVPPokeMsgBox();
        Frames(2);
        // Each pass must find exactly one box, which holds because the pass before answered its
        // own.
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(c.box, Boxes()[0].type);
        EXPECT_EQ(std::vector<std::string>{Text(100165)}, Boxes()[0].texts);
        EXPECT_EQ(VeyGame::kMessageButtonYes, Boxes()[0].kind1);
        EXPECT_EQ(VeyGame::kMessageButtonClose, Boxes()[0].kind2);
        // What the player reads: the question, the poke and the way out without it.
        EXPECT_EQ(Text(100165), Label("lab_PopQu"));
        EXPECT_EQ("Yes", Label("btn_ConfirmQu"));
        EXPECT_EQ("Close", Label("btn_CancelQu"));
        // Answer 1 is the second button, Close; answer 0, used further down, is the first one,
        // Yes.
        ASSERT_TRUE(AnswerBox(1));
        Frames(2);
    }
    EXPECT_TRUE(Sent(kTipsCmdPoke).empty()) << "closing pokes nobody";
    // The platform is still the one of the last case, so this question comes up under the IM
    // log-in.
    Page()->ShowPVPPokeMsgBox();
    Frames(2);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(kTipsCmdPoke).empty(); }, 5));
    EXPECT_EQ(Rival(), std::string(Sent(kTipsCmdPoke)[0]->body.CSPvpChallengePokeReq.openId));
}

TEST_F(PvpTips, ThePokeBoxAnswersNobodyOnceThePageIsGone) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(0);
    Page()->ShowPVPPokeMsgBox();
    Frames(2);
    ASSERT_EQ(1u, Boxes().size());
    // A scene switch deletes the page while the box is up.
    PanelCenter::self->DelPanel(PanelType_PVPScoreAccounts);
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    EXPECT_TRUE(Sent(kTipsCmdPoke).empty());
}

// The button is spent by the click and given back by the next result, so one result yields one
// report.
TEST_F(PvpTips, AReportGoesOutOnceAResult) {
    ASSERT_TRUE(InLobby());
    LiveMatch();
    ASSERT_TRUE(ResultShown(12));
    // The live match's status shows the report button.
    ShowControlIf(Page()->mWin.btn_report, true);
    Frames(1);
    ASSERT_TRUE(Press("btn_report"));
    // The button is off right after the press, before the server has answered, so a quick second
    // press finds nothing to click.
    EXPECT_FALSE(Page()->mWin.btn_report->mEnable);
    EXPECT_FALSE(Press("btn_report"));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 5)) << "the server took the report";
    ASSERT_EQ(1u, Sent(kTipsCmdReport).size());
    EXPECT_EQ(Rival(), std::string(Sent(kTipsCmdReport)[0]->body.CSMailSendReq.receiverOpenId));
    // The box that confirms the report is answered before the next result is brought up, so it
    // does not stand over that screen.
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(ResultShown(12));
    EXPECT_TRUE(Page()->mWin.btn_report->mEnable) << "the next result may report again";
}

// Follows a won challenge from its button bar to the share page, a share to a friend, a share to
// the feed and back. Friend shares go out at once, while the feed share holds a pending flag until
// a notification ends it.
TEST_F(PvpTips, TheChatLogInSharesToTheChatAppAndTheFeedTakesOneShareAtATime) {
    ASSERT_TRUE(InLobby());
    ShareAppsStandIn apps;
    Platform(kTipsChatLogin);
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    PendingChallenge(1);
    ASSERT_TRUE(BarShown(4));
    ASSERT_TRUE(Press("btn_OK")) << "the red bag of the sample's red money";
    EXPECT_TRUE(Shown("btn_CpShare"));
    EXPECT_FALSE(Shown("btn_KoShare"));
    // The recorder is attached to the host entity before the share button is pressed, because it
    // can report just the events that pass after it is added. The test keeps the pointer to read
    // the ids.
    auto* ear = new PageTest::EventRecorder({}, 14);
    ASSERT_TRUE(Page()->mMainWindowComp->HostEntity()->AddComponent(ear));
    ASSERT_TRUE(Press("btn_CpShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_shareto"));
    EXPECT_FALSE(Shown("pan_share_btn"));
    EXPECT_TRUE(Shown("btn_CpFriendShare"));
    EXPECT_TRUE(Shown("btn_CpZoneShare"));
    EXPECT_FALSE(Shown("btn_KoFriendShare"));
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetMyRankInfo().name, Label("lab_PlayerName"));
    const auto ids = ear->Ids();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_ShareShutterSound))
        << "the owner hears the share page open";
    Frames(8);
    ASSERT_TRUE(Snapshot("pvp_result_share"));

    ASSERT_TRUE(Press("btn_CpFriendShare"));
    ShareAppsStandIn::settle();
    EXPECT_EQ(1u, apps.chat().urls.size());
    ASSERT_NE(nullptr, PhotoCreator::sInstance);
    // The friend share carries a picture of the page, so the photo must hold bytes by the time the
    // app was called.
    EXPECT_GT(PhotoCreator::sInstance->GetPhoto().GetLength(), 0);
    ASSERT_TRUE(PvpBinds(Page()));
    EXPECT_TRUE(PvpUi(Page()).pan_Top->mVisible) << "the top bar is back after the photo";
    ASSERT_TRUE(Press("btn_CpZoneShare"));
    ShareAppsStandIn::settle();
    EXPECT_TRUE(Page()->mSharePending);
    // The count is noted after the first feed share and compared after the second tap; the earlier
    // friend share is already in it.
    const std::size_t afterFeed = apps.chat().urls.size();
    ASSERT_TRUE(Press("btn_CpZoneShare"));
    ShareAppsStandIn::settle();
    EXPECT_EQ(afterFeed, apps.chat().urls.size()) << "a second tap while the feed share is pending";
    // The notification plays the part of the app's answer. It clears the pending flag and leaves
    // the feed button off for this result.
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
    EXPECT_FALSE(Page()->mSharePending);
    EXPECT_FALSE(PvpUi(Page()).btn_CpZoneShare->mEnable) << "the feed took this result";
    Frames(2);
    // One friend share and one feed share make two; the tap made while the feed share was pending
    // adds none.
    EXPECT_EQ(2u, Sent(kTipsCmdShareFlow).size()) << "each share is reported once";

    ASSERT_TRUE(Press(PanelType_PVPScoreAccounts, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_shareto"));
    EXPECT_TRUE(Shown("pan_share_btn"));
}

// Goes through the link message of the IM share, the share kind of several stages, the recovery
// from a failed share and the refusal for a guest, all on one page.
TEST_F(PvpTips, TheImShareTextCarriesTheLastOwnScoreAndAGuestIsToldSharingIsNotOffered) {
    ASSERT_TRUE(InLobby());
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    PendingChallenge(1);
    Platform(kTipsLinkLogin);
    ASSERT_TRUE(BarShown(6));
    // A score that stands out is written over the challenge's own, so the message below can have
    // it only from this last refresh.
    Page()->RefreshMyInfo(&Page()->mLoseCards, 98765, 0);
    EXPECT_EQ(PVPScoreAccountsImpl::kShareLose, Page()->ShareKind());
    ASSERT_TRUE(Press("btn_KoShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_KoFriendShare"));
    EXPECT_TRUE(Shown("btn_LumeoShare"));
    EXPECT_FALSE(Shown("btn_CpZoneShare"));
    ASSERT_TRUE(Press("btn_KoFriendShare"));
    ShareAppsStandIn::settle();
    ASSERT_EQ(1u, apps.im().sentCount());
    // The cast yields null for any other kind of message, so it also proves that a link was sent
    // and not a photo.
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
    ASSERT_TRUE(news);
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetMyRankInfo().name + " scored 98765 points and wants a rematch.",
              news->description);
    ASSERT_TRUE(Press(PanelType_PVPScoreAccounts, "btn_Back"));

    // Share kinds by stage.
    for (const auto& [stage, kind] :
         {std::pair{12, PVPScoreAccountsImpl::kShareWin}, std::pair{13, PVPScoreAccountsImpl::kShareLose},
          std::pair{5, PVPScoreAccountsImpl::kShareWin}}) {
        // The kind follows the latest stage: 12 and 5 are wins, 13 is a loss.
        Page()->ControlModule(stage);
        EXPECT_EQ(kind, Page()->ShareKind()) << stage;
    }
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetMyRankInfo().name + " won a duel with 42 points!",
              Page()->GetRealShareDesc(PVPScoreAccountsImpl::kShareWin, 42));

    // A failed share gives the share buttons back.
    ASSERT_TRUE(PvpBinds(Page()));
    // The button is switched off by hand, so its being on again afterwards can come from nothing
    // but the failure notification.
    SetControlActive(PvpUi(Page()).btn_KoShare, false);
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
    EXPECT_TRUE(PvpUi(Page()).btn_KoShare->mEnable);

    Platform(kTipsGuestLogin);
    // The result is shown afresh for the guest; the bar still offers the button, and it is the
    // press that brings up the message box in place of the share page.
    ASSERT_TRUE(BarShown(6));
    ASSERT_TRUE(Press("btn_KoShare"));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 5));
    EXPECT_EQ(Text(530310), Boxes().front().texts.front());
    EXPECT_FALSE(Shown("pan_shareto"));
}

}  // namespace
