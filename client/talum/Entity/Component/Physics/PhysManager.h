#pragma once

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "Entity/Component/Physics/PhysComponent.h"

namespace Talum {

// The live physics components (family 4), created and deleted by the application.
class PhysManager : public ComponentManager<PhysComponent>, public Singleton<PhysManager> {
public:
};

}  // namespace Talum
