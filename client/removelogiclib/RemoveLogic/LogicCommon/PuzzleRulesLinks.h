#pragma once

#include <cstdint>

namespace VeyGame {

class AnimationBatchManager;
class PuzzleBackGroundLayer;
class PuzzleBoard;
class PuzzleBoardController;
class PuzzleBoardModel;
class PuzzleMovingItemData;
class PuzzleStaticLayer;
class PuzzleMovingLayer;
struct AttachData;
struct BoardModelInfo;

/// What the layers and the board model need of the level board (`PuzzleBoard`), which owns the
/// three layers of the shown page and implements this link.
class PuzzleBoardLink {
public:
    virtual ~PuzzleBoardLink() = default;
    virtual PuzzleBackGroundLayer* GetPuzzleBackGroundLayer() = 0;
    virtual PuzzleStaticLayer* GetPuzzleStaticLayer() = 0;
    virtual PuzzleMovingLayer* GetPuzzleMovingLayer() = 0;
    /// Where changes are recorded; may be null.
    virtual AnimationBatchManager* GetAnimationBatchManager() = 0;
    /// One more jam cell for the pass conditions.
    virtual void AdditionBlueberry() = 0;
    /// One more frozen object freed for the pass conditions.
    virtual void AdditionCollectUnderIce() = 0;
    virtual bool CanRollBack() = 0;
    /// Mushroom states, keyed by page cell.
    virtual void ClearAttachData() = 0;
    virtual const AttachData* GetAttachData(int32_t row, int32_t col) = 0;
    virtual void SetAttachData(int32_t row, int32_t col, const AttachData& data) = 0;
    /// The first split hairball at the source moves to the target (page cells).
    virtual void UpdateMaoQiuSplitVecForDrop(int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol) = 0;
};

/// What the rules objects need of the rules facade (`PuzzleGameAI`), which owns them all and
/// implements this link: the board, the model and the match detection it owns, the refill
/// generator, the step counter, the rollback switch and the weekly boss.
class PuzzleGameAILink {
public:
    virtual ~PuzzleGameAILink() = default;
    /// The level board; null before it exists.
    virtual PuzzleBoardLink* GetPuzzleBoardLink() = 0;
    /// The same level board with all its rules; null before it exists.
    virtual PuzzleBoard* GetPuzzleBoard() = 0;
    /// The board model; null before it exists.
    virtual PuzzleBoardModel* GetPuzzleBoardModel() = 0;
    /// The match detection; null before it exists.
    virtual PuzzleBoardController* GetPuzzleBoardControl() = 0;
    /// Whether the rollback tool may be used now.
    virtual bool IsRollBackCanUse() = 0;
    /// A static bomb went off in this round (a digger page may move).
    virtual void SetBombExploded(bool exploded) = 0;
    /// A crushed piece may hit the weekly boss; 1 when it did, 0 outside the weekly contest.
    virtual int32_t ChessCrashNotifyWeekGame(int32_t batchId, const PuzzleMovingItemData* piece) = 0;
    /// A hit obstacle may hit the weekly boss; 1 when it did, 0 outside the weekly contest.
    virtual int32_t ChessCrashNotifyWeekGame(int32_t batchId, int32_t row, int32_t col, int32_t staticType) = 0;
    /// Whether the weekly boss is down.
    virtual bool IsWeekGameBossDown() = 0;
    /// Whether the refill generator exists.
    virtual bool HasChessGenerator() = 0;
    /// Tells the generator whether a soda bottle is on the board.
    virtual void SetExistSodaBottle(bool onBoard) = 0;
    /// The generator fills a new piece into a model cell; row and col are page cells.
    virtual void GenerateNewItemData(int32_t row, int32_t col, BoardModelInfo& cell) = 0;
    /// Steps used so far in this stage.
    virtual int32_t GetCurrentStep() = 0;
};

}  // namespace VeyGame
