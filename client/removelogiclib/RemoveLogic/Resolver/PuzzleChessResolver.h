#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleBoard;
class PuzzleBoardController;
class PuzzleChessGenerator;
class PuzzleMovingItemData;
class PuzzleMovingLayer;
class PuzzleStaticLayer;

/// The cells chosen for new specials while groups are resolved, one list per special, handled
/// in this order.
struct NewSpecialCells {
    std::vector<GridPosition> mVerticalWave;
    std::vector<GridPosition> mHorizontalWave;
    std::vector<GridPosition> mHurricane;
    std::vector<GridPosition> mGas;
    bool Empty() const {
        return mVerticalWave.empty() && mHorizontalWave.empty() && mHurricane.empty() && mGas.empty();
    }
    void Clear() {
        mVerticalWave.clear();
        mHorizontalWave.clear();
        mHurricane.clear();
        mGas.clear();
    }
};

/// Result of `PuzzleChessResolver::Exchange`.
enum ExchangeResult : int32_t {
    EXCHANGE_CANNOT_MOVE = 0,
    EXCHANGE_MATCH = 1,
    EXCHANGE_NO_MATCH = 2,
    EXCHANGE_TWO_SPECIALS = 3,
    EXCHANGE_GAS = 4,
};

/// How an accepted swap is resolved.
enum SpecialSwapRoute : int32_t {
    SPECIAL_SWAP_NONE = 0,
    SPECIAL_SWAP_ONE_STAGE = 1,
    SPECIAL_SWAP_TWO_STAGE = 2,
};

/// The move engine of the level rules: resolves the groups a swap or a cascade pass matched into
/// crushed pieces and new specials, and sets off the combinations of swapped specials. Swaps,
/// drops, cascades, tick bombs, hairballs and the possible-move search belong to it as well.
/// The facade owns it; board, controller, generator and batch manager are borrowed.
class PuzzleChessResolver {
public:
    /// `batches` is borrowed and outlives the resolver.
    explicit PuzzleChessResolver(AnimationBatchManager* batches);
    virtual ~PuzzleChessResolver();
    PuzzleChessResolver(const PuzzleChessResolver&) = delete;
    PuzzleChessResolver& operator=(const PuzzleChessResolver&) = delete;

    /// Keeps the three (borrowed) and takes the board's layers.
    void Init(PuzzleBoard* board, PuzzleBoardController* controller, PuzzleChessGenerator* generator);

    /// The swapped cells of the current move: A is the first, B the second.
    const GridPosition& GetExchangeFirst() const { return mExchangeA; }
    const GridPosition& GetExchangeSecond() const { return mExchangeB; }
    /// Keeps the two cells of an accepted swap for the resolution of the move.
    void SetExchangePositions(const GridPosition& a, const GridPosition& b);

    /// Lists every cell, rows from the top and columns from the left, that cannot take jam now.
    void RecordUnBlueberryVect();
    /// Pieces of the cell's kind in an unbroken run through the cell along (dRow, dCol), counted up
    /// to 3; outside the page counts as another kind.
    int32_t KindRunThrough(int32_t row, int32_t col, int32_t dRow, int32_t dCol) const;
    void ClearUnBlueberryVect() {
        mUnBlueberryCells.clear();
        mUnBlueberryCols = 0;
    }

    /// Resolves the group of one swapped cell: crush batch, the new special and the rest crushed.
    void DoExchangeChessJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col);
    /// Chooses a cell of the group without a preferred cell; appends it to `chosen`.
    void FindNormalItemFromvec(const std::vector<GridPosition>& group, std::vector<GridPosition>* chosen);
    /// Keeps only the group cells that get jam from this match (none when no member lies on jam).
    void MarkBlueberryVect(std::vector<GridPosition>& group);
    /// Gives each cell jam, recorded into `batchId`.
    void MarkBlueberry(const std::vector<GridPosition>& cells, int32_t batchId);

    /// Chooses the cell of the special that a group of that shape makes and appends it to its list
    /// in `cells`. `swapped` is the swapped cell the group grew from, or null in a cascade.
    void ChooseNewSpecialCell(const std::vector<GridPosition>& group, bool fiveFlag, const GridPosition* swapped,
                              NewSpecialCells& cells);
    /// Finishes a cascade pass: creates the chosen specials and crushes or sets off every other
    /// matched cell, in `batchId`.
    void ResolveCascadeGroups(int32_t batchId, int32_t pack, int32_t joinIndex, NewSpecialCells& cells,
                              std::vector<GridPosition>& matched);

    // Swaps (PuzzleChessResolverMove.cpp).
    /// Accepts or refuses the swap of two neighbouring cells; an accepted swap saves the rollback
    /// state and becomes A and B. Returns an `ExchangeResult`.
    int32_t Exchange(int32_t row, int32_t col, int32_t row2, int32_t col2);
    /// Saves the one-step rollback state of board and score and allows the rollback.
    void BackOneStep();
    /// The route of the swap of A and B; fills kind, attribute and gas attribute for the two-stage
    /// route. Returns a `SpecialSwapRoute`.
    int32_t preProcessSpecialChessExchange(MovingItemType& kind, int32_t& attr, int32_t& gasAttr);
    /// Swaps the pieces of A and B in a new crush batch.
    void ExchangeGridChessman(LittleBatchIndexStruct lbi);
    void ExchangeGridChessman(const GridPosition& a, const GridPosition& b, LittleBatchIndexStruct lbi);
    /// Every tick bomb loses one tick (once per move).
    void TickBombStepForword();
    /// Resolves the groups of an ordinary swap at A and then at B.
    void DoJoinSlide(LittleBatchIndexStruct lbi);
    /// One cascade pass over the whole board; `cascade` is the crush round of the move.
    void DoDropChessJoin(int32_t cascade);
    /// Whether a tick bomb has run out; `record` records the fire points.
    bool IsIgniteTickBomb(bool record);
    /// Whether the cell can take a hairball.
    bool CanBeMaoQiu(int32_t row, int32_t col);
    /// The big hairballs that were hit split into two small ones.
    void MaoQiuRandomSplit();
    /// Every hairball not waiting to split jumps to a random neighbour.
    void MaoQiuRandomJump();
    /// Finds a possible move: `pair` gets (cell of the piece to move, cell it moves to); `line` the
    /// line it makes. False without a line vector.
    bool FindActiveItem(std::vector<GridPosition>& pair, std::vector<GridPosition>* line);
    bool CheckItemExchange(GridPosition& p, GridPosition& q, std::vector<GridPosition>* line);
    bool CheckSpecialItemExchange(GridPosition& p, GridPosition& q);

    // Drops (PuzzleChessResolverDrop.cpp).
    /// Lets the pieces of the region fall in `way` and spawners refill; `bound` splits the board
    /// (rows 0 to bound - 1 fall down, rows bound to the last fall up).
    void DoDrop(int32_t bound, int32_t way);
    /// The drops of a soda board: DoDrop(surface, DROP_WAY_DOWN), then DoDrop(surface, DROP_WAY_UP).
    void DoSodaDrops(int32_t surface);
    int32_t CalDropRowCount(int32_t way, int32_t bound) const;
    void RightSideFirstFall(bool& moved, int32_t bound, int32_t way);
    void LeftSideFirstFall(bool& moved, int32_t bound, int32_t way);
    /// Moves the piece one row on, to the left or else the right; true when it moved.
    bool SideFall(int32_t row, int32_t col, bool& moved, int32_t bound, int32_t way);
    /// A new animal piece may become the gift of the current step.
    void SetHelpItemInfo(PuzzleMovingItemData* piece);

    /// The single-stage combinations of the two swapped pieces.
    void DoSpecialSingelStageJoin();
    /// Gas swapped with a wave or a hurricane of `kind` and `attr`.
    void DoSpecialTwoStageJoin(int32_t kind, int32_t attr, int32_t gasAttr);
    /// Sets off every piece of `kind` that the gas-and-special swap converted.
    void GasAndSpecialItemExchangeHandle(LittleBatchIndexStruct lbi, int32_t kind, int32_t attr, int32_t gasAttr,
                                         int32_t firstInterval);
    /// When either swapped cell holds jam, the other gets it too; lists the cells that got it.
    void TwoSpecialTwoItemHandleBlueberry(std::vector<GridPosition>& cells);
    /// Sets off the first special left on a won board; 0, or 1 plus the count it marked.
    int32_t MarkLastBlikExplosion();

private:
    PuzzleMovingItemData* Piece(const GridPosition& cell) const;
    /// The no-blueberry list for one resolution. Only a group lying on jam reads it, and jam only
    /// spreads from jam, so without jam on the page it is left empty instead of filled.
    void PrepareUnBlueberryVect();
    /// Everything the possible-move search reads or writes, into `out`; false (and `out` empty) when
    /// the board's layers are not the ones the resolver holds.
    bool SearchState(std::vector<int32_t>& out) const;
    /// Whether SearchState would give just `state` now.
    bool SearchStateMatches(const std::vector<int32_t>& state) const;
    /// Whether the cell is on the no-blueberry list (false outside the page it was made for).
    bool IsUnBlueberryCell(const GridPosition& cell) const;
    /// Moves a piece to an empty cell with its drop path and the hairball it carries.
    void MovePiece(const GridPosition& from, const GridPosition& to);
    /// As MovePiece one row at a time (`step` rows each) down the column from `from` to `to`, through
    /// empty cells, none of them (nor `from`) holding a hairball: the piece, its path, the cells it
    /// passed and the drop masks end as those steps leave them. `cells`, when given, are the records
    /// of the full moving layer, read in place (both cells inside it).
    void MovePieceStraight(const GridPosition& from, const GridPosition& to, int32_t step,
                           PuzzleMovingItemData* cells = nullptr);
    /// The cells of a move and the start of the piece's drop path; false when there is no such move.
    bool StartMove(const GridPosition& from, const GridPosition& to, PuzzleMovingItemData*& source,
                   PuzzleMovingItemData*& target) const;
    /// The piece of `source` into `target`, its path ended at `to`; `source` empty.
    static void LandPiece(PuzzleMovingItemData& source, PuzzleMovingItemData& target, const GridPosition& to);
    bool InDropRegion(int32_t row, int32_t bound, int32_t way) const;
    void SideFallWalk(bool rightFirst, bool& moved, int32_t bound, int32_t way);
    /// Fills the drop's cell masks for the page and tells whether a soda bottle is on it; false (and
    /// no masks, no answer) when a row does not fit a mask.
    bool StartDropMasks(int32_t spawnerType, bool& sodaBottle);
    /// Brings the spawner and portal lists up to date from the static layer's masks when they are
    /// not known for its mask version; false when the layer does not fit the page.
    bool KnowDropStatics(int32_t rows, int32_t cols);
    /// Columns of `row` whose piece could move now: only into an empty cell of the next row (straight
    /// down, or to either side for a side fall or a collectable's slide). With `own`, also the empty
    /// spawners and the portal entrances of `row`. All columns when the drop keeps no masks.
    uint64_t DropReach(int32_t row, int32_t next, bool nextInRegion, bool own) const;
    /// The rows of the region a drop of `way` fills, from `first` to `last` (none when last < first).
    void DropRegionRows(int32_t bound, int32_t way, int32_t& first, int32_t& last) const;
    /// With the drop's masks: whether a row from `first` to `last` has an empty cell or, with
    /// `portals`, a portal entrance.
    bool AnyDropCell(int32_t first, int32_t last, bool portals) const;
    /// Brings the empty-cell mask of one cell up to date after it changed during a drop; `isEmpty`
    /// is whether the cell's kind is MOVING_EMPTY now.
    void NoteDropCell(int32_t row, int32_t col, bool isEmpty);
    /// Neighbours (up, down, left, right) of the cell that can take a hairball.
    std::vector<GridPosition> MaoQiuNeighbours(const GridPosition& cell);
    /// A new special at the cell: unmarked, given its attribute and recorded.
    void RecordNewSpecial(int32_t batchId, const GridPosition& cell, int32_t attr);
    /// Crushes a plain marked piece or sets off a marked special, in its own batch.
    void CrushOrExplode(int32_t batchId, int32_t pack, int32_t joinIndex, const GridPosition& cell);
    /// Common start of a combination: the batch, the listed jam, a pack and a join index.
    int32_t StartCombination(OneAnimationBatchType type, const std::vector<GridPosition>& jam, int32_t& pack,
                             int32_t& joinIndex);

    PuzzleBoardController* mController = nullptr;
    PuzzleBoard* mBoard = nullptr;
    PuzzleMovingLayer* mMovingLayer = nullptr;
    PuzzleStaticLayer* mStaticLayer = nullptr;
    PuzzleChessGenerator* mGenerator = nullptr;
    GridPosition mExchangeA{-1, -1};
    GridPosition mExchangeB{-1, -1};
    std::unique_ptr<PuzzleMovingItemData> mScratchPiece;
    AnimationBatchManager* mBatchManager = nullptr;
    /// The no-blueberry list, one entry per cell of the page it was made for (1: on the list), and
    /// that page's column count.
    std::vector<char> mUnBlueberryCells;
    int32_t mUnBlueberryCols = 0;
    /// Per page row while a drop runs, one bit per column: cells that are MOVING_EMPTY, spawners of
    /// the drop's kind, and portal entrances. A drop pass then looks only where a piece can move,
    /// instead of every cell, while still drawing once per row.
    /// The cells a cascade pass has matched, by cell index; kept between passes to spare an allocation.
    std::vector<char> mMatchedCells;
    /// The cells lying in a line of their kind during a cascade pass, by cell index (see DoDropChessJoin).
    std::vector<char> mLineCells;
    /// The kinds the line map was made from.
    std::vector<int32_t> mLineKinds;
    std::vector<uint64_t> mDropEmpty;
    /// The spawners of the running drop's kind: one of the two lists below.
    const std::vector<uint64_t>* mDropSpawners = nullptr;
    /// The spawners of either kind and the portal entrances, from one walk of the static layer's
    /// masks; kept from drop to drop while the layer's mask version is mDropStaticsVersion and
    /// mDropStaticsKnown is set (a static layer that does not fit leaves it unset).
    std::vector<uint64_t> mDropPointRows;
    std::vector<uint64_t> mSodaDropPointRows;
    std::vector<uint64_t> mDropPortals;
    uint64_t mDropStaticsVersion = 0;
    bool mDropStaticsKnown = false;
    uint64_t mDropColumns = 0;
    /// Counts the changes NoteDropCell made to the masks, so that a reach read earlier is known current.
    uint64_t mDropMaskChanges = 0;
    /// Rows of the spawn origins a drop has listed, per column.
    std::vector<std::vector<int32_t>> mDropOrigins;
    /// The lists of one join (a swap's or a cascade pass's): a group, its cells that get jam, the cells
    /// matched so far and the specials chosen. Joins never nest; the lists are kept from one to the next
    /// to spare their allocations.
    std::vector<GridPosition> mJoinGroup;
    std::vector<GridPosition> mJoinJam;
    std::vector<GridPosition> mJoinMatched;
    NewSpecialCells mJoinSpecials;
    bool mDropMasked = false;
    /// Row masks of the hairball cells for MaoQiuRandomJump, kept between calls.
    std::vector<uint64_t> mHairballRows;
    std::vector<uint64_t> mUnusedRows;
    /// The walk of FindActiveItem on the board's own full layer, its first checks of each pair read
    /// in place; sets `found` (and the pair) as that walk does. False, with nothing done, unless the
    /// layer is full and the board's.
    bool FindActiveItemInPlace(std::vector<GridPosition>& pair, std::vector<GridPosition>* line, bool& found);
    /// The state the last possible-move search ended on and its answer (see FindActiveItem).
    std::vector<int32_t> mSearchState;
    /// Gives the pair the search found (p, then q) and remembers it, with whether it lines up.
    void TakeFoundPair(std::vector<GridPosition>& pair, const GridPosition& p, const GridPosition& q, bool lined);
    /// The kinds the possible-move search walks on a full layer, kept between searches.
    std::vector<int32_t> mSearchKinds;
    bool mSearchKnown = false;
    bool mSearchFound = false;
    bool mSearchLined = false;
    GridPosition mSearchPair[2];
    std::vector<GridPosition> mSearchLine;
};

}  // namespace VeyGame
