#pragma once

#include <cstdint>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

// One state of a tool use on the level board. Names: 0 a cell-targeted tool is chosen, 2 the
// tool is being aimed or waits for the server, 3 the last use ended, 4 the last use was cancelled.
// Every operation has a neutral default, so a state overrides only what it does.
class BaseToolState {
public:
    static constexpr std::int32_t kNameActive = 0;
    static constexpr std::int32_t kNameUsing = 2;
    static constexpr std::int32_t kNameEnded = 3;
    static constexpr std::int32_t kNameCancelled = 4;

    BaseToolState() = default;
    virtual ~BaseToolState() {}
    BaseToolState(const BaseToolState&) = delete;
    BaseToolState& operator=(const BaseToolState&) = delete;

    // The state that follows this one (owned by the caller), null when none does.
    virtual BaseToolState* next() { return nullptr; }
    // A touch on the cell; 0 refuses it.
    virtual std::int32_t OnMouseDown(GridPosition* cell) {
        (void)cell;
        return 0;
    }
    virtual std::int32_t GetStateName() const { return mStateName; }
    virtual void SetStateName(std::int32_t name) { mStateName = name; }
    virtual void OnUpdate(float seconds) { (void)seconds; }
    // The server accepted the item use.
    virtual void ToolUseSuccess() {}
    virtual void SetToolType(std::int32_t type) { mToolType = type; }
    virtual std::int32_t GetToolType() const { return mToolType; }
    virtual void CauseTool(GridPosition* cell) { (void)cell; }

protected:
    std::int32_t mToolType = 0;
    std::int32_t mStateName = 0;
};

}  // namespace VeyGame
