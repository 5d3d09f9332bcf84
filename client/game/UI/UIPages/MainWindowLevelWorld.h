#pragma once

#include <vector>

#include "Player.h"

namespace VeyGame {

// What the lobby page asks of the level world's model. The model learns its activities with the
// level world's own pages; until a model answers these questions, none runs.
namespace level_world_detail {

template <class World>
auto HasStageAct(World& world, int kind, int) -> decltype(world.CheckHasStageAct(kind), bool()) {
    return world.CheckHasStageAct(kind) == 1;
}
template <class World>
bool HasStageAct(World&, int, long) {
    return false;
}

template <class World>
auto RunningActivities(World& world, std::vector<int>& out, int) -> decltype(world.GetAllActivity(out), void()) {
    world.GetAllActivity(out);
}
template <class World>
void RunningActivities(World&, std::vector<int>&, long) {}

}  // namespace level_world_detail

// Whether a stage activity of that kind runs in the level world.
inline bool LevelWorldHasStageAct(PuzzleSystem& world, int kind) {
    return level_world_detail::HasStageAct(world, kind, 0);
}

// The running activities of the level world.
inline std::vector<int> LevelWorldActivities(PuzzleSystem& world) {
    std::vector<int> out;
    level_world_detail::RunningActivities(world, out, 0);
    return out;
}

// Whether the level world's stage list has arrived; the world is marked entered when it has.
inline bool LevelWorldStageListReceived(const PuzzleSystem& world) { return world.mEnterPuzzle; }

}  // namespace VeyGame
