/*
 * Owns the live entities by id, the templates they are made from and the component prototypes
 * cloned by class name. Removal takes two steps: RemoveEntity marks and counts, and the next
 * Update releases the entity, then destroys it or hands it back. A second map holds entities that
 * wait for the id of a dead one, and Update lets them in once the id is free.
 */
#include "Entity/EntityManager.h"

#include <exception>
#include <memory>

#include <json/json.h>
#include <tinyxml.h>

#include "Core/TalumAssert.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityTemplate.h"
#include "Entity/TemplateSettings.h"
#include "Event/Event.h"
#include "ZoXmlFile.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace Talum {

EntityManager::EntityManager() : mRemovalCount(0), mIDCounter(0), mUseJson(false) {}

EntityManager::~EntityManager() {
    // Marks the entities dead and tells them, and destroys the waiting ones. An entity removed for
    // reuse that no Update has handed back is still owned here and is destroyed below with the
    // rest.
    RemoveAllEntity(true);
    RemoveAllComponentPrototypes();
    RemoveAllEntityTemplate();
    // Released before they are destroyed, so that no other manager keeps a component of theirs.
    std::map<uint32_t, std::unique_ptr<Entity>> entities;
    entities.swap(mEntities);
    for (auto& entry : entities) {
        if (entry.second->GetState() != Entity::kStateNew) {
            entry.second->Release();
        }
        DestroyEntity(std::move(entry.second));
    }
}

bool EntityManager::Initialize(const std::string& path) {
    const bool loaded = mUseJson ? LoadJson(path) : LoadXml(path);
    mRemovalCount = 0;
    return loaded;
}

bool EntityManager::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        return false;
    }
    const TiXmlElement* system = document.FirstChildElement("EntitySystem");
    const TiXmlElement* list = system != nullptr ? system->FirstChildElement("EntityTemplate") : nullptr;
    // A missing element is a failure, but an empty list is not: the call then returns true with no
    // template added.
    if (list == nullptr) {
        return false;
    }
    for (const TiXmlElement* element = list->FirstChildElement("Template"); element != nullptr;
         element = element->NextSiblingElement("Template")) {
        auto templ = std::make_unique<EntityTemplate>(*element);
        if (templ->GetName().empty()) {
            ubxLog("EntityManager: a template in \"%s\" has no TemplateName; skipped", path.c_str());
            continue;
        }
        AddEntityTemplate(templ.release());
    }
    return true;
}

bool EntityManager::LoadJson(const std::string& path) {
    const std::string jsonPath = path + ".json";
    ubxFile* file = ubxFileOpen(jsonPath.c_str(), "rb", nullptr);
    if (file == nullptr) {
        return false;
    }
    std::string text;
    char chunk[4096];
    size_t got;
    // A read of 0 ends the loop at the end of the file and on an error alike, so the error flag is
    // asked afterwards, before the close.
    while ((got = ubxFileRead(chunk, 1, sizeof(chunk), file)) > 0) {
        text.append(chunk, got);
    }
    const bool readError = ubxFileError(file) != 0;
    ubxFileClose(file);

    Json::Value root;
    bool parsed = false;
    if (!readError) {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        // The reader throws on nesting past its depth limit; a damaged file must not end the game.
        try {
            parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
        } catch (const std::exception&) {
            parsed = false;
        }
    }
    if (!TalumAssert(parsed, "read json script error")) {
        return false;
    }
    const Json::Value* templates =
        GetSettingMember(GetSettingMember(GetSettingMember(&root, "EntitySystem"), "EntityTemplate"), "Template");
    if (templates == nullptr || !templates->isArray()) {
        return false;
    }
    for (Json::ArrayIndex i = 0; i < templates->size(); ++i) {
        auto templ = std::make_unique<EntityTemplate>((*templates)[i]);
        if (templ->GetName().empty()) {
            ubxLog("EntityManager: a template in \"%s\" has no TemplateName; skipped", jsonPath.c_str());
            continue;
        }
        AddEntityTemplate(templ.release());
    }
    return true;
}

void EntityManager::AddEntityTemplate(EntityTemplate* templ) {
    if (templ == nullptr) {
        return;
    }
    // Takes ownership. A template of the same name is replaced and deleted, so pointers got from
    // GetEntityTemplate do not outlive that. Resetting the slot to the pointer it already holds
    // would delete the template and keep a dead pointer, hence the test.
    std::unique_ptr<EntityTemplate>& slot = mTemplates[templ->GetName()];
    if (slot.get() != templ) {
        slot.reset(templ);
    }
}

void EntityManager::AddComponentPrototype(Component* prototype) {
    if (prototype == nullptr) {
        return;
    }
    // Filed under the RTTI class name, the key CreateComponent looks for; ownership passes as for
    // templates.
    std::unique_ptr<Component>& slot = mPrototypes[prototype->GetRTTI()->GetName()];
    if (slot.get() != prototype) {
        slot.reset(prototype);
    }
}

Component* EntityManager::CreateComponent(const std::string& className) const {
    auto it = mPrototypes.find(className);
    return it != mPrototypes.end() ? it->second->Clone() : nullptr;
}

const EntityTemplate* EntityManager::GetEntityTemplate(const std::string& name) const {
    auto it = mTemplates.find(name);
    return it != mTemplates.end() ? it->second.get() : nullptr;
}

uint32_t EntityManager::GenerateEntityID() {
    // The counter starts at 0, which a transform's parent id takes as none, so the first id is 1.
    // Ids in use are skipped: with 1 and 2 taken, the result is 3.
    ++mIDCounter;
    while (mEntities.count(mIDCounter) != 0) {
        ++mIDCounter;
    }
    return mIDCounter;
}

Entity* EntityManager::GetEntity(uint32_t id) const {
    auto it = mEntities.find(id);
    return it != mEntities.end() ? it->second.get() : nullptr;
}

Entity* EntityManager::GetLiveEntity(const std::string& name) const {
    for (const auto& entry : mEntities) {
        // Just the dead are passed over; a new or removed entity still matches. The walk goes by
        // rising id, so among equal names the lowest id wins.
        if (entry.second->GetState() != Entity::kStateDead && entry.second->GetName() == name) {
            return entry.second.get();
        }
    }
    return nullptr;
}

Entity* EntityManager::CreateEntity(uint32_t id, const std::string& templateName, const std::string& name, bool add) {
    const EntityTemplate* templ = GetEntityTemplate(templateName);
    if (templ == nullptr) {
        return nullptr;
    }
    Entity* entity = templ->CreateEntity(id, name);
    // With add false the entity is the caller's. With add true, success may also mean that it
    // waits in the queue, where GetEntity does not find it.
    if (entity != nullptr && add && !AddEntity(entity)) {
        // Refused for an id clash: nobody would own it.
        ubxLog("EntityManager: entity %u of template \"%s\" refused; deleted", id, templateName.c_str());
        DestroyEntity(std::unique_ptr<Entity>(entity));
        return nullptr;
    }
    return entity;
}

Entity* EntityManager::CreateEntity(const std::string& templateName, const std::string& name, bool add) {
    // Checked here first so that an unknown template uses up no id.
    if (GetEntityTemplate(templateName) == nullptr) {
        return nullptr;
    }
    return CreateEntity(GenerateEntityID(), templateName, name, add);
}

// True means the manager owns the entity; on false the caller still does. A free id admits it at
// once and a held entity is revived. A different entity with a used id is refused, unless the
// holder is dead and the place in the queue is open.
bool EntityManager::AddEntity(Entity* entity) {
    if (entity == nullptr) {
        return false;
    }
    const uint32_t id = entity->GetID();
    auto it = mEntities.find(id);
    if (it == mEntities.end()) {
        // In the map before Load, so that finalize hooks can find it by id.
        mEntities[id].reset(entity);
        if (entity->GetState() == Entity::kStateNew) {
            entity->Load(false);
        }
        return true;
    }
    Entity* held = it->second.get();
    if (held == entity) {
        // A revival before the end of the frame: the pending removal is cancelled, no hook runs.
        const int32_t state = entity->GetState();
        // The count may be 0 for a marked entity, since RemoveDeadEntities clears it before its
        // walk; the test keeps it from going below.
        if ((state == Entity::kStateRemoved || state == Entity::kStateDead) && mRemovalCount > 0) {
            --mRemovalCount;
        }
        entity->SetState(Entity::kStateLive);
        return true;
    }
    // A dead entity frees its id at the next Update, with room for one newcomer per id. One
    // removed for reuse does not count as dead, so a newcomer with its id is refused.
    if (held->GetState() == Entity::kStateDead) {
        auto backup = mBackupEntities.find(id);
        if (backup == mBackupEntities.end()) {
            // Joins when the dead one has gone, at the end of the frame.
            mBackupEntities[id].reset(entity);
            return true;
        }
        if (backup->second.get() == entity) {
            // Removed while it waited and added again: it waits as before, and the end of the
            // frame admits it instead of handing it back.
            const int32_t state = entity->GetState();
            if (state == Entity::kStateRemoved || state == Entity::kStateDead) {
                if (mRemovalCount > 0) {
                    --mRemovalCount;
                }
                entity->SetState(Entity::kStateNew);
            }
            return true;
        }
        TalumAssert(false, "EntityManager : already in backup.");
        return false;
    }
    TalumAssert(false, "EntityManager : Can add entity with same ID.");
    return false;
}

Entity* EntityManager::RemoveEntity(Entity* entity, bool destroy) {
    if (entity == nullptr || entity->GetState() == Entity::kStateDead) {
        return nullptr;
    }
    // The count just tells Update that there is work; the walk itself goes by state.
    ++mRemovalCount;
    entity->OnRemove(destroy);
    // The pointer is handed back now, but the manager owns the entity until the next Update;
    // deleting it sooner would delete it twice.
    return destroy ? nullptr : entity;
}

Entity* EntityManager::RemoveEntity(uint32_t id, bool destroy) { return RemoveEntity(GetEntity(id), destroy); }

void EntityManager::DestroyExternEntity(Entity* entity) {
    if (entity == nullptr) {
        return;
    }
    const uint32_t id = entity->GetID();
    auto it = mEntities.find(id);
    if (it != mEntities.end() && it->second.get() == entity) {
        // Marked without OnRemove; the next Update releases and destroys it.
        entity->SetState(Entity::kStateDead);
        ++mRemovalCount;
        return;
    }
    // Not in the live set (an entity of the same id there is another one and stays): destroyed now,
    // and taken from the queue first if it waits there.
    auto backup = mBackupEntities.find(id);
    if (backup != mBackupEntities.end() && backup->second.get() == entity) {
        std::unique_ptr<Entity> owned = std::move(backup->second);
        mBackupEntities.erase(backup);
        DestroyEntity(std::move(owned));
        return;
    }
    DestroyEntity(std::unique_ptr<Entity>(entity));
}

void EntityManager::DestroyEntity(std::unique_ptr<Entity> entity) {
    if (entity != nullptr) {
        // OnDestroy empties the component list, so the destructor that follows does not repeat it.
        entity->OnDestroy();
    }
}

void EntityManager::RemoveDeadEntities() {
    // Hooks may add or remove entities meanwhile: walk by key, and count removals asked from now on
    // for the next pass.
    mRemovalCount = 0;
    auto it = mEntities.begin();
    while (it != mEntities.end()) {
        const uint32_t id = it->first;
        Entity* entity = it->second.get();
        // Read before Release, which sets the state back to new; the choice below would otherwise
        // be lost.
        const int32_t state = entity->GetState();
        if (state == Entity::kStateRemoved || state == Entity::kStateDead) {
            entity->Release();
            std::unique_ptr<Entity> owned;
            // Looked up again because a hook in Release may have changed the map and made the
            // iterator invalid.
            auto held = mEntities.find(id);
            if (held != mEntities.end() && held->second.get() == entity) {
                owned = std::move(held->second);
                mEntities.erase(held);
            }
            if (state == Entity::kStateDead) {
                DestroyEntity(std::move(owned));
            } else {
                // Removed for reuse: from here on the caller's.
                owned.release();
            }
        }
        // Needs no valid iterator: after id 5 of 3, 5 and 9 it gives 9, whether or not 5 was
        // erased.
        it = mEntities.upper_bound(id);
    }
}

void EntityManager::Update(float seconds) {
    (void)seconds;
    // The dead go first, so that an id freed here is taken by its waiting entity in the same call.
    if (mRemovalCount >= 1) {
        RemoveDeadEntities();
    }
    auto it = mBackupEntities.begin();
    while (it != mBackupEntities.end()) {
        const uint32_t id = it->first;
        Entity* entity = it->second.get();
        if (entity->GetState() == Entity::kStateDead) {
            // Removed for destruction while it waited: it never went live.
            std::unique_ptr<Entity> owned = std::move(it->second);
            mBackupEntities.erase(it);
            DestroyEntity(std::move(owned));
        } else if (entity->GetState() == Entity::kStateRemoved) {
            // Removed for reuse while it waited: back to the caller, as it never went live.
            it->second.release();
            mBackupEntities.erase(it);
            entity->SetState(Entity::kStateNew);
        } else if (mEntities.count(id) == 0) {
            // In the map and out of the queue before OnFinalize, whose hooks may look it up or add
            // entities.
            mEntities[id] = std::move(it->second);
            mBackupEntities.erase(it);
            entity->OnFinalize();
        }
        it = mBackupEntities.upper_bound(id);
    }
}

void EntityManager::RemoveAllEntity(bool all) {
    auto it = mEntities.begin();
    while (it != mEntities.end()) {
        const uint32_t id = it->first;
        Entity* entity = it->second.get();
        // With all false, entities of constant templates stay; one whose template is not
        // registered goes with the rest.
        const EntityTemplate* templ = all ? nullptr : GetEntityTemplate(entity->GetTemplateName());
        const bool keep = templ != nullptr && templ->IsConstant();
        const int32_t state = entity->GetState();
        // Entities already marked are left alone, so one removed for reuse is not turned into a
        // dead one.
        if (!keep && (state == Entity::kStateNew || state == Entity::kStateLive)) {
            entity->OnRemove(true);
            ++mRemovalCount;
        }
        it = mEntities.upper_bound(id);
    }
    std::map<uint32_t, std::unique_ptr<Entity>> backup;
    backup.swap(mBackupEntities);
    for (auto& entry : backup) {
        DestroyEntity(std::move(entry.second));
    }
}

void EntityManager::RemoveAllComponentPrototypes() { mPrototypes.clear(); }

void EntityManager::RemoveAllEntityTemplate() { mTemplates.clear(); }

void EntityManager::OnEvent(Event* event) {
    if (event == nullptr || event->mType != kEventTypeEntity) {
        return;
    }
    auto it = mEntities.begin();
    // Entities get the event by rising id until one stops it. One added by a handler meanwhile is
    // reached if its id is higher than the current one.
    while (it != mEntities.end() && event->mPropagate) {
        const uint32_t id = it->first;
        it->second->OnEvent(event);
        it = mEntities.upper_bound(id);
    }
}

}  // namespace Talum
