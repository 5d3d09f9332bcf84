#pragma once

#include <cstdint>

namespace VeyGame {

// Posts game event id as a common event (kind 10, both flags set) to the GUI manager, which
// hands it to every page at once; data is not owned and need only live during the call.
void PostPetGuiEvent(std::int32_t id, void* data = nullptr);
// The same for a number carried in the data word itself.
void PostPetGuiEventValue(std::int32_t id, std::int32_t value);
// Posts a plain game event (kind 10, both flags set, no data) to the entity manager.
void PostPetEntityEvent(std::int32_t id);
// The same to the GUI manager.
void PostPetGuiPlainEvent(std::int32_t id);

}  // namespace VeyGame
