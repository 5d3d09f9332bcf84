#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Core/Singleton.h"
#include "Core/Updater.h"
#include "Event/EventListener.h"

namespace Talum {

class Component;
class Entity;
class EntityTemplate;

// Owner of the entity templates, the component prototypes and the managed entities. Removals and
// deferred admissions happen in Update at the end of each frame, so no entity disappears while a
// manager walks its components. Main thread only.
class EntityManager : public Updater, public EventListener, public Singleton<EntityManager> {
public:
    EntityManager();
    ~EntityManager() override;

    // Loads the templates at path: the XML file through the update overlay, or in JSON mode the
    // file path + ".json". False, and no templates added, when the file is missing or does not
    // parse. Templates without a name are skipped.
    bool Initialize(const std::string& path);
    // Template format of Initialize: false XML, true JSON.
    void SetUseJson(bool useJson) { mUseJson = useJson; }
    bool GetUseJson() const { return mUseJson; }

    // Takes ownership; a template or prototype of the same name is deleted and replaced.
    void AddEntityTemplate(EntityTemplate* templ);
    void AddComponentPrototype(Component* prototype);
    // A new component of the prototype registered under className (caller owns it), or null.
    Component* CreateComponent(const std::string& className) const;
    const EntityTemplate* GetEntityTemplate(const std::string& name) const;

    // The next id after the last one handed out that no live-set entity holds; the first is 1.
    uint32_t GenerateEntityID();
    // The live-set entity with this id (any state), or null.
    Entity* GetEntity(uint32_t id) const;
    // The first live-set entity in id order with this name that is not dead, or null.
    Entity* GetLiveEntity(const std::string& name) const;

    // An entity from the named template, or null when there is none. Without add the caller owns
    // it. With add it is passed to AddEntity and the manager owns it; when AddEntity refuses it
    // (an id clash), it is deleted and null is returned.
    Entity* CreateEntity(uint32_t id, const std::string& templateName, const std::string& name, bool add);
    Entity* CreateEntity(const std::string& templateName, const std::string& name, bool add);

    // Makes entity live or revives it, or queues it behind a dead entity of the same id; the
    // manager then owns it. False when refused (the caller keeps it): null, or an id clash.
    bool AddEntity(Entity* entity);
    // Marks the entity for removal at the end of the frame. With destroy the manager deletes it
    // and null is returned; without, it is returned and belongs to the caller after the frame.
    // Null, or a dead entity, gives null and does nothing.
    Entity* RemoveEntity(Entity* entity, bool destroy);
    Entity* RemoveEntity(uint32_t id, bool destroy);
    // Destroys an entity the caller holds: one the live set holds is marked dead for the end of
    // the frame; any other is destroyed and deleted at once.
    void DestroyExternEntity(Entity* entity);
    // The end-of-frame removal pass.
    void RemoveDeadEntities();
    // Marks every live entity for destruction (all false: except those of "Constant" templates)
    // and destroys the queued ones at once.
    void RemoveAllEntity(bool all);
    void Reset() { RemoveAllEntity(false); }
    void RemoveAllComponentPrototypes();
    void RemoveAllEntityTemplate();

    // End of frame: the removal pass when removals are pending, then admission of queued
    // entities whose id has become free. seconds is not used.
    void Update(float seconds) override;
    // Entity events (type 10) go to every live-set entity in id order while they propagate.
    void OnEvent(Event* event) override;

    size_t GetEntityCount() const { return mEntities.size(); }
    size_t GetBackupEntityCount() const { return mBackupEntities.size(); }
    int32_t GetRemovalCount() const { return mRemovalCount; }

private:
    bool LoadXml(const std::string& path);
    bool LoadJson(const std::string& path);
    static void DestroyEntity(std::unique_ptr<Entity> entity);

    std::map<std::string, std::unique_ptr<EntityTemplate>> mTemplates;
    std::map<std::string, std::unique_ptr<Component>> mPrototypes;
    // Owned, except an entity removed without destruction: it is handed back to the caller by
    // the end-of-frame pass, which releases it from here.
    std::map<uint32_t, std::unique_ptr<Entity>> mEntities;
    std::map<uint32_t, std::unique_ptr<Entity>> mBackupEntities;
    int32_t mRemovalCount;
    uint32_t mIDCounter;
    bool mUseJson;
};

}  // namespace Talum
