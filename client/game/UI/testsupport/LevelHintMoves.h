#pragma once

// The level scene played as a player plays it: the rules' own hint moves, one whenever the board
// waits for a move, until the stage has ended.
#include <cstdint>
#include <vector>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "WorldLoader.h"

namespace PageTest {

// The level scene's manager, null while no stage is loaded.
inline VeyGame::PuzzleGameManager* LevelManager() {
    Talum::Entity* level = Talum::EntityManager::self != nullptr
                               ? Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::PUZZLEGAME_ENTITY)
                               : nullptr;
    return level != nullptr ? static_cast<VeyGame::PuzzleGameManager*>(level->GetComponent(Talum::kFamilyAI)) : nullptr;
}

// Plays the hint moves until the stage is won, lost or offers more moves, or mostFrames have run;
// frames(1) runs one frame of the game. Returns the moves played.
template <class RunFrames>
int PlayLevelHints(RunFrames frames, int mostFrames = 1500) {
    int moves = 0;
    for (int i = 0; i < mostFrames; ++i) {
        VeyGame::PuzzleGameManager* level = LevelManager();
        VeyGame::PuzzleGameAI* rules = level != nullptr ? level->GetPuzzleGameAI() : nullptr;
        if (rules == nullptr) break;
        const std::int32_t state = rules->GetGameState();
        if (state == VeyGame::GAME_STATE_WON || state == VeyGame::GAME_STATE_LOST ||
            state == VeyGame::GAME_STATE_FAIL_OFFER) {
            break;
        }
        if (state == VeyGame::GAME_STATE_PLAYING && level->IsPlayStarted() && level->IsIdle()) {
            std::vector<VeyGame::GridPosition> pair;
            std::vector<VeyGame::GridPosition> line;
            if (rules->GetPuzzleChessResolver()->FindActiveItem(pair, &line) && pair.size() >= 2) {
                level->ProcessSlide(pair[0], pair[1]);
                ++moves;
            }
        }
        frames(1);
    }
    return moves;
}

}  // namespace PageTest
