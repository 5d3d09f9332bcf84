#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleBaseLayer.h"

namespace VeyGame {

class PuzzleBoardLink;

/// Obstacles and markers of the page, and the objects frozen under ice (owned).
class PuzzleStaticLayer final : public PuzzleBaseLayer {
public:
    /// Recreates empty cells and forgets frozen objects; the first call also creates the backup.
    /// `board` is borrowed and may be null.
    void Init(PuzzleBoardLink* board);
    void Release();
    void ReleaseBackData() { mBackupCells.clear(); }
    /// The size moves the mask version on too: the masks are read by row and column.
    void SetRows(int32_t rows) override {
        PuzzleBaseLayer::SetRows(rows);
        ++mMaskVersion;
    }
    void SetCols(int32_t cols) override {
        PuzzleBaseLayer::SetCols(cols);
        ++mMaskVersion;
    }

    int32_t GetResolvePackIndex() override { return mResolvePackIndex++; }
    void AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) override;

    PuzzleStaticItemData* GetPuzzleStaticItemData(int32_t row, int32_t col);
    /// The cells of a full layer, row-major (GetCols() a row), or null unless the layer is full.
    const PuzzleStaticItemData* FullCells() const {
        return mRows >= 0 && mCols >= 0 && static_cast<int64_t>(mRows) * mCols <= static_cast<int64_t>(mCells.size())
                   ? mCells.data()
                   : nullptr;
    }
    /// The mask, 0 outside.
    uint32_t GetItemType(int32_t row, int32_t col) const {
        const int64_t i = CellIndex(row, col, mCells.size());
        return i < 0 ? 0u : mCells[static_cast<std::size_t>(i)].mMask;
    }
    /// Per row of a full layer of at most 64 columns, the columns whose mask shares a bit with
    /// `bits1`, one bit each, into `out1` (one word a row), and likewise for `bits2` into `out2`, in
    /// one walk. False, with nothing written, unless the layer is full and fits.
    bool MarkColumnsWith(uint32_t bits1, std::vector<uint64_t>& out1, uint32_t bits2,
                         std::vector<uint64_t>& out2) const {
        return MarkColumns<2>({bits1, bits2}, {&out1, &out2});
    }
    /// As the two-way MarkColumnsWith, with a third set of bits `bits3` into `out3`, in the same walk.
    bool MarkColumnsWith(uint32_t bits1, std::vector<uint64_t>& out1, uint32_t bits2, std::vector<uint64_t>& out2,
                         uint32_t bits3, std::vector<uint64_t>& out3) const {
        return MarkColumns<3>({bits1, bits2, bits3}, {&out1, &out2, &out3});
    }
    /// Sets bit `type` and returns the new mask (0 outside). Frozen objects count a
    /// STATIC_COLLECT_UNDER_ICE cell; new jam is counted unless the cell had jam or `noCount`.
    uint32_t AddItemType(int32_t row, int32_t col, int32_t type, bool flag, bool noCount);
    void ClearItemType(int32_t row, int32_t col, int32_t type);
    bool IsItemSpecialStaticItemType(int32_t row, int32_t col, int32_t type) const { return HasBit(row, col, type); }

    // One mask test each; inline, since the rules ask them of every cell many times per move.
    bool IsItemIce(int32_t r, int32_t c) const { return Has(r, c, Bits(STATIC_ICE, STATIC_ICE_WITH_BEAR_UNDER)); }
    bool IsItemIceWithoutBearUnder(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_ICE); }
    bool IsItemIceWithBearUnder(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_ICE_WITH_BEAR_UNDER); }
    bool IsItemDeepIce(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_DEEP_ICE); }
    bool IsIceArea(int32_t r, int32_t c) const {
        return Has(r, c, Bits(STATIC_ICE, STATIC_ICE_WITH_BEAR_UNDER) | StaticBit(STATIC_DEEP_ICE));
    }
    bool IsItemBoxTwo(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BOX_TWO); }
    bool IsItemCage(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_CAGE); }
    bool IsItemBox(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BOX); }
    bool IsItemBoxOrCage(int32_t r, int32_t c) const { return Has(r, c, Bits(STATIC_CAGE, STATIC_BOX)); }
    bool IsItemDropPoint(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_DROP_POINT); }
    bool IsItemCollectPoint(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_COLLECT_POINT); }
    bool IsItemChongDong1(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_CHONGDONG_1); }
    bool IsItemCloud(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_CANDY_POT); }
    bool IsItemCandyPot(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_CANDY_POT); }
    bool IsItemWaterCollectPoint(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_WATER_COLLECT_POINT); }
    bool IsItemBomb(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BOMB); }
    bool IsItemMushroom(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_MUSHROOM); }
    bool IsItemLittleMushroom(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_LITTLE_MUSHROOM); }
    bool IsItemBoxThree(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BOX_THREE); }
    bool IsItemBoxFour(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BOX_FOUR); }
    bool IsItemBlueberry(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_BLUEBERRY); }
    /// Whether any cell of the page has jam.
    bool HasAnyBlueberry() const { return mBlueberryCells > 0; }
    /// Changes with every write of the masks (Init, Release, AddItemType, ClearItemType, the rollback
    /// and a new size): what a reader found from the masks still holds while it gives the same value.
    uint64_t MaskVersion() const { return mMaskVersion; }
    /// Whether AppendMasks would append just the words from `words` on; on a match `words` is moved
    /// past them.
    bool MasksMatch(const int32_t*& words, const int32_t* end) const {
        const std::size_t count = mCells.size();
        if (end - words < static_cast<std::ptrdiff_t>(3 + count)) return false;
        const int32_t* read = words;
        if (read[0] != mRows || read[1] != mCols || read[2] != static_cast<int32_t>(count)) return false;
        read += 3;
        for (const PuzzleStaticItemData& cell : mCells) {
            if (*read++ != static_cast<int32_t>(cell.mMask)) return false;
        }
        words = read;
        return true;
    }
    /// Appends the layer's size and every stored cell's mask.
    void AppendMasks(std::vector<int32_t>& out) const {
        const std::size_t at = out.size();
        out.resize(at + 3 + mCells.size());
        int32_t* write = out.data() + at;
        *write++ = mRows;
        *write++ = mCols;
        *write++ = static_cast<int32_t>(mCells.size());
        for (const PuzzleStaticItemData& cell : mCells) *write++ = static_cast<int32_t>(cell.mMask);
    }
    bool IsItemMaoQiu(int32_t r, int32_t c) const { return Has(r, c, Bits(STATIC_MAOQIU_1, STATIC_MAOQIU_2)); }
    bool IsItemDropPointInSoda(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_DROP_POINT_IN_SODA); }
    bool IsItemCollectPointInSoda(int32_t r, int32_t c) const {
        return Has(r, c,
                   Bits(STATIC_SODA_COLLECT_POINT, STATIC_SODA_COLLECT_POINT_LEFT) |
                       Bits(STATIC_SODA_COLLECT_POINT_RIGHT, STATIC_SODA_COLLECT_POINT_BOTH));
    }
    bool IsItemCollectUnderIce(int32_t r, int32_t c) const { return HasBit(r, c, STATIC_COLLECT_UNDER_ICE); }
    /// Any of the five candy-wrapper layers.
    bool IsItemCandyPaper(int32_t r, int32_t c) const { return Has(r, c, kCandyPaperBits); }

    /// Attach data from the model's 1-based form: (value1 - 1, value2 - 1, 0); a big mushroom keeps
    /// value1 as it is.
    void SetItemAttachData(int32_t row, int32_t col, int32_t type, int32_t value1, int32_t value2);
    void SetRealItemAttachData(int32_t row, int32_t col, int32_t type, int32_t a, int32_t b, int32_t c);
    /// The attach data of `type` at the cell, or null.
    const PuzzleStaticItemAttachData* GetItemItemAttachData(int32_t row, int32_t col, int32_t type) const;

    /// Takes ownership of `object`.
    void PushCollectUnderIce(std::unique_ptr<CollectUnderIce> object);
    /// Largest type first.
    void SortCollectUnderIce();
    int32_t GetCollectUnderIceCount() const { return static_cast<int32_t>(mCollectUnderIce.size()); }
    CollectUnderIce* GetCollectUnderIce(int32_t index);
    void SetCollectUnderIceValue(int32_t index, int32_t row, int32_t col, bool lying);
    /// (rows, cols) of an object of `type` in the given orientation; (0, 0) for an unknown type.
    static std::pair<int32_t, int32_t> GetCollectUnderIceHeightAndWidth(int32_t type, bool lying);
    void AddAllCollectUnderIce();
    void AddCollectUnderIce(CollectUnderIce* object);
    /// The first placed, not yet shown object covering the cell, now marked shown; or null.
    const CollectUnderIce* ShowCollectUnderIceThing(int32_t row, int32_t col);
    void ReSetAllCollectUnderIceThing();
    /// Melts one cell of every object covering it; a freed object is recorded into `batch` and
    /// counted for the pass conditions.
    void CollectUnderIceThing(int32_t row, int32_t col, int32_t batch);

    void ReSetStaticLayer();
    void BackStaticData();
    void RollBackStaticItem();

private:
    /// The walk of MarkColumnsWith for N sets of bits at once.
    template <std::size_t N>
    bool MarkColumns(const std::array<uint32_t, N>& bits, const std::array<std::vector<uint64_t>*, N>& outs) const {
        const int32_t rows = mRows;
        const int32_t cols = mCols;
        if (rows <= 0 || cols <= 0 || cols > 64 ||
            static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) {
            return false;
        }
        for (std::vector<uint64_t>* out : outs) out->assign(static_cast<std::size_t>(rows), 0);
        const PuzzleStaticItemData* cell = mCells.data();
        for (int32_t r = 0; r < rows; ++r) {
            std::array<uint64_t, N> found{};
            for (int32_t c = 0; c < cols; ++c, ++cell) {
                const uint32_t mask = cell->mMask;
                for (std::size_t k = 0; k < N; ++k) {
                    if ((mask & bits[k]) != 0) found[k] |= uint64_t{1} << c;
                }
            }
            for (std::size_t k = 0; k < N; ++k) (*outs[k])[static_cast<std::size_t>(r)] = found[k];
        }
        return true;
    }

    bool HasBit(int32_t row, int32_t col, int32_t type) const { return (GetItemType(row, col) & StaticBit(type)) != 0; }
    bool Has(int32_t row, int32_t col, uint32_t bits) const { return (GetItemType(row, col) & bits) != 0; }
    static uint32_t Bits(int32_t a, int32_t b) { return StaticBit(a) | StaticBit(b); }
    static bool Covers(const CollectUnderIce& object, int32_t row, int32_t col);
    void InsertCollectUnderIceThing(int32_t row, int32_t col);
    static void CopyStaticCell(const PuzzleStaticItemData& from, PuzzleStaticItemData& to);
    /// CopyStaticCell for each cell both lists hold.
    static void CopyStaticCells(const std::vector<PuzzleStaticItemData>& from, std::vector<PuzzleStaticItemData>& to);

    /// Counts the cells with jam again (after the masks were copied in).
    void CountBlueberryCells();

    std::vector<PuzzleStaticItemData> mCells;
    std::vector<PuzzleStaticItemData> mBackupCells;
    /// Cells whose mask has STATIC_BLUEBERRY; every mask write above keeps it.
    int32_t mBlueberryCells = 0;
    /// See MaskVersion; every mask write above moves it on.
    uint64_t mMaskVersion = 0;
    bool mFirstInit = true;
    PuzzleBoardLink* mBoard = nullptr;
    std::vector<std::unique_ptr<CollectUnderIce>> mCollectUnderIce;
};

}  // namespace VeyGame
