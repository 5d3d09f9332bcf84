// The batch builders of the manager: one operation for every kind of change the rules show.

#include <algorithm>
#include <cstdlib>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"
#include "RemoveLogic/PuzzleBoard/BoardModelInfo.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

namespace VeyGame {

namespace {

// Batches the scene does not tell apart by type (it only acts on drops and bullets).
constexpr OneAnimationBatchType kUntypedBatch = BATCH_CRUSH;

// The eight neighbours of a cell in the order of `BackGroundStruct`.
const int32_t kNeighbourRows[8] = {0, -1, 1, 0, -1, -1, 1, 1};
// Read in pairs with the row table: index 4 is (-1, -1), index 7 is (1, 1). For a cell on the
// border the pairs lead off the board, so the item type getters are also asked for row or column
// -1 and for one past the end.
const int32_t kNeighbourCols[8] = {-1, 0, 0, 1, -1, 1, -1, 1};

// The type tells which payload of the point a builder fills in; points such as POINT_CLEAR_BOARD
// go out with the type alone.
OnePointAnimation NewPoint(PointAnimationType type) {
    OnePointAnimation point;
    point.mType = type;
    return point;
}

// An activated piece at (row, col), under the display's point id `pointId`.
OnePointAnimation ActivePoint(int pointId, int row, int col, MovingItemType type, CMovingItemAttr attr) {
    OnePointAnimation point = NewPoint(POINT_ACTIVE);
    point.mActive.mPointId = pointId;
    point.mActive.mRow = row;
    point.mActive.mCol = col;
    point.mActive.mItemType = type;
    point.mActive.mItemAttr = attr;
    return point;
}

// A piece at (row, col) that turns from one kind and attribute into another.
OnePointAnimation MovingChangePoint(PointAnimationType pointType, int row, int col, MovingItemType oldType,
                                    CMovingItemAttr oldAttr, MovingItemType newType, CMovingItemAttr newAttr) {
    OnePointAnimation point = NewPoint(pointType);
    point.mMoving.mRow = row;
    point.mMoving.mCol = col;
    point.mMoving.mOldType = oldType;
    point.mMoving.mOldAttr = oldAttr;
    point.mMoving.mNewType = newType;
    point.mMoving.mNewAttr = newAttr;
    return point;
}

// Copies the static types of a cell's mask, with their attach values, into the cell point; the
// third attach value of each comes from `hitPointsOf(attach)`.
template <typename HitPointsOf>
void AppendStatics(PuzzleStaticStruct& statics, const PuzzleStaticItemData& data, HitPointsOf hitPointsOf) {
    // Bit 0 is not looked at, so at most 31 entries are written. Entries are packed in rising
    // order of type: a cell with types 3 and 7 gets mTypes[0] = 3 and mTypes[1] = 7.
    for (int32_t type = 1; type < 32; ++type) {
        if ((data.mMask & StaticBit(type)) == 0) continue;
        // The slot is taken before the attach lookup, so a type without attach values is still
        // listed and mTypes and mAttach stay in step.
        const int32_t index = statics.mCount++;
        statics.mTypes[index] = type;
        const auto attach = data.mAttach.find(type);
        if (attach == data.mAttach.end()) continue;
        statics.mAttach[index][0] = attach->second.mValue1;
        statics.mAttach[index][1] = attach->second.mValue2;
        statics.mAttach[index][2] = hitPointsOf(attach->second);
    }
}

// A cell counts as without a piece when there is no record or when both type and attribute are -1;
// one of the two being -1 is not enough. Callers test this before they read through the pointer.
bool HasPiece(const PuzzleMovingItemData* piece) { return piece && !(piece->mType == -1 && piece->mAttr == -1); }

// Adds a strength bar for statics that are partly worn down, reading slot 0 of the attach values
// as the full strength and slot 2 as what is left. These are the slots AppendStatics fills, so it
// has to run on the cell first.
void AppendExtensions(std::vector<OnePointAnimation>& points, const PuzzleStaticStruct& statics, int32_t row,
                      int32_t col) {
    for (int32_t i = 0; i < statics.mCount && i < 32; ++i) {
        const int32_t full = statics.mAttach[i][0];
        const int32_t left = statics.mAttach[i][2];
        // A mushroom at full strength or at 0 shows no bar.
        if (left <= 0 || left >= full) continue;
        // Past the check above, full is greater than left and left is greater than 0, so the
        // division below cannot be by zero. Full 4 with 3 left gives 0.75.
        OnePointAnimation point = NewPoint(POINT_EXTENSION);
        point.mExtension.mRow = row;
        point.mExtension.mCol = col;
        point.mExtension.mNewExtension = EXTENSION_MUSHROOM_BAR;
        point.mExtension.mOldExtension = EXTENSION_NONE;
        point.mExtension.mPercent = static_cast<float>(left) / static_cast<float>(full);
        point.mExtension.mInitial = true;
        points.push_back(point);
    }
}

}  // namespace

// Null without a game AI, and the AI's own answer otherwise. The builders check it and still send
// their batch or a default result when there is no board.
PuzzleBoard* AnimationBatchManager::Board() const { return mGameAI ? mGameAI->GetPuzzleBoard() : nullptr; }

// Draws an id from the shared counter but does not queue the batch: the caller fills in points and
// parents and then calls AppendAnimationBatch. The id is used up even if the caller gives the
// batch up, as the rearrangement does when it finds no pieces.
OneAnimationBatch AnimationBatchManager::NewBatch(OneAnimationBatchType type, bool waitAllBefore) {
    OneAnimationBatch batch;
    batch.mType = type;
    batch.mWaitAllBefore = waitAllBefore;
    batch.mBatchId = GetIncrementCrushLittleBatchIndex();
    return batch;
}

// Does not look at IsClosed; the callers do that first. The returned id is the handle with which
// later calls put more points into the same batch or make another batch wait for it.
int AnimationBatchManager::AppendSinglePointBatch(OneAnimationBatchType type, bool waitAllBefore,
                                                  const OnePointAnimation& point) {
    OneAnimationBatch batch = NewBatch(type, waitAllBefore);
    batch.mPoints.push_back(point);
    AppendAnimationBatch(batch);
    return batch.mBatchId;
}

// Adds the point to batch id if there is one, and otherwise opens a new batch that waits for all
// before it. The caller has to go on with the returned id: after a miss it names the new batch,
// and passing the old one again would open yet another. When closed, the id comes back unchanged
// and the point is dropped.
int AnimationBatchManager::PushOrAddPoint(int id, OneAnimationBatchType type, const OnePointAnimation& point) {
    if (IsClosed()) return id;
    // The pointer is used up before anything is appended, since appending may move the stored
    // batches.
    if (OneAnimationBatch* batch = findAnimationBatch(id)) {
        batch->mPoints.push_back(point);
        return id;
    }
    return AppendSinglePointBatch(type, true, point);
}

// Puts the point in a batch of its own that waits for batch id, where PushOrAddPoint would join
// that batch. With an unknown id there is nothing to wait for, so the point is dropped and id is
// returned. Passing each returned id to the next call builds a chain of batches.
int AnimationBatchManager::PushFollowPoint(int id, OneAnimationBatchType type, const OnePointAnimation& point) {
    if (IsClosed() || !findAnimationBatch(id)) return id;
    OneAnimationBatch batch = NewBatch(type, true);
    SetNewBatchWaitAnotherBatch(batch, id);
    batch.mPoints.push_back(point);
    AppendAnimationBatch(batch);
    return batch.mBatchId;
}

// Returns the number of falling pieces, not a batch id; the id is left in the batch passed in. It
// is drawn here, once there is something to show, so a board where nothing fell uses up no id and
// queues nothing.
int AnimationBatchManager::AppendDropBatch(OneAnimationBatch& batch) {
    const int count = static_cast<int>(batch.mPoints.size());
    if (count > 0) {
        batch.mBatchId = GetIncrementCrushLittleBatchIndex();
        AppendAnimationBatch(batch);
    }
    return count;
}

// For batches whose id the caller has drawn beforehand, so that other batches can already name it
// as their parent. It draws no id itself and leaves the check of IsClosed to its callers.
void AnimationBatchManager::AppendBatchWithId(OneAnimationBatchType type, int id,
                                              const BatchParentRelationStruct& parent, const OnePointAnimation& point) {
    OneAnimationBatch batch;
    batch.mType = type;
    batch.mBatchId = id;
    batch.mParents.push_back(parent);
    batch.mPoints.push_back(point);
    AppendAnimationBatch(batch);
}

// UI events and sounds.

void AnimationBatchManager::GenerateStepChangeAnimation(int steps) {
    GenerateUIEventOfValue(UI_EVENT_STEP_CHANGE, steps, false);
}

void AnimationBatchManager::GenerateBombWarningAnimation() {
    GenerateUIEventTranslation(UI_EVENT_BOMB_WARNING, nullptr, false);
}

void AnimationBatchManager::GenerateReArrangeUIAnimation() {
    GenerateUIEventTranslation(UI_EVENT_REARRANGE_SHOW, nullptr, true);
}

void AnimationBatchManager::GeneratorRollBackUIAniamtion() {
    GenerateUIEventTranslation(UI_EVENT_ROLLBACK_SHOW, nullptr, true);
}

void AnimationBatchManager::GenerateSoundTranslation(SoundTranslation sound, MovingItemType type, CMovingItemAttr attr,
                                                     StaticItemType staticType) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_SOUND, false);
    // Tied to the last batch instead of waiting for all before it. The link is made before the
    // append, while the last batch is still the one the sound goes with.
    SetNewBatchWaitLastBatch(batch);
    OnePointAnimation point = NewPoint(POINT_SOUND);
    point.mSound.mSound = sound;
    point.mSound.mItemType = type;
    point.mSound.mItemAttr = attr;
    point.mSound.mStaticType = staticType;
    batch.mPoints.push_back(point);
    AppendAnimationBatch(batch);
}

// Whole-board batches.

int AnimationBatchManager::GeneratorPuzzleDataAnimation() {
    // The 1 returned when closed is a filler, not the id of a queued batch.
    if (IsClosed()) return 1;
    OneAnimationBatch batch = NewBatch(kUntypedBatch, true);
    PuzzleBoard* board = Board();
    PuzzleBackGroundLayer* background = board ? board->GetPuzzleBackGroundLayer() : nullptr;
    PuzzleStaticLayer* statics = board ? board->GetPuzzleStaticLayer() : nullptr;
    PuzzleMovingLayer* moving = board ? board->GetPuzzleMovingLayer() : nullptr;
    // With a layer missing the batch is still appended, without points, so the caller gets an id
    // that other batches can refer to.
    if (background && statics && moving) {
        for (int32_t row = 0; row < board->GetRows(); ++row) {
            for (int32_t col = 0; col < board->GetCols(); ++col) {
                OnePointAnimation point = NewPoint(POINT_CELL);
                PointCell& cell = point.mCell;
                cell.mRow = row;
                cell.mCol = col;
                // This view carries no water: the position is fixed at -1 for every cell. The
                // digger view below works it out from the soda surface.
                cell.mSodaPos = -1;
                cell.mWaterView = false;
                cell.mBackGround.mSelf = background->GetItemType(row, col);
                for (int i = 0; i < 8; ++i) {
                    cell.mBackGround.mNeighbours[i] =
                        background->GetItemType(row + kNeighbourRows[i], col + kNeighbourCols[i]);
                }
                // Set first so that a cell without a piece record reads as -1/-1, the same mark
                // HasPiece takes for no piece.
                cell.mItemType = -1;
                cell.mItemAttr = -1;
                if (const PuzzleStaticItemData* data = statics->GetPuzzleStaticItemData(row, col)) {
                    const AttachData* state = board->GetAttachData(row, col);
                    // Hit points are kept per cell here, so all static types of the cell get the
                    // same value. Without a state it is -1, which AppendExtensions treats as
                    // nothing to show.
                    const int32_t hitPointsLeft = state ? state->mHitPointsLeft : -1;
                    AppendStatics(cell.mStatic, *data, [hitPointsLeft](const auto&) { return hitPointsLeft; });
                }
                if (const PuzzleMovingItemData* piece = moving->GetPuzzleMovingItemData(row, col)) {
                    cell.mItemType = piece->mType;
                    cell.mItemAttr = piece->mAttr;
                    cell.mTickBomb = piece->mTickBombAttr;
                    cell.mTimeBonus = piece->mTimeBonus;
                    cell.mStepBonus = piece->mStepBonus;
                }
                // The batch takes a copy. The cell reference still points at the local point, so
                // the bars appended next may make mPoints grow without leaving it dangling.
                batch.mPoints.push_back(point);
                if (statics->IsItemMushroom(row, col)) AppendExtensions(batch.mPoints, cell.mStatic, row, col);
            }
        }
    }
    AppendAnimationBatch(batch);
    return batch.mBatchId;
}

// Draws cells of the tall model in rows of the visible page, as the start picture for
// GeneratorDiggerBoardMoveAnimation. A partial view covers both the old and the new page, placed
// relative to the old start row; a whole view shows one end of the board, or all of it with
// allRows. Both builders need the same start rows, or pieces would be moved from rows where they
// were not drawn.
void AnimationBatchManager::GeneratorDiggerBoardviewAnimation(bool whole, bool allRows, int oldStartRow,
                                                              int newStartRow) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(kUntypedBatch, true);
    PuzzleBoardModel* model = mGameAI ? mGameAI->GetPuzzleBoardModel() : nullptr;
    PuzzleBoard* board = Board();
    if (model) {
        const int32_t rows = model->GetRows();
        const int32_t cols = model->GetCols();
        const int32_t pageRows = model->GetPageRows();
        // Without a board the surface lies past the last row, so each cell below gets -1.
        const int32_t surface = board ? board->GetSodaSurface() : rows;
        // The range joins both pages. Start rows 4 and 7 with 9 rows to a page give model rows 4
        // to 15, drawn at page rows 0 to 11; the last three lie off the page until the move brings
        // them in.
        const int32_t low = std::min(oldStartRow, newStartRow);
        const int32_t high = std::max(oldStartRow, newStartRow) + pageRows - 1;
        for (int32_t i = 0; i < rows; ++i) {
            int32_t window = i - oldStartRow;
            bool drawn = i >= low && i <= high;
            // On board type 4 the whole view starts at the top, so page row and model row are the
            // same and the first page is drawn. Other types start at the bottom: of 20 rows with 9
            // to a page, row 11 is drawn at 0 and row 19 at 8. With allRows the rows off the page
            // are added, here with negative numbers.
            if (whole && model->GetBoardType() == 4) {
                window = i;
                drawn = i < pageRows || allRows;
            } else if (whole) {
                window = i + pageRows - rows;
                drawn = window >= 0 || allRows;
            }
            if (!drawn) continue;
            for (int32_t c = 0; c < cols; ++c) {
                OnePointAnimation point = NewPoint(POINT_CELL);
                PointCell& cell = point.mCell;
                cell.mRow = window;
                cell.mCol = c;
                // -1 before the surface row, 0 on it and 1 after it.
                cell.mSodaPos = i < surface ? -1 : (i == surface ? 0 : 1);
                cell.mWaterView = true;
                cell.mBackGround.mSelf = model->GetBackItemType(i, c);
                for (int k = 0; k < 8; ++k) {
                    cell.mBackGround.mNeighbours[k] =
                        model->GetBackItemType(i + kNeighbourRows[k], c + kNeighbourCols[k]);
                }
                // A fresh record for each cell, because the mask is read again further down even
                // when the model reports no static item; a shared one would carry the mushroom of
                // an earlier cell along.
                PuzzleStaticItemData data;
                if (model->GetStaticItemType(i, c, data)) {
                    // In the model the hit points left sit in the attach values of each type, not
                    // in a state for the whole cell as on the board.
                    AppendStatics(cell.mStatic, data, [](const auto& attach) { return attach.mValue3; });
                }
                cell.mItemType = model->GetMovingItemType(i, c, false);
                cell.mItemAttr = model->GetMovingItemAttr(i, c, false);
                if (const CMovingItemTickBombAttr* ticks = model->GetMovingItemTickBombAttr(i, c, false)) {
                    cell.mTickBomb = *ticks;
                }
                cell.mTimeBonus = model->GetMovingItemTimeBonusAttr(i, c);
                cell.mStepBonus = model->GetMovingItemStepBonusAttr(i, c);
                batch.mPoints.push_back(point);
                // The bar is given the page row, not the model row, so that it lies on the cell
                // just drawn.
                if ((data.mMask & StaticBit(STATIC_MUSHROOM)) != 0)
                    AppendExtensions(batch.mPoints, cell.mStatic, window, c);
            }
        }
    }
    AppendAnimationBatch(batch);
}

// Moves the cells from where the board view drew them to their rows on the new page. The from rows
// follow the same formulas as the view's page rows, so a change to one builder has to be made in
// the other as well.
void AnimationBatchManager::GeneratorDiggerBoardMoveAnimation(bool whole, int oldStartRow, int newStartRow) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(kUntypedBatch, true);
    PuzzleBoardModel* model = mGameAI ? mGameAI->GetPuzzleBoardModel() : nullptr;
    if (model) {
        const int32_t rows = model->GetRows();
        const int32_t pageRows = model->GetPageRows();
        const int32_t low = std::min(oldStartRow, newStartRow);
        const int32_t high = std::max(oldStartRow, newStartRow) + pageRows - 1;
        for (int32_t i = 0; i < rows; ++i) {
            // With start rows 4 and 7, model row 15 goes from page row 11 to 8, the last row of a
            // 9-row page.
            int32_t from = i - oldStartRow;
            int32_t to = i - newStartRow;
            // A whole move takes every model row and ignores the start rows. With 20 rows and 9 to
            // a page, type 4 moves row 19 from 19 to 8, from the top page to the bottom one; other
            // types run the other way, with row 0 going from -11 to 0.
            if (whole) {
                const bool sodaDigger = model->GetBoardType() == 4;
                from = sodaDigger ? i : i + pageRows - rows;
                to = sodaDigger ? i + pageRows - rows : i;
            } else if (i < low || i > high) {
                continue;
            }
            for (int32_t c = 0; c < model->GetCols(); ++c) {
                OnePointAnimation point = NewPoint(POINT_PAGE_MOVE);
                point.mPageMove.mFromRow = from;
                point.mPageMove.mFromCol = c;
                point.mPageMove.mToRow = to;
                point.mPageMove.mToCol = c;
                batch.mPoints.push_back(point);
            }
        }
    }
    AppendAnimationBatch(batch);
}

void AnimationBatchManager::GeneratorClearCurrentBoardAnimationBatch() {
    if (IsClosed()) return;
    AppendSinglePointBatch(BATCH_CLEAR_BOARD, true, NewPoint(POINT_CLEAR_BOARD));
}

void AnimationBatchManager::GeneratorRollBackBigBatchAnimation() {
    if (IsClosed()) return;
    AppendSinglePointBatch(BATCH_ROLLBACK, true, NewPoint(POINT_ROLLBACK_CLEAR));
}

void AnimationBatchManager::GenerateSodaLayerChangedAnimation(int rows) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_SODA_LEVEL);
    point.mSodaRows.mSodaRows = rows;
    AppendSinglePointBatch(BATCH_CRUSH, true, point);
}

// Lists the level's goals with the values to show now. The steps come first and only on request;
// they are taken from the running count, not from the goal list.
void AnimationBatchManager::GeneratePassShowBigBatch(bool withSteps) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_PASS_SHOW, true);
    const PuzzleCompute* compute = PuzzleCompute::GetInstance();
    if (withSteps) {
        OnePointAnimation point = NewPoint(POINT_PASS);
        point.mPass.mPassType = PASS_STEPS_LEFT;
        point.mPass.mValue = compute->GetRemainStep();
        batch.mPoints.push_back(point);
    }
    PuzzleBoard* board = Board();
    // The board's own data is preferred, and the shared game data stands in when there is no board
    // or it has none. The choice is read through a pointer, so nothing is copied.
    const PuzzleBoardData* config =
        board && board->GetBoardData() ? board->GetBoardData() : &PuzzleGameData::GetInstance()->mBoardData;
    for (const PuzzlePass& pass : config->mPasses) {
        // Skipped because the block above handles the steps; otherwise they would be listed twice
        // with withSteps, and would show up without it.
        if (pass.mType == PASS_STEPS_LEFT) continue;
        OnePointAnimation point = NewPoint(POINT_PASS);
        point.mPass.mPassType = pass.mType;
        point.mPass.mSubType = pass.mSubType;
        // The score and the blueberries show what has been reached and the boss shows 1 once it is
        // down. The default counts the other way: a goal of 30 with 12 counted shows 18.
        switch (pass.mType) {
            case PASS_SCORE:
                point.mPass.mValue = compute->GetScore();
                break;
            case PASS_BOSS:
                point.mPass.mValue = compute->IsBossDown() ? 1 : 0;
                break;
            case PASS_BLUEBERRY:
                point.mPass.mValue = compute->GetCurrentBlueberryCount();
                break;
            default:
                // Everything else shows what is still to do.
                point.mPass.mValue = pass.mValue - compute->GetPassCounter(pass.mType, pass.mSubType);
                break;
        }
        batch.mPoints.push_back(point);
    }
    AppendAnimationBatch(batch);
}

void AnimationBatchManager::GenerateClearGasBatch() {
    if (IsClosed()) return;
    AppendSinglePointBatch(BATCH_CLEAR_GAS, true, NewPoint(POINT_CLEAR_GAS));
}

// Does not wait for the batches before it, unlike the clearing batches above.
void AnimationBatchManager::GeneratorWeakTipsAnimation() {
    if (IsClosed()) return;
    AppendSinglePointBatch(BATCH_WEAK_TIPS, false, NewPoint(POINT_WEAK_TIPS));
}

// Swaps by the player.

void AnimationBatchManager::GenerateExchangeSuccessAnimationBatch(const GridPosition& a, const GridPosition& b) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_SWAP);
    PointSwap& swap = point.mSwap;
    // -1 marks a side without a piece. For such a side the row and column are not filled in
    // either, so a reader has to look at the type before the position.
    swap.mItemType1 = swap.mItemAttr1 = swap.mItemType2 = swap.mItemAttr2 = -1;
    PuzzleBoard* board = Board();
    // The kinds are read from the board as it stands at this call, so it matters whether the
    // caller swaps the pieces before or after.
    if (const PuzzleMovingItemData* piece = board ? board->GetMovingItemData(a.mRow, a.mCol) : nullptr) {
        swap.mRow1 = a.mRow;
        swap.mCol1 = a.mCol;
        swap.mItemType1 = piece->mType;
        swap.mItemAttr1 = piece->mAttr;
    }
    if (const PuzzleMovingItemData* piece = board ? board->GetMovingItemData(b.mRow, b.mCol) : nullptr) {
        swap.mRow2 = b.mRow;
        swap.mCol2 = b.mCol;
        swap.mItemType2 = piece->mType;
        swap.mItemAttr2 = piece->mAttr;
    }
    AppendSinglePointBatch(BATCH_CRUSH, false, point);
}

// Shows the swap and its return as two batches, the second waiting for the end of the first. The
// link is entered on both sides, as parent and as child, and before either batch is appended.
void AnimationBatchManager::GenerateExchangeFailedAnimationBatch(const GridPosition& a, const GridPosition& b) {
    if (IsClosed()) return;
    OneAnimationBatch first = NewBatch(kUntypedBatch, false);
    OneAnimationBatch second = NewBatch(kUntypedBatch, false);
    second.mParents.emplace_back(first.mBatchId, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
    BatchChildRelationStruct child;
    child.mChildBatchId = second.mBatchId;
    first.mChildren.push_back(child);
    OnePointAnimation there = NewPoint(POINT_SWAP_BACK);
    there.mSwapBack.mItemType1 = there.mSwapBack.mItemAttr1 = there.mSwapBack.mItemType2 = there.mSwapBack.mItemAttr2 =
        -1;
    // Copied while all kinds are still -1, so if either cell has no piece, both halves go out with
    // that mark instead of one half-filled swap.
    OnePointAnimation back = there;
    PuzzleBoard* board = Board();
    const PuzzleMovingItemData* pieceA = board ? board->GetMovingItemData(a.mRow, a.mCol) : nullptr;
    const PuzzleMovingItemData* pieceB = board ? board->GetMovingItemData(b.mRow, b.mCol) : nullptr;
    if (pieceA && pieceB) {
        there.mSwapBack =
            PointSwap{a.mRow, a.mCol, pieceA->mType, pieceA->mAttr, b.mRow, b.mCol, pieceB->mType, pieceB->mAttr};
        // Same cells, with the kinds changed over, since at this moment each piece stands in the
        // other's cell. If a holds kind 1 and b kind 2, the first batch says a = 1, b = 2 and this
        // one says a = 2, b = 1.
        back.mSwapBack =
            PointSwap{a.mRow, a.mCol, pieceB->mType, pieceB->mAttr, b.mRow, b.mCol, pieceA->mType, pieceA->mAttr};
    }
    first.mPoints.push_back(there);
    second.mPoints.push_back(back);
    AppendAnimationBatch(first);
    AppendAnimationBatch(second);
}

// Fills in a cell's position only if it holds a piece; a side without one keeps the point's
// default position. The point is sent in either case.
void AnimationBatchManager::GenerateCannotMoveAnimationBatch(const GridPosition& a, const GridPosition& b) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_CANNOT_MOVE);
    PuzzleBoard* board = Board();
    if (board && board->GetMovingItemData(a.mRow, a.mCol)) {
        point.mCannotMove.mRow1 = a.mRow;
        point.mCannotMove.mCol1 = a.mCol;
    }
    if (board && board->GetMovingItemData(b.mRow, b.mCol)) {
        point.mCannotMove.mRow2 = b.mRow;
        point.mCannotMove.mCol2 = b.mCol;
    }
    AppendSinglePointBatch(kUntypedBatch, false, point);
}

void AnimationBatchManager::GenerateSingleChessBeingActiveAnimation(int row, int col, bool begin) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(begin ? POINT_SELECT_BEGIN : POINT_SELECT_END);
    // A new point id for each call, so the begin and the end of one selection carry different ids
    // and are matched by cell.
    point.mActive.mPointId = GetIncrementPointAnimationId();
    point.mActive.mRow = row;
    point.mActive.mCol = col;
    PuzzleBoard* board = Board();
    if (const PuzzleMovingItemData* piece = board ? board->GetMovingItemData(row, col) : nullptr) {
        point.mActive.mItemType = piece->mType;
        point.mActive.mItemAttr = piece->mAttr;
        point.mActive.mTickCount = piece->mTickBombAttr.mTicksLeft;
    }
    AppendSinglePointBatch(BATCH_CRUSH, false, point);
}

// Falling pieces.

int AnimationBatchManager::GenerateDropAnimationBatch() {
    // The result is a number of pieces, so the 1 given when closed does not read as a board where
    // nothing fell.
    if (IsClosed()) return 1;
    PuzzleBoard* board = Board();
    PuzzleMovingLayer* moving = board ? board->GetPuzzleMovingLayer() : nullptr;
    if (!moving) return 0;
    // Built by hand instead of with NewBatch, so that no id is drawn until AppendDropBatch knows
    // there are points.
    OneAnimationBatch batch;
    batch.mType = BATCH_DROP;
    batch.mWaitAllBefore = true;
    for (int32_t row = 0; row < moving->GetRows(); ++row) {
        for (int32_t col = 0; col < moving->GetCols(); ++col) {
            PuzzleMovingItemData* piece = moving->GetPuzzleMovingItemData(row, col);
            if (!piece || !piece->mDropMoved) continue;
            // An empty cell may be marked as moved too. It gets no point, but its marks are still
            // cleared below.
            if (piece->mType != MOVING_EMPTY) {
                OnePointAnimation point = NewPoint(POINT_DROP);
                PointDrop& drop = point.mDrop;
                drop.mItemType = piece->mType;
                drop.mItemAttr = piece->mAttr;
                drop.mTickBomb = piece->mTickBombAttr;
                drop.mTimeBonus = piece->mTimeBonus;
                drop.mStepBonus = piece->mStepBonus;
                int32_t length = static_cast<int32_t>(piece->mDropPath.size());
                // The path goes into fixed arrays of the point, so a longer one is cut to fit and
                // the loop below cannot write past their end.
                if (!Assert(length <= PointDrop::kMaxPath - 1, "false")) length = PointDrop::kMaxPath - 1;
                drop.mPathCount = length;
                for (int32_t i = 0; i < length; ++i) {
                    drop.mPathRows[i] = static_cast<int16_t>(piece->mDropPath[static_cast<std::size_t>(i)].mRow);
                    drop.mPathCols[i] = static_cast<int16_t>(piece->mDropPath[static_cast<std::size_t>(i)].mCol);
                }
                drop.mNewItem = piece->mDropBorn;
                drop.mCarriedStatic = piece->mCarriedStatic;
                batch.mPoints.push_back(point);
            }
            // Clears the marks once they are copied, so that the next drop batch does not play the
            // same fall again. This makes the call one-shot: a second one without new falls finds
            // nothing and returns 0.
            piece->mDropMoved = false;
            piece->mDropBorn = false;
            piece->mCarriedStatic = 0;
            piece->mDropPath.clear();
        }
    }
    return AppendDropBatch(batch);
}

// The same for the tall model: path rows are turned into rows of the current page, pieces that
// come to rest off the page are left out, and pieces entering the page get start cells of their
// own. As above it returns the number of falls and clears the marks as it goes.
int AnimationBatchManager::GenerateModelDropAnimationBatch() {
    if (IsClosed()) return 1;
    PuzzleBoardModel* model = mGameAI ? mGameAI->GetPuzzleBoardModel() : nullptr;
    if (!model) return 0;
    OneAnimationBatch batch;
    batch.mType = BATCH_DROP;
    batch.mWaitAllBefore = true;
    const int32_t top = model->GetStartRow();
    const int32_t pageRows = model->GetPageRows();
    std::vector<GridPosition> entries;
    for (int32_t row = 0; row < model->GetRows(); ++row) {
        for (int32_t col = 0; col < model->GetPageCols(); ++col) {
            BoardModelInfo* cell = model->GetModelInfo(row, col, false);
            if (!Assert(cell != nullptr, "bTrue")) continue;
            if (!cell->mMoved) continue;
            // Each way out for a moved cell has to run this, including those that show nothing, or
            // the old fall would turn up again in a later batch.
            const auto forget = [cell]() {
                cell->mMoved = false;
                cell->mBorn = false;
                cell->mDropPath.clear();
            };
            // A reference into the cell, so forget() empties it; nothing may read the path after
            // that call.
            const std::vector<GridPosition>& path = cell->mDropPath;
            const int32_t length = static_cast<int32_t>(path.size());
            // At least two path cells are needed, because the direction of entry is worked out
            // from the first two. An empty cell is tested first, so it may have any path without
            // setting off the check.
            if (cell->mType == MOVING_EMPTY || !Assert(length >= 2 && length <= PointDrop::kMaxPath - 1, "bTrue")) {
                forget();
                continue;
            }
            // The cell where the fall ends decides whether it is shown. With start row 4 and 9
            // rows to a page, ends in rows 4 to 12 are kept; the path before it may run outside.
            const int32_t lastRow = path.back().mRow;
            if (lastRow < top || lastRow >= top + pageRows) {
                forget();
                continue;
            }
            OnePointAnimation point = NewPoint(POINT_DROP);
            PointDrop& drop = point.mDrop;
            drop.mItemType = cell->mType;
            drop.mItemAttr = cell->mAttr;
            drop.mTickBomb = cell->mTickBomb;
            drop.mTimeBonus = cell->mTimeBonus;
            drop.mStepBonus = cell->mStepBonus;
            drop.mNewItem = cell->mBorn;
            drop.mPathCount = length;
            for (int32_t i = 0; i < length; ++i) {
                const int32_t window = path[static_cast<std::size_t>(i)].mRow - top;
                drop.mPathRows[i] = static_cast<int16_t>(window);
                drop.mPathCols[i] = static_cast<int16_t>(path[static_cast<std::size_t>(i)].mCol);
                // A piece that is off the page anywhere on its path has no picture there yet, so
                // it is sent as new even if the model has long had it. With start row 4, a path
                // cell in row 3 becomes page row -1 and sets the mark.
                if (window < 0 || window >= pageRows) drop.mNewItem = true;
            }
            if (drop.mNewItem) {
                // No two new pieces of one batch enter at the same cell.
                GridPosition entry(drop.mPathRows[0], drop.mPathCols[0]);
                const int32_t lastCol = drop.mPathCols[length - 1];
                // The side on which to queue up: -1 if the first step raises the row number,
                // otherwise 1. It points away from the direction of travel, so later pieces line
                // up behind earlier ones.
                const int32_t away = drop.mPathRows[0] < drop.mPathRows[1] ? -1 : 1;
                // A taken cell is first changed to the column where the fall ends, then moved
                // outwards a row at a time. Three pieces falling down column 2 from (-1, 2) start
                // at rows -1, -2 and -3. It ends because the list is finite and each step in the
                // last column leads further out.
                while (std::find(entries.begin(), entries.end(), entry) != entries.end()) {
                    if (entry.mCol != lastCol) {
                        entry.mCol = lastCol;
                    } else {
                        entry.mRow += away;
                    }
                }
                // Only the first path cell is moved; the rest of the path and its length stay.
                drop.mPathRows[0] = static_cast<int16_t>(entry.mRow);
                drop.mPathCols[0] = static_cast<int16_t>(entry.mCol);
                entries.push_back(entry);
            }
            // One static can be carried per piece; if a cell has both, the first is taken.
            if (cell->HasStatic(STATIC_MAOQIU_1)) {
                drop.mCarriedStatic = STATIC_MAOQIU_1;
            } else if (cell->HasStatic(STATIC_MAOQIU_2)) {
                drop.mCarriedStatic = STATIC_MAOQIU_2;
            }
            // Comes after the last read of the path and the born mark, both of which it resets.
            forget();
            batch.mPoints.push_back(point);
        }
    }
    return AppendDropBatch(batch);
}

// Rearrangement.

int AnimationBatchManager::GenerateReArrangeSingleChessAnimation() {
    // Here -1 means no batch, whether because of closing or because no piece can be rearranged,
    // unlike the 1 other builders return when closed.
    if (IsClosed()) return -1;
    OneAnimationBatch batch = NewBatch(BATCH_REARRANGE, true);
    PuzzleBoard* board = Board();
    std::vector<const PuzzleMovingItemData*> pieces;
    if (board) {
        for (int32_t row = 0; row < board->GetRows(); ++row) {
            for (int32_t col = 0; col < board->GetCols(); ++col) {
                const PuzzleMovingItemData* piece = board->GetMovingItemData(row, col);
                if (piece && board->NeedReArrange(piece->mType, row, col)) pieces.push_back(piece);
            }
        }
    }
    const int32_t n = static_cast<int32_t>(pieces.size());
    // Has to come before the remainder below, which would divide by zero with no pieces.
    if (n == 0) return -1;
    // Where the pieces walk is a display choice only; it never reaches the rules or the record.
    const int32_t r = std::rand() % n;
    // One shift for all pieces: with n = 10 and r = 7, k is 3 + 2 = 5 and piece 0 walks to the
    // cell of piece 5, piece 5 to that of piece 0. A common shift gives each piece a target of its
    // own. With one or two pieces k is 0, so all stay and the batch goes out empty.
    const int32_t k = r / 2 + n / 4;
    for (int32_t j = 0; j < n; ++j) {
        const PuzzleMovingItemData* piece = pieces[static_cast<std::size_t>(j)];
        const PuzzleMovingItemData* target = pieces[static_cast<std::size_t>((k + j) % n)];
        // A piece that would walk to its own cell stays: a walk of length 0 never reports its end.
        if (target == piece) continue;
        OnePointAnimation point = NewPoint(POINT_REARRANGE_WALK);
        PointRearrangeWalk& walk = point.mRearrangeWalk;
        walk.mRow = piece->mRow;
        walk.mCol = piece->mCol;
        walk.mItemType = piece->mType;
        walk.mItemAttr = piece->mAttr;
        walk.mTickBomb = piece->mTickBombAttr;
        walk.mTimeBonus = piece->mTimeBonus;
        walk.mStepBonus = piece->mStepBonus;
        walk.mToRow = target->mRow;
        walk.mToCol = target->mCol;
        batch.mPoints.push_back(point);
    }
    AppendAnimationBatch(batch);
    return batch.mBatchId;
}

// Changes the look of the pieces that take part in a rearrangement. It is tied to the start of the
// parent batch and does not wait for all before it, while GenerateRefreshChessAnimation follows
// the parent's end.
void AnimationBatchManager::GeneratorRerrangeAnimation(int parentId) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_REARRANGE, false);
    batch.mParents.emplace_back(parentId, 20, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
    if (PuzzleBoard* board = Board()) {
        for (int32_t row = 0; row < board->GetRows(); ++row) {
            for (int32_t col = 0; col < board->GetCols(); ++col) {
                const PuzzleMovingItemData* piece = board->GetMovingItemData(row, col);
                // HasPiece has to come first, since the second test reads the type through the
                // pointer.
                if (!HasPiece(piece) || !board->NeedReArrange(piece->mType, row, col)) continue;
                OnePointAnimation point = NewPoint(POINT_CHANGE_FACE);
                // The values go in by position, with row and column last. PointRefresh below takes
                // them first, so the two lists cannot be copied from one another.
                point.mChangeFace = PointChangeFace{
                    piece->mType, piece->mAttr, piece->mTickBombAttr.mTicksLeft, piece->mTimeBonus, piece->mStepBonus,
                    row,          col};
                batch.mPoints.push_back(point);
            }
        }
    }
    AppendAnimationBatch(batch);
}

// Sends the present state of every piece on the board, also of those that NeedReArrange would
// leave out, once the parent batch has ended.
void AnimationBatchManager::GenerateRefreshChessAnimation(int parentId) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_REFRESH, true);
    batch.mParents.emplace_back(parentId, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
    if (PuzzleBoard* board = Board()) {
        for (int32_t row = 0; row < board->GetRows(); ++row) {
            for (int32_t col = 0; col < board->GetCols(); ++col) {
                const PuzzleMovingItemData* piece = board->GetMovingItemData(row, col);
                if (!HasPiece(piece)) continue;
                OnePointAnimation point = NewPoint(POINT_REFRESH);
                point.mRefresh = PointRefresh{row,
                                              col,
                                              piece->mType,
                                              piece->mAttr,
                                              piece->mTickBombAttr.mTicksLeft,
                                              piece->mTimeBonus,
                                              piece->mStepBonus};
                batch.mPoints.push_back(point);
            }
        }
    }
    AppendAnimationBatch(batch);
}

// Tools.

void AnimationBatchManager::GenerateHammerUpBigAnimationBatch(int row, int col) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_HAMMER_UP);
    point.mHammerUp = PointCellOnly{row, col};
    AppendSinglePointBatch(BATCH_HAMMER, false, point);
}

// Adds the blow to a batch that exists already, while lifting the hammer opens a batch of its own.
void AnimationBatchManager::PushHammerDownOnePointAnimationBatch(int id, int row, int col) {
    OnePointAnimation point = NewPoint(POINT_HAMMER_DOWN);
    point.mHammerDown = PointCellOnly{row, col};
    PushOnePointAnimation(id, point);
}

void AnimationBatchManager::GenerateSpecialItemExchangeHideChess(int r1, int c1, int r2, int c2) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_EXCHANGE_TOOL, false);
    PuzzleBoard* board = Board();
    // One point per cell in the order given, even if a cell has no piece; such a point has its id
    // but keeps the default cell and kind.
    for (const GridPosition& cell : {GridPosition(r1, c1), GridPosition(r2, c2)}) {
        OnePointAnimation point = NewPoint(POINT_EXCHANGE_HIDE);
        point.mExchangeChess.mPointId = GetIncrementPointAnimationId();
        const PuzzleMovingItemData* piece = board ? board->GetMovingItemData(cell.mRow, cell.mCol) : nullptr;
        if (HasPiece(piece)) {
            point.mExchangeChess.mRow = cell.mRow;
            point.mExchangeChess.mCol = cell.mCol;
            point.mExchangeChess.mItemType = piece->mType;
            point.mExchangeChess.mItemAttr = piece->mAttr;
        }
        batch.mPoints.push_back(point);
    }
    AppendAnimationBatch(batch);
}

int AnimationBatchManager::GenerateSpecialItemExchange(int r1, int c1, int r2, int c2, int waitLast) {
    if (IsClosed()) return 1;
    OneAnimationBatch batch = NewBatch(BATCH_EXCHANGE_TOOL, false);
    // Only the value 1 ties the exchange to the batch before it; with any other value it has no
    // parent. The index is read before this batch is appended, or it would name the exchange
    // itself. The value is also passed on in the point.
    if (waitLast == 1) {
        batch.mParents.emplace_back(GetBatchVectorLastBatchIndex(), 0,
                                    BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
    }
    OnePointAnimation point = NewPoint(POINT_EXCHANGE);
    // Two ids, one for each side, drawn in the order of the cells.
    point.mExchange.mPointId1 = GetIncrementPointAnimationId();
    point.mExchange.mPointId2 = GetIncrementPointAnimationId();
    point.mExchange.mRow1 = r1;
    point.mExchange.mCol1 = c1;
    point.mExchange.mRow2 = r2;
    point.mExchange.mCol2 = c2;
    point.mExchange.mWaitLast = waitLast;
    batch.mPoints.push_back(point);
    AppendAnimationBatch(batch);
    return batch.mBatchId;
}

void AnimationBatchManager::GenerateSpecialItemExchangeShowChess(int parentId, int r1, int c1, int r2, int c2) {
    if (IsClosed()) return;
    OneAnimationBatch batch = NewBatch(BATCH_EXCHANGE_TOOL, false);
    batch.mParents.emplace_back(parentId, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
    PuzzleBoard* board = Board();
    // Each piece is shown at the cell it came from, before the display swaps them.
    const GridPosition pieces[2] = {GridPosition(r1, c1), GridPosition(r2, c2)};
    // The same two cells in reverse. The board is expected to be swapped already when this is
    // called: the piece now at (r1, c1) came from (r2, c2) and is shown there. Called before the
    // swap, it would show each piece in the wrong place.
    const GridPosition shownAt[2] = {GridPosition(r2, c2), GridPosition(r1, c1)};
    for (int i = 0; i < 2; ++i) {
        OnePointAnimation point = NewPoint(POINT_EXCHANGE_SHOW);
        PointExchangeChess& show = point.mExchangeChess;
        show.mPointId = GetIncrementPointAnimationId();
        show.mRow = shownAt[i].mRow;
        show.mCol = shownAt[i].mCol;
        // Without a piece the point is still sent, with its position but the default kind.
        if (const PuzzleMovingItemData* piece =
                board ? board->GetMovingItemData(pieces[i].mRow, pieces[i].mCol) : nullptr) {
            show.mItemType = piece->mType;
            show.mItemAttr = piece->mAttr;
            show.mTickCount = piece->mTickBombAttr.mTicksLeft;
            show.mTimeBonus = piece->mTimeBonus;
            show.mStepBonus = piece->mStepBonus;
        }
        batch.mPoints.push_back(point);
    }
    AppendAnimationBatch(batch);
}

void AnimationBatchManager::GenerateSpecialItemExchangeSelection(int row, int col) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_EXCHANGE_SELECT);
    point.mSelection = PointSelection{GetIncrementPointAnimationId(), row, col};
    AppendSinglePointBatch(BATCH_EXCHANGE_TOOL, false, point);
}

// Opens the batch for activated pieces. The caller keeps the returned id and adds further pieces
// with PushActiveItemPointAnimation, or arrows with PushSpecialItemArrow.
int AnimationBatchManager::GenerateActiveItemBigAnimationBatch(int row, int col, MovingItemType type,
                                                               CMovingItemAttr attr) {
    if (IsClosed()) return 1;
    return AppendSinglePointBatch(BATCH_ACTIVE, true,
                                  ActivePoint(GetIncrementPointAnimationId(), row, col, type, attr));
}

// Adds one more activated piece to batch id. The test for closing comes before the point id is
// drawn, so a closed manager does not move the counter on.
void AnimationBatchManager::PushActiveItemPointAnimation(int id, int row, int col, MovingItemType type,
                                                         CMovingItemAttr attr) {
    if (IsClosed()) return;
    PushOnePointAnimation(id, ActivePoint(GetIncrementPointAnimationId(), row, col, type, attr));
}

void AnimationBatchManager::PushSpecialItemArrow(int id, int row, int col, MovingItemType type, CMovingItemAttr attr,
                                                 int layout) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_ARROW);
    point.mArrow = PointArrow{GetIncrementPointAnimationId(), row, col, type, attr, layout};
    PushOnePointAnimation(id, point);
}

// A single point stands for all activated pieces, so no cells or point ids are named.
int AnimationBatchManager::DestoryAllActiveItemBigAnimationBatch() {
    if (IsClosed()) return 1;
    return AppendSinglePointBatch(BATCH_ACTIVE, true, NewPoint(POINT_DESTROY_ACTIVE));
}

void AnimationBatchManager::GenerateUIToolUseShowPointsAnimation() {
    if (IsClosed()) return;
    // Read before the new batch is created, since it is to hang on the start of the batch that is
    // last now.
    const int last = GetBatchVectorLastBatchIndex();
    const int id = GetIncrementCrushLittleBatchIndex();
    // The batch is created empty under an id drawn just before, and the two points are then added
    // through that id, so this has to come before both pushes.
    CreateCrushLittleBatch(id,
                           BatchParentRelationStruct(last, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_START),
                           BATCH_TOOL_STATE, true);
    OnePointAnimation rollback = NewPoint(POINT_TOOL_STATE);
    // The state is 1 when rollback can be used, and 0 when it cannot or there is no game AI.
    rollback.mToolState = PointToolState{8, mGameAI && mGameAI->IsRollBackCanUse() ? 1 : 0};
    PushOnePointAnimation(id, rollback);
    OnePointAnimation steps = NewPoint(POINT_TOOL_STATE);
    // 1 while fewer than six steps remain: 5 gives 1, 6 gives 0.
    steps.mToolState = PointToolState{9, PuzzleCompute::GetInstance()->GetRemainStep() < 6 ? 1 : 0};
    PushOnePointAnimation(id, steps);
}

// Sends the same kind of point as PushMovingOnePointAnimation, but leaves ticks, bonuses and gift
// at their defaults.
void AnimationBatchManager::PushActiveItemOnePointAnimation(int id, int row, int col, MovingItemType oldType,
                                                            CMovingItemAttr oldAttr, MovingItemType newType,
                                                            CMovingItemAttr newAttr) {
    PushOnePointAnimation(id, MovingChangePoint(POINT_MOVING_CHANGE, row, col, oldType, oldAttr, newType, newAttr));
}

// Weekly-boss bullets.

int AnimationBatchManager::GenerateBulletAnimationBatch(BatchParentRelationStruct parent, int id, int pointId, int row,
                                                        int col, RayFaceType /*face*/, MovingItemType type,
                                                        CMovingItemAttr attr, StaticItemType staticType,
                                                        int tickCount) {
    // When closed the result is 1, not the id passed in, so it should not be used as a parent
    // then.
    if (IsClosed()) return 1;
    OnePointAnimation point = NewPoint(POINT_BULLET);
    point.mBullet = PointBullet{row, col, type, attr, staticType, tickCount, pointId};
    AppendBatchWithId(BATCH_BULLET, id, parent, point);
    return id;
}

// Like the bullet, the hit goes out under an id the caller has chosen. With both ids known
// beforehand, the parent passed here can name the bullet's batch.
int AnimationBatchManager::GenerateBulletHitAnimationBatch(BatchParentRelationStruct parent, int id, int /*pointId*/,
                                                           int bossHealth, int bossHealthPercent, int skillLeft,
                                                           bool waitingSkill, bool angry, bool dizzy, bool shield) {
    if (IsClosed()) return 1;
    OnePointAnimation point = NewPoint(POINT_BULLET_HIT);
    point.mBulletHit = PointBulletHit{bossHealth, bossHealthPercent, skillLeft, waitingSkill, angry, dizzy, shield};
    AppendBatchWithId(BATCH_BULLET_HIT, id, parent, point);
    return id;
}

// Points into an existing batch.

void AnimationBatchManager::PushMovingOnePointAnimation(int id, int row, int col, MovingItemType oldType,
                                                        CMovingItemAttr oldAttr, MovingItemType newType,
                                                        CMovingItemAttr newAttr, int tickCount, int timeBonus,
                                                        int giftType, int giftCount, int stepBonus) {
    // A point is a large record: a headless play does not build the ones it would drop.
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_MOVING_CHANGE);
    // By position, and not in the order of the parameters: stepBonus goes in before the gift
    // values although it is the last parameter. All of these are plain ints, so the compiler would
    // not notice a mix-up.
    point.mMoving = PointMovingChange{row,       col,       oldType,   oldAttr,  newType,  newAttr,
                                      tickCount, timeBonus, stepBonus, giftType, giftCount};
    PushOnePointAnimation(id, point);
}

void AnimationBatchManager::PushBombOnePointAnimation(int id, int row, int col, MovingItemType type,
                                                      CMovingItemAttr attr, int sourceRow, int sourceCol,
                                                      PointBombType bombType) {
    if (IsClosed()) return;
    OnePointAnimation point = NewPoint(POINT_BOMB);
    PointBomb& bomb = point.mBomb;
    bomb.mBombType = bombType;
    bomb.mRow = row;
    bomb.mCol = col;
    bomb.mItemType = type;
    bomb.mItemAttr = attr;
    bomb.mSourceRow = sourceRow;
    bomb.mSourceCol = sourceCol;
    PuzzleBoard* board = Board();
    // Ticks and gift are looked up on the board, so the point has to be pushed while the piece is
    // still in its cell. Which of them is read depends on the attribute passed in, not on the one
    // the piece has now. Without a piece they keep their defaults.
    if (const PuzzleMovingItemData* piece = board ? board->GetMovingItemData(row, col) : nullptr) {
        if (attr == ATTR_TICK_BOMB) bomb.mTickCount = piece->mTickBombAttr.mTicksLeft;
        if (attr == ATTR_GIFT) {
            bomb.mGiftType = piece->mGiftAttr.mGiftType;
            bomb.mGiftCount = piece->mGiftAttr.mGiftCount;
        }
    }
    PushOnePointAnimation(id, point);
}

void AnimationBatchManager::PushCollectOnePointAnimation(int id, int row, int col, int reserved1, int reserved2,
                                                         int collectKind) {
    OnePointAnimation point = NewPoint(POINT_COLLECT);
    point.mCollect = PointCollect{row, col, reserved1, reserved2, collectKind};
    PushOnePointAnimation(id, point);
}

void AnimationBatchManager::PushExtersionStaticOnePointAnimation(int id, int row, int col,
                                                                 StaticItemExtersionType oldExtension,
                                                                 StaticItemExtersionType newExtension, float percent,
                                                                 bool initial) {
    OnePointAnimation point = NewPoint(POINT_EXTENSION);
    // The record takes the new extension before the old one, the reverse of the parameters; both
    // have the same type, so a swap would go unnoticed.
    point.mExtension = PointExtension{row, col, newExtension, oldExtension, percent, initial};
    PushOnePointAnimation(id, point);
}

// Looks the batch up itself and drops the walk if the id is unknown; it opens no batch in its
// place, as the find-or-add calls below do.
void AnimationBatchManager::GenerateStaticItemWalkAnimationBatch(int id, const GridPosition& from,
                                                                 const GridPosition& to, StaticItemType staticType) {
    if (IsClosed()) return;
    OneAnimationBatch* batch = findAnimationBatch(id);
    if (!batch) return;
    OnePointAnimation point = NewPoint(POINT_STATIC_WALK);
    point.mStaticWalk = PointStaticWalk{from.mRow, from.mCol, to.mRow, to.mCol, staticType};
    batch->mPoints.push_back(point);
}

// Find-or-add points.

int AnimationBatchManager::PushStaticOnePointAnimation(int id, int row, int col, StaticItemType oldType,
                                                       StaticItemType newType, IceCollectType iceCollect, bool lying) {
    // PushOrAddPoint tests this as well; asking here saves building a point that would be dropped.
    if (IsClosed()) return id;
    OnePointAnimation point = NewPoint(POINT_STATIC_CHANGE);
    point.mStaticChange = PointStaticChange{row, col, oldType, newType, iceCollect, lying};
    return PushOrAddPoint(id, BATCH_STATIC_CHANGE, point);
}

// Joins batch id or opens a new one, so the caller has to keep the returned id for the next hit
// that belongs to it.
int AnimationBatchManager::PushAttackPointToBatch(int id, int row, int col, StaticItemType staticType, int value) {
    OnePointAnimation point = NewPoint(POINT_STATIC_ATTACK);
    // The value goes in before the static type, the other way round from the parameters.
    point.mStaticHit = PointStaticHit{row, col, value, staticType};
    return PushOrAddPoint(id, BATCH_STATIC_EFFECT, point);
}

int AnimationBatchManager::PushCandyRotationPointToBatch(int id, int row, int col, StaticItemType staticType) {
    OnePointAnimation point = NewPoint(POINT_CANDY_ROTATION);
    // Shares its record with the attack point; a rotation has no amount, so the value is 0. The
    // point type tells the two apart.
    point.mStaticHit = PointStaticHit{row, col, 0, staticType};
    return PushOrAddPoint(id, BATCH_STATIC_EFFECT, point);
}

// Travels in a static change batch, as does the little mushroom below, so both can share one with
// PushStaticOnePointAnimation when given its id.
int AnimationBatchManager::PushBigMushRoomGenerateLittleMushRoomGeneratePointToBatch(int id, int row, int col,
                                                                                     int value) {
    OnePointAnimation point = NewPoint(POINT_MUSHROOM_SPAWN);
    point.mMushroomSpawn = PointMushroomSpawn{row, col, value};
    return PushOrAddPoint(id, BATCH_STATIC_CHANGE, point);
}

// Carries the static type that appears in the cell, where the spawn point above carries a value.
int AnimationBatchManager::PushLittleMushRoomGeneratePointToBatch(int id, int row, int col, StaticItemType staticType) {
    OnePointAnimation point = NewPoint(POINT_LITTLE_MUSHROOM);
    point.mLittleMushroom = PointLittleMushroom{row, col, staticType};
    return PushOrAddPoint(id, BATCH_STATIC_CHANGE, point);
}

// Follow-up points.

int AnimationBatchManager::PushRecoverPointToBatch(int id, int row, int col, StaticItemType staticType, int value,
                                                   bool flag) {
    OnePointAnimation point = NewPoint(POINT_RECOVER);
    point.mRecover = PointRecover{row, col, value, staticType, flag};
    // Gets a batch of its own after batch id, so the recovery plays after the change it follows.
    // If that batch does not exist, the recovery is not shown.
    return PushFollowPoint(id, BATCH_STATIC_EFFECT, point);
}

int AnimationBatchManager::PushOneWaterPointToBatch(int id, int row, int col, MovingItemType type,
                                                    CMovingItemAttr attr) {
    // The new kind is fixed: whatever the piece was, the point turns it into MOVING_COLLECT_2 with
    // ATTR_COLLECT_2. It builds display data only and leaves the board itself unchanged.
    return PushFollowPoint(id, BATCH_STATIC_EFFECT,
                           MovingChangePoint(POINT_WATER, row, col, type, attr, MOVING_COLLECT_2, ATTR_COLLECT_2));
}

}  // namespace VeyGame
