// The level result's share buttons: the share panel by log-in platform, the photo of the result and
// the shares through the result component.
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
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

ResultShareSteps::Controls StepsOf(const LevelAccounBinder& ui) {
    return {ui.pan_shareto.btn_CpFriendShare, ui.pan_shareto.btn_CpZoneShare, ui.pan_shareto.btn_KoFriendShare,
            ui.pan_shareto.btn_LumeoShare,    ui.pan_shareto.pan_Photo,       ui.pan_shareto.lab_PlayerName};
}

}  // namespace

bool PuzzleAccountImpl::HandleShareClick(ZoGUIControl* sender) {
    if (sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) {
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
        return true;
    }
    const ResultShareSteps::Controls steps = StepsOf(mUi);
    if (!ResultShareSteps::IsShareButton(steps, sender)) return false;
    // The friends feed takes one share of a result.
    ResultShareSteps::Share(steps, this, sender, kShareKind, mFeedShared, *mPuzzleAccountsComp);
    return true;
}

void PuzzleAccountImpl::ShowShareToPanel() {
    if (mUi.pan_shareto.self->mVisible) return;
    HideControl(mUi.pan_levelfriend);
    if (ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform) {
        ShowCpSharePanel();
    } else {
        ShowKoSharePanel();
    }
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* head = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true)) head->Hide(true);
    }
    mUi.pan_shareto.self->Show(true);
    // The panel itself takes no touch; its buttons do.
    mUi.pan_shareto.self->mAcceptHits = false;
    // The panel's way back is the pass buttons' back, which they hide beside the share button:
    // while the panel is open it shows, so the panel can be closed.
    ShowControlIf(mUi.pan_succeedBtn_btn_Back, true);
    if (mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->GetEntity() != nullptr) {
        Talum::Event opened(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        mPuzzleAccountsComp->GetEntity()->OnEvent(&opened);
    }
}

void PuzzleAccountImpl::ShowCpSharePanel() { ResultShareSteps::ShowChatButtons(StepsOf(mUi)); }

void PuzzleAccountImpl::ShowKoSharePanel() { ResultShareSteps::ShowImButtons(StepsOf(mUi)); }

void PuzzleAccountImpl::CreatePhoto(int) { ResultShareSteps::CreatePhoto(this, mUi.pan_shareto.pan_Photo); }

}  // namespace VeyGame
