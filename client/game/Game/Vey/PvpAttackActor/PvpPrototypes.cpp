/*
 * Registers the logic and visual components of the PvP attack layers, pets and shields.
 */
#include "PvpPrototypes.h"

#include "Entity/EntityManager.h"
#include "PvpAttackAI.h"
#include "PvpAttackVisual.h"
#include "PvpPetActorAI.h"
#include "PvpPetActorVisual.h"
#include "PvpShieldActorAI.h"
#include "PvpShieldActorVisual.h"

namespace VeyGame {

// Register both halves of a pair: the pet's AI and visual, for example, look each other up on
// their shared entity.
void RegisterPvpPrototypes(Talum::EntityManager& entities) {
    entities.AddComponentPrototype(new PvpAttackAI());
    entities.AddComponentPrototype(new PvpAttackVisual());
    entities.AddComponentPrototype(new PvpPetActorAI());
    entities.AddComponentPrototype(new PvpPetActorVisual());
    entities.AddComponentPrototype(new PvpShieldActorAI());
    entities.AddComponentPrototype(new PvpShieldActorVisual());
}

}  // namespace VeyGame
