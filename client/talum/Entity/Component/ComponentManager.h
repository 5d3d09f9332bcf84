#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "Event/EventListener.h"

namespace Talum {

// The live components of one family, by entity id. Entities own the components; the manager only
// points to them from their entity's OnFinalize to its OnRelease.
template <class T>
class ComponentManager : public EventListener {
public:
    // family defaults to T's family constant.
    explicit ComponentManager(uint32_t family = T::kFamily) : mFamily(family) {}
    ~ComponentManager() override {}

    // Registers component under its entity's id, replacing any component there. A component
    // without an entity is ignored.
    void AddComponent(T* component) {
        if (component != nullptr && component->GetEntity() != nullptr) {
            mComponents[component->GetEntity()->GetID()] = component;
        }
    }

    // Erases the component's entity id.
    void RemoveComponent(T* component) {
        if (component != nullptr && component->GetEntity() != nullptr) {
            mComponents.erase(component->GetEntity()->GetID());
        }
    }

    // The component registered for an entity id, or null.
    T* GetComponent(uint32_t id) const {
        auto it = mComponents.find(id);
        return it != mComponents.end() ? it->second : nullptr;
    }

    // OnUpdate of every component whose entity is live, in entity id order. The pass covers the
    // entities registered when it started: one added meanwhile (a spawner's entity) waits for the
    // next pass, so a spawner spawning its own template cannot keep one pass going for ever.
    void Update(float seconds) {
        std::vector<uint32_t> ids;
        ids.swap(mPassIDs);  // reuses the storage of the last pass; a nested pass gets its own
        ids.clear();
        ids.reserve(mComponents.size());
        for (const auto& entry : mComponents) {
            ids.push_back(entry.first);
        }
        for (uint32_t id : ids) {
            // Updates may unregister components: look each one up afresh.
            auto it = mComponents.find(id);
            if (it == mComponents.end()) {
                continue;
            }
            T* component = it->second;
            Entity* entity = component->GetEntity();
            if (entity != nullptr && entity->GetState() == Entity::kStateLive) {
                component->OnUpdate(seconds);
            }
        }
        ids.swap(mPassIDs);
    }

    // In entity id order while the event propagates: an entity event goes to the whole entity,
    // any other to the component itself unless its entity is dead.
    void OnEvent(Event* event) override {
        if (event == nullptr) {
            return;
        }
        auto it = mComponents.begin();
        while (it != mComponents.end() && event->mPropagate) {
            const uint32_t id = it->first;
            T* component = it->second;
            Entity* entity = component->GetEntity();
            if (event->mType == kEventTypeEntity) {
                if (entity != nullptr) {
                    entity->OnEvent(event);
                }
            } else if (entity == nullptr || entity->GetState() != Entity::kStateDead) {
                component->OnEvent(event);
            }
            it = mComponents.upper_bound(id);
        }
    }

    const std::map<uint32_t, T*>& GetComponents() const { return mComponents; }
    uint32_t GetFamily() const { return mFamily; }

protected:
    std::map<uint32_t, T*> mComponents;
    uint32_t mFamily;

private:
    std::vector<uint32_t> mPassIDs;
};

}  // namespace Talum
