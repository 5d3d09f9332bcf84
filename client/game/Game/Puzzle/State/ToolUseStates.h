#pragma once

#include <cstdint>

#include "BaseToolState.h"
#include "StateManage.h"

namespace VeyGame {

class PuzzleGameAI;
class PuzzleGameManager;

// The stage is won or lost and its end plays the board out (the bonus's rays and falls): no tool
// may change the board any more.
bool StageEnding(const PuzzleGameAI& gameAI);

// A cell-targeted tool (hammer, swap tool, special tool) is chosen; the first tap on the board
// decides whether it can be used there.
class ActiveToolUseState : public BaseToolState {
public:
    // The facade is borrowed and may be null (every cell is then refused).
    ActiveToolUseState(PuzzleGameAI* gameAI, std::int32_t toolType);
    ~ActiveToolUseState() override = default;

    // 1 when the rules let the chosen tool act on the cell.
    std::int32_t OnMouseDown(GridPosition* cell) override;

private:
    PuzzleGameAI* mGameAI;
    std::uint32_t mCoverEntityId;
};

// The tool is being aimed, or its item request waits for the server. Owns its aim record and its
// cover entity (removed with the state).
class ToolUseState : public BaseToolState {
public:
    ToolUseState(StateManage* manager, std::int32_t toolType);
    ~ToolUseState() override;

    // The cover darkens the board; tools 7 and 9 ask for their item at once, tool 8 only when the
    // board can roll back (false otherwise, and nothing is asked).
    bool Init();
    BaseToolState* next() override;
    std::int32_t OnMouseDown(GridPosition* cell) override;
    void ToolUseSuccess() override;

    const ToolAimRecord& GetAim() const { return mAim; }
    GridPosition GetFirstArrow() const { return GridPosition(mArrowRow1, mArrowCol1); }
    GridPosition GetSecondArrow() const { return GridPosition(mArrowRow2, mArrowCol2); }

    // What the server's acceptance does on the board for a tool and its aim record: the rules run
    // the tool, the operation is recorded, the batch player starts. Shared by this state and by the
    // manager, which applies an outstanding request whatever state it reached meanwhile.
    static void ApplyToolUse(StateManage& manager, std::int32_t toolType, const ToolAimRecord& aim);

    // The two arrow cells of the special tool for a cell of a rows x cols board, and the arrow
    // layout number; false when the cell gets no arrows.
    static bool SpecialArrowCells(std::int32_t rows, std::int32_t cols, const GridPosition& cell, GridPosition& first,
                                  GridPosition& second, std::int32_t& layout);

private:
    std::int32_t SwapMouseDown(const GridPosition& cell);
    std::int32_t SpecialMouseDown(const GridPosition& cell);
    void GenerateShowSpecialItemAnimation(std::int32_t row, std::int32_t col, std::int32_t kind);
    bool UseRollBack();
    // Posts the item request of this tool (events 692 to 697) with the aim record.
    void AskForItem();
    void InitCover(std::int32_t depth);

    PuzzleGameAI* mGameAI;
    StateManage* mStateManage;
    PuzzleGameManager* mController;
    std::uint32_t mCoverEntityId;
    ToolAimRecord mAim;
    std::int32_t mArrowRow1 = -1;
    std::int32_t mArrowCol1 = -1;
    std::int32_t mArrowRow2 = -1;
    std::int32_t mArrowCol2 = -1;
};

// The last tool use ended; posts EVENT_PUZZLE_TOOL_USE_END when made.
class ToolUseEndState : public BaseToolState {
public:
    ToolUseEndState();
};

// The last tool use was cancelled. Its tool type is never stored: setting it tells the display and
// removes the selection marks of the swap and special tools.
class ToolCancelUseState : public BaseToolState {
public:
    // Both borrowed, may be null.
    ToolCancelUseState(PuzzleGameAI* gameAI, PuzzleGameManager* controller);

    void SetToolType(std::int32_t type) override;

private:
    PuzzleGameAI* mGameAI;
    PuzzleGameManager* mController;
};

}  // namespace VeyGame
