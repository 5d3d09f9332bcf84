#pragma once

#include "Core/Singleton.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/GroupCompManager.h"

namespace Talum {

// The live behaviours (family 3), grouped by class; created and deleted by the application.
class AIManager : public GroupCompManager<AIComponent>, public Singleton<AIManager> {};

}  // namespace Talum
