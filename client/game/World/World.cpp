#include "World.h"

#include "Entity/EntityManager.h"

namespace VeyGame {

void World::Reset() {
    if (Talum::EntityManager* entities = Talum::EntityManager::self) entities->Reset();
}

}  // namespace VeyGame
