#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleBaseLayer.h"

namespace VeyGame {

class AnimationBatchManager;
struct OnePointAnimation;

/// The pieces of the page: lookups, join marks, resolve packs, bonuses of the current batch,
/// the one-step backup and the weekly boss skills that act on pieces alone.
class PuzzleMovingLayer final : public PuzzleBaseLayer {
public:
    /// `batches` is borrowed and may be null (nothing is then recorded).
    explicit PuzzleMovingLayer(AnimationBatchManager* batches);

    /// Recreates rows x cols default cells (MOVING_UNSET); the first call also creates the backup.
    void Init();
    void Release() { mCells.clear(); }
    void ReleaseBackData() { mBackupCells.clear(); }

    int32_t GetResolvePackIndex() override { return mResolvePackIndex++; }
    void AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) override;
    void ClearResolvePacks() override;
    virtual int32_t GetCurJoinIndex() { return mNextJoinIndex++; }
    virtual void AdditionResolveDatasDirect(int32_t pack, int32_t row, int32_t col, int32_t computeType);
    virtual void AdditionShowValueDirect(int32_t pack, int32_t row, int32_t col, int32_t computeType, int32_t value);
    virtual void ReduceResolveDatas(int32_t pack, int32_t row, int32_t col);
    virtual void AdditionAttachScore(int32_t pack, int32_t score);
    virtual std::map<int32_t, MovingLayerScore>& GetAttachScore() { return mAttachScores; }

    /// The cell record (its mRow and mCol set to the position), or null outside.
    PuzzleMovingItemData* GetPuzzleMovingItemData(int32_t row, int32_t col) {
        PuzzleMovingItemData* cell = Cell(row, col);
        if (cell) {
            cell->mRow = row;
            cell->mCol = col;
        }
        return cell;
    }
    PuzzleMovingItemData* GetMovingItemData(int32_t row, int32_t col) { return GetPuzzleMovingItemData(row, col); }

    int32_t GetMovingLayerItemType(int32_t row, int32_t col) const {
        const PuzzleMovingItemData* cell = Cell(row, col);
        return cell ? cell->mType : -1;
    }
    /// Pieces of the cell's kind in an unbroken run through the cell along (dRow, dCol), counted up
    /// to 3; a cell outside the layer counts as kind -1. Reads the cells directly: the cascade pass
    /// asks it twice for every cell.
    int32_t KindRunThrough(int32_t row, int32_t col, int32_t dRow, int32_t dCol) const {
        const int32_t kind = KindAt(row, col);
        int32_t length = 1;
        for (int32_t r = row - dRow, c = col - dCol; length < 3 && KindAt(r, c) == kind; r -= dRow, c -= dCol) ++length;
        for (int32_t r = row + dRow, c = col + dCol; length < 3 && KindAt(r, c) == kind; r += dRow, c += dCol) ++length;
        return length;
    }
    /// Whether the cell's kind runs three long through it along its row or its column, as
    /// KindRunThrough tells it, asked for both lines at once. The cascade pass asks it for every cell
    /// of every round, so a cell well inside a full layer reads its neighbours directly.
    bool InKindLine(int32_t row, int32_t col) const {
        const int32_t rows = mRows;
        const int32_t cols = mCols;
        if (row < 0 || col < 0 || row >= rows || col >= cols ||
            static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) {
            return KindRunThrough(row, col, 0, 1) >= 3 || KindRunThrough(row, col, 1, 0) >= 3;
        }
        const PuzzleMovingItemData* cell = &mCells[static_cast<std::size_t>(col + row * cols)];
        const int32_t kind = cell->mType;
        // Outside the layer counts as kind -1, which only a cell of that kind would match.
        if (kind == -1) return KindRunThrough(row, col, 0, 1) >= 3 || KindRunThrough(row, col, 1, 0) >= 3;
        const bool left = col > 0 && cell[-1].mType == kind;
        const bool right = col + 1 < cols && cell[1].mType == kind;
        if (left && (right || (col > 1 && cell[-2].mType == kind))) return true;
        if (right && col + 2 < cols && cell[2].mType == kind) return true;
        const bool up = row > 0 && cell[-cols].mType == kind;
        const bool down = row + 1 < rows && cell[cols].mType == kind;
        if (up && (down || (row > 1 && cell[-2 * cols].mType == kind))) return true;
        return down && row + 2 < rows && cell[2 * cols].mType == kind;
    }
    /// Per row of a full layer of at most 64 columns, the columns whose cell is MOVING_EMPTY, one bit
    /// each, into `empty` (one word a row); every cell gets its position set, as a lookup would set it.
    /// `anyMatch` tells whether `match(kind, attribute)` holds for some cell. False, with nothing
    /// written, unless the layer is full and fits.
    template <typename Match>
    bool MarkEmptyColumns(std::vector<uint64_t>& empty, Match match, bool& anyMatch) {
        const int32_t rows = mRows;
        const int32_t cols = mCols;
        if (rows <= 0 || cols <= 0 || cols > 64 ||
            static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) {
            return false;
        }
        empty.assign(static_cast<std::size_t>(rows), 0);
        bool any = false;
        PuzzleMovingItemData* cell = mCells.data();
        for (int32_t r = 0; r < rows; ++r) {
            uint64_t bits = 0;
            for (int32_t c = 0; c < cols; ++c, ++cell) {
                cell->mRow = r;
                cell->mCol = c;
                if (cell->mType == MOVING_EMPTY) bits |= uint64_t{1} << c;
                any = any || match(cell->mType, cell->mAttr);
            }
            empty[static_cast<std::size_t>(r)] = bits;
        }
        anyMatch = any;
        return true;
    }
    /// Whether AppendSearchState would append just the words from `words` on; on a match `words` is
    /// moved past them.
    bool SearchStateMatches(const int32_t*& words, const int32_t* end) const {
        const std::size_t count = mCells.size();
        if (end - words < static_cast<std::ptrdiff_t>(3 + 5 * count)) return false;
        const int32_t* read = words;
        if (read[0] != mRows || read[1] != mCols || read[2] != static_cast<int32_t>(count)) return false;
        read += 3;
        for (const PuzzleMovingItemData& cell : mCells) {
            if (WordPair(read) != WordPair(&cell.mType) || read[2] != cell.mJoinIndex ||
                WordPair(read + 3) != WordPair(&cell.mRow)) {
                return false;
            }
            read += 5;
        }
        words = read;
        return true;
    }
    /// Calls `visit(row, col, cell)` for every cell, rows from the top and each row from the left,
    /// with the cell's position set first, as a lookup would set it. False, with nothing visited,
    /// unless the layer is full.
    template <typename Visit>
    bool VisitCells(Visit visit) {
        const int32_t rows = mRows;
        const int32_t cols = mCols;
        if (rows < 0 || cols < 0 || static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) {
            return false;
        }
        PuzzleMovingItemData* cell = mCells.data();
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < cols; ++c, ++cell) {
                cell->mRow = r;
                cell->mCol = c;
                visit(r, c, *cell);
            }
        }
        return true;
    }
    /// The cell records of a full layer, row-major (GetCols() a row), or null unless the layer is
    /// full. A caller that reads a cell through it sets the cell's position as a lookup would.
    PuzzleMovingItemData* FullCells() {
        return mRows >= 0 && mCols >= 0 && static_cast<int64_t>(mRows) * mCols <= static_cast<int64_t>(mCells.size())
                   ? mCells.data()
                   : nullptr;
    }
    /// Per row of a full layer of at most 64 columns, the columns whose cell's kind satisfies
    /// `match(kind)`, one bit each, into `out` (one word a row). Reads only. False, with nothing
    /// written, unless the layer is full and fits.
    template <typename Match>
    bool MarkColumnsOfKind(std::vector<uint64_t>& out, Match match) const {
        const int32_t rows = mRows;
        const int32_t cols = mCols;
        if (rows < 0 || cols < 0 || cols > 64 ||
            static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) {
            return false;
        }
        out.assign(static_cast<std::size_t>(rows), 0);
        const PuzzleMovingItemData* cell = mCells.data();
        for (int32_t r = 0; r < rows; ++r) {
            uint64_t bits = 0;
            for (int32_t c = 0; c < cols; ++c, ++cell) bits |= static_cast<uint64_t>(match(cell->mType)) << c;
            out[static_cast<std::size_t>(r)] = bits;
        }
        return true;
    }
    /// Empties every joined piece, bottom row first and each row from the left, as one walk over the
    /// cells: a cell holding a piece gets its position set, and an emptied one then gets 0, 0. The
    /// number emptied, or -1 (nothing done) unless the layer is full.
    int32_t ClearJoinedPieces();
    /// One entry per cell, rows from the top: 1 where InKindLine holds, 0 where it does not, 2 for a
    /// cell of kind -1 (which only InKindLine itself can answer). Found by one walk over the windows of
    /// three cells of every row and column; only rows 0 to `lastRow` are written (`lines` is sized to
    /// the layer first if it is not). False, with `lines` untouched, unless the layer is full.
    /// `kindsRead`, when given, gets the kinds of the rows read (row-major, from row 0), which are all
    /// the marks depend on; see SameKinds.
    bool MarkKindLines(std::vector<char>& lines, int32_t lastRow, std::vector<int32_t>* kindsRead = nullptr) const;
    /// Whether the first kinds.size() cells, row-major, hold these kinds (false past the stored cells).
    bool SameKinds(const std::vector<int32_t>& kinds) const {
        if (kinds.size() > mCells.size()) return false;
        const PuzzleMovingItemData* cell = mCells.data();
        for (const int32_t kind : kinds) {
            if ((cell++)->mType != kind) return false;
        }
        return true;
    }
    /// Appends the layer's size and, for every stored cell, its kind, attribute, join index and
    /// position fields: all that the possible-move search reads of the layer or writes to it.
    void AppendSearchState(std::vector<int32_t>& out) const {
        const std::size_t at = out.size();
        out.resize(at + 3 + 5 * mCells.size());
        int32_t* write = out.data() + at;
        *write++ = mRows;
        *write++ = mCols;
        *write++ = static_cast<int32_t>(mCells.size());
        for (const PuzzleMovingItemData& cell : mCells) {
            std::memcpy(write, &cell.mType, 2 * sizeof(int32_t));
            write[2] = cell.mJoinIndex;
            std::memcpy(write + 3, &cell.mRow, 2 * sizeof(int32_t));
            write += 5;
        }
    }
    /// Whether swapping the kinds of the two cells could line up three kinds along a row or a column
    /// through either cell. Only kinds are read: the line checks of a swap ask more of each cell, never
    /// less, so a false here means no swap of the two makes a line. Outside the layer counts as -1.
    bool SwapMayLine(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const {
        return SwapMayLineOf([this](int32_t r, int32_t c) { return KindAt(r, c); }, row1, col1, row2, col2);
    }
    /// SwapMayLine on the kinds `kindAt(row, col)` gives, outside the layer -1 as there.
    template <typename KindAt>
    static bool SwapMayLineOf(const KindAt& kindAt, int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
        const int32_t kind1 = kindAt(row1, col1);
        const int32_t kind2 = kindAt(row2, col2);
        const auto swapped = [&](int32_t r, int32_t c) {
            if (r == row1 && c == col1) return kind2;
            if (r == row2 && c == col2) return kind1;
            return kindAt(r, c);
        };
        const auto run = [&swapped](int32_t row, int32_t col, int32_t dRow, int32_t dCol) {
            const int32_t kind = swapped(row, col);
            int32_t length = 1;
            for (int32_t r = row - dRow, c = col - dCol; length < 3 && swapped(r, c) == kind; r -= dRow, c -= dCol)
                ++length;
            for (int32_t r = row + dRow, c = col + dCol; length < 3 && swapped(r, c) == kind; r += dRow, c += dCol)
                ++length;
            return length;
        };
        return run(row1, col1, 0, 1) >= 3 || run(row1, col1, 1, 0) >= 3 || run(row2, col2, 0, 1) >= 3 ||
               run(row2, col2, 1, 0) >= 3;
    }
    int32_t GetMovingLayerItemAttr(int32_t row, int32_t col) const {
        const PuzzleMovingItemData* cell = Cell(row, col);
        return cell ? cell->mAttr : -1;
    }
    void SetMovingItemAttr(int32_t row, int32_t col, int32_t attr);
    /// Sets kind and attribute; a gas kind or attribute makes the cell exactly (MOVING_GAS, ATTR_GAS).
    void SetMovingLayerItemType(int32_t row, int32_t col, int32_t type, int32_t attr);
    /// Copies the piece fields of `data`; null makes the cell empty.
    void SetMovingLayerItemData(int32_t row, int32_t col, const PuzzleMovingItemData* data, bool flag);
    bool GetMovingLayerItemArrangeFlag(int32_t row, int32_t col) const;
    void SetMovingLayerItemArrangeFlag(int32_t row, int32_t col, bool flag);

    bool IsTickBombChess(int32_t row, int32_t col) const;
    void SetMovingLayerItemTickBombAttr(int32_t row, int32_t col, const CMovingItemTickBombAttr& attr);
    const CMovingItemTickBombAttr* GetMovingLayerItemTickBombAttr(int32_t row, int32_t col) const;
    bool AddTickBombTick(int32_t row, int32_t col, int32_t n);
    void TickBombStepForword(int32_t row, int32_t col);

    bool IsTimeBonusChess(int32_t row, int32_t col) const;
    int32_t GetTimeBonusValue(int32_t row, int32_t col) const;
    void SetMovingLayerItemTimeBonusAttr(int32_t row, int32_t col, int32_t value);
    int32_t GetMovingLayerItemTimeBonusAttr(int32_t row, int32_t col) const { return GetTimeBonusValue(row, col); }
    bool IsStepBonusChess(int32_t row, int32_t col) const;
    int32_t GetStepBonusValue(int32_t row, int32_t col) const;
    void SetMovingLayerItemStepBonusAttr(int32_t row, int32_t col, int32_t value);
    int32_t GetMovingLayerItemStepBonusAttr(int32_t row, int32_t col) const { return GetStepBonusValue(row, col); }
    /// A crushed time-bonus piece: its value + 2 seconds go to the current batch.
    void AcceptCrashChessTimeBonus(int32_t value);
    void AcceptCrashChessStepBonus(int32_t value);
    void ClearPreBatchTimeBonus();
    void ClearPreBatchStepBonus();
    int32_t GetBatchTimeBonus() const { return mBatchTimeBonus; }
    int32_t GetBatchTimeBonusCount() const { return mBatchTimeBonusCount; }
    int32_t GetBatchStepBonus() const { return mBatchStepBonus; }
    int32_t GetBatchStepBonusCount() const { return mBatchStepBonusCount; }

    bool IsGiftChess(int32_t row, int32_t col) const;
    const CMovingItemGiftAttr* GetMovingLayerItemGiftAttr(int32_t row, int32_t col) const;
    void SetMovingLayerItemGiftAttr(int32_t row, int32_t col, const CMovingItemGiftAttr& attr);
    bool IsSodaBottle(int32_t row, int32_t col) const;
    /// Line specials, hurricane and gas (attributes 1 to 4).
    bool IsSpecialItem(int32_t row, int32_t col) const;
    int32_t GetSodaRowCnt() const { return mSodaRowCnt; }
    /// Also writes the soda line of the stage configuration.
    void SetSodaRowCnt(int32_t n);

    void MarkCollectJoin(int32_t row, int32_t col);
    /// Marks (or unmarks) one piece as joined; returns whether it changed.
    bool MarkGridChessJoin(int32_t pack, int32_t joinIndex, int32_t row, int32_t col, bool mark, bool inCage);

    /// Swaps two cell records; false if either is outside.
    bool ExchangeItemData(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
    /// Appends the free pieces (not joined, attribute not 5..8), bottom row first, right to left.
    int32_t GetAllNonJoinMovingLayerItems(std::vector<GridPosition>& out);
    void GetMovingItemDataVec(std::vector<PuzzleMovingItemData>& out) const;

    void BackMovingData();
    void RollBackMovingItem();

    void WeekGameSkill_Special2NormalChess();
    void WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks);

private:
    /// The two words from `first` on as one value. The search state reads a cell's kind and attribute,
    /// and its row and column, two words at a time: each pair lies next to each other in a record.
    static uint64_t WordPair(const int32_t* first) {
        uint64_t pair = 0;
        std::memcpy(&pair, first, sizeof(pair));
        return pair;
    }
    // The kind of the cell, read directly; a cell outside the layer is kind -1.
    int32_t KindAt(int32_t r, int32_t c) const {
        if (r < 0 || c < 0 || r >= mRows || c >= mCols) return -1;
        const int64_t i = static_cast<int64_t>(c) + static_cast<int64_t>(r) * mCols;
        return i < static_cast<int64_t>(mCells.size()) ? mCells[static_cast<std::size_t>(i)].mType : -1;
    }
    const PuzzleMovingItemData* Cell(int32_t row, int32_t col) const {
        const int64_t i = CellIndex(row, col, mCells.size());
        return i < 0 ? nullptr : &mCells[static_cast<std::size_t>(i)];
    }
    PuzzleMovingItemData* Cell(int32_t row, int32_t col) {
        const int64_t i = CellIndex(row, col, mCells.size());
        return i < 0 ? nullptr : &mCells[static_cast<std::size_t>(i)];
    }
    static void CopyPieceFields(const PuzzleMovingItemData& from, PuzzleMovingItemData& to);
    /// Records the ray, its hit and the change of one cell for a weekly boss skill; returns the
    /// ray batch id.
    int32_t RecordSkillRay(int32_t previousRay, int32_t row, int32_t col, const OnePointAnimation& change,
                           int32_t newType, int32_t newAttr, int32_t ticks);

    /// MarkKindLines for at most 64 columns, a row of bits at a time: `kinds` holds `readRows` rows of
    /// `cols` kinds; rows 0 to `last` of `out` are written. `anyMinus` tells whether a kind is -1.
    static void MarkKindLineBits(const int32_t* kinds, int32_t readRows, int32_t cols, int32_t last, bool anyMinus,
                                 char* out);

    AnimationBatchManager* mBatches = nullptr;
    std::vector<PuzzleMovingItemData> mCells;
    std::vector<PuzzleMovingItemData> mBackupCells;
    /// The kinds MarkKindLines reads, kept between calls to spare an allocation.
    mutable std::vector<int32_t> mKindScratch;
    bool mFirstInit = true;
    std::map<int32_t, MovingLayerScore> mAttachScores;
    /// Nodes of cleared attach scores, for the scores of the next moves.
    std::vector<std::map<int32_t, MovingLayerScore>::node_type> mSpareScores;
    int32_t mNextJoinIndex = 1;
    int32_t mBatchTimeBonus = 0;
    int32_t mBatchTimeBonusCount = 0;
    int32_t mBatchStepBonus = 0;
    int32_t mBatchStepBonusCount = 0;
    int32_t mSodaRowCnt = 0;
    int32_t mSodaRowCntBackup = 0;
};

// The search state's word pairs (see PuzzleMovingLayer::WordPair).
static_assert(offsetof(PuzzleMovingItemData, mAttr) == offsetof(PuzzleMovingItemData, mType) + sizeof(int32_t),
              "a record's attribute follows its kind");
static_assert(offsetof(PuzzleMovingItemData, mCol) == offsetof(PuzzleMovingItemData, mRow) + sizeof(int32_t),
              "a record's column follows its row");

}  // namespace VeyGame
