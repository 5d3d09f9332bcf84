#pragma once

#include <cstdint>

#include "CommonEvent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"

// Posting the level scene's game events (kind 10) to the three dispatchers and to one entity.
// Delivery is synchronous, so data may point to the caller's stack.
namespace VeyGame {
namespace PuzzlePost {

inline void ToEntities(Talum::Event& event) {
    if (Talum::EntityManager::self) Talum::EntityManager::self->OnEvent(&event);
}
inline void ToAI(Talum::Event& event) {
    if (Talum::AIManager::self) Talum::AIManager::self->OnEvent(&event);
}
inline void ToGUI(Talum::Event& event) {
    if (Talum::GUIManager::self) Talum::GUIManager::self->OnEvent(&event);
}
inline void ToEntity(Talum::Entity* entity, Talum::Event& event) {
    if (entity) entity->OnEvent(&event);
}
inline void ToEntityId(std::uint32_t id, Talum::Event& event) {
    if (Talum::EntityManager::self) ToEntity(Talum::EntityManager::self->GetEntity(id), event);
}

inline void Entities(std::int32_t id, void* data = nullptr) {
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    ToEntities(event);
}
inline void AI(std::int32_t id, void* data = nullptr) {
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    ToAI(event);
}
inline void GUI(std::int32_t id, void* data = nullptr) {
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    ToGUI(event);
}

}  // namespace PuzzlePost
}  // namespace VeyGame
