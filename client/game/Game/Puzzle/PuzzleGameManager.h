#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "Core/Singleton.h"
#include "Core/Vec2D.h"
#include "Entity/Component/AI/AIComponent.h"
#include "GameEvent.h"
#include "RemoveLogic/Common/Any.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"
#include "ZoColor.h"

namespace VeyGame {

class AnalysisAnimationBatch;
class LocalPlayGameManager;
class PuzzleGameAI;
class PuzzleNewBieSys;
class StateManage;
class WeekGameBossAnimationController;

// The level tools, as the tool buttons and the tool states name them.
enum ToolType : std::int32_t {
    TOOL_HAMMER = 4,
    TOOL_SWAP = 5,
    TOOL_SPECIAL = 6,
    TOOL_REARRANGE = 7,
    TOOL_ROLLBACK = 8,
    TOOL_THREE_STEPS = 9,
};

// The display controls whose screen position flying items ask for.
enum UIPosition : std::int32_t {
    UI_POS_COLLECT_1 = 0,
    UI_POS_CANDY = 1,
    UI_POS_TIME = 2,
    UI_POS_LAST_BLIK = 3,
    UI_POS_ICE_COLLECT = 4,
    UI_POS_ICE_COLLECT_OFFSET = 5,
};

// Game event ids of the level scene (kind 10).
enum PuzzleGameEvent : std::int32_t {
    EVENT_WORLD_LOAD_OVER = GameEvent_WorldLoaded,
    EVENT_PUZZLE_STAGE_READY = 23,
    EVENT_PUZZLE_CELL_SELECTED = 36,
    EVENT_PUZZLE_SWAP_FAILED = 38,
    EVENT_PUZZLE_SOUND_DROP_LAND = 43,
    EVENT_PUZZLE_TIPS_EFFECT_SHOW = 68,
    EVENT_PUZZLE_TIPS_EFFECT_HIDE = 69,
    EVENT_PUZZLE_HAND_TIPS_SHOW = 71,
    EVENT_PUZZLE_HAND_TIPS_HIDE = 72,
    EVENT_WEEK_GAME_START_SUCCESS = GameEvent_WeekGameStartSuccess,
    EVENT_WEEK_GAME_TIME_OUT = 145,
    EVENT_WEEK_GAME_DEBUG_INFO = 149,
    EVENT_PUZZLE_SOUND_WAVE_CREATE = 318,
    EVENT_PUZZLE_SOUND_HURRICANE_CREATE = 319,
    EVENT_PUZZLE_SOUND_GAS_CREATE = 320,
    EVENT_PUZZLE_SOUND_WAVE_FIRE = 321,
    EVENT_PUZZLE_SOUND_HURRICANE_FIRE = 322,
    EVENT_PUZZLE_SOUND_REARRANGE = 323,
    EVENT_PUZZLE_SOUND_LAST_BLIK = 324,
    EVENT_PUZZLE_SOUND_COLLECT_1_DONE = 325,
    EVENT_PUZZLE_SOUND_BOX_BREAK = 326,
    EVENT_PUZZLE_SOUND_ICE_BREAK = 327,
    EVENT_PUZZLE_SOUND_CAGE_OPEN = 328,
    EVENT_PUZZLE_SOUND_STAGE_WIN = 329,
    EVENT_PUZZLE_SOUND_STAGE_FAIL = 330,
    EVENT_PUZZLE_SOUND_STAR = 331,
    EVENT_PUZZLE_SOUND_TEN_MOVES_LEFT = 332,
    EVENT_PUZZLE_SOUND_FIVE_MOVES_LEFT = 333,
    EVENT_PUZZLE_SOUND_TOOL_BUTTON = 334,
    EVENT_PUZZLE_SOUND_COLLECT_1_CREATE = 335,
    EVENT_PUZZLE_SOUND_COLLECT_1_FLY = 336,
    EVENT_PUZZLE_SOUND_HAMMER_USED = 337,
    EVENT_PUZZLE_SOUND_SWAP_FIRST_CELL = 338,
    EVENT_PUZZLE_SOUND_SWAP_TOOL_USED = 339,
    EVENT_PUZZLE_SOUND_SPECIAL_CELL = 340,
    EVENT_PUZZLE_SOUND_SPECIAL_TOOL_USED = 341,
    EVENT_PUZZLE_SOUND_ROLLBACK_USED = 342,
    EVENT_PUZZLE_SOUND_GAS = 344,
    EVENT_PUZZLE_SOUND_GAS_CLEAR = 345,
    EVENT_PUZZLE_SOUND_SPECIAL_GAS = 346,
    EVENT_PUZZLE_SOUND_GAS_CLEAR_2 = 347,
    EVENT_PUZZLE_SOUND_COMBO_1 = 348,
    EVENT_PUZZLE_SOUND_COMBO_2 = 349,
    EVENT_PUZZLE_SOUND_COMBO_3 = 350,
    EVENT_PUZZLE_SOUND_COMBO_4 = 351,
    EVENT_PUZZLE_SOUND_COMBO_5 = 352,
    EVENT_PUZZLE_PRAISE_3 = 353,
    EVENT_PUZZLE_PRAISE_4 = 354,
    EVENT_PUZZLE_PRAISE_5 = 355,
    EVENT_PUZZLE_PRAISE_LAST_BLIK = 356,
    EVENT_PUZZLE_SOUND_RAY_CRUSH = 357,
    EVENT_PUZZLE_STEPS_CHANGED = 519,
    EVENT_PUZZLE_STEPS_SET = 520,
    EVENT_PUZZLE_PASS_SCORE = 528,
    EVENT_PUZZLE_PASS_STEPS = 530,
    EVENT_PUZZLE_TOOL_BUTTON = 622,
    EVENT_PUZZLE_TOOL_USE_OK = 624,
    EVENT_PUZZLE_TOOL_CANCELLED = 625,
    EVENT_PUZZLE_INPUT_RESUME = 626,
    EVENT_PUZZLE_TOOL_USE_END = 627,
    EVENT_PUZZLE_TOOL_DISABLE_A = 628,
    EVENT_PUZZLE_TOOL_ENABLE_A = 629,
    EVENT_PUZZLE_TOOL_ENABLE_B = 630,
    EVENT_PUZZLE_TOOL_DISABLE_B = 631,
    EVENT_PUZZLE_BUY_PAGE_OPEN = 634,
    EVENT_PUZZLE_BUY_PAGE_CLOSE = 635,
    EVENT_PUZZLE_TIME_LIMIT_INIT = 636,
    EVENT_PUZZLE_WEEK_GAME_INIT = 637,
    EVENT_PUZZLE_QUERY_COLLECT_1_POS = 638,
    EVENT_PUZZLE_QUERY_ICE_COLLECT_OFFSET = 643,
    EVENT_PUZZLE_BUY_STEP_SUCCESS = GameEvent_LevelStepsBought,
    EVENT_PUZZLE_BUY_STEP_CANCEL = 648,
    EVENT_PUZZLE_STAR_REACHED = 663,
    EVENT_PUZZLE_PASS_BANNER = 684,
    EVENT_PUZZLE_FAIL_BANNER = 685,
    EVENT_PUZZLE_LAST_BLIK_BANNER = 686,
    EVENT_PUZZLE_STAGE_OVER = 689,
    EVENT_PUZZLE_LEAVE_STAGE = 690,
    EVENT_PUZZLE_CELL_TOUCHED = 691,
    EVENT_PUZZLE_TOOL_CHOSEN_4 = 692,
    EVENT_PUZZLE_TOOL_CHOSEN_5 = 693,
    EVENT_PUZZLE_TOOL_CHOSEN_6 = 694,
    EVENT_PUZZLE_TOOL_CHOSEN_7 = 695,
    EVENT_PUZZLE_TOOL_CHOSEN_8 = 696,
    EVENT_PUZZLE_TOOL_CHOSEN_9 = 697,
    EVENT_PUZZLE_ROLLBACK_SHOW = 698,
    EVENT_PUZZLE_REARRANGE_SHOW = 700,
    EVENT_PUZZLE_THREE_STEP_SHOW = 701,
    EVENT_PUZZLE_GIFT_ITEM = 703,
    EVENT_PUZZLE_PAUSE_OPEN = 705,
    EVENT_PUZZLE_PAUSE_CLOSE = 706,
    EVENT_PUZZLE_CLOCK_SWITCH = 708,
    EVENT_PUZZLE_COLLECT_REACH_1 = 709,
    EVENT_PUZZLE_COLLECT_REACH_2 = 711,
    EVENT_PUZZLE_QUERY_TOOL_STATE = 718,
    EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE = 721,
    EVENT_PUZZLE_QUERY_BOARD_TYPE = 722,
    EVENT_PUZZLE_DIGGER_VIEW_RESET = 723,
    EVENT_PUZZLE_TARGET_TIPS = 724,
    EVENT_PUZZLE_SOUND_READY = 726,
    EVENT_PUZZLE_READY_GO = 727,
    EVENT_PUZZLE_READY_GO_OVER = 729,
    EVENT_WEEK_GAME_BOSS_ENTER = 730,
    EVENT_PUZZLE_BUY_TIME_PAGE = 735,
    EVENT_PUZZLE_BUY_STEP_PAGE = 736,
    EVENT_PUZZLE_GUIDE_MOUSE_DOWN = 738,
    EVENT_PUZZLE_GUIDE_MOUSE_UP = 739,
    EVENT_PUZZLE_GUIDE_MOUSE_CLICK = 740,
    EVENT_PUZZLE_GUIDE_MOUSE_DRAG = 741,
    EVENT_PUZZLE_SOUND_CANDY_POT_HIT = 754,
    EVENT_PUZZLE_SOUND_COLLECT_2_CREATE = 755,
    EVENT_PUZZLE_SOUND_COLLECT_2_FLY = 756,
    EVENT_PUZZLE_SOUND_COLLECT_2_DONE = 757,
    EVENT_PUZZLE_SOUND_CLODS_1_CRUSH = 774,
    EVENT_PUZZLE_SOUND_CLODS_0_CRUSH = 775,
    EVENT_PUZZLE_SOUND_BOMB_EXPLODE = 776,
    EVENT_PUZZLE_SOUND_ADD_THREE_MOVES = 781,
    EVENT_PUZZLE_SOUND_LITTLE_MUSHROOM_CREATE = 782,
    EVENT_PUZZLE_SOUND_LITTLE_MUSHROOM_CRUSH = 783,
    EVENT_PUZZLE_SOUND_MUSHROOM_HIT = 784,
    EVENT_PUZZLE_SOUND_MUSHROOM_CRUSH = 785,
    EVENT_PUZZLE_ITEMS_CHANGED = 791,
    EVENT_PUZZLE_SOUND_BLUEBERRY_CREATE = 792,
    EVENT_PUZZLE_SOUND_GIFT_CRUSH = 793,
    EVENT_PUZZLE_SOUND_GIFT_DONE = 794,
    EVENT_PUZZLE_SOUND_TICK_BOMB_CRUSH = 795,
    EVENT_PUZZLE_SOUND_TICK_BOMB_FIRE = 796,
    EVENT_PUZZLE_SOUND_TIME_BONUS_CRUSH = 797,
    EVENT_PUZZLE_SOUND_TIME_BONUS_FLY = 799,
    EVENT_PUZZLE_SOUND_TIME_BONUS_DONE = 800,
    EVENT_PUZZLE_SOUND_TIMER_START = 803,
    EVENT_PUZZLE_TIME_BONUS_CRUSH = 804,
    EVENT_PUZZLE_TIME_ADD_SHOWN = 805,
    EVENT_PUZZLE_STEP_BONUS_CRUSH = 806,
    EVENT_PUZZLE_SODA_BOTTLE_CRUSH = 808,
    EVENT_PUZZLE_GIFT_SHOOT = 809,
    EVENT_PUZZLE_BOMB_WARNING = 811,
    EVENT_PUZZLE_ITEM_ANIM_OVER = 812,
    EVENT_PUZZLE_BATCH_ANIM_OVER = 813,
    EVENT_PUZZLE_TIME_CHANGED = 814,
    EVENT_PUZZLE_SOUND_SODA_BOTTLE_CRUSH = 815,
    EVENT_PUZZLE_SOUND_SODA_BOTTLE_COLLECT = 816,
    EVENT_PUZZLE_SOUND_SODA_BOTTLE_DONE = 817,
    EVENT_PUZZLE_SOUND_SODA_RISE = 818,
    EVENT_PUZZLE_SOUND_ICE_COLLECT_FLY = 819,
    EVENT_PUZZLE_SOUND_ICE_COLLECT_DONE = 820,
    EVENT_PUZZLE_SOUND_ICE_COLLECT_CRUSH = 821,
    EVENT_PUZZLE_SOUND_MAOQIU_CRUSH = 822,
    EVENT_PUZZLE_SOUND_STATIC_WALK = 823,
    EVENT_PUZZLE_SOUND_MAOQIU_SPLIT = 824,
    EVENT_PUZZLE_SOUND_CANDY_PAPER_CRUSH = 844,
    EVENT_PUZZLE_SOUND_TIME_ADDED = 845,
    EVENT_PUZZLE_SOUND_TIME_ADDED_FLY = 846,
    EVENT_PUZZLE_SOUND_TIME_ADDED_DONE = 847,
    EVENT_PUZZLE_SOUND_HELP = 848,
    EVENT_PUZZLE_SOUND_COLLECT_1_GET = 849,
    EVENT_WEEK_GAME_SOUND_BOSS_HIT = 850,
    EVENT_WEEK_GAME_SOUND_BOSS_POWER = 851,
    EVENT_WEEK_GAME_SOUND_BOSS_ATTACK = 852,
    EVENT_WEEK_GAME_SOUND_BOSS_ANGRY = 853,
    EVENT_WEEK_GAME_SOUND_BOSS_GONE = 854,
    EVENT_WEEK_GAME_SOUND_WIN_MAN = 855,
    EVENT_WEEK_GAME_SOUND_WIN_WOMAN = 856,
    EVENT_PUZZLE_SOUND_STAGE_FAIL_SCORE = 857,
};

// The level world's controller (AI component of the "PuzzleGame" entity). It owns the rules of
// the stage being played and their batch player, starts a stage from its act, stage and seed,
// turns touches into recorded swaps, keeps the hint and time-limit clocks, offers purchases after
// a failure, turns the rules' translations into game events and leaves the world at the end.
class PuzzleGameManager : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    PuzzleGameManager();
    ~PuzzleGameManager() override;
    PuzzleGameManager(const PuzzleGameManager&) = delete;
    PuzzleGameManager& operator=(const PuzzleGameManager&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameManager(); }
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // ---- Level flow ----
    // Starts the stage (act, stage) with the battle id as the rules' seed. A configuration the rules
    // refuse starts nothing: the refusal's message box shows and the level map comes back (the
    // log-in world without a player).
    void InitPuzzleData(std::int32_t act, std::int32_t stage, std::int32_t battleId);
    // Whether the level rules accept the stage configuration held for (act, stage), the one the
    // server sent with the start; error (when given) names the fault of a refused one. Reads the
    // configuration only.
    static bool AcceptsStageConfig(std::int32_t act, std::int32_t stage, std::string* error);
    // Tells the server that a stage it started ended without play, as a stage the player leaves
    // does: the weekly contest's report on a weekly stage, else the stage report of a lost play
    // without moves; neither waits for a reply. Unless the rules' start already made them
    // (sessionStarted), the stage session and the operation record are made this stage's first.
    // Without a connection the server started nothing, and nothing is sent.
    static void ReportUnplayedStage(std::int32_t act, std::int32_t stage, bool sessionStarted);
    // A swipe the tutorial forces.
    void ProcessSlide(const GridPosition& from, const GridPosition& to);
    void OnMouseDown(const Talum::Vec2D<int>& point);
    void OnMouseMove(const Talum::Vec2D<int>& point);
    // 1 when the swipe from the selected cell was played.
    int OnFakeMouseMove(const Talum::Vec2D<int>& point);
    void BeginGetAnimationBatch();
    // The batch player: every batch of the operation has played.
    void DoAllItemPlayerFinish();
    void RecordRunOneStep(OperateStruct op);
    // Appends the operation to the operation record and writes it to the developer record.
    void RecordOperation(std::int32_t type, const GridPosition& from, const GridPosition& to);
    void ResetTips(bool startTimers, bool search);
    bool GetUIButtonClickable() const;
    StateManage* GetStateManage() const;
    AnalysisAnimationBatch* GetAnaslysisAnimationBatch() const { return mBatchPlayer; }
    // The tutorial runner of a guide stage, null on other stages.
    PuzzleNewBieSys* GetNewBieSys() const { return mNewBieSys; }
    WeekGameBossAnimationController* GetWeekGameBossAnimationController() const { return mWeekBossController; }
    PuzzleGameAI* GetPuzzleGameAI() const { return mGameAI; }
    void SetAnimationItemDepth(std::int32_t row, std::int32_t col);
    void ResetAnimationItemDepth(std::int32_t row, std::int32_t col);
    void SetStaticItemDepth(std::int32_t row, std::int32_t col);
    void ResetStaticItemDepth(std::int32_t row, std::int32_t col);
    void ReportWeekGameLevel();
    void StatSecurityFlowTime(float dt);

    // ---- Game events (PuzzleGameEvents.cpp) ----
    void UIEventHandler(UIEventTranslation event, const std::vector<Any>& args);
    void BlockUIEventHandler(UIEventTranslation event, const std::vector<Any>& args, std::int32_t batchId);
    void PassGameConditionFailed(bool tickBomb);
    void UIShowPassCondition(PuzzlePassType type, std::int32_t value, std::int32_t subType);
    void UIShowToolCanUse(ToolType tool, bool canUse);
    void GetUIPos(UIPosition position, float& x, float& y);
    void ShowStarAchievedAnimation(std::int32_t starLevel);
    void ShowNumOnChessBoard(std::int32_t row, std::int32_t col, std::int32_t number, const ZoColor& color);
    void PlayCrushComboSound(std::int32_t combo);
    void PlayGenerateSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType);
    void PlayEliminateSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType);
    void PlayAttackedSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType);
    void PlayObjectFlyingSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType);
    void PlayObjectCollectedSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType);
    void PlaySound(SoundTranslation sound);

    // ---- Stage parameters (PuzzleGameParams.cpp) ----
    void GetPlayerRemoveParam(UserStageParamStruct& params);
    void GetPlayerRemoveParamStepTwo();
    void InitBattlePet();
    std::int32_t GetBossLife();
    std::int32_t GetPetAttackPower();
    void GetGameRandomPropValue(std::int32_t& type, std::int32_t& value);

    // ---- State, read by the touch component, the tool states and tests ----
    bool IsIdle() const { return mIdle; }
    // The hammer holds the board still while its item is asked for.
    void SetIdle(bool idle) { mIdle = idle; }
    bool IsPlayStarted() const { return mPlayStarted; }
    // The board takes a move now: idle, the play started, the rules ready, no replay running and
    // the stage not failed.
    bool IsTouchAccepted() const;
    // The board takes a player's move now: the rules in play, from the start or resumed after a
    // rearrangement, a rollback or bought moves, and the touches accepted. What a scripted player
    // waits for before a move.
    bool TakesMove() const;
    // The scene's state in words, for a stall's report: the rules' state, whether it is idle, the
    // tool state, the leave delay and what the batch player waits for.
    std::string DescribeWait() const;
    // The centre of a board cell in the engine's touch coordinates.
    Talum::Vec2D<float> CellToScreen(std::int32_t row, std::int32_t col) const;
    bool IsPressed() const { return mPressed; }
    bool IsClockRunning() const { return mClockRunning; }
    bool IsClockHeld() const { return mClockHeld; }
    bool IsTimeUpHandled() const { return mTimeUpHandled; }
    bool IsLeaveDelayActive() const { return mLeaveDelayActive; }
    float GetLeaveDelay() const { return mLeaveDelay; }
    bool IsButtonReady() const { return mButtonReady; }
    std::int32_t GetLastRemainTime() const { return mLastRemainTime; }
    std::int32_t GetTipsRow() const { return mTipsRow; }
    std::int32_t GetTipsCol() const { return mTipsCol; }
    std::int32_t GetTipsDirection() const { return mTipsDirection; }
    const std::vector<Talum::Vec2D<float>>& GetTipsPoints() const { return mTipsPoints; }
    Talum::Vec2D<int> GetSelectedPos() const { return mSelectedPos; }
    std::uint32_t GetStateEntityId() const { return mStateEntityId; }
    std::uint32_t GetTipsEntityId() const { return mTipsEntityId; }
    const bool* GetStarReached() const { return mStarReached; }
    std::int32_t GetBuyCount() const { return mBuyCount; }

    // A touch went down on the board and has not yet produced a swap; the touch component clears
    // it when the touch goes up.
    bool mPressed;
    // Id of the "Static" entity whose AI component is the tool-state manager.
    std::uint32_t mStateEntityId;

private:
    // After the rules refused the stage: the refusal's box, and back to the level map.
    void LeaveRefusedStage();
    // Flags and positions back to a stage's start; the owned helpers of a stage are deleted.
    void ResetExceptObject();
    void InitAllTimer();
    void StartPlay();
    void DiggerViewReset();
    void NextWeekGameLevel();
    // The tutorial runner of a guide stage whose board names a script, for the signed-in player;
    // none otherwise. hud is the level entity's interface component, if any.
    void CreateNewBieSys(Talum::Component* hud);
    // EVENT_PUZZLE_GUIDE_MOUSE_DOWN to EVENT_PUZZLE_GUIDE_MOUSE_DRAG of the tutorial's touch cover, data the page's
    // event arguments.
    void PassGuideTouch(std::int32_t id, void* data);
    void OnBuyStepSuccess();
    void OnBuyStepCancel();
    void HandleItemAnimOver(const void* data);
    void ClockStep(float dt);
    void TipsStep();
    void TimeUpStep();
    void ReplayStep();
    // The shared part of a swipe: plays the swap from the origin's cell towards the point.
    int SlideFrom(const Talum::Vec2D<int>& origin, const Talum::Vec2D<int>& point, bool fake);
    bool IsTimeLimitBoard() const;
    std::int32_t BoardType() const;
    std::int32_t CurrentScore() const;
    // The tool-state manager's current state name, -1 without one.
    std::int32_t CurrentToolStateName() const;

    // ---- Links to the board geometry, the stored stages and the record writer ----
    // (PuzzleGameLinks.cpp)
    void CreateLocalPlay();
    void DeleteLocalPlay();
    GridPosition ScreenToCell(const Talum::Vec2D<int>& point) const;
    void SetBoardCellScale(float scale);
    // Step 6 of a stage start without a server: true when the stored stage was loaded.
    bool LoadStoredStage(std::int32_t stage);
    // Step 12: the record files of this play get their head.
    void OpenStageRecords();
    // The developer marker's answer for the record writer.
    void SetDeveloperRecords(bool on);
    // Writes the formatted line to the record files with the score before it.
    void WriteRecordLine(std::int32_t score, const char* format, ...);

    PuzzleGameAI* mGameAI;
    AnalysisAnimationBatch* mBatchPlayer;
    PuzzleNewBieSys* mNewBieSys;
    Talum::Vec2D<int> mTouchDownPos;
    Talum::Vec2D<int> mSelectedPos;
    bool mIdle;
    bool mButtonReady;
    std::int32_t mButtonLockFrames;
    bool mTimeUpHandled;
    bool mClockRunning;
    bool mClockHeld;
    bool mTipsPaused;
    bool mPlayStarted;
    bool mReplayReady;
    bool mLeaveDelayActive;
    float mLeaveDelay;
    std::vector<Talum::Vec2D<float>> mTipsPoints;
    std::int32_t mTipsRow;
    std::int32_t mTipsCol;
    std::int32_t mTipsDirection;
    std::uint32_t mTipsEntityId;
    std::int32_t mLastRemainTime;
    bool mStarReached[3];
    std::int32_t mBuyCount;
    LocalPlayGameManager* mLocalPlay;
    WeekGameBossAnimationController* mWeekBossController;
    // This play was started from a stored stage without a server (its local record is written).
    bool mOfflinePlay;
    // Path of the local record of that play, made at its start.
    std::string mLocalRecordPath;
};

}  // namespace VeyGame
