#pragma once

#include <cstdint>

#include "Core/Singleton.h"
#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// The level scene's manager component. So far it keeps the level the world loader started.
class PuzzleGameManager : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameManager(); }
    // Starts the level of the stage (a, b) with the server's battle id.
    void InitPuzzleData(std::int32_t a, std::int32_t b, std::uint32_t battleId);

    std::int32_t mInitCalls = 0;
    std::int32_t mStage[2] = {0, 0};
    std::uint32_t mBattleId = 0;
};

// The level boss fight's data. So far it holds nothing.
class PuzzleFightBossData : public Talum::Singleton<PuzzleFightBossData> {};

}  // namespace VeyGame
