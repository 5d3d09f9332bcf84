/*
 * Runs the window in which a player calls lost friends back and follows the reward steps for doing
 * so. Showing it rebuilds the candidate list, whose rows fill themselves on their item-show event
 * and carry the friend's open id in mUserText; clicks, head images and recall results all find
 * their row by that id. A recall goes from the row's button through a confirmation message to
 * CallBackSystem, and its result comes back through the OnCallBackFriend methods. Success plays
 * three effects in turn: one on the row, one flying to the crystal in the currency bar and one on
 * arrival there.
 */
#include "CallBackWindowImpl.h"

#include <array>
#include <string>
#include <vector>

#include "CallBackSystem.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LabelText.h"
#include "LevelCommon_HeartBinder.h"
#include "LocalPlayerInfo.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "VeyTutorial.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIRichText.h"
#include "ZoMemberSlot.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// The log-in kinds of the chat service and of a guest.
constexpr std::int32_t kChatLogin = 1;
constexpr std::int32_t kGuestLogin = 5;
// The new-player flag of the invitation guide and its tutorial action.
constexpr int kInviteGuideFlag = 14;
constexpr int kInviteTutorial = 14;

// Gives null while no player is signed in, so each caller tests the result before using it.
CallBackSystem* Recall() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetCallBackSystem() : nullptr;
}

// Absolute centre in pixels: a control at (100, 40) with size 60 by 20 gives (130, 50).
ZoVector2 CentreOf(const ZoGUIControl* control) {
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    const ZoVector2& at = control->GetRenderRealPTAbs();
    return ZoVector2(at.x + size.x / 2, at.y + size.y / 2);
}

// Moves a control so that its position is the absolute point in pixels.
void PlaceAt(ZoGUIControl* control, const ZoVector2& point) {
    // A control's position is relative to its parent, so the parent's origin is taken off first:
    // point (130, 50) under a parent at (30, 10) becomes (100, 40). A control without a parent
    // uses the point as it is.
    const ZoVector2 origin = control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs() : ZoVector2();
    ZoGUIUnitVec2 at;
    at.ToUnit(control->mAcceptPTLS, ZoVector2(point.x - origin.x, point.y - origin.y));
    control->mRenderPT = at;
    // The position was written straight into the field, so the layout of the control and its
    // children has to be recalculated.
    control->RecalcRecur();
}

void SetDotted(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    // The label's current pixel width is the limit for the text, so the label must have its final
    // size before this is called.
    const ZoVector2 size = label->mRenderSZ.ToReal(label->mAcceptSZLS);
    const std::wstring shown = AddDotStringSet(label, text, static_cast<unsigned int>(size.x), 3);
    // The text is set only when it differs from what the label already shows, so repeated fills
    // leave the label alone.
    if (shown != label->mText) label->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
}

// Replaces the text of one element and leaves the others, such as what stands between two numbers,
// as they are. An index past the end is ignored.
void SetRichNumber(ZoGUIRichText* text, unsigned long index, int value) {
    if (text == nullptr || index >= text->mRichElemList.size()) return;
    ZoGUIRichText::RichElem elem = text->mRichElemList[index];
    const std::string digits = std::to_string(value);
    elem.mText = std::wstring(digits.begin(), digits.end());
    text->SetRichElem(index, elem);
}

}  // namespace

static_assert(std::tuple_size<decltype(VeyUI_ReturnBinder::pan)>::value == CallBackWindowImpl::kStepPanels,
              "the step list shows as many steps as the description has panels");

// The flight controller is owned by this window: it is created in OnEventShow, replaced on each
// later show and released here. Before the first show the pointer is null, which delete accepts.
CallBackWindowImpl::~CallBackWindowImpl() { delete mFly; }

// Maps a reward to its picture index, with 0 for whatever has no picture of its own: kind 0 with
// id 8 gives 1, kind 2 with id 22 gives 4, kind 2 with id 7 gives 0.
int CallBackWindowImpl::RewardIcon(std::int32_t kind, std::int32_t id) {
    if (kind == 0) return id == 8 ? 1 : 0;
    if (kind != 2) return 0;
    switch (id) {
        case 9:
            return 2;
        case 23:
            return 3;
        case 22:
            return 4;
        case 31:
            return 5;
        case 24:
            return 6;
        default:
            return 0;
    }
}

void CallBackWindowImpl::SettingShowPlay() {
    HideControl(mUi.pan_Bonus);
    HideControl(mUi.pic_CoverBG);
    // Hidden first, so that the show starts from a hidden panel even when the window was already
    // open.
    mUi.pan_Return->Hide(false);
    mUi.pan_Return->Show(true);
    Player* player = SignedInPlayer();
    if (player != nullptr && player->mLoginSwitch8) HideControl(mUi.btn_add);
}

void CallBackWindowImpl::HideCallBackWnd() {
    PostPetEntityEvent(GameEvent_PetPagesClosed);
    Hide(true);
    // The candidates are reset only after the window is hidden, since its rows look them up by
    // index. Without a signed-in player the window still closes.
    if (CallBackSystem* recall = Recall()) recall->ResetCandidates();
}

void CallBackWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events of child controls can pass through here as well; only the window's own may
    // rebuild the list and the effects.
    if (args.mSender != this) return;
    FillCandidates();
    if (mUi.ListCol_Returen->mVScrollCtrl != nullptr) mUi.ListCol_Returen->mVScrollCtrl->Clear();
    InitTotalCallBackedProgress();
    HideControl(mUi.pic_AniGotDia1);
    HideControl(mUi.pic_AniGotDia2);
    delete mFly;
    // Built anew for each show, so no flight from an earlier one carries on. It moves
    // pic_AniGotDia2 and reports the arrival to OnFlyTargetReach.
    mFly = new GUIFlyController(mUi.pic_AniGotDia2, this);
    mFly->Clear();
    ZoGUIPicture* arrival = mUi.pic_AniGotDia3;
    if (PanelCenter::self != nullptr) {
        HideControl(arrival);
        // The arrival effect draws over the currency bar, so it moves under that page while the window shows.
        if (auto* head =
                ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))) {
            // The picture leaves its old parent before it joins the new one, so it never hangs
            // under two. It is used again right after, so the removal must not destroy it.
            if (arrival->mParent != nullptr) arrival->mParent->DelChild(arrival, false);
            head->AddChild(arrival);
            arrival->BringToFront();
        }
    }
}

void CallBackWindowImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender != this) return;
    // The arrival effect goes back where the description puts it.
    ZoGUIPicture* arrival = mUi.pic_AniGotDia3;
    ZoGUIPanel* home = mUi.AdaptorPanel;
    // The parent differs from home only if OnEventShow found the currency bar's page; otherwise
    // the control tree stays as it is.
    if (arrival->mParent != home) {
        if (arrival->mParent != nullptr) arrival->mParent->DelChild(arrival, false);
        home->AddChild(arrival);
    }
    HideControl(arrival);
}

void CallBackWindowImpl::FillCandidates() {
    CallBackSystem* recall = Recall();
    ZoGUIListBoxCol* list = mUi.ListCol_Returen;
    if (recall == nullptr || list->mItemTemplateCtrl == nullptr) return;
    const std::size_t count = recall->GetCandidates().size();
    ShowControlIf(mUi.pan_noReturnFriends, count == 0);
    ControlAdaptor::FitListClientToRow(list);
    // The old rows go before the new ones are added, otherwise a second show would list the
    // candidates twice.
    list->DelItemAll();
    // Adds the rows without content; each gets its texts and pictures in OnEventListBoxItemShow.
    if (count > 0) list->AddItem(0, static_cast<unsigned long>(count));
}

void CallBackWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    CallBackSystem* recall = Recall();
    if (recall == nullptr || args.mSender == nullptr || args.mSender != mUi.ListCol_Returen) return;
    const std::size_t index = static_cast<std::size_t>(args.mParam1);
    // The event carries the row's index in the first parameter and the row control itself, as a
    // pointer, in the second.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    tpl_ReturnRowBinder controls;
    // The index is checked against the present candidates, because they may have changed since the
    // rows were added.
    if (row == nullptr || index >= recall->GetCandidates().size() || !controls.Bind(row)) return;
    const LocalPlayerInfo* candidate = recall->GetTodayCandidate(recall->GetCandidates()[index]);
    if (candidate == nullptr) return;
    // The open id is stored before the head image is requested, since the image callback finds the
    // row by this text.
    row->mUserText = candidate->openId;
    HideControl(controls.pic_User);
    // The default picture stands in until the image callback puts the real one over it.
    ShowControlIf(controls.pic_Defaule, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&CallBackWindowImpl::UserImage_CallBack, candidate->openId,
                                       PlayerUrlUtil::GetPlayerUrl(candidate->headUrl, candidate->IsNpc(), false));
    }
    SetDotted(controls.lab_NameText, candidate->name);
    // Exactly one of the two buttons shows: the recalled mark for a non-zero value2, otherwise the
    // button that starts a recall.
    const bool recalled = candidate->lostPlayer.value2 != 0;
    ShowControlIf(controls.btn_Returned, recalled);
    ShowControlIf(controls.btn_ReturnBtn, !recalled);
    controls.label_crystal->SetTextA(std::to_string(recall->GetSingleRewardConf()));
}

// A static callback that gets only the key, so it looks the window up again through PanelCenter.
// An image that arrives when the window no longer exists is dropped.
void CallBackWindowImpl::UserImage_CallBack(const char* key, int) {
    if (PanelCenter::self == nullptr || key == nullptr) return;
    if (auto* page = ZoDynamicCast<CallBackWindowImpl>(PanelCenter::self->GetPanel(PanelType_CallBackWindow, false))) {
        page->SetUserHeadImageContent(key);
    }
}

void CallBackWindowImpl::SetUserHeadImageContent(const char* key) {
    if (UserImageMgr::self == nullptr || key == nullptr) return;
    const unsigned long count = mUi.ListCol_Returen->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ListCol_Returen->GetItem(i);
        tpl_ReturnRowBinder controls;
        // The search goes on after a match, so each row with this open id gets the picture.
        if (row == nullptr || row->mUserText != key || !controls.Bind(row)) continue;
        ShowControlIf(controls.pic_User, true);
        UserImageMgr::self->setPic(key, controls.pic_User, controls.pic_Defaule);
    }
}

void CallBackWindowImpl::InitTotalCallBackedProgress() {
    CallBackSystem* recall = Recall();
    if (recall == nullptr) return;
    const int total = recall->GetCalledBackTotalCnt();
    const CallBackRewardInfo* next = nullptr;
    for (const CallBackRewardInfo& step : recall->GetRewardSteps()) {
        // Finds the first step above the total, which relies on the steps being in ascending
        // order. A step equal to the total counts as reached: with steps 1, 3, 5 and a total of 3
        // the next one is 5.
        if (step.step > total) {
            next = &step;
            break;
        }
    }
    // No step is left to reach, which is also the case for an empty list: the bar is full and the
    // numbers disappear.
    if (next == nullptr) {
        mUi.PB_RetureNum->SetProgress(1.0f);
        HideControl(mUi.RT_PBNum);
        mUi.picc_ReBonus->SetIndex(kAllReachedIcon);
        ShowIcon(mUi.picc_ReBonus, RecallRewardIcon(kAllReachedIcon));
        HideControl(mUi.lab_BonusNum);
        return;
    }
    // The next step is greater than the total, so for a total of zero or more the divisor is at
    // least 1 and the bar stays below full: 3 of 5 gives 0.6.
    mUi.PB_RetureNum->SetProgress(float(total) / float(next->step));
    ShowControlIf(mUi.PB_RetureNum, true);
    SetRichNumber(mUi.RT_PBNum, 1, total);
    SetRichNumber(mUi.RT_PBNum, 3, next->step);
    // An earlier call may have hidden the numbers when there was no next step, so they are shown
    // explicitly again.
    ShowControlIf(mUi.RT_PBNum, true);
    const int icon = RewardIcon(next->rewardKind, next->rewardId);
    mUi.picc_ReBonus->SetIndex(static_cast<unsigned long>(icon));
    ShowIcon(mUi.picc_ReBonus, RecallRewardIcon(icon));
    mUi.lab_BonusNum->SetTextA(next->text);
    ShowControlIf(mUi.lab_BonusNum, true);
}

void CallBackWindowImpl::OpenBonusList() {
    CallBackSystem* recall = Recall();
    if (recall == nullptr) return;
    const std::vector<CallBackRewardInfo>& steps = recall->GetRewardSteps();
    const int total = recall->GetCalledBackTotalCnt();
    // Stops at the shorter of the two, so neither extra steps nor missing ones index out of range.
    for (std::size_t i = 0; i < mUi.pan.size() && i < steps.size(); ++i) {
        const CallBackRewardInfo& step = steps[i];
        mUi.lab_Peoplenum[i]->SetTextA(std::to_string(step.step));
        mUi.lab_num[i]->SetTextA(step.text);
        const int icon = RewardIcon(step.rewardKind, step.rewardId);
        mUi.pan_picc_ReBonus[i]->SetIndex(static_cast<unsigned long>(icon));
        ShowIcon(mUi.pan_picc_ReBonus[i], RecallRewardIcon(icon));
        // The exact opposite of the test in InitTotalCallBackedProgress, so list and bar agree:
        // with a total of 3, steps 1 and 3 are marked here while the bar aims at 5.
        const bool reached = total >= step.step;
        ShowControlIf(mUi.picc_bonusBG[i], true);
        mUi.picc_bonusBG[i]->SetIndex(reached ? 1 : 0);
        ShowControlIf(mUi.pic_gotbonus[i], reached);
    }
    ShowControlIf(mUi.pan_Bonus, true);
    ShowControlIf(mUi.pic_CoverBG, true);
}

void CallBackWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        HideCallBackWnd();
    } else if (sender == mUi.btn_add) {
        InviteKoCpFriend();
    } else if (mUi.ListCol_Returen->WasDescendant(sender)) {
        // Every row has its own copy of the template's buttons, so the click is traced to its row
        // first and then compared with that row's recall button. Other clicks inside the list do
        // nothing.
        ZoGUIListBoxAdvItem* row = mUi.ListCol_Returen->GetItem(sender);
        tpl_ReturnRowBinder controls;
        if (row == nullptr || !controls.Bind(row) || sender != controls.btn_ReturnBtn || PopupGUI::self == nullptr)
            return;
        // The answer comes later and brings only a button number, so the chosen friend is kept
        // here for DoCallBackLostPlayer.
        mSelectedOpenId = row->mUserText;
        const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatLogin;
        PopupGUI::self->ShowMessage(
            chat ? kMessageTypeCpReturn : kMessageTypeKoReturn, {}, kMessageButtonInvite, kMessageButtonSkip,
            new ZoMemberSlot2<CallBackWindowImpl, int, void*>(this, &CallBackWindowImpl::DoCallBackLostPlayer));
    } else if (sender == mUi.btn_Confirm) {
        HideControl(mUi.pan_Bonus);
        HideControl(mUi.pic_CoverBG);
    } else if (sender == mUi.btn_Bonus) {
        OpenBonusList();
    }
}

void CallBackWindowImpl::InviteKoCpFriend() {
    PostPetEntityEvent(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    // With the guide flag set the click goes straight to the invitation; with it unset the
    // tutorial is started instead, though not for a guest log-in.
    if (player == nullptr || player->GetNewPlayerFlag(kInviteGuideFlag)) {
        if (mMainWindowComp != nullptr) mMainWindowComp->TryInviteFriend();
    } else if (CvPlatformUtil::GetIns()->GetLoginPlatform() != kGuestLogin && VeyTutorial::self != nullptr) {
        VeyTutorial::self->StartAction(kInviteTutorial);
    }
}

void CallBackWindowImpl::DoCallBackLostPlayer(int button, void*) {
    CallBackSystem* recall = Recall();
    // Button 0 is the first one of the message, the invitation. The candidate is looked up afresh,
    // because the list may have changed while the message was open.
    if (button == 0 && !mSelectedOpenId.empty() && recall != nullptr) {
        if (const LocalPlayerInfo* candidate = recall->GetTodayCandidate(mSelectedOpenId)) {
            // The loading picture stays until the success or the failure callback hides it.
            ShowControlIf(mUi.pic_Loading, true);
            // Copied first, so the name passed on does not depend on the candidate record during
            // the call.
            const std::string name = candidate->name;
            recall->CallBackFriend(mSelectedOpenId, name);
        }
    }
    // Cleared whichever button was pressed, so a later answer cannot act on this friend again.
    mSelectedOpenId.clear();
}

// Without an open id no row changes and no effect plays, but the loading picture still goes and
// the progress is refreshed.
void CallBackWindowImpl::OnCallBackFriendSuc(const std::string* openId) {
    HideControl(mUi.pic_Loading);
    if (openId != nullptr) {
        const unsigned long count = mUi.ListCol_Returen->GetItemCount();
        for (unsigned long i = 0; i < count; ++i) {
            ZoGUIListBoxAdvItem* row = mUi.ListCol_Returen->GetItem(i);
            tpl_ReturnRowBinder controls;
            if (row == nullptr || row->mUserText != *openId || !controls.Bind(row)) continue;
            ShowControlIf(controls.btn_Returned, true);
            ShowControlIf(controls.btn_ReturnBtn, false);
            // The effect is centred on the recalled mark that has just replaced the button. The
            // end of its animation, caught in OnEventAnimStop, launches the flight.
            PlaceAt(mUi.pic_AniGotDia1, CentreOf(controls.btn_Returned));
            PlayShowKeys(mUi.pic_AniGotDia1);
        }
    }
    InitTotalCallBackedProgress();
}

// The row is left unchanged and keeps its recall button, so the player can try again.
void CallBackWindowImpl::OnCallBackFriendFailed() { HideControl(mUi.pic_Loading); }

void CallBackWindowImpl::OnCallBackFriendBonus(CallBackRewardInfo* step) {
    if (step == nullptr || PopupGUI::self == nullptr) return;
    // The message takes its values as texts: the reward text, the picture index and a flag for
    // kind 2. A reward of kind 2 with id 23 sends "3" and "1", one of kind 0 with id 8 sends "1"
    // and "0".
    const std::vector<std::string> texts = {step->text, std::to_string(RewardIcon(step->rewardKind, step->rewardId)),
                                            step->rewardKind == 2 ? "1" : "0"};
    PopupGUI::self->ShowMessage(
        kMessageTypeBonusReceiveTip, texts, kMessageButtonOk,
        new ZoMemberSlot2<CallBackWindowImpl, int, void*>(this, &CallBackWindowImpl::OnBonusConfirm));
}

// Returns false and leaves centre untouched when the currency bar's page is not there or its
// controls do not bind; callers then skip their effect.
bool CallBackWindowImpl::CrystalCentre(ZoVector2& centre) {
    if (PanelCenter::self == nullptr) return false;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true));
    LevelCommon_HeartBinder bar;
    if (head == nullptr || !bar.Bind(head)) return false;
    centre = CentreOf(bar.pic_crystal);
    return true;
}

void CallBackWindowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The visibility test lets one effect start one flight: a stop reported after the picture is
    // hidden is ignored.
    if (sender == mUi.pic_AniGotDia1 && sender->mVisible) {
        HideControl(mUi.pic_AniGotDia1);
        ZoVector2 target;
        if (mFly != nullptr && CrystalCentre(target)) {
            // The flight starts where the first effect stood; hiding that picture did not change
            // its position.
            mFly->SetTarget(mUi.pic_AniGotDia1->GetRenderRealPTAbs(), target, kFlightSeconds, 0.0f);
        }
    }
}

void CallBackWindowImpl::OnFlyTargetReach(ZoGUIControl* control) {
    if (control == nullptr || control != mUi.pic_AniGotDia2) return;
    HideControl(mUi.pic_AniGotDia2);
    if (mFly != nullptr) mFly->Clear();
    // The crystal is located again on landing instead of being remembered from the start, so the
    // arrival effect fits its place at that moment.
    ZoVector2 target;
    if (!CrystalCentre(target)) return;
    PlaceAt(mUi.pic_AniGotDia3, target);
    HideControl(mUi.pic_AniGotDia3);
    // The picture was hidden just before, so its show keys run from a hidden state even if an
    // earlier arrival was still playing.
    PlayShowKeys(mUi.pic_AniGotDia3);
}

void CallBackWindowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (mFly != nullptr) mFly->Update(seconds);
    // The arrival effect lives under the currency bar while it plays, so its animation's end is not
    // reported to this window: it goes once its show keys have run.
    ZoGUIPicture* arrival = mUi.pic_AniGotDia3;
    // A picture without key control counts as finished, otherwise it would stay visible for good.
    if (arrival->mVisible && (arrival->mAnimKeyCtrl == nullptr || !arrival->mAnimKeyCtrl->mPlay)) {
        HideControl(arrival);
    }
}

}  // namespace VeyGame
