/*
 * Registers a finalized component with the physics manager and unregisters it on release; without
 * a manager, both do nothing.
 */
#include "Entity/Component/Physics/PhysComponent.h"

#include "Entity/Component/Physics/PhysManager.h"

namespace Talum {

const RTTI PhysComponent::sRTTI("PhysComponent", &Component::sRTTI);

void PhysComponent::OnFinalize() {
    if (PhysManager::self != nullptr) {
        PhysManager::self->AddComponent(this);
    }
}

void PhysComponent::OnRelease() {
    if (PhysManager::self != nullptr) {
        PhysManager::self->RemoveComponent(this);
    }
}

}  // namespace Talum
