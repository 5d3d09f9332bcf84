#pragma once

#include <cstdint>

#include "GameAssets.h"
#include "JqVisualComponent.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

class EnhanceActorRef;

// The sprites of one boss of a timed boss round (entity "BossActor"): it runs in to the page's
// boss panel, stands, shows hurts with a hit effect and damage numbers, and goes down. Main thread
// only; the actors are children of the component's root actor, which owns them.
class BossActorVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    BossActorVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BossActorVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // The boss picture of skin and the drop picture of dropKind (0 coin, 1 diamond, 2 or 3 pet,
    // 4 the prop propId's drop, any other none).
    void SetSkin(std::int32_t skin, std::int32_t dropKind, std::int32_t propId);

    // The visual of an entity, or null.
    static BossActorVisual* Of(Talum::Entity* entity);

    EnhanceActorRef* mBoss = nullptr;       // owned by the root actor
    EnhanceActorRef* mHitEffect = nullptr;  // owned by the root actor
    Talum::TransformComponent* mTransform = nullptr;
    ZoVector3 mTarget;
    float mFitScale = 1.0f;
    BossAssets mAssets;
};

}  // namespace VeyGame
