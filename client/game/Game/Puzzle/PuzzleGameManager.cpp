/*
 * Runs a puzzle stage on the level screen, from loading its configuration to leaving for the next
 * screen. InitPuzzleData starts the rules in mGameAI and queues the first drawing; StartPlay, on
 * the ready-go event, then opens the board to input. After that, touches, replayed operations and
 * purchases go to the rules, and mBatchPlayer is told to fetch the resulting animation batches
 * while mIdle is false. Input waits until mIdle is true again, so any new path that starts
 * animations has to clear it. OnUpdate drives the clock, the hint, the time-up check, the replay
 * and the leave delay, while singletons such as PuzzleCompute and RecordOperate hold the score,
 * steps, time and recorded moves.
 */
#include "PuzzleGameManager.h"

#include "AnalysisAnimationBatch.h"
#include "AnimationBatch/AnimationBatchManager.h"
#include "DeveloperSwitch.h"
#include "PopupGUI.h"
#include "PuzzleChessRes.h"
#include "PuzzleFightBossData.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameSources.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameVisual.h"
#include "PuzzleGesture.h"
#include "PuzzleNewBieSys.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "SettingConfig.h"
#include "SignedInPlayer.h"
#include "State/StateManage.h"
#include "TextId.h"
#include "TimerManager.h"
#include "UIText.h"
#include "WeekGameBossAnimationController.h"
#include "WorldHooks.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

using PuzzleSources::Tables;

namespace {

// Both timers get the same length and start together in ResetTips, but TipsStep asks only timer B
// whether the wait is over.
constexpr std::int32_t kTipsTimerA = 2;
constexpr std::int32_t kTipsTimerB = 3;
// Updates for which buttons stay locked after animations end. OnUpdate counts down before it
// tests, so from 5 the value goes 4, 3, 2, 1, 0 and the fifth update unlocks them.
constexpr std::int32_t kButtonLockFrames = 5;
// Placeholder for "no earlier reading" of the remaining time. It must stay above any real
// remaining time, because ClockStep treats a reading larger than the last one as time gained.
constexpr std::int32_t kNoRemainTime = 10000;
constexpr std::int32_t kTimeLimitBoard = 2;
// Key of the table value that holds the hint delay in milliseconds.
constexpr std::int32_t kHintDelayKernelKey = 12;
constexpr std::uint32_t kNoEntity = 0xFFFFFFFFu;

PuzzleBoardData& BoardConfig() { return PuzzleGameData::GetInstance()->mBoardData; }

// Types 1 and 4 take the digger view animations. Type 4 also gets a soda layer and a second scroll
// in DiggerViewReset.
bool IsDiggerType(std::int32_t type) { return type == 1 || type == 4; }

}  // namespace

const Talum::RTTI PuzzleGameManager::sRTTI("PuzzleGameManager", &Talum::AIComponent::sRTTI);

// ResetExceptObject deletes mNewBieSys and mWeekBossController, so both must already be null when
// the body calls it; the initializer list sees to that.
PuzzleGameManager::PuzzleGameManager()
    : mPressed(false),
      mStateEntityId(kNoEntity),
      mGameAI(new PuzzleGameAI()),
      mBatchPlayer(nullptr),
      mNewBieSys(nullptr),
      mTipsEntityId(0),
      mLocalPlay(nullptr),
      mWeekBossController(nullptr),
      mOfflinePlay(false) {
    mBatchPlayer = new AnalysisAnimationBatch(this);
    CreateLocalPlay();
    ResetExceptObject();
}

PuzzleGameManager::~PuzzleGameManager() {
    // The extra attack bought during a stage is stored on the player, who outlives this manager,
    // so it is cleared here and does not carry over into another stage.
    if (Player* player = SignedInPlayer()) player->GetFruitBulletSystem().mExtraAttack = 0;
    delete mNewBieSys;
    delete mGameAI;
    delete mBatchPlayer;
    delete mWeekBossController;
    DeleteLocalPlay();
    // The entity manager may already be gone at this point, so the state entity is removed only
    // when both a valid id and the manager exist.
    if (mStateEntityId != kNoEntity && Talum::EntityManager::self) {
        Talum::EntityManager::self->RemoveEntity(mStateEntityId, true);
    }
}

// Puts the play state back to "not started" without replacing mGameAI, mBatchPlayer or the state
// and tips entities. The constructor uses it, and so does NextWeekGameLevel, which plays the next
// level on this same object.
void PuzzleGameManager::ResetExceptObject() {
    mPressed = false;
    delete mNewBieSys;
    mNewBieSys = nullptr;
    delete mWeekBossController;
    mWeekBossController = nullptr;
    mTipsRow = -1;
    mTipsCol = -1;
    mTipsDirection = 0;
    // A pair of -1 means no point; OnMouseDown tests mSelectedPos for the same pair to learn
    // whether a piece is selected.
    mTouchDownPos = Talum::Vec2D<int>(-1, -1);
    mIdle = false;
    mButtonReady = false;
    mTimeUpHandled = false;
    mClockRunning = false;
    mClockHeld = false;
    mTipsPaused = false;
    mPlayStarted = false;
    mReplayReady = false;
    mLeaveDelayActive = false;
    mLeaveDelay = 0.0f;
    mButtonLockFrames = 0;
    mSelectedPos = Talum::Vec2D<int>(-1, -1);
    mStarReached[0] = mStarReached[1] = mStarReached[2] = false;
    // Without this, a new level would be compared with the old one: after a last reading of 3
    // seconds, a fresh limit of 60 would look like a gain and hold the clock.
    mLastRemainTime = kNoRemainTime;
    mBuyCount = 0;
}

void PuzzleGameManager::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    // The appearance table is made at the first level scene and kept for the rest of the run.
    if (!PuzzleChessRes::self) {
        PuzzleChessRes::Create();
        PuzzleChessRes::self->Initialize();
    }
    // The hint's glow is shown by an entity of its own. Only its id is kept, and ResetTips and
    // TipsStep send it the cells by event.
    if (Talum::EntityManager* entities = Talum::EntityManager::self) {
        if (Talum::Entity* tips = entities->CreateEntity("TipsEffectPlayer", "TipsEffectPlayer", true)) {
            mTipsEntityId = tips->GetID();
        }
    }
}

// ---- Start of a stage ----

bool PuzzleGameManager::AcceptsStageConfig(std::int32_t act, std::int32_t stage, std::string* error) {
    // Decodes into a local model, so asking about a stage leaves a running game's board untouched.
    PuzzleBoardModel probe;
    if (probe.DecodeBoardConfig(act, stage, nullptr)) return true;
    // error may be null. When the model gives no reason, a fixed text is used, so a caller that
    // passes a string does not get an empty one on refusal.
    if (error != nullptr) *error = probe.GetConfigError().empty() ? "no stage configuration" : probe.GetConfigError();
    return false;
}

// Reports a stage that could not be played. sessionStarted tells whether the rules' start has
// already written the session and the record; if not, they are filled here first. Without a
// connection nothing is sent.
void PuzzleGameManager::ReportUnplayedStage(std::int32_t act, std::int32_t stage, bool sessionStarted) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (!hub->IsNetConnect()) return;
    PuzzleGameData* session = PuzzleGameData::GetInstance();
    if (session->mIsWeekGame) {
        if (Player* player = hub->GetPlayer()) {
            hub->ReqWeekGameReportWithoutHandle(static_cast<int>(player->GetWeekGameSystem().GetWeekGameId()));
        }
        // A weekly stage never falls through to the normal stage report, even when there is no
        // player to take the week's id from.
        return;
    }
    const std::uint64_t now = static_cast<std::uint64_t>(ubxTimerGetUST());
    if (!sessionStarted) {
        // What the rules' start records, so that nothing of an earlier stage goes with the report.
        session->Init();
        session->SetActID(act);
        session->SetStageId(stage);
        session->SetStartTime(now);
        RecordOperate* record = RecordOperate::GetInstance();
        record->ClearRecord();
        // Assigns only the StageParamBlock part of the record back to its defaults; the other
        // members of RecordOperate are left alone by this line.
        static_cast<StageParamBlock&>(*record) = StageParamBlock();
        record->SetActId(act);
        record->SetStageId(stage);
        // The value stored here is the battle id cut to 32 bits, not the clock value in now.
        record->SetInitializeTime(static_cast<std::int32_t>(hub->GetStageBattleId()));
    }
    // When the session was filled in above, start and end are the same now, so the report shows a
    // stage of zero length.
    session->SetEndTime(now);
    hub->SendStageReportWithoutResHandle();
}

void PuzzleGameManager::LeaveRefusedStage() {
    // The box a refused stage start shows; no board comes, so the level screen is left at once.
    if (PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextSomethingWentWrong)}, kMessageButtonOk);
    // Without a signed-in player the level list cannot be the way back, so the login screen is
    // loaded instead.
    if (WorldHooks::Get() != nullptr) {
        WorldHooks::Get()->Load(SignedInPlayer() != nullptr ? LOAD_PUZZLEWINDOW : LOAD_LOGIN, true);
    }
}

// Sets up a stage from scratch and can run again on the same object for the next weekly level.
// There are two early ways out: offline with no stored stage file, and a configuration the rules
// refuse. In both cases no board is drawn and EVENT_PUZZLE_STAGE_READY is not posted.
void PuzzleGameManager::InitPuzzleData(std::int32_t act, std::int32_t stage, std::int32_t battleId) {
    mBuyCount = 0;
    if (!mGameAI) return;
    const bool weekly = PuzzleGameData::GetInstance()->mIsWeekGame;

    UserStageParamStruct params;
    // Set before GetPlayerRemoveParam, so that -1 remains unless that call puts an item type
    // there.
    params.mRandomItemType = -1;
    GetPlayerRemoveParam(params);
    // Has to follow GetPlayerRemoveParam, which could otherwise write the player's own attack
    // powers over these zeros.
    if (weekly) {
        params.mBulletAttackPower = 0;
        params.mPetAttackPower = 0;
    }

    Talum::EntityManager* entities = Talum::EntityManager::self;
    if (entities) {
        // The state entity of an earlier level is removed before a new one is made, so only one is
        // held at a time. If creation fails, the id goes back to kNoEntity.
        if (mStateEntityId != kNoEntity) entities->RemoveEntity(mStateEntityId, true);
        Talum::Entity* state = entities->CreateEntity("Static", "Static", true);
        mStateEntityId = state ? state->GetID() : kNoEntity;
        // GetStateManage finds the component through mStateEntityId, so the id has to be stored
        // before this call.
        if (StateManage* states = GetStateManage()) states->Init(this, mGameAI);
    }

    const std::uint64_t startTime = static_cast<std::uint64_t>(ubxTimerGetUST());

    // One look at the developer marker per stage: it switches the developer record and the rules'
    // reading of a replay file together.
    const bool developer = IsDeveloperMarkerOn(SettingConfig::kGMCmdMarker);
    RecordOperate::GetInstance()->SetDeveloperRecordSwitch(developer);
    SetDeveloperRecords(developer);

    GameNetHandler* hub = GameNetHandler::GetInstance();
    mOfflinePlay = false;
    if (!hub->IsNetConnect()) {
        // Offline, the stage has to come from a stored file; if there is none, the start ends here
        // with only a debug line.
        if (!LoadStoredStage(stage)) {
            ubxDebug("PuzzleGameManager: stage %d has no stored stage file; it does not start", stage);
            return;
        }
        mOfflinePlay = true;
    }

    // Scales the cells so that a page of any height fills the room of eight rows: 8 rows give 1.0,
    // 10 rows give 0.8. A row count of zero or less keeps the current scale and avoids the
    // division.
    const std::int32_t pageRows = BoardConfig().mPageRows;
    if (pageRows > 0) SetBoardCellScale(8.0f / static_cast<float>(pageRows));

    if (!mGameAI->Init(act, stage, false, 0, startTime, params, {}, battleId, nullptr)) {
        ubxLog("PuzzleGameManager: the rules refused stage %d/%d: %s", act, stage, mGameAI->GetConfigError().c_str());
        // Passes true because the rules' start has already run, so its entries go into the report
        // as they are. The report is sent before the screen changes.
        ReportUnplayedStage(act, stage, true);
        LeaveRefusedStage();
        return;
    }
    GetPlayerRemoveParamStepTwo();

    // The level's backdrop: none on a weekly-contest stage.
    Talum::Component* visual = mEntity ? mEntity->GetComponent(kFamilyJqVisual) : nullptr;
    // The component is looked up by family, which does not fix its exact class, so the RTTI check
    // has to come before the cast.
    if (visual && visual->GetRTTI()->IsKindOf(&PuzzleGameVisual::sRTTI)) {
        auto* scene = static_cast<PuzzleGameVisual*>(visual);
        if (weekly) {
            scene->SetVisible(false);
        } else {
            scene->InitPuzzleScene(act, stage);
        }
    }

    // The level head-up display, when the level entity has one.
    Talum::Component* hud = mEntity ? mEntity->GetComponent(Talum::kFamilyGUI) : nullptr;
    if (hud) {
        if (BoardType() == kTimeLimitBoard) {
            std::int32_t seconds = PuzzleCompute::GetInstance()->GetInitTimeLimit();
            // The event carries a pointer to a local variable, so a listener must read the value
            // during the post and not keep the address.
            PuzzlePost::Entities(EVENT_PUZZLE_TIME_LIMIT_INIT, &seconds);
        }
        if (weekly) {
            PuzzlePost::Entities(EVENT_PUZZLE_WEEK_GAME_INIT);
            mGameAI->InitWeekGameBossHealth();
            if (Player* player = SignedInPlayer()) {
                WeekGameSystem& week = player->GetWeekGameSystem();
                CommonEvent info(Talum::kEventTypeEntity, EVENT_WEEK_GAME_DEBUG_INFO, nullptr, true);
                // The level being played is one more than the completed ones: with 2 completed,
                // this sends 3.
                info.Add(week.mInfoValue).Add(week.GetSkillIndex()).Add(week.mCompletedLevels + 1);
                PuzzlePost::ToEntities(info);
            }
        }
        if (hud->GetRTTI()->IsKindOf(&PuzzleGameUIComp::sRTTI))
            static_cast<PuzzleGameUIComp*>(hud)->StartGame(mGameAI->GetPuzzleBoard(), weekly);
    }

    // Comes after the rules' Init because the tutorial's script name is read from the board.
    CreateNewBieSys(hud);

    // Comes before the start props are recorded, since RecordOperation also writes a record line.
    OpenStageRecords();

    RecordOperate* record = RecordOperate::GetInstance();
    // A copy, so the loop does not walk over data of the record while RecordOperation is changing
    // that same record.
    const std::vector<std::int32_t> props = record->mStartProps;
    for (std::int32_t prop : props) {
        // Only props inside this range are recorded as operations. They act on no particular cell,
        // so both positions are (0, 0).
        if (prop >= OPERATE_PROP_ADD_THREE_STEPS && prop <= OPERATE_PROP_WAVE) {
            RecordOperation(prop, GridPosition(0, 0), GridPosition(0, 0));
        }
    }

    if (AnimationBatchManager* batches = mGameAI->GetAnimationBatchManager()) {
        const std::int32_t type = BoardType();
        // Digger boards open with their view animation, which here takes the place of the plain
        // clear and redraw. Type 3 is redrawn like the others and then gets its soda layer on top.
        if (IsDiggerType(type)) {
            batches->GeneratorDiggerBoardviewAnimation(true, false, 0, 0);
        } else {
            batches->GeneratorClearCurrentBoardAnimationBatch();
            batches->GeneratorPuzzleDataAnimation();
            if (type == 3) batches->GenerateSodaLayerChangedAnimation(BoardConfig().mSodaLine);
        }
        batches->GeneratePassShowBigBatch(false);
    }
    // The player needs the rules object before it is told to fetch batches on the next line.
    mBatchPlayer->SetPuzzleGameAI(mGameAI);
    mBatchPlayer->BeginGetAnimationBatch(true);

    InitAllTimer();

    if (weekly) {
        delete mWeekBossController;
        mWeekBossController = new WeekGameBossAnimationController();
        mWeekBossController->InitBackgroundAnimationItem();
        mWeekBossController->InitBossAnimationItem(0);
    } else if (entities && entities->GetEntityTemplate("PuzzleFightBoss") &&
               !entities->GetLiveEntity("PuzzleFightBoss")) {
        // The fight of an earlier stage of this scene sets itself up again on the stage start.
        entities->CreateEntity("PuzzleFightBoss", "PuzzleFightBoss", true);
    }
    // Posted last, so that listeners find the board, tutorial, records and timers already set up.
    PuzzlePost::Entities(EVENT_PUZZLE_STAGE_READY);
}

// Sets only the length of the hint timers, turning milliseconds into seconds: a table value of
// 5000 gives 5.0. ResetTips starts them. Without the timer manager or the tables, the lengths stay
// as they were.
void PuzzleGameManager::InitAllTimer() {
    TimerManager* timers = TimerManager::self;
    VeyGameConfig* config = Tables();
    if (!timers || !config) return;
    const float seconds = static_cast<float>(config->GetKernelDataByKey(kHintDelayKernelKey)) / 1000.0f;
    timers->InitTimerMax(kTipsTimerA, seconds);
    timers->InitTimerMax(kTipsTimerB, seconds);
}

// Opens the board to the player once the ready-go display is over. mIdle and mPlayStarted let
// touches in, and mReplayReady lets ReplayStep take its first operation.
void PuzzleGameManager::StartPlay() {
    mIdle = true;
    mReplayReady = true;
    mPlayStarted = true;
    if (AnimationBatchManager* batches = mGameAI->GetAnimationBatchManager()) {
        // Clears what is left of the opening batches, so only the step count is queued for this
        // fetch.
        batches->ClearAnimationBatch();
        batches->GenerateStepChangeAnimation(PuzzleCompute::GetInstance()->GetRemainStep());
        mBatchPlayer->BeginGetAnimationBatch(true);
    }
    // The clock starts here and not in InitPuzzleData, so the opening animations cost the player
    // no time.
    if (IsTimeLimitBoard()) mClockRunning = true;
    ResetTips(true, false);
}

// ---- Touches and swipes ----

bool PuzzleGameManager::IsTouchAccepted() const {
    // The gate shared by presses, drags and two-tap swaps. A replay keeps the player out until its
    // last operation has been taken, and a failed stage takes no touches either.
    if (!mIdle || !mPlayStarted || !mGameAI->IsReady()) return false;
    const RecordOperate* record = RecordOperate::GetInstance();
    if (record->mReplay && !record->mReplayDone) return false;
    return !mGameAI->CheckPassGameFailed();
}

bool PuzzleGameManager::TakesMove() const {
    // Stricter than IsTouchAccepted: the rules must also be in the playing or resumed state.
    const std::int32_t state = mGameAI->GetGameState();
    return (state == GAME_STATE_PLAYING || state == GAME_STATE_RESUMED) && IsTouchAccepted();
}

std::string PuzzleGameManager::DescribeWait() const {
    // Builds one line of text on why no move is taken, such as "rules state 3, play started, not
    // idle; " followed by the batch player's own account. The tool state, a pending failure and
    // leaving appear only when they apply.
    const std::int32_t state = mGameAI->GetGameState();
    std::string text = "rules state " + std::to_string(state);
    // A won stage's end takes no move for as long as its bonus plays, which may be minutes.
    if (state == GAME_STATE_LAST_BLIK) text += " (won: the stage's end plays)";
    text += mPlayStarted ? ", play started" : ", play not started";
    text += mIdle ? ", idle" : ", not idle";
    if (mGameAI->IsFailPending()) text += ", a failure pending";
    const std::int32_t tool = CurrentToolStateName();
    if (tool >= 0) text += ", tool state " + std::to_string(tool);
    if (mLeaveDelayActive) text += ", leaving";
    text += "; " + mBatchPlayer->DescribeWait();
    return text;
}

// A press can begin a drag, select a piece, or finish a two-tap swap with the piece selected
// before. A press outside the board changes no selection and only restarts the hint wait.
void PuzzleGameManager::OnMouseDown(const Talum::Vec2D<int>& point) {
    if (!IsTouchAccepted()) return;
    PuzzleBoard* board = mGameAI->GetPuzzleBoard();
    const GridPosition cell = ScreenToCell(point);
    if (cell.mRow >= 0 && cell.mCol >= 0 && cell.mRow < board->GetRows() && cell.mCol < board->GetCols()) {
        mTouchDownPos = point;
        const std::int32_t type = board->GetMovingItemType(cell.mRow, cell.mCol);
        const std::int32_t attr = board->GetMovingItemAttr(cell.mRow, cell.mCol);
        // A piece counts as movable if it has an attribute, even when its type is none or empty,
        // provided the board also lets that cell move.
        const bool movable = (attr != ATTR_NONE || (type != MOVING_NONE && type != MOVING_EMPTY)) &&
                             board->CanMove(cell.mRow, cell.mCol, false);
        // Must be set before OnFakeMouseMove below, because SlideFrom turns down any slide while
        // mPressed is false.
        mPressed = true;
        const bool hadSelection = mSelectedPos.x != -1 || mSelectedPos.y != -1;
        const GridPosition previous = hadSelection ? ScreenToCell(mSelectedPos) : GridPosition(-1, -1);
        AnimationBatchManager* batches = mGameAI->GetAnimationBatchManager();
        if (movable) {
            if (hadSelection && batches)
                batches->GenerateSingleChessBeingActiveAnimation(previous.mRow, previous.mCol, false);
            if (batches) batches->GenerateSingleChessBeingActiveAnimation(cell.mRow, cell.mCol, true);
            PuzzlePost::Entities(EVENT_PUZZLE_CELL_SELECTED);
            const bool neighbour = hadSelection && IsTwoTapNeighbour(previous, cell);
            // OnFakeMouseMove slides from mSelectedPos, so that must still hold the earlier tap
            // here. A return of 1 means the rules were asked, even if they refused the swap;
            // otherwise the new tap becomes the selection.
            if (neighbour && OnFakeMouseMove(point) == 1) {
                mSelectedPos = Talum::Vec2D<int>(-1, -1);
                mPressed = false;
            } else {
                mSelectedPos = point;
            }
        } else {
            // Pressing a cell that cannot move drops the old selection and switches off its
            // highlight.
            if (hadSelection && batches)
                batches->GenerateSingleChessBeingActiveAnimation(previous.mRow, previous.mCol, false);
            mSelectedPos = Talum::Vec2D<int>(-1, -1);
        }
        mBatchPlayer->BeginGetAnimationBatch(true);
        // Cleared only now, since the two-tap swap above needs mIdle to be true. Drag moves are
        // ignored until it is set again, for example by DoAllItemPlayerFinish.
        mIdle = false;
    }
    ResetTips(true, false);
}

void PuzzleGameManager::OnMouseMove(const Talum::Vec2D<int>& point) { SlideFrom(mTouchDownPos, point, false); }

int PuzzleGameManager::OnFakeMouseMove(const Talum::Vec2D<int>& point) { return SlideFrom(mSelectedPos, point, true); }

// Common path of a drag, measured from the touch-down point, and a two-tap swap, measured from the
// selected point. Answer 0 from the rules posts and records nothing, 2 is a refused swap, and any
// other value is a move that is recorded and run. Returns 1 only for a two-tap slide that reached
// the rules; a drag returns 0 in every case.
int PuzzleGameManager::SlideFrom(const Talum::Vec2D<int>& origin, const Talum::Vec2D<int>& point, bool fake) {
    if (!IsTouchAccepted() || !mPressed) return 0;
    const int dx = point.x - origin.x;
    const int dy = point.y - origin.y;
    const GridPosition first = ScreenToCell(origin);
    GridPosition second;
    // While the finger has not yet pointed to a neighbour, mPressed stays true, so the next move
    // event tries again from the same origin.
    if (!SwipeNeighbour(first, dx, dy, &second)) return 0;
    const std::int32_t answer = mGameAI->RunOneSlideStep(first, second);
    if (answer == 2) {
        PuzzlePost::Entities(EVENT_PUZZLE_SWAP_FAILED);
    } else if (answer != 0) {
        // Hides the hint without restarting the wait, because the board is about to change.
        ResetTips(false, false);
        RecordOperation(OPERATE_SLIDE, first, second);
        mGameAI->CycleRunRemoveLogicMachine(1);
    }
    mIdle = false;
    mBatchPlayer->BeginGetAnimationBatch(true);
    // Ends the press, so one drag gives at most one slide however far the finger goes on.
    mPressed = false;
    // A drag answered with 0 keeps the selection; a two-tap slide clears it whatever the answer.
    if (fake || answer != 0) mSelectedPos = Talum::Vec2D<int>(-1, -1);
    return fake ? 1 : 0;
}

// Slides between two given cells without the touch checks; the rules only have to be ready. Unlike
// SlideFrom, it leaves the press, the selection and the hint alone.
void PuzzleGameManager::ProcessSlide(const GridPosition& from, const GridPosition& to) {
    if (!mGameAI->IsReady()) return;
    const std::int32_t answer = mGameAI->RunOneSlideStep(from, to);
    if (answer == 1 || answer == 3 || answer == 4) {
        mGameAI->CycleRunRemoveLogicMachine(1);
        RecordOperation(OPERATE_SLIDE, from, to);
    } else if (answer == 2) {
        PuzzlePost::Entities(EVENT_PUZZLE_SWAP_FAILED);
    }
    mIdle = false;
    mBatchPlayer->BeginGetAnimationBatch(true);
}

// Stores the operation twice: in the record's move list and as a text line with the score. The
// score is read at the time of the call, so it matters whether a caller records before or after
// running the remove logic.
void PuzzleGameManager::RecordOperation(std::int32_t type, const GridPosition& from, const GridPosition& to) {
    RecordOperate::GetInstance()->insertMoveToVector(type, from.mRow, from.mCol, to.mRow, to.mCol);
    WriteRecordLine(CurrentScore(), "move:type:%d,from:(%d,%d),to:(%d,%d)", type, from.mRow, from.mCol, to.mRow,
                    to.mCol);
}

// For callers that have queued batches themselves: starts playing them and closes the board to
// input meanwhile.
void PuzzleGameManager::BeginGetAnimationBatch() {
    mBatchPlayer->BeginGetAnimationBatch(true);
    mIdle = false;
}

// Reopens the board when the animations have ended. Buttons come back later than touches, after
// the countdown in OnUpdate, and a waiting tutorial moves on to its next scene.
void PuzzleGameManager::DoAllItemPlayerFinish() {
    mIdle = true;
    mButtonReady = false;
    mButtonLockFrames = kButtonLockFrames;
    if (mNewBieSys && mNewBieSys->IsActive() && mNewBieSys->CanNewGuideContinue()) mNewBieSys->StarNewGuideScene();
}

// ---- The tutorial of a guide stage ----

void PuzzleGameManager::CreateNewBieSys(Talum::Component* hud) {
    // The old tutorial goes before any check, so a stage without one ends with a null mNewBieSys.
    // TipsStep relies on that to decide whether hints may be searched.
    delete mNewBieSys;
    mNewBieSys = nullptr;
    Player* player = SignedInPlayer();
    PuzzleBoard* board = mGameAI->GetPuzzleBoard();
    if (!player || !board) return;
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const std::string script = board->GetNewGuideFile();
    // A tutorial needs both a stage marked as a guide stage and a script named by its board.
    if (!puzzle.IsInNewGuideStage(puzzle.mCurStageID) || script.empty()) return;
    // page stays null when the display is of another class; the tutorial is still created and is
    // given that null.
    PuzzleGameUIComp* page =
        hud && hud->GetRTTI()->IsKindOf(&PuzzleGameUIComp::sRTTI) ? static_cast<PuzzleGameUIComp*>(hud) : nullptr;
    mNewBieSys = new PuzzleNewBieSys();
    mNewBieSys->Init(script, page, this);
}

void PuzzleGameManager::PassGuideTouch(std::int32_t id, void* data) {
    if (!mNewBieSys || !data) return;
    // The cast is unchecked, so whoever posts one of these four events has to pass a
    // ZoGUIEventArgs as its data.
    ZoGUIEventArgs& args = *static_cast<ZoGUIEventArgs*>(data);
    switch (id) {
        case EVENT_PUZZLE_GUIDE_MOUSE_DOWN:
            mNewBieSys->OnMouseDown(args);
            break;
        case EVENT_PUZZLE_GUIDE_MOUSE_UP:
            mNewBieSys->OnMouseUp(args);
            break;
        case EVENT_PUZZLE_GUIDE_MOUSE_CLICK:
            mNewBieSys->OnMouseClick(args);
            break;
        case EVENT_PUZZLE_GUIDE_MOUSE_DRAG:
            mNewBieSys->OnMouseDrag(args);
            break;
        default:
            break;
    }
}

bool PuzzleGameManager::GetUIButtonClickable() const {
    // Buttons need more than touches do: the countdown after the last animation must be over and
    // no failure may be pending.
    return mButtonReady && mIdle && mPlayStarted && !mGameAI->IsFailPending();
}

StateManage* PuzzleGameManager::GetStateManage() const {
    // Looks the component up by id on each call instead of keeping a pointer, which would dangle
    // once the entity is removed. Returns null if the manager, the entity or a component of the
    // right class is not there.
    Talum::EntityManager* entities = Talum::EntityManager::self;
    Talum::Entity* entity = entities ? entities->GetEntity(mStateEntityId) : nullptr;
    Talum::Component* ai = entity ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    return ai && ai->GetRTTI()->IsKindOf(&StateManage::sRTTI) ? static_cast<StateManage*>(ai) : nullptr;
}

// Returns -1 when no tool state is active. TipsStep depends on this, as it takes 0 to 2 for a tool
// in use.
std::int32_t PuzzleGameManager::CurrentToolStateName() const {
    StateManage* states = GetStateManage();
    BaseToolState* state = states ? states->GetCurState() : nullptr;
    return state ? state->GetStateName() : -1;
}

// Lifts the piece drawn at this cell with SetUIUpDepth; ResetAnimationItemDepth is the way back.
void PuzzleGameManager::SetAnimationItemDepth(std::int32_t row, std::int32_t col) {
    mBatchPlayer->SetUIUpDepth(mBatchPlayer->FindCurMovingItemAnimationItem(row, col));
}

void PuzzleGameManager::ResetAnimationItemDepth(std::int32_t row, std::int32_t col) {
    // The depth is restored with ATTR_NONE whatever attribute the piece itself has.
    mBatchPlayer->SetMovingItemDepth(mBatchPlayer->FindCurMovingItemAnimationItem(row, col), ATTR_NONE);
}

void PuzzleGameManager::SetStaticItemDepth(std::int32_t row, std::int32_t col) {
    mBatchPlayer->SetStaticItemDepthByPos(row, col);
}

void PuzzleGameManager::ResetStaticItemDepth(std::int32_t row, std::int32_t col) {
    mBatchPlayer->ResetStaticItemDepthByPos(row, col);
}

void PuzzleGameManager::ReportWeekGameLevel() {
    if (Player* player = SignedInPlayer()) player->GetWeekGameSystem().CompleteLevel();
}

// Adds up playing time in milliseconds, so a frame of 0.016 seconds adds 16. Time before play
// starts, in state 5, and in states past GAME_STATE_LAST_BLIK is left out.
void PuzzleGameManager::StatSecurityFlowTime(float dt) {
    if (!mPlayStarted) return;
    const std::int32_t state = mGameAI->GetGameState();
    if (state == 5 || state > GAME_STATE_LAST_BLIK) return;
    SecurityFlowUtil::Instance()->AddRoundTimeUse(dt * 1000.0f);
}

// ---- Replay ----

void PuzzleGameManager::RecordRunOneStep(OperateStruct op) {
    // Runs one recorded operation straight against the rules. It does not call RecordOperation, so
    // a replay adds no moves to its own record.
    AnimationBatchManager* batches = mGameAI->GetAnimationBatchManager();
    // A purchase leaves mIdle and the queued batches alone, so ReplayStep can take the following
    // operation on the next update.
    if (op.mType != OPERATE_BUY_FIVE_STEPS) {
        mIdle = false;
        if (batches) batches->ClearAnimationBatch();
    }
    const GridPosition from(op.mFromRow, op.mFromCol);
    const GridPosition to(op.mToRow, op.mToCol);
    switch (op.mType) {
        case OPERATE_SLIDE: {
            const std::int32_t answer = mGameAI->RunOneSlideStep(from, to);
            // Reads the answers as SlideFrom does: 0 and 2 start no removal.
            if (answer != 0 && answer != 2) mGameAI->CycleRunRemoveLogicMachine(1);
            break;
        }
        case OPERATE_HAMMER:
            // The hammer's batch is queued before the removal, so the blow comes ahead of what it
            // causes.
            if (batches) batches->GenerateHammerUpBigAnimationBatch(op.mFromRow, op.mFromCol);
            mGameAI->UserDisappearItem(op.mFromRow, op.mFromCol);
            break;
        case OPERATE_SWAP_TOOL:
            if (mGameAI->UserChangeItem(op.mFromRow, op.mFromCol, op.mToRow, op.mToCol) == 1) {
                mGameAI->CycleRunRemoveLogicMachine(1);
            }
            break;
        case OPERATE_SPECIAL_TOOL: {
            // The batch id goes on to the rules with the call, and is 0 without a batch manager.
            // For this tool mToRow is passed as an extra argument and mToCol is not used.
            const std::int32_t batchId = batches ? batches->DestoryAllActiveItemBigAnimationBatch() : 0;
            mGameAI->UserSpeicalItem(batchId, op.mFromRow, op.mFromCol, op.mToRow);
            break;
        }
        case OPERATE_REARRANGE:
            mGameAI->UserRerrangeItem();
            break;
        case OPERATE_ROLLBACK:
            if (mGameAI->UserRollBackItem() != 1) return;
            break;
        case OPERATE_BUY_FIVE_STEPS: {
            PuzzleCompute* compute = PuzzleCompute::GetInstance();
            // A time-limit board gets no steps, but its bombs gain 5 ticks just as on a step
            // board.
            if (!IsTimeLimitBoard()) compute->AdditionSteps(0, 5);
            if (PuzzleBoard* board = mGameAI->GetPuzzleBoard()) board->BuyStepToAddAllTickBombTick(5);
            mGameAI->ClearFailPending();
            // Keeps the score at each purchase. The index goes 0, 1, 2 and stays there, so a
            // fourth purchase writes slot 2 again.
            RecordOperate::GetInstance()->mBuyStepScore[mBuyCount] = compute->GetScore();
            if (mBuyCount < 2) ++mBuyCount;
            return;
        }
        case OPERATE_THREE_STEPS:
            mGameAI->UserThreeStepItem();
            break;
        default:
            return;
    }
    mBatchPlayer->BeginGetAnimationBatch(true);
}

// Feeds at most one recorded operation per update, and only while the board is idle, so each one
// finds the animations of the one before it ended.
void PuzzleGameManager::ReplayStep() {
    RecordOperate* record = RecordOperate::GetInstance();
    if (!record->mReplay || record->mRecordType != 1 || !mReplayReady || !mIdle || record->mReplayDone) return;
    const std::int32_t available = static_cast<std::int32_t>(record->mReplayOperates.size());
    // The declared count and the actual list are both checked, and the shorter one ends the
    // replay. Setting mReplayDone is also what lets touches in again.
    if (record->mReplayIndex >= record->mReplayCount || record->mReplayIndex >= available) {
        record->mReplayDone = true;
        return;
    }
    const OperateStruct op = record->mReplayOperates[record->mReplayIndex];
    // Advanced before the operation runs, so an operation that returns early is not taken a second
    // time.
    ++record->mReplayIndex;
    RecordRunOneStep(op);
}

// ---- The hint ----

void PuzzleGameManager::ResetTips(bool startTimers, bool search) {
    // Hides the hint and forgets it, then may search for a new one or restart the wait. (true,
    // false) starts the wait afresh, (false, true) looks for a hint now, and (false, false) only
    // hides it. During a replay it does nothing.
    if (RecordOperate::GetInstance()->mReplay) return;
    PuzzleChessResolver* resolver = mGameAI->GetPuzzleChessResolver();
    if (!resolver) return;
    TimerManager* timers = TimerManager::self;
    if (timers) {
        timers->ResetTimer(kTipsTimerA);
        timers->ResetTimer(kTipsTimerB);
    }
    Talum::Event hideHand(Talum::kEventTypeEntity, EVENT_PUZZLE_HAND_TIPS_HIDE, nullptr);
    PuzzlePost::ToEntity(mEntity, hideHand);
    // The hide event points at the old cells, so it has to be sent before mTipsPoints is cleared
    // below.
    Talum::Event hideGlow(Talum::kEventTypeEntity, EVENT_PUZZLE_TIPS_EFFECT_HIDE, &mTipsPoints);
    PuzzlePost::ToEntityId(mTipsEntityId, hideGlow);
    mTipsRow = -1;
    mTipsCol = -1;
    mTipsDirection = 0;
    mTipsPoints.clear();
    if (search) {
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        // The first cell of the pair is the piece to move and the second is where it goes; line
        // holds further cells for the glow.
        if (resolver->FindActiveItem(pair, &line) && pair.size() >= 2) {
            const GridPosition& a = pair[0];
            const GridPosition& b = pair[1];
            mTipsRow = a.mRow;
            mTipsCol = a.mCol;
            // Direction code from the first cell to the second: smaller row 2, larger row 8,
            // smaller column 1, larger column 4. From (3,4) to (3,5) the rows are equal and the
            // column grows, giving 4.
            if (b.mRow < a.mRow) {
                mTipsDirection = 2;
            } else if (b.mRow > a.mRow) {
                mTipsDirection = 8;
            } else if (b.mCol < a.mCol) {
                mTipsDirection = 1;
            } else if (b.mCol > a.mCol) {
                mTipsDirection = 4;
            } else {
                // Both cells are the same, so there is no direction to show and the hand hint is
                // dropped.
                mTipsRow = -1;
                mTipsCol = -1;
            }
            if (line.size() >= 2) {
                // The glow covers the line plus the piece to be moved, so a line of two cells
                // gives three points. With a shorter line, the two cells of the pair are used.
                for (const GridPosition& cell : line) mTipsPoints.push_back(CellToScreen(cell.mRow, cell.mCol));
                if (mTipsRow != -1 || mTipsCol != -1) mTipsPoints.push_back(CellToScreen(mTipsRow, mTipsCol));
            } else {
                mTipsPoints.push_back(CellToScreen(a.mRow, a.mCol));
                mTipsPoints.push_back(CellToScreen(b.mRow, b.mCol));
            }
        }
    }
    if (startTimers && timers) {
        timers->StartTimer(kTipsTimerA);
        timers->StartTimer(kTipsTimerB);
    }
}

// ---- Events ----

void PuzzleGameManager::OnEvent(Talum::Event* event) {
    // The base class sees each event first; after that only entity events are handled. The query
    // events are answered by writing through mData, so the sender must pass a variable of the
    // matching type.
    Talum::AIComponent::OnEvent(event);
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case EVENT_WORLD_LOAD_OVER: {
            mIdle = false;
            Talum::Event targets(Talum::kEventTypeEntity, EVENT_PUZZLE_TARGET_TIPS, nullptr);
            PuzzlePost::ToEntity(mEntity, targets);
            break;
        }
        case EVENT_WEEK_GAME_START_SUCCESS:
            NextWeekGameLevel();
            break;
        case EVENT_WEEK_GAME_TIME_OUT:
            ReportWeekGameLevel();
            break;
        case EVENT_PUZZLE_TOOL_CANCELLED:
        case EVENT_PUZZLE_TOOL_USE_END:
            ResetTips(true, false);
            break;
        case EVENT_PUZZLE_INPUT_RESUME:
            mIdle = true;
            break;
        case EVENT_PUZZLE_BUY_PAGE_OPEN:
        case EVENT_PUZZLE_PAUSE_OPEN:
            // Stops the hint wait while a page covers the board; closing the page starts it again
            // from the beginning.
            mTipsPaused = true;
            ResetTips(false, false);
            break;
        case EVENT_PUZZLE_BUY_PAGE_CLOSE:
        case EVENT_PUZZLE_PAUSE_CLOSE:
            mTipsPaused = false;
            ResetTips(true, false);
            break;
        case EVENT_PUZZLE_BUY_STEP_SUCCESS:
            OnBuyStepSuccess();
            break;
        case EVENT_PUZZLE_BUY_STEP_CANCEL:
            OnBuyStepCancel();
            break;
        case EVENT_PUZZLE_STAGE_OVER:
            // Does not leave at once: OnUpdate counts this second down and then posts
            // EVENT_PUZZLE_LEAVE_STAGE.
            mLeaveDelay = 1.0f;
            mLeaveDelayActive = true;
            break;
        case EVENT_PUZZLE_LEAVE_STAGE:
            if (WorldHooks::Get() != nullptr) {
                WorldHooks::Get()->Load(SignedInPlayer() ? LOAD_PUZZLEACCOUNTS : LOAD_LOGIN, true);
            }
            break;
        case EVENT_PUZZLE_CLOCK_SWITCH:
            // Boards without a time limit ignore the switch, so their clock cannot be started this
            // way.
            if (IsTimeLimitBoard() && event->mData) mClockRunning = *static_cast<const bool*>(event->mData);
            break;
        case EVENT_PUZZLE_QUERY_TOOL_STATE:
            if (event->mData) *static_cast<std::int32_t*>(event->mData) = CurrentToolStateName();
            break;
        case EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE:
            if (event->mData) *static_cast<bool*>(event->mData) = GetUIButtonClickable();
            break;
        case EVENT_PUZZLE_QUERY_BOARD_TYPE:
            if (event->mData) *static_cast<std::int32_t*>(event->mData) = BoardType();
            break;
        case EVENT_PUZZLE_DIGGER_VIEW_RESET:
            DiggerViewReset();
            break;
        case EVENT_PUZZLE_READY_GO_OVER:
            StartPlay();
            if (mNewBieSys && mNewBieSys->CanNewGuideContinue()) mNewBieSys->OnStartNewBieWizard();
            break;
        case EVENT_PUZZLE_GUIDE_MOUSE_DOWN:
        case EVENT_PUZZLE_GUIDE_MOUSE_UP:
        case EVENT_PUZZLE_GUIDE_MOUSE_CLICK:
        case EVENT_PUZZLE_GUIDE_MOUSE_DRAG:
            PassGuideTouch(event->mID, event->mData);
            break;
        case EVENT_WEEK_GAME_BOSS_ENTER:
            if (mWeekBossController) mWeekBossController->BossEnterBattleField();
            break;
        case EVENT_PUZZLE_TIME_ADD_SHOWN:
            // The display has shown the gained time, so ClockStep may count again.
            mClockHeld = false;
            break;
        case EVENT_PUZZLE_ITEM_ANIM_OVER:
            HandleItemAnimOver(event->mData);
            break;
        case EVENT_PUZZLE_BATCH_ANIM_OVER:
            if (event->mData) mBatchPlayer->CollectBatchAnimation(*static_cast<const std::int32_t*>(event->mData), -1);
            break;
        default:
            break;
    }
}

// Plays the digger board's scroll again and then redraws the current board. On other board types
// only the hint is hidden.
void PuzzleGameManager::DiggerViewReset() {
    ResetTips(false, false);
    AnimationBatchManager* batches = mGameAI->GetAnimationBatchManager();
    PuzzleBoardModel* model = mGameAI->GetPuzzleBoardModel();
    if (!batches || !model) return;
    const std::int32_t type = model->GetBoardType();
    if (!IsDiggerType(type)) return;
    batches->GeneratorClearCurrentBoardAnimationBatch();
    batches->GeneratorDiggerBoardviewAnimation(true, true, 0, 0);
    batches->GeneratorDiggerBoardMoveAnimation(true, 0, 0);
    batches->GeneratorClearCurrentBoardAnimationBatch();
    if (type == 4) {
        // Top row of the last page: 20 rows with 8 on a page give 12. Type 4 then scrolls from
        // there to the current start row, unless it is already at 12.
        const std::int32_t last = model->GetRows() - model->GetPageRows();
        const std::int32_t start = model->GetStartRow();
        if (start != last) {
            batches->GeneratorDiggerBoardviewAnimation(false, true, last, start);
            batches->GeneratorDiggerBoardMoveAnimation(false, last, start);
            batches->GeneratorClearCurrentBoardAnimationBatch();
        }
    }
    // The scroll ends with a clear, so the current pieces have to be drawn again, followed by the
    // soda layer for type 4.
    batches->GeneratorPuzzleDataAnimation();
    if (type == 4) batches->GenerateSodaLayerChangedAnimation(mGameAI->GetSodaDiggerWaterCount());
    batches->GenerateUIEventTranslation(UI_EVENT_BOARD_REDRAW, nullptr, false);
    mBatchPlayer->BeginGetAnimationBatch(true);
}

void PuzzleGameManager::NextWeekGameLevel() {
    // Must come before InitPuzzleData, which creates the tutorial and the boss controller that
    // this call would delete.
    ResetExceptObject();
    Player* player = SignedInPlayer();
    if (!player) return;
    PuzzleSystem& puzzle = player->GetPuzzleSystem();
    // Purchases are counted per level, so the next one starts again at the first price row.
    puzzle.mBuyTimes = 0;
    puzzle.mCurStageID.activityId = 100000;
    // With 2 levels completed, the next one to play is 3.
    puzzle.mCurStageID.stageId = player->GetWeekGameSystem().mCompletedLevels + 1;
    RecordOperate::GetInstance()->SetFastReplay(false);
    InitPuzzleData(100000, puzzle.mCurStageID.stageId,
                   static_cast<std::int32_t>(GameNetHandler::GetInstance()->GetStageBattleId()));
    Talum::Event targets(Talum::kEventTypeEntity, EVENT_PUZZLE_TARGET_TIPS, nullptr);
    PuzzlePost::ToEntity(mEntity, targets);
}

// ---- Each frame ----

void PuzzleGameManager::OnUpdate(float seconds) {
    if (!mButtonReady) {
        if (--mButtonLockFrames <= 0) mButtonReady = true;
    }
    if (mWeekBossController) mWeekBossController->UpdateAnimationVec();
    StatSecurityFlowTime(seconds);
    // The clock runs before TimeUpStep, so time that runs out in this update is also dealt with in
    // it.
    ClockStep(seconds);
    TipsStep();
    TimeUpStep();
    mBatchPlayer->OnUpdate(seconds);
    ReplayStep();
    if (mLeaveDelayActive) {
        mLeaveDelay -= seconds;
        if (mLeaveDelay <= 0.0f) {
            mLeaveDelayActive = false;
            PuzzlePost::AI(EVENT_PUZZLE_LEAVE_STAGE);
        }
    }
}

void PuzzleGameManager::ClockStep(float dt) {
    // While the clock is held, TimePass is not called, so the player loses no time to the display
    // of a gain.
    if (!mClockRunning || mClockHeld || !mGameAI->IsReady()) return;
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    compute->TimePass(dt);
    std::int32_t remain = compute->GetRemainTime();
    if (remain > mLastRemainTime) {
        // Bought or bonus time: the clock waits until the display has shown the gain.
        mClockHeld = true;
        // Forgets the old reading, or the same gain would be seen again. With 12 last and 17 now,
        // the clock is held; once released, 17 is compared with 10000 and counting goes on.
        mLastRemainTime = kNoRemainTime;
        return;
    }
    mLastRemainTime = remain;
    PuzzlePost::Entities(EVENT_PUZZLE_TIME_CHANGED, &remain);
}

// Shows a hint once the wait is over. While a tool in states 0 to 2 is active, the hint is hidden
// on each update instead.
void PuzzleGameManager::TipsStep() {
    const std::int32_t tool = CurrentToolStateName();
    if (tool >= 0 && tool <= 2) {
        ResetTips(false, false);
        return;
    }
    TimerManager* timers = TimerManager::self;
    if (mTipsPaused || !mPlayStarted || !timers || !timers->IsTimerOver(kTipsTimerB)) return;
    // A tutorial, or a stage at or past its winning end, gets no hint; the wait just starts over.
    if (mNewBieSys || mGameAI->GetGameState() >= GAME_STATE_LAST_BLIK) {
        ResetTips(true, false);
    } else {
        // Searches without starting the timers; they start with the next ResetTips that asks for
        // it, such as the one after a press.
        ResetTips(false, true);
    }
    if (mTipsRow != -1 || mTipsCol != -1) {
        timers->ResetTimer(kTipsTimerB);
        // Row, column and direction travel as three integers in a local array, so the listener
        // must read them during the post.
        std::int32_t hint[3] = {mTipsRow, mTipsCol, mTipsDirection};
        Talum::Event hand(Talum::kEventTypeEntity, EVENT_PUZZLE_HAND_TIPS_SHOW, hint);
        PuzzlePost::ToEntity(mEntity, hand);
        SecurityFlowUtil::Instance()->AddCountItem1(1);
    }
    if (!mTipsPoints.empty()) {
        timers->ResetTimer(kTipsTimerB);
        Talum::Event glow(Talum::kEventTypeEntity, EVENT_PUZZLE_TIPS_EFFECT_SHOW, &mTipsPoints);
        PuzzlePost::ToEntityId(mTipsEntityId, glow);
    }
}

void PuzzleGameManager::TimeUpStep() {
    // Waits for mIdle so that a removal still playing can finish before the stage is judged.
    // mTimeUpHandled keeps one expiry from being judged on every update.
    if (!mIdle || mTimeUpHandled || !IsTimeLimitBoard() || !mGameAI->IsReady()) return;
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    if (!compute->IsTimeLimitOver()) return;
    mIdle = false;
    mTimeUpHandled = true;
    std::vector<PassInfo> passes;
    // IsGamePass is given the passes list, and the same list then goes to whichever ending is
    // chosen.
    if (compute->IsGamePass(passes)) {
        mGameAI->PassGameSuccess(passes);
    } else {
        mGameAI->CheckConditionFailed(passes);
    }
    mBatchPlayer->BeginGetAnimationBatch(true);
}

// ---- Purchases after a failure ----

void PuzzleGameManager::OnBuyStepSuccess() {
    Player* player = SignedInPlayer();
    // Expected to include this purchase already: the price row is n - 1, so the first purchase,
    // with n at 1, reads row 0.
    const std::int32_t n = player ? player->GetPuzzleSystem().mBuyTimes : 0;
    const bool timeBoard = IsTimeLimitBoard();
    const VeyGameConfig::PuzzleBuyStepData* row =
        player ? PuzzleSources::BuyStepRow(timeBoard ? 3 : 0, n - 1) : nullptr;
    // row is only looked up when there is a player, so a row here also means that player is not
    // null.
    if (row) {
        player->GetFruitBulletSystem().mExtraAttack += row->amount;
        // In a boss fight the purchase also grants a pet attack and the next bullet level, whose
        // power includes the bonus just added.
        PuzzleFightBossData* fight = PuzzleFightBossData::self;
        if (fight && fight->mBossFound && !PuzzleGameData::GetInstance()->mIsWeekGame) {
            fight->IncreaseExtraPetValidAttackNum();
        }
    }
    // Time purchases are recorded under this type too; on a time-limit board, RecordRunOneStep
    // adds no steps for it.
    RecordOperation(OPERATE_BUY_FIVE_STEPS, GridPosition(0, 0), GridPosition(0, 0));
    const float timeValue = player ? static_cast<float>(player->GetPuzzleSystem().mTimePurchaseValue) : 0.0f;
    if (timeBoard) {
        mGameAI->BuyTimeCallBack(true, timeValue, n);
    } else {
        mGameAI->BuyStepCallBack(true, n);
    }
    mBatchPlayer->BeginGetAnimationBatch(true);
    mIdle = false;
    UIShowToolCanUse(TOOL_ROLLBACK, false);
    // Bought time can run out again, so the time-up check is armed once more, and the next clock
    // reading is not compared with one from before the purchase.
    mTimeUpHandled = false;
    mLastRemainTime = kNoRemainTime;
}

// Tells the rules that the offer was declined, with -1 in place of a purchase count.
// mTimeUpHandled stays set, so TimeUpStep does not judge the same expiry again.
void PuzzleGameManager::OnBuyStepCancel() {
    Player* player = SignedInPlayer();
    const float timeValue = player ? static_cast<float>(player->GetPuzzleSystem().mTimePurchaseValue) : 0.0f;
    if (IsTimeLimitBoard()) {
        mGameAI->BuyTimeCallBack(false, timeValue, -1);
    } else {
        mGameAI->BuyStepCallBack(false, -1);
    }
    mBatchPlayer->BeginGetAnimationBatch(true);
    mIdle = false;
}

// ---- Small helpers ----

std::int32_t PuzzleGameManager::BoardType() const { return BoardConfig().mBoardType; }

bool PuzzleGameManager::IsTimeLimitBoard() const { return BoardType() == kTimeLimitBoard; }

std::int32_t PuzzleGameManager::CurrentScore() const { return PuzzleCompute::GetInstance()->GetScore(); }

}  // namespace VeyGame
