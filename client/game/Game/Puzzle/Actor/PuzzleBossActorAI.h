#pragma once

#include <cstdint>
#include <list>

#include "Entity/Component/AI/AIComponent.h"
#include "PuzzleFightBossData.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

// The level boss (entity "PuzzleBossActor"): it waits its enter delay, runs in, applies the pet's
// hits to the fight model one a frame and goes down when the model's life runs out, or stands
// again when a move taken back revives it. Main thread only.
class PuzzleBossActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    enum BossStatus : std::int32_t { kWaiting = 0, kEntering = 1, kIdle = 2, kHurt = 3, kDown = 4 };

    PuzzleBossActorAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleBossActorAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Stores the state and announces it to the entity (with the down sound for kDown).
    void ChangeState(std::int32_t state);
    // Queues a pet hit; ignored while down.
    void OnBossGetHurt(const BossDamageData& hit);

    // The boss logic of an entity, or null.
    static PuzzleBossActorAI* Of(Talum::Entity* entity);

    std::int32_t mState = kWaiting;
    float mEnterDelay = 0.0f;         // seconds
    float mElapsed = 0.0f;            // seconds waited
    std::list<BossDamageData> mHits;  // not applied yet, first in first out
};

}  // namespace VeyGame
