#pragma once

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {

class WeekGameUIComp;

// The contest screen's six star boxes: the thresholds above the star bar, the stars collected and
// the next threshold, the boxes that can be opened now, the box button's pictures and the tickets
// held. The screen creates it and handles the box button.
class WeekGameWeeklyRewardUIController {
public:
    static constexpr int kEventBoxOpened = 752;

    WeekGameWeeklyRewardUIController(ZoGUIControl* window, WeekGameUIComp* comp);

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
    // Asks the contest system to open the next box.
    void ReqOpenGiftBox();
    // The box the server just opened (752 to the entities): its result display with its gifts.
    void OpenBoxAndGetGift();
    // The result display hidden and shown again with its animation, both gifts hidden.
    void RefreshWeelyReward();
    // One gift: its kind's frame and "x<count>"; frame 0 and "None" for no gift.
    static void SetGiftPictureIndexAndNum(ZoGUIPictureCondition* picture, ZoGUILabel* label, int kind, int count);
    void HideWeelyRewardResult();
    bool IsResultShown() const;
    void Update(float) {}
    void CheckAniOver(ZoGUIControl*) {}

    ZoGUIPanel* mPanAni = nullptr;
    struct WeeklyRewardUIModel {
        ZoGUIPanel* pan_WeeklyBox = nullptr;
        ZoGUILabel* lab_keypos = nullptr;
        ZoGUILabel* lab_keyposnum = nullptr;
        ZoGUILabel* lab_PBNow2 = nullptr;
        ZoGUILabel* lab_PBNow1 = nullptr;
        ZoGUILabel* lab_loc1 = nullptr;
        ZoGUILabel* lab_loc2 = nullptr;
        ZoGUIButton* btn_box = nullptr;
        ZoGUIProgressBar* PB_box = nullptr;
        ZoGUILabel* lab_boxTips = nullptr;
        ZoGUIPicture* pic_nobox = nullptr;
        ZoGUIPicture* pic_AniBox = nullptr;
        ZoGUIPicture* pic_box = nullptr;
        ZoGUIPicture* pic_BG = nullptr;
        ZoGUILabel* lab_timesTips = nullptr;
    } mModel;
    ZoGUILabel* mArrowScores[6] = {};
    ZoGUIPanel* mGiftPanel = nullptr;
    // The opened box's two gifts: their panels, pictures and counts.
    ZoGUIPanel* mGiftUp = nullptr;
    ZoGUIPanel* mGiftDown = nullptr;
    ZoGUIPictureCondition* mGiftUpPicture = nullptr;
    ZoGUIPictureCondition* mGiftDownPicture = nullptr;
    ZoGUILabel* mGiftUpNumber = nullptr;
    ZoGUILabel* mGiftDownNumber = nullptr;
    WeekGameUIComp* mComp = nullptr;
};

}  // namespace VeyGame
