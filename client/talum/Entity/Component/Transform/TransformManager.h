#pragma once

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "Entity/Component/Transform/TransformComponent.h"

namespace Talum {

// The live transforms (family 2), created and deleted by the application.
class TransformManager : public ComponentManager<TransformComponent>, public Singleton<TransformManager> {};

}  // namespace Talum
