/*
 * Resets the entities first, then calls the page hook; either may be absent.
 */
#include "World.h"

#include "Entity/EntityManager.h"

namespace VeyGame {

void (*World::sHidePages)() = nullptr;

void World::Reset() {
    if (Talum::EntityManager* entities = Talum::EntityManager::self) entities->Reset();
    if (sHidePages) sHidePages();
}

}  // namespace VeyGame
