#pragma once

#include <cstdint>
#include <string>

#include "ChallengeRank.h"
#include "ControllerLinks.h"

class ZoGUIButton;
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

    // ---- PvP rank list ----
    // Rebuilds the rank list from the challenge system: the rows of the current rank page (at most
    // 30), the head item hidden on the first page and the tail item on the last.
    void RefreshRankInfo();
    // Deletes every row of the rank list.
    void ClearRankList();
    // Fills the rank row the list is about to show (args: item index, row control).
    void ShowPVPRankList(ZoGUIEventArgs& args);
    // True when the clicked control belongs to a rank row (the click ends there).
    bool RankListButtonClick(ZoGUIEventArgs& args);
    // True when sender is "btn_Up" or "btn_Down": the previous or next rank page is asked for.
    bool RankPageButtonClick(const ZoGUIControl* sender);
    // The switch-off confirmation's answer: button 0 stops accepting challenges.
    void UnAcceptPVPConform(int button, void* data);
    // Status 2 (or 1 on the player's own row) passes the versus panel of the player's shown rows
    // to ControlVSButton.
    void UpdatePVPRankStatus(const std::string& openId, int status);
    // Scrolls the rank list so that the player's own row shows near the top.
    void PositionMyItem();
    // Head-picture callback of the rank rows; the page is looked up, never created.
    static void UserImage_CallBack(const char* openId, int result);
    // Every shown rank row of the player shows his cached head picture.
    void SetRankImageContent(const std::string& openId);
    // Hides a row's versus panel whatever the status; null is ignored.
    void ControlVSButton(ZoGUIControl* panel, int status);

    // The rank list's head and tail buttons: the previous and the next rank page.
    ZoGUIButton* mBtnUp = nullptr;
    ZoGUIButton* mBtnDown = nullptr;

    // Hides the page and goes back to the lobby page it came from.
    void HideChallengeWnd() { RecordCall("HideChallengeWnd"); }
    // What the lobby's PvP table asks of the page; recorded so far.
    void UpdatePVPListStatus(const std::string& openId, int status) { RecordCall("UpdatePVPListStatus", openId, status); }
    void RefreshChallInfo() { RecordCall("RefreshChallInfo"); }
    void SetChallengeData(int list) { RecordCall("SetChallengeData", list); }
    void ClearChallInfo() { RecordCall("ClearChallInfo"); }
    // 1 once the page's lists are all in; what the page answers is set by its driver so far.
    int CheckChallengeDataSuccess() { return mDataComplete; }
    void CheckRewardChallenge() { RecordCall("CheckRewardChallenge"); }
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

    // Binds mBtnUp and mBtnDown once the list's head and tail items exist.
    void BindRankPaging();
    // Stores the pending challenge (kind 0 a new one, 1 an answer) and leaves for the item page.
    void LeaveRankForItemPage(std::int32_t kind, const std::string& openId);
};

}  // namespace VeyGame
