#pragma once

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "Entity/Component/GUI/GUIComponent.h"

namespace Talum {

// The live interface components (family 6), created and deleted by the application.
class GUIManager : public ComponentManager<GUIComponent>, public Singleton<GUIManager> {
public:
    // Nothing: the game draws in the application's display hooks.
    void Display() {}
};

}  // namespace Talum
