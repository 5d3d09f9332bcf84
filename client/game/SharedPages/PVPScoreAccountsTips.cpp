// The PvP result page's social side: both players' phrases on the win and lose screens, the chat
// panel with its predefined phrases and free text for a live-match rival, the poke question of the
// waiting screen, the report button and the share page with its photo of the result.
#include <cstdlib>
#include <string>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "LobbyPageHost.h"
#include "MatchSystem.h"
#include "MessageInfo.h"
#include "PVPChatManager.h"
#include "PVPScoreAccountsImpl.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleGameSources.h"
#include "PvpConfigTables.h"
#include "ResultShareSteps.h"
#include "RoundResultPageHost.h"
#include "ShareToHelper.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// The text of a translation id; empty for none (-1 from an empty conversation table).
std::string PvpTipText(std::int32_t id) { return id >= 0 ? UIText(id) : std::string(); }

// Gives an empty string while the configuration or its conversation table is not there, so a
// caller can write the result straight into a label. The two flags select one of the table's
// texts: who won, and whether the speaker is the signed-in player or the rival.
std::string PvpConversationText(bool won, bool mine) {
    const PVPConversationCfg* talk =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPConversationCfg() : nullptr;
    return talk != nullptr ? PvpTipText(talk->GetMessageId(won, mine)) : std::string();
}

// Also covers the signed-out case: a true result guarantees that me is not null, and RefreshTip
// relies on that when it dereferences the player without a test of its own.
bool PvpTipsLiveMatch(const Player* me) { return me != nullptr && me->IsMatch(); }

// Written and its show animation played from the start.
void PvpSayOn(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    SetLabelText(label, text);
    ReplayControl(label);
}

ResultShareSteps::Controls PvpShareControls(const PVPResultBinder& ui) {
    return {ui.btn_CpFriendShare, ui.btn_CpZoneShare, ui.btn_KoFriendShare,
            ui.btn_LumeoShare,    ui.pan_Photo,       ui.lab_PlayerName};
}

}  // namespace

PVPScoreAccountsImpl::~PVPScoreAccountsImpl() {
    // A scene switch may delete the page while its poke box is up: that box answers nobody.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- Phrases ----

void PVPScoreAccountsImpl::RefreshTip(bool win) {
    Player* me = SignedInPlayer();
    PVPChatManager* saved = PVPChatManager::GetInstance();
    const bool live = PvpTipsLiveMatch(me);
    ResultScreen& screen = win ? mWin : mLose;
    std::string phrase;
    if (win) {
        phrase = saved->IsWinnerTextSaved() ? saved->GetWinnerText() : PvpConversationText(true, true);
        PvpSayOn(mWin.lab_SelfTips, phrase);
    } else {
        phrase = saved->IsLoserTextSaved() ? saved->GetLoserText() : PvpConversationText(false, true);
    }
    // In a challenge the rival is not listening: the phrase is only shown.
    if (live) {
        // ReqMatchChat takes no text, so the phrase has to be in the own match entry before the
        // call; the other way round the request would go out with the previous phrase still
        // stored.
        me->GetMatchSystem()->GetMine().chatText = phrase;
        GameNetHandler::GetInstance()->ReqMatchChat();
    }
    PvpSayOn(screen.lab_OtherWintips, PvpConversationText(win, false));
    // The win screen is finished here. What follows switches controls of the lose screen alone and
    // must not run after a win.
    if (win) {
        if (live) ShowControlIf(mWin.pic_SelfTalkTips, true);
        return;
    }
    // The lose screen has two layouts that exclude each other. With the rival's info shown, it
    // offers the chat button and the own phrase; without it, the be-better label, the pet button
    // and lab_AnigotoUP take their place. The talk picture needs a live match as well, so a
    // challenge shows the phrase without it.
    const bool backInMatch = mRivalInfoShown;
    ShowControlIf(mLose.btn_Chat, backInMatch);
    PvpSayOn(mLose.lab_SelfTips, backInMatch ? phrase : std::string());
    ShowControlIf(mLose.lab_BeBetter, !backInMatch);
    ShowControlIf(mLose.btn_Mypet, !backInMatch);
    ShowControlIf(mLose.lab_AnigotoUP, !backInMatch);
    ShowControlIf(mLose.pic_SelfTalkTips, backInMatch && live);
}

// ---- Chat ----

std::string PVPScoreAccountsImpl::ChatPhrase(int index) {
    PVPChatManager* saved = PVPChatManager::GetInstance();
    // Saved phrases replace the configured ones as a whole and are read by the zero-based row
    // index. The configured table counts from 1, so row 0 reads message 1 and row 4 reads message
    // 5.
    if (saved->IsCommonTextSaved()) return saved->GetCommonText(index);
    const PVPPredefineChat* lines = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPPredefineChat() : nullptr;
    const PVPPredefineData* line = lines != nullptr ? lines->GetMessage(index + 1) : nullptr;
    return line != nullptr ? PvpTipText(line->translationId) : std::string();
}

// Rebuilds the rows without any text: OnEventListBoxItemShow writes a row's phrase when the list
// shows it. The number of rows follows the configured table, also when ChatPhrase takes the words
// from the saved phrases.
void PVPScoreAccountsImpl::RefreshChatInfo() {
    mUi.ListC_Chat->DelItemAll();
    const PVPPredefineChat* lines = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPPredefineChat() : nullptr;
    if (lines != nullptr && lines->GetMessageCount() > 0) mUi.ListC_Chat->AddItem(0, lines->GetMessageCount());
}

void PVPScoreAccountsImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListC_Chat) return;
    // The list box passes the row's index in mParam1 and the row control itself as an integer in
    // mParam2; the checked cast turns away anything that is not a list row.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    const std::string phrase = ChatPhrase(index);
    tpl_PvpChatRowBinder chat;
    if (!phrase.empty() && chat.Bind(row)) SetLabelText(chat.lab_ChatText, phrase);
    // The index travels with the row as decimal text, and SendPredefineMsg reads it back from
    // there when a button of the row is pressed.
    row->mUserText = std::to_string(index);
}

// Ends a chat turn for typed and predefined phrases alike. Both screens' labels are written, so it
// need not know which one is up, and the panel closes with an emptied edit box even when nobody is
// signed in and nothing is sent.
void PVPScoreAccountsImpl::SayToRival(const std::string& phrase) {
    SetLabelText(mLose.lab_SelfTips, phrase);
    SetLabelText(mWin.lab_SelfTips, phrase);
    Player* me = SignedInPlayer();
    if (me != nullptr) {
        me->GetMatchSystem()->GetMine().chatText = phrase;
        GameNetHandler::GetInstance()->ReqMatchChat();
    }
    HideControl(mUi.pan_chat);
    SetLabelText(mUi.edit_Text, std::string());
}

bool PVPScoreAccountsImpl::SendPredefineMsg(ZoGUIEventArgs& args) {
    auto* button = ZoDynamicCast<ZoGUIButton>(args.mSender);
    // False tells OnTipsButtonClick that the click was not for the chat list. This is its last
    // branch, so arbitrary controls arrive here and must be turned away before the parent is read
    // as a row.
    if (button == nullptr || mUi.ListC_Chat->GetItem(button) == nullptr) return false;
    const ZoGUIControl* row = button->mParent;
    // strtol yields 0 for text without digits, so a row that carries no index falls back to the
    // first phrase, as does a button without a parent.
    const int index = row != nullptr ? static_cast<int>(std::strtol(row->mUserText.c_str(), nullptr, 10)) : 0;
    const std::string phrase = ChatPhrase(index);
    // An empty phrase is not sent and leaves the panel open, yet the click still counts as
    // handled.
    if (!phrase.empty()) {
        SetLabelText(mUi.edit_Text, phrase);
        SayToRival(phrase);
    }
    return true;
}

void PVPScoreAccountsImpl::RefreshLeftTips() {
    // Both counts are made signed before the subtraction, because a text longer than the limit
    // would otherwise wrap round to a huge unsigned number. With a limit of 40 and 12 used the
    // label reads 28; with 43 used it reads -3.
    const int left = static_cast<int>(mUi.edit_Text->mMaxLength) - static_cast<int>(mUi.edit_Text->mText.size());
    mUi.lab_lefttips->SetTextA(std::to_string(left));
}

void PVPScoreAccountsImpl::OnEventEditBoxTextChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventEditBoxTextChanged(args);
    // The null test keeps a missing sender from matching an edit box that is itself null, which
    // RefreshLeftTips would then dereference.
    if (args.mSender != nullptr && args.mSender == mUi.edit_Text) RefreshLeftTips();
}

// ---- Poke ----

void PVPScoreAccountsImpl::ShowPVPPokeMsgBox() {
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = CvPlatformUtil::GetIns()->GetLoginPlatform() == ResultShareSteps::kChatPlatform ? kMessageTypeCpPVPQu
                                                                                                : kMessageTypeKoPVPQu;
    info.texts = {UIText(kTextPokeQuestion)};
    // The first button pokes, the second leaves without.
    info.kind1 = kMessageButtonYes;
    info.kind2 = kMessageButtonClose;
    // The slot holds a plain pointer to this page and can be called long after this method has
    // returned, which is why the destructor makes the pop-up forget it.
    info.buttonCallback =
        new ZoMemberSlot2<PVPScoreAccountsImpl, int, void*>(this, &PVPScoreAccountsImpl::PVPPokeMsgBoxProcess);
    PopupGUI::self->ShowMessage(info);
}

// Button 0 pokes the rival; every button then leaves the result page. The rival's open id is read
// from the pending action before the page is left, and the action is marked as dropped only
// afterwards. If the player has signed out meanwhile, the answer has no effect at all.
void PVPScoreAccountsImpl::PVPPokeMsgBoxProcess(int button, void*) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    ChallengeSystem* challenges = me->GetChallengeSystem();
    if (button == 0) GameNetHandler::GetInstance()->PokeChallenge(challenges->GetPendingAction().openId);
    if (mAccountsComp != nullptr) {
        mAccountsComp->OutPVPAccountsPage(true);
        challenges->mPendingDropped = true;
    }
}

// ---- Sharing ----

int PVPScoreAccountsImpl::ShareKind() const {
    // Stages 6, 7, 13 and 14 share the losing text and all others the winning one, so a further
    // losing stage has to be added here.
    return (mStage == 6 || mStage == 7 || mStage == 13 || mStage == 14) ? kShareLose : kShareWin;
}

// Fills the message's placeholders: a score of 1200 puts "1200" where the text has $score$.
// Without a player $name$ becomes empty, so the raw placeholder does not reach the shared message.
std::string PVPScoreAccountsImpl::GetRealShareDesc(int kind, int score) const {
    std::string text = ShareToHelper::MessageText(kind);
    replace_string(text, "$score$", std::to_string(score));
    Player* me = SignedInPlayer();
    replace_string(text, "$name$", me != nullptr ? me->GetMyRankInfo().name : std::string());
    return text;
}

void PVPScoreAccountsImpl::ShowShareToPanel() {
    // A second click while the panel is up must not restart its animation or post the shutter
    // event again.
    if (mUi.pan_shareto->mVisible) return;
    if (ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform) {
        ShowCpSharePanel();
    } else {
        ShowKoSharePanel();
    }
    HideControl(mUi.pan_share_btn);
    // The reset left the panel at the first key of its show animation.
    PlayShowKeys(mUi.pan_shareto);
    // The panel itself takes no touch; its buttons do.
    mUi.pan_shareto->mAcceptHits = false;
    ShowControlIf(mUi.pan_Photo, true);
    // The result page's host is preferred and the lobby's is the fallback. With neither linked the
    // panel still opens, but without the sound event.
    Talum::Entity* owner = mAccountsComp != nullptr     ? mAccountsComp->HostEntity()
                           : mMainWindowComp != nullptr ? mMainWindowComp->HostEntity()
                                                        : nullptr;
    if (owner != nullptr) {
        Talum::Event opened(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        owner->OnEvent(&opened);
    }
}

void PVPScoreAccountsImpl::ShowCpSharePanel() { ResultShareSteps::ShowChatButtons(PvpShareControls(mUi)); }

void PVPScoreAccountsImpl::ShowKoSharePanel() { ResultShareSteps::ShowImButtons(PvpShareControls(mUi)); }

void PVPScoreAccountsImpl::HideShareToPanel() {
    ShowControlIf(mUi.pan_share_btn, true);
    HideControl(mUi.pan_shareto);
    HideControl(mUi.pan_Photo);
}

void PVPScoreAccountsImpl::CreatePhoto() {
    // The card's photo goes without the panel's top bar.
    const bool top = mUi.pan_Top->mVisible;
    HideControl(mUi.pan_Top);
    ResultShareSteps::CreatePhoto(this, mUi.pan_Photo);
    if (top) mUi.pan_Top->Show(false);
}

void PVPScoreAccountsImpl::OnShareSuccessful() {
    // Only the friends feed sets mSharePending, so a success while it is set belongs to that
    // button, which is then switched off. A share to a single friend succeeds without touching it.
    if (mSharePending) SetControlActive(mUi.btn_CpZoneShare, false);
    mSharePending = false;
}

// Clearing the flag lets the feed button start a new attempt, since its click is ignored while a
// share is pending.
void PVPScoreAccountsImpl::OnShareFailed() {
    SetControlActive(mUi.btn_CpShare, true);
    SetControlActive(mUi.btn_KoShare, true);
    mSharePending = false;
}

void PVPScoreAccountsImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

// ---- Clicks ----

bool PVPScoreAccountsImpl::OnTipsButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    Player* me = SignedInPlayer();
    if (sender == mWin.btn_Chat || sender == mLose.btn_Chat) {
        if (PvpTipsLiveMatch(me)) {
            ShowControlIf(mUi.pan_chat, true);
            RefreshChatInfo();
        }
    } else if (sender == mUi.btn_Send) {
        SayToRival(mUi.edit_Text->GetTextA());
    } else if (sender == mUi.pan_chat_btn_Back) {
        HideControl(mUi.pan_chat);
    } else if (sender == mWait.btn_Confirm) {
        ShowPVPPokeMsgBox();
    } else if (sender == mWin.btn_report || sender == mLose.btn_report) {
        // One report a result: the button stays off until the next reset.
        GameNetHandler::GetInstance()->ReportCheat();
        SetControlActive(sender, false);
    } else if (sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) {
        // RefuseGuest comes first, so a refused guest does not see the panel or its photo.
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
    } else if (sender == mUi.pan_shareto_btn_Back) {
        HideShareToPanel();
    } else if (sender == mUi.btn_CpFriendShare) {
        CreatePhoto();
        ShareToHelper::Share2Chirpy(ShareKind(), true);
    } else if (sender == mUi.btn_CpZoneShare) {
        // The friends feed takes one share until the platform answers.
        if (!mSharePending) {
            mSharePending = true;
            CreatePhoto();
            ShareToHelper::Share2Chirpy(ShareKind(), false);
        }
    } else if (sender == mUi.btn_KoFriendShare || sender == mUi.btn_LumeoShare) {
        // The photo is taken before the share call and only where the platform can send one. The
        // two buttons differ just in the flag, which is true for the friend button.
        if (CvPlatformUtil::GetIns()->SupportPhotoMsg()) CreatePhoto();
        ShareToHelper::Share2Ko(ShareKind(), sender == mUi.btn_KoFriendShare, GetRealShareDesc(ShareKind(), mMyScore));
    } else {
        return SendPredefineMsg(args);
    }
    return true;
}

}  // namespace VeyGame
