/*
 * Turns the first pet attack command that reaches the entity into one attack of its PetActorVisual
 * and ignores later ones, with mAttacked as the latch that OnFinalize reopens.
 */
#include "PetActorAI.h"

#include "BattleFxEvents.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "JqVisualComponent.h"
#include "PetActorVisual.h"

namespace VeyGame {

const Talum::RTTI PetActorAI::sRTTI("PetActorAI", &Talum::AIComponent::sRTTI);

void PetActorAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mAttacked = false;
}

void PetActorAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event != nullptr && event->mType == Talum::kEventTypeEntity && event->mID == BattleFx::kPetAttackCommand) {
        OnAttackCmd();
    }
}

void PetActorAI::OnAttackCmd() {
    if (mAttacked || mEntity == nullptr) return;
    auto* visual = PetActorVisual::Of(mEntity);
    if (visual != nullptr) visual->PerformAttacks();
    // Set even when no visual was found, so that command counts as the pet's one attack.
    mAttacked = true;
}

}  // namespace VeyGame
