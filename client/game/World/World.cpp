#include "World.h"

#include "Entity/EntityManager.h"
#include "PanelCenter.h"

namespace VeyGame {

void World::Reset() {
    if (Talum::EntityManager* entities = Talum::EntityManager::self) entities->Reset();
    if (PanelCenter* pages = PanelCenter::self) pages->HideAll();
}

}  // namespace VeyGame
