#pragma once

#include <cstdint>
#include <string>

#include "GetMedalDesign.h"

class ZoParticleSFX;

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

class LobbyPageHost;
class RoundResultPageHost;

// The weekly medal pop-up (page type 15): the medal of a place among the first three of the weekly
// friends' ranking with its text, two particle effects and the confirm buttons. The result
// controller opens it after a round that took such a place, the lobby controller for a pending
// grade; each attach call prepares it for its opener, whose controller the confirm button hands
// back to. In the lobby, for the first place with the log-in configuration's switch 8 on, a photo
// of the pop-up can be shared through the log-in platform. Main thread only.
class GetMedalImpl : public GetMedalDesign {
public:
    inline static const ZoRTTI sRTTI{"GetMedalImpl", &VeyWindow::sRTTI};
    // Who opened the pop-up.
    static constexpr std::int32_t kOpenerResult = 0;
    static constexpr std::int32_t kOpenerLobby = 1;
    // The share message of a medal.
    static constexpr int kShareMedal = 5;
    // Particle templates of the two effects.
    static constexpr int kGlowParticle = 1;
    static constexpr int kBurstParticle = 2;

    GetMedalImpl() = default;
    // Deletes the two effects.
    ~GetMedalImpl() override;
    GetMedalImpl(const GetMedalImpl&) = delete;
    GetMedalImpl& operator=(const GetMedalImpl&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    // A tap on the share panel's backdrop closes the panel.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    // The end of the share panel's show animation shows its backdrop and mark.
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // 1: the last share went out; 2: it failed; other messages are ignored.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // Prepares the pop-up for the result screen and remembers its controller; null only detaches
    // (the page is left as it is).
    void AttachUIAccounts(RoundResultPageHost* owner);
    // Prepares the pop-up for the lobby and remembers its controller; null only detaches.
    void AttachMainWindow(LobbyPageHost* owner);
    // The medal and text of grade 0, 1 or 2 (first to third place) for the current opener, and in
    // the lobby its buttons; any other grade empties the text.
    void SetMedalInfo(int grade);
    void CreateParticle();
    void ShowShareToPanel();
    void ShowCpSharePanel();
    void ShowKoSharePanel();
    void HideShareToPanel();
    // Captures the pop-up on share message 5's area for the share functions; false (and nothing
    // captured) when the message is missing.
    bool CreatePhoto();
    // The content of share message 5; empty when it is missing.
    static std::string GetRealMedalGotDesc();
    void OnShareSuccessful();
    void OnShareFailed();

    // The result controller while it opened the pop-up; not owned.
    RoundResultPageHost* mAccountsComp = nullptr;
    // The lobby controller while it opened the pop-up; not owned.
    LobbyPageHost* mMainWindowComp = nullptr;
    std::int32_t mOpener = kOpenerResult;
    // Set while a share to the chat service's friends feed is under way.
    bool mFeedSharing = false;
    // Owned; null when their templates are missing.
    ZoParticleSFX* mGlow = nullptr;
    ZoParticleSFX* mBurst = nullptr;

private:
    // Makes both effects.
    void OnBound() override;
    // The entity of the opener's controller; null when none.
    Talum::Entity* OwnerEntity() const;
    // Both variants of the share panel: only the pair given shows, the panel replays its show.
    void OpenSharePanel(ZoGUIButton* toFriend, ZoGUIButton* toAll);
    void OnShareButton(ZoGUIControl* sender);
};

}  // namespace VeyGame
