#pragma once

#include <cstdint>
#include <vector>

namespace VeyGame {

// The state of an attack-queue slot.
enum SlotState : std::int32_t { kSlotLocked = 0, kSlotOpen = 1, kSlotEquipped = 2 };

// The state a column request asks for; 2 equips the pet in the slot.
using PET_COLUMN_STATE = std::int32_t;
constexpr PET_COLUMN_STATE kPetColumnEquip = 2;

// How a locked slot is paid for, as the server numbers it.
using SlotUnlockPayType = std::int32_t;

// One slot that carries a pet into rounds.
struct AQSlot {
    std::int32_t slotId = -1;
    std::int32_t state = kSlotLocked;
    // -1: no pet.
    std::int32_t petId = -1;
    SlotUnlockPayType payType = 10;
    std::int32_t price = 0;
};

// The slots that carry the player's pets into rounds, looked up by slot id.
class PetAttackQueue {
public:
    // Writes the slot locked and empty, replacing a slot of that id whole, else appending it.
    bool AddSlot(std::int32_t id, SlotUnlockPayType pay, std::int32_t price);
    // False when there is no slot of that id.
    bool SetSlotStateAndPetID(std::int32_t id, SlotState state, std::int32_t petId);
    // A copy of the slot, or {-1, 0, -1, 10, 0} when there is none.
    AQSlot GetSlotInfo(std::int32_t id) const;
    // The slot exists and is not locked.
    bool IsOpened(std::int32_t id) const;
    // The slot exists and carries a pet.
    bool IsEquipted(std::int32_t id) const;
    // The slot's pet id while it carries one, else -1.
    std::int32_t GetEquiptPet(std::int32_t id) const;
    // The slots in the order the column configuration made them.
    const std::vector<AQSlot>& GetSlots() const { return mSlots; }
    // The number of slots the column configuration made.
    std::int32_t GetSlotCount() const { return static_cast<std::int32_t>(mSlots.size()); }

    // How many slots the last column notification reported as equipped.
    std::int32_t mEquippedCount = 0;

private:
    const AQSlot* Find(std::int32_t id) const;
    AQSlot* Find(std::int32_t id);

    std::vector<AQSlot> mSlots;
};

}  // namespace VeyGame
