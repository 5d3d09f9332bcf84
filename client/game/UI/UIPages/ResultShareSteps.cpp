/*
 * Prepares a result page for sharing: it turns guests away, shows the button pair of the log-in
 * platform and takes the photo. The functions keep no state of their own and work on the controls
 * handed in, the signed-in player and the platform's log-in kind. The Share template in the header
 * calls CreatePhoto before it hands over to the page's owner.
 */
#include "ResultShareSteps.h"

#include "ControlLookup.h"
#include "LabelText.h"
#include "MessageInfo.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace VeyGame {
namespace ResultShareSteps {

namespace {

void ShowPlayerName(const Controls& c) {
    if (Player* player = SignedInPlayer()) SetDottedText(c.m_lab_PlayerName, player->GetMyRankInfo().name);
}

}  // namespace

std::int32_t LoginPlatform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

bool RefuseGuest() {
    if (LoginPlatform() != kGuestPlatform) return false;
    // Without a popup window the message is dropped, but the guest is still refused.
    if (PopupGUI::self != nullptr) {
        MessageInfo info;
        info.type = kMessageTypePopUpQu;
        info.texts = {UIText(kTextGuestRefused)};
        info.kind1 = kMessageButtonOk;
        PopupGUI::self->ShowMessage(info);
    }
    return true;
}

void ShowChatButtons(const Controls& c) {
    if (SignedInPlayer() == nullptr) return;
    HideControl(c.m_btn_KoFriendShare);
    HideControl(c.m_btn_LumeoShare);
    ReplayControl(c.m_btn_CpFriendShare);
    ReplayControl(c.m_btn_CpZoneShare);
    ShowPlayerName(c);
}

void ShowImButtons(const Controls& c) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (ZoGUIControl* button : {c.m_btn_CpFriendShare, c.m_btn_CpZoneShare, c.m_btn_KoFriendShare, c.m_btn_LumeoShare})
        HideControl(button);
    ShowControlIf(c.m_btn_KoFriendShare, true);
    ShowControlIf(c.m_btn_LumeoShare, true);
    // Switched on first, so a button turned off on an earlier showing comes back once the count is
    // below 1.
    SetControlActive(c.m_btn_LumeoShare, true);
    // One show-off to the social space a day, as the server counts it.
    if (player->mLumeoShareState >= 1) SetControlActive(c.m_btn_LumeoShare, false);
    ShowPlayerName(c);
}

void ShowPlatformButtons(const Controls& c) {
    // Each platform but 1 gets the IM pair, a guest's 5 included, so guests have to be stopped by
    // RefuseGuest.
    if (LoginPlatform() == kChatPlatform) {
        ShowChatButtons(c);
    } else {
        ShowImButtons(c);
    }
}

void CreatePhoto(ZoGUIControl* window, ZoGUIPanel* area) {
    PhotoCreator* photo = PhotoCreator::sInstance;
    // Tested before Begin, so each Begin is matched by End and ReleaseProcessor.
    if (photo == nullptr || area == nullptr || window == nullptr) return;
    photo->Begin();
    const bool wasHidden = !area->mVisible;
    // The area must be visible while the window renders, or it would be missing from the picture.
    if (wasHidden) area->Show(true);
    window->Render();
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

bool IsShareButton(const Controls& c, const ZoGUIControl* sender) {
    // A null sender would otherwise match a control that is null. Share treats any sender outside
    // the chat pair as an IM button, so this test belongs before it.
    return sender != nullptr && (sender == c.m_btn_CpFriendShare || sender == c.m_btn_CpZoneShare ||
                                 sender == c.m_btn_KoFriendShare || sender == c.m_btn_LumeoShare);
}

}  // namespace ResultShareSteps
}  // namespace VeyGame
