#pragma once

#include <cstdint>
#include <string>

#include "ControllerLinks.h"
#include "ChallengeRank.h"

namespace VeyGame {

// The PvP challenge and rank page (page type 42). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class ChallengeRankImpl : public ChallengeRank, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRankImpl", &ChallengeRank::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Hides the page and goes back to the lobby page it came from.
    void HideChallengeWnd() { RecordCall("HideChallengeWnd"); }
    void UpdatePVPRankStatus(const std::string& openId, int status) { RecordCall("UpdatePVPRankStatus", openId, status); }
    // What the lobby's PvP table asks of the page; recorded so far.
    void UpdatePVPListStatus(const std::string& openId, int status) { RecordCall("UpdatePVPListStatus", openId, status); }
    void RefreshChallInfo() { RecordCall("RefreshChallInfo"); }
    void RefreshRankInfo() { RecordCall("RefreshRankInfo"); }
    void SetChallengeData(int list) { RecordCall("SetChallengeData", list); }
    void ClearRankList() { RecordCall("ClearRankList"); }
    void ClearChallInfo() { RecordCall("ClearChallInfo"); }
    // 1 once the page's lists are all in; what the page answers is set by its driver so far.
    int CheckChallengeDataSuccess() { return mDataComplete; }
    void CheckRewardChallenge() { RecordCall("CheckRewardChallenge"); }
    void PositionMyItem() { RecordCall("PositionMyItem"); }
    void ShowAnim() { RecordCall("ShowAnim"); }
    void CloseAnim() { RecordCall("CloseAnim"); }
    void ResetType() { RecordCall("ResetType"); }

    std::int32_t mDataComplete = 0;
    // The list failure was told once; cleared when the lists are asked for again.
    bool mFailedMessageShown = false;
    // The page was opened from its lobby button.
    bool mOpenedFromButton = false;
};

}  // namespace VeyGame
