/*
 * Enters the component in the GUI manager's map on finalize and removes it on release; the entity
 * must still be attached then, since removal goes by its id.
 */
#include "Entity/Component/GUI/GUIComponent.h"

#include "Entity/Component/GUI/GUIManager.h"

namespace Talum {

const RTTI GUIComponent::sRTTI("GUIComponent", &Component::sRTTI);

void GUIComponent::OnFinalize() {
    if (GUIManager::self != nullptr) {
        GUIManager::self->AddComponent(this);
    }
}

void GUIComponent::OnRelease() {
    if (GUIManager::self != nullptr) {
        GUIManager::self->RemoveComponent(this);
    }
}

}  // namespace Talum
