// The level result's share buttons: the share panel by log-in platform, the photo of the result and
// the shares through the result component.
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleCommonHeadImpl.h"
#include "ResultShareSteps.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

ResultShareSteps::Controls StepsOf(const PuzzleAccountDesign::SharePanUIModel& s) {
    return {s.m_btn_CpFriendShare, s.m_btn_CpZoneShare, s.m_btn_KoFriendShare,
            s.m_btn_LumeoShare,    s.m_pan_Photo,       s.m_lab_PlayerName};
}

}  // namespace

bool PuzzleAccountImpl::HandleShareClick(ZoGUIControl* sender) {
    if (sender == m_btn_CpShare || sender == m_btn_KoShare) {
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
        return true;
    }
    const ResultShareSteps::Controls steps = StepsOf(m_Share);
    if (!ResultShareSteps::IsShareButton(steps, sender)) return false;
    // The friends feed takes one share of a result.
    ResultShareSteps::Share(steps, this, sender, kShareKind, mFeedShared, *mPuzzleAccountsComp);
    return true;
}

void PuzzleAccountImpl::ShowShareToPanel() {
    SharePanUIModel& s = m_Share;
    if (s.m_pan_shareto != nullptr && s.m_pan_shareto->mVisible) return;
    HideControl(m_pan_levelfriend);
    if (ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform) {
        ShowCpSharePanel();
    } else {
        ShowKoSharePanel();
    }
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true)) head->Hide(true);
    }
    if (s.m_pan_shareto != nullptr) {
        s.m_pan_shareto->Show(true);
        // The panel itself takes no touch; its buttons do.
        s.m_pan_shareto->mAcceptHits = false;
    }
    // The panel's way back is the pass buttons' back, which they hide beside the share button:
    // while the panel is open it shows, so the panel can be closed.
    ShowControlIf(s.m_btn_Back, true);
    if (mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->GetEntity() != nullptr) {
        Talum::Event opened(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        mPuzzleAccountsComp->GetEntity()->OnEvent(&opened);
    }
}

void PuzzleAccountImpl::ShowCpSharePanel() { ResultShareSteps::ShowChatButtons(StepsOf(m_Share)); }

void PuzzleAccountImpl::ShowKoSharePanel() { ResultShareSteps::ShowImButtons(StepsOf(m_Share)); }

void PuzzleAccountImpl::CreatePhoto(int) { ResultShareSteps::CreatePhoto(this, m_Share.m_pan_Photo); }

}  // namespace VeyGame
