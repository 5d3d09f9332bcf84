#pragma once

#include "WeekMatchRecords.h"
#include "WeeklyRankbeginBinder.h"

class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPictureCondition;

namespace VeyGame {

class WeekGameUIComp;

// The contest screen's six star boxes: the thresholds above the star bar, the stars collected and
// the next threshold, the boxes that can be opened now, the box button's pictures and the tickets
// held. The screen creates it and handles the box button.
class WeekGameWeeklyRewardUIController {
public:
    WeekGameWeeklyRewardUIController(const WeeklyRankbeginBinder& ui, WeekGameUIComp* comp);

    void InitWeeklyRewardUIItem();
    void HideUnusedUIItem();
    void LoadDataToSetRewardLevel();
    void InitBoxTips();
    void InitBoxAnimation();
    void InitProgressbar();
    void InitProgressLabel();
    void InitTicketTips();
    // Stars ÷ (2 × T6 − T5), clamped to 0..1; 0 without a player, or while the thresholds make no
    // positive span.
    float GetStarCollectionProgress() const;
    // T6 − T5; 0 without a player.
    int GetMaxStarCountOffset() const;
    // Asks the contest system to open the next box; its answer, 0 without a player.
    int ReqOpenGiftBox();
    // The box the server just opened (752 to the entities): the result display comes back and the
    // opening plays; its end reveals the gifts.
    void OpenBoxAndGetGift();
    // The result display hidden and shown again with its animation, both gifts hidden.
    void RefreshWeelyReward();
    // The opening: the result display with its background and the first label's actor from its
    // start, played once so that its end can reveal the gifts; the reveal's label hidden.
    void PlayBoxOpenAnimation();
    // The reveal: the second label's actor from its start, the stored gift record's one or two gifts
    // shown nearly transparent, fully opaque two frames later.
    void ShowWeelyRewardResult();
    // An animation of control ended: 1 for either gift label (the opening's end reveals the gifts),
    // 0 for any other control.
    int CheckAniOver(ZoGUIControl* control);
    // Each frame: counts down the frames until the gifts are opaque.
    void Update(float seconds);
    // Decodes a gift record: the first entry that applies is gift 1, the second gift 2, and the
    // search stops there. 1 when two were found, else 0; all four outputs start at 0.
    static int ConfigWeeklyRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig& config, int& kind1, int& count1,
                                               int& kind2, int& count2);
    // One gift: its kind's frame and "x<count>"; frame 0 and "None" for no gift.
    static void SetGiftPictureIndexAndNum(ZoGUIPictureCondition* picture, ZoGUILabel* label, int kind, int count);
    void HideWeelyRewardResult();
    // The gifts are revealed (a touch then closes the result).
    bool IsResultShown() const;

    // The screen's controls (the page's binder, which outlives the controller).
    const WeeklyRankbeginBinder& mUi;
    WeekGameUIComp* mComp = nullptr;
    // Frames left until the revealed gifts become opaque.
    int mOpacityFrames = 0;
};

}  // namespace VeyGame
