#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/PuzzleBoard/BoardModelInfo.h"

namespace VeyGame {

class PuzzleBoardData;
class PuzzleGameAILink;
struct PuzzleStaticItemData;

/// The whole board of a stage as decoded from its configuration; chooses the page shown on tall
/// boards, copies it into the level board's layers and back, drops pieces inside the model on
/// soda-digger boards and keeps a one-step backup. Reads the configuration held by the stage
/// session data.
class PuzzleBoardModel {
public:
    PuzzleBoardModel() = default;
    virtual ~PuzzleBoardModel() = default;

    /// Largest board the model takes, in rows and in columns (stages are at most 30 rows tall); a
    /// configuration asking for more is refused before anything is allocated.
    static constexpr int32_t kMaxBoardRows = 64;
    static constexpr int32_t kMaxBoardCols = 64;

    /// Builds the cells from the configuration. False when `boardDataType` is 0 or less (nothing
    /// built) or when the configuration is invalid (see GetConfigError).
    bool DecodeBoardConfig(int32_t actId, int32_t boardDataType, PuzzleGameAILink* gameAI);
    /// Why the last decode refused the configuration; empty when it was valid.
    const std::string& GetConfigError() const { return mConfigError; }

    int32_t GetBoardType() const;
    bool IsTimeLimitGame() const { return GetBoardType() == 2; }
    bool IsSodaGame() const { return GetBoardType() == 3 || GetBoardType() == 4; }
    int32_t GetRows() const;
    int32_t GetCols() const;
    int32_t GetPageRows() const;
    int32_t GetPageCols() const;
    int32_t GetStartRow() const { return mStartRow; }
    int32_t GetPagesPassed() const { return mPagesPassed; }
    bool IsRollBackEnabled() const { return mRollBackEnabled; }
    const std::vector<int32_t>& GetBombRows() const { return mBombRows; }
    const std::vector<int32_t>& GetSodaCollectRows() const { return mSodaCollectRows; }
    const std::vector<int32_t>& GetBalloonRows() const { return mBalloonRows; }
    /// The initial fill's generation window; while above 0 it is the page's first row.
    void SetGenerateStartRow(int32_t row) { mGenerateStartRow = row; }
    int32_t GetGenerateStartRow() const { return mGenerateStartRow; }

    bool IsValidRowAndCol(int32_t row, int32_t col, bool pageOnly) const;
    BoardModelInfo* GetModelInfo(int32_t row, int32_t col, bool pageOnly);
    int32_t GetBackItemType(int32_t row, int32_t col) const;
    void SetMovingItemType(int32_t row, int32_t col, int32_t type);
    int32_t GetMovingItemType(int32_t row, int32_t col, bool pageOnly) const;
    void SetMovingItemAttr(int32_t row, int32_t col, int32_t attr);
    int32_t GetMovingItemAttr(int32_t row, int32_t col, bool pageOnly) const;
    const CMovingItemTickBombAttr* GetMovingItemTickBombAttr(int32_t row, int32_t col, bool pageOnly) const;
    int32_t GetMovingItemTimeBonusAttr(int32_t row, int32_t col) const;
    int32_t GetMovingItemStepBonusAttr(int32_t row, int32_t col) const;
    bool GetStaticItemType(int32_t row, int32_t col, PuzzleStaticItemData& out) const;

    bool IsItemCage(int32_t row, int32_t col, bool pageOnly) const;
    bool IsItemCandyPaper(int32_t row, int32_t col, bool pageOnly) const;
    bool IsItemMaoQiu(int32_t row, int32_t col, bool pageOnly) const;
    /// STATIC_SODA_COLLECT_POINT only.
    bool IsItemCollectPointInSoda(int32_t row, int32_t col, bool pageOnly) const;
    /// Any of the soda collect point bits (21 to 24).
    bool IsCollectPointInSoda(int32_t row, int32_t col) const;
    static bool IsStaticItemType(uint32_t mask, int32_t type) { return (mask & StaticBit(type)) != 0; }
    bool IsNoneOrTempEmpty(int32_t row, int32_t col) const;
    /// Whether the model cell can hold a moving piece.
    bool CanDrop(int32_t row, int32_t col) const;

    int32_t CalculateStartRow(bool advance);
    int32_t CalculateSodaStartRow() const;
    void RefreshBalloonLineVec();
    bool GetSodaMoveNewStartRow(int32_t& newStart);
    void GetMoveStartAndEndRow(int32_t& start, int32_t& end);
    void SetDropPoints(int32_t startRow);
    void FillBoardWithChessman();

    void CopyModelToBoard();
    bool CopyBoardToModel();

    void DoDrop(int32_t surfaceRow, int32_t way);
    std::vector<int32_t> CalDropRowCount(int32_t way, int32_t surfaceRow) const;
    bool NeedContinueDrop(int32_t way, int32_t surfaceRow, int32_t nextRow) const;
    bool IsbottomGrid(int32_t row, int32_t col, int32_t way) const;
    bool LeftSideFirstFall(bool& moved, int32_t surfaceRow, int32_t way);
    bool RightSideFirstFall(bool& moved, int32_t surfaceRow, int32_t way);
    bool SideFall(int32_t row, int32_t col, bool& moved, int32_t surfaceRow, int32_t way);
    void DealWithDropModelInfo(const GridPosition& from, const GridPosition& to);
    void SetHelpItemInfo(BoardModelInfo& cell);
    bool GetExistSodaBottle() const;

    void BackModelInfo();
    void RollBackModelInfo();
    bool RollBackOneStep();
    void DisableBoardRollBack() { mRollBackEnabled = false; }
    void Release() { mCells.clear(); }

private:
    const PuzzleBoardData& Config() const;
    const BoardModelInfo* Cell(int32_t row, int32_t col, bool pageOnly) const;
    BoardModelInfo* Cell(int32_t row, int32_t col, bool pageOnly);
    int32_t ModelIndex(int32_t row, int32_t col) const { return col + row * GetCols(); }
    bool ApplyCode(BoardModelInfo& cell, int32_t row, int32_t code, int32_t v1, int32_t v2, int32_t v3);
    void AddSodaShapeMarks();
    bool CheckDecodedConfig();
    /// Moves the piece at `from` one cell to `to` with its drop path and hairball bookkeeping.
    void MoveOne(const GridPosition& from, const GridPosition& to);
    /// Whether a collectable that arrived at (row, col) is collected there.
    bool IsCollectedAt(int32_t type, int32_t row, int32_t col) const;
    bool SideFallWalk(bool leftFirst, bool& moved, int32_t surfaceRow, int32_t way);

    int32_t mGenerateStartRow = -1;
    PuzzleGameAILink* mGameAI = nullptr;
    std::vector<BoardModelInfo> mCells;
    std::vector<BoardModelInfo> mBackupCells;
    std::vector<int32_t> mBombRows;
    std::vector<int32_t> mSodaCollectRows;
    std::vector<int32_t> mBalloonRows;
    int32_t mPagesPassed = 0;
    int32_t mStartRow = -1;
    int32_t mBackupStartRow = -1;
    int32_t mPrevStartRow = -1;
    bool mRollBackEnabled = false;
    std::string mConfigError;
};

}  // namespace VeyGame
