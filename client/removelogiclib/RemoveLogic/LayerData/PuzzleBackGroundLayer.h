#pragma once

#include <vector>

#include "RemoveLogic/LayerData/PuzzleBaseLayer.h"

namespace VeyGame {

/// Which cells of the page belong to the board.
class PuzzleBackGroundLayer final : public PuzzleBaseLayer {
public:
    /// Recreates rows x cols BG_ITEM_BLANK cells; the first call also creates the backup.
    void Init(int32_t startRow);
    void Release() { mCells.clear(); }
    void ReleaseBackData() { mBackupCells.clear(); }

    int32_t GetResolvePackIndex() override { return 0; }
    void AdditionResolveDatas(int32_t, int32_t, int32_t, int32_t) override {}

    /// The type, -1 outside.
    int32_t GetItemType(int32_t row, int32_t col) const;
    void SetItemType(int32_t row, int32_t col, int32_t type);
    /// True outside or for BG_ITEM_NONE.
    bool IsItemNone(int32_t row, int32_t col) const;
    /// True for BG_ITEM_BLANK; asking outside the layer is a caller's error (asserted, false).
    bool IsItemBlank(int32_t row, int32_t col) const;
    void BackBackGroundData();
    void RollBackBackGroundItem();

private:
    std::vector<PuzzleBackGroundItemData> mCells;
    std::vector<PuzzleBackGroundItemData> mBackupCells;
    bool mFirstInit = true;
};

}  // namespace VeyGame
