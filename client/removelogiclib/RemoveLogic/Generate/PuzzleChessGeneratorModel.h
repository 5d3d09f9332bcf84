#pragma once

#include <cstdint>
#include <vector>

#include "RemoveLogic/Generate/LogicPuzzleGeneratorBase.h"

namespace VeyGame {

class PuzzleChessGenerator;

/// The initial fill: turns the unset cells of the board model into animals so that the stage
/// starts without a line and, where it can, with one prepared swap. Runs once per stage.
class PuzzleChessGeneratorModel : public LogicPuzzleGeneratorBase {
public:
    /// `levelGenerator` (borrowed, may be null) is told the prepared block.
    explicit PuzzleChessGeneratorModel(PuzzleChessGenerator* levelGenerator) : mLevelGenerator(levelGenerator) {}
    virtual ~PuzzleChessGeneratorModel() = default;

    /// The whole initial fill; the three are borrowed.
    void GenerateRandom(PuzzleBoard* board, PuzzleBoardModel* model, PuzzleBoardController* controller);
    bool RandBoard();
    void InitRandCanUseChessVec();
    void PreRandSingleBlock();
    bool RandSingleBlock(int32_t kind, int32_t length);
    /// Sets the first candidate cell where the kind makes no line; no draws.
    bool RandSingleChess(int32_t kind);
    void CheckBlock(std::vector<int32_t>& list, const PuzzleBlockInfo& block);
    bool GetMovePosList(const PuzzleBlockInfo& block, std::vector<int32_t>& list, const std::vector<int32_t>& unusable);
    bool SetBlockInfoMovePos(PuzzleBlockInfo& block, const std::vector<int32_t>& unusable);
    void SetBlockInfo(const PuzzleBlockInfo& block);
    bool CheckBlockInfoJoin(const PuzzleBlockInfo& block);
    void RollBackBlockInfo(const PuzzleBlockInfo& block);
    bool CheckPos(int32_t row, int32_t col);
    bool CheckBlockJoin(const std::vector<BoardPos>& cells, int32_t kind);
    bool RandUnjoinPos(int32_t row, int32_t col);
    int32_t GetStartRow() const { return mStartRow; }

private:
    bool IsFreeUnset(int32_t row, int32_t col) const;
    bool IsCovered(int32_t row, int32_t col) const;
    bool ModelJoin(int32_t row, int32_t col, int32_t kind, bool pageOnly) const;
    void SetKindKeepingAttr(int32_t row, int32_t col, int32_t kind);

    PuzzleChessGenerator* mLevelGenerator = nullptr;
    int32_t mStartRow = 0;
};

}  // namespace VeyGame
