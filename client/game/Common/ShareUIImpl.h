#pragma once

#include <cstdint>
#include <string>

#include "ShareUIDesign.h"

namespace VeyGame {

// The share dialog (page type 37): asks the player to confirm a share, then waits for its outcome
// and shows success, or failure with a retry. A share of a result screen (types 4 and 26) goes
// back to its result component by GameEvent_SendResultShare; any other goes to the social space through the
// game server. The outcome arrives as the registry's notification 1 or 2; a share that no answer
// reaches fails once the request hub's time-out has passed.
class ShareUIImpl : public ShareUIDesign {
public:
    static const ZoRTTI sRTTI;
    // The friend-overtaken shares of the timed-round and the level result.
    static constexpr std::int32_t kShareTimedRound = 4;
    static constexpr std::int32_t kShareLevel = 26;
    // Log-in kinds: the chat app shows dialog index 0; only the IM app has the status check.
    static constexpr std::int32_t kChatLogin = 1;
    static constexpr std::int32_t kImLogin = 2;

    ShareUIImpl();
    ~ShareUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Clicks are dropped while the card animates.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // 1: the share succeeded; 2: it failed; other codes are ignored.
    void Notify(KestrelCtrlMsg msg, void* data) override;
    // Fails a share still waiting once the request hub's time-out has passed.
    void Update(float seconds) override;

    // Fills the dialog with share message type, the caller's text and whether the social-space
    // share status is ignored; the caller shows the page.
    void Share(int type, const std::string& text, bool skipStatusCheck);

    // 0 chat app, 2 a result screen's share, 1 any other: the logo, title and outcome texts.
    int DialogIndex() const;
    // Whether a sent share waits for its outcome.
    bool Waiting() const { return mWaitingSince >= 0.0; }

    std::int32_t mShareId = 0;
    bool mSkipStatusCheck = false;
    std::string mText;

protected:
    // Binds the window's show and hide, the card's hide and the five buttons to their handlers.
    void OnBound() override;

private:
    void CbOnBaseWindowShow(ZoGUIEventArgs& args);
    void CbOnBaseWindowHide(ZoGUIEventArgs& args);
    void CbOnSharePanelHide(ZoGUIEventArgs& args);
    void CbDoSendShareMsg(ZoGUIEventArgs& args);
    void CbDoCloseSelf(ZoGUIEventArgs& args);

    void ResetPerformance();
    void OnShareSuccessful();
    void OnShareFailed();
    void CheckLumeoStatus();
    void SetEnableAll(bool on);
    void LoadSharePicture(const std::string& file);
    bool CardMoving() const;

    // The monotonic time the share went out at; negative while none waits.
    double mWaitingSince = -1.0;
};

}  // namespace VeyGame
