/*
 * Wraps an id in an event on the stack and delivers it to the GUI or entity manager before
 * returning; with no such manager the event is dropped.
 */
#include "PetEvents.h"

#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"

namespace VeyGame {

void PostPetGuiEvent(std::int32_t id, void* data) {
    CommonEvent event(Talum::kEventTypeEntity, id, data, false);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

void PostPetGuiEventValue(std::int32_t id, std::int32_t value) {
    // The number travels as the pointer itself, so a receiver must not dereference it, and 0 looks
    // the same as no data.
    PostPetGuiEvent(id, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
}

void PostPetEntityEvent(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

void PostPetGuiPlainEvent(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

}  // namespace VeyGame
