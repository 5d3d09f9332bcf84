#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GUIFlyController.h"
#include "NumberScroll.h"
#include "PuzzleBoardData.h"
#include "PuzzleGameUIDesign.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"

class Zo2DSActorRef;
class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRichText;

namespace VeyGame {

class PuzzleGameUIComp;

// One pass-condition row of the normal upper bar: row r holds r entries in each list.
struct NormalGamePassConSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUILabel*> ticks;
    std::vector<ZoGUIPictureCondition*> icons;
    std::vector<ZoGUILabel*> numbers;
};

// One pass-condition row of the weekly upper bar: row r holds r icons.
struct WeekGamePassConSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> icons;
};

// One card of the normal target tip: its icon and count pairs, the boss picture (null on the card
// that has none) and the score label.
struct NormalGameCloudConditionSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> targets;
    std::vector<ZoGUILabel*> targetNumbers;
    ZoGUIPicture* boss = nullptr;
    ZoGUILabel* scoreNumber = nullptr;
};

// One card of the weekly target tip: card r holds r icons.
struct WeekGameCloudConditionSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> targets;
};

// One price row of the tool buy page.
struct ToolPrice {
    ZoGUIButton* buy = nullptr;
    ZoGUILabel* number = nullptr;
    ZoGUILabel* price = nullptr;
    ZoGUILabel* through = nullptr;
    ZoGUILabel* oldPrice = nullptr;
    ZoGUILabel* nowPrice = nullptr;
    ZoGUILabel* activityItem = nullptr;
    ZoGUIPanel* discount = nullptr;
    // The tool drawn beside the pack's count and the diamond beside its price.
    ZoGUIPictureCondition* packIcon = nullptr;
    ZoGUIPictureCondition* priceIcon = nullptr;
};

// One slot of the tool bar (a "pan_tool<n>" of "pan_Down") given to a tool kind in use.
struct SingleCommonToolUIModel {
    ZoGUIPanel* panel = nullptr;
    ZoGUIPanel* effect = nullptr;
    ZoGUILabel* shineNumber = nullptr;
    ZoGUILabel* shineBoard = nullptr;
    ZoGUILabel* shineOnce = nullptr;
    ZoGUILabel* sales = nullptr;
    ZoGUILabel* onlyToolTip = nullptr;
    ZoGUILabel* onlyToolNumber = nullptr;
    ZoGUILabel* weeklyToolNumber = nullptr;
    ZoGUILabel* toolNumber = nullptr;
    ZoGUIButton* weeklyTool = nullptr;
    ZoGUIButton* tool = nullptr;
    ZoGUIPicture* noUse = nullptr;
    ZoGUIPicture* weeklyNoUse = nullptr;
    ZoGUIPictureCondition* toolIcon = nullptr;
    ZoGUILabel* selectAnim = nullptr;
};

// One flying label of the HUD: the board cell it started from (0, 0 off the board), the label and
// its fly controller, which the record owns.
class FlyingUpBallon {
public:
    FlyingUpBallon() = default;
    virtual ~FlyingUpBallon();
    FlyingUpBallon(const FlyingUpBallon&) = delete;
    FlyingUpBallon& operator=(const FlyingUpBallon&) = delete;

    std::int32_t mRow = 0;
    std::int32_t mCol = 0;
    ZoGUIControl* mLabel = nullptr;              // not owned
    GUIFlyController* mFlyController = nullptr;  // owned
};

// The level stage's head-up display (page type 167): steps or clock, rolling score, score bar and
// stars, pass conditions and the target tip, the tool bar, the buy pages and the pause panel,
// banners and the labels that fly over it, the weekly-contest variant and the tutorial overlay.
// The level UI component drives it; it posts game events back when the player presses a button or
// an animation ends. Main thread only.
//
// In mode 2 (the weekly contest) the step label, stage-number label, score label, score bar and
// star pictures are those of the weekly half, otherwise those of the normal half.
class PuzzleGameUIImpl : public PuzzleGameUIDesign, public GUIFlyControllerReachCallBack {
public:
    static const ZoRTTI sRTTI;

    PuzzleGameUIImpl();
    ~PuzzleGameUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // ---- Frame, drawing, show hook and touches ----
    void Update(float seconds) override;
    void Render() override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnFlyTargetReach(ZoGUIControl* label) override;
    virtual void ShootOneRay(GridPosition& cell);

    // One sprite actor of the named actor file, invisible, scaled and centred by the device
    // adaptation; owned by the caller.
    Zo2DSActorRef* CreateActor(std::string folder, std::string file, std::string actor);
    // Gives a page kept from an earlier stage the state of a freshly built one.
    void ResetForNewStage();

    // ---- Plain displays ----
    void SetStepNumNoAction(int steps);
    void SetStepActionNum(int steps);
    void SetStepLabelNum(int steps);
    void SetTimeNum(int seconds);
    int SwipTimeNumLab(int index);
    void SetScoreNum(int score);
    void SetScrollScore(int shown);
    void SetPassScore(const std::vector<int>& scores);
    void PlayStarAnim(int star);
    void SetStageNo(int stage);
    void ShowPassMessage(bool win, int batchId);
    void ChangeUIToTimeLimit(int seconds);
    void SetDebugInfo(int a, int b, int c);

    // The label the rays fly from, for the level's effects.
    ZoGUILabel* RayShine() const { return mUi.fullScreenAnimationContainerUIModel.lab_Shine_anim; }

    // ---- Pass conditions and target tips ----
    void SetPassCondition(const std::vector<PuzzlePass>& conditions);
    void SetPassWord(const std::string& text);
    void InitTargetTips(const std::vector<PuzzlePass>& conditions);
    void PlayTargetTipsAni();
    void UpdatePassUI(PuzzlePassType type, int value, int subKind);
    void SetPicConditionData(ZoGUIPictureCondition* picture, PuzzlePassType type, int subKind);
    // key: the flight tag carried as the pointer's value (reinterpret_cast<void*>(48) for the
    // balloon picture); null for an unknown key or a control the layout lacks.
    ZoGUIControl* GetPassConditionControl(void* key);
    // A target tip that cannot play still starts the stage: the ready-go request it would have
    // posted goes out one frame late, from Update.
    void PostPendingReadyGo();
    // The target-tip sequence, for the animation-end handler: "pan_TargetTip" ending its show or
    // hide animation, or a fire animation of "lab_Cloud_anim" stopping. args are the toolkit's
    // animation-stop arguments; false (and nothing done) when they are about another control.
    bool OnTargetTipAnimStop(ZoGUIEventArgs& args);
    // The cloud has left: the card is put away and the level is asked for its ready-go (725).
    void FinishTargetTips();

    // ---- Tool bar and item use ----
    // Gives each tool kind in use its slot of the tool bar (from OnBound).
    void BindToolBar();
    int IsGameUse(int propId);
    void InitItemUseState();
    void RefreshItem();
    void RefreshItem(int kind, int bought);
    void ShowAddGiftItem(int kind, int count);
    void UpdateItemUseState(int kind);
    void OnDisableTool(int kind);
    void OnEnableTool(int kind);
    void OnDisableAllTool();
    void OnEnableAllTool();
    int OnUseItem(ZoGUIEventArgs& args);
    void UseToolSuccess(int kind);
    void UseToolFaile();
    void ShowItemUseLimitedMsgBox(int kind);

    // ---- Buy pages and pause panel ----
    void RefreshBuyPage(int propId);
    void CloseBuyPage();
    int OnBuyItem(ZoGUIEventArgs& args);
    void RefreshLimitTime();
    void RefreshBuyPageForBack();
    void RefreshBuyStepPage(int costType, int price, int reserved, bool bomb);
    void RefreshBuyTimePage(int costType, int price, int seconds, int popNumber);
    void ShowBuyStepPage();
    void CloseBuyStepPage(int reserved);
    int OnBuyStep(ZoGUIEventArgs& args);
    int OnBuyTime(ZoGUIEventArgs& args);
    void OpenPausePanel();
    void ClosePausePanel();

    // ---- Animations, banners and flights ----
    void PlayReadyGo();
    void PlayRollBackAnim(bool show, int batchId);
    void PlayChangeAnim(bool show, int batchId);
    void PlayRemain10StepsAnim();
    void PlayRemain5StepsAnim();
    void ShowStepPrize(int batchId);
    void ShowBombWarning();
    void PlayAddThreeStepAnim(bool show, int batchId);
    void ShowAddThreeStepShine();
    // kind 0 a balloon, 1 a candy.
    void OnCollectReach(GridPosition* cell, int kind);
    void OnSodaBottleChessCrush(GridPosition* cell);
    void OnTimeBonusChessCrush(GridPosition* cell);
    void OnStepBonusChessCrush(GridPosition* cell);
    void PlayGiftShexianAnim(int row, int column, int toolKind);
    // The end of an animation of a flown label that has a record in mFlights: moves the flight on
    // or retires it. False when the label has no record or its state waits for nothing here.
    bool OnFlightAnimStop(ZoGUIControl* label);

    // ---- Weekly contest and boss-fight bars ----
    void ChangeUIToWeekGame();
    void Reset4WeekGame();
    void UpdateWeekGameBossHealth(int percent, int value);
    void UpdateWeekGameBossSkillCount(int count);
    void UpdateFightBossUIStatus();

    // ---- Tutorial overlay and move-hint hands ----
    void ShowTouchCover(bool show);
    void ShowAllUIShadow(bool show);
    void ShowNewGuidePanel();
    void HideNewGuidePanel();
    void ShowNewGuideDialog(int icon, float x, float y, const std::string& text);
    void HideNewGuideDialog();
    void ShowNewGuideTouchAnim(float x, float y);
    void HideNewGuideTouchAnim();
    void ShowHollowShadow(int n);
    void HideHollowShadow(int n);
    int CheckTouchinHLRect(int x, int y, int n);
    ZoVector2 GetMaskPanelHLCenter(int n);
    void AcceptPassedButtonClick(ZoGUIEventArgs& args);
    void ShowHandTips(GridPosition cell, int type);
    void HideHandTips(bool forget);
    bool isHandTipRecord() const;

    // ---- The layout's controls in the rows the behaviour walks (from OnBound) ----
    std::array<ZoGUIPicture*, 3> m_pic_Star{};
    std::vector<NormalGamePassConSingleUIModel> m_PassConditions;
    std::array<ZoGUIPicture*, 3> m_pic_WeeklyStar{};
    std::vector<WeekGamePassConSingleUIModel> m_WeeklyPassConditions;
    std::vector<SingleCommonToolUIModel> m_Tools;
    std::vector<ToolPrice> m_ToolPrices;
    std::array<ZoGUILabel*, 3> m_lab_ToolTime{};
    std::array<ZoGUIRichText*, 3> m_rt_ToolTime{};
    std::vector<NormalGameCloudConditionSingleUIModel> m_CloudConditions;
    std::vector<WeekGameCloudConditionSingleUIModel> m_WeeklyCloudConditions;
    std::vector<ZoGUILabel*> m_lab_AniGuide;

    // ---- State (fields in the order of the page's record) ----
    PuzzleGameUIComp* mGameUIComp = nullptr;  // set by the component; not owned
    Zo2DSActorRef* mHandActors[4] = {};       // help_left, help_right, help_up, help_down; owned
    std::int32_t mGameMode = 0;               // 0 steps, 1 time limit, 2 weekly contest
    std::int32_t mTimeLimit = 0;
    std::int32_t mScoreBarMax = 0;
    std::int32_t mPassConditionCount = 0;
    std::int32_t mStepCount = 0;
    NumberScroll mStepScroll;
    std::int32_t mScoreTarget = 0;
    NumberScroll mScoreScroll;
    ZoGUIPictureCondition* mBalloonTargetPic = nullptr;
    ZoGUIPictureCondition* mSugarTargetPic = nullptr;
    ZoGUIPictureCondition* mSodaTargetPic = nullptr;
    ZoGUIPictureCondition* mIceBearTargetPic = nullptr;
    std::vector<FlyingUpBallon*> mFlights;     // owned
    std::vector<FlyingUpBallon*> mRayFlights;  // owned
    std::vector<bool> mToolEnabled;
    bool mCoverPressed = false;
    std::map<int, int> mToolUsesLeft;
    std::int32_t mTargetCard = -1;
    std::int32_t mTargetScaleFrames = 0;
    float mTargetTipSeconds = 1.0f;
    float mTargetTipTimer = 1.0f;
    bool mTargetTipRunning = false;
    bool mRollbackBlocked = false;
    std::int32_t mCounterGoal = 0;
    std::int32_t mPendingGiftTool = -1;
    bool mTimeLabelHeld = false;
    std::int32_t mTimeLabelIndex = -1;
    bool mTimeLabelSwap = false;
    std::int32_t mPassBatchId = -1;
    std::int32_t mChangeBatchId = -1;
    std::int32_t mRollbackBatchId = -1;
    std::int32_t mStepPrizeBatchId = -1;
    std::int32_t mAddThreeBatchId = -1;
    std::vector<int> mWeeklyScoreSegments;

    // ---- Further state of the pass conditions and target tips ----
    bool mReadyGoPending = false;

    // ---- Further state of the tool bar and the buy pages ----
    // The slot of a tool kind (slot k holds kind k + 4); null outside the bar.
    SingleCommonToolUIModel* ToolSlot(int kind);
    // Shows a slot's button of the current mode and hides its cover, or the reverse, and sets its
    // icon frame (2 × slot, plus 1 when greyed); the slot's enabled flag is left alone.
    void ShowToolSlotState(std::size_t slot, bool enabled);
    // The +3 steps marker follows the uses left of the +3 steps tool (none outside time limits).
    void RefreshAddThreeShine();
    // The owned-count label of the current mode shows the player's count, or "+" when none.
    void ShowOwnedToolCount(SingleCommonToolUIModel& slot, int owned);
    // The extra-moves purchase of OnBuyStep and OnBuyTime with the offer list of that key.
    int BuyMoves(ZoGUIEventArgs& args, int offerKey);
    // The price block of the buy-moves page for the next purchase.
    void ShowBuyMovesPrice(int price);
    // The currency block of the buy-moves page: 1 diamonds, 0 gold.
    void ShowBuyMovesCurrency(int costType);
    // Pressing the pause button: refused while a tool is armed or input is locked.
    void OnPausePressed();
    // The discount percentage of an activity when one runs with a percentage other than 0, else 0.
    int DiscountPercent(int activityType, int key1, int key2);
    // The decimal number of a text tag; 0 when it holds none.
    static int TagNumber(const std::string& tag);
    // Null-safe steps on controls: a label's text, a condition picture's frame (none below 0),
    // the show or hide key animation.
    static void PutText(ZoGUILabel* label, const std::string& text);
    static void PutFrame(ZoGUIPictureCondition* picture, int frame);
    // Shows the tool's icon on a tool bar slot's picture, darkened when the tool is greyed.
    static void ShowToolIcon(ZoGUIPictureCondition* picture, int kind, bool greyed);
    static void PlayShowKeys(ZoGUIControl* control);
    static void PlayHideKeys(ZoGUIControl* control);

    // ---- Further state of the animations and flights ----

    // ---- Further state of the weekly contest and boss-fight bars ----

    // ---- Further state of the tutorial overlay ----
    // The move-hint hand last hidden while shown (0 to 3), -1 when none is remembered.
    std::int32_t mHandTipIndex = -1;
    // Cover panel "pan_GuideCover<n>" of the tutorial panel (1 to 4), null for another n.
    ZoGUIPanel* GuideCover(int n) const;
    // Picture "pic_Cover<k>" (1 to 4) of cover panel n, null for another n or k.
    ZoGUIPicture* CoverPicture(int n, int k) const;

protected:
    // The rows above, and the first states the description does not give: the target tip and its
    // cards, the banners' labels, the buy pages' optional parts, the clock panel and the tutorial's
    // parts start hidden, and the clock's warning waits for its moment.
    void OnBound() override;
};

}  // namespace VeyGame
