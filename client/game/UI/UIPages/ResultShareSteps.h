#pragma once

#include <cstdint>

#include "CvPlatformUtil.h"
#include "ZoGUIButton.h"

class ZoGUILabel;
class ZoGUIPanel;

namespace VeyGame {

// The steps both result pages (the level result's and the timed round's) share on their share
// page: a guest's refusal, the share buttons of the log-in platform with the player's name, the
// photo of the page's photo area and the four share buttons handed to the page's result component.
// Main thread only.
namespace ResultShareSteps {

// Log-in platform kinds: the chat app's, whose share buttons are the chat pair, and the guest's,
// who cannot share.
constexpr std::int32_t kChatPlatform = 1;
constexpr std::int32_t kGuestPlatform = 5;

// The share page's controls; any may be null.
struct Controls {
    ZoGUIButton* m_btn_CpFriendShare = nullptr;
    ZoGUIButton* m_btn_CpZoneShare = nullptr;
    ZoGUIButton* m_btn_KoFriendShare = nullptr;
    ZoGUIButton* m_btn_LumeoShare = nullptr;
    ZoGUIPanel* m_pan_Photo = nullptr;
    ZoGUILabel* m_lab_PlayerName = nullptr;
};

std::int32_t LoginPlatform();
// A guest gets the message of text 530310 and true; anyone else false.
bool RefuseGuest();
// The chat pair (only with a signed-in player) or the IM pair, whose social-space button is off
// once today's show-off went out; both name the player.
void ShowChatButtons(const Controls& c);
void ShowImButtons(const Controls& c);
// The log-in platform's pair.
void ShowPlatformButtons(const Controls& c);
// The photo creator's picture of the photo area as window draws it now; a hidden area stays hidden.
void CreatePhoto(ZoGUIControl* window, ZoGUIPanel* area);
// Whether sender is one of the four share buttons.
bool IsShareButton(const Controls& c, const ZoGUIControl* sender);

// A share button: the photo, then the owner's share of kind to the friend or the feed. The friends
// feed takes one share while feedPending is set.
template <class Owner>
void Share(const Controls& c, ZoGUIControl* window, ZoGUIControl* sender, int kind, bool& feedPending, Owner& owner) {
    if (sender == c.m_btn_CpFriendShare) {
        CreatePhoto(window, c.m_pan_Photo);
        owner.Share2Chirpy(kind, true);
    } else if (sender == c.m_btn_CpZoneShare) {
        if (feedPending) return;
        feedPending = true;
        CreatePhoto(window, c.m_pan_Photo);
        owner.Share2Chirpy(kind, false);
    } else {
        if (CvPlatformUtil::GetIns()->SupportPhotoMsg()) CreatePhoto(window, c.m_pan_Photo);
        owner.Share2Ko(kind, sender == c.m_btn_KoFriendShare);
    }
}

}  // namespace ResultShareSteps

}  // namespace VeyGame
