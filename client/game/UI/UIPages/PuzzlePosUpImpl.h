#pragma once

#include <string>
#include <vector>

#include "PageCallLog.h"
#include "PosUpUIController.h"
#include "PuzzlePosInfo.h"
#include "PuzzlePosUpDesign.h"

namespace VeyGame {

class PuzzleAccountsComp;

// The level mode's passed-a-friend page (page type 171): for every friend the stage (or weekly
// contest) result passed, the player's card and the friend's play the surpass animation, the new
// ranks show and the overtaking may be shared with that friend; after the last friend the result
// scene ends for the level map or the weekly contest. The result component fills the rows and owns
// the page (mPuzzleAccountsComp, not owned; clicks are ignored while it is null). The steps it
// shares with the timed round's page are PosUpUIController's. Main thread only.
class PuzzlePosUpImpl : public PuzzlePosUpDesign, public PageCallLog {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePosUpImpl", &PuzzlePosUpDesign::sRTTI};
    static constexpr std::int32_t kEventButtonSound = 298;

    PuzzlePosUpImpl() = default;
    ~PuzzlePosUpImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The button sound to the owner's entity, then the registered handler.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // 1: the share went out; 2: it failed.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // Shows the page in front and plays the first passed friend; mSelfPos and mPosList are filled.
    void ShowPosUpProcess();
    // The surpass animation of the first row of mPosList; nothing without one.
    void ShowSurpassAnim();
    void SetUpRankInfo(const PuzzlePosInfo& info);
    void SetDownRankInfo(const PuzzlePosInfo& info);
    // Rank -1 on the player's card shows blank.
    void SetUpRankPosition(int rank);
    void SetDownRankPosition(int rank);
    void RefreshSharePanel(bool show);
    // A late head picture: the player's card, or the card of the friend still being shown.
    void RefreshPic(const std::string& openId);
    void CreateParticles();
    void OnShareSuccessful();
    void OnShareFailed();
    // The avatar manager's callback: the page when it exists (never made for a picture).
    static void ReqUserImageCallBack(const char* openId, int);

    void CbDoDrawParticles(ZoGUIEventArgs& args);
    void CbOnShareBtnShown(ZoGUIEventArgs& args);
    void CbDoSendShareMsg(ZoGUIEventArgs& args);
    void CbDoSkipCurrSuprass(ZoGUIEventArgs& args);
    void CbOnSurpassAnimStop(ZoGUIEventArgs& args);

    PosUpUIController mSteps;
    PuzzlePosInfo mSelfPos;
    // The passed friends still to show, first shown first.
    std::vector<PuzzlePosInfo> mPosList;
    std::string mShareOpenId;
    std::string mShareName;
    PuzzleAccountsComp* mPuzzleAccountsComp = nullptr;

private:
    static PosUpUIController::CardUIModelData CardOf(const PuzzlePosInfo& info);
};

}  // namespace VeyGame
