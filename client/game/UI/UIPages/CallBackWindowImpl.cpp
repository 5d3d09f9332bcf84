/*
 * Runs the window in which the player calls back lapsed friends and collects rewards for it.
 * Showing the window fills the list with blank rows, and the list box's item-show event then fills
 * each row from CallBackSystem. A click on a row's button stores the friend's open id, a popup
 * asks for confirmation, and DoCallBackLostPlayer passes the request on; success or failure comes
 * back through OnCallBackFriendSuc and OnCallBackFriendFailed. Success also starts a chain of
 * three pictures: one on the row, one that flies to the currency bar and one that plays on arrival
 * there.
 */
#include "CallBackWindowImpl.h"

#include <string>
#include <vector>

#include "CallBackSystem.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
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

// Gives null while no player is signed in, so callers test the result before using it.
CallBackSystem* Recall() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetCallBackSystem() : nullptr;
}

// The size is resolved to pixels first, then half of it is added to the absolute position: a 60 by
// 20 control at (100, 40) has its centre at (130, 50).
ZoVector2 CentreOf(const ZoGUIControl* control) {
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    const ZoVector2& at = control->GetRenderRealPTAbs();
    return ZoVector2(at.x + size.x / 2, at.y + size.y / 2);
}

// Moves a control so that its position is the absolute point in pixels.
void PlaceAt(ZoGUIControl* control, const ZoVector2& point) {
    // mRenderPT is relative to the parent, so the parent's absolute origin is taken off: with a
    // parent at (200, 100), the point (260, 130) becomes (60, 30).
    const ZoVector2 origin = control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs() : ZoVector2();
    ZoGUIUnitVec2 at;
    at.ToUnit(control->mAcceptPTLS, ZoVector2(point.x - origin.x, point.y - origin.y));
    control->mRenderPT = at;
    control->RecalcRecur();
}

// Fits the text to the label's current pixel width and sets it only when the fitted text differs
// from what the label already shows.
void SetDotted(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    const ZoVector2 size = label->mRenderSZ.ToReal(label->mAcceptSZLS);
    const std::wstring shown = AddDotStringSet(label, text, static_cast<unsigned int>(size.x), 3);
    if (shown != label->mText) label->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
}

// Replaces the text of one rich text element. The element is copied, changed and written back, so
// its other attributes stay as the layout set them. An index past the end is ignored.
void SetRichNumber(ZoGUIRichText* text, unsigned long index, int value) {
    if (text == nullptr || index >= text->mRichElemList.size()) return;
    ZoGUIRichText::RichElem elem = text->mRichElemList[index];
    const std::string digits = std::to_string(value);
    elem.mText = std::wstring(digits.begin(), digits.end());
    text->SetRichElem(index, elem);
}

}  // namespace

// The window owns the flight controller; deleting a null pointer does nothing.
CallBackWindowImpl::~CallBackWindowImpl() { delete mFly; }

// Maps a reward to a picture index. Kind 0 knows only id 8, kind 2 has its own table of ids, and
// everything else falls back to 0: kind 2 with id 22 gives 4, while kind 0 with id 22 gives 0.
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

// Looks the controls up by name once the base class has loaded the children. The rest of the class
// works with these pointers and allows for null ones, so each name here has to match the layout.
void CallBackWindowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnLoadChildren(args);
    m_btn_add = FindControl<ZoGUIButton>(this, "btn_add");
    m_btn_Bonus = FindControl<ZoGUIButton>(this, "btn_Bonus");
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    m_ListCol_Returen = FindControl<ZoGUIListBoxCol>(this, "ListCol_Returen");
    m_pic_Loading = FindControl<ZoGUIPicture>(this, "pic_Loading");
    m_RT_PBNum = FindControl<ZoGUIRichText>(this, "RT_PBNum");
    m_PB_RetureNum = FindControl<ZoGUIProgressBar>(this, "PB_RetureNum");
    m_picc_ReBonus = FindControl<ZoGUIPictureCondition>(this, "picc_ReBonus");
    m_lab_BonusNum = FindControl<ZoGUILabel>(this, "lab_BonusNum");
    m_MainPanel = FindControl<ZoGUIPanel>(this, "MainPanel");
    m_pan_Bonus = FindControl<ZoGUIPanel>(this, "pan_Bonus");
    m_pan_noReturnFriends = FindControl<ZoGUIPanel>(this, "pan_noReturnFriends");
    m_pan_Return = FindControl<ZoGUIPanel>(this, "pan_Return");
    m_pic_CoverBG = FindControl<ZoGUIPicture>(this, "pic_CoverBG");
    m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
    m_pic_AniGotDia1 = FindControl<ZoGUIPicture>(this, "pic_AniGotDia1");
    m_pic_AniGotDia2 = FindControl<ZoGUIPicture>(this, "pic_AniGotDia2");
    m_pic_AniGotDia3 = FindControl<ZoGUIPicture>(this, "pic_AniGotDia3");
}

void CallBackWindowImpl::SettingShowPlay() {
    HideControl(m_pan_Bonus);
    HideControl(m_pic_CoverBG);
    if (m_pan_Return != nullptr) {
        // Hiding first makes the following Show a real change from hidden to shown, even if the
        // panel was already visible.
        m_pan_Return->Hide(false);
        m_pan_Return->Show(true);
    }
    Player* player = SignedInPlayer();
    if (player != nullptr && player->mLoginSwitch8) HideControl(m_btn_add);
}

// The candidates are reset only after the window is hidden; the next show reads them anew through
// FillCandidates.
void CallBackWindowImpl::HideCallBackWnd() {
    PostPetEntityEvent(GameEvent_PetPagesClosed);
    Hide(true);
    if (CallBackSystem* recall = Recall()) recall->ResetCandidates();
}

void CallBackWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnEventShow(args);
    // Only the window's own show event may pass; one sent by another control would rebuild the
    // list and reset the effects.
    if (args.mSender != this) return;
    FillCandidates();
    if (m_ListCol_Returen != nullptr && m_ListCol_Returen->mVScrollCtrl != nullptr)
        m_ListCol_Returen->mVScrollCtrl->Clear();
    InitTotalCallBackedProgress();
    HideControl(m_pic_AniGotDia1);
    HideControl(m_pic_AniGotDia2);
    delete mFly;
    // A new controller is made only if the flying picture exists, so without this reset the
    // pointer could be left pointing at the deleted one.
    mFly = nullptr;
    if (m_pic_AniGotDia2 != nullptr) {
        mFly = new GUIFlyController(m_pic_AniGotDia2, this);
        mFly->Clear();
    }
    if (m_pic_AniGotDia3 != nullptr && PanelCenter::self != nullptr) {
        HideControl(m_pic_AniGotDia3);
        // The arrival effect draws over the currency bar, so it moves under that page while the window shows.
        if (auto* head =
                ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))) {
            // The picture is only detached, not destroyed: the same pointer goes to its new parent
            // on the next line.
            if (m_pic_AniGotDia3->mParent != nullptr) m_pic_AniGotDia3->mParent->DelChild(m_pic_AniGotDia3, false);
            head->AddChild(m_pic_AniGotDia3);
            m_pic_AniGotDia3->BringToFront();
        }
    }
}

// Undoes the move made in OnEventShow, so that the arrival picture does not stay behind in a page
// that this window does not control.
void CallBackWindowImpl::OnEventHide(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnEventHide(args);
    if (args.mSender != this || m_pic_AniGotDia3 == nullptr) return;
    ZoGUIControl* home = FindControl<ZoGUIPanel>(this, "AdaptorPanel");
    if (home == nullptr) home = this;
    // The picture is already at home if the currency bar was not found on show; then there is
    // nothing to move.
    if (m_pic_AniGotDia3->mParent != home) {
        if (m_pic_AniGotDia3->mParent != nullptr) m_pic_AniGotDia3->mParent->DelChild(m_pic_AniGotDia3, false);
        home->AddChild(m_pic_AniGotDia3);
    }
    HideControl(m_pic_AniGotDia3);
}

// Rebuilds the list with one blank row per candidate and shows the hint panel when there are none.
// The rows get their contents later, in OnEventListBoxItemShow.
void CallBackWindowImpl::FillCandidates() {
    CallBackSystem* recall = Recall();
    ZoGUIListBoxCol* list = m_ListCol_Returen;
    if (recall == nullptr || list == nullptr || list->mItemTemplateCtrl == nullptr) return;
    const std::size_t count = recall->GetCandidates().size();
    ShowControlIf(m_pan_noReturnFriends, count == 0);
    ControlAdaptor::FitListClientToRow(list);
    list->DelItemAll();
    if (count > 0) list->AddItem(0, static_cast<unsigned long>(count));
}

void CallBackWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnEventListBoxItemShow(args);
    CallBackSystem* recall = Recall();
    // The null test on the sender matters because a missing list is null too and would otherwise
    // compare equal.
    if (recall == nullptr || args.mSender == nullptr || args.mSender != m_ListCol_Returen) return;
    const std::size_t index = static_cast<std::size_t>(args.mParam1);
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    // The row index comes from the time the list was filled, so it is checked against the
    // candidates as they are now.
    if (row == nullptr || index >= recall->GetCandidates().size()) return;
    const LocalPlayerInfo* candidate = recall->GetTodayCandidate(recall->GetCandidates()[index]);
    if (candidate == nullptr) return;
    // The open id is the row's key: the head image reply, the button click and the success handler
    // all find the row or friend by it. It is set before the image is requested, so even an
    // immediate reply finds its row.
    row->mUserText = candidate->openId;
    // The default picture stands in until SetUserHeadImageContent puts the real one in place.
    HideControl(FindControl<ZoGUIRemotePicture>(row, "pic_User"));
    ShowControlIf(FindControl<ZoGUIPicture>(row, "pic_Defaule"), true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&CallBackWindowImpl::UserImage_CallBack, candidate->openId,
                                       PlayerUrlUtil::GetPlayerUrl(candidate->headUrl, candidate->IsNpc(), false));
    }
    SetDotted(FindControl<ZoGUILabel>(row, "lab_NameText"), candidate->name);
    // A nonzero value2 marks a friend already called back; exactly one of the two row buttons is
    // shown.
    const bool recalled = candidate->lostPlayer.value2 != 0;
    ShowControlIf(FindControl<ZoGUIButton>(row, "btn_Returned"), recalled);
    ShowControlIf(FindControl<ZoGUIButton>(row, "btn_ReturnBtn"), !recalled);
    if (auto* crystal = FindControl<ZoGUILabel>(row, "label_crystal"))
        crystal->SetTextA(std::to_string(recall->GetSingleRewardConf()));
}

// The reply carries just the key, so the window is looked up again instead of being held by
// pointer. If it is gone, the reply is dropped.
void CallBackWindowImpl::UserImage_CallBack(const char* key, int) {
    if (PanelCenter::self == nullptr || key == nullptr) return;
    if (auto* page = ZoDynamicCast<CallBackWindowImpl>(PanelCenter::self->GetPanel(PanelType_CallBackWindow, false))) {
        page->SetUserHeadImageContent(key);
    }
}

void CallBackWindowImpl::SetUserHeadImageContent(const char* key) {
    if (m_ListCol_Returen == nullptr || UserImageMgr::self == nullptr || key == nullptr) return;
    const unsigned long count = m_ListCol_Returen->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = m_ListCol_Returen->GetItem(i);
        if (row == nullptr || row->mUserText != key) continue;
        auto* user = FindControl<ZoGUIRemotePicture>(row, "pic_User");
        ShowControlIf(user, true);
        UserImageMgr::self->setPic(key, user, FindControl<ZoGUIPicture>(row, "pic_Defaule"));
    }
}

// Shows the way to the first step that is still above the total. The search stops at the first
// match, so the steps must be in ascending order: with steps 1, 3 and 5 and a total of 3, the next
// step is 5 and the bar stands at 0.6.
void CallBackWindowImpl::InitTotalCallBackedProgress() {
    CallBackSystem* recall = Recall();
    if (recall == nullptr) return;
    const int total = recall->GetCalledBackTotalCnt();
    const CallBackRewardInfo* next = nullptr;
    for (const CallBackRewardInfo& step : recall->GetRewardSteps()) {
        if (step.step > total) {
            next = &step;
            break;
        }
    }
    // Reached when every step is done, and also when there are no steps: the bar is full and the
    // numbers are hidden.
    if (next == nullptr) {
        if (m_PB_RetureNum != nullptr) m_PB_RetureNum->SetProgress(1.0f);
        HideControl(m_RT_PBNum);
        if (m_picc_ReBonus != nullptr) m_picc_ReBonus->SetIndex(kAllReachedIcon);
        HideControl(m_lab_BonusNum);
        return;
    }
    if (m_PB_RetureNum != nullptr) {
        // The step is greater than the total, so the result stays below 1, and for a total of 0 or
        // more the divisor is at least 1.
        m_PB_RetureNum->SetProgress(float(total) / float(next->step));
        ShowControlIf(m_PB_RetureNum, true);
    }
    // Only elements 1 and 3 hold numbers; the elements around them keep their text.
    SetRichNumber(m_RT_PBNum, 1, total);
    SetRichNumber(m_RT_PBNum, 3, next->step);
    ShowControlIf(m_RT_PBNum, true);
    if (m_picc_ReBonus != nullptr)
        m_picc_ReBonus->SetIndex(static_cast<unsigned long>(RewardIcon(next->rewardKind, next->rewardId)));
    if (m_lab_BonusNum != nullptr) {
        m_lab_BonusNum->SetTextA(next->text);
        ShowControlIf(m_lab_BonusNum, true);
    }
}

// Fills one panel per reward step before the bonus list is shown. Steps beyond kStepPanels are
// left out, and panels without a step are not touched.
void CallBackWindowImpl::OpenBonusList() {
    CallBackSystem* recall = Recall();
    if (recall == nullptr) return;
    const std::vector<CallBackRewardInfo>& steps = recall->GetRewardSteps();
    const int total = recall->GetCalledBackTotalCnt();
    for (int i = 0; i < kStepPanels && std::size_t(i) < steps.size(); ++i) {
        const CallBackRewardInfo& step = steps[std::size_t(i)];
        // Panel names count from 1, so step 0 goes to pan_1. The controls inside are searched from
        // the panel, as their names repeat in each one.
        ZoGUIPanel* panel = FindControl<ZoGUIPanel>(this, "pan_" + std::to_string(i + 1));
        if (panel == nullptr) continue;
        if (auto* people = FindControl<ZoGUILabel>(panel, "lab_Peoplenum")) people->SetTextA(std::to_string(step.step));
        if (auto* text = FindControl<ZoGUILabel>(panel, "lab_num")) text->SetTextA(step.text);
        if (auto* icon = FindControl<ZoGUIPictureCondition>(panel, "picc_ReBonus")) {
            icon->SetIndex(static_cast<unsigned long>(RewardIcon(step.rewardKind, step.rewardId)));
        }
        // Matches the search in InitTotalCallBackedProgress: a total of 3 reaches step 3 here, and
        // there the search moves on to a higher step.
        const bool reached = total >= step.step;
        auto* background = FindControl<ZoGUIPictureCondition>(panel, "picc_bonusBG");
        ShowControlIf(background, true);
        if (background != nullptr) background->SetIndex(reached ? 1 : 0);
        ShowControlIf(FindControl<ZoGUIPicture>(panel, "pic_gotbonus"), reached);
    }
    ShowControlIf(m_pan_Bonus, true);
    ShowControlIf(m_pic_CoverBG, true);
}

void CallBackWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // A null sender would compare equal to a button that was not found at loading.
    if (sender == nullptr) return;
    if (sender == m_btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        HideCallBackWnd();
    } else if (sender == m_btn_add) {
        // Recognised by name below, since each row has its own copy of the return button, while
        // the window's single buttons are compared by pointer.
        InviteKoCpFriend();
    } else if (sender->mName == "btn_ReturnBtn") {
        ZoGUIListBoxAdvItem* row = m_ListCol_Returen != nullptr ? m_ListCol_Returen->GetItem(sender) : nullptr;
        if (row == nullptr || PopupGUI::self == nullptr) return;
        // The popup answers later, so the id is kept here until DoCallBackLostPlayer reads it.
        mSelectedOpenId = row->mUserText;
        const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatLogin;
        PopupGUI::self->ShowMessage(
            chat ? kPanelConfirmChat : kPanelConfirm, {}, kButtonRecall, kButtonSkip,
            new ZoMemberSlot2<CallBackWindowImpl, int, void*>(this, &CallBackWindowImpl::DoCallBackLostPlayer));
    } else if (sender == m_btn_Confirm) {
        HideControl(m_pan_Bonus);
        HideControl(m_pic_CoverBG);
    } else if (sender == m_btn_Bonus) {
        OpenBonusList();
    }
}

// Opens the invitation through the main window once the guide flag is set, or when there is no
// player. Otherwise the guide tutorial starts first, except for a guest, for whom nothing follows
// the click sound.
void CallBackWindowImpl::InviteKoCpFriend() {
    PostPetEntityEvent(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetNewPlayerFlag(kInviteGuideFlag)) {
        if (mMainWindowComp != nullptr) mMainWindowComp->TryInviteFriend();
    } else if (CvPlatformUtil::GetIns()->GetLoginPlatform() != kGuestLogin && VeyTutorial::self != nullptr) {
        VeyTutorial::self->StartAction(kInviteTutorial);
    }
}

// Handles the popup's answer; only button 0 sends the request. The candidate is looked up again by
// id, as the data may have changed while the popup was open.
void CallBackWindowImpl::DoCallBackLostPlayer(int button, void*) {
    CallBackSystem* recall = Recall();
    if (button == 0 && !mSelectedOpenId.empty() && recall != nullptr) {
        if (const LocalPlayerInfo* candidate = recall->GetTodayCandidate(mSelectedOpenId)) {
            // Stays visible until the success or failure handler hides it.
            ShowControlIf(m_pic_Loading, true);
            const std::string name = candidate->name;
            recall->CallBackFriend(mSelectedOpenId, name);
        }
    }
    // Cleared after any answer, so that a later one cannot act on an old choice.
    mSelectedOpenId.clear();
}

// Swaps the matching row's buttons and starts the first effect on it. The loading picture and the
// progress are updated even without an id or a matching row.
void CallBackWindowImpl::OnCallBackFriendSuc(const std::string* openId) {
    HideControl(m_pic_Loading);
    if (openId != nullptr && m_ListCol_Returen != nullptr) {
        const unsigned long count = m_ListCol_Returen->GetItemCount();
        for (unsigned long i = 0; i < count; ++i) {
            ZoGUIListBoxAdvItem* row = m_ListCol_Returen->GetItem(i);
            if (row == nullptr || row->mUserText != *openId) continue;
            auto* returned = FindControl<ZoGUIButton>(row, "btn_Returned");
            ShowControlIf(returned, true);
            ShowControlIf(FindControl<ZoGUIButton>(row, "btn_ReturnBtn"), false);
            if (returned != nullptr && m_pic_AniGotDia1 != nullptr) {
                PlaceAt(m_pic_AniGotDia1, CentreOf(returned));
                PlayShowKeys(m_pic_AniGotDia1);
            }
        }
    }
    // Reads the total from CallBackSystem again, so the new friend must be counted there before
    // this handler is called.
    InitTotalCallBackedProgress();
}

// The rows are left alone, so the friend keeps the return button and can be tried again.
void CallBackWindowImpl::OnCallBackFriendFailed() { HideControl(m_pic_Loading); }

void CallBackWindowImpl::OnCallBackFriendBonus(CallBackRewardInfo* step) {
    if (step == nullptr || PopupGUI::self == nullptr) return;
    // The popup takes its values as strings: the reward text, the picture index and a flag for
    // kind 2. A reward of kind 2 with id 9 sends "2" and "1" after its text.
    const std::vector<std::string> texts = {step->text, std::to_string(RewardIcon(step->rewardKind, step->rewardId)),
                                            step->rewardKind == 2 ? "1" : "0"};
    PopupGUI::self->ShowMessage(
        kPanelBonus, texts, 0,
        new ZoMemberSlot2<CallBackWindowImpl, int, void*>(this, &CallBackWindowImpl::OnBonusConfirm));
}

// Finds the middle of the crystal picture on the currency bar, where the flight ends and the
// arrival effect plays. The output is written only when true is returned.
bool CallBackWindowImpl::CrystalCentre(ZoVector2& centre) {
    if (PanelCenter::self == nullptr) return false;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true));
    ZoGUIControl* crystal = FindControl<ZoGUIControl>(head, "pic_crystal");
    if (crystal == nullptr) return false;
    centre = CentreOf(crystal);
    return true;
}

void CallBackWindowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    CallBackWndDesign::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The visibility test ignores a stop reported for a picture that is already hidden, so the
    // flight is not started twice.
    if (sender == m_pic_AniGotDia1 && sender->mVisible) {
        HideControl(m_pic_AniGotDia1);
        ZoVector2 target;
        if (mFly != nullptr && CrystalCentre(target)) {
            mFly->SetTarget(m_pic_AniGotDia1->GetRenderRealPTAbs(), target, kFlightSeconds, 0.0f);
        }
    }
}

// Second link of the chain: ends the flight and plays the arrival effect. The target is worked out
// again, so the effect sits where the crystal is now.
void CallBackWindowImpl::OnFlyTargetReach(ZoGUIControl* control) {
    if (control == nullptr || control != m_pic_AniGotDia2) return;
    HideControl(m_pic_AniGotDia2);
    if (mFly != nullptr) mFly->Clear();
    ZoVector2 target;
    if (m_pic_AniGotDia3 == nullptr || !CrystalCentre(target)) return;
    PlaceAt(m_pic_AniGotDia3, target);
    HideControl(m_pic_AniGotDia3);
    PlayShowKeys(m_pic_AniGotDia3);
}

void CallBackWindowImpl::Update(float seconds) {
    CallBackWndDesign::Update(seconds);
    // The flight advances with the window's own frame updates.
    if (mFly != nullptr) mFly->Update(seconds);
    // The arrival effect lives under the currency bar while it plays, so its animation's end is not
    // reported to this window: it goes once its show keys have run.
    if (m_pic_AniGotDia3 != nullptr && m_pic_AniGotDia3->mVisible &&
        (m_pic_AniGotDia3->mAnimKeyCtrl == nullptr || !m_pic_AniGotDia3->mAnimKeyCtrl->mPlay)) {
        // A picture without a key control counts as finished too, so it cannot stay on the bar.
        HideControl(m_pic_AniGotDia3);
    }
}

}  // namespace VeyGame
