/*
 * Carries a tool use from the chosen tool to the changed board. The active state only judges the
 * first cell; the using state gathers the aim, shows a cover and asks for the item, leaving a copy
 * of the aim in StateManage. The board changes only in ApplyToolUse, which works from an aim
 * record and needs no living state, so a request can still be fulfilled after its state was
 * replaced. The end and cancel states report the outcome by events, and cancelling also clears the
 * previews of the swap and special tools.
 */
#include "ToolUseStates.h"

#include <cstdint>

#include "AnimationBatch/AnimationBatchManager.h"
#include "CoverMovingLayerVisual.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Marks that no cover entity exists; InitCover and the destructor test for it before they use the
// ID.
constexpr std::uint32_t kNoEntity = 0xFFFFFFFFu;
constexpr std::int32_t kCoverDepth = 5;
constexpr std::int32_t kCoverDepthOverArrows = 50;

AnimationBatchManager* Batches(PuzzleGameAI* gameAI) { return gameAI ? gameAI->GetAnimationBatchManager() : nullptr; }

PuzzleBoard* Board(PuzzleGameAI* gameAI) { return gameAI ? gameAI->GetPuzzleBoard() : nullptr; }

void StartBatchPlayer(PuzzleGameManager* controller) {
    if (controller) controller->BeginGetAnimationBatch();
}

// Without a controller the same values go straight to the RecordOperate singleton, so the
// operation is handed on either way.
void Record(PuzzleGameManager* controller, std::int32_t type, const GridPosition& from, const GridPosition& to) {
    if (controller) {
        controller->RecordOperation(type, from, to);
    } else {
        RecordOperate::GetInstance()->insertMoveToVector(type, from.mRow, from.mCol, to.mRow, to.mCol);
    }
}

}  // namespace

// GAME_STATE_LAST_BLIK counts as an ending beside won and lost. StateManage::IsClickable refuses
// tool buttons and cell taps while this holds.
bool StageEnding(const PuzzleGameAI& gameAI) {
    const std::int32_t state = gameAI.GetGameState();
    return state == GAME_STATE_LAST_BLIK || state == GAME_STATE_WON || state == GAME_STATE_LOST;
}

// ---- ActiveToolUseState ----

ActiveToolUseState::ActiveToolUseState(PuzzleGameAI* gameAI, std::int32_t toolType)
    : mGameAI(gameAI), mCoverEntityId(kNoEntity) {
    mToolType = toolType;
    mStateName = kNameActive;
}

// Judges the cell but stores nothing: after a 1, StateManage builds a ToolUseState and passes it
// the same cell, which records it. A 0 makes StateManage cancel the tool. Tools that need no cell
// fall to the default and are refused.
std::int32_t ActiveToolUseState::OnMouseDown(GridPosition* cell) {
    if (!mGameAI || !cell) return 0;
    switch (mToolType) {
        case TOOL_HAMMER:
            return mGameAI->JudgeCanUserDisappearItem(cell->mRow, cell->mCol) ? 1 : 0;
        case TOOL_SWAP:
            return mGameAI->JudgeCanUserChangeItem(cell->mRow, cell->mCol) ? 1 : 0;
        case TOOL_SPECIAL:
            return mGameAI->JudgeCanUserSpecialItem(cell->mRow, cell->mCol) ? 1 : 0;
        default:
            return 0;
    }
}

// ---- ToolUseState ----

ToolUseState::ToolUseState(StateManage* manager, std::int32_t toolType)
    : mGameAI(manager ? manager->GetGameAI() : nullptr),
      mStateManage(manager),
      mController(manager ? manager->GetController() : nullptr),
      mCoverEntityId(kNoEntity) {
    mToolType = toolType;
    mStateName = kNameUsing;
    // The cover is optional: without the manager or the template the ID stays kNoEntity and the
    // tool works without it. The ID is kept instead of a pointer, and InitCover looks the entity
    // up anew each time.
    if (Talum::EntityManager* entities = Talum::EntityManager::self) {
        if (entities->GetEntityTemplate("CoverMovingLayer")) {
            if (Talum::Entity* cover = entities->CreateEntity("CoverMovingLayer", "CoverMovingLayer", true))
                mCoverEntityId = cover->GetID();
        }
    }
}

// The cover lives exactly as long as the state asks for it: SetCurState deletes the old state, so
// ending or cancelling a use also removes its cover.
ToolUseState::~ToolUseState() {
    if (mCoverEntityId != kNoEntity && Talum::EntityManager::self)
        Talum::EntityManager::self->RemoveEntity(mCoverEntityId, true);
}

void ToolUseState::InitCover(std::int32_t depth) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    Talum::Entity* cover = entities && mCoverEntityId != kNoEntity ? entities->GetEntity(mCoverEntityId) : nullptr;
    Talum::Component* visual = cover ? cover->GetComponent(kFamilyJqVisual) : nullptr;
    // The type check must precede the static_cast below, which verifies nothing itself.
    if (!visual || !visual->GetRTTI()->IsKindOf(&CoverMovingLayerVisual::sRTTI)) return;
    CoverMovingLayerVisual* veil = static_cast<CoverMovingLayerVisual*>(visual);
    veil->SetDepth(depth);
    veil->Init();
}

// Runs before StateManage installs the state. Rearrange, three steps and rollback need no cell, so
// they ask for the item here; the cell tools wait for OnMouseDown. On false the caller installs a
// cancelled state and deletes this one.
bool ToolUseState::Init() {
    InitCover(kCoverDepth);
    switch (mToolType) {
        case TOOL_REARRANGE:
        case TOOL_THREE_STEPS:
            AskForItem();
            return true;
        case TOOL_ROLLBACK:
            return UseRollBack();
        default:
            return true;
    }
}

bool ToolUseState::UseRollBack() {
    PuzzleBoard* board = Board(mGameAI);
    // Checked before asking, so that no item is requested for a rollback the board cannot do.
    if (!board || !board->CanRollBack()) return false;
    AskForItem();
    return true;
}

// Creating the end state already posts EVENT_PUZZLE_TOOL_USE_END, so a call has that effect even
// if the caller drops the result.
BaseToolState* ToolUseState::next() { return new ToolUseEndState(); }

void ToolUseState::AskForItem() {
    // The event is computed from the tool type, so a type outside this range would post an
    // unrelated event. The hammer has offset 0 and gives EVENT_PUZZLE_TOOL_CHOSEN_4; each
    // following type gives the next event.
    if (mToolType < TOOL_HAMMER || mToolType > TOOL_THREE_STEPS) return;
    // The copy is stored before the event goes out, because OnToolUseOk ignores an acceptance when
    // no aim is pending. The event itself carries a pointer to this state's own mAim, which dies
    // with the state.
    if (mStateManage) mStateManage->SetPendingRequest(mToolType, mAim);
    PuzzlePost::AI(EVENT_PUZZLE_TOOL_CHOSEN_4 + (mToolType - TOOL_HAMMER), &mAim);
}

std::int32_t ToolUseState::OnMouseDown(GridPosition* cell) {
    if (!cell) return 0;
    switch (mToolType) {
        case TOOL_HAMMER:
            // Leaves idle before the request goes out; StateManage::OnToolButton picks a new tool
            // only while the controller is idle.
            if (mController) mController->SetIdle(false);
            mAim.mRow = cell->mRow;
            mAim.mCol = cell->mCol;
            AskForItem();
            return 1;
        case TOOL_SWAP:
            return SwapMouseDown(*cell);
        case TOOL_SPECIAL:
            return SpecialMouseDown(*cell);
        default:
            // A tap while a cell-less tool waits for its answer returns 0, and StateManage cancels
            // the state. The pending request stays, though, and is still applied once accepted.
            return 0;
    }
}

std::int32_t ToolUseState::SwapMouseDown(const GridPosition& cell) {
    // Runs on every tap, so a cell the rules refuse cancels the tool even after the first cell was
    // taken.
    if (!mGameAI || !mGameAI->JudgeCanUserChangeItem(cell.mRow, cell.mCol)) return 0;
    AnimationBatchManager* batches = Batches(mGameAI);
    // A row of -1 means the first cell is still open; mSecondRow below tells the same for the
    // second one.
    if (mAim.mRow == -1) {
        PuzzlePost::Entities(EVENT_PUZZLE_SOUND_SWAP_FIRST_CELL);
        mAim.mRow = cell.mRow;
        mAim.mCol = cell.mCol;
        if (batches) batches->GenerateSpecialItemExchangeSelection(cell.mRow, cell.mCol);
        StartBatchPlayer(mController);
        return 1;
    }
    if (mAim.mSecondRow == -1) {
        PuzzleBoard* board = Board(mGameAI);
        const bool sameCell = cell.mRow == mAim.mRow && cell.mCol == mAim.mCol;
        // Exchanging two pieces of equal type and attribute would change nothing, so no item is
        // spent on it. With (2,3) chosen first, a second tap on (2,3) returns 0 and the tool is
        // cancelled. Without a board only the same cell is refused.
        const bool samePiece =
            board && board->GetMovingItemType(cell.mRow, cell.mCol) == board->GetMovingItemType(mAim.mRow, mAim.mCol) &&
            board->GetMovingItemAttr(cell.mRow, cell.mCol) == board->GetMovingItemAttr(mAim.mRow, mAim.mCol);
        if (sameCell || samePiece) return 0;
        mAim.mSecondRow = cell.mRow;
        mAim.mSecondCol = cell.mCol;
        AskForItem();
        if (batches) batches->GenerateSpecialItemExchangeSelection(cell.mRow, cell.mCol);
        StartBatchPlayer(mController);
        return 1;
    }
    // Both cells are set and the item is asked for: the tap is swallowed, neither asking twice nor
    // cancelling.
    return 1;
}

std::int32_t ToolUseState::SpecialMouseDown(const GridPosition& cell) {
    AnimationBatchManager* batches = Batches(mGameAI);
    // Two taps lead through this method: the first picks the piece and shows two arrow cells, the
    // second picks one of them. A set mArrowRow1 tells that the arrows are out.
    if (mArrowRow1 != -1) {
        // Once a direction is chosen the item is asked for; further taps must not ask again.
        if (mAim.mAttr != ATTR_NORMAL) return 1;
        std::int32_t attr = ATTR_NORMAL;
        // The first arrow cell stands for vertical and the second for horizontal, the pairing
        // GenerateShowSpecialItemAnimation draws. A tap on another cell leaves the attribute
        // normal and returns 0, which cancels the tool.
        if (cell.mRow == mArrowRow1 && cell.mCol == mArrowCol1) attr = ATTR_VERTICAL_WAVE;
        if (cell.mRow == mArrowRow2 && cell.mCol == mArrowCol2) attr = ATTR_HORIZONTAL_WAVE;
        if (attr == ATTR_NORMAL) return 0;
        mAim.mAttr = attr;
        AskForItem();
        if (batches) {
            batches->ClearAnimationBatch();
            batches->DestoryAllActiveItemBigAnimationBatch();
        }
        StartBatchPlayer(mController);
        return 1;
    }
    if (!mGameAI || !mGameAI->JudgeCanUserSpecialItem(cell.mRow, cell.mCol)) return 0;
    mAim.mRow = cell.mRow;
    mAim.mCol = cell.mCol;
    PuzzlePost::Entities(EVENT_PUZZLE_SOUND_SPECIAL_CELL);
    PuzzleBoard* board = Board(mGameAI);
    // Sets the arrow cells that the next tap is compared with. If it finds no placement they stay
    // at -1, and the next tap picks a piece again.
    GenerateShowSpecialItemAnimation(cell.mRow, cell.mCol, board ? board->GetMovingItemType(cell.mRow, cell.mCol) : 0);
    StartBatchPlayer(mController);
    // Initialises the same cover again, now at the depth used while the arrows are shown.
    InitCover(kCoverDepthOverArrows);
    return 1;
}

// Picks two neighbouring cells for the arrows and a layout number for drawing them; on false the
// outputs are untouched. On a 9 by 9 board, cell (4,4) gives layout 8 with (3,3) and (3,5), and
// the corner (0,0) gives layout 0 with (0,1) and (1,0).
bool ToolUseState::SpecialArrowCells(std::int32_t rows, std::int32_t cols, const GridPosition& cell,
                                     GridPosition& first, GridPosition& second, std::int32_t& layout) {
    const std::int32_t r = cell.mRow;
    const std::int32_t c = cell.mCol;
    const std::int32_t R = rows;
    const std::int32_t C = cols;
    // The first fitting row wins; the first also covers the bottom row of the middle columns.
    if (r >= 1 && c >= 1 && c <= C - 2) {
        // The bottom row needs no branch of its own for middle columns: (8,4) on 9 by 9 gives
        // (7,3) and (7,5). Layout 6 is therefore not assigned.
        layout = 8, first = GridPosition(r - 1, c - 1), second = GridPosition(r - 1, c + 1);
    } else if (r == 0 && c == 0) {
        layout = 0, first = GridPosition(0, 1), second = GridPosition(1, 0);
    } else if (r == 0 && c == C - 1) {
        layout = 1, first = GridPosition(0, C - 2), second = GridPosition(1, C - 1);
    } else if (r == R - 1 && c == 0) {
        layout = 2, first = GridPosition(R - 2, 0), second = GridPosition(R - 1, 1);
    } else if (r == R - 1 && c == C - 1) {
        layout = 3, first = GridPosition(R - 2, C - 1), second = GridPosition(R - 1, C - 2);
    } else if (r == 0 && c >= 1 && c <= C - 2) {
        layout = 4, first = GridPosition(1, c - 1), second = GridPosition(1, c + 1);
    } else if (c == 0 && r >= 1 && r <= R - 2) {
        // In a side column both arrows go to the column next to it, one row above and one below:
        // (4,0) gives (3,1) and (5,1).
        layout = 5, first = GridPosition(r - 1, 1), second = GridPosition(r + 1, 1);
    } else if (c == C - 1 && r >= 1 && r <= R - 2) {
        layout = 7, first = GridPosition(r - 1, C - 2), second = GridPosition(r + 1, C - 2);
    } else {
        return false;
    }
    return true;
}

void ToolUseState::GenerateShowSpecialItemAnimation(std::int32_t row, std::int32_t col, std::int32_t kind) {
    PuzzleBoard* board = Board(mGameAI);
    if (!board) return;
    GridPosition a;
    GridPosition b;
    std::int32_t layout = 0;
    if (!SpecialArrowCells(board->GetRows(), board->GetCols(), GridPosition(row, col), a, b, layout)) return;
    // Stored before the batch manager is needed, so choosing a direction works even when nothing
    // can be drawn.
    mArrowRow1 = a.mRow;
    mArrowCol1 = a.mCol;
    mArrowRow2 = b.mRow;
    mArrowCol2 = b.mCol;
    AnimationBatchManager* batches = Batches(mGameAI);
    if (!batches) return;
    const MovingItemType type = static_cast<MovingItemType>(kind);
    batches->ClearAnimationBatch();
    // The returned id ties the pushes below to this batch, so it has to be generated first. Cell a
    // is vertical and b horizontal; SpecialMouseDown must read them the same way.
    const int id = batches->GenerateActiveItemBigAnimationBatch(a.mRow, a.mCol, type, ATTR_VERTICAL_WAVE);
    batches->PushActiveItemPointAnimation(id, b.mRow, b.mCol, type, ATTR_HORIZONTAL_WAVE);
    batches->PushActiveItemPointAnimation(id, row, col, type, ATTR_NORMAL);
    batches->PushSpecialItemArrow(id, a.mRow, a.mCol, type, ATTR_VERTICAL_WAVE, layout);
    batches->PushSpecialItemArrow(id, b.mRow, b.mCol, type, ATTR_HORIZONTAL_WAVE, layout);
}

// Applies this state's own aim, whereas StateManage::OnToolUseOk calls ApplyToolUse directly with
// its stored copy.
void ToolUseState::ToolUseSuccess() {
    if (mStateManage) ApplyToolUse(*mStateManage, mToolType, mAim);
}

// Takes everything from its arguments, so it does not matter which state is current. Rules calls
// return 1 when the board took the use; a refusal is only logged, and the caller gets no result.
void ToolUseState::ApplyToolUse(StateManage& manager, std::int32_t toolType, const ToolAimRecord& aim) {
    PuzzleGameAI* gameAI = manager.GetGameAI();
    PuzzleGameManager* controller = manager.GetController();
    if (!gameAI) return;
    AnimationBatchManager* batches = gameAI->GetAnimationBatchManager();
    const GridPosition cell(aim.mRow, aim.mCol);
    const GridPosition second(aim.mSecondRow, aim.mSecondCol);
    bool used = false;
    switch (toolType) {
        case TOOL_HAMMER:
            if (batches) {
                batches->ClearAnimationBatch();
                batches->GenerateHammerUpBigAnimationBatch(aim.mRow, aim.mCol);
            }
            used = gameAI->UserDisappearItem(aim.mRow, aim.mCol) == 1;
            if (used) {
                // The hammer has no second cell, so (0,0) fills that place in the record.
                Record(controller, OPERATE_HAMMER, cell, GridPosition(0, 0));
                StartBatchPlayer(controller);
                PuzzlePost::Entities(EVENT_PUZZLE_SOUND_HAMMER_USED);
            } else if (batches) {
                // The hammer must not fall later on a board it did not change.
                batches->ClearAnimationBatch();
            }
            break;
        case TOOL_REARRANGE:
            used = gameAI->UserRerrangeItem() == 1;
            if (used) {
                Record(controller, OPERATE_REARRANGE, cell, second);
                StartBatchPlayer(controller);
            }
            break;
        case TOOL_SPECIAL: {
            if (batches) batches->ClearAnimationBatch();
            // The second position carries no cell here: its row holds the chosen attribute, so a
            // vertical choice is recorded as (1,0).
            Record(controller, OPERATE_SPECIAL_TOOL, cell, GridPosition(aim.mAttr, 0));
            // Removing the arrow preview yields the batch id that the rules call takes next, so
            // the order matters. Without a manager the id is 0.
            const int batchId = batches ? batches->DestoryAllActiveItemBigAnimationBatch() : 0;
            used = gameAI->UserSpeicalItem(batchId, aim.mRow, aim.mCol, aim.mAttr) == 1;
            if (used) {
                StartBatchPlayer(controller);
                PuzzlePost::Entities(EVENT_PUZZLE_SOUND_SPECIAL_TOOL_USED);
            }
            break;
        }
        case TOOL_SWAP:
            Record(controller, OPERATE_SWAP_TOOL, cell, second);
            used = gameAI->UserChangeItem(aim.mRow, aim.mCol, aim.mSecondRow, aim.mSecondCol) == 1;
            if (used) {
                // Only the swap tool runs the remove logic here itself, after the exchange and
                // before the batch player starts.
                gameAI->CycleRunRemoveLogicMachine(1);
                if (batches) batches->DestoryAllActiveItemBigAnimationBatch();
                StartBatchPlayer(controller);
                PuzzlePost::Entities(EVENT_PUZZLE_SOUND_SWAP_TOOL_USED);
            }
            break;
        case TOOL_ROLLBACK:
            Record(controller, OPERATE_ROLLBACK, cell, second);
            used = gameAI->UserRollBackItem() == 1;
            if (used) {
                StartBatchPlayer(controller);
                PuzzlePost::Entities(EVENT_PUZZLE_SOUND_ROLLBACK_USED);
                // The tool type travels in the pointer value itself; a receiver must cast it back
                // and not dereference it.
                PuzzlePost::Entities(EVENT_PUZZLE_TOOL_DISABLE_B,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(TOOL_ROLLBACK)));
            }
            break;
        case TOOL_THREE_STEPS:
            Record(controller, OPERATE_THREE_STEPS, cell, second);
            used = gameAI->UserThreeStepItem() == 1;
            if (used) StartBatchPlayer(controller);
            break;
        default:
            ubxDebug("ToolUseState: no tool of type %d to apply", toolType);
            return;
    }
    if (!used) {
        ubxDebug("ToolUseState: the rules refused tool %d at (%d,%d); the board is unchanged", toolType, aim.mRow,
                 aim.mCol);
        return;
    }
    // Reached only when the rules accepted the use; refused and unknown tools have returned above.
    if (controller) controller->ResetTips(true, false);
}

// ---- ToolUseEndState ----

ToolUseEndState::ToolUseEndState() {
    // The event is posted during construction, hence before StateManage::OnToolUseOk installs this
    // state as the current one.
    mStateName = kNameEnded;
    PuzzlePost::AI(EVENT_PUZZLE_TOOL_USE_END);
}

// ---- ToolCancelUseState ----

ToolCancelUseState::ToolCancelUseState(PuzzleGameAI* gameAI, PuzzleGameManager* controller)
    : mGameAI(gameAI), mController(controller) {
    mStateName = kNameCancelled;
}

// The cancel event is posted here and not in the constructor. StateManage::CancelCurState makes
// this call; after a failed Init it is left out, and that is what keeps the back-out silent.
void ToolCancelUseState::SetToolType(std::int32_t type) {
    PuzzlePost::AI(EVENT_PUZZLE_TOOL_CANCELLED);
    // Only these two tools draw selections or arrows while aiming; the hammer's batch is not
    // generated until its use is applied.
    if (type != TOOL_SWAP && type != TOOL_SPECIAL) return;
    if (AnimationBatchManager* batches = Batches(mGameAI)) {
        batches->ClearAnimationBatch();
        batches->DestoryAllActiveItemBigAnimationBatch();
    }
    StartBatchPlayer(mController);
}

}  // namespace VeyGame
