/*
 * Keeps one free and one used list of entities per kind and moves entities between them, so pieces
 * can come and go without new ones being built. The constructor runs Initialize, which fills the
 * shared visual record, reads the configured kinds and stocks the free lists through CreateItem.
 * After that GenerateEntity moves an entity to the used list and into the entity manager, and the
 * reclaim methods take it back. The used lists also serve as the count of pieces per kind that
 * GetSortedItemIndex ranks.
 */
#include "BoardItemEntityCreator.h"

#include <algorithm>
#include <memory>

#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "ItemVisualContract.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VisualContractOf.h"
#include "Zo2DSActorFileMgr.h"
#include "ubxDebug.h"

namespace VeyGame {

const char* const BoardItemEntityCreator::ITEM_ENTITY = "VeyItem";
ItemVisualHelper ItemVisualContract::sVisualHelper;

ItemVisualContract* ItemVisualContract::Of(const Talum::Entity* entity) {
    return VisualContractOf<ItemVisualContract>(entity);
}

namespace {

std::uint32_t ActionFileId(const char* name) {
    Zo2DSAssetFileMgr* files = Zo2DSActorFileMgr::sInstance;
    return files != nullptr ? files->GetFileID("Game/Action/", name, false) : Zo2DSAssetFileMgr::kInvalidIndex;
}

}  // namespace

BoardItemEntityCreator::BoardItemEntityCreator(Board* roundBoard) : board(roundBoard) { Initialize(); }

// Walks the free lists only; an entity still in use stays with the entity manager unless
// ReclaimAllEntities ran before.
BoardItemEntityCreator::~BoardItemEntityCreator() {
    for (auto& list : freeLists) {
        for (Talum::Entity* entity : list) {
            // Without a manager the framework is gone and took its entities' components with it.
            if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->DestroyExternEntity(entity);
        }
    }
}

ItemVisualContract* BoardItemEntityCreator::VisualOf(Talum::Entity* entity) { return ItemVisualContract::Of(entity); }

void BoardItemEntityCreator::Initialize() {
    // The event carries the address of crash and is delivered synchronously, so an answer is in
    // place when the call returns; without one the id stays 0.
    int crash = 0;
    VeyRound::PostToAIManager(kEvtQueryCrashEffectEntity, &crash);
    crashEffectEntity = static_cast<unsigned>(crash);

    const VeyGameConfig* config = VeyRound::Config();
    // This record is static: the Initialize of a later creator replaces the board and file ids for
    // every item visual. It is filled before the loop below makes the first entities.
    ItemVisualHelper& helper = ItemVisualContract::sVisualHelper;
    helper.board = board;
    helper.adaptation = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    helper.config = config;
    helper.effectFileId = ActionFileId("Effect.zoAction");
    helper.specialFileId = ActionFileId("special_item.zoAction");
    helper.pvpEffectFileId = ActionFileId("PVP_blik_eff.zoAction");
    helper.crashEffectEntity = crashEffectEntity;

    int kinds = config != nullptr ? static_cast<int>(config->items.size()) : 0;
    // spriteFileIds and itemIds have kMaxKinds places, so the clamp keeps the loop inside them.
    // With 12 configured kinds, kinds 0 to 9 are pooled and the other two are refused everywhere
    // by the kindCount checks.
    if (kinds > kMaxKinds) {
        ubxDebug("BoardItemEntityCreator: %d item kinds configured, only %d are pooled\n", kinds, kMaxKinds);
        kinds = kMaxKinds;
    }
    kindCount = kinds;
    freeLists.assign(static_cast<size_t>(kinds), {});
    usedLists.assign(static_cast<size_t>(kinds), {});
    Zo2DSAssetFileMgr* files = Zo2DSActorFileMgr::sInstance;
    for (int i = 0; i < kinds; ++i) {
        // Kinds count from 0 here but from 1 in the configuration: kind 0 is item 1, kind 9 is
        // item 10.
        itemIds[i] = i + 1;
        spriteFileIds[i] = -1;
        const VeyGameConfig::ChessData* item = config->GetItem(i + 1);
        if (item != nullptr && files != nullptr) {
            spriteFileIds[i] = static_cast<std::int32_t>(files->GetFileID(item->actionFolder, item->actionFile, false));
        }
        for (int n = 0; n < kPoolSize; ++n) {
            Talum::Entity* entity = CreateItem(i, false, false);
            // A failed creation only leaves the pool shorter; GenerateEntity makes up for it on
            // demand.
            if (entity != nullptr) freeLists[static_cast<size_t>(i)].push_back(entity);
        }
    }
}

// Checks kind against kindCount, so Initialize has to set that before its first call. An entity
// without an item visual is still returned, just not dressed.
Talum::Entity* BoardItemEntityCreator::CreateItem(int kind, bool visible, bool add) {
    if (Talum::EntityManager::self == nullptr || kind < 0 || kind >= kindCount) return nullptr;
    Talum::Entity* entity = Talum::EntityManager::self->CreateEntity(ITEM_ENTITY, ITEM_ENTITY, add);
    ItemVisualContract* visual = VisualOf(entity);
    if (visual != nullptr) {
        visual->SetSpriteFile(spriteFileIds[kind]);
        if (itemIds[kind] != -1) visual->SetItemTypeIndex(itemIds[kind]);
        visual->PlayAnim("normal");
        visual->SetVisible(visible);
    }
    return entity;
}

unsigned BoardItemEntityCreator::GenerateEntity(int kind) {
    if (kind < 0 || kind >= kindCount) return 0;
    auto& freeList = freeLists[static_cast<size_t>(kind)];
    // A dry pool grows: with 20 pieces of a kind in use, the next request builds a 21st, which
    // joins the free list on its return like the others.
    if (freeList.empty()) {
        Talum::Entity* entity = CreateItem(kind, true, true);
        if (entity == nullptr) return 0;
        freeList.push_back(entity);
    }
    // Taken from the front while reclaimed entities go to the back, so the one that has rested
    // longest goes out first.
    Talum::Entity* entity = freeList.front();
    freeList.erase(freeList.begin());
    Talum::EntityManager::self->AddEntity(entity);
    usedLists[static_cast<size_t>(kind)].push_back(entity);
    return entity->GetID();
}

// The kind must be the one the entity was generated under, since only that kind's used list is
// searched.
void BoardItemEntityCreator::ReclaimEntity(int kind, unsigned entityId) {
    if (kind < 0 || kind >= kindCount || Talum::EntityManager::self == nullptr) return;
    auto& used = usedLists[static_cast<size_t>(kind)];
    auto it = std::find_if(used.begin(), used.end(), [entityId](Talum::Entity* e) { return e->GetID() == entityId; });
    // An entity that is not in use (already reclaimed) stays where it is: pooling it twice would
    // hand it out twice.
    if (it == used.end()) return;
    Talum::Entity* entity = *it;
    used.erase(it);
    Talum::EntityManager::self->RemoveEntity(entity, false);
    freeLists[static_cast<size_t>(kind)].push_back(entity);
    Talum::Event clear(10, kEvtItemDataClear, nullptr);
    // Sent straight to the pointer, as the entity has just left the manager in which ids are
    // looked up.
    entity->OnEvent(&clear);
}

int BoardItemEntityCreator::ReclaimAllEntities() {
    for (int kind = 0; kind < kindCount; ++kind) {
        auto& used = usedLists[static_cast<size_t>(kind)];
        for (Talum::Entity* entity : used) {
            if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->RemoveEntity(entity, false);
            freeLists[static_cast<size_t>(kind)].push_back(entity);
            Talum::Event clear(10, kEvtItemDataClear, nullptr);
            entity->OnEvent(&clear);
        }
        // Cleared after the walk, because erasing inside the loop would invalidate its iterators.
        used.clear();
    }
    // The number of kinds, not of entities taken back.
    return kindCount;
}

// With 5, 0, 8 and 5 entities in use for kinds 0 to 3, the order is 2, 0, 3: rank 0 gives kind 2,
// rank 1 kind 0, and rank 7 or a negative rank gives kind 3.
int BoardItemEntityCreator::GetSortedItemIndex(int rank) const {
    std::vector<UsedItemType> list;
    for (int kind = 0; kind < kindCount; ++kind) {
        const int count = static_cast<int>(usedLists[static_cast<size_t>(kind)].size());
        if (count > 0) list.push_back({kind, count});
    }
    if (list.empty()) return -1;
    std::stable_sort(list.begin(), list.end(),
                     [](const UsedItemType& a, const UsedItemType& b) { return a.count > b.count; });
    if (rank < 0 || rank >= static_cast<int>(list.size())) return list.back().kind;
    return list[static_cast<size_t>(rank)].kind;
}

// Ends the pressed look on spare entities too, so none comes out of the pool still focused.
void BoardItemEntityCreator::RefreshItemUI() {
    for (auto* lists : {&freeLists, &usedLists}) {
        for (auto& list : *lists) {
            for (Talum::Entity* entity : list) {
                ItemVisualContract* visual = VisualOf(entity);
                if (visual != nullptr) visual->SetFocus(false);
            }
        }
    }
}

// On false both outputs keep what the caller had in them.
bool BoardItemEntityCreator::GetItemVisualInfo(int kind, std::int32_t& itemId, std::int32_t& spriteFileId) const {
    if (kind < 0 || kind >= kindCount) return false;
    itemId = itemIds[kind];
    spriteFileId = spriteFileIds[kind];
    return true;
}

}  // namespace VeyGame
