// The result scene's controller as tests and benchmarks find it.
#pragma once

#include <cstdint>

#include "AccountsComp.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "WorldLoader.h"

namespace ResultScene {

// The live result scene's controller, null outside the scene.
inline VeyGame::AccountsComp* LiveAccounts() {
    Talum::Entity* scene = Talum::EntityManager::self != nullptr
                               ? Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::ACCOUNTS_ENTITY)
                               : nullptr;
    if (scene == nullptr) return nullptr;
    for (std::uint32_t family = 0; family < 16; ++family) {
        if (auto* comp = dynamic_cast<VeyGame::AccountsComp*>(scene->GetComponent(family))) return comp;
    }
    return nullptr;
}

}  // namespace ResultScene
