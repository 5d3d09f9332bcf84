// The level result's share buttons: the share panel by log-in platform, the photo of the result and
// the shares through the result component.
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameNetHandler.h"
#include "LabelText.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleCommonHeadImpl.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kChatPlatform = 1;
constexpr std::int32_t kGuestPlatform = 5;

Player* SignedIn() { return GameNetHandler::GetInstance()->GetPlayer(); }
std::int32_t LoginPlatform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

}  // namespace

bool PuzzleAccountImpl::HandleShareClick(ZoGUIControl* sender) {
    SharePanUIModel& s = m_Share;
    if (sender == m_btn_CpShare || sender == m_btn_KoShare) {
        if (LoginPlatform() == kGuestPlatform) {
            if (PopupGUI::self != nullptr) {
                MessageInfo info;
                info.type = 0;
                info.texts = {UIText(kTextGuestCannotShare)};
                info.kind1 = 0;
                PopupGUI::self->ShowMessage(info);
            }
        } else {
            ShowShareToPanel();
        }
        return true;
    }
    if (sender == nullptr || (sender != s.m_btn_CpFriendShare && sender != s.m_btn_CpZoneShare &&
                              sender != s.m_btn_KoFriendShare && sender != s.m_btn_LumeoShare)) {
        return false;
    }
    if (sender == s.m_btn_CpFriendShare) {
        CreatePhoto(0);
        mPuzzleAccountsComp->Share2Chirpy(kShareKind, true);
    } else if (sender == s.m_btn_CpZoneShare) {
        // The friends feed takes one share of a result.
        if (!mFeedShared) {
            mFeedShared = true;
            CreatePhoto(0);
            mPuzzleAccountsComp->Share2Chirpy(kShareKind, false);
        }
    } else {
        if (CvPlatformUtil::GetIns()->SupportPhotoMsg()) CreatePhoto(0);
        mPuzzleAccountsComp->Share2Ko(kShareKind, sender == s.m_btn_KoFriendShare);
    }
    return true;
}

void PuzzleAccountImpl::ShowShareToPanel() {
    SharePanUIModel& s = m_Share;
    if (s.m_pan_shareto != nullptr && s.m_pan_shareto->mVisible) return;
    HideControl(m_pan_levelfriend);
    if (LoginPlatform() == kChatPlatform) {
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
        Talum::Event opened(Talum::kEventTypeEntity, kEventSharePanel, nullptr);
        mPuzzleAccountsComp->GetEntity()->OnEvent(&opened);
    }
}

void PuzzleAccountImpl::ShowCpSharePanel() {
    if (SignedIn() == nullptr) return;
    SharePanUIModel& s = m_Share;
    HideControl(s.m_btn_KoFriendShare);
    HideControl(s.m_btn_LumeoShare);
    ReplayControl(s.m_btn_CpFriendShare);
    ReplayControl(s.m_btn_CpZoneShare);
    ShowSharePlayerName();
}

void PuzzleAccountImpl::ShowKoSharePanel() {
    Player* player = SignedIn();
    if (player == nullptr) return;
    SharePanUIModel& s = m_Share;
    for (ZoGUIControl* button : {s.m_btn_CpFriendShare, s.m_btn_CpZoneShare, s.m_btn_KoFriendShare, s.m_btn_LumeoShare})
        HideControl(button);
    ShowControlIf(s.m_btn_KoFriendShare, true);
    ShowControlIf(s.m_btn_LumeoShare, true);
    SetControlActive(s.m_btn_LumeoShare, true);
    // One show-off to the social space a day, as the server counts it.
    if (player->mLumeoShareState >= 1) SetControlActive(s.m_btn_LumeoShare, false);
    ShowSharePlayerName();
}

void PuzzleAccountImpl::ShowSharePlayerName() {
    if (Player* player = SignedIn()) SetDottedText(m_Share.m_lab_PlayerName, player->GetMyRankInfo().name);
}

void PuzzleAccountImpl::CreatePhoto(int) {
    PhotoCreator* photo = PhotoCreator::sInstance;
    ZoGUIPanel* area = m_Share.m_pan_Photo;
    if (photo == nullptr || area == nullptr) return;
    photo->Begin();
    const bool wasHidden = !area->mVisible;
    if (wasHidden) area->Show(true);
    Render();
    const ZoVector2 scale = area->GetRenderRealScale();
    const ZoVector2 size = area->mRenderSZ.ToReal(area->mAcceptSZLS);
    const int width = static_cast<int>(scale.x) * static_cast<int>(size.x);
    const int height = static_cast<int>(scale.y) * static_cast<int>(size.y);
    const ZoVector2& at = area->GetRenderRealPTAbs();
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    photo->End(ZoRect(x, 0, x + width, y + height));
    photo->ReleaseProcessor();
    // A hidden photo area stays hidden.
    if (wasHidden) area->Hide(true);
}

}  // namespace VeyGame
