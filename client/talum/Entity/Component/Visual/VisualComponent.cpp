/*
 * Enters the component in the visual manager when its entity goes live and takes it out on
 * release; without a manager both hooks do nothing.
 */
#include "Entity/Component/Visual/VisualComponent.h"

#include "Entity/Component/Visual/VisualManager.h"

namespace Talum {

const RTTI VisualComponent::sRTTI("VisualComponent", &Component::sRTTI);

void VisualComponent::OnFinalize() {
    if (VisualManager::self != nullptr) {
        VisualManager::self->AddComponent(this);
    }
}

void VisualComponent::OnRelease() {
    if (VisualManager::self != nullptr) {
        VisualManager::self->RemoveComponent(this);
    }
}

}  // namespace Talum
