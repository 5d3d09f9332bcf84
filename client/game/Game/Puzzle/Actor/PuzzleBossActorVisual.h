#pragma once

#include <cstdint>
#include <string>

#include "GameAssets.h"
#include "JqVisualComponent.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

class EnhanceActorRef;

// The sprites of the level boss (entity "PuzzleBossActor"): it runs in to the level HUD's boss
// label, stands, shows hurts with a hit effect and damage numbers, and lies down while the fight
// model counts it down. Main thread only; both actors are children of the root actor, which owns
// them.
class PuzzleBossActorVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    PuzzleBossActorVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleBossActorVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // The boss picture of skin.
    void SetSkin(std::int32_t skin);

    // The visual of an entity, or null.
    static PuzzleBossActorVisual* Of(Talum::Entity* entity);

    Talum::TransformComponent* mTransform = nullptr;
    EnhanceActorRef* mBoss = nullptr;       // owned by the root actor
    EnhanceActorRef* mHitEffect = nullptr;  // owned by the root actor
    ZoVector3 mTarget;                      // screen point of the boss label
    float mFitScale = 1.0f;
    PuzzleBossAssets mAssets;

private:
    void Play(EnhanceActorRef* actor, std::int32_t file, const std::string& name, bool loop);
    void OnAnimOver(void* actor);
};

}  // namespace VeyGame
