/*
 * Ties a behaviour to the AI manager: OnFinalize adds it, OnRelease removes it, and entity events
 * switch its enabled flag without touching that registration.
 */
#include "Entity/Component/AI/AIComponent.h"

#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"

namespace Talum {

const RTTI AIComponent::sRTTI("AIComponent", &Component::sRTTI);

void AIComponent::OnEvent(Event* event) {
    if (event == nullptr || event->mType != kEventTypeEntity) {
        return;
    }
    if (event->mID == kEntityEventEnableBehaviour) {
        mEnabled = true;
    } else if (event->mID == kEntityEventDisableBehaviour) {
        mEnabled = false;
    }
}

void AIComponent::OnFinalize() {
    if (AIManager::self != nullptr) {
        AIManager::self->AddComponent(this);
    }
}

void AIComponent::OnRelease() {
    // The manager is null before its creation and after its deletion; removal is then skipped.
    if (AIManager::self != nullptr) {
        AIManager::self->RemoveComponent(this);
    }
}

}  // namespace Talum
