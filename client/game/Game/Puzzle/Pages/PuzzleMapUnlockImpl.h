#pragma once

#include <cstdint>
#include <vector>

#include "PuzzleMapUnlockDesign.h"

namespace VeyGame {

class PuzzleWindowComp;
struct LocalPlayerInfo;

// The small-map unlock page (page type 170): the stars the next small map needs against those
// collected on the current one, the diamond price of the missing stars, the friends who already
// reached the next map, and after a successful unlock the star bar filling step by step, the
// unlock effects and the hand-over to the scroll map. The level-mode window component opens it,
// runs the unlock and passes the results on. Main thread only.
class PuzzleMapUnlockImpl : public PuzzleMapUnlockDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMapUnlockImpl", &VeyWindow::sRTTI};
    // At most this many friends' avatars.
    static constexpr int kFriendRows = 6;
    // The star bar fills by this much every step.
    static constexpr double kBarStep = 0.015;
    static constexpr float kStepSeconds = 0.15f;

    PuzzleMapUnlockImpl() = default;
    // Cancels a pending star-bar step, which would call into a freed page.
    ~PuzzleMapUnlockImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    void ControlShow();
    void ControlHide();
    // Game events 173 and 174: the friends of the next map arrived, or did not.
    void ReqSmallMapFriendsSuccess();
    void ReqSmallMapFriendsFail();
    // Game event 652.
    void UnlockSmallMapSuccess();
    // Game event 653 (showMessage) and the window component's unlock when diamonds are short.
    void UnlockSmallMapFail(bool showMessage);
    // One step of the star bar; a timer callback.
    void StepStarsBar(unsigned timerId);
    // The avatar manager's callback: the page, when it exists, puts the avatar into its rows.
    static void UserImage_CallBack(const char* key, int result);
    void SetUserImageContent(const char* key);
    // Stars the next small map needs (-1 without a current small map) and stars collected on the
    // current one.
    static int GetStarCountForUnlock();
    static int GetCurCollectStar();

    // Friends shown, in list order; entries of the level-world model, not owned.
    std::vector<LocalPlayerInfo*> mFriends;
    unsigned mStepTimerId = 0;
    std::int32_t mActivityId = 0;
    std::int32_t mSmallMap = 0;

    // The level-mode window component that drives the page (not owned); null while none does.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;

private:
    void RefresUI();
    void ResetFriendListSize();
    void ShowFriendList();
    void RefreshFriendList();
    void CancelStepTimer();
};

}  // namespace VeyGame
