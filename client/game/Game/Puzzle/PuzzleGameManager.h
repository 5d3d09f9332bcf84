#pragma once

#include <cstdint>

#include "Core/Singleton.h"
#include "Core/Vec2D.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "State/StateManage.h"

namespace VeyGame {

// The level scene's manager component. So far it keeps the level the world loader started.
class PuzzleGameManager : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameManager(); }
    // Starts the level of the stage (a, b) with the server's battle id.
    void InitPuzzleData(std::int32_t a, std::int32_t b, std::uint32_t battleId);

    // Touch handing: what the touch component (PuzzleGameIA) calls. The gestures come with the
    // level flow; until then a touch only reaches the tool states.
    // The tool-state manager: the AI component of entity mStateEntityId, null when there is none.
    StateManage* GetStateManage() const {
        Talum::Entity* entity =
            Talum::EntityManager::self != nullptr ? Talum::EntityManager::self->GetEntity(mStateEntityId) : nullptr;
        Talum::Component* ai = entity != nullptr ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
        return ai != nullptr && ai->GetRTTI()->IsKindOf(&StateManage::sRTTI) ? static_cast<StateManage*>(ai) : nullptr;
    }
    void OnMouseDown(const Talum::Vec2D<int>& point) { (void)point; }
    void OnMouseMove(const Talum::Vec2D<int>& point) { (void)point; }
    // A touch went down on the board and has not yet produced a swap.
    bool mPressed = false;
    std::uint32_t mStateEntityId = 0xFFFFFFFFu;

    std::int32_t mInitCalls = 0;
    std::int32_t mStage[2] = {0, 0};
    std::uint32_t mBattleId = 0;
};

// The level boss fight's data. So far it holds nothing.
class PuzzleFightBossData : public Talum::Singleton<PuzzleFightBossData> {};

}  // namespace VeyGame
