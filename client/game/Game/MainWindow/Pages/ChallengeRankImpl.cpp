/*
 * Runs the PvP page: its rank panel and challenge list panel, the way into a world match, and the
 * panel for editing chat phrases. The end of a panel's hide animation drives the next step: the
 * rank panel's closes the page, the challenge list's brings the rank panel back. Where neither may
 * happen, panels are switched at once. Showing the page refreshes both lists, and hiding it resets
 * the flags that tell which lists have loaded. Clicks go through a chain of handlers that stops at
 * the first one to use them. Phrase edits are compared on losing focus with the text noted on
 * gaining it, and only changes are saved.
 */
#include "ChallengeRankImpl.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "ChallengeSystem.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameEvent.h"
#include "GameNetHandlerUtil.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPChatManager.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PvpConfigTables.h"
#include "RankRows.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The entry text is cut to what its 256-byte buffer held.
constexpr std::size_t kRankMatchTextRoom = 256;
// The lobby's challenge error pop-up.
// A finished challenge the player sent whose reward waits.
constexpr std::int32_t kRankRewardState = 2;

// The text of a translation id; empty for none (-1 from an empty conversation table).
std::string PhraseTextOf(std::int32_t id) { return id >= 0 ? UIText(id) : std::string(); }

// A default phrase of the conversation kind (won, mine).
std::string PhraseConversationText(bool won, bool mine) {
    // Without the configuration or its conversation table the phrase is empty, so callers need no
    // check of their own.
    const PVPConversationCfg* talk =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPConversationCfg() : nullptr;
    return talk != nullptr ? PhraseTextOf(talk->GetMessageId(won, mine)) : std::string();
}

// Null when the configuration or the table is missing; each caller tests for it.
const PVPPredefineChat* PhraseLines() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPPredefineChat() : nullptr;
}

// Walks up the parents from the control. The ancestor counts as inside itself, which is why
// PhraseRowOf rules out the list before it asks; a null control is never inside.
bool PhraseInside(const ZoGUIControl* control, const ZoGUIControl* ancestor) {
    for (; control != nullptr; control = control->mParent) {
        if (control == ancestor) return true;
    }
    return false;
}

}  // namespace

// ResetType creates the three flags here. SetChallengeData only changes flags that exist, and an
// empty map would make CheckChallengeDataSuccess report that everything is loaded.
ChallengeRankImpl::ChallengeRankImpl() { ResetType(); }

// Takes the two paging buttons from the rank list's head and tail items. When an item does not
// bind, its button field keeps the value it had.
void ChallengeRankImpl::OnBound() {
    mUi.lab_myListTips->Hide(true);
    tpl_PvpRankHeadBinder head;
    tpl_PvpRankTailBinder tail;
    if (head.Bind(mUi.pan_PVPRankList_ChallengeList->mHeadItem)) mBtnUp = head.btn_Up;
    if (tail.Bind(mUi.pan_PVPRankList_ChallengeList->mTailItem)) mBtnDown = tail.btn_Down;
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday()) mUi.picc_MatchBG->SetIndex(1);
}

// ---- Opening and closing ----

void ChallengeRankImpl::ShowAnim() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    Show(true);
    // The flag works for one opening only. With received challenges the page starts on the
    // challenge list, otherwise on the rank panel, and the flag is then cleared so that the next
    // opening takes the ordinary path below.
    if (mOpenedFromButton) {
        const ChallengeSystem* challenges = player->GetChallengeSystem();
        // The panels change at once here: the rank panel's hide animation would close the page.
        if (challenges != nullptr && challenges->GetRecvCount() != 0) {
            SetVisibleAtOnce(mUi.pan_PVPRankList, false);
            PlayShowKeys(mUi.pan_PVPMyListList);
        } else {
            SetVisibleAtOnce(mUi.pan_PVPMyListList, false);
            PlayShowKeys(mUi.pan_PVPRankList);
        }
        mOpenedFromButton = false;
        return;
    }
    // A challenge list already in view is kept; playing the rank panel in as well would put both
    // on screen.
    if (mUi.pan_PVPMyListList->mVisible) return;
    PlayShowKeys(mUi.pan_PVPRankList);
}

void ChallengeRankImpl::CloseAnim() {
    // The page hides when the rank panel's hide animation ends; without the panel in view it
    // hides now, or it would stay open.
    if (mUi.pan_PVPRankList->mVisible) {
        mUi.pan_PVPRankList->SetHideAnimPlay();
    } else {
        HideChallengeWnd();
    }
    // The challenge list goes without its hide animation, because the end of that animation would
    // play the rank panel in again through OnEventAnimStop.
    SetVisibleAtOnce(mUi.pan_PVPMyListList, false);
}

void ChallengeRankImpl::CurrencyBarToFront() {
    if (PanelCenter::self == nullptr) return;
    if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true)) bar->BringToFront();
}

void ChallengeRankImpl::HideChallengeWnd() {
    if (mMainWindowComp == nullptr) return;
    Hide(true);
}

// Show events of controls inside the page arrive here too, so the sender is compared. Only the
// page's own event refreshes the lists; the chat panel's event fills just the winner and loser
// boxes.
void ChallengeRankImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender == this) {
        CheckRewardChallenge();
        mListFailShown = false;
        RefreshRankInfo();
        RefreshChallInfo();
        // The page covers the lobby's pages, whichever way it was opened; the currency bar stays above it.
        BringToFront();
        // This has to follow the page's own BringToFront, or the page would cover the bar.
        CurrencyBarToFront();
    }
    if (args.mSender == mUi.pan_chat) RefreshPVPPhraseBoxes();
}

// Only the page's own hide counts. Resetting the flags means all three lists must report again
// before a reward is looked for, and the chat panel is closed so that the next opening starts
// without it.
void ChallengeRankImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender != this) return;
    ResetType();
    HideControl(mUi.pan_chat);
}

void ChallengeRankImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // Only the end of a hide animation on a page still in view matters; show animations, and
    // anything that ends after the page is hidden, change nothing.
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide || !mVisible || args.mSender == nullptr) return;
    if (args.mSender == mUi.pan_PVPRankList) {
        HideChallengeWnd();
    } else if (args.mSender == mUi.pan_PVPMyListList) {
        // The rank panel is put back to the start of its show animation before that is played.
        ResetControlShowBeginState(mUi.pan_PVPRankList);
        PlayShowKeys(mUi.pan_PVPRankList);
    }
}

// ---- The loading round ----

void ChallengeRankImpl::ResetType() {
    for (ChallengeListType type : {kListRank, kListSent, kListReceived}) mListLoaded[type] = false;
}

// Uses find and not the map's index operator, so a type outside the three is ignored and adds no
// flag of its own.
void ChallengeRankImpl::SetChallengeData(ChallengeListType type) {
    auto list = mListLoaded.find(type);
    if (list != mListLoaded.end()) list->second = true;
}

// Returns 1 only when every flag is set; with the rank and sent lists loaded and the received one
// still out, it returns 0.
int ChallengeRankImpl::CheckChallengeDataSuccess() const {
    for (const auto& [type, loaded] : mListLoaded) {
        if (!loaded) return 0;
    }
    return 1;
}

// Offers at most one reward for each call: the first finished challenge that this player sent and
// whose state is kRankRewardState. It does nothing until the page is visible and all three lists
// are loaded, so it can be called at any point of the loading round.
void ChallengeRankImpl::CheckRewardChallenge() {
    Player* player = SignedInPlayer();
    if (!mVisible || CheckChallengeDataSuccess() != 1 || player == nullptr || mMainWindowComp == nullptr) return;
    const ChallengeSystem* challenges = player->GetChallengeSystem();
    if (challenges == nullptr) return;
    for (const LocalChallengeInfo& finished : challenges->GetFinishedChallenges()) {
        if (finished.sender == player->GetOpenId() && finished.status == kRankRewardState) {
            mMainWindowComp->ShowRewardChallMsgBox(finished.receiver);
            return;
        }
    }
}

// ---- The world match ----

int ChallengeRankImpl::CheckWorldMatchBtn() {
    Player* player = SignedInPlayer();
    const MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr;
    if (match == nullptr) return 0;
    const std::time_t now = static_cast<std::time_t>(Player::GetDeviceTime());
    std::tm local{};
    localtime_r(&now, &local);
    // The day is divided into 48 half-hour slots numbered from 0, by the device's local time:
    // 14:45 gives 14 * 2 + 45 / 30 = 29.
    const PkgCS::PvpMatchTimeConfig* slot = match->GetTimeConfigById(local.tm_hour * 2 + local.tm_min / 30);
    // A missing slot and one whose value2 is 0 are treated alike: the player gets the busy message
    // and the match is refused.
    if (slot == nullptr || slot->value2 == 0) {
        if (PopupGUI::self != nullptr)
            PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextMatchBusy)}, kMessageButtonOk, nullptr);
        return 0;
    }
    const auto level = static_cast<std::uint32_t>(match->mMinLevel);
    // The test uses the full amount, but the message gives it in units of ten thousand with the
    // remainder dropped: a minimum of 50000 is shown as 5.
    const auto gold = static_cast<std::uint32_t>(match->mMinGold);
    const auto diamonds = static_cast<std::uint32_t>(match->mMinDiamonds);
    // Any one of the three is enough: a player below the level still gets in with enough gold or
    // diamonds.
    if (player->GetLevel() >= level || static_cast<std::uint32_t>(player->GetDiamond()) >= diamonds ||
        player->GetGold() >= gold) {
        return 1;
    }
    // The translation is data: it gets the three values as texts and nothing else.
    std::string text = SafeFormat(
        UIText(kTextMatchNeeds), {FormatArg::Text(std::to_string(level)), FormatArg::Text(std::to_string(gold / 10000)),
                                  FormatArg::Text(std::to_string(diamonds))});
    // The length comes from Utf8Fit and is not cut at a fixed byte, since a translation may hold
    // characters of several bytes.
    text.resize(GameNetHandlerUtil::Utf8Fit(text, kRankMatchTextRoom));
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk, nullptr);
    return 0;
}

void ChallengeRankImpl::ControlVSButton(ZoGUIControl* panel, ChallengeVSUIStatus) {
    if (panel != nullptr) panel->Hide(true);
}

// ---- Buttons ----

void ChallengeRankImpl::PostToEntities(std::int32_t id) { PostPetEntityEvent(id); }

// ChallListButtonClick sends this for a row that has no rival to act on. Without a GUI manager
// nothing is sent.
void ChallengeRankImpl::PostChallengeError() {
    if (Talum::GUIManager::self == nullptr) return;
    CommonEvent error(Talum::kEventTypeEntity, GameEvent_ChallengeError, nullptr, false);
    error.Add(std::int32_t{0});
    Talum::GUIManager::self->OnEvent(&error);
}

// Returns -1 without a configuration table, and SetChallCup then hides the cup.
int ChallengeRankImpl::PvpStageOf(std::int64_t cups) {
    const ChallengeConfig* levels = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    return levels != nullptr ? levels->GetPvpStage(cups) : -1;
}

// The order matters: the page-level buttons are tested first, then the handlers for the lists,
// then the remaining buttons. The guard above the chain lets the later steps use the lobby
// component without testing it again.
void ChallengeRankImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    Player* player = SignedInPlayer();
    if (sender == nullptr || mMainWindowComp == nullptr || !mVisible || player == nullptr) return;
    if (RankPageButtonClick(sender)) return;
    if (sender == mUi.pan_PVPRankList_btn_Back) {
        LeaveForMatchLobby();
        return;
    }
    if (sender == mUi.btn_MyList) {
        PostToEntities(kSoundConfirm);
        // Hidden at once, because the end of the rank panel's hide animation closes the whole
        // page.
        SetVisibleAtOnce(mUi.pan_PVPRankList, false);
        PlayShowKeys(mUi.pan_PVPMyListList);
        return;
    }
    if (sender == mUi.pan_PVPMyListList_btn_Back) {
        PostToEntities(kSoundBack);
        // The rank panel comes back when this hide animation ends.
        if (mUi.pan_PVPMyListList->mVisible) mUi.pan_PVPMyListList->SetHideAnimPlay();
        return;
    }
    // Each handler returns true when the click was its own, and the rest are then skipped.
    if (RankListButtonClick(args) || ChallListButtonClick(args) || ChatMsgItemClick(args)) return;
    if (sender == mUi.btn_Match) {
        PostToEntities(kSoundConfirm);
        if (CheckWorldMatchBtn() == 1) mMainWindowComp->EnterMatchRoom();
    } else if (sender == mUi.btn_Q_A) {
        PostToEntities(kSoundHelp);
        mMainWindowComp->EnterQAPVP();
    } else if (sender == mUi.btn_SetChat) {
        // This lifts the page above the currency bar while the chat panel is open; the panel's
        // back button puts the bar in front again.
        BringToFront();
        ShowControlIf(mUi.pan_chat, true, true);
        RefreshPVPChat();
    } else if (sender == mUi.pan_chat_btn_Back) {
        ShowControlIf(mUi.pan_chat, false, true);
        CurrencyBarToFront();
    }
}

// Closes the page, returns to the match lobby and drops the pending challenge. It uses the lobby
// component untested, so the caller must have checked it, as OnEventButtonClick does.
void ChallengeRankImpl::LeaveForMatchLobby() {
    PostToEntities(kSoundBack);
    CloseAnim();
    mMainWindowComp->PopUIStatus();
    mMainWindowComp->OpenPVPMatch();
    if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    if (challenges == nullptr) return;
    LocalRecord& pending = challenges->GetPendingAction();
    // The waiting rival is compared before the record is reset, since pending is a reference and
    // the next assignment wipes the open id. A waiting rival other than the pending one is kept.
    if (challenges->mPendingRival == pending.openId) challenges->mPendingRival.clear();
    // Kind -1 matches neither a new challenge nor an answer, so it stands for nothing pending.
    pending = LocalRecord{0, -1, ""};
}

// ---- Chat phrase panel ----

std::string ChallengeRankImpl::PhraseRowText(int index) {
    PVPChatManager* saved = PVPChatManager::GetInstance();
    // Once common phrases are saved, every row reads from the store and none from the predefined
    // lines. That is why the first save has to write the whole list.
    if (saved->IsCommonTextSaved()) return saved->GetCommonText(index);
    const PVPPredefineChat* lines = PhraseLines();
    // Rows count from 0 and predefined messages from 1, so row 0 shows message 1.
    const PVPPredefineData* line = lines != nullptr ? lines->GetMessage(index + 1) : nullptr;
    return line != nullptr ? PhraseTextOf(line->translationId) : std::string();
}

void ChallengeRankImpl::RefreshPVPChat() {
    mUi.ListC_SetChat->DelItemAll();
    const PVPPredefineChat* lines = PhraseLines();
    if (lines != nullptr && lines->GetMessageCount() > 0) mUi.ListC_SetChat->AddItem(0, lines->GetMessageCount());
}

// Each box decides for itself: a saved winner text can stand beside the default loser text.
void ChallengeRankImpl::RefreshPVPPhraseBoxes() {
    PVPChatManager* saved = PVPChatManager::GetInstance();
    SetLabelText(mUi.edit_WinText,
                 saved->IsWinnerTextSaved() ? saved->GetWinnerText() : PhraseConversationText(true, true));
    SetLabelText(mUi.edit_LoseText,
                 saved->IsLoserTextSaved() ? saved->GetLoserText() : PhraseConversationText(false, true));
}

// All lists of the page report their rows here, and the sender tells which one is to be filled.
// The rest of the method handles the phrase rows.
void ChallengeRankImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.pan_PVPMyListList_ChallengeList) {
        ShowChallist(args);
        return;
    }
    if (args.mSender == mUi.pan_PVPRankList_ChallengeList) {
        ShowPVPRankList(args);
        return;
    }
    if (args.mSender != mUi.ListC_SetChat) return;
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    const PVPPredefineChat* lines = PhraseLines();
    if (lines == nullptr || lines->GetMessage(index + 1) == nullptr) return;
    SetLabelText(PhraseBoxOf(row), PhraseRowText(index));
    row->mUserText = std::to_string(index);
}

// Uses up clicks inside a phrase row so that they go no further down the chain; the head and tail
// items are not phrases and are let through.
bool ChallengeRankImpl::ChatMsgItemClick(ZoGUIEventArgs& args) {
    ZoGUIListBoxAdvItem* row = PhraseRowOf(args.mSender);
    return row != nullptr && row != mUi.ListC_SetChat->mHeadItem && row != mUi.ListC_SetChat->mTailItem;
}

ZoGUIListBoxAdvItem* ChallengeRankImpl::PhraseRowOf(ZoGUIControl* control) const {
    if (control == nullptr || control == mUi.ListC_SetChat) return nullptr;
    if (!PhraseInside(control, mUi.ListC_SetChat)) return nullptr;
    return mUi.ListC_SetChat->GetItem(control);
}

ZoGUIEditBox* ChallengeRankImpl::PhraseBoxOf(ZoGUIControl* row) {
    tpl_PvpPhraseRowBinder cells;
    return cells.Bind(row) ? cells.eb_ChatText : nullptr;
}

// Moves the chat panel by the height of the phrase list, up for sign 1 and down for -1. With the
// panel at y 600 and a list 200 high, lifting puts it at 400 and lowering brings it back to 600.
// The calls must come in pairs, as each one starts from the current position.
void ChallengeRankImpl::LiftChatPanel(int sign) {
    const ZoVector2 at = mUi.pan_chat->mRenderPT.ToReal(mUi.pan_chat->mAcceptPTLS);
    const float height = mUi.ListC_SetChat->mRenderSZ.ToReal(mUi.ListC_SetChat->mAcceptSZLS).y;
    ZoGUIUnitVec2 moved;
    moved.ToUnit(mUi.pan_chat->mAcceptPTLS, ZoVector2(at.x, at.y - static_cast<float>(sign) * height));
    if (moved == mUi.pan_chat->mRenderPT) return;
    mUi.pan_chat->mRenderPT = moved;
    // The position is written straight into the field, so the change event has to be raised by
    // hand for the panel to take it up.
    ZoGUIEventArgs changed(mUi.pan_chat, 0, 0);
    mUi.pan_chat->OnRenderPTChanged(changed);
    // Lifted, the panel lies over the phrases and help buttons: they step away until it is lowered.
    ShowControlIf(mUi.btn_SetChat, sign < 0);
    ShowControlIf(mUi.btn_Q_A, sign < 0);
}

// Shortening the text in place bypasses the box's setter, so the change event is raised here as
// well. A text within the limit raises no event.
void ChallengeRankImpl::CutToMaxLength(ZoGUIEditBox* box) {
    if (box == nullptr || box->mText.size() <= box->mMaxLength) return;
    box->mText.resize(box->mMaxLength);
    ZoGUIEventArgs changed(box, 0, 0);
    box->OnTextChanged(changed);
}

// Notes the text at the start of an edit in the box's mUserText; the lost-focus handling compares
// against it. The row's own mUserText is a separate value and holds the index.
void ChallengeRankImpl::OnEventGainFocus(ZoGUIEventArgs& args) {
    BoundPage::OnEventGainFocus(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (ZoGUIListBoxAdvItem* row = PhraseRowOf(sender)) {
        ZoGUIEditBox* box = PhraseBoxOf(row);
        if (box == nullptr) return;
        // Only the edit box itself lifts the panel; focus on another part of the row does not.
        // OnEventLostFocus makes the same test, which keeps lifting and lowering in step.
        if (sender == box) LiftChatPanel(1);
        box->mUserText = box->GetTextA();
    } else if (sender == mUi.edit_WinText || sender == mUi.edit_LoseText) {
        sender->mUserText = static_cast<ZoGUIEditBox*>(sender)->GetTextA();
    }
}

void ChallengeRankImpl::OnEventLostFocus(ZoGUIEventArgs& args) {
    BoundPage::OnEventLostFocus(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || SavePhraseBox(sender)) return;
    ZoGUIListBoxAdvItem* row = PhraseRowOf(sender);
    ZoGUIEditBox* box = row != nullptr ? PhraseBoxOf(row) : nullptr;
    if (box == nullptr) return;
    // Lowering comes before the comparison, or leaving a box without an edit would return early
    // with the panel still lifted.
    if (sender == box) LiftChatPanel(-1);
    if (box->GetTextA() == box->mUserText) return;
    CutToMaxLength(box);
    PVPChatManager* saved = PVPChatManager::GetInstance();
    // With phrases already saved, only the edited row is written. The first edit writes all of
    // them: changing one of eight lines stores eight texts, since rows stop reading the predefined
    // lines from then on.
    if (saved->IsCommonTextSaved()) {
        saved->SetCommonText(row->GetIndex(), box->GetTextA());
    } else {
        SaveAllCommonPhrases();
    }
    box->mUserText.clear();
}

// Returns true for either of its two boxes even when nothing changed, so that OnEventLostFocus
// does not go on to treat the box as a phrase row.
bool ChallengeRankImpl::SavePhraseBox(ZoGUIControl* sender) {
    const bool winner = sender == mUi.edit_WinText;
    const bool loser = sender == mUi.edit_LoseText;
    if (!winner && !loser) return false;
    auto* box = static_cast<ZoGUIEditBox*>(sender);
    // Cut before the comparison, so the text compared is the one that would be saved.
    CutToMaxLength(box);
    const std::string text = box->GetTextA();
    if (text == box->mUserText) return true;
    if (winner) {
        PVPChatManager::GetInstance()->SetWinnerText(text);
    } else {
        PVPChatManager::GetInstance()->SetLoserText(text);
    }
    return true;
}

// Rows are recycled and only those in view exist (the head item is a child too), so each index
// is saved from its live row when it has one, else with the text its row would show.
void ChallengeRankImpl::SaveAllCommonPhrases() {
    const PVPPredefineChat* lines = PhraseLines();
    std::vector<std::pair<int, std::string>> texts;
    // The count covers all entries of the list, in view or not; GetItem gives null for one that
    // has no live row.
    const unsigned long count = mUi.ListC_SetChat->GetItemCount();
    for (unsigned long index = 0; index < count; ++index) {
        const int i = static_cast<int>(index);
        if (ZoGUIListBoxAdvItem* row = mUi.ListC_SetChat->GetItem(index)) {
            if (const ZoGUIEditBox* box = PhraseBoxOf(row)) texts.emplace_back(i, box->GetTextA());
        } else if (lines != nullptr && lines->GetMessage(i + 1) != nullptr) {
            // Nothing is saved yet when OnEventLostFocus calls this, so PhraseRowText answers with
            // the predefined line.
            texts.emplace_back(i, PhraseRowText(i));
        }
    }
    // The texts are taken first: the store reports common phrases saved after the first one.
    PVPChatManager* saved = PVPChatManager::GetInstance();
    for (const auto& [index, text] : texts) saved->SetCommonText(index, text);
}

}  // namespace VeyGame
