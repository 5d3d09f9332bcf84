#pragma once

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// The logic of a pet of a timed boss round (entity "PetActor"): it makes one attack, the first
// time it is told to. Main thread only.
class PetActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    PetActorAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PetActorAI(); }
    void OnFinalize() override;

    // The attack command: the visual attacks, once per pet.
    void OnAttackCmd();

    bool mAttacked = false;
};

}  // namespace VeyGame
