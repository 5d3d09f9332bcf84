#pragma once

#include <cstdint>

namespace VeyGame {

// One state of a tool use on the level board. Names: 0 a cell-targeted tool is chosen, 2 the
// tool is being aimed or waits for the server, 3 the last use ended, 4 the last use was cancelled.
// So far it carries its tool type and name only; the states' behaviour comes with the tool flow.
class BaseToolState {
public:
    static constexpr std::int32_t kNameActive = 0;
    static constexpr std::int32_t kNameUsing = 2;
    static constexpr std::int32_t kNameEnded = 3;
    static constexpr std::int32_t kNameCancelled = 4;

    BaseToolState() = default;
    virtual ~BaseToolState() {}

    std::int32_t GetStateName() const { return mStateName; }
    void SetStateName(std::int32_t name) { mStateName = name; }
    std::int32_t GetToolType() const { return mToolType; }
    void SetToolType(std::int32_t type) { mToolType = type; }

protected:
    std::int32_t mToolType = 0;
    std::int32_t mStateName = 0;
};

}  // namespace VeyGame
