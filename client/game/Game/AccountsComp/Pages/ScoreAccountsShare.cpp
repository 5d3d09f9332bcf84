// The result page's sharing: the strip's share button opens the share page with the log-in
// platform's pair of buttons, which share the photo of the result through the result component.
#include "AccountsComp.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "ResultShareSteps.h"
#include "ScoreAccountsImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwiper.h"

namespace VeyGame {

namespace {

// The braces fill Controls by position, so a change in the order of its members has to be repeated
// here.
ResultShareSteps::Controls StepsOf(const Vey_AccountBinder& ui) {
    return {ui.btn_CpFriendShare, ui.btn_CpZoneShare, ui.btn_KoFriendShare,
            ui.btn_LumeoShare,    ui.pan_Photo,       ui.lab_PlayerName};
}

}  // namespace

// The comparison is strict: a final score of 500 against a best of 500 gives 2, and 501 gives 3.
// Without a result component it is 2 as well.
int ScoreAccountsImpl::ShareKind() const {
    return mAccountsComp != nullptr && mAccountsComp->mFinalScore > mAccountsComp->mAllTimeBest ? 3 : 2;
}

// Clearing the pending flag also makes OnShareSuccessful ignore a success that arrives late for an
// earlier share.
void ScoreAccountsImpl::ResetShare() {
    ShowControlIf(mUi.pan_shareto, false, true);
    SetControlActive(mUi.btn_LumeoShare, true);
    SetControlActive(mUi.btn_CpZoneShare, true);
    SetControlActive(mUi.btn_CpShare, true);
    SetControlActive(mUi.btn_KoShare, true);
    mSharePending = false;
    ShowControlIf(mUi.lab_SaveTips, false, true);
}

bool ScoreAccountsImpl::HandleShareClick(ZoGUIControl* sender) {
    if (sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) {
        // The tap counts as handled even when a guest is turned away, so the caller looks no
        // further.
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
        return true;
    }
    if (sender == mUi.pan_shareto_btn_Back) {
        HideShareToPanel();
        return true;
    }
    const ResultShareSteps::Controls steps = StepsOf(mUi);
    if (!ResultShareSteps::IsShareButton(steps, sender)) return false;
    if (mAccountsComp != nullptr)
        ResultShareSteps::Share(steps, this, sender, ShareKind(), mSharePending, *mAccountsComp);
    return true;
}

void ScoreAccountsImpl::ShowShareToPanel() {
    // A second call while the page is open must stop here: OpenStudio would drop the chosen frame
    // and go back to the share stage.
    if (mUi.pan_shareto->mVisible) return;
    ResultShareSteps::ShowPlatformButtons(StepsOf(mUi));
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) head->Hide(true);
    }
    ShowControlIf(mUi.pan_bonus, false, true);
    mUi.pan_shareto->Show(true);
    // The panel itself takes no touch; its buttons do.
    mUi.pan_shareto->mAcceptHits = false;
    OpenStudio();
    if (mAccountsComp != nullptr && mAccountsComp->GetEntity() != nullptr) {
        Talum::Event opened(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        mAccountsComp->GetEntity()->OnEvent(&opened);
    }
}

// Undoes ShowShareToPanel and OpenStudio from whichever stage the player leaves. The swiper, the
// photo area and the figure are handled here because the camera and preview stages change them.
// mShareStage keeps its value until OpenStudio sets it at the next opening.
void ScoreAccountsImpl::HideShareToPanel() {
    ShowControlIf(mUi.pan_share, true, true);
    ShowControlIf(mUi.pan_shareto, false, true);
    ShowControlIf(mUi.pan_bonus, true, true);
    ShowControlIf(mUi.swip_picSelect, false, true);
    ShowControlIf(mUi.pic_PhotoExtent, false, true);
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) {
            head->BringToFront();
            head->Show(true);
        }
    }
    ShowPlayerAction(true);
}

void ScoreAccountsImpl::OnShareSuccessful() {
    // The results are broadcast, so one may come while this page has no share under way.
    if (!mSharePending) return;
    SetControlActive(mUi.btn_CpZoneShare, false);
    mSharePending = false;
}

// Unlike a success, a failure is acted on without looking at the pending flag; with nothing
// pending it just leaves both strip buttons usable.
void ScoreAccountsImpl::OnShareFailed() {
    SetControlActive(mUi.btn_CpShare, true);
    SetControlActive(mUi.btn_KoShare, true);
    mSharePending = false;
}

void ScoreAccountsImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

}  // namespace VeyGame
