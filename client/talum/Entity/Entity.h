#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/Component.h"
#include "Event/EventListener.h"

namespace Talum {

class EntityTemplate;

// One object of the game world: an id, a name and at most one component per family. The entity
// owns its components. Managed entities are owned by the entity manager (see EntityManager).
class Entity : public EventListener {
public:
    // Entity states.
    static constexpr int32_t kStateNew = 0;  // not live
    static constexpr int32_t kStateLive = 1;
    static constexpr int32_t kStateRemoved = 2;  // leaves at the end of the frame, kept for reuse
    static constexpr int32_t kStateDead = 3;     // leaves at the end of the frame and is destroyed

    // templ (not owned) gives the template name; null for an entity made without a template.
    Entity(uint32_t id, const std::string& name, const EntityTemplate* templ);
    // Destroys any component still held.
    ~Entity() override;

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Takes ownership of component and attaches it. Refused (false, logged, the caller keeps the
    // component) when it is null, its family is past the slot table or the slot is taken.
    bool AddComponent(Component* component);
    // The component of a family, null when the slot is empty or the family is out of range.
    Component* GetComponent(uint32_t family) const;

    // The entity goes live: every component's OnFinalize, then the live state. Load does the
    // same; its argument is not used.
    void OnFinalize();
    void Load(bool unused);
    // State removed or dead, then every component's OnRemove(destroy).
    void OnRemove(bool destroy);
    // Every component's OnRelease, then the new state.
    void Release();
    // Every component's OnDetached, then each is detached, told OnDestroy and deleted.
    void OnDestroy();
    // Entity events (type 10) go to the components in the order they were added while the
    // event propagates; nothing reaches a dead entity.
    void OnEvent(Event* event) override;

    uint32_t GetID() const { return mID; }
    const std::string& GetName() const { return mName; }
    const std::string& GetTemplateName() const { return mTemplateName; }
    int32_t GetState() const { return mState; }
    // Sets the state without any component hook.
    void SetState(int32_t state) { mState = state; }
    // Families in the order their components were added.
    const std::vector<uint32_t>& GetComponentOrder() const { return mComponentOrder; }

private:
    Component* mComponents[kMaxFamilies];
    std::vector<uint32_t> mComponentOrder;
    int32_t mState;
    std::string mName;
    std::string mTemplateName;
    uint32_t mID;
};

}  // namespace Talum
