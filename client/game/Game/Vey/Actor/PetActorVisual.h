#pragma once

#include <cstdint>
#include <string>

#include "GameAssets.h"
#include "JqVisualComponent.h"
#include "PanelType.h"

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

class EnhanceActorRef;

// The sprites of a pet of a timed round (entity "PetActor"): it enters at the page's pet panel,
// makes one attack with its skill effect and then stands (the last pet) or leaves. Main thread
// only; the actors belong to the component's root actor (the power actor to the body).
class PetActorVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    PetActorVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PetActorVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // Attacks now when the pet stands, else as soon as it has entered.
    void PerformAttacks();
    // The pet's normal (or shadow) picture of avatar index into the body and skill background.
    void ChangeAvatar(std::int32_t index, bool shadow);
    // Screen position of body, skill and stand background.
    void ChangePos(float x, float y);
    // Turns the pet to face the other way.
    void FlipAvatar();

    // The visual of an entity, or null.
    static PetActorVisual* Of(Talum::Entity* entity);

    Talum::TransformComponent* mTransform = nullptr;
    bool mAttackPending = false;
    PetAssets mAssets;
    EnhanceActorRef* mStandBg = nullptr;
    EnhanceActorRef* mSkillBg = nullptr;
    EnhanceActorRef* mBody = nullptr;
    EnhanceActorRef* mPower = nullptr;
    EnhanceActorRef* mSkill = nullptr;
    bool mAttacking = false;
    bool mAttackOver = false;

protected:
    // Resets the attack flags, sets the depth and scales (body and stand background petScale, the
    // skill actors the fit scale), moves the pet to the panel of the page of pageType and plays
    // its entrance.
    void EnterStage(const std::string& panel, PanelType pageType, float petScale);
    // The body attacks and the skill and its background play.
    void PlayAttack();
    // The steps of an attack, which the level's pet plays its own way.
    virtual void OnAttackStart();
    virtual void OnStandScene();
    virtual void OnAttackOver();
    void OnLeaveScene();
    void OnAnimOver(void* actor);
};

}  // namespace VeyGame
