/*
 * Keeps the slots in a plain vector and finds one with a linear scan on its id, so a missing slot
 * comes back as a default value and not as an error. AddSlot brings slots in locked,
 * SetSlotStateAndPetID then changes them in place, and the getters read state and pet together.
 */
#include "PetAttackQueue.h"

namespace VeyGame {

const AQSlot* PetAttackQueue::Find(std::int32_t id) const {
    for (const AQSlot& slot : mSlots) {
        if (slot.slotId == id) return &slot;
    }
    return nullptr;
}

AQSlot* PetAttackQueue::Find(std::int32_t id) {
    for (AQSlot& slot : mSlots) {
        if (slot.slotId == id) return &slot;
    }
    return nullptr;
}

bool PetAttackQueue::AddSlot(std::int32_t id, SlotUnlockPayType pay, std::int32_t price) {
    const AQSlot fresh{id, kSlotLocked, -1, pay, price};
    if (AQSlot* slot = Find(id)) {
        *slot = fresh;
    } else {
        // Growing the vector can move the slots, so a pointer from Find must not be kept across
        // this call.
        mSlots.push_back(fresh);
    }
    return true;
}

bool PetAttackQueue::SetSlotStateAndPetID(std::int32_t id, SlotState state, std::int32_t petId) {
    AQSlot* slot = Find(id);
    if (slot == nullptr) return false;
    slot->state = state;
    slot->petId = petId;
    return true;
}

AQSlot PetAttackQueue::GetSlotInfo(std::int32_t id) const {
    const AQSlot* slot = Find(id);
    return slot != nullptr ? *slot : AQSlot{};
}

bool PetAttackQueue::IsOpened(std::int32_t id) const {
    const AQSlot* slot = Find(id);
    return slot != nullptr && slot->state != kSlotLocked;
}

bool PetAttackQueue::IsEquipted(std::int32_t id) const {
    const AQSlot* slot = Find(id);
    return slot != nullptr && slot->state == kSlotEquipped;
}

std::int32_t PetAttackQueue::GetEquiptPet(std::int32_t id) const {
    const AQSlot* slot = Find(id);
    // The state decides, not the stored id: an open slot that still holds pet 7 yields -1.
    return slot != nullptr && slot->state == kSlotEquipped ? slot->petId : -1;
}

}  // namespace VeyGame
