/*
 * Keeps the components in a table with one slot per family, beside a list of families in the order
 * they were added, which drives the hooks. The state moves from new to live in OnFinalize, to
 * removed or dead in OnRemove, and back to new in Release, so a reused entity can go live again.
 * OnDestroy deletes the components and leaves the entity dead.
 */
#include "Entity/Entity.h"

#include "Core/TalumAssert.h"
#include "Entity/EntityTemplate.h"
#include "Event/Event.h"
#include "ubxDebug.h"

namespace Talum {

Entity::Entity(uint32_t id, const std::string& name, const EntityTemplate* templ)
    : mComponents(),
      mState(kStateNew),
      mName(name),
      mTemplateName(templ != nullptr ? templ->GetName() : std::string()),
      mID(id) {}

Entity::~Entity() {
    // An empty list means OnDestroy has run or there was nothing to destroy, so no component is
    // deleted twice.
    if (!mComponentOrder.empty()) {
        OnDestroy();
    }
}

bool Entity::AddComponent(Component* component) {
    if (component == nullptr) {
        return false;
    }
    const uint32_t family = component->GetFamily();
    if (family >= kMaxFamilies) {
        ubxLog("Entity %u \"%s\": component \"%s\" has family %u, past the %u slots; not added", mID, mName.c_str(),
               component->GetRTTI()->GetName(), family, kMaxFamilies);
        return false;
    }
    // One per family: a second would share the slot and be deleted twice.
    if (!TalumAssert(mComponents[family] == nullptr, "You should not add 2 components with same family.")) {
        ubxLog("Entity %u \"%s\": family %u already holds \"%s\"; \"%s\" not added", mID, mName.c_str(), family,
               mComponents[family]->GetRTTI()->GetName(), component->GetRTTI()->GetName());
        return false;
    }
    mComponents[family] = component;
    mComponentOrder.push_back(family);
    component->Attach(this);
    return true;
}

Component* Entity::GetComponent(uint32_t family) const { return family < kMaxFamilies ? mComponents[family] : nullptr; }

void Entity::OnFinalize() {
    // Indexing and reading the size anew lets a hook add a component: the list may move in memory,
    // and the newcomer is finalized in this pass too.
    for (size_t i = 0; i < mComponentOrder.size(); ++i) {
        mComponents[mComponentOrder[i]]->OnFinalize();
    }
    mState = kStateLive;
}

void Entity::Load(bool unused) {
    (void)unused;
    OnFinalize();
}

void Entity::OnRemove(bool destroy) {
    // Set before the hooks, so that a dead entity already drops events its components send
    // meanwhile.
    mState = destroy ? kStateDead : kStateRemoved;
    for (size_t i = 0; i < mComponentOrder.size(); ++i) {
        mComponents[mComponentOrder[i]]->OnRemove(destroy);
    }
}

void Entity::Release() {
    for (size_t i = 0; i < mComponentOrder.size(); ++i) {
        mComponents[mComponentOrder[i]]->OnRelease();
    }
    mState = kStateNew;
}

void Entity::OnDestroy() {
    // A full pass before the deletions, so in OnDetached the components can still find each other.
    for (size_t i = 0; i < mComponentOrder.size(); ++i) {
        mComponents[mComponentOrder[i]]->OnDetached();
    }
    // Empty the table before deleting, so nothing reached from a hook finds a freed component.
    std::vector<uint32_t> order;
    order.swap(mComponentOrder);
    Component* components[kMaxFamilies];
    for (uint32_t f = 0; f < kMaxFamilies; ++f) {
        components[f] = mComponents[f];
        mComponents[f] = nullptr;
    }
    for (uint32_t family : order) {
        Component* component = components[family];
        component->Detach(this);
        component->OnDestroy();
        delete component;
    }
    mState = kStateDead;
}

void Entity::OnEvent(Event* event) {
    if (event == nullptr || mState == kStateDead || event->mType != kEventTypeEntity) {
        return;
    }
    for (size_t i = 0; i < mComponentOrder.size() && event->mPropagate; ++i) {
        mComponents[mComponentOrder[i]]->OnEvent(event);
    }
}

}  // namespace Talum
