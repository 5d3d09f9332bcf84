#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "PuzzleBoardData.h"
#include "RemoveLogic/Generate/LogicPuzzleGeneratorBase.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class PuzzleMovingItemData;
struct BoardModelInfo;
struct CollectUnderIce;

/// What a drop rule drops.
enum DropKind : int32_t {
    DROP_KIND_COLLECT = 0,
    DROP_KIND_TIME_BONUS = 1,
    DROP_KIND_TICK_BOMB = 2,
    DROP_KIND_STEP_BONUS = 4,
};

/// One cell of a prepared block.
struct Puzzle3EraseBlock {
    int32_t mRow = 0;
    int32_t mCol = 0;
    int32_t mKind = 0;
};

/// A cell of the level board.
struct GridPos {
    int32_t mRow = 0;
    int32_t mCol = 0;
    GridPos() = default;
    GridPos(int32_t row, int32_t col) : mRow(row), mCol(col) {}
    bool operator==(const GridPos& o) const { return mRow == o.mRow && mCol == o.mCol; }
};

/// One rectangle of ice; bounds inclusive.
struct IceArea {
    int32_t mType = 0;
    int32_t mTop = -1;
    int32_t mLeft = -1;
    int32_t mBottom = -1;
    int32_t mRight = -1;
    int32_t mRows = 0;
    int32_t mCols = 0;
};

/// The growth directions of the ice area search.
enum DirectionType : int32_t {
    DIRECTION_LEFT = 1,
    DIRECTION_LEFT_UP = 2,
    DIRECTION_UP = 3,
    DIRECTION_RIGHT_UP = 4,
    DIRECTION_RIGHT = 5,
    DIRECTION_RIGHT_DOWN = 6,
    DIRECTION_DOWN = 7,
    DIRECTION_LEFT_DOWN = 8,
};

/// The in-play generator of a stage: what each new piece is (animals, and the configured drops
/// of collectables, tick bombs and bonuses, and soda bottles), the step counters of those drops
/// with their one-step rollback, the refill after a rearrangement, and the placement of the
/// objects frozen under ice. Owned by the facade; board, model and controller are borrowed.
class PuzzleChessGenerator : public LogicPuzzleGeneratorBase {
public:
    PuzzleChessGenerator() = default;
    virtual ~PuzzleChessGenerator() = default;

    void Init(PuzzleBoardController* controller, PuzzleBoard* board, PuzzleBoardModel* model);
    void InitCollectGenerate();
    /// A new accepted swap for the drop rules.
    void ProcessStep();
    /// A new accepted swap for the soda bottle.
    void IncreaseDropInterval();
    void RollBackDropInterval();
    void RollBackGenerateCollect();
    void SetExistSodaBottle(bool onBoard);

    bool IsGenerateCollect(int32_t type, int32_t row, int32_t col);
    bool IsGenerateCollocetInSoda(int32_t row, const CollectDropData& rule) const;
    bool IsGenerateTickBomb(CollectDropData& out, int32_t row, int32_t col);
    bool IsGenerateTimeBonusChess(CollectDropData& out, int32_t row, int32_t col);
    bool IsGenerateStepBonusChess(CollectDropData& out, int32_t row, int32_t col);
    bool IsGenerateSodaBottle();
    /// Fills one new piece into `record` (a board cell) or else `modelCell`; row and col are page
    /// cells. Exactly one draw.
    void GenerateNewItemData(PuzzleMovingItemData* record, int32_t row, int32_t col, BoardModelInfo* modelCell);

    /// Refills the board after `PuzzleBoard::ReArrangeMovingLayer`; the flag is its answer.
    bool RearrangeBoard(bool twoSpecialsAdjacent);
    void InitCanUseChessVec(bool withAnimals);
    void PreRandSingleBlock();
    bool RandSingleBlock(int32_t kind, int32_t length);
    void CheckBlock(std::vector<int32_t>& list, const PuzzleBlockInfo& block);
    bool GetMovePosList(PuzzleBlockInfo& block, std::vector<int32_t>& list, const std::vector<int32_t>& unusable);
    bool SetBlockInfoMovePos(PuzzleBlockInfo& block, const std::vector<int32_t>& unusable);
    void SetBlockInfo(PuzzleBlockInfo& block);
    bool CheckPos(int32_t row, int32_t col);
    bool CheckBlockJoin(const std::vector<BoardPos>& cells, int32_t kind);
    void RearrangeUnjoinPos(int32_t row, int32_t col);
    void JugetChangeSpecialItems();
    void JugetSetTwoSpecialItems();
    void changeTwoItems(int32_t r1, int32_t c1, int32_t r2, int32_t c2);
    bool findOtherNotSameItems(std::vector<GridPos>& list, const GridPos& a, const GridPos& b);
    /// Records the prepared block.
    void SaveBlockInfo(const PuzzleBlockInfo& block);

    // Objects frozen under ice (PuzzleChessGeneratorIce.cpp).
    void FindAllIceArea();
    IceArea FindGreatestIceArea(const std::vector<GridPos>& cells);
    bool FindMaxArea(const std::vector<GridPos>& cells, int32_t row, int32_t col, IceArea& area);
    bool IsIceCanUse(const std::vector<GridPos>& cells, int32_t row, int32_t col) const;
    static bool ClearRow(std::vector<GridPos>& list, int32_t row);
    static bool ClearCol(std::vector<GridPos>& list, int32_t col);
    static bool FindRect(const std::vector<GridPos>& list, int32_t& minRow, int32_t& minCol, int32_t& maxRow,
                         int32_t& maxCol);
    bool PushAllCollectUnderIceArea();
    bool PushCollectUnderIceArea(int32_t s, int32_t l, std::vector<IceArea>& group, int32_t& row, int32_t& col,
                                 bool& lying, std::vector<std::vector<IceArea>>& groups);
    bool RandomSetCollectUnderIceArea();
    bool RandomSetPosition(const std::vector<GridPos>& cells, CollectUnderIce& object);
    static bool CanSetCollectUnderIce(const std::vector<GridPos>& cells, int32_t row, int32_t col, int32_t rows,
                                      int32_t cols);
    static void ClearGridInCollectUnderIce(std::vector<GridPos>& cells, const CollectUnderIce& object);
    static void AddGridInCollectUnderIce(std::vector<GridPos>& cells, const CollectUnderIce& object);

    const std::vector<int32_t>& GetDropCountdowns() const { return mDropCountdowns; }
    const std::vector<CollectDropData>& GetDropRules() const { return mDropRules; }
    const std::vector<Puzzle3EraseBlock>& GetSavedBlock() const { return mSavedBlock; }
    const std::vector<IceArea>& GetIceAreas() const { return mIceAreas; }
    int32_t GetDropInterval() const { return mDropInterval; }

private:
    bool RuleMatches(const CollectDropData& rule, int32_t row, int32_t col, bool sodaPosition) const;
    bool FindDueRule(int32_t kind, bool sodaPosition, CollectDropData& out, int32_t row, int32_t col);
    /// Whether any drop rule's countdown is at zero: FindDueRule finds (or changes) nothing otherwise.
    bool AnyRuleDue() const {
        return std::find(mDropCountdowns.begin(), mDropCountdowns.end(), 0) != mDropCountdowns.end();
    }
    bool IsCovered(int32_t row, int32_t col) const;
    bool IsCaged(int32_t row, int32_t col) const;
    bool Join(int32_t row, int32_t col, int32_t kind) const;
    /// Draws a permutation of 0 to m - 1 (exactly m draws).
    static std::vector<std::size_t> Shuffle(std::size_t m);
    /// Whether the block may stay open at cell `index` (`open`) with `neighbour` swapped in.
    bool AcceptsBlockMove(const PuzzleBlockInfo& block, int32_t index, const BoardPos& open, const BoardPos& neighbour);
    /// Puts the block's kind on the neighbour (moving the neighbour's piece into the open cell).
    void ApplyBlockMove(PuzzleBlockInfo& block, const BoardPos& open, const BoardPos& neighbour);

    /// What the block search found at one placement (a candidate and an orientation). The board does
    /// not change until a try succeeds, so each placement is worked out once per `RandSingleBlock`
    /// call and a later try there only makes its draws.
    struct BlockPlacement {
        bool mKnown = false;
        /// Its cells pass `CheckBlock` and `GetMovePosList`.
        bool mOpen = false;
        int32_t mKind = 0;
        int32_t mEntries[3] = {0, 0, 0};
        int32_t mEntryCount = 0;
        /// Per block index: -1 not asked yet, else whether the cell may stay open.
        int8_t mUsable[3] = {-1, -1, -1};
        /// Per block index and direction: -1 not asked yet, else whether that move is accepted.
        int8_t mAccepts[3][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    };
    std::vector<BlockPlacement> mPlacements;
    /// The kinds RearrangeUnjoinPos tries for a cell, kept between cells.
    std::vector<int32_t> mUnjoinKinds;

    int32_t mRows = 0;
    int32_t mCols = 0;
    std::vector<int32_t> mDropCountdowns;
    std::vector<CollectDropData> mDropRules;
    std::vector<CollectDropData> mUsedDropRules;
    bool mSodaBottleOnBoard = false;
    bool mSodaBottleOnBoardBackup = false;
    int32_t mDropInterval = 0;
    int32_t mDropIntervalBackup = 0;
    bool mBottleMadeThisStep = false;
    std::vector<Puzzle3EraseBlock> mSavedBlock;
    bool mSavedBlockHorizontal = false;
    std::vector<IceArea> mIceAreas;
};

}  // namespace VeyGame
