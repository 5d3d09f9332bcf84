#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "NumberScroll.h"
#include "PuzzleAccountDesign.h"
#include "PuzzleRankHelper.h"

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

class PuzzleAccountsComp;
struct PassInfo;

// The configured priority of an unmet pass condition (0 for ids the table lacks).
int GetPriority(const PassInfo& info);
// The sort order of unmet pass conditions: higher priority first.
bool PriorityCompare(const PassInfo& a, const PassInfo& b);

// The level result (page type 165). It opens with what the client knows (won or lost, the rolling
// score, the stars, the friends of the stage) and switches to its final state, with the buttons,
// when the result component hands it the server's answer to the report. Its buttons set the level
// map's entry value and leave for the map, the tool offer or the pet pages. The registry owns it;
// the result component attaches itself and clears itself when it goes. Main thread only.
class PuzzleAccountImpl : public PuzzleAccountDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleAccountImpl", &VeyWindow::sRTTI};
    static const char* const PETHOMEWINDOW_ENTITY;
    // Frames of the score roll (two seconds at 30 frames a second).
    static constexpr std::int32_t kScoreRollSteps = 60;
    // The level map's entry values the buttons set.
    static constexpr std::int32_t kEntryBack = 1;
    static constexpr std::int32_t kEntryBackFirstPass = 3;
    static constexpr std::int32_t kEntryRestart = 5;
    static constexpr std::int32_t kEntryNext = 7;
    static constexpr std::int32_t kEntryNextFirstPass = 8;

    PuzzleAccountImpl();
    ~PuzzleAccountImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the page with its provisional state.
    void ControlShow();
    void Refresh() {}
    void RefreshUI();
    void ResetUI();
    // 1 or more: the pass panel with its buttons; 0: neither panel; below 0: the failure panel.
    void SwitchSuccessAndFailPan(int mode);
    void ShowSuccessButton();
    // The server's answer to the report: accepted, or refused / unanswered with its code.
    void OnReqStageReportRes(bool ok, int errorCode);
    // The reason of a failure: the report's own failure with its code, a tick bomb or random event,
    // else the unmet pass condition of the highest priority (boss stages: the pet-home hint). repeat:
    // the reply-time call, which does not replay a boss reason's animation.
    void SetFailPassReason(bool requestFailed, int value, bool repeat);
    // Puts the hint animation name of the hint sprite file into the control's first animation;
    // false, keeping the current one, when the file or the animation is missing.
    bool LevelUpUIRefresh(ZoGUIControl* control, const std::string& name);
    void SetScoreBySplit(int score);
    // Leaves the result for the overtaking page, the level map or the weekly contest.
    void EnterPuzzleOrPosUp();
    void ShowPet();
    void SetDailyQuestBonus(int icon, int amount, const std::string& text);
    void ShowDailyQuestComplete(bool show);
    void ShowDailyQuestBonus(bool show);
    // The rewards of a won stage: the final ones once the report was accepted.
    void SetRewardAndSpecialUI();
    void InitPetAdd();
    // Toggles the pet's share.
    void ShowPetAdd();
    // The part of the final score the pet's bonus contributed.
    static int GetPetAddScore();
    // The player's level bar and the experience the stage gives.
    void SetExpUI();
    // The ranking's avatar callback: redraws that friend's row when the page exists.
    static void UserImageCallBack(const char* openId, int);

    // Sharing a won stage (PuzzleAccountShare.cpp).
    // The share kind of the result.
    static constexpr int kShareKind = 2;
    // The success panel's share buttons and the share panel's; true when sender was one of them.
    bool HandleShareClick(ZoGUIControl* sender);
    // Opens the share panel of the log-in platform over the friends' ranking.
    void ShowShareToPanel();
    void ShowCpSharePanel();
    void ShowKoSharePanel();
    // Captures the photo area (shown for the capture when hidden) into the photo creator.
    void CreatePhoto(int);

    // Not owned; null until the result component attaches, and again once it is gone.
    PuzzleAccountsComp* mPuzzleAccountsComp = nullptr;
    PuzzleRankHelper mRankHelper;
    NumberScroll mScoreScroll;
    // Made on the first my-pet press and reused; owned by the entity manager.
    Talum::Entity* mPetHomeEntity = nullptr;
    bool mScoreRollDone = true;
    bool mFeedShared = false;

private:
    // One of the four reward panels (the member's and the others', of a pass and of a first pass),
    // as the coin code reads them alike; what a panel lacks is null.
    struct RewardPanel {
        ZoGUIPanel* m_pan;
        ZoGUILabel* m_lab_getcoin;
        ZoGUILabel* m_lab_VipAddNum;
        ZoGUILabel* m_lab_MoneyAdd;
        ZoGUIPicture* m_pic_ChirpyLogo;
        ZoGUIPictureCondition* m_picc_KoVIPIcon;
        ZoGUILabel* m_lab_numFirst;
        ZoGUIPictureCondition* m_picc_First;
        ZoGUIPicture* m_pic_getcoin;
        ZoGUIPicture* m_pic_getscore;
    };
    RewardPanel KoVipPassReward() const;
    RewardPanel KoVipFirstPassReward() const;
    RewardPanel FirstPassReward() const;
    RewardPanel PassReward() const;
    // The one-, two- and three-star animations, in this order.
    std::array<ZoGUILabel*, 3> StarAnims() const;
    // The friends of the stage or of the weekly contest below the friends panel, and the level or
    // the weekly area.
    void OnBound() override;
    // The coins of the stage in the member or card panel, or in the other one.
    void ShowCoins(const RewardPanel& vip, const RewardPanel& other);
    // The coins, or an activity stage's score reward.
    void ShowStageCoins();
    static bool IsWeekGame();
    static bool IsWin();
    static void Post(std::int32_t id);
    static void SetEntry(std::int32_t value);
    void PressedBack();
    void PressedConfirm();
    void PressedNext();
    void PressedRestart();
    void PressedMyPet();
    // The tool offer when it is due, else the level map.
    void OfferOrLeave();
    // The daily quest's notice: its second animation after the first; a tap during the first
    // skips to the second with the bonus shown.
    void DailyQuestSecondAnim();
    void SkipDailyQuestAnim();
};

}  // namespace VeyGame
