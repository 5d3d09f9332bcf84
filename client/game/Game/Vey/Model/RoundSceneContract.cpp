#include "RoundSceneContract.h"

#include <cstdint>

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"

namespace VeyGame {

RoundSceneContract* RoundSceneContract::Of(const Talum::Entity* entity) {
    if (entity == nullptr) return nullptr;
    // The round's board scene is a sprite visual and sits in the sprite visuals' family.
    constexpr std::uint32_t kSpriteVisualFamily = 8;
    for (std::uint32_t family : {Talum::kFamilyVisual, kSpriteVisualFamily}) {
        if (auto* scene = dynamic_cast<RoundSceneContract*>(entity->GetComponent(family))) return scene;
    }
    return nullptr;
}

}  // namespace VeyGame
