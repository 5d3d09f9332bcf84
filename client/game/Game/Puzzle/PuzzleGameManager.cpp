#include "PuzzleGameManager.h"

namespace VeyGame {

const Talum::RTTI PuzzleGameManager::sRTTI("PuzzleGameManager", &Talum::AIComponent::sRTTI);

void PuzzleGameManager::InitPuzzleData(std::int32_t a, std::int32_t b, std::uint32_t battleId) {
    ++mInitCalls;
    mStage[0] = a;
    mStage[1] = b;
    mBattleId = battleId;
}

}  // namespace VeyGame
