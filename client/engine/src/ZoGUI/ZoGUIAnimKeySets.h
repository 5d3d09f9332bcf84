#pragma once

#include <memory>

#include "ZoGUIActorKeyData.h"

// A control's animation key sets (show, hide, dead, down, rise, user), indexed by the control's
// AnimSlot. Most controls have none, so the sets live in one block that is made when a set is
// first written; until then every set reads as the empty one. Copies are deep.
class ZoGUIAnimKeySets {
public:
    static constexpr int kCount = 6;

    ZoGUIAnimKeySets() = default;
    ZoGUIAnimKeySets(const ZoGUIAnimKeySets& other);
    ZoGUIAnimKeySets& operator=(const ZoGUIAnimKeySets& other);
    ZoGUIAnimKeySets(ZoGUIAnimKeySets&&) noexcept = default;
    ZoGUIAnimKeySets& operator=(ZoGUIAnimKeySets&&) noexcept = default;

    // The set of a slot (0 to kCount - 1), read only: the empty set while none was written.
    const ZoGUIActorKeyData& operator[](int slot) const;
    // The set of a slot for writing: makes the block on first use. Reading through a const
    // reference keeps a control without keys small.
    ZoGUIActorKeyData& operator[](int slot);

    // Whether the block was made (its sets may still all be empty).
    bool HasBlock() const { return static_cast<bool>(mSets); }
    // Every set empty again, and the block given back.
    void Clear() { mSets.reset(); }
    // Sets the slot from keys, making the block only when keys are not empty or it exists.
    void Assign(int slot, ZoGUIActorKeyData keys);

    // The six sets in slot order. Iterating a const object makes nothing; a non-const one makes
    // the block.
    const ZoGUIActorKeyData* begin() const;
    const ZoGUIActorKeyData* end() const { return begin() + kCount; }
    ZoGUIActorKeyData* begin();
    ZoGUIActorKeyData* end() { return begin() + kCount; }

private:
    std::unique_ptr<ZoGUIActorKeyData[]> mSets;
};
