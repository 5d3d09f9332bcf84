#pragma once

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "Entity/Component/Visual/VisualComponent.h"

namespace Talum {

// The live visual components (family 1), created and deleted by the application.
class VisualManager : public ComponentManager<VisualComponent>, public Singleton<VisualManager> {
public:
    // Nothing: the game draws in the application's display hooks.
    void Display() {}
};

}  // namespace Talum
