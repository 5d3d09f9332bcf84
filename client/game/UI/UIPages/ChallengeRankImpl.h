#pragma once

#include <cstdint>
#include <string>

#include "ChallengeRank.h"
#include "ControllerLinks.h"

class ZoGUIListBoxAdvItem;

namespace VeyGame {

// The PvP challenge and rank page (page type 42). It keeps the controllers it reports to and
// records the orders it gets from the lobby; its chat phrase panel edits the player's own PvP
// phrases in the phrase store. Main thread only.
class ChallengeRankImpl : public ChallengeRank, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRankImpl", &ChallengeRank::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    void OnEventGainFocus(ZoGUIEventArgs& args) override;
    void OnEventLostFocus(ZoGUIEventArgs& args) override;

    // ---- Chat phrase panel ----
    // Rebuilds the phrase list: one empty row per predefined chat line.
    void RefreshPVPChat();
    // The winner and loser boxes: the saved phrases, else a default conversation text each.
    void RefreshPVPPhraseBoxes();
    // True when the clicked control belongs to a row of the phrase list (the click ends there).
    bool ChatMsgItemClick(ZoGUIEventArgs& args);
    // The text the phrase row of index shows: the saved common phrase when the store holds common
    // phrases, else the predefined line's default text; empty when there is no such line.
    static std::string PhraseRowText(int index);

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
    // Shows the page in front.
    void ShowAnim();
    void CloseAnim() { RecordCall("CloseAnim"); }
    void ResetType() { RecordCall("ResetType"); }

    std::int32_t mDataComplete = 0;
    // The list failure was told once; cleared when the lists are asked for again.
    bool mFailedMessageShown = false;
    // The page was opened from its lobby button.
    bool mOpenedFromButton = false;

private:
    // Moves the phrase panel up (a negative sign: down) by the phrase list's height.
    void LiftChatPanel(int sign);
    // Cuts a box's text to its maximum length, raising its text-changed notice when cut.
    static void CutToMaxLength(ZoGUIEditBox* box);
    // Saves an edited phrase box on focus loss; false when the box is none of the panel's.
    bool SavePhraseBox(ZoGUIControl* sender);
    // The first common phrase saved: every row of the list under its own item index.
    void SaveAllCommonPhrases();
    // The row of the phrase list that holds control, and the row's phrase box; null when none.
    ZoGUIListBoxAdvItem* PhraseRowOf(ZoGUIControl* control) const;
    static ZoGUIEditBox* PhraseBoxOf(const ZoGUIControl* row);
};

}  // namespace VeyGame
