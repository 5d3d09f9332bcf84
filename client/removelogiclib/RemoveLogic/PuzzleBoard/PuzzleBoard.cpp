/*
 * Runs the shown page of a level: it owns the background, static and moving layers, answers cell
 * queries from them, and carries out reshuffles, props, weekly skills and rollback. Init must
 * succeed first, because it creates the layers and binds the shared stage data; until then the
 * guarded calls do nothing or give a default. A reshuffle passes its specials from
 * ReArrangeMovingLayer to SetSpecialChess through mSpecialList. Mushroom states sit in a map
 * beside the layers, so they are saved and rolled back by their own pair of methods. Weekly skills
 * change the layers first and then record animation points with the batch manager.
 */
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"

#include <algorithm>
#include <cstdlib>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

namespace VeyGame {

namespace {

// The reshuffle and the weekly skills both pick their target cells with this test. It relies on
// the six animal types being consecutive values.
bool IsAnimalOrGas(int32_t type) { return (type >= MOVING_ANIMAL_0 && type <= MOVING_ANIMAL_5) || type == MOVING_GAS; }

}  // namespace

// The scratch piece is allocated once and serves as the undo copy while SetSpecialChess tries out
// cells.
PuzzleBoard::PuzzleBoard(PuzzleBoardModel* model, AnimationBatchManager* batchManager)
    : mModel(model), mBatchManager(batchManager), mScratchPiece(new PuzzleMovingItemData()) {
    mScratchPiece->mType = MOVING_NONE;
    mScratchPiece->mAttr = ATTR_NONE;
}

PuzzleBoard::~PuzzleBoard() = default;

// Sets up empty layers of page size. A boardDataType of zero or less returns false with the link
// already stored but layers and board data as they were. A second successful call replaces the
// layers, so layer pointers fetched earlier must not be kept.
bool PuzzleBoard::Init(int32_t /*actId*/, int32_t boardDataType, PuzzleGameAILink* gameAI) {
    mGameAI = gameAI;
    if (boardDataType <= 0) return false;
    mSpecialList.clear();
    // Points into the singleton's data instead of copying it, so later changes to the stage data
    // show through here.
    mBoardData = &PuzzleGameData::GetInstance()->mBoardData;
    const int32_t rows = mBoardData->mPageRows;
    const int32_t cols = mBoardData->mPageCols;
    mBackGroundLayer.reset(new PuzzleBackGroundLayer());
    mStaticLayer.reset(new PuzzleStaticLayer());
    mMovingLayer.reset(new PuzzleMovingLayer(mBatchManager));
    for (PuzzleBaseLayer* layer :
         {static_cast<PuzzleBaseLayer*>(mBackGroundLayer.get()), static_cast<PuzzleBaseLayer*>(mStaticLayer.get()),
          static_cast<PuzzleBaseLayer*>(mMovingLayer.get())}) {
        layer->SetRows(rows);
        layer->SetCols(cols);
    }
    mMovingLayer->SetSodaRowCnt(mBoardData->mSodaLine);
    return true;
}

// Registers the stage's goals with the game data. A goal type that matches neither branch is
// passed over silently, so a new type has to be added here to be registered.
void PuzzleBoard::InitPuzzleCondition() {
    if (!mBoardData) return;
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    for (const PuzzlePass& pass : mBoardData->mPasses) {
        const int32_t type = pass.mType;
        // The closing range runs from 30 to 38 and takes in the six animals, wave, hurricane and
        // gas.
        const bool registered = type == PASS_SCORE || type == PASS_ICE || type == PASS_BOX || type == PASS_BOSS ||
                                type == PASS_STEPS_LEFT || type == PASS_MUSHROOM || type == PASS_BOMB ||
                                type == PASS_BLUEBERRY || type == PASS_SODA_BOTTLE || type == PASS_MAOQIU ||
                                (type >= PASS_ANIMAL_0 && type <= PASS_GAS);
        if (registered) {
            data->AddPassConditionInfo(type, 0, 0, true);
        } else if (type == PASS_COLLECT) {
            // Sub-types fold to two values: 0 stays 0, and anything else, such as 3, is registered
            // as 1.
            data->AddPassConditionInfo(type, pass.mSubType == 0 ? 0 : 1, 0, true);
        }
    }
}

void PuzzleBoard::AdditionBlueberry() { PuzzleCompute::GetInstance()->AdditionBlueberry(); }

void PuzzleBoard::AdditionCollectUnderIce() { PuzzleCompute::GetInstance()->AdditionCollectUnderIce(); }

// Row-major index within the page: with 9 columns, row 2 and column 3 give 21.
// RollBackMushRoomBlood turns keys back into cells by division, so both must use the same column
// count.
int32_t PuzzleBoard::MushroomKey(int32_t row, int32_t col) const { return col + row * GetCols(); }

// Null means that no state was recorded for the cell, which is different from a recorded state
// with no hit points left.
const AttachData* PuzzleBoard::GetAttachData(int32_t row, int32_t col) {
    const auto found = mMushroomStates.find(MushroomKey(row, col));
    return found == mMushroomStates.end() ? nullptr : &found->second;
}

void PuzzleBoard::SetAttachData(int32_t row, int32_t col, const AttachData& data) {
    mMushroomStates[MushroomKey(row, col)] = data;
}

// Stops after the first match, so when a cell is listed twice one call moves one entry and the
// other stays at the source.
void PuzzleBoard::UpdateMaoQiuSplitVecForDrop(int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol) {
    for (GridPosition& position : mMaoQiuSplitVec) {
        if (position == GridPosition(fromRow, fromCol)) {
            position = GridPosition(toRow, toCol);
            return;
        }
    }
}

// Shifts the noted cells up with the page and forgets those that leave it. With rows = 2, an entry
// in row 5 moves to row 3, while one in row 1 would land on -1 and is dropped.
void PuzzleBoard::UpdateMaoQiuSplitVecForDiggerMove(int32_t rows) {
    std::vector<GridPosition> kept;
    for (GridPosition position : mMaoQiuSplitVec) {
        position.mRow -= rows;
        if (position.mRow >= 0 && position.mRow < GetRows()) kept.push_back(position);
    }
    mMaoQiuSplitVec.swap(kept);
}

std::string PuzzleBoard::GetNewGuideFile() const { return mBoardData ? mBoardData->mNewGuide : std::string(); }

bool PuzzleBoard::IsTimeLimitGame() const { return mModel && mModel->IsTimeLimitGame(); }

void PuzzleBoard::SetMovingItemData(int32_t row, int32_t col, const PuzzleMovingItemData* data, bool flag) {
    if (mMovingLayer) mMovingLayer->SetMovingLayerItemData(row, col, data, flag);
}

// Passes the current attribute along with the new type, so a special piece changes its type
// without losing its attribute.
void PuzzleBoard::SetMovingItemType(int32_t row, int32_t col, int32_t type) {
    if (mMovingLayer) mMovingLayer->SetMovingLayerItemType(row, col, type, GetMovingItemAttr(row, col));
}

void PuzzleBoard::SetMovingItemAttr(int32_t row, int32_t col, int32_t attr) {
    if (mMovingLayer) mMovingLayer->SetMovingItemAttr(row, col, attr);
}

bool PuzzleBoard::GetMovingItemArrangeFlag(int32_t row, int32_t col) const {
    return mMovingLayer && mMovingLayer->GetMovingLayerItemArrangeFlag(row, col);
}

int32_t PuzzleBoard::GetAllNonJoinMovingItems(std::vector<GridPosition>& out) {
    return mMovingLayer ? mMovingLayer->GetAllNonJoinMovingLayerItems(out) : 0;
}

int32_t PuzzleBoard::GetMovingItemCurJoinIndex() { return mMovingLayer ? mMovingLayer->GetCurJoinIndex() : 0; }

int32_t PuzzleBoard::GetMovingItemResolvePack() { return mMovingLayer ? mMovingLayer->GetResolvePackIndex() : 0; }

bool PuzzleBoard::ReduceMovingItemResolvePack() { return mMovingLayer && mMovingLayer->ReduceResolvePackIndex(); }

const CMovingItemTickBombAttr* PuzzleBoard::GetTickBombAttr(int32_t row, int32_t col) const {
    return mMovingLayer ? mMovingLayer->GetMovingLayerItemTickBombAttr(row, col) : nullptr;
}

void PuzzleBoard::TickBombStepForword(int32_t row, int32_t col) {
    if (mMovingLayer) mMovingLayer->TickBombStepForword(row, col);
}

int32_t PuzzleBoard::GetTimeBonusAttr(int32_t row, int32_t col) const {
    return mMovingLayer ? mMovingLayer->GetTimeBonusValue(row, col) : 0;
}

int32_t PuzzleBoard::GetStepBonusAttr(int32_t row, int32_t col) const {
    return mMovingLayer ? mMovingLayer->GetStepBonusValue(row, col) : 0;
}

int32_t PuzzleBoard::GetSodaRowCnt() const { return mMovingLayer ? mMovingLayer->GetSodaRowCnt() : 0; }

// A missing layer counts as no cell here, while IsBGItemBlank answers false for it; callers
// therefore see neither a blank nor a usable cell before Init.
bool PuzzleBoard::IsBGItemNone(int32_t row, int32_t col) const {
    return !mBackGroundLayer || mBackGroundLayer->IsItemNone(row, col);
}

bool PuzzleBoard::IsBGItemBlank(int32_t row, int32_t col) const {
    return mBackGroundLayer && mBackGroundLayer->InsideLayer(row, col) && mBackGroundLayer->IsItemBlank(row, col);
}

// Looks one cell ahead in the drop direction: the cell is a bottom when nothing lies beyond it.
// For DROP_WAY_DOWN, row 4 is a bottom if row 5 has no background. Ways other than up and down
// never have a bottom.
bool PuzzleBoard::IsbottomGrid(int32_t row, int32_t col, int32_t way) const {
    int32_t next = row;
    if (way == DROP_WAY_DOWN) {
        next = row + 1;
    } else if (way == DROP_WAY_UP) {
        next = row - 1;
    } else {
        return false;
    }
    return IsBGItemNone(next, col);
}

bool PuzzleBoard::GetExistSodaBottle() const {
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < GetCols(); ++c) {
            if (IsSodaBottlePiece(GetMovingItemType(r, c), GetMovingItemAttr(r, c))) return true;
        }
    }
    return false;
}

// Subtracts from the rows of the board data (mRows), not from the page rows that size the layers.
// 9 rows with 3 soda rows give 6.
int32_t PuzzleBoard::GetSodaSurface() const { return (mBoardData ? mBoardData->mRows : 0) - GetSodaRowCnt(); }

// Tells whether a reshuffle may change the piece. The same exclusions are spelled out again in
// ReArrangeMovingLayer, so a new kind of held piece must be added in both places.
bool PuzzleBoard::NeedReArrange(int32_t type, int32_t row, int32_t col) const {
    if (type == MOVING_NONE || type == MOVING_EMPTY || (type >= MOVING_COLLECT_1 && type <= MOVING_CLODS_1))
        return false;
    return !IsCaged(row, col) && !IsMaoQiu(row, col) && !IsCandyPaper(row, col);
}

// Swaps two pieces directly in the layer, without recording an animation. Calling it again with
// the same cells undoes the swap, which lets a caller try a move. If either cell has no piece,
// nothing changes and the result is false.
bool PuzzleBoard::TestExchangeItem(const GridPosition& a, const GridPosition& b) {
    PuzzleMovingItemData* first = GetMovingItemData(a.mRow, a.mCol);
    PuzzleMovingItemData* second = GetMovingItemData(b.mRow, b.mCol);
    if (!first || !second || first->HasNoPiece() || second->HasNoPiece()) return false;
    // Field by field rather than as whole objects: mArrangeFlag is not swapped and stays with its
    // cell.
    std::swap(first->mType, second->mType);
    std::swap(first->mAttr, second->mAttr);
    std::swap(first->mGiftAttr, second->mGiftAttr);
    std::swap(first->mTimeBonus, second->mTimeBonus);
    std::swap(first->mStepBonus, second->mStepBonus);
    std::swap(first->mTickBombAttr, second->mTickBombAttr);
    return true;
}

void PuzzleBoard::ReSetStaticLayer() {
    if (!mStaticLayer) return;
    mStaticLayer->ReSetAllCollectUnderIceThing();
    mStaticLayer->ReSetStaticLayer();
}

// Gives one random piece the wanted attribute. Pieces that already carry a special, tick bomb or
// bonus attribute are left out, so the prop does not overwrite them. Without a candidate the call
// ends with no change and no message to the caller.
void PuzzleBoard::ApplyAddSpecialAttr(int32_t attr) {
    std::vector<GridPosition> candidates;
    GetAllNonJoinMovingItems(candidates);
    std::vector<GridPosition> preferred;
    std::vector<GridPosition> fallback;
    for (const GridPosition& p : candidates) {
        const int32_t a = GetMovingItemAttr(p.mRow, p.mCol);
        const bool bonus = a == ATTR_TICK_BOMB || a == ATTR_TIME_BONUS || a == ATTR_STEP_BONUS;
        if (IsSpecialAttr(a) || bonus) continue;
        if (a < ATTR_COLLECT_1 || a > ATTR_CLODS_1) fallback.push_back(p);
        const bool covered = IsCaged(p.mRow, p.mCol) || IsMaoQiu(p.mRow, p.mCol) || IsCandyPaper(p.mRow, p.mCol);
        if (!covered && (a < ATTR_COLLECT_1 || a > ATTR_CLODS_1) && a != ATTR_SODA_BOTTLE) preferred.push_back(p);
    }
    // The fallback list also admits caged, hairball and candy paper cells, and is used only when
    // no preferred cell exists.
    const std::vector<GridPosition>& pool = preferred.empty() ? fallback : preferred;
    if (pool.empty()) return;
    // The pool is not empty here, so the modulo is defined; the unsigned cast keeps the index
    // within 0 to size - 1 whatever the sign of the random value.
    const GridPosition chosen = pool[static_cast<uint32_t>(PuzzleRand()) % pool.size()];
    // Gas is a piece type of its own, so type and attribute change together; the other attributes
    // leave the piece's type alone.
    if (attr == ATTR_GAS) {
        mMovingLayer->SetMovingLayerItemType(chosen.mRow, chosen.mCol, MOVING_GAS, ATTR_GAS);
    } else {
        mMovingLayer->SetMovingItemAttr(chosen.mRow, chosen.mCol, attr);
    }
}

void PuzzleBoard::ApplyAddSpecialItemProp(int32_t attr) { ApplyAddSpecialAttr(attr); }

void PuzzleBoard::ApplyAddHurricanProp() { ApplyAddSpecialAttr(ATTR_HURRICANE); }

void PuzzleBoard::ApplyAddGasProp() { ApplyAddSpecialAttr(ATTR_GAS); }

// Kind 2 is vertical, 0 draws one of the two at random, and every other value is horizontal.
void PuzzleBoard::ApplyAddWaveProp(int32_t kind) {
    int32_t attr = ATTR_HORIZONTAL_WAVE;
    if (kind == 2) {
        attr = ATTR_VERTICAL_WAVE;
    } else if (kind == 0) {
        attr = (PuzzleRand() % 2 == 1) ? ATTR_HORIZONTAL_WAVE : ATTR_VERTICAL_WAVE;
    }
    ApplyAddSpecialAttr(attr);
}

// Rebuilds the page in one pass: empty cells and held pieces are put back, all others become
// MOVING_UNSET, and the loose specials are collected for SetSpecialChess to place again. The
// result is true when two of the placed specials end up side by side.
bool PuzzleBoard::ReArrangeMovingLayer() {
    mSpecialList.clear();
    if (!mMovingLayer) return false;
    std::vector<PuzzleMovingItemData> snapshot;
    // The copy has to be taken before Release and Init, since everything below restores the page
    // from it.
    mMovingLayer->GetMovingItemDataVec(snapshot);
    mMovingLayer->Release();
    mMovingLayer->Init();
    const int32_t cols = GetCols();
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            const std::size_t index = static_cast<std::size_t>(c + r * cols);
            if (index >= snapshot.size()) continue;
            const PuzzleMovingItemData& p = snapshot[index];
            bool listed = false;
            // Two ranges of attribute values, so the check depends on the enum's order: the waves
            // up to gas, and the gift up to the step bonus.
            if ((p.mAttr >= ATTR_VERTICAL_WAVE && p.mAttr <= ATTR_GAS) ||
                (p.mAttr >= ATTR_GIFT && p.mAttr <= ATTR_STEP_BONUS)) {
                SpecialItemInfo info;
                info.mType = p.mType;
                info.mAttr = p.mAttr;
                info.mTickBombAttr = p.mTickBombAttr;
                info.mTimeBonus = p.mTimeBonus;
                info.mStepBonus = p.mStepBonus;
                info.mGiftAttr = p.mGiftAttr;
                mSpecialList.push_back(info);
                listed = true;
            }
            PuzzleMovingItemData* cell = GetMovingItemData(r, c);
            if (!cell) continue;
            if (p.mType == MOVING_EMPTY || p.mType == MOVING_NONE) {
                // Holes are written back as they were, so the reshuffle does not change which
                // cells hold a piece.
                mMovingLayer->SetMovingLayerItemType(r, c, p.mType, ATTR_NONE);
            } else if ((p.mType >= MOVING_COLLECT_1 && p.mType <= MOVING_CLODS_1) || IsCaged(r, c) || IsMaoQiu(r, c) ||
                       IsCandyPaper(r, c)) {
                // Pieces held in place stay where they are, specials included.
                mMovingLayer->SetMovingLayerItemData(r, c, &p, false);
                // Marks the cell as settled, as SetSpecialChess does for the cells it fills.
                cell->mArrangeFlag = false;
                // Takes back the entry pushed for this same cell a few lines above. Otherwise the
                // special would stay here and also be placed a second time elsewhere.
                if (listed) mSpecialList.pop_back();
            } else {
                // The old piece now lives on only in the snapshot and, if it was special, in
                // mSpecialList.
                mMovingLayer->SetMovingLayerItemType(r, c, MOVING_UNSET, ATTR_NORMAL);
            }
        }
    }
    return SetSpecialChess(snapshot);
}

// Puts the collected specials on random free cells, preferably where they form no match at once.
// Candidates are judged by the snapshot because the live cells are already unset. Returns true
// only if two specials placed here are direct neighbours; false also covers having no special or
// no candidate.
bool PuzzleBoard::SetSpecialChess(const std::vector<PuzzleMovingItemData>& snapshot) {
    const int32_t cols = GetCols();
    mReArrangeCandidates.clear();
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            const std::size_t index = static_cast<std::size_t>(c + r * cols);
            if (index >= snapshot.size()) continue;
            if (!IsAnimalOrGas(snapshot[index].mType)) continue;
            if (IsCaged(r, c) || IsMaoQiu(r, c) || IsCandyPaper(r, c)) continue;
            mReArrangeCandidates.emplace_back(r, c);
        }
    }
    if (mReArrangeCandidates.empty() || mSpecialList.empty()) return false;
    PuzzleGameAILink* ai = mGameAI;
    PuzzleBoardController* controller = ai ? ai->GetPuzzleBoardControl() : nullptr;
    std::vector<GridPosition> noted;
    for (const SpecialItemInfo& special : mSpecialList) {
        if (mReArrangeCandidates.empty()) break;
        // Bounds the random search, as a cell may be drawn more than once: 5 remaining candidates
        // allow 10 draws.
        const std::size_t tries = mReArrangeCandidates.size() * 2;
        std::size_t chosenIndex = 0;
        for (std::size_t t = 0; t < tries; ++t) {
            chosenIndex = static_cast<uint32_t>(PuzzleRand()) % mReArrangeCandidates.size();
            const GridPosition cell = mReArrangeCandidates[chosenIndex];
            PuzzleMovingItemData* piece = GetMovingItemData(cell.mRow, cell.mCol);
            if (!piece) continue;
            *mScratchPiece = *piece;
            // The special is written into the cell before CheckJoin runs, so the check sees the
            // board as it would be. If it reports a match, the scratch copy puts the cell back and
            // another draw follows.
            piece->mType = special.mType;
            piece->mAttr = special.mAttr;
            piece->mTickBombAttr = special.mTickBombAttr;
            piece->mTimeBonus = special.mTimeBonus;
            piece->mStepBonus = special.mStepBonus;
            piece->mGiftAttr = special.mGiftAttr;
            // Without a controller no match can be checked, and the first drawn cell is accepted.
            if (!controller || !controller->CheckJoin(cell.mRow, cell.mCol, special.mType)) break;
            *piece = *mScratchPiece;
        }
        // chosenIndex still names the last cell tried, because the candidate list does not shrink
        // during the tries.
        const GridPosition last = mReArrangeCandidates[chosenIndex];
        PuzzleMovingItemData* piece = GetMovingItemData(last.mRow, last.mCol);
        if (piece) {
            piece->mArrangeFlag = false;
            const int32_t a = piece->mAttr;
            if (IsSpecialAttr(a) || a == ATTR_GIFT || a == ATTR_TIME_BONUS || a == ATTR_STEP_BONUS ||
                a == ATTR_TICK_BOMB) {
                noted.push_back(last);
            }
        }
        // A used cell leaves the list, so a later special cannot land on top of this one.
        mReArrangeCandidates.erase(mReArrangeCandidates.begin() + static_cast<std::ptrdiff_t>(chosenIndex));
    }
    for (std::size_t i = 0; i < noted.size(); ++i) {
        for (std::size_t j = i + 1; j < noted.size(); ++j) {
            const GridPosition& a = noted[i];
            const GridPosition& b = noted[j];
            // Neighbours share an edge: (2,3) and (2,4) count, the diagonal pair (2,3) and (3,4)
            // does not.
            const bool neighbours = (a.mRow == b.mRow && std::abs(a.mCol - b.mCol) == 1) ||
                                    (a.mCol == b.mCol && std::abs(a.mRow - b.mRow) == 1);
            // Both pieces must pass IsSpecialAttr. The list also holds gifts, bonuses and tick
            // bombs, and being adjacent is not enough for those.
            if (neighbours && IsSpecialAttr(GetMovingItemAttr(a.mRow, a.mCol)) &&
                IsSpecialAttr(GetMovingItemAttr(b.mRow, b.mCol))) {
                return true;
            }
        }
    }
    return false;
}

// Adds ticks to each tick bomb on the page and records them all in one batch. Without a batch
// manager the bombs get no ticks either. With no bomb on the page an empty batch is still
// appended.
void PuzzleBoard::BuyStepToAddAllTickBombTick(int32_t ticks) {
    if (!mBatchManager) return;
    OneAnimationBatch batch;
    batch.mType = BATCH_TICK_BOMB_ADD;
    batch.mBatchId = mBatchManager->GetIncrementCrushLittleBatchIndex();
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < GetCols(); ++c) {
            PuzzleMovingItemData* piece = GetMovingItemData(r, c);
            if (!piece || !piece->IsTickBombChess()) continue;
            piece->AddTickBombTick(ticks);
            OnePointAnimation point;
            point.mType = POINT_MOVING_CHANGE;
            point.mMoving.mRow = r;
            point.mMoving.mCol = c;
            // Old and new piece are the same on purpose: only the counter changes, and mTickCount
            // carries its value after the addition. A bomb at 3 that gains 5 is recorded with 8.
            point.mMoving.mOldType = piece->mType;
            point.mMoving.mOldAttr = piece->mAttr;
            point.mMoving.mNewType = piece->mType;
            point.mMoving.mNewAttr = piece->mAttr;
            point.mMoving.mTickCount = piece->mTickBombAttr.mTicksLeft;
            point.mMoving.mTimeBonus = piece->mTimeBonus;
            batch.mPoints.push_back(point);
        }
    }
    mBatchManager->AppendAnimationBatch(batch);
}

// Switches rollback off on both sides, in the board's own flag and in the model.
void PuzzleBoard::DisableRollBack() {
    mRollBackAllowed = false;
    if (mModel) mModel->DisableBoardRollBack();
}

// Takes the saved step that RollBackLayer and RollBackMushRoomBlood return to; despite its name it
// does not move the board back. It also clears the bomb mark of the round, and the model saves its
// own cells only for board type 4.
void PuzzleBoard::BackOneStep() {
    if (mMovingLayer) mMovingLayer->BackMovingData();
    if (mStaticLayer) mStaticLayer->BackStaticData();
    if (mBackGroundLayer) mBackGroundLayer->BackBackGroundData();
    PuzzleGameData::GetInstance()->BackupGiftInfo();
    BackMushRoomBlood();
    if (mModel) mModel->DisableBoardRollBack();
    mBombWentOff = false;
    if (mModel && mModel->GetBoardType() == 4) mModel->BackModelInfo();
}

// Covers the three layers only. Mushroom states need RollBackMushRoomBlood as well, or hit points
// would no longer fit the restored page.
void PuzzleBoard::RollBackLayer() {
    if (mMovingLayer) mMovingLayer->RollBackMovingItem();
    if (mStaticLayer) mStaticLayer->RollBackStaticItem();
    if (mBackGroundLayer) mBackGroundLayer->RollBackBackGroundItem();
}

// Replaces the whole backup, so only the latest saved step can be restored.
void PuzzleBoard::BackMushRoomBlood() { mMushroomBackup = mMushroomStates; }

// Returns mushroom states to the saved step. The backup is used up by this, so a new save must
// come before the next rollback; with an empty backup each standing mushroom would count as new
// and go to full strength.
void PuzzleBoard::RollBackMushRoomBlood() {
    const int32_t cols = GetCols();
    for (auto& entry : mMushroomStates) {
        const auto backup = mMushroomBackup.find(entry.first);
        if (backup != mMushroomBackup.end()) {
            entry.second.mHitPointsLeft = backup->second.mHitPointsLeft;
            entry.second.mAttacked = backup->second.mAttacked;
            continue;
        }
        if (cols <= 0) continue;
        // Reverses MushroomKey: with 9 columns, key 21 gives row 2 and column 3. The check above
        // keeps the division from running with zero columns.
        const int32_t row = entry.first / cols;
        const int32_t col = entry.first % cols;
        if (mStaticLayer && mStaticLayer->GetItemItemAttachData(row, col, STATIC_MUSHROOM)) {
            // First attacked after the saved step: back to full strength.
            entry.second.mHitPointsLeft = MushroomFullHitPoints(row, col);
            entry.second.mAttacked = false;
        }
    }
    // Also brings back states erased since the save, which the loop over the current states cannot
    // reach.
    for (const auto& entry : mMushroomBackup) mMushroomStates[entry.first] = entry.second;
    mMushroomBackup.clear();
}

// Draws without repeats by erasing each pick from the caller's list, and stops early when it runs
// out: 3 candidates with count 5 give 3. The result is the full size of drawn, including anything
// it held before the call.
int32_t PuzzleBoard::DrawCells(std::vector<GridPosition>& candidates, int32_t count, std::vector<GridPosition>& drawn) {
    for (int32_t i = 0; i < count && !candidates.empty(); ++i) {
        const int32_t index = PuzzleRand() % static_cast<int32_t>(candidates.size());
        drawn.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return static_cast<int32_t>(drawn.size());
}

// Records one skill hit with the piece as it stands now, so callers must change the layers first.
// Without a batch manager it hands waitId back unchanged, and a chain of calls still works.
int32_t PuzzleBoard::RecordSkillCell(int32_t waitId, int32_t row, int32_t col,
                                     const std::vector<OnePointAnimation>& points) {
    if (!mBatchManager) return waitId;
    const PuzzleMovingItemData* piece = GetMovingItemData(row, col);
    const int32_t type = piece ? piece->mType : MOVING_NONE;
    const int32_t attr = piece ? piece->mAttr : ATTR_NONE;
    const int32_t ticks = piece ? piece->mTickBombAttr.mTicksLeft : 0;
    return mBatchManager->GenerateSkillRayBatches(waitId, row, col, static_cast<MovingItemType>(type),
                                                  static_cast<CMovingItemAttr>(attr), ticks, points);
}

void PuzzleBoard::WeekGameSkill_Special2NormalChess() {
    if (mMovingLayer) mMovingLayer->WeekGameSkill_Special2NormalChess();
}

void PuzzleBoard::WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks) {
    if (mMovingLayer) mMovingLayer->WeekGameSkill_Normal2TickBombChess(count, ticks);
}

// Lays a static item over random animal or gas pieces, which stay in place beneath it. Fewer free
// cells than count means fewer items.
void PuzzleBoard::WeekGameSkill_ThrowStaticItem(int32_t type, int32_t count) {
    if (count <= 0 || !mStaticLayer) return;
    std::vector<GridPosition> candidates;
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < GetCols(); ++c) {
            if (!IsAnimalOrGas(GetMovingItemType(r, c))) continue;
            // Keeps a cage off a caged cell; the next check does the same for hairballs, where
            // either kind blocks both.
            if (type == STATIC_CAGE && IsCaged(r, c)) continue;
            if ((type == STATIC_MAOQIU_1 || type == STATIC_MAOQIU_2) && IsMaoQiu(r, c)) continue;
            candidates.emplace_back(r, c);
        }
    }
    std::vector<GridPosition> drawn;
    DrawCells(candidates, count, drawn);
    int32_t previousRay = -1;
    for (const GridPosition& cell : drawn) {
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, type, false, false);
        OnePointAnimation change;
        change.mType = POINT_STATIC_CHANGE;
        change.mStaticChange.mRow = cell.mRow;
        change.mStaticChange.mCol = cell.mCol;
        change.mStaticChange.mOldType = STATIC_NONE;
        change.mStaticChange.mNewType = type;
        // Each ray receives the id returned for the one before, starting from -1, which links the
        // throws in the order drawn.
        previousRay = RecordSkillCell(previousRay, cell.mRow, cell.mCol, {change});
    }
}

// Turns random animal or gas pieces into boxes or mushrooms. Any other static type is refused
// before anything changes.
void PuzzleBoard::WeekGameSkill_ReplaceMovingItemWithStaticItem(int32_t type, int32_t count) {
    if (type != STATIC_BOX && type != STATIC_BOX_TWO && type != STATIC_BOX_THREE && type != STATIC_BOX_FOUR &&
        type != STATIC_MUSHROOM) {
        return;
    }
    if (count <= 0 || !mStaticLayer) return;
    std::vector<GridPosition> candidates;
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < GetCols(); ++c) {
            if (!IsAnimalOrGas(GetMovingItemType(r, c))) continue;
            if (IsAnyBox(r, c) || HasStatic(r, c, STATIC_MUSHROOM) || HasStatic(r, c, STATIC_CANDY_POT) ||
                IsCaged(r, c)) {
                continue;
            }
            candidates.emplace_back(r, c);
        }
    }
    std::vector<GridPosition> drawn;
    DrawCells(candidates, count, drawn);
    for (const GridPosition& cell : drawn) {
        // Type and attribute are read before the piece is cleared, since the animation still has
        // to show what was removed.
        const int32_t oldType = GetMovingItemType(cell.mRow, cell.mCol);
        const int32_t oldAttr = GetMovingItemAttr(cell.mRow, cell.mCol);
        mMovingLayer->SetMovingLayerItemType(cell.mRow, cell.mCol, MOVING_NONE, ATTR_NONE);
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, type, false, false);
        if (type == STATIC_MUSHROOM) {
            // Full hit points, second value and hit points left: the mushroom starts undamaged
            // with 30 of 30.
            mStaticLayer->SetRealItemAttachData(cell.mRow, cell.mCol, STATIC_MUSHROOM, 30, 0, 30);
            // A mushroom removed earlier at this cell leaves no state behind for the new one.
            mMushroomStates.erase(MushroomKey(cell.mRow, cell.mCol));
        }
        // The live cell is already empty when RecordSkillCell reads it, so this point carries the
        // old piece; the static change follows it in the list.
        OnePointAnimation bomb;
        bomb.mType = POINT_BOMB;
        bomb.mBomb.mBombType = POINT_BOMB_SKILL;
        bomb.mBomb.mRow = cell.mRow;
        bomb.mBomb.mCol = cell.mCol;
        bomb.mBomb.mItemType = oldType;
        bomb.mBomb.mItemAttr = oldAttr;
        OnePointAnimation change;
        change.mType = POINT_STATIC_CHANGE;
        change.mStaticChange.mRow = cell.mRow;
        change.mStaticChange.mCol = cell.mCol;
        change.mStaticChange.mOldType = STATIC_NONE;
        change.mStaticChange.mNewType = type;
        // The wait id is -1 for each cell, so unlike the thrown items these hits are not chained
        // to one another.
        RecordSkillCell(-1, cell.mRow, cell.mCol, {bomb, change});
    }
}

}  // namespace VeyGame
