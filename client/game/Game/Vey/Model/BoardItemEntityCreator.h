#pragma once

#include <cstdint>
#include <vector>

namespace Talum {
class Entity;
}

namespace VeyGame {

class Board;
class ItemVisualContract;

// A kind and how many of its entities are in use.
struct UsedItemType {
    int kind = 0;
    int count = 0;
};

// Pools of board item entities per kind: spare ones wait hidden outside the entity manager, used
// ones are in it. One per round; the free entities are destroyed with it.
class BoardItemEntityCreator {
public:
    static const char* const ITEM_ENTITY;
    static constexpr int kMaxKinds = 10;
    static constexpr int kPoolSize = 20;

    // board is the round's, not owned.
    explicit BoardItemEntityCreator(Board* board);
    ~BoardItemEntityCreator();
    BoardItemEntityCreator(const BoardItemEntityCreator&) = delete;
    BoardItemEntityCreator& operator=(const BoardItemEntityCreator&) = delete;

    void Initialize();
    // An entity of the kind, now in use; 0 for a kind outside the pools.
    unsigned GenerateEntity(int kind);
    Talum::Entity* CreateItem(int kind, bool visible, bool add);
    void ReclaimEntity(int kind, unsigned entityId);
    int ReclaimAllEntities();
    // The kind at rank by entities in use, largest first, ties by kind; the last rank beyond the
    // list; -1 when nothing is in use.
    int GetSortedItemIndex(int rank) const;
    void RefreshItemUI();
    // Item id (kind + 1) and sprite file id of the kind; false outside the pools.
    bool GetItemVisualInfo(int kind, std::int32_t& itemId, std::int32_t& spriteFileId) const;
    int GetKindCount() const { return kindCount; }

private:
    static ItemVisualContract* VisualOf(Talum::Entity* entity);

    std::vector<std::vector<Talum::Entity*>> freeLists;
    std::vector<std::vector<Talum::Entity*>> usedLists;
    int kindCount = 0;
    std::int32_t spriteFileIds[kMaxKinds] = {};
    std::int32_t itemIds[kMaxKinds] = {};
    unsigned crashEffectEntity = 0;
    Board* board = nullptr;
};

}  // namespace VeyGame
