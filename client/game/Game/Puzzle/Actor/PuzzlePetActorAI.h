#pragma once

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

class PuzzlePetActorVisual;

// The level pet (entity "PuzzlePetActor"): every frame it makes an attack when one is bought or
// earned, and shows its power while the anger is near full. Main thread only.
class PuzzlePetActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    // The share of the full anger from which the pet shows its power.
    static constexpr float kPowerShare = 0.66f;

    PuzzlePetActorAI() = default;

    void OnEvent(Talum::Event* event) override { Talum::AIComponent::OnEvent(event); }
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzlePetActorAI(); }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Makes a bought attack before an earned one; nothing while the pet is busy or the boss down.
    void HandleAttackTask();
    // The visual attacks, the boss is hit with the pet's power and the attack is counted.
    void Attack(bool extra);
    void UpdatePetPowerStatus();

private:
    PuzzlePetActorVisual* Visual() const;
};

}  // namespace VeyGame
