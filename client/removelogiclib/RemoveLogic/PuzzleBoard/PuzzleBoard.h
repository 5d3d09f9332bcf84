#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBatch/OnePointAnimation.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleItemData.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleBackGroundLayer;
class PuzzleBoardData;
class PuzzleBoardModel;

/// A special piece taken off the board by a reshuffle.
struct SpecialItemInfo {
    int32_t mType = MOVING_NONE;
    int32_t mAttr = ATTR_NONE;
    CMovingItemTickBombAttr mTickBombAttr;
    int32_t mTimeBonus = 0;
    int32_t mStepBonus = 0;
    CMovingItemGiftAttr mGiftAttr;
};

/// The level board of one stage: owns the three layers of the shown page, works on them for the
/// resolver, the match detection, the generators and the facade, applies every obstacle rule
/// when a cell is hit, and keeps the per-round bookkeeping and the one-step rollback.
/// Positions are page cells. The facade owns the board; model, batch manager and facade are
/// borrowed.
class PuzzleBoard : public PuzzleBoardLink {
public:
    /// `model` and `batchManager` are borrowed and outlive the board.
    PuzzleBoard(PuzzleBoardModel* model, AnimationBatchManager* batchManager);
    ~PuzzleBoard() override;
    PuzzleBoard(const PuzzleBoard&) = delete;
    PuzzleBoard& operator=(const PuzzleBoard&) = delete;

    /// Creates the three layers at the page size of the stage configuration (their cells come
    /// with the model's first page). False, and no layers, when `boardDataType` is 0 or less.
    bool Init(int32_t actId, int32_t boardDataType, PuzzleGameAILink* gameAI);
    /// Registers the stage's pass conditions with the stage session data.
    void InitPuzzleCondition();

    // PuzzleBoardLink
    PuzzleBackGroundLayer* GetPuzzleBackGroundLayer() override { return mBackGroundLayer.get(); }
    PuzzleStaticLayer* GetPuzzleStaticLayer() override { return mStaticLayer.get(); }
    PuzzleMovingLayer* GetPuzzleMovingLayer() override { return mMovingLayer.get(); }
    AnimationBatchManager* GetAnimationBatchManager() override { return mBatchManager; }
    void AdditionBlueberry() override;
    void AdditionCollectUnderIce() override;
    bool CanRollBack() override { return mRollBackAllowed; }
    void ClearAttachData() override { mMushroomStates.clear(); }
    const AttachData* GetAttachData(int32_t row, int32_t col) override;
    void SetAttachData(int32_t row, int32_t col, const AttachData& data) override;
    void UpdateMaoQiuSplitVecForDrop(int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol) override;

    // Queries and forwarding.
    int32_t GetRows() const;
    int32_t GetCols() const;
    PuzzleBoardData* GetBoardData() const { return mBoardData; }
    PuzzleBoardModel* GetBoardModel() const { return mModel; }
    PuzzleGameAILink* GetPuzzleGameAI() const { return mGameAI; }
    std::string GetNewGuideFile() const;
    bool IsTimeLimitGame() const;

    int32_t GetMovingItemType(int32_t row, int32_t col) const;
    int32_t GetMovingItemAttr(int32_t row, int32_t col) const;
    /// The cell record, or null outside the page.
    PuzzleMovingItemData* GetMovingItemData(int32_t row, int32_t col);
    void SetMovingItemData(int32_t row, int32_t col, const PuzzleMovingItemData* data, bool flag);
    /// Keeps the attribute (a gas kind makes the cell gas).
    void SetMovingItemType(int32_t row, int32_t col, int32_t type);
    void SetMovingItemAttr(int32_t row, int32_t col, int32_t attr);
    bool GetMovingItemArrangeFlag(int32_t row, int32_t col) const;
    /// Appends the free pieces, bottom row first, each row right to left.
    int32_t GetAllNonJoinMovingItems(std::vector<GridPosition>& out);
    /// A new join index on every call.
    int32_t GetMovingItemCurJoinIndex();
    /// A new resolve pack index on every call.
    int32_t GetMovingItemResolvePack();
    bool ReduceMovingItemResolvePack();
    const CMovingItemTickBombAttr* GetTickBombAttr(int32_t row, int32_t col) const;
    void TickBombStepForword(int32_t row, int32_t col);
    int32_t GetTimeBonusAttr(int32_t row, int32_t col) const;
    int32_t GetStepBonusAttr(int32_t row, int32_t col) const;
    int32_t GetSodaRowCnt() const;

    /// True outside the page or on a hole.
    bool IsBGItemNone(int32_t row, int32_t col) const;
    bool IsBGItemBlank(int32_t row, int32_t col) const;
    bool IsMaoQiu(int32_t row, int32_t col) const;
    bool IsCandyPaper(int32_t row, int32_t col) const;
    bool IsClods(int32_t row, int32_t col) const;
    bool IsChessGridEmpty(int32_t row, int32_t col) const;
    /// Whether the next cell in the drop direction is a hole or off the page.
    bool IsbottomGrid(int32_t row, int32_t col, int32_t way) const;
    bool GetExistSodaBottle() const;
    /// Whether a piece of this kind and attribute is a soda bottle.
    static bool IsSodaBottlePiece(int32_t type, int32_t attr) {
        return type >= MOVING_ANIMAL_0 && type <= MOVING_ANIMAL_5 && attr == ATTR_SODA_BOTTLE;
    }
    /// The model row of the soda surface.
    int32_t GetSodaSurface() const;
    int32_t GetStaticCrushCount() const { return mStaticCrushCount; }

    /// Whether the piece may be swapped (or, with `ignoreHairball`, fall); an empty cell may.
    bool CanMove(int32_t row, int32_t col, bool ignoreHairball) const;
    /// The static part of CanMove: whether the obstacles of static mask `mask` let a piece move.
    static bool CanMoveOver(uint32_t mask, bool ignoreHairball);
    /// Whether a piece of `type` at the cell takes part in a reshuffle.
    bool NeedReArrange(int32_t type, int32_t row, int32_t col) const;
    /// Swaps the piece fields of two cells that both hold a piece.
    bool TestExchangeItem(const GridPosition& a, const GridPosition& b);

    void ClearBackUpAttachData() { mMushroomBackup.clear(); }
    void SetAttackMushroom(bool attacked) { mAttackMushroom = attacked; }
    bool GetAttackMushroom() const { return mAttackMushroom; }

    // Round lists.
    const std::vector<GridPosition>& GetMaoQiuSplitVec() const { return mMaoQiuSplitVec; }
    void ClearMaoQiuSplitVec() { mMaoQiuSplitVec.clear(); }
    void ClearTempMaoQiuVec() { mTempMaoQiuVec.clear(); }
    void ClearTempCandyPaperVec() { mTempCandyPaperVec.clear(); }
    /// Whether either list of cells held this move (hairballs, wrappers) holds a cell.
    bool HasTempHeldCells() const { return !mTempMaoQiuVec.empty() || !mTempCandyPaperVec.empty(); }
    bool IsInTempMaoQiuVec(int32_t row, int32_t col) const;
    bool IsInTempCandyPaperVec(int32_t row, int32_t col) const;
    /// Whether AppendTempHeldCells would append just the words from `words` on; on a match `words` is
    /// moved past them.
    bool TempHeldCellsMatch(const int32_t*& words, const int32_t* end) const {
        const std::size_t count = mTempMaoQiuVec.size() + mTempCandyPaperVec.size();
        if (end - words < static_cast<std::ptrdiff_t>(2 + 2 * count)) return false;
        const int32_t* read = words;
        if (read[0] != static_cast<int32_t>(mTempMaoQiuVec.size()) ||
            read[1] != static_cast<int32_t>(mTempCandyPaperVec.size())) {
            return false;
        }
        read += 2;
        for (const std::vector<GridPosition>* cells : {&mTempMaoQiuVec, &mTempCandyPaperVec}) {
            for (const GridPosition& cell : *cells) {
                if (read[0] != cell.mRow || read[1] != cell.mCol) return false;
                read += 2;
            }
        }
        words = read;
        return true;
    }
    /// Appends the hairball and wrapper cells of this move (the two lists' sizes, then their cells).
    void AppendTempHeldCells(std::vector<int32_t>& out) const {
        out.push_back(static_cast<int32_t>(mTempMaoQiuVec.size()));
        out.push_back(static_cast<int32_t>(mTempCandyPaperVec.size()));
        for (const std::vector<GridPosition>* cells : {&mTempMaoQiuVec, &mTempCandyPaperVec}) {
            for (const GridPosition& cell : *cells) out.insert(out.end(), {cell.mRow, cell.mCol});
        }
    }
    /// Every split hairball moves up by `rows`; those that leave the page are forgotten.
    void UpdateMaoQiuSplitVecForDiggerMove(int32_t rows);
    const std::vector<GridPosition>& GetWaterVec() const { return mWaterVec; }

    void ReSetStaticLayer();

    // Tools and reshuffle.
    void ApplyAddSpecialItemProp(int32_t attr);
    void ApplyAddHurricanProp();
    void ApplyAddWaveProp(int32_t kind);
    void ApplyAddGasProp();
    /// Takes the specials off, frees every ordinary cell for the refill and puts the specials back;
    /// returns `SetSpecialChess`'s answer.
    bool ReArrangeMovingLayer();
    /// Places the specials of the special list; true when two ended side by side.
    bool SetSpecialChess(const std::vector<PuzzleMovingItemData>& snapshot);
    const std::vector<SpecialItemInfo>& GetSpecialList() const { return mSpecialList; }
    void BuyStepToAddAllTickBombTick(int32_t ticks);

    // One-step rollback.
    void EnableRollBack() { mRollBackAllowed = true; }
    void DisableRollBack();
    void BackOneStep();
    void RollBackLayer();
    void BackMushRoomBlood();
    void RollBackMushRoomBlood();
    bool GetBombWentOff() const { return mBombWentOff; }

    // Weekly-contest boss skills.
    void WeekGameSkill_Special2NormalChess();
    void WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks);
    void WeekGameSkill_ThrowStaticItem(int32_t type, int32_t count);
    void WeekGameSkill_ReplaceMovingItemWithStaticItem(int32_t type, int32_t count);

    // Hits (obstacle rules).
    /// Marks (or unmarks) the cell's piece for a match or an explosion and applies the hit to the
    /// cell and its neighbours; returns whether the piece's join state changed.
    bool MarkMovingItemJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                            int32_t attack, bool mark);
    bool ClearCage(int32_t pack, int32_t joinIndex, int32_t row, int32_t col);
    bool ClearBox(int32_t batch, int32_t row, int32_t col);
    bool ClearBoxTwo(int32_t row, int32_t col);
    bool ClearBoxThree(int32_t row, int32_t col);
    bool ClearBoxFour(int32_t row, int32_t col);
    /// Hits a box once; `level` is the level it had (4 to 1), 0 when there was none.
    bool ClearTheBoxIndex(int32_t batch, int32_t row, int32_t col, int32_t* level);
    bool ClearDeepIce(int32_t row, int32_t col);
    bool ClearIceWithOutBearUnder(int32_t batch, int32_t row, int32_t col);
    bool ClearIceWithBearUnder(int32_t batch, int32_t row, int32_t col);
    bool ClearMaoQiu1(int32_t row, int32_t col);
    bool ClearCandyPaper(int32_t row, int32_t col, int32_t from, int32_t to);
    bool ClearCandyPaper(int32_t batch, int32_t row, int32_t col);
    bool ClearClods1(int32_t ignored, int32_t row, int32_t col);
    bool ClearClods0(int32_t joinIndex, int32_t row, int32_t col);
    bool ClearLittleMushroom(int32_t batch, int32_t row, int32_t col);
    bool AttackMushroom(int32_t batch, int32_t row, int32_t col, int32_t attack);
    bool AttackPot(int32_t row, int32_t col);
    bool CreateWater(int32_t row, int32_t col);
    bool TriggerBomb(LittleBatchIndexStruct lbi, int32_t pack, int32_t ignored, int32_t row, int32_t col);

    bool ClearBoxAround(int32_t batch, int32_t row, int32_t col);
    bool ClearMaoQiu1Around(int32_t batch, int32_t row, int32_t col);
    bool ClearCandyPaperAround(int32_t batch, int32_t row, int32_t col);
    /// Whether any neighbouring mushroom was attacked.
    bool AttackMushroomAround(int32_t batch, int32_t row, int32_t col, int32_t attack);
    /// How many neighbouring little mushrooms were removed.
    int32_t ClearLittleMushroomAround(int32_t batch, int32_t row, int32_t col);
    bool ClearClodsAround(int32_t batch, int32_t joinIndex, int32_t row, int32_t col);
    bool TriggerBombAround(LittleBatchIndexStruct lbi, int32_t pack, int32_t ignored, int32_t row, int32_t col);

    /// Pours the water of the candy pots hit this round.
    void CreateWaterAfterCrush();
    /// Closes the mushrooms' round; returns the new static crush count.
    int32_t AttackMushroomAfterCrush();
    void CreateLittleMushroomInBoard(int32_t batch1, int32_t batch2);
    bool CreateLittleMushroom(int32_t batch1, int32_t batch2, int32_t row, int32_t col);
    bool CanSetLittleMushroom(int32_t row, int32_t col) const;

    /// Collects a collectable at rest on its exit; `piece` is the cell's record.
    bool CollectSomething(int32_t batch, int32_t row, int32_t col, PuzzleMovingItemData* piece);
    void UnpackGift(int32_t row, int32_t col);
    void AdditionPassCond(int32_t row, int32_t col);
    void SetMovingItemTypeAndAttrToCollect2(int32_t row, int32_t col, int32_t type, int32_t attr);
    void CreateStaticBoxChangeAnima(int32_t batch, int32_t row, int32_t col, int32_t level);

private:
    bool HasStatic(int32_t row, int32_t col, int32_t type) const;
    bool IsAnyBox(int32_t row, int32_t col) const;
    bool IsCaged(int32_t row, int32_t col) const;
    /// The static masks of the four neighbours (up, down, left, right) together.
    uint32_t NeighbourMask(int32_t row, int32_t col) const;
    /// Whether a neighbour holds any obstacle of `bits` / a chocolate clod.
    bool AnyNeighbourHas(int32_t row, int32_t col, uint32_t bits) const;
    bool AnyNeighbourIsClods(int32_t row, int32_t col) const;
    int32_t MushroomKey(int32_t row, int32_t col) const;
    /// Full hit points of the big mushroom at the cell (its first attach value), 0 without one.
    int32_t MushroomFullHitPoints(int32_t row, int32_t col) const;
    /// The hit of a taken cell whose piece was not crushed (locked, refused, already joined).
    void HitTakenCell(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                      int32_t attack);
    /// A piece marked now: counts it, frees a caged one, hits the neighbours and the ice under it.
    bool CrushMarkedPiece(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                          int32_t attack);
    /// A small hairball goes, or a big one waits for its split; records the hit.
    void HitHairball(int32_t batch, int32_t row, int32_t col, bool splitBig);
    bool HitBox(int32_t batch, int32_t row, int32_t col);
    void MarkMushroomAttacked() { mAttackMushroom = true; }
    void MakeEmptyCell(int32_t row, int32_t col);
    void ApplyAddSpecialAttr(int32_t attr);
    int32_t DrawCells(std::vector<GridPosition>& candidates, int32_t count, std::vector<GridPosition>& drawn);
    /// The ray, its hit and the change batch of one weekly skill cell; returns the ray batch id.
    int32_t RecordSkillCell(int32_t waitId, int32_t row, int32_t col, const std::vector<OnePointAnimation>& points);

    bool mBombWentOff = false;
    PuzzleBoardModel* mModel = nullptr;
    PuzzleBoardData* mBoardData = nullptr;
    std::unique_ptr<PuzzleBackGroundLayer> mBackGroundLayer;
    std::unique_ptr<PuzzleStaticLayer> mStaticLayer;
    std::unique_ptr<PuzzleMovingLayer> mMovingLayer;
    AnimationBatchManager* mBatchManager = nullptr;
    std::vector<SpecialItemInfo> mSpecialList;
    PuzzleGameAILink* mGameAI = nullptr;
    std::vector<GridPosition> mReArrangeCandidates;
    std::vector<GridPosition> mWaterVec;
    bool mAttackMushroom = false;
    std::map<int32_t, AttachData> mMushroomStates;
    std::map<int32_t, AttachData> mMushroomBackup;
    int32_t mStaticCrushCount = 0;
    std::unique_ptr<PuzzleMovingItemData> mScratchPiece;
    std::vector<GridPosition> mMaoQiuSplitVec;
    std::vector<GridPosition> mTempMaoQiuVec;
    std::vector<GridPosition> mTempCandyPaperVec;
    bool mRollBackAllowed = false;
};

// The cell questions below run for every cell many times per move; they are inline on purpose.

inline int32_t PuzzleBoard::GetRows() const { return mMovingLayer ? mMovingLayer->GetRows() : 0; }

inline int32_t PuzzleBoard::GetCols() const { return mMovingLayer ? mMovingLayer->GetCols() : 0; }

inline int32_t PuzzleBoard::GetMovingItemType(int32_t row, int32_t col) const {
    return mMovingLayer ? mMovingLayer->GetMovingLayerItemType(row, col) : -1;
}

inline int32_t PuzzleBoard::GetMovingItemAttr(int32_t row, int32_t col) const {
    return mMovingLayer ? mMovingLayer->GetMovingLayerItemAttr(row, col) : -1;
}

inline PuzzleMovingItemData* PuzzleBoard::GetMovingItemData(int32_t row, int32_t col) {
    return mMovingLayer ? mMovingLayer->GetPuzzleMovingItemData(row, col) : nullptr;
}

inline bool PuzzleBoard::HasStatic(int32_t row, int32_t col, int32_t type) const {
    return mStaticLayer && (mStaticLayer->GetItemType(row, col) & StaticBit(type)) != 0;
}

inline bool PuzzleBoard::IsAnyBox(int32_t row, int32_t col) const {
    constexpr uint32_t kBoxes =
        (1u << STATIC_BOX) | (1u << STATIC_BOX_TWO) | (1u << STATIC_BOX_THREE) | (1u << STATIC_BOX_FOUR);
    return mStaticLayer && (mStaticLayer->GetItemType(row, col) & kBoxes) != 0;
}

inline bool PuzzleBoard::IsCaged(int32_t row, int32_t col) const { return HasStatic(row, col, STATIC_CAGE); }

inline bool PuzzleBoard::IsMaoQiu(int32_t row, int32_t col) const {
    return mStaticLayer && mStaticLayer->IsItemMaoQiu(row, col);
}

inline bool PuzzleBoard::IsCandyPaper(int32_t row, int32_t col) const {
    return mStaticLayer && mStaticLayer->IsItemCandyPaper(row, col);
}

inline bool PuzzleBoard::IsClods(int32_t row, int32_t col) const {
    const int32_t type = GetMovingItemType(row, col);
    return type == MOVING_CLODS_0 || type == MOVING_CLODS_1;
}

inline bool PuzzleBoard::IsChessGridEmpty(int32_t row, int32_t col) const {
    return GetMovingItemType(row, col) == MOVING_EMPTY;
}

inline bool PuzzleBoard::CanMove(int32_t row, int32_t col, bool ignoreHairball) const {
    if (!mMovingLayer || !mMovingLayer->InsideLayer(row, col)) return false;
    const int32_t type = GetMovingItemType(row, col);
    if (type == MOVING_NONE || type == MOVING_CLODS_0 || type == MOVING_CLODS_1) return false;
    return CanMoveOver(mStaticLayer ? mStaticLayer->GetItemType(row, col) : 0u, ignoreHairball);
}

inline bool PuzzleBoard::CanMoveOver(uint32_t mask, bool ignoreHairball) {
    // Boxes, cage, wrapper, bomb, pot and mushrooms hold the piece; a hairball unless it may fall.
    constexpr uint32_t kHolding = (1u << STATIC_BOX) | (1u << STATIC_BOX_TWO) | (1u << STATIC_BOX_THREE) |
                                  (1u << STATIC_BOX_FOUR) | (1u << STATIC_CAGE) | kCandyPaperBits |
                                  (1u << STATIC_BOMB) | (1u << STATIC_CANDY_POT) | (1u << STATIC_MUSHROOM) |
                                  (1u << STATIC_LITTLE_MUSHROOM);
    return (mask & (ignoreHairball ? kHolding : kHolding | kHairballBits)) == 0;
}

inline bool PuzzleBoard::IsInTempMaoQiuVec(int32_t row, int32_t col) const {
    return !mTempMaoQiuVec.empty() && PuzzleGameUtil::IsItemIn(GridPosition(row, col), mTempMaoQiuVec);
}

inline bool PuzzleBoard::IsInTempCandyPaperVec(int32_t row, int32_t col) const {
    return !mTempCandyPaperVec.empty() && PuzzleGameUtil::IsItemIn(GridPosition(row, col), mTempCandyPaperVec);
}

}  // namespace VeyGame
