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

// The list is positional, so its order must match the fields of ResultShareSteps::Controls;
// swapping two buttons would still compile.
ResultShareSteps::Controls StepsOf(const ScoreAccountsImpl& page) {
    return {page.m_btn_CpFriendShare, page.m_btn_CpZoneShare, page.m_btn_KoFriendShare,
            page.m_btn_LumeoShare,    page.m_pan_Photo,       page.m_lab_PlayerName};
}

}  // namespace

// Gives 3 only when the final score beats the all-time best. A tie such as 5000 against 5000 gives
// 2, and so does a missing component.
int ScoreAccountsImpl::ShareKind() const {
    return mAccountsComp != nullptr && mAccountsComp->mFinalScore > mAccountsComp->mAllTimeBest ? 3 : 2;
}

// Runs each time the page itself is shown, and so enables m_btn_CpZoneShare again after
// OnShareSuccessful has turned it off.
void ScoreAccountsImpl::ResetShare() {
    ShowControlIf(m_pan_shareto, false, true);
    SetControlActive(m_btn_LumeoShare, true);
    SetControlActive(m_btn_CpZoneShare, true);
    SetControlActive(m_btn_CpShare, true);
    SetControlActive(m_btn_KoShare, true);
    mSharePending = false;
    ShowControlIf(m_lab_SaveTips, false, true);
}

// Returns true when the click is used up, which keeps OnEventButtonClick from trying the other
// handlers. A refused guest's click counts as used.
bool ScoreAccountsImpl::HandleShareClick(ZoGUIControl* sender) {
    if (sender == m_btn_CpShare || sender == m_btn_KoShare) {
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
        return true;
    }
    if (sender == m_btn_ShareBack) {
        HideShareToPanel();
        return true;
    }
    const ResultShareSteps::Controls steps = StepsOf(*this);
    if (!ResultShareSteps::IsShareButton(steps, sender)) return false;
    // Without a component nothing is shared, but the click is still consumed.
    if (mAccountsComp != nullptr)
        ResultShareSteps::Share(steps, this, sender, ShareKind(), mSharePending, *mAccountsComp);
    return true;
}

void ScoreAccountsImpl::ShowShareToPanel() {
    // A second call while the panel is open does nothing; otherwise OpenStudio would throw away
    // the chosen frame.
    if (m_pan_shareto == nullptr || m_pan_shareto->mVisible) return;
    ResultShareSteps::ShowPlatformButtons(StepsOf(*this));
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) head->Hide(true);
    }
    ShowControlIf(m_pan_bonus, false, true);
    m_pan_shareto->Show(true);
    // The panel itself takes no touch; its buttons do.
    m_pan_shareto->mAcceptHits = false;
    OpenStudio();
    if (mAccountsComp != nullptr && mAccountsComp->GetEntity() != nullptr) {
        Talum::Event opened(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        mAccountsComp->GetEntity()->OnEvent(&opened);
    }
}

// Undoes ShowShareToPanel: the share strip, bonus panel, common head and player action return,
// while the frame swiper and photo area go.
void ScoreAccountsImpl::HideShareToPanel() {
    ShowControlIf(m_pan_share, true, true);
    ShowControlIf(m_pan_shareto, false, true);
    ShowControlIf(m_pan_bonus, true, true);
    ShowControlIf(m_swip_picSelect, false, true);
    ShowControlIf(m_pic_PhotoExtent, false, true);
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) {
            head->BringToFront();
            head->Show(true);
        }
    }
    ShowPlayerAction(true);
}

// Counts only while a share is pending. The zone button then stays disabled until ResetShare.
void ScoreAccountsImpl::OnShareSuccessful() {
    if (!mSharePending) return;
    SetControlActive(m_btn_CpZoneShare, false);
    mSharePending = false;
}

// Enables the share buttons again for another try, whether or not a share was pending.
void ScoreAccountsImpl::OnShareFailed() {
    SetControlActive(m_btn_CpShare, true);
    SetControlActive(m_btn_KoShare, true);
    mSharePending = false;
}

// Other messages are ignored, and the payload is not read.
void ScoreAccountsImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

}  // namespace VeyGame
