#pragma once

namespace Talum {
class EntityManager;
}

namespace VeyGame {

// Adds the prototypes of the PvP attack layers, pets and shields to the entity manager, so that
// their entity templates can be made.
void RegisterPvpPrototypes(Talum::EntityManager& entities);

}  // namespace VeyGame
