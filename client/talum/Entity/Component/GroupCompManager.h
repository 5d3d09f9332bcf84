#pragma once

#include <cstdint>
#include <map>

#include "Core/TalumAssert.h"
#include "Entity/Component/ComponentManager.h"

namespace Talum {

// A component manager that also groups its components by concrete class. Groups are keyed by
// the identity of the class name in the class's RTTI record and exist only while not empty.
template <class T>
class GroupCompManager : public ComponentManager<T> {
public:
    using Group = std::map<uint32_t, T*>;

    explicit GroupCompManager(uint32_t family = T::kFamily) : ComponentManager<T>(family) {}

    void AddComponent(T* component) {
        if (component == nullptr || component->GetEntity() == nullptr) {
            return;
        }
        const uint32_t id = component->GetEntity()->GetID();
        this->mComponents[id] = component;
        mGroups[component->GetRTTI()->GetName()][id] = component;
    }

    void RemoveComponent(T* component) {
        if (component == nullptr || component->GetEntity() == nullptr) {
            return;
        }
        auto group = mGroups.find(component->GetRTTI()->GetName());
        if (TalumAssert(group != mGroups.end(), "Group Component not exist.")) {
            group->second.erase(component->GetEntity()->GetID());
            if (group->second.empty()) {
                mGroups.erase(group);
            }
        }
        ComponentManager<T>::RemoveComponent(component);
    }

    // The components of one class, by its RTTI name pointer; null when the group is empty.
    const Group* GetGroup(const char* className) const {
        auto it = mGroups.find(className);
        return it != mGroups.end() ? &it->second : nullptr;
    }
    const std::map<const char*, Group>& GetGroups() const { return mGroups; }

protected:
    std::map<const char*, Group> mGroups;
};

}  // namespace Talum
