#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleBoard;
class PuzzleBoardModel;
class PuzzleChessResolver;
class PuzzleMovingItemData;
class PuzzleMovingLayer;
class PuzzleStaticLayer;

/// The match detection of the level rules: whether a piece would stand in a line, collecting and
/// marking the groups of a match, the explosions of the special pieces and of the swapped
/// combinations, and clearing the marked pieces. Owns nothing; every hit on a cell goes through
/// `PuzzleBoard::MarkMovingItemJoin`.
class PuzzleBoardController {
public:
    /// `batches` is borrowed and outlives the controller.
    explicit PuzzleBoardController(AnimationBatchManager* batches);
    virtual ~PuzzleBoardController() = default;
    /// `board` and `resolver` are borrowed (the resolver may be null).
    void Initialize(PuzzleBoard* board, PuzzleChessResolver* resolver);

    /// Whether the cell is matchable for `kind`.
    bool CheckPosJoin(int32_t row, int32_t col, int32_t kind) const;
    /// The same on the board model; `pageOnly` limits it to the shown page.
    bool CheckPosJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col, int32_t kind) const;
    /// Length of the line of `kind` through the cell along its row; the matchable neighbours are
    /// appended to `found` when given.
    int32_t CheckRowJoin(int32_t row, int32_t col, int32_t kind, std::vector<GridPosition>* found) const;
    int32_t CheckColJoin(int32_t row, int32_t col, int32_t kind, std::vector<GridPosition>* found) const;
    int32_t CheckRowJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col, int32_t kind,
                         std::vector<GridPosition>* found) const;
    int32_t CheckColJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col, int32_t kind,
                         std::vector<GridPosition>* found) const;
    /// Whether a piece of `kind` at the cell stands in a line of three or more.
    bool CheckJoin(int32_t row, int32_t col, int32_t kind) const;
    bool CheckJoin(int32_t row, int32_t col, int32_t kind, const PuzzleBoardModel* model, bool pageOnly) const;
    /// Whether swapping the two pieces makes a line; the board is left as it was.
    bool CanExchange(int32_t row, int32_t col, int32_t row2, int32_t col2);
    bool BothSpecialItem(int32_t row, int32_t col, int32_t row2, int32_t col2);
    bool IsThickCrossShock(int32_t row, int32_t col, int32_t row2, int32_t col2);
    bool IsOneGasExchange(int32_t row, int32_t col, int32_t row2, int32_t col2);

    /// Marks the line through a line start along its row; returns the line's length. Cells of the
    /// line are appended to `found`; cells in `excluded` are left alone.
    int32_t MarkRowJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                        int32_t attack, std::vector<GridPosition>* found, const std::vector<GridPosition>* excluded);
    int32_t MarkColJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                        int32_t attack, std::vector<GridPosition>* found, const std::vector<GridPosition>* excluded);
    /// Collects and marks the connected lines around the cell into one group, appended to `group`;
    /// sets `fiveFlag` when a line is five or longer. Returns the number of cells collected.
    int32_t MarkBreadthFirst4DropItems(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                       int32_t col, int32_t attack, std::vector<GridPosition>* group, bool& fiveFlag);
    /// A piece of the group to turn into a new special, preferring the cell itself and then a
    /// random member that is no special; draws from the level generator.
    PuzzleMovingItemData* TryFindNoSpeicalItemData(int32_t row, int32_t col, const std::vector<GridPosition>& group);
    bool CanBeBlueberry(int32_t row, int32_t col) const;
    /// One entry per cell of the page, row-major: 1 where the cell cannot take jam now, as
    /// CanBeBlueberry tells it. Returns the page's column count (0, with `cells` empty, for no page).
    int32_t MarkNonBlueberryCells(std::vector<char>& cells);
    /// Clears every marked piece; returns how many.
    int32_t StartItemCrushAction();
    int32_t StartOneItemCrushAction(int32_t row, int32_t col);
    /// The first special, from the top left, without a hairball or wrapper; or null.
    PuzzleMovingItemData* FindSpecialItemData();
    int32_t CheckLastBlikItemCrushCount();
    /// Clears the listed marked pieces except the excluded ones.
    void SetLastblikItemCrush(const std::vector<GridPosition>& cells, const std::vector<GridPosition>* excluded);
    void ClearAllNewCollectFlag();

    // Explosions. Each returns the number of pieces it marked, chained explosions included.
    /// Sets off the special at the cell by its attribute; `kind` -1 lets a gas piece choose.
    int32_t MarkSpecialChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                      int32_t col, int32_t kind);
    int32_t MarkVerticalWaveChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                           int32_t col);
    int32_t MarkHorizontalWaveChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                             int32_t col);
    int32_t MarkHurricaneChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                        int32_t col);
    int32_t MarkGasChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                                  int32_t kind);
    /// Records one hit piece (crushed, or drawn into the gas at the source cell) or sets off the
    /// special it holds; adds to `count`.
    void SetMarkMovingItemData(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                               int32_t& count, int32_t sourceRow, int32_t sourceCol);
    /// Gas swapped with a plain piece: every free piece of `kind`.
    int32_t MarkGasExplosion(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol, int32_t pack,
                             int32_t joinIndex, int32_t kind);
    int32_t MarkCrossShockWaveJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                   int32_t col);
    int32_t MarkThickCrossShockWaveJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                        int32_t col);
    int32_t MarkBigHurricaneJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col);
    int32_t MarkGas2GasJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                            int32_t otherRow, int32_t otherCol);
    /// Turns every free piece of `kind` into a random wave; returns how many.
    int32_t MarkItem2AllShockWave(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol, int32_t kind);
    /// Turns every free piece of `kind` into a hurricane; returns how many.
    int32_t MarkItem2AllHurricane(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol, int32_t kind);

    PuzzleBoard* GetPuzzleBoard() const { return mBoard; }

private:
    /// A line start: a piece that is not gas and is not held by a hairball or a wrapper.
    bool IsLineStart(int32_t row, int32_t col) const;
    bool IsHeld(int32_t row, int32_t col) const;
    bool HasPiece(int32_t row, int32_t col) const;
    bool IsInside(int32_t row, int32_t col) const;
    bool IsBoardCell(int32_t row, int32_t col) const;
    bool HasBlueberry(int32_t row, int32_t col) const;
    bool IsHittable(int32_t row, int32_t col);
    int32_t MarkLine(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                     int32_t attack, std::vector<GridPosition>* found, const std::vector<GridPosition>* excluded,
                     bool alongRow);
    /// The cells of the full moving and static layers of one size (defined with the walks).
    struct InPlaceCells;
    /// The full moving and static layers when both are full and of one size, into `out`.
    bool InPlaceLayers(InPlaceCells& out) const;
    /// Notes the line of `length` (3 or more) cells from (firstRow, firstCol) of `kind` in mQuietLines
    /// for each of its cells when a walk through it would do nothing now (see there): every cell
    /// marked with `joinIndex` and the line's ends where they were.
    void NoteQuietLine(const InPlaceCells& layers, int32_t firstRow, int32_t firstCol, bool alongRow, int32_t length,
                       int32_t kind, int32_t joinIndex);
    /// The entry of mQuietLines of the cell and direction, on layers `cols` wide.
    static std::size_t QuietIndex(int32_t row, int32_t col, int32_t cols, bool alongRow) {
        return (static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col)) * 2 +
               (alongRow ? 1 : 0);
    }
    int32_t MarkWave(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                     bool vertical);
    /// Walks from the cell in one direction while the cells can take jam, keeping those that are
    /// board cells without jam.
    void CollectBlueberryWalk(int32_t row, int32_t col, int32_t dRow, int32_t dCol,
                              std::vector<GridPosition>& out) const;
    /// Gives each listed cell jam, recorded into `batchId`.
    void GiveBlueberry(const std::vector<GridPosition>& cells, int32_t batchId);
    /// Jam spreading from an explosion's centre to a cell it reached.
    void SpreadBlueberry(bool centreOnJam, bool wasCapable, int32_t row, int32_t col, int32_t batchId);
    /// Marks one cell of a combination and records it; returns 1 plus the chained count when marked.
    int32_t MarkAndRecord(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                          int32_t attack);
    int32_t ConvertKind(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol, int32_t kind, bool toWaves);
    void ClearPiece(PuzzleMovingItemData& piece);

    PuzzleBoard* mBoard = nullptr;
    PuzzleChessResolver* mResolver = nullptr;
    PuzzleMovingLayer* mMovingLayer = nullptr;
    PuzzleStaticLayer* mStaticLayer = nullptr;
    /// Row masks of MarkNonBlueberryCells (obstacles, then clods), kept between calls to spare an
    /// allocation.
    std::vector<uint64_t> mBlockedRows;
    std::vector<uint64_t> mClodRows;
    std::vector<uint64_t> mUnusedRows;
    /// The cell lists of MarkBreadthFirst4DropItems, one per depth of its walk (a deque, so that a
    /// deeper list added never moves the lists of the calls still running), and the depth now.
    std::deque<std::vector<GridPosition>> mMarkLists;
    std::size_t mMarkDepth = 0;
    /// A line walk of MarkLine known to do nothing now: its stamp (mMarkStamp when it was found so)
    /// and the line's length.
    struct QuietLine {
        uint64_t mStamp = 0;
        int32_t mLength = 0;
    };
    /// Within the marking of one group, per cell of the full layers and per direction (two entries a
    /// cell, the column's first): the walk through the cell that would find the same ends again,
    /// mark nothing and list nothing. Between two changes of mMarkStamp only the group's walks run,
    /// and they write nothing but positions and lists; the stamp moves on when a group starts and
    /// around every marking of a cell, so an entry of an older stamp says nothing.
    std::vector<QuietLine> mQuietLines;
    uint64_t mMarkStamp = 0;
    /// Markings of a cell by MarkLine now running; a walk inside one (a marking may set anything off)
    /// neither reads nor writes mQuietLines.
    int32_t mMarkCalls = 0;
    AnimationBatchManager* mBatchManager = nullptr;
};

}  // namespace VeyGame
