/*
 * Shows whether the collected stars suffice for the next small map and plays the effects once it
 * is unlocked. ControlShow reads the player's current map, asks for the friends on the next one
 * and draws what the model already holds; the friends' answer later redraws just the list. A click
 * covers the page and starts the unlock, whose result comes back as UnlockSmallMapFail or
 * UnlockSmallMapSuccess. Success runs a chain of timer steps and animations, each started by the
 * end of the one before, until OnEventAnimStop hands over to the scroll map.
 */
#include "PuzzleMapUnlockImpl.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "LevelMapStages.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// Points into the signed-in player, so it is fetched anew for each use and not kept. Null while
// nobody is signed in.
PuzzleSystem* Model() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetPuzzleSystem() : nullptr;
}

std::string Fraction(int have, int need) { return std::to_string(have) + "/" + std::to_string(need); }

// Hides the control at once and plays its show animation again.
void Replay(ZoGUIControl* control) {
    if (control == nullptr) return;
    SetVisibleAtOnce(control, false);
    control->SetShowAnimPlay();
}

}  // namespace

PuzzleMapUnlockImpl::~PuzzleMapUnlockImpl() { CancelStepTimer(); }

// Also called with no step pending, when the id is 0.
void PuzzleMapUnlockImpl::CancelStepTimer() { LevelMapStages::CancelTimer(mStepTimerId); }

int PuzzleMapUnlockImpl::GetStarCountForUnlock() {
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    if (model == nullptr || !model->GetSelfCurPuzzleInfo(0, record)) return -1;
    const std::vector<PuzzleBigMapItem> maps = model->GetPuzzleBigMapItems();
    const int k = record.curMapId;
    // Map ids count from 1 and the list from 0, so map 3 reads entry 2. An id outside the list
    // yields -1, which RefresUI takes as a reason to draw nothing.
    if (k < 1 || k > static_cast<int>(maps.size())) return -1;
    return maps[static_cast<std::size_t>(k) - 1].value1;
}

int PuzzleMapUnlockImpl::GetCurCollectStar() {
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    if (model == nullptr || !model->GetSelfCurPuzzleInfo(0, record)) return 0;
    int stars = 0;
    for (const auto& stage : model->GetStageItemsBySmallMapId(record.curMapId)) {
        PkgCS::StageData data{};
        // Stages without stored data add nothing: stages with 3 stars, 2 stars and no data make 5.
        if (model->GetStageData(StageIDStruct{0, stage.first}, data)) stars += static_cast<int>(data.stars);
    }
    return stars;
}

void PuzzleMapUnlockImpl::ControlShow() {
    PuzzleSystem* model = Model();
    if (model == nullptr) return;
    mActivityId = model->mCurMapID.activityId;
    CurPuzzleInfo record;
    // Without a record of the current map the page is not shown at all.
    if (!model->GetSelfCurPuzzleInfo(mActivityId, record)) return;
    // A bar still stepping from an earlier unlock would run on into this one.
    CancelStepTimer();
    // Must be set before RefresUI, because the friend list is read for mSmallMap + 1.
    mSmallMap = record.curMapId;
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->ReqSmallMapFriends(mSmallMap + 1, kFriendRows);
    Show(true);
    Replay(mUi.pan_Ani);
    // Success leaves this picture up and the common head off, so each opening puts both back.
    SetVisibleAtOnce(mUi.pic_Passuntouch, false);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->SetCommonHeadEnable(true);
    RefresUI();
}

void PuzzleMapUnlockImpl::ControlHide() { Hide(true); }

void PuzzleMapUnlockImpl::RefresUI() {
    const int need = GetStarCountForUnlock();
    if (need < 0) return;
    const int have = GetCurCollectStar();
    ShowControlIf(mUi.PB_lockpro, true);
    ShowControlIf(mUi.lab_pass, true);
    HideControl(mUi.pic_Anilock);
    HideControl(mUi.lab_Anilockfree);
    HideControl(mUi.lab_AniMove);
    SetLabelText(mUi.lab_pass, std::to_string(need));
    SetLabelText(mUi.lab_diacostnum, std::to_string(need - have));
    SetLabelText(mUi.PB_lockpro, Fraction(have, need));
    HideControl(mUi.pic_AniShake);
    ShowControlIf(mUi.pic_lock, true);
    // With 12 of 20 stars the price label reads 8, the bar reads "12/20" and stands at 0.6. A need
    // of 0 can't be short, so the division below is never by zero.
    const bool short_ = have < need;
    ShowControlIf(mUi.pan_lockbtn, short_);
    ShowControlIf(mUi.btn_CollectStar, short_);
    ShowControlIf(mUi.btn_unlockshow, !short_);
    ShowControlIf(mUi.btn_lockshow, short_);
    mUi.PB_lockpro->SetProgress(short_ ? float(have) / float(need) : 1.0f);
    ResetFriendListSize();
    ShowFriendList();
}

// ---- Friends ----

void PuzzleMapUnlockImpl::ResetFriendListSize() {
    // The entries belong to the model, so the old pointers are dropped and read again instead of
    // being reused. Null entries are left out, which keeps row i of the list box matching
    // mFriends[i]; SetUserImageContent relies on that.
    mFriends.clear();
    if (PuzzleSystem* model = Model()) {
        for (LocalPlayerInfo* entry : model->GetFriendInfoVec(mSmallMap + 1, kFriendRows)) {
            if (entry != nullptr) mFriends.push_back(entry);
        }
    }
    mUi.listB_lockpastfriend->DelItemAll();
    if (!mFriends.empty()) {
        mUi.listB_lockpastfriend->AddItem(
            0, static_cast<unsigned long>(std::min<std::size_t>(mFriends.size(), kFriendRows)));
    }
}

void PuzzleMapUnlockImpl::ShowFriendList() {
    // The list and the "no friend" label are exclusive, and avatars are requested only when there
    // are rows to take them.
    const bool none = mFriends.empty();
    ShowControlIf(mUi.lab_friendtips, !none);
    ShowControlIf(mUi.lab_nofriend, none);
    ShowControlIf(mUi.listB_lockpastfriend, !none);
    if (!none) RefreshFriendList();
}

void PuzzleMapUnlockImpl::ReqSmallMapFriendsSuccess() {
    // The model holds the arrived friends by now, so reading it again is enough.
    ResetFriendListSize();
    ShowFriendList();
}

// The list drawn by ControlShow from the model's earlier data simply stays.
void PuzzleMapUnlockImpl::ReqSmallMapFriendsFail() {}

void PuzzleMapUnlockImpl::RefreshFriendList() {
    if (UserImageMgr::self == nullptr) return;
    for (const LocalPlayerInfo* entry : mFriends) {
        // The open id is the key that comes back to UserImage_CallBack and picks the row.
        UserImageMgr::self->SetContent(&PuzzleMapUnlockImpl::UserImage_CallBack, entry->openId,
                                       PlayerUrlUtil::GetPlayerUrl(entry->headUrl, entry->IsNpc(), false));
    }
}

void PuzzleMapUnlockImpl::UserImage_CallBack(const char* key, int) {
    if (PanelCenter::self == nullptr || key == nullptr) return;
    auto* page = ZoDynamicCast<PuzzleMapUnlockImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleMapUnlock, false));
    if (page != nullptr) page->SetUserImageContent(key);
}

void PuzzleMapUnlockImpl::SetUserImageContent(const char* key) {
    if (UserImageMgr::self == nullptr) return;
    for (std::size_t i = 0; i < mFriends.size(); ++i) {
        // The loop goes on after a match, so a friend listed twice gets the avatar in both rows.
        if (mFriends[i]->openId != key) continue;
        ZoGUIListBoxAdvItem* row = mUi.listB_lockpastfriend->GetItem(static_cast<unsigned long>(i));
        tpl_LockFriendBinder friendRow;
        if (row == nullptr || !friendRow.Bind(row)) continue;
        ShowControlIf(friendRow.pic_User, true);
        UserImageMgr::self->setPic(key, friendRow.pic_User, friendRow.pic_Defaule);
    }
}

// ---- The unlock ----

void PuzzleMapUnlockImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    if (owner == nullptr || sender == nullptr) return;
    // Both buttons take the same path; whether stars or diamonds pay is left to the window
    // component.
    if (sender == mUi.btn_unlockshow || sender == mUi.btn_lockshow) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The cover and the disabled head have to come before UnlockSmallMap, which may call
        // UnlockSmallMapFail while still running. Set afterwards, they would stay on after that
        // failure.
        SetVisibleAtOnce(mUi.pic_Passuntouch, true);
        owner->SetCommonHeadEnable(false);
        owner->UnlockSmallMap();
    } else if (sender == mUi.btn_CollectStar) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (SignedInPlayer() != nullptr) owner->EnterMaxStarWindow(mActivityId, mSmallMap, true);
    } else if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        owner->RollBack();
    }
}

void PuzzleMapUnlockImpl::UnlockSmallMapFail(bool showMessage) {
    // Undoes the two changes made by the click, so that the player can try again.
    SetVisibleAtOnce(mUi.pic_Passuntouch, false);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->SetCommonHeadEnable(true);
    if (showMessage && PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextUnlockRefused)}, kMessageButtonOk);
}

void PuzzleMapUnlockImpl::UnlockSmallMapSuccess() {
    // Left while the answer was on its way: the map is unlocked all the same and the scroll map
    // shows it when it refreshes; the effects belong to a page on screen.
    if (!mVisible) return;
    HideControl(mUi.pic_lock);
    if (mUi.PB_lockpro->mProgress < 1.0f) {
        // The 0 marks a direct call rather than a timer's. A bar already full skips the stepping
        // and goes straight to the label's animation.
        StepStarsBar(0);
    } else {
        Replay(mUi.lab_Anilockfree);
    }
    ShowControlIf(mUi.pic_AniShake, true);
}

void PuzzleMapUnlockImpl::StepStarsBar(unsigned timerId) {
    // A timer that has fired is no longer pending, so its id is forgotten before a new one is
    // stored.
    if (timerId != 0 && timerId == mStepTimerId) mStepTimerId = 0;
    // The cap makes the last value exactly 1, which ends the stepping. From 0.6 it takes 27 steps;
    // the first is immediate and 26 wait 0.15 seconds each, about 3.9 seconds in all.
    const float value = static_cast<float>(std::min(1.0, double(mUi.PB_lockpro->mProgress) + kBarStep));
    const int need = GetStarCountForUnlock();
    // The count is cut to a whole number: 20 * 0.615 is 12.3 and shows as "12/20".
    const std::string text = Fraction(static_cast<int>(need * value), need);
    mUi.PB_lockpro->SetProgress(value);
    SetLabelText(mUi.PB_lockpro, text);
    if (value < 1.0f) {
        const ZoVector2 bar = mUi.PB_lockpro->mRenderPT.ToReal(mUi.PB_lockpro->mAcceptPTLS);
        const ZoVector2 barSize = mUi.PB_lockpro->mRenderSZ.ToReal(mUi.PB_lockpro->mAcceptSZLS);
        const ZoVector2 labelSize = mUi.lab_AniMove->mRenderSZ.ToReal(mUi.lab_AniMove->mAcceptSZLS);
        const ZoVector2 at = mUi.lab_AniMove->mRenderPT.ToReal(mUi.lab_AniMove->mAcceptPTLS);
        // Centres the moving label on the end of the filled part, keeping its height. A bar at x
        // 100, 400 wide and filled to 0.615, ends at 346; a label 60 wide then starts at 316.
        const float x = bar.x + value * barSize.x - 0.5f * labelSize.x;
        if (x != at.x) ControlAdaptor::SetRenderPosition(mUi.lab_AniMove, ZoVector2(x, at.y));
        ShowControlIf(mUi.lab_AniMove, true);
        HideControl(mUi.lab_Anilockfree);
        // Keeps a single step pending even when a direct call comes while a timer is still
        // waiting.
        CancelStepTimer();
        mStepTimerId = LevelMapStages::StartTimer(this, kStepSeconds, &PuzzleMapUnlockImpl::StepStarsBar);
    } else {
        HideControl(mUi.lab_AniMove);
        Replay(mUi.lab_Anilockfree);
    }
}

void PuzzleMapUnlockImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (mPuzzleWindowComp == nullptr || sender == nullptr) return;
    // The last link of the chain: the lock's own animation is over, so the scroll map can take
    // over.
    if (sender == mUi.pic_Anilock) {
        mPuzzleWindowComp->EnterPuzzleScrollMapAfterUnlock();
    } else if (sender == mUi.lab_Anilockfree) {
        HideControl(mUi.pic_lock);
        // RefresUI leaves one of these two buttons visible, and then the lock animation plays
        // first and the branch above finishes. With neither visible the page moves on at once.
        const bool unlockButton = (mUi.btn_lockshow->mVisible) || (mUi.btn_unlockshow->mVisible);
        if (unlockButton) {
            HideControl(mUi.pic_AniShake);
            Replay(mUi.pic_Anilock);
            PostPetEntityEvent(GameEvent_UnlockSound);
        } else {
            mPuzzleWindowComp->EnterPuzzleScrollMapAfterUnlock();
        }
    }
}

}  // namespace VeyGame
