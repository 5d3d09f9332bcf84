#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ChallengeRank.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUIEditBox;
class ZoGUIListBoxAdvItem;

namespace VeyGame {

class MainWindowComp;
class Player;

// Which of the page's three lists: the PvP rank page, the challenges the player sent, those he
// received.
using ChallengeListType = std::int32_t;
// What a row's versus panel should offer (the page hides the panel whatever it is).
using ChallengeVSUIStatus = std::int32_t;

// The PvP challenge and rank page (page type 42): the rank panel with the PvP rank list, the
// challenge panel with the player's current challenges, and the chat phrase panel that edits the
// player's own PvP phrases in the phrase store. The lobby's controller owns the way in and out and
// forwards the hub's replies; the page keeps no challenge data of its own. Main thread only.
class ChallengeRankImpl : public ChallengeRank {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRankImpl", &VeyWindow::sRTTI};

    static constexpr ChallengeListType kListRank = 0;
    static constexpr ChallengeListType kListSent = 1;
    static constexpr ChallengeListType kListReceived = 2;

    ChallengeRankImpl();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    void OnEventGainFocus(ZoGUIEventArgs& args) override;
    void OnEventLostFocus(ZoGUIEventArgs& args) override;

    // ---- The page ----
    // Opens the page: with the match lobby's button, on the challenge panel when the player has
    // received a challenge, else on the rank panel; otherwise on the panel it showed.
    void ShowAnim();
    // Plays the rank panel's hide animation (the page hides at its end) and hides the challenge panel.
    void CloseAnim();
    // Hides the page with its animation; nothing without an owner.
    void HideChallengeWnd();
    // Every list not loaded in this round.
    void ResetType();
    // List type has arrived; an unknown type is ignored.
    void SetChallengeData(ChallengeListType type);
    // 1 when all three lists of the round have arrived, else 0.
    int CheckChallengeDataSuccess() const;
    // Offers the reward of the first finished challenge the player sent and won or lost (state 2),
    // once all three lists are in and while the page shows.
    void CheckRewardChallenge();
    // 1 when the world match may be entered now; else shows why and answers 0.
    int CheckWorldMatchBtn();
    // Hides a row's versus panel whatever the status; null is ignored.
    void ControlVSButton(ZoGUIControl* panel, ChallengeVSUIStatus status);

    // The lists that have arrived in the current loading round, by ChallengeListType.
    std::map<ChallengeListType, bool> mListLoaded;
    // "btn_Up" and "btn_Down", in the rank list's head and tail items: they page the rank list.
    ZoGUIButton* mBtnUp = nullptr;
    ZoGUIButton* mBtnDown = nullptr;
    // The list failure was told in this loading round; cleared when the page shows and when the
    // lists are asked for again.
    bool mListFailShown = false;
    // The page is being opened with the match lobby's challenge button.
    bool mOpenedFromButton = false;

    // ---- Challenge list ----
    // Rebuilds the challenge list: one row per current challenge, the badge and the empty state.
    void RefreshChallInfo();
    void ClearChallInfo();
    // Fills the challenge row the list is about to show.
    void ShowChallist(ZoGUIEventArgs& args);
    // True when the click was one of the challenge list's.
    bool ChallListButtonClick(ZoGUIEventArgs& args);
    // Status 5 hides the versus panel of the shown rows of that player.
    void UpdatePVPListStatus(const std::string& openId, ChallengeVSUIStatus status);
    // The head-picture answer for a challenge row: finds the page without making it.
    static void ChallUserImage_CallBack(const char* openId, int result);
    void SetChallImageContent(const std::string& openId);
    // The duration text of a challenge row: days, hours or minutes (at least 1) with their unit.
    static std::string ChallengeAgeText(double seconds);

    // ---- Rank list (ChallengeRankRanks.cpp) ----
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

    // The lobby's controller the page reports its buttons and closing to (not owned; null when none).
    MainWindowComp* mMainWindowComp = nullptr;

protected:
    // The hint badge hidden, the paging buttons bound from the rank list's head and tail rows,
    // and the match button's holiday background.
    void OnBound() override;

private:
    // The button sounds the lobby plays (game events to the entity manager): help, back, confirm.
    static constexpr std::int32_t kSoundHelp = 296;
    static constexpr std::int32_t kSoundBack = 297;
    static constexpr std::int32_t kSoundConfirm = 298;
    // Game event id to the entity manager, without data.
    static void PostToEntities(std::int32_t id);
    // The lobby's challenge error pop-up (GameEvent_ChallengeError to the GUI manager): a challenge that
    // cannot be taken from a row of either list.
    static void PostChallengeError();
    // The PvP stage of a cup count by the challenge levels; -1 before they are known.
    static int PvpStageOf(std::int64_t cups);
    // The currency bar (made when missing) in front of the page.
    static void CurrencyBarToFront();
    // Back from the rank panel to the match lobby, dropping the pending challenge.
    void LeaveForMatchLobby();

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
    static ZoGUIEditBox* PhraseBoxOf(ZoGUIControl* row);

    // Stores the pending challenge (kind 0 a new one, 1 an answer) and leaves for the item page.
    void LeaveRankForItemPage(std::int32_t kind, const std::string& openId);
};

}  // namespace VeyGame
