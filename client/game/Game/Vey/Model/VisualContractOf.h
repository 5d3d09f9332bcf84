#pragma once

#include <cstdint>

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"

namespace VeyGame {

// The component of an entity that implements a presentation contract, looked up under the visual
// family and then the sprite visuals' family (8), where the sprite visuals sit; null when none does.
template <class Contract>
Contract* VisualContractOf(const Talum::Entity* entity) {
    if (entity == nullptr) return nullptr;
    constexpr std::uint32_t kSpriteVisualFamily = 8;
    for (std::uint32_t family : {Talum::kFamilyVisual, kSpriteVisualFamily}) {
        if (auto* visual = dynamic_cast<Contract*>(entity->GetComponent(family))) return visual;
    }
    return nullptr;
}

}  // namespace VeyGame
