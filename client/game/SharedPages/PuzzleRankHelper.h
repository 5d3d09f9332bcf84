#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FriendItemHelper.h"
#include "PanelType.h"
#include "Player.h"
#include "StageRecords.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUIEventArgs;
class ZoGUILabel;
class ZoGUIListBoxAdvItem;
class ZoGUIListBoxRow;

namespace VeyGame {

struct LocalPlayerInfo;

// A friend's heart switch as the change notice carries it; the strip only refreshes the row.
enum SwitchStatus { kSwitchOff = 0, kSwitchOn = 1 };

// The friends' ranking strip of the level-start card and the level result page: up to three rows
// of a stage's friends' ranking (stage mode) or of the weekly contest's ranking, the first and
// self views behind two buttons, an empty tip and heart sending. A plain member of its page, which
// binds it once and drives it from its hooks. Main thread only.
class PuzzleRankHelper {
public:
    // Rows the strip shows at most.
    static constexpr int kRows = 3;
    // New-player flag bit set once the heart tutorial is done, and its tutorial action.
    static constexpr int kHeartTutorialFlag = 13;
    static constexpr std::int32_t kHeartTutorialAction = 13;
    // Log-in platform of a guest.
    static constexpr std::int32_t kGuestPlatform = 5;
    // Seconds pages show a running heart cooldown after a tap.
    static constexpr std::uint64_t kCooldownShowSeconds = 3;
    // Frames of a row's "PicCon_giveheart".
    static constexpr unsigned long kHeartReady = 0;
    static constexpr unsigned long kHeartCooling = 1;
    static constexpr unsigned long kHeartNone = 4;
    static constexpr unsigned long kHeartRefused = 5;

    PuzzleRankHelper();
    ~PuzzleRankHelper();
    PuzzleRankHelper(const PuzzleRankHelper&) = delete;
    PuzzleRankHelper& operator=(const PuzzleRankHelper&) = delete;

    // Takes the strip's controls from the page's bound controls (the page's description hides
    // the buttons and the tip); they must outlive the strip. owner is the page the strip belongs
    // to: the requests it sends are asked for that page.
    template <class Page>
    void Bind(const Page& ui, PanelType owner) {
        Bind(ui.btn_gotofirst, ui.btn_gotoself, ui.listB_levelfriend, ui.lab_nofriend, owner);
    }
    void Bind(ZoGUIButton* gotoFirst, ZoGUIButton* gotoSelf, ZoGUIListBoxRow* list, ZoGUILabel* noFriend,
              PanelType owner);
    // Rebuilds the strip from the cached ranking, or asks the server for it.
    void Refresh(bool afterGame, bool updateOwnScore, bool weekGame);
    // Empties the list and the entries and hides both buttons.
    void Init();
    void InitBaseRank();
    void InitDetailRank();
    void OnShowFirstRank(bool detail);
    void OnShowSelfRank(bool detail);
    void OnShowFirstRankWeekGame(bool detail);
    void OnShowSelfRankWeekGame(bool detail);
    // True when the click belonged to the strip and was handled.
    bool HandleButtonClick(ZoGUIEventArgs& args);
    void SendHeartToFriend(ZoGUIListBoxAdvItem* row);
    void RefreshHeartStatus(ZoGUIListBoxAdvItem* row);
    void RefreshHeartStatus(const std::string& openId);
    void HideHeartStatus(ZoGUIListBoxAdvItem* row);
    // Refreshes that friend's row; the status itself is not needed.
    void UpdateRankStatus(const std::string& openId, SwitchStatus status);
    // The row whose user text is openId, or null.
    ZoGUIListBoxAdvItem* GetItemByUin(const std::string& openId) const;
    void SetRankImageContent(const std::string& openId);
    // The own entry's rank number; -1 when absent or without entries.
    int GetSelfRank() const;
    // Whether the current stage's ranking holds the player.
    bool SelfInRank() const;
    // Deletes all rows and inserts min(n, 3) empty rows.
    void ResetRankListSize(int n);
    void RefreshRankBtn();
    void RefreshRankEmptyTip();
    void RefreshRankEmptyTipWeekGame();
    // The own score improved: moves the own entry up locally without asking the server.
    void UpdateRankOffline(const StageIDStruct& stage, int score);
    void UpdateWeekGameRankOffLine(int score);

    // Whether a stage's ranking is missing or older than the level system's rank interval.
    static bool IsRankTimeOut(int stageId);
    // The stage's ranking arrived now (online time).
    static void UpdateFetchRankTime(int stageId);
    static void ClearFetchRankTime();

    // The strip's controls; null until bound.
    ZoGUIButton* m_pBtnGotoFirst;
    ZoGUIButton* m_pBtnGotoSelf;
    ZoGUIListBoxRow* m_pRankList;
    ZoGUILabel* m_pLabNoFriend;
    std::vector<PkgCS::StageRank> m_RankEntries;
    FriendItemHelper m_FriendItemHelper;
    // Avatar-download callback handed to the row filler; set by the page.
    FriendItemHelper::AvatarReady m_pfnImageCallBack;
    bool m_bWeekGame;
    // The page the strip belongs to.
    PanelType mOwnerPage = PanelType_None;

    // Stage id to the online time at which its ranking was last received; shared by every strip.
    static std::map<int, std::uint64_t> m_FetchRankTimeMap;

private:
    void RefreshHeartStatus(ZoGUIListBoxAdvItem* item, const tpl_LevelFriendBinder& row);
    void FillBaseRow(int row, const PkgCS::StageRank& entry);
    void FillWeekBaseRow(int row, const LocalPlayerInfo* entry);
    std::vector<PkgCS::StageRank> SelfWindow() const;
    bool IsOwn(const std::string& openId) const;
};

}  // namespace VeyGame
