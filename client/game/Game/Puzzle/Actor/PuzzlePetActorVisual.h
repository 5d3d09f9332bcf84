#pragma once

#include "PetActorVisual.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

// The sprites of the level pet (entity "PuzzlePetActor"): the timed round's pet actors, placed
// at the level HUD's pet label; it stands after every attack and shows its power on demand.
// Busy (attacking) for the first frame of an attack only. Main thread only.
class PuzzlePetActorVisual : public PetActorVisual {
public:
    static const Talum::RTTI sRTTI;

    PuzzlePetActorVisual() = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzlePetActorVisual(); }
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // Shows the power actor with its looping animation, or hides it.
    void ShowPowerAnim(bool show);
    bool WasPowerAnimVisible() const;

    // The visual of an entity, or null.
    static PuzzlePetActorVisual* Of(Talum::Entity* entity);

protected:
    void OnAttackStart() override;
    void OnStandScene() override;
    void OnAttackOver() override;
};

}  // namespace VeyGame
