#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemData.h"

namespace VeyGame {

/// Common part of the three layers of the shown page: size and resolve packs. Cells are stored
/// row-major at index col + row x cols.
class PuzzleBaseLayer {
public:
    virtual ~PuzzleBaseLayer() = default;
    virtual int32_t GetRows() const { return mRows; }
    virtual int32_t GetCols() const { return mCols; }
    virtual void SetRows(int32_t rows) { mRows = rows; }
    virtual void SetCols(int32_t cols) { mCols = cols; }
    /// The current pack index (static and moving layers: then incremented).
    virtual int32_t GetResolvePackIndex() = 0;
    /// Decrements the pack index when it is above 0.
    virtual bool ReduceResolvePackIndex();
    virtual void AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) = 0;
    virtual std::map<int32_t, std::vector<PuzzleResolveData>>& GetResolveDatas() { return mResolvePacks; }
    virtual void ClearResolvePacks();

    bool InsideLayer(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < mRows && col < mCols; }

protected:
    /// Index of (row, col), or -1 outside the layer or past `size` cells. Inline: every cell lookup
    /// of the rules passes here.
    int64_t CellIndex(int32_t row, int32_t col, std::size_t size) const {
        if (!InsideLayer(row, col)) return -1;
        const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * mCols;
        return index < static_cast<int64_t>(size) ? index : -1;
    }

    int32_t mRows = 0;
    int32_t mCols = 0;
    std::map<int32_t, std::vector<PuzzleResolveData>> mResolvePacks;
    int32_t mResolvePackIndex = 0;
};

}  // namespace VeyGame
